<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>¿Guardar la información de análisis de particiones perdidas?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Haga clic en Sí si desea reanudar la recuperación más adelante.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>¿Desea cerrar Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>¿Desea cerrar Veltran Zudev Ororudod?</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>¿Guardar la información de análisis de particiones perdidas?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Haga clic en Sí si desea reanudar la recuperación más adelante.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>¿Desea cerrar Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>¿Desea cerrar Veltran Zudev Ororudod?</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>¿Guardar la información de análisis de particiones perdidas?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Haga clic en Sí si desea reanudar la recuperación más adelante.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>¿Desea cerrar Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>¿Desea cerrar Veltran Zudev Ororudod?</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>¿Guardar la información de análisis de particiones perdidas?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Haga clic en Sí si desea reanudar la recuperación más adelante.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>¿Desea cerrar Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>¿Desea cerrar Veltran Zudev Ororudod?</translation>
    </message>
</context>
</TS>
