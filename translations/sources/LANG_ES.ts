<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>CCreateDiskDriveList</name>
    <message>
        <source>Local Disk</source>
        <translation>Disco local</translation>
    </message>
    <message>
        <source>Lost Drive</source>
        <translation>Unidad perdida</translation>
    </message>
    <message>
        <source>Linux Disk</source>
        <translation>Disco Linux</translation>
    </message>
    <message>
        <source>Untitled FAT</source>
        <translation>FAT sin nombre</translation>
    </message>
    <message>
        <source>Dynamic Volume</source>
        <translation>Volumen dinámico</translation>
    </message>
    <message>
        <source>Synology Disk</source>
        <translation>Disco Synology</translation>
    </message>
    <message>
        <source>QNAP Disk</source>
        <translation>Disco QNAP</translation>
    </message>
    <message>
        <source>Asustor Disk</source>
        <translation>Disco Asustor</translation>
    </message>
</context>
<context>
    <name>RecoverFromWdgt</name>
    <message>
        <source>Recover From</source>
        <translation>Recuperar desde</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Unidades conectadas</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Discos físicos</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Análisis profundo</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sin nombre</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>Free space : </source>
        <translation>Espacio libre: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source> available</source>
        <translation> disponibles</translation>
    </message>
    <message>
        <source> free of </source>
        <translation> libres de </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>Estado: bueno</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>Estado: malo</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: no compatible</translation>
    </message>
    <message>
        <source>Choose a source to scan for data.</source>
        <translation>Elija un origen en el que buscar datos.</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Actualizando la lista de unidades, espere...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Actualizando unidad</translation>
    </message>
</context>
<context>
    <name>QRemovableRecovery</name>
    <message>
        <source>Click 'Scan Now' to recover photo, audio &amp; video files from removable media.</source>
        <translation>Haga clic en «Analizar ahora» para recuperar fotos, audio y vídeo de medios extraíbles.</translation>
    </message>
    <message>
        <source>Media Type : Removable</source>
        <translation>Tipo de medio: extraíble</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>Analizar ahora</translation>
    </message>
    <message>
        <source>View all drive list</source>
        <translation>Ver todas las unidades</translation>
    </message>
    <message>
        <source>Recover Photo, Audio &amp; Video</source>
        <translation>Fotos, audio y vídeo</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>WhatToRecoverWdgt</name>
    <message>
        <source>What To Recover</source>
        <translation>Qué recuperar</translation>
    </message>
    <message>
        <source>Recover Everything</source>
        <translation>Recuperar todo</translation>
    </message>
    <message>
        <source>Customize Your Scan</source>
        <translation>Personalizar el análisis</translation>
    </message>
    <message>
        <source>All Data</source>
        <translation>Todos los datos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Actualizando la lista de unidades, espere...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Actualizando unidad</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWdgt</name>
    <message>
        <source>Recover Data From Non Booting PC</source>
        <translation>Recuperar datos de un PC que no arranca</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Haga clic aquí</translation>
    </message>
    <message>
        <source>The recovery drive tool is not available on this system. Create a bootable medium with your distribution's tools and run this program from it.</source>
        <translation>La herramienta de unidad de recuperación no está disponible en este sistema. Cree un medio de arranque con las herramientas de su distribución y ejecute este programa desde él.</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWidget</name>
    <message>
        <source>Create a recovery drive to recover data from a non booting computer.</source>
        <translation>Cree una unidad de recuperación para recuperar datos de un equipo que no arranca.</translation>
    </message>
    <message>
        <source>You need to connect an external USB storage to create the recovery drive.</source>
        <translation>Debe conectar un almacenamiento USB externo para crear la unidad de recuperación.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to Create Recovery Drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;para crear una unidad de recuperación.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Haga clic aquí</translation>
    </message>
</context>
    <context>
        <name>RecoverFromWdgt</name>
        <message>
            <source>Validating encrypted drive. Please wait...</source>
            <translation>Validando la unidad cifrada. Espere...</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>Recuperar datos</translation>
        </message>
        <message>
            <source>Failed Scan</source>
            <translation>Error en el análisis</translation>
        </message>
        <message>
            <source>Failed to scan encrypted drive.</source>
            <translation>No se pudo analizar la unidad cifrada.</translation>
        </message>
        <message>
            <source>Failed to validate the structure of BitLocker encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
            <translation>No se pudo validar la estructura de la unidad cifrada con BitLocker. La estructura de la unidad está dañada o la contraseña no es válida.</translation>
        </message>
    </context>
</TS>
