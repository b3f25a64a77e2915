<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>ClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>CustomSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
</context>
<context>
    <name>CustomPreviewLabel</name>
    <message>
        <source>Loading Preview</source>
        <translation>Cargando vista previa</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>Sin vista previa</translation>
    </message>
    <message>
        <source>No preview as file is severely damaged</source>
        <translation>Sin vista previa: el archivo está muy dañado</translation>
    </message>
    <message>
        <source>Preview Not Supported</source>
        <translation>Vista previa no admitida</translation>
    </message>
    <message>
        <source>Save the file to view its contents</source>
        <translation>Guarde el archivo para ver su contenido</translation>
    </message>
    <message>
        <source>Player Not Available</source>
        <translation>Reproductor no disponible</translation>
    </message>
    <message>
        <source>The media player could not be opened: %1</source>
        <translation>No se pudo abrir el reproductor multimedia: %1</translation>
    </message>
</context>
</TS>
