<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>What To Recover</source>
        <translation>Wat herstellen</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>Herstellen van</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>Niet-opstartende pc</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>Herstel hervatten</translation>
    </message>
    <message>
        <source>Recover NAS Online</source>
        <translation>NAS online herstellen</translation>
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
        <source>Create New Case</source>
        <translation>Nieuwe case maken</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Case laden</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>Forensische instellingen</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>RAW-bestandsindelingen toevoegen</translation>
    </message>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>Herstel van virtuele machines</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID-herstel</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>Meer ...</translation>
    </message>
    <message>
        <source>Data Recovery</source>
        <translation>Gegevensherstel</translation>
    </message>
    <message>
        <source>Disk Image</source>
        <translation>Schijfkopie</translation>
    </message>
    <message>
        <source>Forensic Case</source>
        <translation>Forensische zaak</translation>
    </message>
    <message>
        <source>Other Recovery Options</source>
        <translation>Andere herstelopties</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Forensic Options</source>
        <translation>Forensische opties</translation>
    </message>
    <message>
        <source>Create Hash</source>
        <translation>Hash maken</translation>
    </message>
    <message>
        <source>Verify Case by Hash</source>
        <translation>Zaak controleren via hash</translation>
    </message>
    <message>
        <source>Find File by Hash</source>
        <translation>Bestand zoeken via hash</translation>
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
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Koppelen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pauze/Hervatten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
</TS>
