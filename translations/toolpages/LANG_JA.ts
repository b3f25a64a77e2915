<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>消失パーティションのスキャン情報を保存しますか?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>後で復元を再開する場合は [はい] をクリックしてください。</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Veltran Data Recovery を終了しますか?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Veltran Zudev Ororudod を終了しますか?</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>消失パーティションのスキャン情報を保存しますか?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>後で復元を再開する場合は [はい] をクリックしてください。</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Veltran Data Recovery を終了しますか?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Veltran Zudev Ororudod を終了しますか?</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>消失パーティションのスキャン情報を保存しますか?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>後で復元を再開する場合は [はい] をクリックしてください。</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Veltran Data Recovery を終了しますか?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Veltran Zudev Ororudod を終了しますか?</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>消失パーティションのスキャン情報を保存しますか?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>後で復元を再開する場合は [はい] をクリックしてください。</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Veltran Data Recovery を終了しますか?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Veltran Zudev Ororudod を終了しますか?</translation>
    </message>
</context>
</TS>
