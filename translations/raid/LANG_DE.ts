<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>RAIDBuildDialog</name>
    <message>
        <source>RAID Reconstruction</source>
        <translation>RAID-Rekonstruktion</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Move disks to reconstruct RAID</source>
        <translation>Datenträger verschieben, um das RAID zu rekonstruieren</translation>
    </message>
    <message>
        <source>Set the disk order as per RAID config</source>
        <translation>Reihenfolge gemäß RAID-Konfiguration</translation>
    </message>
    <message>
        <source>RAID Parity Order Map</source>
        <translation>RAID-Paritätsreihenfolge</translation>
    </message>
    <message>
        <source>Auto determine RAID parameters</source>
        <translation>RAID-Parameter automatisch ermitteln</translation>
    </message>
    <message>
        <source>Successfully rebuilds RAID in most of the cases</source>
        <translation>Baut das RAID in den meisten Fällen erfolgreich auf</translation>
    </message>
    <message>
        <source>Manually select RAID parameters</source>
        <translation>RAID-Parameter manuell wählen</translation>
    </message>
    <message>
        <source>Choose parameters manually to reconstruct RAID</source>
        <translation>Parameter zur RAID-Rekonstruktion manuell wählen</translation>
    </message>
    <message>
        <source>Select Start Sectors</source>
        <translation>Startsektoren wählen</translation>
    </message>
    <message>
        <source>Select Strip/Block size</source>
        <translation>Streifen-/Blockgröße wählen</translation>
    </message>
    <message>
        <source>Select Parity Order/Rotation</source>
        <translation>Paritätsreihenfolge/-rotation wählen</translation>
    </message>
    <message>
        <source>Select Parity Repetition/Delay</source>
        <translation>Paritätswiederholung/-verzögerung wählen</translation>
    </message>
    <message>
        <source>RAID 6 Type</source>
        <translation>RAID-6-Typ</translation>
    </message>
    <message>
        <source>Select one or more probable start sectors.</source>
        <translation>Einen oder mehrere mögliche Startsektoren wählen.</translation>
    </message>
    <message>
        <source>Add start sector, if not listed here (Max 32 entries)</source>
        <translation>Startsektor hinzufügen, falls nicht aufgeführt (max. 32 Einträge)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Select one or more block size</source>
        <translation>Eine oder mehrere Blockgrößen wählen</translation>
    </message>
    <message>
        <source>Select one or more Parity Order</source>
        <translation>Eine oder mehrere Paritätsreihenfolgen wählen</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>RAID erstellen</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>Datenträger-Nr.</translation>
    </message>
    <message>
        <source>Disk Make</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Sektoren gesamt</translation>
    </message>
    <message>
        <source>RAID Start Sector</source>
        <translation>RAID-Startsektor</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>RAID disk order</source>
        <translation>RAID-Datenträgerreihenfolge</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Add disk</source>
        <translation>Datenträger hinzufügen</translation>
    </message>
    <message>
        <source>Remove disk</source>
        <translation>Datenträger entfernen</translation>
    </message>
    <message>
        <source>Move disk up</source>
        <translation>Datenträger nach oben</translation>
    </message>
    <message>
        <source>Move disk down</source>
        <translation>Datenträger nach unten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Start sectors</source>
        <translation>Startsektoren</translation>
    </message>
    <message>
        <source>Block sizes</source>
        <translation>Blockgrößen</translation>
    </message>
    <message>
        <source>Parity orders</source>
        <translation>Paritätsreihenfolgen</translation>
    </message>
    <message>
        <source>Parity delay</source>
        <translation>Paritätsverzögerung</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>Startsektor</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Left Synchronous (backward dynamic)</source>
        <translation>Links synchron (rückwärts dynamisch)</translation>
    </message>
    <message>
        <source>Left Asynchronous (backward)</source>
        <translation>Links asynchron (rückwärts)</translation>
    </message>
    <message>
        <source>Right Synchronous (forward dynamic)</source>
        <translation>Rechts synchron (vorwärts dynamisch)</translation>
    </message>
    <message>
        <source>Right Asynchronous (forward)</source>
        <translation>Rechts asynchron (vorwärts)</translation>
    </message>
    <message>
        <source>Raid 6 - Reed Solomon</source>
        <translation>RAID 6 – Reed-Solomon</translation>
    </message>
    <message>
        <source>Missing or Corrupt</source>
        <translation>Fehlend oder beschädigt</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID-Datenträger</translation>
    </message>
    <message>
        <source>RAID Disk1</source>
        <translation>RAID-Datenträger 1</translation>
    </message>
    <message>
        <source>RAID Disk2</source>
        <translation>RAID-Datenträger 2</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Unbenannter Datenträger</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Unable to add more sectors.
Max entries added.</source>
        <translation>Es können keine weiteren Sektoren hinzugefügt werden.
Höchstzahl erreicht.</translation>
    </message>
    <message>
        <source>The disk of row %1 cannot be read.</source>
        <translation>Der Datenträger in Zeile %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The RAID start sector of row %1 is not a sector number.</source>
        <translation>Der RAID-Startsektor in Zeile %1 ist keine Sektornummer.</translation>
    </message>
    <message>
        <source>Select at least 2 disks to Build RAID.</source>
        <translation>Wählen Sie mindestens 2 Datenträger für das RAID.</translation>
    </message>
    <message>
        <source>Select at least 3 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>Wählen Sie mindestens 3 Datenträger für das RAID.
Fügen Sie für einen ausgefallenen Datenträger „Fehlend oder beschädigt“ hinzu.</translation>
    </message>
    <message>
        <source>Select at least 4 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>Wählen Sie mindestens 4 Datenträger für das RAID.
Fügen Sie für einen ausgefallenen Datenträger „Fehlend oder beschädigt“ hinzu.</translation>
    </message>
    <message>
        <source>Select at least one block size.</source>
        <translation>Wählen Sie mindestens eine Blockgröße.</translation>
    </message>
    <message>
        <source>Select at least one parity order.</source>
        <translation>Wählen Sie mindestens eine Paritätsreihenfolge.</translation>
    </message>
    <message>
        <source>Select at least one sector size.</source>
        <translation>Wählen Sie mindestens einen Startsektor.</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlend</translation>
    </message>
</context>
<context>
    <name>RAIDMainPageWdgt</name>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID-Wiederherstellung</translation>
    </message>
    <message>
        <source>Recover data from RAID 0, RAID 5 and RAID 6. Connect the storage drives of the RAID configuration to your computer without the RAID Controller card and proceed with recovery process.</source>
        <translation>Daten aus RAID 0, RAID 5 und RAID 6 wiederherstellen. Schließen Sie die Laufwerke des RAID ohne RAID-Controllerkarte an den Computer an und starten Sie die Wiederherstellung.</translation>
    </message>
</context>
<context>
    <name>RAIDProcessDialog</name>
    <message>
        <source>Select Constructed RAID</source>
        <translation>Erstelltes RAID wählen</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Scanning RAID Drives</source>
        <translation>RAID-Laufwerke werden durchsucht</translation>
    </message>
    <message>
        <source>Show Volume List</source>
        <translation>Volumeliste zeigen</translation>
    </message>
    <message>
        <source>Create Virtual RAID Drive</source>
        <translation>Virtuelles RAID-Laufwerk erstellen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Searching RAID Partitions...</source>
        <translation>RAID-Partitionen werden gesucht...</translation>
    </message>
    <message>
        <source>Lab Services</source>
        <translation>Laborservice</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Startsektor</translation>
    </message>
    <message>
        <source>Parity Order</source>
        <translation>Paritätsreihenfolge</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Result number</source>
        <translation>Ergebnisnummer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Scanning for RAID Partitions</source>
        <translation>Suche nach RAID-Partitionen</translation>
    </message>
    <message>
        <source>Partitions found</source>
        <translation>Partitionen</translation>
    </message>
    <message>
        <source>HDD Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Select probable RAID reconstruction from above list and click 'Show Volume List' button. You can select only one list at a time.</source>
        <translation>Wählen Sie oben die wahrscheinliche RAID-Rekonstruktion und klicken Sie auf „Volumeliste zeigen“. Es kann jeweils nur eine Liste gewählt werden.</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Wichtiger Hinweis</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Keine Parität</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>Mit den angegebenen Parametern wurden keine RAID-Partitionen gefunden.</translation>
    </message>
    <message>
        <source>It is recommended to avail 'Lab Services' for data recovery from your RAID.</source>
        <translation>Für die Datenrettung aus Ihrem RAID empfehlen wir den „Laborservice“.</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>RAID erstellen</translation>
    </message>
    <message>
        <source>Try again by providing different set of parameters.</source>
        <translation>Versuchen Sie es mit anderen Parametern erneut.</translation>
    </message>
    <message>
        <source>No RAID Partitions found. Create virtual RAID hard drive to search for lost partitions.</source>
        <translation>Keine RAID-Partitionen gefunden. Erstellen Sie ein virtuelles RAID-Laufwerk, um nach verlorenen Partitionen zu suchen.</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>Der Scan kann an dieser Stelle nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>Möchten Sie den Scan abbrechen?</translation>
    </message>
    <message>
        <source>Abort Process</source>
        <translation>Vorgang abbrechen</translation>
    </message>
    <message>
        <source>Select RAID</source>
        <translation>RAID wählen</translation>
    </message>
    <message>
        <source>Select RAID from the list to proceed.</source>
        <translation>Wählen Sie zum Fortfahren ein RAID aus der Liste.</translation>
    </message>
    <message>
        <source>Do you want to go back to reconstruct RAID again with new parameters ?</source>
        <translation>Möchten Sie zurückgehen und das RAID mit neuen Parametern rekonstruieren?</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>RAID rekonstruieren</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>Partition wählen</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files. If your partition is not listed below, select Physical Disk and click 'Scan' to search for lost partition.</source>
        <translation>Wählen Sie eine Partition zum Scannen und Wiederherstellen. Fehlt Ihre Partition, wählen Sie den physischen Datenträger und klicken Sie auf „Scan“.</translation>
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
        <source>Reconstruct RAID</source>
        <translation>RAID rekonstruieren</translation>
    </message>
    <message>
        <source>Load Reconstructed RAID</source>
        <translation>Rekonstruiertes RAID laden</translation>
    </message>
    <message>
        <source>Media Name</source>
        <translation>Medienname</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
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
        <source>Disk No</source>
        <translation>Datenträger-Nr.</translation>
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
        <source>Entry kind</source>
        <translation>Eintragsart</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Quellenart</translation>
    </message>
    <message>
        <source>Source count</source>
        <translation>Anzahl der Quellen</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Physischer Datenträger</translation>
    </message>
    <message>
        <source>Virtual Drive</source>
        <translation>Virtuelles Laufwerk</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Laufwerksliste wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>RaidSearch</name>
    <message>
        <source>At most %1 disks can be searched.</source>
        <translation>Es können höchstens %1 Festplatten durchsucht werden.</translation>
    </message>
    <message>
        <source>Block size %1 KB is not possible.</source>
        <translation>Eine Blockgröße von %1 KB ist nicht möglich.</translation>
    </message>
    <message>
        <source>Left Asynchronous</source>
        <translation>Links asynchron</translation>
    </message>
    <message>
        <source>Left Synchronous</source>
        <translation>Links synchron</translation>
    </message>
    <message>
        <source>Parity order %1 is not known.</source>
        <translation>Die Paritätsreihenfolge %1 ist unbekannt.</translation>
    </message>
    <message>
        <source>RAID %1 cannot be rebuilt with %2 missing disks.</source>
        <translation>RAID %1 kann mit %2 fehlenden Festplatten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>RAID level %1 cannot be rebuilt.</source>
        <translation>RAID-Level %1 kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Right Asynchronous</source>
        <translation>Rechts asynchron</translation>
    </message>
    <message>
        <source>Right Synchronous</source>
        <translation>Rechts synchron</translation>
    </message>
    <message>
        <source>Select at least %1 disks to Build RAID.</source>
        <translation>Wählen Sie mindestens %1 Festplatten, um das RAID zu erstellen.</translation>
    </message>
    <message>
        <source>Select at most %1 start sectors.</source>
        <translation>Wählen Sie höchstens %1 Startsektoren.</translation>
    </message>
    <message>
        <source>Select at most 16 block sizes.</source>
        <translation>Wählen Sie höchstens 16 Blockgrößen.</translation>
    </message>
    <message>
        <source>Start sector %1 is not possible.</source>
        <translation>Startsektor %1 ist nicht möglich.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>Die Reihenfolge der Mitglieder passt nicht zu den Festplatten.</translation>
    </message>
    <message>
        <source>The parity delay must be 1 to 32.</source>
        <translation>Die Paritätsverzögerung muss zwischen 1 und 32 liegen.</translation>
    </message>
    <message>
        <source>The search stops after %1 candidates; %2 were not tried. Select fewer parameters to try them.</source>
        <translation>Die Suche endet nach %1 Kandidaten; %2 wurden nicht versucht. Wählen Sie weniger Parameter, um sie zu versuchen.</translation>
    </message>
    <message>
        <source>The search was stopped after %1 of %2 candidates.</source>
        <translation>Die Suche wurde nach %1 von %2 Kandidaten gestoppt.</translation>
    </message>
</context>
<context>
    <name>RaidDetection</name>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>Mit den angegebenen Parametern wurden keine RAID-Partitionen gefunden.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Gestoppt.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>Die Reihenfolge der Mitglieder passt nicht zu den Festplatten.</translation>
    </message>
    <message>
        <source>Virtual RAID</source>
        <translation>Virtuelles RAID</translation>
    </message>
    <message>
        <source>Dynamic volumes</source>
        <translation>Dynamische Volumes</translation>
    </message>
    <message>
        <source>No member holds a dynamic-disk header.</source>
        <translation>Kein Mitglied enthält einen Kopf eines dynamischen Datenträgers.</translation>
    </message>
    <message>
        <source>The dynamic-disk database cannot be read.</source>
        <translation>Die Datenbank des dynamischen Datenträgers kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The dynamic-disk database is incomplete.</source>
        <translation>Die Datenbank des dynamischen Datenträgers ist unvollständig.</translation>
    </message>
    <message>
        <source>The dynamic-disk database lists %1 disks for %2 members.</source>
        <translation>Die Datenbank des dynamischen Datenträgers nennt %1 Festplatten für %2 Mitglieder.</translation>
    </message>
</context>
</TS>
