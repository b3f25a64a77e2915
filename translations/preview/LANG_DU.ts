<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>List of files you can preview</source>
        <translation>Bestanden met voorbeeld</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Archive Name</source>
        <translation>Archiefnaam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Packed Size</source>
        <translation>Gecomprimeerde grootte</translation>
    </message>
    <message>
        <source>Modification Date</source>
        <translation>Wijzigingsdatum</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>No preview available for files having size greater than 100 MB.</source>
        <translation>Voor bestanden groter dan 100 MB is geen voorbeeld beschikbaar.</translation>
    </message>
    <message>
        <source>Fragmented Video Preview</source>
        <translation>Voorbeeld van gefragmenteerde video</translation>
    </message>
    <message>
        <source>Incomplete video fragments.</source>
        <translation>Onvolledige videofragmenten.</translation>
    </message>
    <message>
        <source>You can preview this video after the scan is complete.</source>
        <translation>U kunt deze video bekijken zodra de scan klaar is.</translation>
    </message>
</context>
</TS>
