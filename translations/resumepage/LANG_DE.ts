<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Resume Recovery</source>
        <translation>Wiederherstellung fortsetzen</translation>
    </message>
    <message>
        <source>Enter APFS Volume Password</source>
        <translation>Kennwort des APFS-Volumes eingeben</translation>
    </message>
    <message>
        <source>Select the scan information and click on 'Resume' to resume recovery.</source>
        <translation>Wählen Sie die Scaninformationen und klicken Sie auf 'Fortsetzen', um die Wiederherstellung fortzusetzen.</translation>
    </message>
    <message>
        <source>Add scan information to the list</source>
        <translation>Scaninformationen zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Remove scan information from the list</source>
        <translation>Scaninformationen aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Checking connected drives...</source>
        <translation>Angeschlossene Laufwerke werden geprüft...</translation>
    </message>
    <message>
        <source>Refreshing list...</source>
        <translation>Liste wird aktualisiert...</translation>
    </message>
    <message>
        <source>Refreshing Drive List, Please wait...</source>
        <translation>Laufwerksliste wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Laufwerksliste wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Laufwerk wird aktualisiert</translation>
    </message>
    <message>
        <source>Invalid Saved Scan</source>
        <translation>Ungültiger gespeicherter Scan</translation>
    </message>
    <message>
        <source>It is not a valid scan file.</source>
        <translation>Dies ist keine gültige Scandatei.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Forensic.</source>
        <translation>Bitte wählen Sie eine gültige Scandatei, die mit Veltran Data Forensic erstellt wurde.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Forensic ToolKit.</source>
        <translation>Bitte wählen Sie eine gültige Scandatei, die mit Veltran Forensic ToolKit erstellt wurde.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Recovery.</source>
        <translation>Bitte wählen Sie eine gültige Scandatei, die mit Veltran Data Recovery erstellt wurde.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Zudev Ororudod.</source>
        <translation>Bitte wählen Sie eine gültige Scandatei, die mit Veltran Zudev Ororudod erstellt wurde.</translation>
    </message>
    <message>
        <source>Incompatible Saved Scan</source>
        <translation>Inkompatibler gespeicherter Scan</translation>
    </message>
    <message>
        <source>Selected scan information is incompatible as it was saved using an older version of the software. You need to rescan the drive to recover data.</source>
        <translation>Die gewählten Scaninformationen sind inkompatibel, da sie mit einer älteren Version der Software gespeichert wurden. Sie müssen das Laufwerk erneut scannen, um Daten wiederherzustellen.</translation>
    </message>
    <message>
        <source>Source Not Found</source>
        <translation>Quelle nicht gefunden</translation>
    </message>
    <message>
        <source>Please make sure to connect the media whose scan information is being used for recovery.</source>
        <translation>Bitte schließen Sie das Medium an, dessen Scaninformationen für die Wiederherstellung verwendet werden.</translation>
    </message>
    <message>
        <source>If scan information is of an image file please verify that it is present at the same location.</source>
        <translation>Wenn die Scaninformationen zu einer Abbilddatei gehören, prüfen Sie bitte, ob sie sich noch am selben Ort befindet.</translation>
    </message>
    <message>
        <source>Drive/Media or Image Name : </source>
        <translation>Laufwerk/Medium oder Abbildname : </translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>QVN Scan</source>
        <translation>QVN Scan</translation>
    </message>
    <message>
        <source>QVM Scan</source>
        <translation>QVM Scan</translation>
    </message>
    <message>
        <source>SaveScanInformation</source>
        <translation>Scaninformationen speichern</translation>
    </message>
    <message>
        <source>Save Scan Information</source>
        <translation>Scaninformationen speichern</translation>
    </message>
    <message>
        <source>The scan information of this source cannot be saved.</source>
        <translation>Die Scaninformationen dieser Quelle können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Ungültiges Ziel</translation>
    </message>
    <message>
        <source>You can't save on the partition from which you are recovering data. Select a different partition to proceed.</source>
        <translation>Sie können nicht auf der Partition speichern, von der Sie Daten wiederherstellen. Wählen Sie eine andere Partition, um fortzufahren.</translation>
    </message>
    <message>
        <source>Saving scan information, Please wait...</source>
        <translation>Scaninformationen werden gespeichert, bitte warten...</translation>
    </message>
    <message>
        <source>Save Scan Aborted</source>
        <translation>Speichern des Scans abgebrochen</translation>
    </message>
    <message>
        <source>Scan information saving aborted.</source>
        <translation>Das Speichern der Scaninformationen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>Scan gespeichert</translation>
    </message>
    <message>
        <source>Scan information is saved successfully.</source>
        <translation>Die Scaninformationen wurden erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>Scan information could not be saved.</source>
        <translation>Die Scaninformationen konnten nicht gespeichert werden.</translation>
    </message>
</context>
</TS>
