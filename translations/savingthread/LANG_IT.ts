<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>Saving Files...</source>
        <translation>Salvataggio dei file...</translation>
    </message>
    <message>
        <source>Creating hash of selected files...</source>
        <translation>Creazione dell&apos;hash dei file selezionati...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>#Root</source>
        <translation>#Radice</translation>
    </message>
    <message>
        <source>Some sectors of %1 cannot be read. Save the file with the unreadable parts left empty?</source>
        <translation>Alcuni settori di %1 non sono leggibili. Salvare il file lasciando vuote le parti illeggibili?</translation>
    </message>
    <message>
        <source>No destination folder was chosen.</source>
        <translation>Nessuna cartella di destinazione scelta.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; cannot be created.</source>
        <translation>Impossibile creare la cartella di destinazione &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created: %2</source>
        <translation>Impossibile creare l&apos;archivio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created.</source>
        <translation>Impossibile creare l&apos;archivio &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be completed.</source>
        <translation>Impossibile completare l&apos;archivio &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No folder for the recovered files can be made in &quot;%1&quot;.</source>
        <translation>Impossibile creare in &quot;%1&quot; una cartella per i file recuperati.</translation>
    </message>
    <message>
        <source>#Forensic Report</source>
        <translation>#Rapporto forense</translation>
    </message>
    <message>
        <source>Forensic Case Recovery Report</source>
        <translation>Rapporto di recupero del caso forense</translation>
    </message>
    <message>
        <source>Evidence Overview</source>
        <translation>Panoramica delle prove</translation>
    </message>
    <message>
        <source>Case Image Overview</source>
        <translation>Panoramica dell&apos;immagine del caso</translation>
    </message>
    <message>
        <source>Report Information</source>
        <translation>Informazioni sul rapporto</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Numero del caso</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Numero della prova</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Nome dell&apos;esaminatore</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Descrizione univoca</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Rimovibile</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco fisico</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>Disco rimovibile</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Numero di modello</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacità</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partizione</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Settori totali</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Lettera di unità</translation>
    </message>
    <message>
        <source>Partition Label</source>
        <translation>Etichetta della partizione</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <source>Partition Of</source>
        <translation>Partizione di</translation>
    </message>
    <message>
        <source>Disk Model Number</source>
        <translation>Numero di modello del disco</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco senza nome</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Disco locale</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Anteprima del file</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>Dati binari</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Creation Date/Time</source>
        <translation>Data/ora di creazione</translation>
    </message>
    <message>
        <source>Modification Date/Time</source>
        <translation>Data/ora di modifica</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>Evidence Name</source>
        <translation>Nome della prova</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Percorso del file</translation>
    </message>
    <message>
        <source>File Offset</source>
        <translation>Offset del file</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>Stato del file</translation>
    </message>
    <message>
        <source>%1 is an innovation of Veltran.</source>
        <translation>%1 è un&apos;innovazione di Veltran.</translation>
    </message>
</context>
</TS>
