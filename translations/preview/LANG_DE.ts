<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>List of files you can preview</source>
        <translation>Vorschaufähige Dateien</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Archive Name</source>
        <translation>Archivname</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Packed Size</source>
        <translation>Gepackte Größe</translation>
    </message>
    <message>
        <source>Modification Date</source>
        <translation>Änderungsdatum</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>No preview available for files having size greater than 100 MB.</source>
        <translation>Für Dateien, die größer als 100 MB sind, ist keine Vorschau verfügbar.</translation>
    </message>
    <message>
        <source>Fragmented Video Preview</source>
        <translation>Vorschau fragmentierter Videos</translation>
    </message>
    <message>
        <source>Incomplete video fragments.</source>
        <translation>Unvollständige Videofragmente.</translation>
    </message>
    <message>
        <source>You can preview this video after the scan is complete.</source>
        <translation>Sie können dieses Video nach Abschluss des Scans in der Vorschau ansehen.</translation>
    </message>
</context>
</TS>
