<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>ShellPage</name>
    <message>
        <source>What To Recover</source>
        <translation>Cosa recuperare</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>Recupera da</translation>
    </message>
    <message>
        <source>Create Recovery Drive</source>
        <translation>Crea unità di ripristino</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>Riprendi recupero</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Crea immagine</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>Recupera da immagine</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Tipi di file</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>Risultati della scansione</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>Cerca partizioni perse</translation>
    </message>
    <message>
        <source>Partitions Found</source>
        <translation>Partizioni trovate</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>Creazione immagine</translation>
    </message>
    <message>
        <source>Virtual Machine Disks</source>
        <translation>Dischi di macchine virtuali</translation>
    </message>
    <message>
        <source>Virtual Disk Drives</source>
        <translation>Unità virtuali</translation>
    </message>
    <message>
        <source>RAID Reconstruction</source>
        <translation>Ricostruzione RAID</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>Recupero RAID</translation>
    </message>
    <message>
        <source>Hash Settings</source>
        <translation>Impostazioni hash</translation>
    </message>
    <message>
        <source>Calculate Hash</source>
        <translation>Calcola hash</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Carica caso</translation>
    </message>
    <message>
        <source>NAS Recovery</source>
        <translation>Recupero NAS</translation>
    </message>
    <message>
        <source>Hash Results</source>
        <translation>Risultati hash</translation>
    </message>
    <message>
        <source>Case Disk Image</source>
        <translation>Immagine disco del caso</translation>
    </message>
    <message>
        <source>Case Drives</source>
        <translation>Unità del caso</translation>
    </message>
    <message>
        <source>Case Details</source>
        <translation>Dettagli del caso</translation>
    </message>
    <message>
        <source>Imaging Options</source>
        <translation>Opzioni immagine</translation>
    </message>
    <message>
        <source>Case Imaging</source>
        <translation>Immagine del caso</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>Trova file per hash</translation>
    </message>
    <message>
        <source>Verify Image By Hash</source>
        <translation>Verifica immagine tramite hash</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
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
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Servizi di laboratorio Veltran</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>PC che non si avvia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>Invia richiesta di assistenza</translation>
    </message>
    <message>
        <source>Include the name of the scanned drive in the ticket?</source>
        <translation>Includere il nome dell&apos;unità scansionata nella richiesta?</translation>
    </message>
    <message>
        <source>It can contain a disk serial number or a folder path. Without your Yes it is not sent.</source>
        <translation>Può contenere il numero di serie di un disco o il percorso di una cartella. Senza il tuo consenso non viene inviato.</translation>
    </message>
</context>
<context>
    <name>ShellActionBar</name>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
</context>
</TS>
