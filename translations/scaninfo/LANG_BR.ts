<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>MsgInfoDlg</name>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>Verificação concluída com sucesso!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Verificação concluída</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>arquivos encontrados em</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>pastas</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>de dados recuperáveis.</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to view all the data found in the Deep Scan.</source>
        <translation>Clique em &quot;OK&quot; para ver todos os dados encontrados na análise profunda.</translation>
    </message>
    <message>
        <source>In case you do not find what you are looking for, please click on &apos;Deep Scan&apos; at the bottom of the results window for better results.</source>
        <translation>Se não encontrar o que procura, clique em &quot;Análise profunda&quot; na parte inferior da janela de resultados.</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sem nome</translation>
    </message>
    <message>
        <source>Saving the scan of this file system is not supported yet.</source>
        <translation>Ainda não é possível salvar a verificação deste sistema de arquivos.</translation>
    </message>
    <message>
        <source>There is no scan to save.</source>
        <translation>Não há verificação para salvar.</translation>
    </message>
    <message>
        <source>Invalid Handle</source>
        <translation>Identificador inválido</translation>
    </message>
    <message>
        <source>The scan information could not be written: %1</source>
        <translation>Não foi possível gravar as informações da verificação: %1</translation>
    </message>
    <message>
        <source>The scan file is damaged: %1</source>
        <translation>O arquivo de verificação está corrompido: %1</translation>
    </message>
    <message>
        <source>the FAT copy is cut short.</source>
        <translation>a cópia da FAT está truncada.</translation>
    </message>
    <message>
        <source>the cluster map is cut short.</source>
        <translation>o mapa de clusters está truncado.</translation>
    </message>
    <message>
        <source>the folder records are cut short.</source>
        <translation>os registros de pastas estão truncados.</translation>
    </message>
    <message>
        <source>the $MFT run list is cut short.</source>
        <translation>a lista de execuções da $MFT está truncada.</translation>
    </message>
    <message>
        <source>the journal records are cut short.</source>
        <translation>os registros do diário estão truncados.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>memória insuficiente.</translation>
    </message>
    <message>
        <source>the drive records are cut short.</source>
        <translation>os registros de unidades estão truncados.</translation>
    </message>
    <message>
        <source>the selected source is cut short.</source>
        <translation>a origem selecionada está truncada.</translation>
    </message>
    <message>
        <source>it ends inside a found record.</source>
        <translation>ele termina dentro de um registro encontrado.</translation>
    </message>
    <message>
        <source>the sector size is not possible.</source>
        <translation>o tamanho do setor é impossível.</translation>
    </message>
    <message>
        <source>the volume position is not possible.</source>
        <translation>a posição do volume é impossível.</translation>
    </message>
    <message>
        <source>The file is not a scan information file.</source>
        <translation>O arquivo não é um arquivo de informações de verificação.</translation>
    </message>
    <message>
        <source>Loading a saved scan of this file system is not supported yet.</source>
        <translation>Ainda não é possível carregar uma verificação salva deste sistema de arquivos.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found.</source>
        <translation>A origem da verificação salva não foi encontrada.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found. Please attach %1.</source>
        <translation>A origem da verificação salva não foi encontrada. Conecte %1.</translation>
    </message>
    <message>
        <source>The source of the saved scan could not be opened: %1</source>
        <translation>Não foi possível abrir a origem da verificação salva: %1</translation>
    </message>
    <message>
        <source>The BitLocker volume of the saved scan could not be unlocked.</source>
        <translation>Não foi possível desbloquear o volume BitLocker da verificação salva.</translation>
    </message>
    <message>
        <source>Error in Scan File</source>
        <translation>Erro no arquivo de verificação</translation>
    </message>
    <message>
        <source>Entries Found</source>
        <translation>Entradas encontradas</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>the file-system part is cut short.</source>
        <translation>a parte do sistema de arquivos está truncada.</translation>
    </message>
    <message>
        <source>The saved scan could not be taken back.</source>
        <translation>Não foi possível retomar a verificação salva.</translation>
    </message>
</context>
<context>
    <name>LinuxFileSys</name>
    <message>
        <source>The saved ext scan is incomplete.</source>
        <translation>A verificação ext salva está incompleta.</translation>
    </message>
    <message>
        <source>The ext volume of the saved scan is not found on its source any more.</source>
        <translation>O volume ext da verificação salva não está mais na origem.</translation>
    </message>
    <message>
        <source>The source now holds another ext volume than the saved scan.</source>
        <translation>A origem agora contém outro volume ext, diferente da verificação salva.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sem nome</translation>
    </message>
</context>
<context>
    <name>MacFileSys</name>
    <message>
        <source>The saved HFS volume geometry is not possible.</source>
        <translation>A geometria salva do volume HFS é impossível.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sem nome</translation>
    </message>
</context>
<context>
    <name>BTRFS</name>
    <message>
        <source>The saved Btrfs scan is damaged.</source>
        <translation>A verificação Btrfs salva está corrompida.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sem nome</translation>
    </message>
</context>
<context>
    <name>QAPFS</name>
    <message>
        <source>The saved APFS scan is damaged.</source>
        <translation>A verificação APFS salva está corrompida.</translation>
    </message>
    <message>
        <source>The APFS container of the saved scan was not found on its source.</source>
        <translation>O contêiner APFS da verificação salva não foi encontrado na origem.</translation>
    </message>
    <message>
        <source>The source now holds another APFS container than the saved scan.</source>
        <translation>A origem agora contém outro contêiner APFS, diferente da verificação salva.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sem nome</translation>
    </message>
</context>
</TS>
