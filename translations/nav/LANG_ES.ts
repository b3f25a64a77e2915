<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>What To Recover</source>
        <translation>Qué recuperar</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>Recuperar desde</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>PC que no arranca</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>Reanudar recuperación</translation>
    </message>
    <message>
        <source>Recover NAS Online</source>
        <translation>Recuperar NAS en línea</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Crear imagen</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>Recuperar desde imagen</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>Crear caso nuevo</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Cargar caso</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>Configuración forense</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>Añadir formatos de archivo RAW</translation>
    </message>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>Recuperación de máquinas virtuales</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>Recuperación RAID</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>Más ...</translation>
    </message>
    <message>
        <source>Data Recovery</source>
        <translation>Recuperación de datos</translation>
    </message>
    <message>
        <source>Disk Image</source>
        <translation>Imagen de disco</translation>
    </message>
    <message>
        <source>Forensic Case</source>
        <translation>Caso forense</translation>
    </message>
    <message>
        <source>Other Recovery Options</source>
        <translation>Otras opciones de recuperación</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Forensic Options</source>
        <translation>Opciones forenses</translation>
    </message>
    <message>
        <source>Create Hash</source>
        <translation>Crear hash</translation>
    </message>
    <message>
        <source>Verify Case by Hash</source>
        <translation>Verificar caso por hash</translation>
    </message>
    <message>
        <source>Find File by Hash</source>
        <translation>Buscar archivo por hash</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pausar/Reanudar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
</TS>
