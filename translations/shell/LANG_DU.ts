<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>ShellPage</name>
    <message>
        <source>What To Recover</source>
        <translation>Wat herstellen</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>Herstellen van</translation>
    </message>
    <message>
        <source>Create Recovery Drive</source>
        <translation>Herstelstation maken</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>Herstel hervatten</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Image maken</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>Herstellen vanuit image</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Bestandstypen</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>Scanresultaten</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>Verloren partities zoeken</translation>
    </message>
    <message>
        <source>Partitions Found</source>
        <translation>Gevonden partities</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>Image wordt gemaakt</translation>
    </message>
    <message>
        <source>Virtual Machine Disks</source>
        <translation>Virtuele-machineschijven</translation>
    </message>
    <message>
        <source>Virtual Disk Drives</source>
        <translation>Virtuele stations</translation>
    </message>
    <message>
        <source>RAID Reconstruction</source>
        <translation>RAID-reconstructie</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID-herstel</translation>
    </message>
    <message>
        <source>Hash Settings</source>
        <translation>Hash-instellingen</translation>
    </message>
    <message>
        <source>Calculate Hash</source>
        <translation>Hash berekenen</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Case laden</translation>
    </message>
    <message>
        <source>NAS Recovery</source>
        <translation>NAS-herstel</translation>
    </message>
    <message>
        <source>Hash Results</source>
        <translation>Hash-resultaten</translation>
    </message>
    <message>
        <source>Case Disk Image</source>
        <translation>Schijfkopie van de zaak</translation>
    </message>
    <message>
        <source>Case Drives</source>
        <translation>Stations van de zaak</translation>
    </message>
    <message>
        <source>Case Details</source>
        <translation>Casegegevens</translation>
    </message>
    <message>
        <source>Imaging Options</source>
        <translation>Kopieeropties</translation>
    </message>
    <message>
        <source>Case Imaging</source>
        <translation>Kopie van de zaak</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>Bestand zoeken op hash</translation>
    </message>
    <message>
        <source>Verify Image By Hash</source>
        <translation>Kopie controleren via hash</translation>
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
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Meer tools</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran laboratoriumdiensten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>Niet-opstartende pc</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>Supportverzoek verzenden</translation>
    </message>
    <message>
        <source>Include the name of the scanned drive in the ticket?</source>
        <translation>De naam van het gescande station in het verzoek opnemen?</translation>
    </message>
    <message>
        <source>It can contain a disk serial number or a folder path. Without your Yes it is not sent.</source>
        <translation>Deze kan een serienummer van een schijf of een mappad bevatten. Zonder uw toestemming wordt hij niet verzonden.</translation>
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
