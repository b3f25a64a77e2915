<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>ShellPage</name>
    <message>
        <source>What To Recover</source>
        <translation>O que recuperar</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>Recuperar de</translation>
    </message>
    <message>
        <source>Create Recovery Drive</source>
        <translation>Criar unidade de recuperação</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>Retomar recuperação</translation>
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
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Tipos de arquivo</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>Resultados da verificação</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>Procurar partições perdidas</translation>
    </message>
    <message>
        <source>Partitions Found</source>
        <translation>Partições encontradas</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>Criando imagem</translation>
    </message>
    <message>
        <source>Virtual Machine Disks</source>
        <translation>Discos de máquinas virtuais</translation>
    </message>
    <message>
        <source>Virtual Disk Drives</source>
        <translation>Unidades virtuais</translation>
    </message>
    <message>
        <source>RAID Reconstruction</source>
        <translation>Reconstrução de RAID</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>Recuperação de RAID</translation>
    </message>
    <message>
        <source>Hash Settings</source>
        <translation>Configurações de hash</translation>
    </message>
    <message>
        <source>Calculate Hash</source>
        <translation>Calcular hash</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Carregar caso</translation>
    </message>
    <message>
        <source>NAS Recovery</source>
        <translation>Recuperação de NAS</translation>
    </message>
    <message>
        <source>Hash Results</source>
        <translation>Resultados de hash</translation>
    </message>
    <message>
        <source>Case Disk Image</source>
        <translation>Imagem de disco do caso</translation>
    </message>
    <message>
        <source>Case Drives</source>
        <translation>Unidades do caso</translation>
    </message>
    <message>
        <source>Case Details</source>
        <translation>Detalhes do caso</translation>
    </message>
    <message>
        <source>Imaging Options</source>
        <translation>Opções de imagem</translation>
    </message>
    <message>
        <source>Case Imaging</source>
        <translation>Imagem do caso</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>Localizar arquivo por hash</translation>
    </message>
    <message>
        <source>Verify Image By Hash</source>
        <translation>Verificar imagem por hash</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Mais ferramentas</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Serviços de laboratório da Veltran</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>PC que não inicia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>Enviar pedido de suporte</translation>
    </message>
    <message>
        <source>Include the name of the scanned drive in the ticket?</source>
        <translation>Incluir o nome da unidade verificada no pedido?</translation>
    </message>
    <message>
        <source>It can contain a disk serial number or a folder path. Without your Yes it is not sent.</source>
        <translation>Ele pode conter o número de série de um disco ou o caminho de uma pasta. Sem o seu sim, ele não é enviado.</translation>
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
