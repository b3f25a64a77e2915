<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>손실 파티션 검사 정보를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>나중에 복구를 다시 시작하려면 '예'를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Veltran Data Recovery를 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Veltran Zudev Ororudod를 닫으시겠습니까?</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>손실 파티션 검사 정보를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>나중에 복구를 다시 시작하려면 '예'를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Veltran Data Recovery를 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Veltran Zudev Ororudod를 닫으시겠습니까?</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>손실 파티션 검사 정보를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>나중에 복구를 다시 시작하려면 '예'를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Veltran Data Recovery를 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Veltran Zudev Ororudod를 닫으시겠습니까?</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>손실 파티션 검사 정보를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>나중에 복구를 다시 시작하려면 '예'를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Veltran Data Recovery를 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Veltran Zudev Ororudod를 닫으시겠습니까?</translation>
    </message>
</context>
</TS>
