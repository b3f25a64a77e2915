<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>List of files you can preview</source>
        <translation>File con anteprima</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Archive Name</source>
        <translation>Nome archivio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Packed Size</source>
        <translation>Dimensione compressa</translation>
    </message>
    <message>
        <source>Modification Date</source>
        <translation>Data di modifica</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>No preview available for files having size greater than 100 MB.</source>
        <translation>Anteprima non disponibile per file più grandi di 100 MB.</translation>
    </message>
    <message>
        <source>Fragmented Video Preview</source>
        <translation>Anteprima video frammentato</translation>
    </message>
    <message>
        <source>Incomplete video fragments.</source>
        <translation>Frammenti video incompleti.</translation>
    </message>
    <message>
        <source>You can preview this video after the scan is complete.</source>
        <translation>Potrai vedere l&apos;anteprima di questo video al termine della scansione.</translation>
    </message>
</context>
</TS>
