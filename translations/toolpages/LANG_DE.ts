<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Scaninformationen der verlorenen Partitionen speichern?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Klicken Sie auf Ja, wenn Sie die Wiederherstellung später fortsetzen möchten.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Möchten Sie Veltran Data Recovery schließen?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Möchten Sie Veltran Zudev Ororudod schließen?</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Scaninformationen der verlorenen Partitionen speichern?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Klicken Sie auf Ja, wenn Sie die Wiederherstellung später fortsetzen möchten.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Möchten Sie Veltran Data Recovery schließen?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Möchten Sie Veltran Zudev Ororudod schließen?</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Scaninformationen der verlorenen Partitionen speichern?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Klicken Sie auf Ja, wenn Sie die Wiederherstellung später fortsetzen möchten.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Möchten Sie Veltran Data Recovery schließen?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Möchten Sie Veltran Zudev Ororudod schließen?</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Scaninformationen der verlorenen Partitionen speichern?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Klicken Sie auf Ja, wenn Sie die Wiederherstellung später fortsetzen möchten.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Möchten Sie Veltran Data Recovery schließen?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Möchten Sie Veltran Zudev Ororudod schließen?</translation>
    </message>
</context>
</TS>
