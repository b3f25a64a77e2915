<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>EditSizeWidget</name>
    <message>
        <source>Edit size</source>
        <translation>Modifica dimensione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Applica modifiche</translation>
    </message>
</context>
<context>
    <name>CustomHardDriveButton</name>
    <message>
        <source>Drive details</source>
        <translation>Dettagli unità</translation>
    </message>
</context>
<context>
    <name>SourceTiles</name>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
</context>
</TS>
