<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>ShellPage</name>
    <message>
        <source>What To Recover</source>
        <translation>Was wiederherstellen</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>Wiederherstellen von</translation>
    </message>
    <message>
        <source>Create Recovery Drive</source>
        <translation>Rettungslaufwerk erstellen</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>Wiederherstellung fortsetzen</translation>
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
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>Verlorene Partitionen suchen</translation>
    </message>
    <message>
        <source>Partitions Found</source>
        <translation>Gefundene Partitionen</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>Abbild wird erstellt</translation>
    </message>
    <message>
        <source>Virtual Machine Disks</source>
        <translation>Virtuelle Maschinen</translation>
    </message>
    <message>
        <source>Virtual Disk Drives</source>
        <translation>Virtuelle Laufwerke</translation>
    </message>
    <message>
        <source>RAID Reconstruction</source>
        <translation>RAID-Rekonstruktion</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID-Wiederherstellung</translation>
    </message>
    <message>
        <source>Hash Settings</source>
        <translation>Hash-Einstellungen</translation>
    </message>
    <message>
        <source>Calculate Hash</source>
        <translation>Hash berechnen</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Fall laden</translation>
    </message>
    <message>
        <source>NAS Recovery</source>
        <translation>NAS-Wiederherstellung</translation>
    </message>
    <message>
        <source>Hash Results</source>
        <translation>Hash-Ergebnisse</translation>
    </message>
    <message>
        <source>Case Disk Image</source>
        <translation>Datenträgerabbild des Falls</translation>
    </message>
    <message>
        <source>Case Drives</source>
        <translation>Laufwerke des Falls</translation>
    </message>
    <message>
        <source>Case Details</source>
        <translation>Falldaten</translation>
    </message>
    <message>
        <source>Imaging Options</source>
        <translation>Abbildoptionen</translation>
    </message>
    <message>
        <source>Case Imaging</source>
        <translation>Abbild des Falls</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>Datei über Hash finden</translation>
    </message>
    <message>
        <source>Verify Image By Hash</source>
        <translation>Abbild über Hash prüfen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Datenrettung</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran Laborservice</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>Nicht startenden PC wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>Supportanfrage senden</translation>
    </message>
    <message>
        <source>Include the name of the scanned drive in the ticket?</source>
        <translation>Den Namen des durchsuchten Laufwerks in die Anfrage aufnehmen?</translation>
    </message>
    <message>
        <source>It can contain a disk serial number or a folder path. Without your Yes it is not sent.</source>
        <translation>Er kann eine Seriennummer oder einen Ordnerpfad enthalten. Ohne Ihr Ja wird er nicht gesendet.</translation>
    </message>
</context>
<context>
    <name>ShellActionBar</name>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
</TS>
