<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>List of files you can preview</source>
        <translation>Archivos con vista previa</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Archive Name</source>
        <translation>Nombre del archivo comprimido</translation>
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
        <source>Packed Size</source>
        <translation>Tamaño comprimido</translation>
    </message>
    <message>
        <source>Modification Date</source>
        <translation>Fecha de modificación</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>No preview available for files having size greater than 100 MB.</source>
        <translation>No hay vista previa para archivos de más de 100 MB.</translation>
    </message>
    <message>
        <source>Fragmented Video Preview</source>
        <translation>Vista previa de vídeo fragmentado</translation>
    </message>
    <message>
        <source>Incomplete video fragments.</source>
        <translation>Fragmentos de vídeo incompletos.</translation>
    </message>
    <message>
        <source>You can preview this video after the scan is complete.</source>
        <translation>Podrá ver la vista previa de este vídeo cuando termine el análisis.</translation>
    </message>
</context>
</TS>
