<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>FindFileByHashWdgt</name>
    <message>
        <source>Search stopped.</source>
        <translation>Búsqueda detenida.</translation>
    </message>
    <message>
        <source>%1 files hashed, %2 found.</source>
        <translation>%1 archivos con hash, %2 encontrados.</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>No se pudieron leer %1 archivos.</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>Buscar archivo por hash</translation>
    </message>
    <message>
        <source>Find Files if we give hash values as input.</source>
        <translation>Busca archivos a partir de los hash introducidos.</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Hash values</source>
        <translation>Valores hash</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <source>Files found</source>
        <translation>Archivos encontrados</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Enter one %1 value in hexadecimal per line.</source>
        <translation>Introduzca un valor %1 en hexadecimal por línea.</translation>
    </message>
    <message>
        <source>Choose a folder to search in.</source>
        <translation>Elija una carpeta donde buscar.</translation>
    </message>
    <message>
        <source>Searching. Please wait...</source>
        <translation>Buscando. Espere...</translation>
    </message>
</context>
<context>
    <name>ForensicDiskImageWdgt</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Select Source</source>
        <translation>Seleccionar origen</translation>
    </message>
    <message>
        <source>Select a disk or volume from the list below to recover data.</source>
        <translation>Elija abajo un disco o volumen para recuperar datos.</translation>
    </message>
    <message>
        <source>Scan for lost partitions</source>
        <translation>Buscar particiones perdidas</translation>
    </message>
    <message>
        <source>Raw Recovery on disk image</source>
        <translation>Recuperación en bruto de la imagen</translation>
    </message>
    <message>
        <source>Search and list all the lost or deleted volumes in the disk image.</source>
        <translation>Busca y muestra todos los volúmenes perdidos o eliminados de la imagen.</translation>
    </message>
    <message>
        <source>Perform a file signature based scan on all the sectors of disk image.</source>
        <translation>Análisis por firmas de archivo en todos los sectores de la imagen de disco.</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Orígenes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de archivos</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>Número de origen</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Tipo de origen</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>Elija un origen donde buscar volúmenes.</translation>
    </message>
</context>
<context>
    <name>ForensicLoadImageWdgt</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Cargar caso</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Seleccione una imagen para analizar y recuperar archivos.</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>Select Forensic Image</source>
        <translation>Seleccionar imagen forense</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Select forensic image for data recovery</source>
        <translation>Elegir imagen forense para recuperar datos</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>Quitar imagen de la lista</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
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
        <source>Image number</source>
        <translation>Número de imagen</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>Scanning will not be processed due to the selected file being invalid or corrupted.</source>
        <translation>No se realizará el análisis porque el archivo elegido no es válido o está dañado.</translation>
    </message>
    <message>
        <source>Selected Forensic Image is already added in the list.</source>
        <translation>La imagen forense elegida ya está en la lista.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>Formato de imagen no admitido o dañado.</translation>
    </message>
    <message>
        <source>Invalid or corrupted image.</source>
        <translation>Imagen no válida o dañada.</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nombre de la adquisición</translation>
    </message>
    <message>
        <source>Acquisition Path</source>
        <translation>Ruta de la adquisición</translation>
    </message>
    <message>
        <source>Acquisition Format</source>
        <translation>Formato de adquisición</translation>
    </message>
    <message>
        <source>Analyzing forensic image. Please wait...</source>
        <translation>Analizando la imagen forense. Espere...</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analizando</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Número de caso</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Número de evidencia</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Nombre del examinador</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Descripción única</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Acquisition Date</source>
        <translation>Fecha de adquisición</translation>
    </message>
    <message>
        <source>MD5 Hash</source>
        <translation>Hash MD5</translation>
    </message>
    <message>
        <source>SHA1 Hash</source>
        <translation>Hash SHA1</translation>
    </message>
    <message>
        <source>System Date</source>
        <translation>Fecha del sistema</translation>
    </message>
    <message>
        <source>Operating System Used</source>
        <translation>Sistema operativo usado</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>Nombre del software</translation>
    </message>
    <message>
        <source>Fragments Count</source>
        <translation>Número de fragmentos</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versión del software</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectores</translation>
    </message>
    <message>
        <source>Bytes Per Sector</source>
        <translation>Bytes por sector</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tipo de medio</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Device Label</source>
        <translation>Etiqueta del dispositivo</translation>
    </message>
    <message>
        <source>Password hash</source>
        <translation>Hash de la contraseña</translation>
    </message>
    <message>
        <source>Process Identifier</source>
        <translation>Identificador del proceso</translation>
    </message>
    <message>
        <source>Extents of Memory Acquired</source>
        <translation>Extensiones de memoria adquiridas</translation>
    </message>
    <message>
        <source>Image Status</source>
        <translation>Estado de la imagen</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nombre de la imagen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Sector inicial</translation>
    </message>
    <message>
        <source>End Sector</source>
        <translation>Sector final</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de archivos</translation>
    </message>
    <message>
        <source>AccessData FTK Imager</source>
        <translation>AccessData FTK Imager</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco físico</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>Disco extraíble</translation>
    </message>
</context>
<context>
    <name>VerifyImageByHashWdgt</name>
    <message>
        <source>Verify Case Image</source>
        <translation>Verificar imagen del caso</translation>
    </message>
    <message>
        <source>Verify case image if we give hash value as input.</source>
        <translation>Verifica la imagen del caso con un valor hash introducido.</translation>
    </message>
    <message>
        <source>Case image</source>
        <translation>Imagen del caso</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Hash value</source>
        <translation>Valor hash</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Enter the image's %1 value in hexadecimal.</source>
        <translation>Introduzca el valor %1 de la imagen en hexadecimal.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>Formato de imagen no admitido o dañado.</translation>
    </message>
    <message>
        <source>Verifying the case image. Please wait...</source>
        <translation>Verificando la imagen del caso. Espere...</translation>
    </message>
    <message>
        <source>Verification stopped.</source>
        <translation>Verificación detenida.</translation>
    </message>
    <message>
        <source>The image could not be verified: %1</source>
        <translation>No se pudo verificar la imagen: %1</translation>
    </message>
    <message>
        <source>Verified: the image's %1 value matches.
%2</source>
        <translation>Verificada: el valor %1 de la imagen coincide.
%2</translation>
    </message>
    <message>
        <source>Not verified: the image's %1 value is different.
%2</source>
        <translation>No verificada: el valor %1 de la imagen es distinto.
%2</translation>
    </message>
</context>
</TS>
