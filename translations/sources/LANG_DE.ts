<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>CCreateDiskDriveList</name>
    <message>
        <source>Local Disk</source>
        <translation>Lokaler Datenträger</translation>
    </message>
    <message>
        <source>Lost Drive</source>
        <translation>Verlorenes Laufwerk</translation>
    </message>
    <message>
        <source>Linux Disk</source>
        <translation>Linux-Datenträger</translation>
    </message>
    <message>
        <source>Untitled FAT</source>
        <translation>Unbenanntes FAT</translation>
    </message>
    <message>
        <source>Dynamic Volume</source>
        <translation>Dynamisches Volume</translation>
    </message>
    <message>
        <source>Synology Disk</source>
        <translation>Synology-Datenträger</translation>
    </message>
    <message>
        <source>QNAP Disk</source>
        <translation>QNAP-Datenträger</translation>
    </message>
    <message>
        <source>Asustor Disk</source>
        <translation>Asustor-Datenträger</translation>
    </message>
</context>
<context>
    <name>RecoverFromWdgt</name>
    <message>
        <source>Recover From</source>
        <translation>Wiederherstellen von</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Verbundene Laufwerke</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Physische Datenträger</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Tiefenscan</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Unbenannter Datenträger</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>Free space : </source>
        <translation>Freier Speicher: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source> available</source>
        <translation> verfügbar</translation>
    </message>
    <message>
        <source> free of </source>
        <translation> frei von </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatur: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>Zustand: Gut</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>Zustand: Schlecht</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: Nicht unterstützt</translation>
    </message>
    <message>
        <source>Choose a source to scan for data.</source>
        <translation>Wählen Sie eine Quelle, die nach Daten durchsucht werden soll.</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Laufwerksliste wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Laufwerke werden aktualisiert</translation>
    </message>
</context>
<context>
    <name>QRemovableRecovery</name>
    <message>
        <source>Click 'Scan Now' to recover photo, audio &amp; video files from removable media.</source>
        <translation>Klicken Sie auf „Jetzt scannen“, um Foto-, Audio- und Videodateien von Wechselmedien wiederherzustellen.</translation>
    </message>
    <message>
        <source>Media Type : Removable</source>
        <translation>Medientyp: Wechselmedium</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>Jetzt scannen</translation>
    </message>
    <message>
        <source>View all drive list</source>
        <translation>Alle Laufwerke anzeigen</translation>
    </message>
    <message>
        <source>Recover Photo, Audio &amp; Video</source>
        <translation>Fotos, Audio und Video wiederherstellen</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>WhatToRecoverWdgt</name>
    <message>
        <source>What To Recover</source>
        <translation>Was wiederherstellen</translation>
    </message>
    <message>
        <source>Recover Everything</source>
        <translation>Alles wiederherstellen</translation>
    </message>
    <message>
        <source>Customize Your Scan</source>
        <translation>Scan anpassen</translation>
    </message>
    <message>
        <source>All Data</source>
        <translation>Alle Daten</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Laufwerksliste wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Laufwerke werden aktualisiert</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWdgt</name>
    <message>
        <source>Recover Data From Non Booting PC</source>
        <translation>Daten von nicht startendem PC wiederherstellen</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Hier klicken</translation>
    </message>
    <message>
        <source>The recovery drive tool is not available on this system. Create a bootable medium with your distribution's tools and run this program from it.</source>
        <translation>Das Werkzeug für Wiederherstellungslaufwerke ist auf diesem System nicht verfügbar. Erstellen Sie ein startfähiges Medium mit den Werkzeugen Ihrer Distribution und starten Sie dieses Programm davon.</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWidget</name>
    <message>
        <source>Create a recovery drive to recover data from a non booting computer.</source>
        <translation>Erstellen Sie ein Wiederherstellungslaufwerk, um Daten eines nicht startenden Computers wiederherzustellen.</translation>
    </message>
    <message>
        <source>You need to connect an external USB storage to create the recovery drive.</source>
        <translation>Zum Erstellen des Wiederherstellungslaufwerks muss ein externer USB-Speicher angeschlossen sein.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to Create Recovery Drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;um ein Wiederherstellungslaufwerk zu erstellen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Hier klicken</translation>
    </message>
</context>
    <context>
        <name>RecoverFromWdgt</name>
        <message>
            <source>Validating encrypted drive. Please wait...</source>
            <translation>Verschlüsseltes Laufwerk wird geprüft. Bitte warten...</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>Daten wiederherstellen</translation>
        </message>
        <message>
            <source>Failed Scan</source>
            <translation>Scan fehlgeschlagen</translation>
        </message>
        <message>
            <source>Failed to scan encrypted drive.</source>
            <translation>Das verschlüsselte Laufwerk konnte nicht gescannt werden.</translation>
        </message>
        <message>
            <source>Failed to validate the structure of BitLocker encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
            <translation>Die Struktur des BitLocker-verschlüsselten Laufwerks konnte nicht geprüft werden. Entweder ist die Laufwerksstruktur beschädigt oder das Kennwort ist ungültig.</translation>
        </message>
    </context>
</TS>
