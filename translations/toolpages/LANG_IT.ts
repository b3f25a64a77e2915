<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Salvare le informazioni di scansione delle partizioni perse?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Fai clic su Sì se vuoi riprendere il recupero in un secondo momento.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Chiudere Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Chiudere Veltran Zudev Ororudod?</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Salvare le informazioni di scansione delle partizioni perse?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Fai clic su Sì se vuoi riprendere il recupero in un secondo momento.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Chiudere Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Chiudere Veltran Zudev Ororudod?</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Salvare le informazioni di scansione delle partizioni perse?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Fai clic su Sì se vuoi riprendere il recupero in un secondo momento.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Chiudere Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Chiudere Veltran Zudev Ororudod?</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Salvare le informazioni di scansione delle partizioni perse?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Fai clic su Sì se vuoi riprendere il recupero in un secondo momento.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Chiudere Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Chiudere Veltran Zudev Ororudod?</translation>
    </message>
</context>
</TS>
