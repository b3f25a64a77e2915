<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scanning</source>
        <translation>Analizando</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sin nombre</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Phase 1 of 1</source>
        <translation>Fase 1 de 1</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Change the item view type</source>
        <translation>Cambiar la vista de los elementos</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+9 sort the list by its first to ninth column.</source>
        <translation>De Ctrl+1 a Ctrl+9: ordena la lista por su primera a novena columna.</translation>
    </message>
    <message>
        <source>Stop showing items</source>
        <translation>Dejar de mostrar los elementos</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Cerrar búsqueda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Servicios de laboratorio de Veltran</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>Guardar análisis</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>Exportar lista de archivos</translation>
    </message>
    <message>
        <source>Generate Hash</source>
        <translation>Generar hash</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>Enviar solicitud de soporte</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>&amp;Recover...</source>
        <translation>&amp;Recuperar...</translation>
    </message>
    <message>
        <source>Classic List</source>
        <translation>Lista clásica</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Deleted List</source>
        <translation>Eliminados</translation>
    </message>
    <message>
        <source>Tag List</source>
        <translation>Lista de etiquetas</translation>
    </message>
    <message>
        <source>No deleted data found...</source>
        <translation>No se encontraron datos eliminados...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>No hay elementos etiquetados...</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Inicie</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Análisis profundo</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Haga clic aquí</translation>
    </message>
    <message>
        <source>Scanning details</source>
        <translation>Detalles del análisis</translation>
    </message>
    <message>
        <source>If you can't find the desired files in the search result above, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>Si no encuentra los archivos deseados en el resultado anterior, haga clic en «Análisis profundo» para un análisis más exhaustivo.</translation>
    </message>
    <message>
        <source>Click here to show the complete scanning details</source>
        <translation>Haga clic aquí para ver todos los detalles del análisis</translation>
    </message>
    <message>
        <source>Looking In:</source>
        <translation>Buscando en:</translation>
    </message>
    <message>
        <source>Scanning Status:</source>
        <translation>Estado del análisis:</translation>
    </message>
    <message>
        <source>Files Found:</source>
        <translation>Archivos encontrados:</translation>
    </message>
    <message>
        <source>Scanning for files &amp; folders...</source>
        <translation>Buscando archivos y carpetas...</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>Scanning under progress, please wait...</source>
        <translation>Análisis en curso, espere...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Software is looking for your recoverable files.</source>
        <translation>El software está buscando sus archivos recuperables.</translation>
    </message>
    <message>
        <source>This may take some time depending on the size and condition of your storage media.</source>
        <translation>Puede tardar un tiempo según el tamaño y el estado del medio de almacenamiento.</translation>
    </message>
    <message>
        <source>Software is searching critical information and this process cannot be aborted.</source>
        <translation>El software está buscando información esencial; este proceso no se puede cancelar.</translation>
    </message>
    <message>
        <source>Software is looking for critical information and this process cannot be aborted.</source>
        <translation>El software está leyendo información esencial; este proceso no se puede cancelar.</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Espere.</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Cancelar análisis</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>El análisis no podrá reanudarse desde esta fase.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>¿Desea cancelar el análisis?</translation>
    </message>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>¡Análisis completado correctamente!</translation>
    </message>
    <message>
        <source>Scanning Aborted</source>
        <translation>Análisis cancelado</translation>
    </message>
    <message>
        <source>The source could not be scanned.</source>
        <translation>No se pudo analizar el origen.</translation>
    </message>
    <message>
        <source>Bad Sectors</source>
        <translation>Sectores defectuosos</translation>
    </message>
    <message>
        <source>Too many sectors of the source could not be read.</source>
        <translation>No se pudieron leer demasiados sectores del origen.</translation>
    </message>
    <message>
        <source>Do you wish to continue the scanning process?</source>
        <translation>¿Desea continuar con el análisis?</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tiempo</translation>
    </message>
    <message>
        <source>elapsed</source>
        <translation>transcurrido</translation>
    </message>
    <message>
        <source>left</source>
        <translation>restante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Scan Process Running.</source>
        <translation>Análisis en curso.</translation>
    </message>
    <message>
        <source>You need to abort scanning to go back.</source>
        <translation>Cancele el análisis para volver.</translation>
    </message>
    <message>
        <source>Scan result will be lost if you move away from this page.</source>
        <translation>El resultado del análisis se perderá si sale de esta página.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>¿Seguro que desea cerrar esta pantalla?</translation>
    </message>
    <message>
        <source>Save Scan Information?</source>
        <translation>¿Guardar la información del análisis?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Haga clic en Sí si desea reanudar la recuperación más adelante.</translation>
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
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>¿Desea cerrar Veltran Zudev Ororudod?</translation>
    </message>
    <message>
        <source>To list deleted data,</source>
        <translation>Para mostrar los datos eliminados,</translation>
    </message>
    <message>
        <source>Creating fresh filter list...</source>
        <translation>Creando una nueva lista de filtros...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>Quitando entradas duplicadas...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>Filtrando archivos...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>Marcando elementos...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>Actualizando lista...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Deleted File</source>
        <translation>Archivo eliminado</translation>
    </message>
    <message>
        <source>Deleted Folder</source>
        <translation>Carpeta eliminada</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo comprimido</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>NO EXTENSION FILES</source>
        <translation>ARCHIVOS SIN EXTENSIÓN</translation>
    </message>
    <message>
        <source>Software is listing all recoverable data for your preview.</source>
        <translation>El software está mostrando todos los datos recuperables para la vista previa.</translation>
    </message>
    <message>
        <source>Forensic Report</source>
        <translation>Informe forense</translation>
    </message>
    <message>
        <source>Saving Forensic Report...</source>
        <translation>Guardando el informe forense...</translation>
    </message>
    <message>
        <source>Getting file details...</source>
        <translation>Obteniendo detalles del archivo...</translation>
    </message>
    <message>
        <source>Select Data</source>
        <translation>Seleccionar datos</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>No se ha seleccionado ningún archivo.</translation>
    </message>
    <message>
        <source>Select files/folders in the scan result, that you wish to recover.</source>
        <translation>Seleccione en el resultado del análisis los archivos/carpetas que desea recuperar.</translation>
    </message>
    <message>
        <source>Choose a valid destination to save data.</source>
        <translation>Elija un destino válido para guardar los datos.</translation>
    </message>
    <message>
        <source>Hash creation of the selected files has been aborted.</source>
        <translation>Se ha interrumpido la creación de hash de los archivos seleccionados.</translation>
    </message>
    <message>
        <source>Hash of selected files created successfully. Refresh the folder or choose it again to view the file hashes.</source>
        <translation>Hash de los archivos seleccionados creado correctamente. Actualice la carpeta o vuelva a elegirla para ver los hashes.</translation>
    </message>
    <message>
        <source>Hashes for all selected files will be created using the hashing algorithm specified in the Forensic Settings.</source>
        <translation>Los hashes de todos los archivos seleccionados se crearán con el algoritmo indicado en la Configuración forense.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>Saving process aborted</source>
        <translation>Proceso de guardado interrumpido</translation>
    </message>
    <message>
        <source>Saving stopped: %1</source>
        <translation>Guardado detenido: %1</translation>
    </message>
    <message>
        <source>Select files to generate hashes using the specified hashing algorithm in Forensic Settings.</source>
        <translation>Seleccione archivos para generar hashes con el algoritmo indicado en la Configuración forense.</translation>
    </message>
    <message>
        <source>The HTML hash list could not be written: %1</source>
        <translation>No se pudo escribir la lista de hashes HTML: %1</translation>
    </message>
    <message>
        <source>The selected destination cannot be written to. Select a different folder to proceed.</source>
        <translation>No se puede escribir en el destino seleccionado. Seleccione otra carpeta para continuar.</translation>
    </message>
    <message>
        <source>This will generate the hash for all selected files.</source>
        <translation>Esto generará el hash de todos los archivos seleccionados.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>No Data Found</source>
        <translation>No se encontraron datos</translation>
    </message>
    <message>
        <source>No data found after scanning media.</source>
        <translation>No se encontraron datos tras analizar el medio.</translation>
    </message>
    <message>
        <source>Scan Aborted</source>
        <translation>Análisis cancelado</translation>
    </message>
    <message>
        <source>Scanning process aborted.</source>
        <translation>El proceso de análisis se ha cancelado.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>Error en el análisis</translation>
    </message>
    <message>
        <source>Failed to scan encrypted drive.</source>
        <translation>No se pudo analizar la unidad cifrada.</translation>
    </message>
    <message>
        <source>Failed to validate the structure of APFS encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
        <translation>No se pudo validar la estructura de la unidad cifrada APFS. La estructura de la unidad está dañada o la contraseña no es válida.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Marked </source>
        <translation>Marcados </translation>
    </message>
    <message>
        <source> in</source>
        <translation> en</translation>
    </message>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>carpetas</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>archivos encontrados en</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>de datos recuperables.</translation>
    </message>
    <message>
        <source>Updating list, Please wait...</source>
        <translation>Actualizando la lista, espere...</translation>
    </message>
    <message>
        <source>Updating list</source>
        <translation>Actualizando lista</translation>
    </message>
    <message>
        <source>Cleaning temporary list, Please wait...</source>
        <translation>Limpiando la lista temporal, espere...</translation>
    </message>
    <message>
        <source>Cleaning List</source>
        <translation>Limpiando lista</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Blank Media</source>
        <translation>Medio en blanco</translation>
    </message>
</context>
<context>
    <name>CustomHeader</name>
    <message>
        <source>Check all</source>
        <translation>Marcar todo</translation>
    </message>
</context>
<context>
    <name>FindFile</name>
    <message>
        <source>No matching entries found.</source>
        <translation>No se encontraron entradas coincidentes.</translation>
    </message>
    <message>
        <source>No more matching entries found.</source>
        <translation>No se encontraron más entradas coincidentes.</translation>
    </message>
</context>
</TS>
