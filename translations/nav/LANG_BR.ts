<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>What To Recover</source>
        <translation>O que recuperar</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>Recuperar de</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>PC que não inicia</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>Retomar recuperação</translation>
    </message>
    <message>
        <source>Recover NAS Online</source>
        <translation>Recuperar NAS online</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Criar imagem</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>Recuperar da imagem</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>Criar novo caso</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Carregar caso</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>Configurações forenses</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>Adicionar formatos de arquivo RAW</translation>
    </message>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>Recuperação de máquinas virtuais</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>Recuperação de RAID</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>Mais ...</translation>
    </message>
    <message>
        <source>Data Recovery</source>
        <translation>Recuperação de dados</translation>
    </message>
    <message>
        <source>Disk Image</source>
        <translation>Imagem de disco</translation>
    </message>
    <message>
        <source>Forensic Case</source>
        <translation>Caso forense</translation>
    </message>
    <message>
        <source>Other Recovery Options</source>
        <translation>Outras opções de recuperação</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Forensic Options</source>
        <translation>Opções forenses</translation>
    </message>
    <message>
        <source>Create Hash</source>
        <translation>Criar hash</translation>
    </message>
    <message>
        <source>Verify Case by Hash</source>
        <translation>Verificar caso por hash</translation>
    </message>
    <message>
        <source>Find File by Hash</source>
        <translation>Buscar arquivo por hash</translation>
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
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pausar/Retomar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
</TS>
