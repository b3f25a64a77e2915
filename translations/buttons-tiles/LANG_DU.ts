<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>EditSizeWidget</name>
    <message>
        <source>Edit size</source>
        <translation>Grootte bewerken</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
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
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Wijzigingen toepassen</translation>
    </message>
</context>
<context>
    <name>CustomHardDriveButton</name>
    <message>
        <source>Drive details</source>
        <translation>Stationsdetails</translation>
    </message>
</context>
<context>
    <name>SourceTiles</name>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
</context>
</TS>
