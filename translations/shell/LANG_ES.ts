<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>ShellPage</name>
    <message>
        <source>What To Recover</source>
        <translation>Qué recuperar</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>Recuperar desde</translation>
    </message>
    <message>
        <source>Create Recovery Drive</source>
        <translation>Crear unidad de recuperación</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>Reanudar recuperación</translation>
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
        <source>General Settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Tipos de archivo</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>Resultados del análisis</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>Buscar particiones perdidas</translation>
    </message>
    <message>
        <source>Partitions Found</source>
        <translation>Particiones encontradas</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>Creando imagen</translation>
    </message>
    <message>
        <source>Virtual Machine Disks</source>
        <translation>Discos de máquinas virtuales</translation>
    </message>
    <message>
        <source>Virtual Disk Drives</source>
        <translation>Unidades virtuales</translation>
    </message>
    <message>
        <source>RAID Reconstruction</source>
        <translation>Reconstrucción de RAID</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>Recuperación RAID</translation>
    </message>
    <message>
        <source>Hash Settings</source>
        <translation>Configuración de hash</translation>
    </message>
    <message>
        <source>Calculate Hash</source>
        <translation>Calcular hash</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Cargar caso</translation>
    </message>
    <message>
        <source>NAS Recovery</source>
        <translation>Recuperación de NAS</translation>
    </message>
    <message>
        <source>Hash Results</source>
        <translation>Resultados de hash</translation>
    </message>
    <message>
        <source>Case Disk Image</source>
        <translation>Imagen de disco del caso</translation>
    </message>
    <message>
        <source>Case Drives</source>
        <translation>Unidades del caso</translation>
    </message>
    <message>
        <source>Case Details</source>
        <translation>Detalles del caso</translation>
    </message>
    <message>
        <source>Imaging Options</source>
        <translation>Opciones de imagen</translation>
    </message>
    <message>
        <source>Case Imaging</source>
        <translation>Imagen del caso</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>Buscar archivo por hash</translation>
    </message>
    <message>
        <source>Verify Image By Hash</source>
        <translation>Verificar imagen por hash</translation>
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
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Servicios de laboratorio de Veltran</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>PC que no arranca</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>Enviar solicitud de soporte</translation>
    </message>
    <message>
        <source>Include the name of the scanned drive in the ticket?</source>
        <translation>¿Incluir el nombre de la unidad analizada en la solicitud?</translation>
    </message>
    <message>
        <source>It can contain a disk serial number or a folder path. Without your Yes it is not sent.</source>
        <translation>Puede contener un número de serie de disco o una ruta de carpeta. Sin su consentimiento no se envía.</translation>
    </message>
</context>
<context>
    <name>ShellActionBar</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
</TS>
