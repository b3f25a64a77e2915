<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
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
</TS>
