<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>CCreateDiskDriveList</name>
    <message>
        <source>Local Disk</source>
        <translation>Disco local</translation>
    </message>
    <message>
        <source>Lost Drive</source>
        <translation>Unidade perdida</translation>
    </message>
    <message>
        <source>Linux Disk</source>
        <translation>Disco Linux</translation>
    </message>
    <message>
        <source>Untitled FAT</source>
        <translation>FAT sem nome</translation>
    </message>
    <message>
        <source>Dynamic Volume</source>
        <translation>Volume dinâmico</translation>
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
        <translation>Recuperar de</translation>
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
        <translation>Análise profunda</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sem nome</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>Free space : </source>
        <translation>Espaço livre: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source> available</source>
        <translation> disponíveis</translation>
    </message>
    <message>
        <source> free of </source>
        <translation> livres de </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>Saúde: boa</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>Saúde: ruim</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: não compatível</translation>
    </message>
    <message>
        <source>Choose a source to scan for data.</source>
        <translation>Escolha uma origem para procurar dados.</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Atualizando a lista de unidades, aguarde...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Atualizando unidade</translation>
    </message>
</context>
<context>
    <name>QRemovableRecovery</name>
    <message>
        <source>Click 'Scan Now' to recover photo, audio &amp; video files from removable media.</source>
        <translation>Clique em &quot;Verificar agora&quot; para recuperar fotos, áudio e vídeo de mídias removíveis.</translation>
    </message>
    <message>
        <source>Media Type : Removable</source>
        <translation>Tipo de mídia: removível</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>View all drive list</source>
        <translation>Ver todas as unidades</translation>
    </message>
    <message>
        <source>Recover Photo, Audio &amp; Video</source>
        <translation>Fotos, áudio e vídeo</translation>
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
        <translation>O que recuperar</translation>
    </message>
    <message>
        <source>Recover Everything</source>
        <translation>Recuperar tudo</translation>
    </message>
    <message>
        <source>Customize Your Scan</source>
        <translation>Personalizar a verificação</translation>
    </message>
    <message>
        <source>All Data</source>
        <translation>Todos os dados</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Atualizando a lista de unidades, aguarde...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Atualizando unidade</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWdgt</name>
    <message>
        <source>Recover Data From Non Booting PC</source>
        <translation>Recuperar dados de um PC que não inicia</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Clique aqui</translation>
    </message>
    <message>
        <source>The recovery drive tool is not available on this system. Create a bootable medium with your distribution's tools and run this program from it.</source>
        <translation>A ferramenta de unidade de recuperação não está disponível neste sistema. Crie uma mídia inicializável com as ferramentas da sua distribuição e execute este programa a partir dela.</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWidget</name>
    <message>
        <source>Create a recovery drive to recover data from a non booting computer.</source>
        <translation>Crie uma unidade de recuperação para recuperar dados de um computador que não inicia.</translation>
    </message>
    <message>
        <source>You need to connect an external USB storage to create the recovery drive.</source>
        <translation>É preciso conectar um armazenamento USB externo para criar a unidade de recuperação.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to Create Recovery Drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;para criar a unidade de recuperação.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Clique aqui</translation>
    </message>
</context>
    <context>
        <name>RecoverFromWdgt</name>
        <message>
            <source>Validating encrypted drive. Please wait...</source>
            <translation>Validando a unidade criptografada. Aguarde...</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>Recuperar dados</translation>
        </message>
        <message>
            <source>Failed Scan</source>
            <translation>Falha na verificação</translation>
        </message>
        <message>
            <source>Failed to scan encrypted drive.</source>
            <translation>Falha ao verificar a unidade criptografada.</translation>
        </message>
        <message>
            <source>Failed to validate the structure of BitLocker encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
            <translation>Falha ao validar a estrutura da unidade criptografada com BitLocker. A estrutura da unidade está corrompida ou a senha é inválida.</translation>
        </message>
    </context>
</TS>
