<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Salvar as informações de verificação de partições perdidas?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Clique em Sim se quiser retomar a recuperação mais tarde.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Deseja fechar o Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Deseja fechar o Veltran Zudev Ororudod?</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Salvar as informações de verificação de partições perdidas?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Clique em Sim se quiser retomar a recuperação mais tarde.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Deseja fechar o Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Deseja fechar o Veltran Zudev Ororudod?</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Salvar as informações de verificação de partições perdidas?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Clique em Sim se quiser retomar a recuperação mais tarde.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Deseja fechar o Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Deseja fechar o Veltran Zudev Ororudod?</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Salvar as informações de verificação de partições perdidas?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Clique em Sim se quiser retomar a recuperação mais tarde.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Deseja fechar o Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Deseja fechar o Veltran Zudev Ororudod?</translation>
    </message>
</context>
</TS>
