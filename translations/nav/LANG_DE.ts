<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>What To Recover</source>
        <translation>Was wiederherstellen</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>Wiederherstellen von</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>Nicht startenden PC retten</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>Wiederherstellung fortsetzen</translation>
    </message>
    <message>
        <source>Recover NAS Online</source>
        <translation>NAS online wiederherstellen</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Abbild erstellen</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>Aus Abbild wiederherstellen</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>Neuen Fall anlegen</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Fall laden</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>Forensik-Einstellungen</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>Rohformate hinzufügen</translation>
    </message>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>Virtuelle Maschinen retten</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID-Wiederherstellung</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>Mehr ...</translation>
    </message>
    <message>
        <source>Data Recovery</source>
        <translation>Datenrettung</translation>
    </message>
    <message>
        <source>Disk Image</source>
        <translation>Datenträgerabbild</translation>
    </message>
    <message>
        <source>Forensic Case</source>
        <translation>Forensischer Fall</translation>
    </message>
    <message>
        <source>Other Recovery Options</source>
        <translation>Weitere Rettungsoptionen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Forensic Options</source>
        <translation>Forensik-Optionen</translation>
    </message>
    <message>
        <source>Create Hash</source>
        <translation>Hash erstellen</translation>
    </message>
    <message>
        <source>Verify Case by Hash</source>
        <translation>Fall per Hash prüfen</translation>
    </message>
    <message>
        <source>Find File by Hash</source>
        <translation>Datei per Hash suchen</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wieder­herstellen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Einbinden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pause/Fortsetzen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
</TS>
