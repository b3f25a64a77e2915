<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>FindFileByHashWdgt</name>
    <message>
        <source>Search stopped.</source>
        <translation>Zoeken gestopt.</translation>
    </message>
    <message>
        <source>%1 files hashed, %2 found.</source>
        <translation>%1 bestanden gehasht, %2 gevonden.</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>%1 bestanden konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>Bestand zoeken op hash</translation>
    </message>
    <message>
        <source>Find Files if we give hash values as input.</source>
        <translation>Zoekt bestanden aan de hand van opgegeven hashwaarden.</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Zoeken in</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritme</translation>
    </message>
    <message>
        <source>Hash values</source>
        <translation>Hashwaarden</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Files found</source>
        <translation>Gevonden bestanden</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Enter one %1 value in hexadecimal per line.</source>
        <translation>Voer per regel één %1-waarde in hexadecimaal in.</translation>
    </message>
    <message>
        <source>Choose a folder to search in.</source>
        <translation>Kies een map om in te zoeken.</translation>
    </message>
    <message>
        <source>Searching. Please wait...</source>
        <translation>Bezig met zoeken. Even geduld...</translation>
    </message>
</context>
<context>
    <name>ForensicDiskImageWdgt</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ga terug</translation>
    </message>
    <message>
        <source>Select Source</source>
        <translation>Bron kiezen</translation>
    </message>
    <message>
        <source>Select a disk or volume from the list below to recover data.</source>
        <translation>Kies hieronder een schijf of volume om gegevens te herstellen.</translation>
    </message>
    <message>
        <source>Scan for lost partitions</source>
        <translation>Zoeken naar verloren partities</translation>
    </message>
    <message>
        <source>Raw Recovery on disk image</source>
        <translation>Raw-herstel op schijfimage</translation>
    </message>
    <message>
        <source>Search and list all the lost or deleted volumes in the disk image.</source>
        <translation>Zoekt en toont alle verloren of verwijderde volumes in de schijfimage.</translation>
    </message>
    <message>
        <source>Perform a file signature based scan on all the sectors of disk image.</source>
        <translation>Scan op bestandshandtekeningen over alle sectoren van de schijfimage.</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Bronnen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Bestandssysteem</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>Bronnummer</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Soort bron</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>Kies een bron om naar volumes te zoeken.</translation>
    </message>
</context>
<context>
    <name>ForensicLoadImageWdgt</name>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Case laden</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Kies een image om te scannen en bestanden te herstellen.</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Bestandsinformatie</translation>
    </message>
    <message>
        <source>Select Forensic Image</source>
        <translation>Forensische image kiezen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select forensic image for data recovery</source>
        <translation>Forensische image voor herstel kiezen</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>Image uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Image number</source>
        <translation>Imagenummer</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Niet gebruikt</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Imagebestand</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Ongeldige image</translation>
    </message>
    <message>
        <source>Scanning will not be processed due to the selected file being invalid or corrupted.</source>
        <translation>Er wordt niet gescand, omdat het gekozen bestand ongeldig of beschadigd is.</translation>
    </message>
    <message>
        <source>Selected Forensic Image is already added in the list.</source>
        <translation>De gekozen forensische image staat al in de lijst.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>Niet-ondersteund of beschadigd imageformaat.</translation>
    </message>
    <message>
        <source>Invalid or corrupted image.</source>
        <translation>Ongeldige of beschadigde image.</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Acquisitienaam</translation>
    </message>
    <message>
        <source>Acquisition Path</source>
        <translation>Acquisitiepad</translation>
    </message>
    <message>
        <source>Acquisition Format</source>
        <translation>Acquisitieformaat</translation>
    </message>
    <message>
        <source>Analyzing forensic image. Please wait...</source>
        <translation>Forensische image wordt geanalyseerd. Even geduld...</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analyseren</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Casenummer</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Bewijsnummer</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Naam onderzoeker</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Unieke beschrijving</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Acquisition Date</source>
        <translation>Acquisitiedatum</translation>
    </message>
    <message>
        <source>MD5 Hash</source>
        <translation>MD5-hash</translation>
    </message>
    <message>
        <source>SHA1 Hash</source>
        <translation>SHA1-hash</translation>
    </message>
    <message>
        <source>System Date</source>
        <translation>Systeemdatum</translation>
    </message>
    <message>
        <source>Operating System Used</source>
        <translation>Gebruikt besturingssysteem</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>Softwarenaam</translation>
    </message>
    <message>
        <source>Fragments Count</source>
        <translation>Aantal fragmenten</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sectoren</translation>
    </message>
    <message>
        <source>Bytes Per Sector</source>
        <translation>Bytes per sector</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Mediatype</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Device Label</source>
        <translation>Apparaatlabel</translation>
    </message>
    <message>
        <source>Password hash</source>
        <translation>Wachtwoordhash</translation>
    </message>
    <message>
        <source>Process Identifier</source>
        <translation>Proces-ID</translation>
    </message>
    <message>
        <source>Extents of Memory Acquired</source>
        <translation>Verkregen geheugenbereiken</translation>
    </message>
    <message>
        <source>Image Status</source>
        <translation>Status van de image</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Modelnummer</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Naam van de image</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Beginsector</translation>
    </message>
    <message>
        <source>End Sector</source>
        <translation>Eindsector</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Bestandssysteem</translation>
    </message>
    <message>
        <source>AccessData FTK Imager</source>
        <translation>AccessData FTK Imager</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Fysieke schijf</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>Verwisselbare schijf</translation>
    </message>
</context>
<context>
    <name>VerifyImageByHashWdgt</name>
    <message>
        <source>Verify Case Image</source>
        <translation>Case-image verifiëren</translation>
    </message>
    <message>
        <source>Verify case image if we give hash value as input.</source>
        <translation>Verifieert de case-image met een opgegeven hashwaarde.</translation>
    </message>
    <message>
        <source>Case image</source>
        <translation>Case-image</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritme</translation>
    </message>
    <message>
        <source>Hash value</source>
        <translation>Hashwaarde</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifiëren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Enter the image's %1 value in hexadecimal.</source>
        <translation>Voer de %1-waarde van de image in hexadecimaal in.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>Niet-ondersteund of beschadigd imageformaat.</translation>
    </message>
    <message>
        <source>Verifying the case image. Please wait...</source>
        <translation>Case-image wordt geverifieerd. Even geduld...</translation>
    </message>
    <message>
        <source>Verification stopped.</source>
        <translation>Verificatie gestopt.</translation>
    </message>
    <message>
        <source>The image could not be verified: %1</source>
        <translation>De image kon niet worden geverifieerd: %1</translation>
    </message>
    <message>
        <source>Verified: the image's %1 value matches.
%2</source>
        <translation>Geverifieerd: de %1-waarde van de image komt overeen.
%2</translation>
    </message>
    <message>
        <source>Not verified: the image's %1 value is different.
%2</source>
        <translation>Niet geverifieerd: de %1-waarde van de image wijkt af.
%2</translation>
    </message>
</context>
</TS>
