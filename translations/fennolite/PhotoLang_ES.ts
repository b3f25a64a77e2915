<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
</context>
<context>
    <name>QRepairThread</name>
    <message>
        <source>Repairing file </source>
        <translation>Reparando archivo </translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>Extraído</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Reparado</translation>
    </message>
</context>
<context>
    <name>fennolite::AboutDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepair</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>fennolite::AlreadyExistFileDlg</name>
    <message>
        <source>File Exists</source>
        <translation>El archivo existe</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>Renombrar a :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Omitir todo</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Renombrar todo</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Sobrescribir todo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
</context>
<context>
    <name>fennolite::BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Esta acción borrará los resultados de la reparación.
¿Desea volver a la pantalla anterior?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>fennolite::BackDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::BrowseRepairDlg</name>
    <message>
        <source>Select Images</source>
        <translation>Seleccionar imágenes</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nombre de archivo</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Ruta</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> Tamaño (KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Fecha de modificación</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Fecha de creación</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>Archivos ya añadidos</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>El archivo ya está en la lista.</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Repair damaged photos</source>
        <translation>Repare fotos dañadas</translation>
    </message>
    <message>
        <source>Add the photos you want to repair.</source>
        <translation>Añada las fotos que desea reparar.</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <source>Photos to repair</source>
        <translation>Fotos para reparar</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portugués (Brasil)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>Reparación avanzada

Use esta opción para reparar imágenes HEIC muy dañadas.
Haga clic en Siguiente para añadir una 'imagen HEIC de muestra</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> del mismo formato. La muestra y el HEIC dañado no se modifican.</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>Reparación avanzada

Use esta opción para reparar JPEG muy dañados.
Haga clic en Siguiente para añadir un 'JPEG de muestra' del mismo formato,
tomado con el mismo dispositivo. La muestra y los JPEG dañados no se modifican.</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>La carpeta existe</translation>
    </message>
    <message>
        <source>Folder Name : </source>
        <translation>Nombre de carpeta : </translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>Cambiar a : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nombre de carpeta</translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation>Cambiar a</translation>
    </message>
</context>
<context>
    <name>fennolite::MenusToolbar</name>
    <message>
        <source>Recover Data</source>
        <translation>Recuperar datos</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Recuperar fotos</translation>
    </message>
    <message>
        <source>Repair Video</source>
        <translation>Reparar vídeos</translation>
    </message>
    <message>
        <source>Monitor Drive</source>
        <translation>Supervisar unidad</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>%1 is not installed in %2.</source>
        <translation>%1 no está instalado en %2.</translation>
    </message>
    <message>
        <source>The repaired photos are not saved yet. Do you want to leave them and start %1?</source>
        <translation>Las fotos reparadas aún no se han guardado. ¿Desea dejarlas e iniciar %1?</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>No se pudo iniciar %1.</translation>
    </message>
</context>
<context>
    <name>fennolite::QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Descargando archivos</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Descarga en curso...</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>La firma de la actualización se comprueba antes de instalarla.</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>Actualización instalada</translation>
    </message>
    <message>
        <source>Update of Veltran Fennolite  downloaded and installed successfully.</source>
        <translation>La actualización de Veltran Fennolite se ha descargado e instalado.</translation>
    </message>
    <message>
        <source>Click on OK and restart </source>
        <translation>Haga clic en Aceptar y reinicie </translation>
    </message>
    <message>
        <source> to run updated </source>
        <translation> para usar la versión actualizada de </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
</context>
<context>
    <name>fennolite::QShowUpdate</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>Detalles de la actualización</translation>
    </message>
</context>
<context>
    <name>fennolite::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>no private work folder can be made</source>
        <translation>no se puede crear una carpeta de trabajo privada</translation>
    </message>
    <message>
        <source>the suffix &quot;%1&quot; is none of JPG, JPEG, jpg and jpeg</source>
        <translation>la extensión «%1» no es JPG, JPEG, jpg ni jpeg</translation>
    </message>
    <message>
        <source>no embedded JPEG preview found</source>
        <translation>no se encontró ninguna vista previa JPEG incrustada</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>ninguna salida</translation>
    </message>
    <message>
        <source>this file type is not repaired</source>
        <translation>este tipo de archivo no se repara</translation>
    </message>
    <message>
        <source>the photo itself cannot be repaired</source>
        <translation>la foto en sí no se puede reparar</translation>
    </message>
    <message>
        <source>the file holds no JPEG data</source>
        <translation>el archivo no contiene datos JPEG</translation>
    </message>
    <message>
        <source>the file cannot be repaired</source>
        <translation>el archivo no se puede reparar</translation>
    </message>
    <message>
        <source>no output decodes as an image</source>
        <translation>ninguna salida se decodifica como imagen</translation>
    </message>
    <message>
        <source>no embedded preview is a whole photo: %1</source>
        <translation>ninguna vista previa incrustada es una foto completa: %1</translation>
    </message>
    <message>
        <source>the sample repair gave no photo that decodes</source>
        <translation>la reparación con la muestra no dio ninguna foto que se decodifique</translation>
    </message>
    <message>
        <source>the rebuilt photo does not decode: %1</source>
        <translation>la foto reconstruida no se decodifica: %1</translation>
    </message>
    <message>
        <source>the sample repair failed</source>
        <translation>la reparación con la muestra ha fallado</translation>
    </message>
    <message>
        <source>the boxes are in neither known layout</source>
        <translation>las cajas no siguen ninguna de las dos disposiciones conocidas</translation>
    </message>
    <message>
        <source>no item boxes to copy</source>
        <translation>no hay cajas de elementos que copiar</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>no se puede leer el archivo dañado</translation>
    </message>
    <message>
        <source>fewer slices (%1) than the layout&apos;s tiles (%2)</source>
        <translation>menos slices (%1) que teselas de la disposición (%2)</translation>
    </message>
    <message>
        <source>slice %1 runs past the end of the file</source>
        <translation>el slice %1 va más allá del final del archivo</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB</source>
        <translation>el archivo reparado superaría 4 GiB</translation>
    </message>
    <message>
        <source>the output cannot be created: %1</source>
        <translation>no se puede crear la salida: %1</translation>
    </message>
    <message>
        <source>the output cannot be written</source>
        <translation>no se puede escribir la salida</translation>
    </message>
    <message>
        <source>the file was not checked</source>
        <translation>el archivo no se comprobó</translation>
    </message>
    <message>
        <source>the sample cannot be read</source>
        <translation>no se puede leer la muestra</translation>
    </message>
    <message>
        <source>the sample cannot be read: %1</source>
        <translation>no se puede leer la muestra: %1</translation>
    </message>
    <message>
        <source>no HEVC slices in the damaged file</source>
        <translation>no hay slices HEVC en el archivo dañado</translation>
    </message>
    <message>
        <source>decode failed</source>
        <translation>error de decodificación</translation>
    </message>
    <message>
        <source>no file-type box</source>
        <translation>ninguna caja de tipo de archivo</translation>
    </message>
    <message>
        <source>the file-type box is not at the start or its size is wrong</source>
        <translation>la caja de tipo de archivo no está al principio o su tamaño es incorrecto</translation>
    </message>
    <message>
        <source>the meta box runs past the end of the file</source>
        <translation>la caja meta va más allá del final del archivo</translation>
    </message>
    <message>
        <source>no item-information box inside the meta box</source>
        <translation>ninguna caja de información de elementos dentro de la caja meta</translation>
    </message>
    <message>
        <source>the item boxes of the meta box are not in the known order</source>
        <translation>las cajas de elementos de la caja meta no están en el orden conocido</translation>
    </message>
    <message>
        <source>no item-data box where the known layout has it</source>
        <translation>ninguna caja de datos de elementos donde la sitúa la disposición conocida</translation>
    </message>
    <message>
        <source>no item-location box where the known layout has it</source>
        <translation>ninguna caja de ubicación de elementos donde la sitúa la disposición conocida</translation>
    </message>
    <message>
        <source>the media-data box runs past the end of the file</source>
        <translation>la caja de datos multimedia va más allá del final del archivo</translation>
    </message>
    <message>
        <source>no meta box after the media data</source>
        <translation>ninguna caja meta después de los datos multimedia</translation>
    </message>
    <message>
        <source>no item-information box where the known layout has it</source>
        <translation>ninguna caja de información de elementos donde la sitúa la disposición conocida</translation>
    </message>
    <message>
        <source>no item-data or item-reference box where the known layout has it</source>
        <translation>ninguna caja de datos de elementos ni de referencias de elementos donde la sitúa la disposición conocida</translation>
    </message>
    <message>
        <source>neither a meta box nor a media-data box follows the file-type box</source>
        <translation>tras la caja de tipo de archivo no hay ni caja meta ni caja de datos multimedia</translation>
    </message>
    <message>
        <source>no HEVC slices of a known camera layout</source>
        <translation>no hay slices HEVC de una disposición de cámara conocida</translation>
    </message>
    <message>
        <source>%1 slices: no known capture layout</source>
        <translation>%1 slices: ninguna disposición de captura conocida</translation>
    </message>
    <message>
        <source>%1 slices: no capture layout of this box layout</source>
        <translation>%1 slices: ninguna disposición de captura para esta disposición de cajas</translation>
    </message>
    <message>
        <source>%1 items do not fit the capture layout</source>
        <translation>%1 elementos no encajan con la disposición de captura</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>the photo&apos;s own tables or frame header are lost (only its thumbnail&apos;s are left)</source>
        <translation>las tablas o el encabezado de trama propios de la foto se han perdido (solo quedan los de su miniatura)</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost: nothing of it is left but its thumbnail</source>
        <translation>la imagen de la foto se ha perdido: solo queda su miniatura</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost, and its thumbnail is damaged: nothing of it is left whole</source>
        <translation>la imagen de la foto se ha perdido y su miniatura presenta daños: no queda nada entero de ella</translation>
    </message>
    <message>
        <source>the photo is arithmetic-coded, and arithmetic coding is not repaired</source>
        <translation>la foto usa codificación aritmética, y la codificación aritmética no se repara</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost</source>
        <translation>el encabezado de la foto se ha perdido</translation>
    </message>
    <message>
        <source>the picture behind it is another photo&apos;s</source>
        <translation>la imagen que sigue es de otra foto</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost: no tables, frame header and scan header that lead to its data are left</source>
        <translation>el encabezado de la foto se ha perdido: no quedan tablas, encabezado de trama ni encabezado de escaneo que lleven a sus datos</translation>
    </message>
    <message>
        <source>the start of its scan data is lost with its header: the picture is shifted</source>
        <translation>el comienzo de sus datos de escaneo se ha perdido con su encabezado: la imagen está desplazada</translation>
    </message>
    <message>
        <source>a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)</source>
        <translation>una imagen situada tras la foto se guarda aparte (no queda ningún índice multiimagen que indique de qué foto es)</translation>
    </message>
    <message>
        <source>the pictures behind the photo cannot be written</source>
        <translation>no se pueden escribir las imágenes situadas tras la foto</translation>
    </message>
    <message>
        <source>the repaired photo cannot be read</source>
        <translation>la foto reparada no se puede leer</translation>
    </message>
    <message>
        <source>the repaired photo has no start marker</source>
        <translation>la foto reparada no tiene marcador de inicio</translation>
    </message>
    <message>
        <source>the repaired photo has no frame header</source>
        <translation>la foto reparada no tiene encabezado de trama</translation>
    </message>
    <message>
        <source>a quantization table that the photo&apos;s frame uses is lost</source>
        <translation>se ha perdido una tabla de cuantificación que usa la trama de la foto</translation>
    </message>
    <message>
        <source>a quantization table of the photo is lost (it holds zero values) and no known table matches the surviving one</source>
        <translation>se ha perdido una tabla de cuantificación de la foto (contiene valores cero) y ninguna tabla conocida coincide con la que se conserva</translation>
    </message>
    <message>
        <source>the repaired photo does not decode</source>
        <translation>la foto reparada no se decodifica</translation>
    </message>
    <message>
        <source>the frame header gives %1x%2 pixels, more than the photo&apos;s data can fill (%3 rows at most): the frame header is damaged</source>
        <translation>el encabezado de trama indica %1x%2 píxeles, más de los que pueden llenar los datos de la foto (%3 filas como máximo): el encabezado de trama está dañado</translation>
    </message>
    <message>
        <source>the repaired photo decodes to flat grey or noise over %1 % of it: its picture data is lost or does not fit its header</source>
        <translation>la foto reparada se decodifica como gris uniforme o ruido en el %1 % de su superficie: sus datos de imagen se han perdido o no encajan con su encabezado</translation>
    </message>
    <message>
        <source>the repaired photo decodes at %1x%2, its frame header gives %3x%4</source>
        <translation>la foto reparada se decodifica a %1x%2, su encabezado de trama indica %3x%4</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: with its header (%1x%2 pixels) the photo&apos;s rows come out scrambled</source>
        <translation>la muestra no corresponde a esta foto: con su encabezado (%1x%2 píxeles) las filas de la foto salen revueltas</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are of another quality (the photo&apos;s colours come out beyond what a picture can hold)</source>
        <translation>la muestra no corresponde a esta foto: sus tablas de cuantificación son de otra calidad (los colores de la foto salen más allá de lo que una imagen puede contener)</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are not the photo&apos;s (the steps between the photo&apos;s blocks do not follow their detail)</source>
        <translation>la muestra no corresponde a esta foto: sus tablas de cuantificación no son las de la foto (los saltos entre los bloques de la foto no siguen sus detalles)</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is damaged (it lists a symbol twice): %1</source>
        <translation>una tabla de Huffman de la foto está dañada (enumera un símbolo dos veces): %1</translation>
    </message>
    <message>
        <source>the Huffman tables are lost or damaged and the standard ones do not fit: %1</source>
        <translation>las tablas de Huffman se han perdido o están dañadas y las estándar no encajan: %1</translation>
    </message>
    <message>
        <source>the photo&apos;s header is broken</source>
        <translation>el encabezado de la foto está corrupto</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is broken</source>
        <translation>una tabla de Huffman de la foto está corrupta</translation>
    </message>
    <message>
        <source>the photo&apos;s frame or scan header is broken</source>
        <translation>el encabezado de trama o de escaneo de la foto está corrupto</translation>
    </message>
    <message>
        <source>the photo&apos;s scan header names no component of its frame</source>
        <translation>el encabezado de escaneo de la foto no nombra ningún componente de su trama</translation>
    </message>
    <message>
        <source>a Huffman table the photo uses is missing</source>
        <translation>falta una tabla de Huffman que usa la foto</translation>
    </message>
    <message>
        <source>the photo has no scan</source>
        <translation>la foto no tiene ningún escaneo</translation>
    </message>
    <message>
        <source>the photo cannot be read</source>
        <translation>la foto no se puede leer</translation>
    </message>
    <message>
        <source>a restart marker of the photo&apos;s data is missing</source>
        <translation>falta un marcador de reinicio en los datos de la foto</translation>
    </message>
    <message>
        <source>the photo&apos;s data does not decode with its Huffman tables</source>
        <translation>los datos de la foto no se decodifican con sus tablas de Huffman</translation>
    </message>
    <message>
        <source>the photo&apos;s data ends before its last block</source>
        <translation>los datos de la foto terminan antes de su último bloque</translation>
    </message>
    <message>
        <source>the lower %1 % is lost</source>
        <translation>se ha perdido el %1 % inferior</translation>
    </message>
    <message>
        <source>no damage was found in the photo&apos;s structure or data</source>
        <translation>no se encontraron daños en la estructura ni en los datos de la foto</translation>
    </message>
    <message>
        <source>only part of its first scan survives, the photo is blurred</source>
        <translation>solo se conserva parte de su primer escaneo, la foto está borrosa</translation>
    </message>
    <message>
        <source>only part of the first of its %1 scans survives, the photo is blurred</source>
        <translation>solo se conserva parte del primero de sus %1 escaneos, la foto está borrosa</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive, the photo is blurred</source>
        <translation>solo se conservan los primeros %1 de %2 escaneos, la foto está borrosa</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive whole, the photo is blurred</source>
        <translation>solo se conservan completos los primeros %1 de %2 escaneos, la foto está borrosa</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive, the photo is blurred</source>
        <translation>solo se conservan %1 de sus %2 escaneos, la foto está borrosa</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive whole, the photo is blurred</source>
        <translation>solo se conservan completos %1 de sus %2 escaneos, la foto está borrosa</translation>
    </message>
    <message>
        <source>only %1 scans survive, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>solo se conservan %1 escaneos, se han perdido los detalles finos de la foto (borrosa)</translation>
    </message>
    <message>
        <source>only %1 scans survive whole, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>solo se conservan completos %1 escaneos, se han perdido los detalles finos de la foto (borrosa)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo (the lower 100 %)</source>
        <translation>sus detalles gruesos se han perdido en toda la foto (el 100 % inferior)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo</source>
        <translation>sus detalles gruesos se han perdido en toda la foto</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo, which is off from row %1 (the lower %2 %)</source>
        <translation>sus detalles gruesos se han perdido en toda la foto, que se desvía a partir de la fila %1 (el %2 % inferior)</translation>
    </message>
    <message>
        <source>%1 of its scans survive only above row %2, the photo is blurred below it (the lower %3 %)</source>
        <translation>%1 de sus escaneos solo se conservan por encima de la fila %2, la foto está borrosa por debajo (el %3 % inferior)</translation>
    </message>
    <message>
        <source>%1 of its scans do not decode with their tables, noise lies over the photo</source>
        <translation>%1 de sus escaneos no se decodifican con sus tablas, hay ruido sobre la foto</translation>
    </message>
    <message>
        <source>the lower %1 % is in wrong colours</source>
        <translation>el %1 % inferior tiene colores erróneos</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are in wrong colours</source>
        <translation>las filas %1-%2 de %3 tienen colores erróneos</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are lost</source>
        <translation>las filas %1-%2 de %3 se han perdido</translation>
    </message>
    <message>
        <source>the other picture of its stereo pair</source>
        <translation>la otra imagen de su par estéreo</translation>
    </message>
    <message>
        <source>picture %1 of its multi-picture index (an HDR gain map or another view)</source>
        <translation>la imagen %1 de su índice multiimagen (un mapa de ganancia HDR u otra vista)</translation>
    </message>
    <message>
        <source>its picture</source>
        <translation>su imagen</translation>
    </message>
    <message>
        <source>its HDR gain map</source>
        <translation>su mapa de ganancia HDR</translation>
    </message>
    <message>
        <source>an auxiliary picture</source>
        <translation>una imagen auxiliar</translation>
    </message>
    <message>
        <source>its thumbnail</source>
        <translation>su miniatura</translation>
    </message>
    <message>
        <source>its EXIF data</source>
        <translation>sus datos EXIF</translation>
    </message>
    <message>
        <source>its XMP data</source>
        <translation>sus datos XMP</translation>
    </message>
    <message>
        <source>its ICC profile</source>
        <translation>su perfil ICC</translation>
    </message>
    <message>
        <source>its Photoshop data</source>
        <translation>su sección de Photoshop (datos IPTC)</translation>
    </message>
    <message>
        <source>its comment</source>
        <translation>su comentario</translation>
    </message>
    <message>
        <source>its rotation</source>
        <translation>su rotación</translation>
    </message>
    <message>
        <source>taken from the sample: %1</source>
        <translation>tomado de la muestra: %1</translation>
    </message>
    <message>
        <source>its quantization tables</source>
        <translation>sus tablas de cuantificación</translation>
    </message>
    <message>
        <source>its frame header</source>
        <translation>su encabezado de trama</translation>
    </message>
    <message>
        <source>its Huffman tables</source>
        <translation>sus tablas de Huffman</translation>
    </message>
    <message>
        <source>its restart interval</source>
        <translation>su intervalo de reinicio</translation>
    </message>
    <message>
        <source>its scan header</source>
        <translation>su encabezado de escaneo</translation>
    </message>
    <message>
        <source>its picture may be decoded with the sample&apos;s settings, not its own</source>
        <translation>puede que la imagen se decodifique con los ajustes de la muestra, no con los suyos</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its picture settings are not the photo&apos;s (no tile of the picture decodes whole with them)</source>
        <translation>la muestra no corresponde a esta foto: sus ajustes de imagen no son los de la foto (ningún mosaico de la imagen se decodifica entero con ellos)</translation>
    </message>
    <message>
        <source>item %1 (%2)</source>
        <translation>el elemento %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is damaged (tile %2 of %3)</source>
        <translation>%1 presenta daños (tesela %2 de %3)</translation>
    </message>
    <message>
        <source>%1 is damaged (tiles %2 of %3)</source>
        <translation>%1 presenta daños (teselas %2 de %3)</translation>
    </message>
    <message>
        <source>%1 is damaged or lost</source>
        <translation>%1 presenta daños o se ha perdido</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 presenta daños</translation>
    </message>
    <message>
        <source>%1 is saved on its own</source>
        <translation>%1 se guarda aparte</translation>
    </message>
    <message>
        <source>not found in the file: %1</source>
        <translation>el archivo no contiene: %1</translation>
    </message>
    <message>
        <source>sample: %1</source>
        <translation>muestra: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>fennolite::ReferenceFileDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Añadir un JPEG de muestra:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>Aplicar a todos los JPEG del mismo formato.</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>Añadir un HEIC de muestra:</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>Añadir un JPEG de muestra:</translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation>Archivo de muestra</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairPage</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Show Thumbnail</source>
        <translation>Mostrar miniatura</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Guardar archivos reparados</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nombre de archivo</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Tipo</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> Resolución</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Repaired photos</source>
        <translation>Fotos reparadas</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairRun</name>
    <message>
        <source>Not changed: %1</source>
        <translation>Sin cambios: %1</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Reparado</translation>
    </message>
    <message>
        <source>Repaired: the lower %1 % is lost</source>
        <translation>Reparado: se ha perdido el %1 % inferior</translation>
    </message>
    <message>
        <source>Repaired: %1</source>
        <translation>Reparado: %1</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Archivo vacío</translation>
    </message>
    <message>
        <source>Not a photo</source>
        <translation>No es una foto</translation>
    </message>
    <message>
        <source>Not repaired</source>
        <translation>No reparado</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>No reparado: %1</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>Haga clic en 'Guardar archivos reparados' para guardar las fotos reparadas. Haga clic en un archivo para verlo. </translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>Reparando las fotos elegidas</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>Esto puede tardar según el número de fotos y su tamaño. Espere a que termine el proceso.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Repair process stopped.</source>
        <translation>Reparación detenida.</translation>
    </message>
    <message>
        <source>Repair with the sample failed.</source>
        <translation>La reparación con la muestra ha fallado.</translation>
    </message>
    <message>
        <source>Repair with the sample failed for %1 of %2 photos.</source>
        <translation>La reparación con la muestra ha fallado en %1 de %2 fotos.</translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>Reparación completada.</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Reparación avanzada</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>The preview of this HEIC file is not supported.</source>
        <translation>La vista previa de este archivo HEIC no es compatible.</translation>
    </message>
    <message>
        <source>Click a repaired file to preview it.</source>
        <translation>Haga clic en un archivo reparado para verlo.</translation>
    </message>
    <message>
        <source>Row action of %1</source>
        <translation>Acción de la fila %1</translation>
    </message>
    <message>
        <source>Repair Stopped</source>
        <translation>Reparación detenida</translation>
    </message>
    <message>
        <source>Repair process stopped.

The photos repaired before the stop are listed and can be saved.</source>
        <translation>Reparación detenida.

Las fotos reparadas antes de detenerla aparecen en la lista y se pueden guardar.</translation>
    </message>
    <message>
        <source>Repair Failed</source>
        <translation>Error en la reparación</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>Reparación completada</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>Reparación completada.

Las miniaturas aparecen como 'nombre_Tx' si existen.
Son imágenes pequeñas de JPEG grandes.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>%1 of %2 image(s) could not be saved:</source>
        <translation>No se pudieron guardar %1 de %2 imágenes:</translation>
    </message>
</context>
<context>
    <name>fennolite::SavingFinishDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Haga clic aquí</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to open containing folder.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;para abrir la carpeta.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Saving Complete</source>
        <translation>Guardado completado</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>Imágenes guardadas.</translation>
    </message>
    <message>
        <source>to open containing folder.</source>
        <translation>para abrir la carpeta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open the saved folder</source>
        <translation>Abrir la carpeta guardada</translation>
    </message>
</context>
<context>
    <name>fennolite::StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>Detener reparación</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. Photos already repaired are kept.</source>
        <translation>No podrá reanudar el proceso desde este punto. Las fotos ya reparadas se conservan.</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>¿Desea detener el proceso actual?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>fennolite::repairFinishDialog</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>Reparación completada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
