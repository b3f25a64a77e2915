<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>FindInfoDialog</name>
    <message>
        <source>Select Folder to find Virtual Machine Image file.</source>
        <translation>Wählen Sie einen Ordner, um nach Abbildern virtueller Maschinen zu suchen.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Find Image</source>
        <translation>Abbild suchen</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Speicherort wählen</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>the file is not there</source>
        <translation>die Datei ist nicht vorhanden</translation>
    </message>
    <message>
        <source>it is not a readable virtual disk</source>
        <translation>es ist keine lesbare virtuelle Festplatte</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Unbenannte Festplatte</translation>
    </message>
    <message>
        <source>Searching Partitions</source>
        <translation>Partitionen werden gesucht</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>Partition wählen</translation>
    </message>
    <message>
        <source>Searched Lost Partition History</source>
        <translation>Verlauf gesuchter verlorener Partitionen</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>Verlorene Partitionen suchen</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>Wählen Sie eine Partition zum Scannen und Wiederherstellen von Dateien.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Disk Size: </source>
        <translation>Festplattengröße: </translation>
    </message>
    <message>
        <source>Extensive Partition Search</source>
        <translation>Umfassende Partitionssuche</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Hier klicken</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>Wenn Sie die gewünschten Ergebnisse nicht finden, klicken Sie auf 'Tiefenscan', um gründlicher zu scannen.</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Extensive Partition Search' to run more thorough scan.</source>
        <translation>Wenn Sie die gewünschten Ergebnisse nicht finden, klicken Sie auf 'Umfassende Partitionssuche', um gründlicher zu suchen.</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>Bei schwerer Beschädigung für einen gründlichen Scan einschalten</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Tiefenscan</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Festplatte</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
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
        <source>Start Sector</source>
        <translation>Startsektor</translation>
    </message>
    <message>
        <source>Lost Partitions Found: </source>
        <translation>Gefundene verlorene Partitionen: </translation>
    </message>
    <message>
        <source>Selected RAID Disk: </source>
        <translation>Gewählte RAID-Festplatte: </translation>
    </message>
    <message>
        <source>Selected Virtual Disk: </source>
        <translation>Gewählte virtuelle Festplatte: </translation>
    </message>
    <message>
        <source>Selected Disk Image: </source>
        <translation>Gewähltes Festplattenabbild: </translation>
    </message>
    <message>
        <source>Selected Disk: </source>
        <translation>Gewählte Festplatte: </translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtuell</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Total Lost/Deleted Partitions Found: </source>
        <translation>Gefundene verlorene/gelöschte Partitionen insgesamt: </translation>
    </message>
    <message>
        <source>If the desired partition is not visible, run 'Extensive Partition Search'.</source>
        <translation>Wenn die gewünschte Partition nicht angezeigt wird, starten Sie die 'Umfassende Partitionssuche'.</translation>
    </message>
    <message>
        <source>Search Complete</source>
        <translation>Suche abgeschlossen</translation>
    </message>
    <message>
        <source>Process to search lost partitions completed.</source>
        <translation>Die Suche nach verlorenen Partitionen ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Search Aborted</source>
        <translation>Suche abgebrochen</translation>
    </message>
    <message>
        <source>Process to search lost partitions aborted.</source>
        <translation>Die Suche nach verlorenen Partitionen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Scan abbrechen</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>Der Scan kann nicht an dieser Stelle fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>Möchten Sie den Scan abbrechen?</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>Wählen Sie eine Partition, die nach Daten gescannt werden soll.</translation>
    </message>
    <message>
        <source>Load Scan</source>
        <translation>Scan laden</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information</source>
        <translation>Scaninformationen verlorener Partitionen</translation>
    </message>
    <message>
        <source>Veltran Data Recovery Scan</source>
        <translation>Veltran Datenrettung – Scan</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>Scan speichern</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>Scan gespeichert</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information is saved successfully.</source>
        <translation>Die Scaninformationen der verlorenen Partitionen wurden gespeichert.</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Scaninformationen der verlorenen Partitionen speichern?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Klicken Sie auf Ja, wenn Sie die Wiederherstellung später fortsetzen möchten.</translation>
    </message>
</context>
<context>
    <name>LostVolumeSearchWdgt</name>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Festplatte wählen</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Physische Datenträger</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>Wählen Sie eine Quelle, in der nach Volumes gesucht werden soll.</translation>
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
        <translation>Laufwerk wird aktualisiert</translation>
    </message>
</context>
<context>
    <name>OnlineNASRecoveryWdgt</name>
    <message>
        <source>Recover NAS Online</source>
        <translation>NAS online wiederherstellen</translation>
    </message>
</context>
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Select Partition</source>
        <translation>Partition wählen</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>Wählen Sie eine Partition zum Scannen und Wiederherstellen von Dateien.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>Partitionen</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Laufwerksnummer</translation>
    </message>
    <message>
        <source>Drive type</source>
        <translation>Laufwerkstyp</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Art des Eintrags</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>Ungültige Datei</translation>
    </message>
    <message>
        <source>Invalid or corrupted virtual machine image. Select a valid image to recover data.</source>
        <translation>Ungültiges oder beschädigtes Abbild einer virtuellen Maschine. Wählen Sie ein gültiges Abbild, um Daten wiederherzustellen.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>APFS Disk</source>
        <translation>APFS-Festplatte</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Corrupt Image</source>
        <translation>Beschädigtes Abbild</translation>
    </message>
    <message>
        <source>Corrupt Virtual Machine image.</source>
        <translation>Beschädigtes Abbild einer virtuellen Maschine.</translation>
    </message>
    <message>
        <source>Select virtual disk and click 'Scan' to search for lost partitions.</source>
        <translation>Wählen Sie die virtuelle Festplatte und klicken Sie auf 'Scannen', um nach verlorenen Partitionen zu suchen.</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtuelle Platte</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Physische Festplatte</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>Wählen Sie eine Partition, die nach Daten gescannt werden soll.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>VMware</source>
        <translation>VMware</translation>
    </message>
    <message>
        <source>VirtualBox</source>
        <translation>VirtualBox</translation>
    </message>
    <message>
        <source>VirtualPC</source>
        <translation>VirtualPC</translation>
    </message>
    <message>
        <source>Hyper-V</source>
        <translation>Hyper-V</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>Wiederherstellung virtueller Maschinen</translation>
    </message>
    <message>
        <source>Select the virtual machine image (VMDK, VDI, VHD, VHDX) to recover data.</source>
        <translation>Wählen Sie das Abbild der virtuellen Maschine (VMDK, VDI, VHD, VHDX), um Daten wiederherzustellen.</translation>
    </message>
    <message>
        <source>Add an image to the list</source>
        <translation>Ein Abbild zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Remove an image from the list</source>
        <translation>Ein Abbild aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Find VM Image</source>
        <translation>VM-Abbild suchen</translation>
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
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Virtual machine images</source>
        <translation>Abbilder virtueller Maschinen</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Abbildtyp</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>Abbildpfad</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>VM Images(*.vmdk *.vdi *.vhd *.vhdx)</source>
        <translation>VM-Abbilder(*.vmdk *.vdi *.vhd *.vhdx)</translation>
    </message>
    <message>
        <source>Select VM image</source>
        <translation>VM-Abbild wählen</translation>
    </message>
    <message>
        <source>Select a listed VM image to mount.</source>
        <translation>Wählen Sie ein aufgeführtes VM-Abbild zum Einbinden.</translation>
    </message>
    <message>
        <source>Alternatively, click '+' to add a VM image to the list.</source>
        <translation>Oder klicken Sie auf '+', um ein VM-Abbild zur Liste hinzuzufügen.</translation>
    </message>
    <message>
        <source>Select path</source>
        <translation>Pfad wählen</translation>
    </message>
    <message>
        <source>Select a path to search for VM image files.</source>
        <translation>Wählen Sie einen Pfad, in dem nach VM-Abbilddateien gesucht werden soll.</translation>
    </message>
    <message>
        <source>Selected folder: </source>
        <translation>Gewählter Ordner: </translation>
    </message>
    <message>
        <source>Searching in: </source>
        <translation>Suche in: </translation>
    </message>
    <message>
        <source>No VM Image Found</source>
        <translation>Kein VM-Abbild gefunden</translation>
    </message>
    <message>
        <source>No Virtual Machine Image found in the selected folder.</source>
        <translation>Im gewählten Ordner wurde kein Abbild einer virtuellen Maschine gefunden.</translation>
    </message>
    <message>
        <source>Abort Search</source>
        <translation>Suche abbrechen</translation>
    </message>
    <message>
        <source>Search process cannot be resumed from the current stage.</source>
        <translation>Die Suche kann nicht an dieser Stelle fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>Möchten Sie den Vorgang abbrechen?</translation>
    </message>
</context>
<context>
    <name>ThreadForSearchVolume</name>
    <message>
        <source>Std Vol </source>
        <translation>Std.-Vol. </translation>
    </message>
    <message>
        <source>Adv Vol </source>
        <translation>Erw.-Vol. </translation>
    </message>
    <message>
        <source>HFS+ Vol </source>
        <translation>HFS+-Vol. </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Reading Sector</source>
        <translation>Lese Sektor</translation>
    </message>
    <message>
        <source>Reading Sector </source>
        <translation>Lese Sektor </translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
</context>
</TS>
