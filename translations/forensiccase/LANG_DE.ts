<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>FindFileByHashWdgt</name>
    <message>
        <source>Search stopped.</source>
        <translation>Suche angehalten.</translation>
    </message>
    <message>
        <source>%1 files hashed, %2 found.</source>
        <translation>%1 Dateien gehasht, %2 gefunden.</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>%1 Dateien konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>Datei per Hash finden</translation>
    </message>
    <message>
        <source>Find Files if we give hash values as input.</source>
        <translation>Findet Dateien anhand eingegebener Hashwerte.</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>Hash values</source>
        <translation>Hashwerte</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <source>Files found</source>
        <translation>Gefundene Dateien</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Enter one %1 value in hexadecimal per line.</source>
        <translation>Geben Sie pro Zeile einen %1-Wert hexadezimal ein.</translation>
    </message>
    <message>
        <source>Choose a folder to search in.</source>
        <translation>Wählen Sie einen Ordner für die Suche.</translation>
    </message>
    <message>
        <source>Searching. Please wait...</source>
        <translation>Suche läuft. Bitte warten...</translation>
    </message>
</context>
<context>
    <name>ForensicDiskImageWdgt</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Select Source</source>
        <translation>Quelle wählen</translation>
    </message>
    <message>
        <source>Select a disk or volume from the list below to recover data.</source>
        <translation>Wählen Sie unten einen Datenträger oder ein Volume für die Wiederherstellung.</translation>
    </message>
    <message>
        <source>Scan for lost partitions</source>
        <translation>Nach verlorenen Partitionen suchen</translation>
    </message>
    <message>
        <source>Raw Recovery on disk image</source>
        <translation>Raw-Wiederherstellung im Abbild</translation>
    </message>
    <message>
        <source>Search and list all the lost or deleted volumes in the disk image.</source>
        <translation>Alle verlorenen oder gelöschten Volumes im Abbild suchen und auflisten.</translation>
    </message>
    <message>
        <source>Perform a file signature based scan on all the sectors of disk image.</source>
        <translation>Signaturbasierter Scan aller Sektoren des Abbilds.</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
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
        <source>Source number</source>
        <translation>Quellennummer</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Quellenart</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>Wählen Sie eine Quelle für die Volume-Suche.</translation>
    </message>
</context>
<context>
    <name>ForensicLoadImageWdgt</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Fall laden</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Wählen Sie ein Abbild zum Scannen und Wiederherstellen.</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message>
        <source>Select Forensic Image</source>
        <translation>Forensisches Abbild wählen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Select forensic image for data recovery</source>
        <translation>Forensisches Abbild für die Wiederherstellung wählen</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>Abbild aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Abbilder</translation>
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
        <source>Image number</source>
        <translation>Abbildnummer</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Abbilddatei</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Ungültiges Abbild</translation>
    </message>
    <message>
        <source>Scanning will not be processed due to the selected file being invalid or corrupted.</source>
        <translation>Der Scan wird nicht ausgeführt, da die gewählte Datei ungültig oder beschädigt ist.</translation>
    </message>
    <message>
        <source>Selected Forensic Image is already added in the list.</source>
        <translation>Das gewählte forensische Abbild ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>Nicht unterstütztes oder beschädigtes Abbildformat.</translation>
    </message>
    <message>
        <source>Invalid or corrupted image.</source>
        <translation>Ungültiges oder beschädigtes Abbild.</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Erfassungsname</translation>
    </message>
    <message>
        <source>Acquisition Path</source>
        <translation>Erfassungspfad</translation>
    </message>
    <message>
        <source>Acquisition Format</source>
        <translation>Erfassungsformat</translation>
    </message>
    <message>
        <source>Analyzing forensic image. Please wait...</source>
        <translation>Forensisches Abbild wird analysiert. Bitte warten...</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Fallnummer</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Beweisnummer</translation>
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
        <source>Acquisition Date</source>
        <translation>Erfassungsdatum</translation>
    </message>
    <message>
        <source>MD5 Hash</source>
        <translation>MD5-Hash</translation>
    </message>
    <message>
        <source>SHA1 Hash</source>
        <translation>SHA1-Hash</translation>
    </message>
    <message>
        <source>System Date</source>
        <translation>Systemdatum</translation>
    </message>
    <message>
        <source>Operating System Used</source>
        <translation>Verwendetes Betriebssystem</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>Softwarename</translation>
    </message>
    <message>
        <source>Fragments Count</source>
        <translation>Anzahl der Fragmente</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektoren</translation>
    </message>
    <message>
        <source>Bytes Per Sector</source>
        <translation>Bytes pro Sektor</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Medientyp</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Device Label</source>
        <translation>Gerätebezeichnung</translation>
    </message>
    <message>
        <source>Password hash</source>
        <translation>Kennwort-Hash</translation>
    </message>
    <message>
        <source>Process Identifier</source>
        <translation>Prozesskennung</translation>
    </message>
    <message>
        <source>Extents of Memory Acquired</source>
        <translation>Erfasste Speicherbereiche</translation>
    </message>
    <message>
        <source>Image Status</source>
        <translation>Abbildstatus</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Modellnummer</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Abbildname</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Startsektor</translation>
    </message>
    <message>
        <source>End Sector</source>
        <translation>Endsektor</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>AccessData FTK Imager</source>
        <translation>AccessData FTK Imager</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Physische Festplatte</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>Wechseldatenträger</translation>
    </message>
</context>
<context>
    <name>VerifyImageByHashWdgt</name>
    <message>
        <source>Verify Case Image</source>
        <translation>Fallabbild prüfen</translation>
    </message>
    <message>
        <source>Verify case image if we give hash value as input.</source>
        <translation>Prüft ein Fallabbild anhand eines eingegebenen Hashwerts.</translation>
    </message>
    <message>
        <source>Case image</source>
        <translation>Fallabbild</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>Hash value</source>
        <translation>Hashwert</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Enter the image's %1 value in hexadecimal.</source>
        <translation>Geben Sie den %1-Wert des Abbilds hexadezimal ein.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>Nicht unterstütztes oder beschädigtes Abbildformat.</translation>
    </message>
    <message>
        <source>Verifying the case image. Please wait...</source>
        <translation>Fallabbild wird geprüft. Bitte warten...</translation>
    </message>
    <message>
        <source>Verification stopped.</source>
        <translation>Prüfung angehalten.</translation>
    </message>
    <message>
        <source>The image could not be verified: %1</source>
        <translation>Das Abbild konnte nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>Verified: the image's %1 value matches.
%2</source>
        <translation>Bestätigt: Der %1-Wert des Abbilds stimmt überein.
%2</translation>
    </message>
    <message>
        <source>Not verified: the image's %1 value is different.
%2</source>
        <translation>Nicht bestätigt: Der %1-Wert des Abbilds weicht ab.
%2</translation>
    </message>
</context>
</TS>
