<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>CCreateDiskDriveList</name>
    <message>
        <source>Local Disk</source>
        <translation>Disco locale</translation>
    </message>
    <message>
        <source>Lost Drive</source>
        <translation>Unità persa</translation>
    </message>
    <message>
        <source>Linux Disk</source>
        <translation>Disco Linux</translation>
    </message>
    <message>
        <source>Untitled FAT</source>
        <translation>FAT senza nome</translation>
    </message>
    <message>
        <source>Dynamic Volume</source>
        <translation>Volume dinamico</translation>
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
        <translation>Recupera da</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Unità collegate</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Dischi fisici</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Scansione approfondita</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco senza nome</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>Free space : </source>
        <translation>Spazio libero: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> di </translation>
    </message>
    <message>
        <source> available</source>
        <translation> disponibili</translation>
    </message>
    <message>
        <source> free of </source>
        <translation> liberi su </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>Stato: buono</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>Stato: cattivo</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: non supportato</translation>
    </message>
    <message>
        <source>Choose a source to scan for data.</source>
        <translation>Scegli un&apos;origine in cui cercare i dati.</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Aggiornamento dell&apos;elenco delle unità, attendere...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Aggiornamento unità</translation>
    </message>
</context>
<context>
    <name>QRemovableRecovery</name>
    <message>
        <source>Click 'Scan Now' to recover photo, audio &amp; video files from removable media.</source>
        <translation>Fai clic su «Scansiona ora» per recuperare foto, audio e video da supporti rimovibili.</translation>
    </message>
    <message>
        <source>Media Type : Removable</source>
        <translation>Tipo di supporto: rimovibile</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>Scansiona ora</translation>
    </message>
    <message>
        <source>View all drive list</source>
        <translation>Visualizza tutte le unità</translation>
    </message>
    <message>
        <source>Recover Photo, Audio &amp; Video</source>
        <translation>Foto, audio e video</translation>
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
        <translation>Cosa recuperare</translation>
    </message>
    <message>
        <source>Recover Everything</source>
        <translation>Recupera tutto</translation>
    </message>
    <message>
        <source>Customize Your Scan</source>
        <translation>Personalizza la scansione</translation>
    </message>
    <message>
        <source>All Data</source>
        <translation>Tutti i dati</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Aggiornamento dell&apos;elenco delle unità, attendere...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Aggiornamento unità</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWdgt</name>
    <message>
        <source>Recover Data From Non Booting PC</source>
        <translation>Recupera dati da un PC che non si avvia</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Clicca qui</translation>
    </message>
    <message>
        <source>The recovery drive tool is not available on this system. Create a bootable medium with your distribution's tools and run this program from it.</source>
        <translation>Lo strumento per le unità di ripristino non è disponibile su questo sistema. Crea un supporto avviabile con gli strumenti della tua distribuzione e avvia questo programma da lì.</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWidget</name>
    <message>
        <source>Create a recovery drive to recover data from a non booting computer.</source>
        <translation>Crea un&apos;unità di ripristino per recuperare i dati da un computer che non si avvia.</translation>
    </message>
    <message>
        <source>You need to connect an external USB storage to create the recovery drive.</source>
        <translation>Per creare l&apos;unità di ripristino è necessario collegare un&apos;unità USB esterna.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to Create Recovery Drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;per creare l&apos;unità di ripristino.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Clicca qui</translation>
    </message>
</context>
    <context>
        <name>RecoverFromWdgt</name>
        <message>
            <source>Validating encrypted drive. Please wait...</source>
            <translation>Convalida dell&apos;unità crittografata. Attendere...</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>Recupera dati</translation>
        </message>
        <message>
            <source>Failed Scan</source>
            <translation>Scansione non riuscita</translation>
        </message>
        <message>
            <source>Failed to scan encrypted drive.</source>
            <translation>Impossibile scansionare l&apos;unità crittografata.</translation>
        </message>
        <message>
            <source>Failed to validate the structure of BitLocker encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
            <translation>Impossibile convalidare la struttura dell&apos;unità crittografata con BitLocker. La struttura è danneggiata oppure la password non è valida.</translation>
        </message>
    </context>
</TS>
