<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>CreateImageWdgt</name>
    <message>
        <source>Create Image</source>
        <translation>Abbild erstellen</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Physische Datenträger</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Verbundene Laufwerke</translation>
    </message>
    <message>
        <source>Select Disk Segment</source>
        <translation>Festplattenbereich wählen</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: nicht unterstützt</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatur: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>Zustand: gut</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>Zustand: schlecht</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Laufwerksliste wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Laufwerke werden aktualisiert</translation>
    </message>
    <message>
        <source>Choose a source to create an image.</source>
        <translation>Wählen Sie eine Quelle, um ein Abbild zu erstellen.</translation>
    </message>
    <message>
        <source>Creating Media Image to Save</source>
        <translation>Speicherort für das Medienabbild</translation>
    </message>
    <message>
        <source>Check File Path</source>
        <translation>Dateipfad prüfen</translation>
    </message>
    <message>
        <source>Exceeded limit of file name or file location.</source>
        <translation>Dateiname oder Speicherort ist zu lang.</translation>
    </message>
    <message>
        <source>Please use short file name or file location to create image.</source>
        <translation>Verwenden Sie einen kürzeren Dateinamen oder Speicherort für das Abbild.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Ungültiges Ziel</translation>
    </message>
    <message>
        <source>You are trying to save the image on the disk being imaged. Select a different disk to proceed.</source>
        <translation>Sie versuchen, das Abbild auf der Festplatte zu speichern, von der es erstellt wird. Wählen Sie eine andere Festplatte.</translation>
    </message>
    <message>
        <source>You are trying to save the image on the same partition. Select a different partition to proceed.</source>
        <translation>Sie versuchen, das Abbild auf derselben Partition zu speichern. Wählen Sie eine andere Partition.</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>Nicht genügend Speicherplatz</translation>
    </message>
    <message>
        <source>Insufficient space at selected destination path.</source>
        <translation>Am gewählten Zielpfad ist nicht genügend Speicherplatz frei.</translation>
    </message>
    <message>
        <source>Required Space: </source>
        <translation>Benötigter Speicherplatz: </translation>
    </message>
    <message>
        <source>Available Space: </source>
        <translation>Verfügbarer Speicherplatz: </translation>
    </message>
    <message>
        <source>The selected folder cannot be written. Select a different folder.</source>
        <translation>In den gewählten Ordner kann nicht geschrieben werden. Wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>ImageCreationWdgt</name>
    <message>
        <source>Physical Disk:</source>
        <translation>Physische Festplatte:</translation>
    </message>
    <message>
        <source>CD:</source>
        <translation>CD:</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>Lokaler Datenträger:</translation>
    </message>
    <message>
        <source>Removable Disk:</source>
        <translation>Wechseldatenträger:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurückgehen</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>Abbild wird erstellt</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>Aus Abbild wiederherstellen</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Wählen Sie ein Abbild, um es zu scannen und Dateien wiederherzustellen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Created image</source>
        <translation>Erstelltes Abbild</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>Quellnummer</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>Festplatte:</translation>
    </message>
    <message>
        <source>Start Sector:</source>
        <translation>Startsektor:</translation>
    </message>
    <message>
        <source>End Sector:</source>
        <translation>Endsektor:</translation>
    </message>
    <message>
        <source>Imaging in progress</source>
        <translation>Abbild wird erstellt</translation>
    </message>
    <message>
        <source>Saving image at: </source>
        <translation>Abbild wird gespeichert unter: </translation>
    </message>
    <message>
        <source>Imaging process cannot be resumed from the current stage.</source>
        <translation>Die Abbilderstellung kann an dieser Stelle nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Do you wish to abort the imaging process?</source>
        <translation>Möchten Sie die Abbilderstellung abbrechen?</translation>
    </message>
    <message>
        <source>Abort Imaging</source>
        <translation>Abbilderstellung abbrechen</translation>
    </message>
    <message>
        <source>Image saved at: </source>
        <translation>Abbild gespeichert unter: </translation>
    </message>
    <message>
        <source>Imaging Failed</source>
        <translation>Abbilderstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The image could not be created.</source>
        <translation>Das Abbild konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Möchten Sie Veltran Data Recovery schließen?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Möchten Sie Veltran Zudev Ororudod schließen?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Ungültiges Abbild</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>Unbekanntes Abbildformat</translation>
    </message>
</context>
<context>
    <name>ImageDeepScanFrame</name>
    <message>
        <source>Deep Scan</source>
        <translation>Tiefenscan</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>Bei schwerer Beschädigung für einen gründlichen Scan aktivieren</translation>
    </message>
</context>
<context>
    <name>RecoveryFromImage</name>
    <message>
        <source>Recover From Image</source>
        <translation>Aus Abbild wiederherstellen</translation>
    </message>
    <message>
        <source>Add image to the list</source>
        <translation>Abbild zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>Abbild aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Wählen Sie ein Abbild, um es zu scannen und Dateien wiederherzustellen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Abbilder</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>Startsektor</translation>
    </message>
    <message>
        <source>Image kind</source>
        <translation>Abbildart</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Abbilddatei</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Data Recovery.</source>
        <translation>Wählen Sie eine gültige Abbilddatei (*.img), die mit Veltran Data Recovery erstellt wurde.</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Zudev Ororudod.</source>
        <translation>Wählen Sie eine gültige Abbilddatei (*.img), die mit Veltran Zudev Ororudod erstellt wurde.</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Ungültiges Abbild</translation>
    </message>
    <message>
        <source>It is not a valid image file.</source>
        <translation>Dies ist keine gültige Abbilddatei.</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>Unbekanntes Abbildformat</translation>
    </message>
    <message>
        <source>There is no image to scan. Add an image to the list first.</source>
        <translation>Es gibt kein Abbild zum Scannen. Fügen Sie zuerst ein Abbild zur Liste hinzu.</translation>
    </message>
</context>
<context>
    <name>SelectRegionDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Select Starting &amp;amp; Ending Sector OR Select Range on Scale below.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Wählen Sie Start- und Endsektor ODER einen Bereich auf der Skala unten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Starting Sector</source>
        <translation>Startsektor</translation>
    </message>
    <message>
        <source>Ending Sector</source>
        <translation>Endsektor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SelectRegionDlg</name>
    <message>
        <source>Select Disk Segment</source>
        <translation>Festplattenbereich wählen</translation>
    </message>
    <message>
        <source>Invalid range selected.</source>
        <translation>Ungültiger Bereich gewählt.</translation>
    </message>
    <message>
        <source>In case of invalid range, complete sectors will be selected by default.</source>
        <translation>Bei einem ungültigen Bereich werden standardmäßig alle Sektoren gewählt.</translation>
    </message>
</context>
</TS>
