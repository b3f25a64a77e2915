<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>Saving Files...</source>
        <translation>Bestanden opslaan...</translation>
    </message>
    <message>
        <source>Creating hash of selected files...</source>
        <translation>Hash van de geselecteerde bestanden maken...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>#Root</source>
        <translation>#Root</translation>
    </message>
    <message>
        <source>Some sectors of %1 cannot be read. Save the file with the unreadable parts left empty?</source>
        <translation>Sommige sectoren van %1 zijn onleesbaar. Het bestand opslaan met de onleesbare delen leeg?</translation>
    </message>
    <message>
        <source>No destination folder was chosen.</source>
        <translation>Er is geen doelmap gekozen.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; cannot be created.</source>
        <translation>De doelmap &quot;%1&quot; kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created: %2</source>
        <translation>Het archief &quot;%1&quot; kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created.</source>
        <translation>Het archief &quot;%1&quot; kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be completed.</source>
        <translation>Het archief &quot;%1&quot; kan niet worden voltooid.</translation>
    </message>
    <message>
        <source>No folder for the recovered files can be made in &quot;%1&quot;.</source>
        <translation>In &quot;%1&quot; kan geen map voor de herstelde bestanden worden gemaakt.</translation>
    </message>
    <message>
        <source>#Forensic Report</source>
        <translation>#Forensisch rapport</translation>
    </message>
    <message>
        <source>Forensic Case Recovery Report</source>
        <translation>Herstelrapport van de forensische zaak</translation>
    </message>
    <message>
        <source>Evidence Overview</source>
        <translation>Overzicht van het bewijsmateriaal</translation>
    </message>
    <message>
        <source>Case Image Overview</source>
        <translation>Overzicht van de kopie van de zaak</translation>
    </message>
    <message>
        <source>Report Information</source>
        <translation>Rapportgegevens</translation>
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
        <source>NA</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Bewijsmateriaal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Vast</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Verwisselbaar</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Fysieke schijf</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>Verwisselbare schijf</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Modelnummer</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capaciteit</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partitie</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Totaal sectoren</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Stationsletter</translation>
    </message>
    <message>
        <source>Partition Label</source>
        <translation>Partitielabel</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Bestandssysteem</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Vrije ruimte</translation>
    </message>
    <message>
        <source>Partition Of</source>
        <translation>Partitie van</translation>
    </message>
    <message>
        <source>Disk Model Number</source>
        <translation>Modelnummer van de schijf</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Naamloze schijf</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Bestandsvoorbeeld</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>Binaire gegevens</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Creation Date/Time</source>
        <translation>Aanmaakdatum/-tijd</translation>
    </message>
    <message>
        <source>Modification Date/Time</source>
        <translation>Wijzigingsdatum/-tijd</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensie</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>Evidence Name</source>
        <translation>Naam van het bewijsmateriaal</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Bestandslocatie</translation>
    </message>
    <message>
        <source>File Offset</source>
        <translation>Bestandsoffset</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>Bestandsstatus</translation>
    </message>
    <message>
        <source>%1 is an innovation of Veltran.</source>
        <translation>%1 is een innovatie van Veltran.</translation>
    </message>
</context>
</TS>
