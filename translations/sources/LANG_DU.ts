<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>CCreateDiskDriveList</name>
    <message>
        <source>Local Disk</source>
        <translation>Lokale schijf</translation>
    </message>
    <message>
        <source>Lost Drive</source>
        <translation>Verloren station</translation>
    </message>
    <message>
        <source>Linux Disk</source>
        <translation>Linux-schijf</translation>
    </message>
    <message>
        <source>Untitled FAT</source>
        <translation>Naamloze FAT</translation>
    </message>
    <message>
        <source>Dynamic Volume</source>
        <translation>Dynamisch volume</translation>
    </message>
    <message>
        <source>Synology Disk</source>
        <translation>Synology-schijf</translation>
    </message>
    <message>
        <source>QNAP Disk</source>
        <translation>QNAP-schijf</translation>
    </message>
    <message>
        <source>Asustor Disk</source>
        <translation>Asustor-schijf</translation>
    </message>
</context>
<context>
    <name>RecoverFromWdgt</name>
    <message>
        <source>Recover From</source>
        <translation>Herstellen van</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Verbonden stations</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Fysieke schijven</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Diepe scan</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Naamloze schijf</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>Free space : </source>
        <translation>Vrije ruimte: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> van </translation>
    </message>
    <message>
        <source> available</source>
        <translation> beschikbaar</translation>
    </message>
    <message>
        <source> free of </source>
        <translation> vrij van </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatuur: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>Status: goed</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>Status: slecht</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: niet ondersteund</translation>
    </message>
    <message>
        <source>Choose a source to scan for data.</source>
        <translation>Kies een bron om te scannen.</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Lijst met stations wordt vernieuwd, even geduld...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Station vernieuwen</translation>
    </message>
</context>
<context>
    <name>QRemovableRecovery</name>
    <message>
        <source>Click 'Scan Now' to recover photo, audio &amp; video files from removable media.</source>
        <translation>Klik op &apos;Nu scannen&apos; om foto&apos;s, audio en video van verwisselbare media te herstellen.</translation>
    </message>
    <message>
        <source>Media Type : Removable</source>
        <translation>Mediatype: verwisselbaar</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>Nu scannen</translation>
    </message>
    <message>
        <source>View all drive list</source>
        <translation>Alle stations tonen</translation>
    </message>
    <message>
        <source>Recover Photo, Audio &amp; Video</source>
        <translation>Foto&apos;s, audio en video</translation>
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
        <translation>Wat herstellen</translation>
    </message>
    <message>
        <source>Recover Everything</source>
        <translation>Alles herstellen</translation>
    </message>
    <message>
        <source>Customize Your Scan</source>
        <translation>Scan aanpassen</translation>
    </message>
    <message>
        <source>All Data</source>
        <translation>Alle gegevens</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Lijst met stations wordt vernieuwd, even geduld...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Station vernieuwen</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWdgt</name>
    <message>
        <source>Recover Data From Non Booting PC</source>
        <translation>Gegevens herstellen van een niet-opstartende pc</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Klik hier</translation>
    </message>
    <message>
        <source>The recovery drive tool is not available on this system. Create a bootable medium with your distribution's tools and run this program from it.</source>
        <translation>Het hulpmiddel voor herstelstations is op dit systeem niet beschikbaar. Maak een opstartbaar medium met de hulpmiddelen van uw distributie en start dit programma daarvandaan.</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWidget</name>
    <message>
        <source>Create a recovery drive to recover data from a non booting computer.</source>
        <translation>Maak een herstelstation om gegevens van een niet-opstartende computer te herstellen.</translation>
    </message>
    <message>
        <source>You need to connect an external USB storage to create the recovery drive.</source>
        <translation>Sluit een externe USB-opslag aan om het herstelstation te maken.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to Create Recovery Drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;om een herstelstation te maken.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Klik hier</translation>
    </message>
</context>
    <context>
        <name>RecoverFromWdgt</name>
        <message>
            <source>Validating encrypted drive. Please wait...</source>
            <translation>Versleuteld station controleren. Even geduld...</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>Gegevens herstellen</translation>
        </message>
        <message>
            <source>Failed Scan</source>
            <translation>Scan mislukt</translation>
        </message>
        <message>
            <source>Failed to scan encrypted drive.</source>
            <translation>Het versleutelde station kon niet worden gescand.</translation>
        </message>
        <message>
            <source>Failed to validate the structure of BitLocker encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
            <translation>De structuur van het met BitLocker versleutelde station kon niet worden gecontroleerd. De structuur is beschadigd of het wachtwoord is ongeldig.</translation>
        </message>
    </context>
</TS>
