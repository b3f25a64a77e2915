<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>MsgInfoDlg</name>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>Scan erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Scan abgeschlossen</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>Dateien gefunden in</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>Ordnern</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>an Daten wiederherstellbar.</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to view all the data found in the Deep Scan.</source>
        <translation>Klicken Sie auf „OK“, um alle beim Tiefenscan gefundenen Daten anzuzeigen.</translation>
    </message>
    <message>
        <source>In case you do not find what you are looking for, please click on &apos;Deep Scan&apos; at the bottom of the results window for better results.</source>
        <translation>Falls Sie nicht finden, wonach Sie suchen, klicken Sie unten im Ergebnisfenster auf „Tiefenscan“, um bessere Ergebnisse zu erhalten.</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>Untitled Disk</source>
        <translation>Unbenannter Datenträger</translation>
    </message>
    <message>
        <source>Saving the scan of this file system is not supported yet.</source>
        <translation>Das Speichern des Scans dieses Dateisystems wird noch nicht unterstützt.</translation>
    </message>
    <message>
        <source>There is no scan to save.</source>
        <translation>Es gibt keinen Scan zum Speichern.</translation>
    </message>
    <message>
        <source>Invalid Handle</source>
        <translation>Ungültiges Handle</translation>
    </message>
    <message>
        <source>The scan information could not be written: %1</source>
        <translation>Die Scan-Informationen konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The scan file is damaged: %1</source>
        <translation>Die Scan-Datei ist beschädigt: %1</translation>
    </message>
    <message>
        <source>the FAT copy is cut short.</source>
        <translation>die FAT-Kopie ist abgeschnitten.</translation>
    </message>
    <message>
        <source>the cluster map is cut short.</source>
        <translation>die Cluster-Tabelle ist abgeschnitten.</translation>
    </message>
    <message>
        <source>the folder records are cut short.</source>
        <translation>die Ordnereinträge sind abgeschnitten.</translation>
    </message>
    <message>
        <source>the $MFT run list is cut short.</source>
        <translation>die Run-Liste von $MFT ist abgeschnitten.</translation>
    </message>
    <message>
        <source>the journal records are cut short.</source>
        <translation>die Journaleinträge sind abgeschnitten.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>nicht genügend Speicher.</translation>
    </message>
    <message>
        <source>the drive records are cut short.</source>
        <translation>die Laufwerkseinträge sind abgeschnitten.</translation>
    </message>
    <message>
        <source>the selected source is cut short.</source>
        <translation>die gewählte Quelle ist abgeschnitten.</translation>
    </message>
    <message>
        <source>it ends inside a found record.</source>
        <translation>sie endet innerhalb eines gefundenen Eintrags.</translation>
    </message>
    <message>
        <source>the sector size is not possible.</source>
        <translation>die Sektorgröße ist nicht möglich.</translation>
    </message>
    <message>
        <source>the volume position is not possible.</source>
        <translation>die Lage des Volumes ist nicht möglich.</translation>
    </message>
    <message>
        <source>The file is not a scan information file.</source>
        <translation>Die Datei ist keine Scan-Informationsdatei.</translation>
    </message>
    <message>
        <source>Loading a saved scan of this file system is not supported yet.</source>
        <translation>Das Laden eines gespeicherten Scans dieses Dateisystems wird noch nicht unterstützt.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found.</source>
        <translation>Die Quelle des gespeicherten Scans wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found. Please attach %1.</source>
        <translation>Die Quelle des gespeicherten Scans wurde nicht gefunden. Bitte schließen Sie %1 an.</translation>
    </message>
    <message>
        <source>The source of the saved scan could not be opened: %1</source>
        <translation>Die Quelle des gespeicherten Scans konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The BitLocker volume of the saved scan could not be unlocked.</source>
        <translation>Das BitLocker-Volume des gespeicherten Scans konnte nicht entsperrt werden.</translation>
    </message>
    <message>
        <source>Error in Scan File</source>
        <translation>Fehler in der Scan-Datei</translation>
    </message>
    <message>
        <source>Entries Found</source>
        <translation>Einträge gefunden</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>the file-system part is cut short.</source>
        <translation>der Dateisystemteil ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The saved scan could not be taken back.</source>
        <translation>Der gespeicherte Scan konnte nicht wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>LinuxFileSys</name>
    <message>
        <source>The saved ext scan is incomplete.</source>
        <translation>Der gespeicherte ext-Scan ist unvollständig.</translation>
    </message>
    <message>
        <source>The ext volume of the saved scan is not found on its source any more.</source>
        <translation>Das ext-Volume des gespeicherten Scans ist auf seiner Quelle nicht mehr zu finden.</translation>
    </message>
    <message>
        <source>The source now holds another ext volume than the saved scan.</source>
        <translation>Die Quelle enthält jetzt ein anderes ext-Volume als der gespeicherte Scan.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Unbenannter Datenträger</translation>
    </message>
</context>
<context>
    <name>MacFileSys</name>
    <message>
        <source>The saved HFS volume geometry is not possible.</source>
        <translation>Die gespeicherte Geometrie des HFS-Volumes ist nicht möglich.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Unbenannter Datenträger</translation>
    </message>
</context>
<context>
    <name>BTRFS</name>
    <message>
        <source>The saved Btrfs scan is damaged.</source>
        <translation>Der gespeicherte Btrfs-Scan ist beschädigt.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Unbenannter Datenträger</translation>
    </message>
</context>
<context>
    <name>QAPFS</name>
    <message>
        <source>The saved APFS scan is damaged.</source>
        <translation>Der gespeicherte APFS-Scan ist beschädigt.</translation>
    </message>
    <message>
        <source>The APFS container of the saved scan was not found on its source.</source>
        <translation>Der APFS-Container des gespeicherten Scans wurde auf seiner Quelle nicht gefunden.</translation>
    </message>
    <message>
        <source>The source now holds another APFS container than the saved scan.</source>
        <translation>Die Quelle enthält jetzt einen anderen APFS-Container als der gespeicherte Scan.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Unbenannter Datenträger</translation>
    </message>
</context>
</TS>
