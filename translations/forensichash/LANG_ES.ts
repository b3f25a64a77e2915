<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>ForensicCalculateHashWdgt</name>
    <message>
        <source>Create Hash</source>
        <translation>Crear hash</translation>
    </message>
    <message>
        <source>Select files to generate hash. Click 'Continue' to proceed.</source>
        <translation>Seleccione los archivos para generar el hash. Pulse «Continuar» para seguir.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Files to hash</source>
        <translation>Archivos para hash</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Añadir archivos a la lista</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Add folder to the list</source>
        <translation>Añadir carpeta a la lista</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove file from the list</source>
        <translation>Quitar archivo de la lista</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Seleccione uno o más archivos para abrir</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
</context>
<context>
    <name>ForensicHashResultWdgt</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Forensic Hash Result</source>
        <translation>Resultado del hash forense</translation>
    </message>
    <message>
        <source>Select a file to view hashing details. To save the hash along with the files, click 'Save' button.</source>
        <translation>Elija un archivo para ver su hash. «Guardar» lo guarda con los archivos.</translation>
    </message>
    <message>
        <source>Hash Details</source>
        <translation>Detalles del hash</translation>
    </message>
    <message>
        <source>Hashed files</source>
        <translation>Archivos con hash</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>File Id</source>
        <translation>ID de archivo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>Número de archivo</translation>
    </message>
    <message>
        <source>Full path</source>
        <translation>Ruta completa</translation>
    </message>
    <message>
        <source>First algorithm</source>
        <translation>Primer algoritmo</translation>
    </message>
    <message>
        <source>Second algorithm</source>
        <translation>Segundo algoritmo</translation>
    </message>
    <message>
        <source>Processing file</source>
        <translation>Procesando archivo</translation>
    </message>
    <message>
        <source>This PC</source>
        <translation>Este equipo</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nombre de archivo: </translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Ruta: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Proceso cancelado</translation>
    </message>
    <message>
        <source>Hash generation process aborted.</source>
        <translation>Generación de hash cancelada.</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Proceso completado</translation>
    </message>
    <message>
        <source>Hash generation complete.</source>
        <translation>Generación de hash completada.</translation>
    </message>
    <message>
        <source>Abort Hashing</source>
        <translation>Cancelar hash</translation>
    </message>
    <message>
        <source>Hashing Process cannot be resumed from the current stage.</source>
        <translation>El cálculo de hash no podrá reanudarse desde esta fase.</translation>
    </message>
    <message>
        <source>Do you wish to abort the hashing process?</source>
        <translation>¿Desea cancelar el cálculo de hash?</translation>
    </message>
    <message>
        <source>Hashing Process Running.</source>
        <translation>Cálculo de hash en curso.</translation>
    </message>
    <message>
        <source>You need to abort process to go back.</source>
        <translation>Cancele el proceso para volver.</translation>
    </message>
    <message>
        <source>Hash result will be lost if you move away from this page.</source>
        <translation>El resultado del hash se perderá si sale de esta página.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>¿Seguro que desea cerrar esta pantalla?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Application Running.</source>
        <translation>Aplicación en ejecución.</translation>
    </message>
    <message>
        <source>Please halt the current process to Exit.</source>
        <translation>Detenga el proceso actual para salir.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Choose a valid destination to save file list with the hash values.</source>
        <translation>Elija un destino válido para la lista de archivos con los hash.</translation>
    </message>
    <message>
        <source>No Destination Selected</source>
        <translation>Ningún destino seleccionado</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Destino no válido</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>The file name has no extension.</source>
        <translation>El nombre de archivo no tiene extensión.</translation>
    </message>
    <message>
        <source>The file list cannot replace a file whose hash values it lists.</source>
        <translation>La lista no puede sustituir un archivo cuyo hash contiene.</translation>
    </message>
    <message>
        <source>Total files: </source>
        <translation>Total de archivos: </translation>
    </message>
    <message>
        <source>Total files size: </source>
        <translation>Tamaño total de archivos: </translation>
    </message>
    <message>
        <source>Save hash</source>
        <translation>Guardar hash</translation>
    </message>
    <message>
        <source>The HTML list was not written.</source>
        <translation>La lista HTML no se escribió.</translation>
    </message>
    <message>
        <source>Hash values saved in the HTML.</source>
        <translation>Hash guardados en el HTML.</translation>
    </message>
    <message>
        <source>Hash saving process aborted.</source>
        <translation>Guardado del hash cancelado.</translation>
    </message>
    <message numerus="yes">
        <source>%n log(s) were not written:</source>
        <translation>
            <numerusform>%n registro(s) no escrito(s):</numerusform>
            <numerusform>%n registro(s) no escrito(s):</numerusform>
        </translation>
    </message>
    <message>
        <source>Some hash logs were not written.</source>
        <translation>Algunos registros de hash no se escribieron.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs and HTML.</source>
        <translation>Hash guardados en los registros y el HTML.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs.</source>
        <translation>Hash guardados en los registros.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
</context>
<context>
    <name>ForensicHashSettingsWdgt</name>
    <message>
        <source>Category %1</source>
        <translation>Categoría %1</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>Configuración forense</translation>
    </message>
    <message>
        <source>Select Hash Algorithms</source>
        <translation>Seleccionar algoritmos de hash</translation>
    </message>
    <message>
        <source>Hash list folder</source>
        <translation>Carpeta de la lista de hash</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be calculated using the selected algorithms. Choose any two algorithms and click 'Apply'.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Los hash se calcularán con los algoritmos elegidos. Elija dos algoritmos y pulse «Aplicar».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate Hash Options</source>
        <translation>Opciones de generación de hash</translation>
    </message>
    <message>
        <source>Save Hash Options</source>
        <translation>Opciones de guardado del hash</translation>
    </message>
    <message>
        <source>Tagging Options</source>
        <translation>Opciones de etiquetado</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Opciones del informe</translation>
    </message>
    <message>
        <source>Generate hash of files while scanning</source>
        <translation>Generar hash al analizar archivos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Additional time will be required to calculate the hash of files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Calcular el hash de los archivos requerirá más tiempo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate hash of files while saving</source>
        <translation>Generar hash al guardar archivos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saving hash values along with files will require additional time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Guardar los hash junto con los archivos requerirá más tiempo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don't calculate hash of system files</source>
        <translation>No calcular el hash de archivos del sistema</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will save time since hash calculation of system files will be skipped.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ahorra tiempo, ya que se omite el hash de los archivos del sistema.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>Guardar el hash de cada archivo por separado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The hash value of each file will be saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;El hash de cada archivo se guardará en la misma ubicación.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>Exportar hash en HTML </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be saved with the file list as HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Los hash se guardarán con la lista de archivos en HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save HTML in the #Root folder of recovered data</source>
        <translation>Guardar el HTML en la carpeta #Root de los datos recuperados</translation>
    </message>
    <message>
        <source>Choose different location to save HTML</source>
        <translation>Elegir otra ubicación para el HTML</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Change the name of tagging as per your own choice..</source>
        <translation>Cambie el nombre de las etiquetas a su gusto.</translation>
    </message>
    <message>
        <source>Include photo preview in the report</source>
        <translation>Incluir vista previa de fotos en el informe</translation>
    </message>
    <message>
        <source>Prompt for evidence details if unavailable before report save</source>
        <translation>Pedir los datos de la evidencia si faltan antes de guardar el informe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Name of tag %1</source>
        <translation>Nombre de la etiqueta %1</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>Algoritmo de hash</translation>
    </message>
    <message>
        <source>Hash algorithms marked.</source>
        <translation>Algoritmos de hash marcados.</translation>
    </message>
    <message>
        <source>The selected hash algorithms are marked and will be used to calculate hash values.</source>
        <translation>Los algoritmos elegidos están marcados y se usarán para calcular los hash.</translation>
    </message>
    <message>
        <source>No algorithm selected.</source>
        <translation>Ningún algoritmo seleccionado.</translation>
    </message>
    <message>
        <source>Select any two hash algorithms to calculate the hash values.</source>
        <translation>Seleccione dos algoritmos de hash para calcular los valores.</translation>
    </message>
    <message>
        <source>One algorithm has been selected.</source>
        <translation>Se ha seleccionado un algoritmo.</translation>
    </message>
    <message>
        <source>More than two algorithms selected.</source>
        <translation>Más de dos algoritmos seleccionados.</translation>
    </message>
    <message>
        <source>Select a maximum of two hash algorithms to calculate hash values.</source>
        <translation>Seleccione como máximo dos algoritmos de hash.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>The category text is empty</source>
        <translation>El texto de la categoría está vacío</translation>
    </message>
    <message>
        <source>Enter a valid category name</source>
        <translation>Introduzca un nombre de categoría válido</translation>
    </message>
    <message>
        <source>Category text exceeds 30 characters</source>
        <translation>El texto supera los 30 caracteres</translation>
    </message>
    <message>
        <source>Enter text under 30 characters</source>
        <translation>Introduzca menos de 30 caracteres</translation>
    </message>
    <message>
        <source>Category name updated</source>
        <translation>Nombre de categoría actualizado</translation>
    </message>
    <message>
        <source>Category name has been updated successfully</source>
        <translation>El nombre de la categoría se ha actualizado</translation>
    </message>
    <message>
        <source>Category name reset</source>
        <translation>Nombre de categoría restablecido</translation>
    </message>
    <message>
        <source>Category name has been reset successfully</source>
        <translation>El nombre de la categoría se ha restablecido</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Elegir ubicación</translation>
    </message>
</context>
<context>
    <name>HashSaveConfirmDlg</name>
    <message>
        <source>Save Hash</source>
        <translation>Guardar hash</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>Exportar hash en HTML </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select location to save file list with the hash values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Elija dónde guardar la lista de archivos con los hash.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>Guardar el hash de cada archivo por separado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash value of each file is saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;El hash de cada archivo se guarda en la misma ubicación.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Destination of the HTML list</source>
        <translation>Destino de la lista HTML</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>Guardar lista de archivos</translation>
    </message>
</context>
</TS>
