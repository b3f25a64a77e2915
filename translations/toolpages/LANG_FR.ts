<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Enregistrer les informations d'analyse des partitions perdues ?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Cliquez sur Oui si vous souhaitez reprendre la récupération plus tard.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Voulez-vous fermer Veltran Data Recovery ?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Voulez-vous fermer Veltran Zudev Ororudod ?</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Enregistrer les informations d'analyse des partitions perdues ?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Cliquez sur Oui si vous souhaitez reprendre la récupération plus tard.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Voulez-vous fermer Veltran Data Recovery ?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Voulez-vous fermer Veltran Zudev Ororudod ?</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Enregistrer les informations d'analyse des partitions perdues ?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Cliquez sur Oui si vous souhaitez reprendre la récupération plus tard.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Voulez-vous fermer Veltran Data Recovery ?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Voulez-vous fermer Veltran Zudev Ororudod ?</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Enregistrer les informations d'analyse des partitions perdues ?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Cliquez sur Oui si vous souhaitez reprendre la récupération plus tard.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Voulez-vous fermer Veltran Data Recovery ?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Voulez-vous fermer Veltran Zudev Ororudod ?</translation>
    </message>
</context>
</TS>
