<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>CCreateDiskDriveList</name>
    <message>
        <source>Local Disk</source>
        <translation>Disque local</translation>
    </message>
    <message>
        <source>Lost Drive</source>
        <translation>Lecteur perdu</translation>
    </message>
    <message>
        <source>Linux Disk</source>
        <translation>Disque Linux</translation>
    </message>
    <message>
        <source>Untitled FAT</source>
        <translation>FAT sans nom</translation>
    </message>
    <message>
        <source>Dynamic Volume</source>
        <translation>Volume dynamique</translation>
    </message>
    <message>
        <source>Synology Disk</source>
        <translation>Disque Synology</translation>
    </message>
    <message>
        <source>QNAP Disk</source>
        <translation>Disque QNAP</translation>
    </message>
    <message>
        <source>Asustor Disk</source>
        <translation>Disque Asustor</translation>
    </message>
</context>
<context>
    <name>RecoverFromWdgt</name>
    <message>
        <source>Recover From</source>
        <translation>Récupérer depuis</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Lecteurs connectés</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Disques physiques</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Analyse approfondie</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disque sans nom</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>Free space : </source>
        <translation>Espace libre : </translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source> available</source>
        <translation> disponibles</translation>
    </message>
    <message>
        <source> free of </source>
        <translation> libres sur </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Température : </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>État : bon</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>État : mauvais</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART : non pris en charge</translation>
    </message>
    <message>
        <source>Choose a source to scan for data.</source>
        <translation>Choisissez une source à analyser.</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Actualisation de la liste des lecteurs, veuillez patienter...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Actualisation du lecteur</translation>
    </message>
</context>
<context>
    <name>QRemovableRecovery</name>
    <message>
        <source>Click 'Scan Now' to recover photo, audio &amp; video files from removable media.</source>
        <translation>Cliquez sur « Analyser » pour récupérer photos, audio et vidéos d&apos;un support amovible.</translation>
    </message>
    <message>
        <source>Media Type : Removable</source>
        <translation>Type de support : amovible</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>View all drive list</source>
        <translation>Voir tous les lecteurs</translation>
    </message>
    <message>
        <source>Recover Photo, Audio &amp; Video</source>
        <translation>Photos, audio et vidéos</translation>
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
        <translation>Que récupérer</translation>
    </message>
    <message>
        <source>Recover Everything</source>
        <translation>Tout récupérer</translation>
    </message>
    <message>
        <source>Customize Your Scan</source>
        <translation>Personnaliser l&apos;analyse</translation>
    </message>
    <message>
        <source>All Data</source>
        <translation>Toutes les données</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Actualisation de la liste des lecteurs, veuillez patienter...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Actualisation du lecteur</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWdgt</name>
    <message>
        <source>Recover Data From Non Booting PC</source>
        <translation>Récupérer les données d&apos;un PC qui ne démarre pas</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Cliquez ici</translation>
    </message>
    <message>
        <source>The recovery drive tool is not available on this system. Create a bootable medium with your distribution's tools and run this program from it.</source>
        <translation>L&apos;outil de lecteur de récupération n&apos;est pas disponible sur ce système. Créez un support amorçable avec les outils de votre distribution et lancez ce programme depuis celui-ci.</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWidget</name>
    <message>
        <source>Create a recovery drive to recover data from a non booting computer.</source>
        <translation>Créez un lecteur de récupération pour récupérer les données d&apos;un ordinateur qui ne démarre pas.</translation>
    </message>
    <message>
        <source>You need to connect an external USB storage to create the recovery drive.</source>
        <translation>Un stockage USB externe doit être connecté pour créer le lecteur de récupération.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to Create Recovery Drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;pour créer un lecteur de récupération.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Cliquez ici</translation>
    </message>
</context>
    <context>
        <name>RecoverFromWdgt</name>
        <message>
            <source>Validating encrypted drive. Please wait...</source>
            <translation>Vérification du lecteur chiffré. Veuillez patienter...</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>Récupérer des données</translation>
        </message>
        <message>
            <source>Failed Scan</source>
            <translation>Échec de l&apos;analyse</translation>
        </message>
        <message>
            <source>Failed to scan encrypted drive.</source>
            <translation>Impossible d&apos;analyser le lecteur chiffré.</translation>
        </message>
        <message>
            <source>Failed to validate the structure of BitLocker encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
            <translation>Impossible de valider la structure du lecteur chiffré BitLocker. La structure du lecteur est endommagée ou le mot de passe n&apos;est pas valide.</translation>
        </message>
    </context>
</TS>
