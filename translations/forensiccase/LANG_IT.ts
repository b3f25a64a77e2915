<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>FindFileByHashWdgt</name>
    <message>
        <source>Search stopped.</source>
        <translation>Ricerca interrotta.</translation>
    </message>
    <message>
        <source>%1 files hashed, %2 found.</source>
        <translation>%1 file elaborati, %2 trovati.</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>Impossibile leggere %1 file.</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>Trova file per hash</translation>
    </message>
    <message>
        <source>Find Files if we give hash values as input.</source>
        <translation>Trova i file a partire dagli hash inseriti.</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Cerca in</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Hash values</source>
        <translation>Valori hash</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Files found</source>
        <translation>File trovati</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Enter one %1 value in hexadecimal per line.</source>
        <translation>Inserisci un valore %1 esadecimale per riga.</translation>
    </message>
    <message>
        <source>Choose a folder to search in.</source>
        <translation>Scegli una cartella in cui cercare.</translation>
    </message>
    <message>
        <source>Searching. Please wait...</source>
        <translation>Ricerca in corso. Attendere...</translation>
    </message>
</context>
<context>
    <name>ForensicDiskImageWdgt</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>Select Source</source>
        <translation>Seleziona origine</translation>
    </message>
    <message>
        <source>Select a disk or volume from the list below to recover data.</source>
        <translation>Scegli qui sotto un disco o un volume da cui recuperare i dati.</translation>
    </message>
    <message>
        <source>Scan for lost partitions</source>
        <translation>Cerca partizioni perse</translation>
    </message>
    <message>
        <source>Raw Recovery on disk image</source>
        <translation>Recupero raw sull'immagine disco</translation>
    </message>
    <message>
        <source>Search and list all the lost or deleted volumes in the disk image.</source>
        <translation>Cerca ed elenca tutti i volumi persi o eliminati nell'immagine disco.</translation>
    </message>
    <message>
        <source>Perform a file signature based scan on all the sectors of disk image.</source>
        <translation>Scansione per firme dei file su tutti i settori dell'immagine disco.</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Origini</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>Numero origine</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Tipo di origine</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>Scegli un'origine in cui cercare i volumi.</translation>
    </message>
</context>
<context>
    <name>ForensicLoadImageWdgt</name>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Carica caso</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Seleziona un'immagine da scansionare per recuperare i file.</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informazioni file</translation>
    </message>
    <message>
        <source>Select Forensic Image</source>
        <translation>Seleziona immagine forense</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Select forensic image for data recovery</source>
        <translation>Scegli un'immagine forense per il recupero</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>Rimuovi immagine dall'elenco</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Image number</source>
        <translation>Numero immagine</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Non usato</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Immagine non valida</translation>
    </message>
    <message>
        <source>Scanning will not be processed due to the selected file being invalid or corrupted.</source>
        <translation>La scansione non verrà eseguita perché il file scelto non è valido o è danneggiato.</translation>
    </message>
    <message>
        <source>Selected Forensic Image is already added in the list.</source>
        <translation>L'immagine forense scelta è già nell'elenco.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>Formato immagine non supportato o danneggiato.</translation>
    </message>
    <message>
        <source>Invalid or corrupted image.</source>
        <translation>Immagine non valida o danneggiata.</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nome acquisizione</translation>
    </message>
    <message>
        <source>Acquisition Path</source>
        <translation>Percorso acquisizione</translation>
    </message>
    <message>
        <source>Acquisition Format</source>
        <translation>Formato di acquisizione</translation>
    </message>
    <message>
        <source>Analyzing forensic image. Please wait...</source>
        <translation>Analisi dell'immagine forense. Attendere...</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analisi</translation>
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
        <translation>Nome dell'esaminatore</translation>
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
        <source>Acquisition Date</source>
        <translation>Data di acquisizione</translation>
    </message>
    <message>
        <source>MD5 Hash</source>
        <translation>Hash MD5</translation>
    </message>
    <message>
        <source>SHA1 Hash</source>
        <translation>Hash SHA1</translation>
    </message>
    <message>
        <source>System Date</source>
        <translation>Data di sistema</translation>
    </message>
    <message>
        <source>Operating System Used</source>
        <translation>Sistema operativo usato</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>Nome del software</translation>
    </message>
    <message>
        <source>Fragments Count</source>
        <translation>Numero di frammenti</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versione del software</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Settori</translation>
    </message>
    <message>
        <source>Bytes Per Sector</source>
        <translation>Byte per settore</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Tipo di supporto</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Device Label</source>
        <translation>Etichetta del dispositivo</translation>
    </message>
    <message>
        <source>Password hash</source>
        <translation>Hash della password</translation>
    </message>
    <message>
        <source>Process Identifier</source>
        <translation>Identificatore del processo</translation>
    </message>
    <message>
        <source>Extents of Memory Acquired</source>
        <translation>Estensioni di memoria acquisite</translation>
    </message>
    <message>
        <source>Image Status</source>
        <translation>Stato dell'immagine</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Numero di modello</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nome dell'immagine</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Settore iniziale</translation>
    </message>
    <message>
        <source>End Sector</source>
        <translation>Settore finale</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>AccessData FTK Imager</source>
        <translation>AccessData FTK Imager</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco fisico</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>Disco rimovibile</translation>
    </message>
</context>
<context>
    <name>VerifyImageByHashWdgt</name>
    <message>
        <source>Verify Case Image</source>
        <translation>Verifica immagine del caso</translation>
    </message>
    <message>
        <source>Verify case image if we give hash value as input.</source>
        <translation>Verifica l'immagine del caso con un valore hash inserito.</translation>
    </message>
    <message>
        <source>Case image</source>
        <translation>Immagine del caso</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Hash value</source>
        <translation>Valore hash</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Enter the image's %1 value in hexadecimal.</source>
        <translation>Inserisci il valore %1 dell'immagine in esadecimale.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>Formato immagine non supportato o danneggiato.</translation>
    </message>
    <message>
        <source>Verifying the case image. Please wait...</source>
        <translation>Verifica dell'immagine del caso. Attendere...</translation>
    </message>
    <message>
        <source>Verification stopped.</source>
        <translation>Verifica interrotta.</translation>
    </message>
    <message>
        <source>The image could not be verified: %1</source>
        <translation>Impossibile verificare l'immagine: %1</translation>
    </message>
    <message>
        <source>Verified: the image's %1 value matches.
%2</source>
        <translation>Verificata: il valore %1 dell'immagine corrisponde.
%2</translation>
    </message>
    <message>
        <source>Not verified: the image's %1 value is different.
%2</source>
        <translation>Non verificata: il valore %1 dell'immagine è diverso.
%2</translation>
    </message>
</context>
</TS>
