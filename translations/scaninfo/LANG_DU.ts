<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>MsgInfoDlg</name>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>Scan voltooid!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Scan voltooid</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>bestanden gevonden in</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>mappen</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>aan gegevens herstelbaar.</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to view all the data found in the Deep Scan.</source>
        <translation>Klik op &apos;OK&apos; om alle gegevens te zien die de diepe scan heeft gevonden.</translation>
    </message>
    <message>
        <source>In case you do not find what you are looking for, please click on &apos;Deep Scan&apos; at the bottom of the results window for better results.</source>
        <translation>Vindt u niet wat u zoekt, klik dan onder in het resultatenvenster op &apos;Diepe scan&apos;.</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>Untitled Disk</source>
        <translation>Naamloze schijf</translation>
    </message>
    <message>
        <source>Saving the scan of this file system is not supported yet.</source>
        <translation>Het opslaan van de scan van dit bestandssysteem wordt nog niet ondersteund.</translation>
    </message>
    <message>
        <source>There is no scan to save.</source>
        <translation>Er is geen scan om op te slaan.</translation>
    </message>
    <message>
        <source>Invalid Handle</source>
        <translation>Ongeldige handle</translation>
    </message>
    <message>
        <source>The scan information could not be written: %1</source>
        <translation>De scaninformatie kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The scan file is damaged: %1</source>
        <translation>Het scanbestand is beschadigd: %1</translation>
    </message>
    <message>
        <source>the FAT copy is cut short.</source>
        <translation>de FAT-kopie is afgekapt.</translation>
    </message>
    <message>
        <source>the cluster map is cut short.</source>
        <translation>de clustertabel is afgekapt.</translation>
    </message>
    <message>
        <source>the folder records are cut short.</source>
        <translation>de mapgegevens zijn afgekapt.</translation>
    </message>
    <message>
        <source>the $MFT run list is cut short.</source>
        <translation>de runlijst van $MFT is afgekapt.</translation>
    </message>
    <message>
        <source>the journal records are cut short.</source>
        <translation>de journaalgegevens zijn afgekapt.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>onvoldoende geheugen.</translation>
    </message>
    <message>
        <source>the drive records are cut short.</source>
        <translation>de stationsgegevens zijn afgekapt.</translation>
    </message>
    <message>
        <source>the selected source is cut short.</source>
        <translation>de gekozen bron is afgekapt.</translation>
    </message>
    <message>
        <source>it ends inside a found record.</source>
        <translation>het eindigt midden in een gevonden record.</translation>
    </message>
    <message>
        <source>the sector size is not possible.</source>
        <translation>de sectorgrootte is onmogelijk.</translation>
    </message>
    <message>
        <source>the volume position is not possible.</source>
        <translation>de positie van het volume is onmogelijk.</translation>
    </message>
    <message>
        <source>The file is not a scan information file.</source>
        <translation>Het bestand is geen scaninformatiebestand.</translation>
    </message>
    <message>
        <source>Loading a saved scan of this file system is not supported yet.</source>
        <translation>Het laden van een opgeslagen scan van dit bestandssysteem wordt nog niet ondersteund.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found.</source>
        <translation>De bron van de opgeslagen scan is niet gevonden.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found. Please attach %1.</source>
        <translation>De bron van de opgeslagen scan is niet gevonden. Sluit %1 aan.</translation>
    </message>
    <message>
        <source>The source of the saved scan could not be opened: %1</source>
        <translation>De bron van de opgeslagen scan kon niet worden geopend: %1</translation>
    </message>
    <message>
        <source>The BitLocker volume of the saved scan could not be unlocked.</source>
        <translation>Het BitLocker-volume van de opgeslagen scan kon niet worden ontgrendeld.</translation>
    </message>
    <message>
        <source>Error in Scan File</source>
        <translation>Fout in scanbestand</translation>
    </message>
    <message>
        <source>Entries Found</source>
        <translation>Gevonden items</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>the file-system part is cut short.</source>
        <translation>het bestandssysteemdeel is afgekapt.</translation>
    </message>
    <message>
        <source>The saved scan could not be taken back.</source>
        <translation>De opgeslagen scan kon niet worden teruggehaald.</translation>
    </message>
</context>
<context>
    <name>LinuxFileSys</name>
    <message>
        <source>The saved ext scan is incomplete.</source>
        <translation>De opgeslagen ext-scan is onvolledig.</translation>
    </message>
    <message>
        <source>The ext volume of the saved scan is not found on its source any more.</source>
        <translation>Het ext-volume van de opgeslagen scan staat niet meer op de bron.</translation>
    </message>
    <message>
        <source>The source now holds another ext volume than the saved scan.</source>
        <translation>De bron bevat nu een ander ext-volume dan de opgeslagen scan.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Naamloze schijf</translation>
    </message>
</context>
<context>
    <name>MacFileSys</name>
    <message>
        <source>The saved HFS volume geometry is not possible.</source>
        <translation>De opgeslagen geometrie van het HFS-volume is onmogelijk.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Naamloze schijf</translation>
    </message>
</context>
<context>
    <name>BTRFS</name>
    <message>
        <source>The saved Btrfs scan is damaged.</source>
        <translation>De opgeslagen Btrfs-scan is beschadigd.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Naamloze schijf</translation>
    </message>
</context>
<context>
    <name>QAPFS</name>
    <message>
        <source>The saved APFS scan is damaged.</source>
        <translation>De opgeslagen APFS-scan is beschadigd.</translation>
    </message>
    <message>
        <source>The APFS container of the saved scan was not found on its source.</source>
        <translation>De APFS-container van de opgeslagen scan is niet op de bron gevonden.</translation>
    </message>
    <message>
        <source>The source now holds another APFS container than the saved scan.</source>
        <translation>De bron bevat nu een andere APFS-container dan de opgeslagen scan.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Naamloze schijf</translation>
    </message>
</context>
</TS>
