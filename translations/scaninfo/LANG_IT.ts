<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>MsgInfoDlg</name>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>Scansione completata correttamente!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Scansione completata</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>file trovati in</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>cartelle</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>di dati recuperabili.</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to view all the data found in the Deep Scan.</source>
        <translation>Fai clic su «OK» per visualizzare tutti i dati trovati dalla scansione approfondita.</translation>
    </message>
    <message>
        <source>In case you do not find what you are looking for, please click on &apos;Deep Scan&apos; at the bottom of the results window for better results.</source>
        <translation>Se non trovi ciò che cerchi, fai clic su «Scansione approfondita» in fondo alla finestra dei risultati per risultati migliori.</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco senza nome</translation>
    </message>
    <message>
        <source>Saving the scan of this file system is not supported yet.</source>
        <translation>Il salvataggio della scansione di questo file system non è ancora supportato.</translation>
    </message>
    <message>
        <source>There is no scan to save.</source>
        <translation>Non c&apos;è nessuna scansione da salvare.</translation>
    </message>
    <message>
        <source>Invalid Handle</source>
        <translation>Handle non valido</translation>
    </message>
    <message>
        <source>The scan information could not be written: %1</source>
        <translation>Impossibile scrivere le informazioni della scansione: %1</translation>
    </message>
    <message>
        <source>The scan file is damaged: %1</source>
        <translation>Il file della scansione è danneggiato: %1</translation>
    </message>
    <message>
        <source>the FAT copy is cut short.</source>
        <translation>la copia della FAT è troncata.</translation>
    </message>
    <message>
        <source>the cluster map is cut short.</source>
        <translation>la mappa dei cluster è troncata.</translation>
    </message>
    <message>
        <source>the folder records are cut short.</source>
        <translation>i record delle cartelle sono troncati.</translation>
    </message>
    <message>
        <source>the $MFT run list is cut short.</source>
        <translation>l&apos;elenco delle run di $MFT è troncato.</translation>
    </message>
    <message>
        <source>the journal records are cut short.</source>
        <translation>i record del journal sono troncati.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>memoria esaurita.</translation>
    </message>
    <message>
        <source>the drive records are cut short.</source>
        <translation>i record delle unità sono troncati.</translation>
    </message>
    <message>
        <source>the selected source is cut short.</source>
        <translation>l&apos;origine selezionata è troncata.</translation>
    </message>
    <message>
        <source>it ends inside a found record.</source>
        <translation>termina all&apos;interno di un record trovato.</translation>
    </message>
    <message>
        <source>the sector size is not possible.</source>
        <translation>la dimensione del settore non è possibile.</translation>
    </message>
    <message>
        <source>the volume position is not possible.</source>
        <translation>la posizione del volume non è possibile.</translation>
    </message>
    <message>
        <source>The file is not a scan information file.</source>
        <translation>Il file non è un file di informazioni di scansione.</translation>
    </message>
    <message>
        <source>Loading a saved scan of this file system is not supported yet.</source>
        <translation>Il caricamento di una scansione salvata di questo file system non è ancora supportato.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found.</source>
        <translation>L&apos;origine della scansione salvata non è stata trovata.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found. Please attach %1.</source>
        <translation>L&apos;origine della scansione salvata non è stata trovata. Collega %1.</translation>
    </message>
    <message>
        <source>The source of the saved scan could not be opened: %1</source>
        <translation>Impossibile aprire l&apos;origine della scansione salvata: %1</translation>
    </message>
    <message>
        <source>The BitLocker volume of the saved scan could not be unlocked.</source>
        <translation>Impossibile sbloccare il volume BitLocker della scansione salvata.</translation>
    </message>
    <message>
        <source>Error in Scan File</source>
        <translation>Errore nel file della scansione</translation>
    </message>
    <message>
        <source>Entries Found</source>
        <translation>Voci trovate</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>the file-system part is cut short.</source>
        <translation>la parte del file system è troncata.</translation>
    </message>
    <message>
        <source>The saved scan could not be taken back.</source>
        <translation>Impossibile ripristinare la scansione salvata.</translation>
    </message>
</context>
<context>
    <name>LinuxFileSys</name>
    <message>
        <source>The saved ext scan is incomplete.</source>
        <translation>La scansione ext salvata è incompleta.</translation>
    </message>
    <message>
        <source>The ext volume of the saved scan is not found on its source any more.</source>
        <translation>Il volume ext della scansione salvata non si trova più sulla sua origine.</translation>
    </message>
    <message>
        <source>The source now holds another ext volume than the saved scan.</source>
        <translation>L&apos;origine ora contiene un volume ext diverso da quello della scansione salvata.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco senza nome</translation>
    </message>
</context>
<context>
    <name>MacFileSys</name>
    <message>
        <source>The saved HFS volume geometry is not possible.</source>
        <translation>La geometria salvata del volume HFS non è possibile.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco senza nome</translation>
    </message>
</context>
<context>
    <name>BTRFS</name>
    <message>
        <source>The saved Btrfs scan is damaged.</source>
        <translation>La scansione Btrfs salvata è danneggiata.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco senza nome</translation>
    </message>
</context>
<context>
    <name>QAPFS</name>
    <message>
        <source>The saved APFS scan is damaged.</source>
        <translation>La scansione APFS salvata è danneggiata.</translation>
    </message>
    <message>
        <source>The APFS container of the saved scan was not found on its source.</source>
        <translation>Il contenitore APFS della scansione salvata non è stato trovato sulla sua origine.</translation>
    </message>
    <message>
        <source>The source now holds another APFS container than the saved scan.</source>
        <translation>L&apos;origine ora contiene un contenitore APFS diverso da quello della scansione salvata.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco senza nome</translation>
    </message>
</context>
</TS>
