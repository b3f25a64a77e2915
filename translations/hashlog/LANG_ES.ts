<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>File Path: </source>
        <translation>Ruta del archivo: </translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nombre de archivo: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Tamaño del archivo: </translation>
    </message>
    <message>
        <source>File Created On: </source>
        <translation>Archivo creado el: </translation>
    </message>
    <message>
        <source>File Modified On: </source>
        <translation>Archivo modificado el: </translation>
    </message>
    <message>
        <source>Hash Created and Saved On: </source>
        <translation>Hash creado y guardado el: </translation>
    </message>
</context>
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
</context>
</TS>
