<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>Saving Files...</source>
        <translation>Dateien werden gespeichert...</translation>
    </message>
    <message>
        <source>Creating hash of selected files...</source>
        <translation>Hash der ausgewählten Dateien wird erstellt...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>#Root</source>
        <translation>#Root</translation>
    </message>
    <message>
        <source>Some sectors of %1 cannot be read. Save the file with the unreadable parts left empty?</source>
        <translation>Einige Sektoren von %1 können nicht gelesen werden. Die Datei mit leeren Stellen für die unlesbaren Teile speichern?</translation>
    </message>
    <message>
        <source>No destination folder was chosen.</source>
        <translation>Es wurde kein Zielordner gewählt.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; cannot be created.</source>
        <translation>Der Zielordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created: %2</source>
        <translation>Das Archiv „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created.</source>
        <translation>Das Archiv „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be completed.</source>
        <translation>Das Archiv „%1“ kann nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>No folder for the recovered files can be made in &quot;%1&quot;.</source>
        <translation>In „%1“ kann kein Ordner für die wiederhergestellten Dateien angelegt werden.</translation>
    </message>
    <message>
        <source>#Forensic Report</source>
        <translation>#Forensischer Bericht</translation>
    </message>
    <message>
        <source>Forensic Case Recovery Report</source>
        <translation>Forensischer Bericht zur Datenwiederherstellung</translation>
    </message>
    <message>
        <source>Evidence Overview</source>
        <translation>Übersicht der Beweismittel</translation>
    </message>
    <message>
        <source>Case Image Overview</source>
        <translation>Übersicht des Abbilds</translation>
    </message>
    <message>
        <source>Report Information</source>
        <translation>Berichtsangaben</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Fallnummer</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Beweismittelnummer</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Name des Prüfers</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Eindeutige Beschreibung</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Beweismittel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Wechselbar</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Physischer Datenträger</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>Wechseldatenträger</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Modellnummer</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Sektoren gesamt</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Laufwerksbuchstabe</translation>
    </message>
    <message>
        <source>Partition Label</source>
        <translation>Partitionsbezeichnung</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>Partition Of</source>
        <translation>Partition von</translation>
    </message>
    <message>
        <source>Disk Model Number</source>
        <translation>Modellnummer des Datenträgers</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Unbenannter Datenträger</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Lokaler Datenträger</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Dateivorschau</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>Binärdaten</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Creation Date/Time</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Modification Date/Time</source>
        <translation>Geändert am</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Evidence Name</source>
        <translation>Name des Beweismittels</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>File Offset</source>
        <translation>Datei-Offset</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>Dateistatus</translation>
    </message>
    <message>
        <source>%1 is an innovation of Veltran.</source>
        <translation>%1 ist eine Innovation von Veltran.</translation>
    </message>
</context>
</TS>
