<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>Saving Files...</source>
        <translation>Guardando archivos...</translation>
    </message>
    <message>
        <source>Creating hash of selected files...</source>
        <translation>Creando el hash de los archivos seleccionados...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>#Root</source>
        <translation>#Raíz</translation>
    </message>
    <message>
        <source>Some sectors of %1 cannot be read. Save the file with the unreadable parts left empty?</source>
        <translation>No se pueden leer algunos sectores de %1. ¿Guardar el archivo dejando vacías las partes ilegibles?</translation>
    </message>
    <message>
        <source>No destination folder was chosen.</source>
        <translation>No se eligió ninguna carpeta de destino.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; cannot be created.</source>
        <translation>No se puede crear la carpeta de destino «%1».</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created: %2</source>
        <translation>No se puede crear el archivo comprimido «%1»: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created.</source>
        <translation>No se puede crear el archivo comprimido «%1».</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be completed.</source>
        <translation>No se puede completar el archivo comprimido «%1».</translation>
    </message>
    <message>
        <source>No folder for the recovered files can be made in &quot;%1&quot;.</source>
        <translation>No se puede crear en «%1» una carpeta para los archivos recuperados.</translation>
    </message>
    <message>
        <source>#Forensic Report</source>
        <translation>#Informe forense</translation>
    </message>
    <message>
        <source>Forensic Case Recovery Report</source>
        <translation>Informe de recuperación del caso forense</translation>
    </message>
    <message>
        <source>Evidence Overview</source>
        <translation>Resumen de las pruebas</translation>
    </message>
    <message>
        <source>Case Image Overview</source>
        <translation>Resumen de la imagen del caso</translation>
    </message>
    <message>
        <source>Report Information</source>
        <translation>Información del informe</translation>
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
        <source>NA</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Extraíble</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco físico</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>Disco extraíble</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partición</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Sectores totales</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Letra de unidad</translation>
    </message>
    <message>
        <source>Partition Label</source>
        <translation>Etiqueta de la partición</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de archivos</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <source>Partition Of</source>
        <translation>Partición de</translation>
    </message>
    <message>
        <source>Disk Model Number</source>
        <translation>Número de modelo del disco</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sin nombre</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Disco local</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Vista previa del archivo</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>Datos binarios</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Creation Date/Time</source>
        <translation>Fecha/hora de creación</translation>
    </message>
    <message>
        <source>Modification Date/Time</source>
        <translation>Fecha/hora de modificación</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Evidence Name</source>
        <translation>Nombre de la prueba</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Ubicación del archivo</translation>
    </message>
    <message>
        <source>File Offset</source>
        <translation>Desplazamiento del archivo</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>Estado del archivo</translation>
    </message>
    <message>
        <source>%1 is an innovation of Veltran.</source>
        <translation>%1 es una innovación de Veltran.</translation>
    </message>
</context>
</TS>
