<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>AccessibleControls</name>
    <message>
        <source>Select %1</source>
        <translation>Seleziona %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
</context>
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Anteprima: %1</translation>
    </message>
    <message>
        <source>Document preview</source>
        <translation>Anteprima del documento</translation>
    </message>
    <message>
        <source>Text preview</source>
        <translation>Anteprima del testo</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scan Results</source>
        <translation>Risultati della scansione</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>Numero di record</translation>
    </message>
    <message>
        <source>Folder record number</source>
        <translation>Numero di record della cartella</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Non usato</translation>
    </message>
    <message>
        <source>Check state</source>
        <translation>Stato di selezione</translation>
    </message>
    <message>
        <source>Creation time value</source>
        <translation>Valore dell&apos;ora di creazione</translation>
    </message>
    <message>
        <source>Modification time value</source>
        <translation>Valore dell&apos;ora di modifica</translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation>Dimensione in byte</translation>
    </message>
    <message>
        <source>File system code</source>
        <translation>Codice del file system</translation>
    </message>
    <message>
        <source>Item kind</source>
        <translation>Tipo di elemento</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>Partitions</source>
        <translation>Partizioni</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Numero dell&apos;unità</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Tipo di voce</translation>
    </message>
</context>
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Scan information</source>
        <translation>Informazioni di scansione</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Tipo di origine</translation>
    </message>
    <message>
        <source>Scan information file</source>
        <translation>File di informazioni di scansione</translation>
    </message>
</context>
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>RL_HelpDialog</name>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
</context>
<context>
    <name>CloseTitleButton</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MaximizeButton</name>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
</context>
<context>
    <name>MinimizeButton</name>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
</context>
<context>
    <name>MyZipTreeWidget</name>
    <message>
        <source>Archive contents</source>
        <translation>Contenuto dell&apos;archivio</translation>
    </message>
</context>
<context>
    <name>DeepScanSwitch</name>
    <message>
        <source>Deep Scan</source>
        <translation>Scansione approfondita</translation>
    </message>
</context>
<context>
    <name>CustomAddFileListWidget</name>
    <message>
        <source>Sample files</source>
        <translation>File di esempio</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Scanning details</source>
        <translation>Dettagli della scansione</translation>
    </message>
</context>
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
</context>
</TS>
