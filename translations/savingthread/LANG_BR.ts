<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>Saving Files...</source>
        <translation>Salvando arquivos...</translation>
    </message>
    <message>
        <source>Creating hash of selected files...</source>
        <translation>Criando o hash dos arquivos selecionados...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>#Root</source>
        <translation>#Raiz</translation>
    </message>
    <message>
        <source>Some sectors of %1 cannot be read. Save the file with the unreadable parts left empty?</source>
        <translation>Alguns setores de %1 não podem ser lidos. Salvar o arquivo deixando vazias as partes ilegíveis?</translation>
    </message>
    <message>
        <source>No destination folder was chosen.</source>
        <translation>Nenhuma pasta de destino foi escolhida.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; cannot be created.</source>
        <translation>Não é possível criar a pasta de destino &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created: %2</source>
        <translation>Não é possível criar o arquivo compactado &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created.</source>
        <translation>Não é possível criar o arquivo compactado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be completed.</source>
        <translation>Não é possível concluir o arquivo compactado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No folder for the recovered files can be made in &quot;%1&quot;.</source>
        <translation>Não é possível criar em &quot;%1&quot; uma pasta para os arquivos recuperados.</translation>
    </message>
    <message>
        <source>#Forensic Report</source>
        <translation>#Relatório forense</translation>
    </message>
    <message>
        <source>Forensic Case Recovery Report</source>
        <translation>Relatório de recuperação do caso forense</translation>
    </message>
    <message>
        <source>Evidence Overview</source>
        <translation>Visão geral das evidências</translation>
    </message>
    <message>
        <source>Case Image Overview</source>
        <translation>Visão geral da imagem do caso</translation>
    </message>
    <message>
        <source>Report Information</source>
        <translation>Informações do relatório</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Número do caso</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Número da evidência</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Nome do examinador</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Descrição única</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Evidência</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Removível</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco físico</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>Disco removível</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Número do modelo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidade</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partição</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Total de setores</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Letra da unidade</translation>
    </message>
    <message>
        <source>Partition Label</source>
        <translation>Rótulo da partição</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de arquivos</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espaço livre</translation>
    </message>
    <message>
        <source>Partition Of</source>
        <translation>Partição de</translation>
    </message>
    <message>
        <source>Disk Model Number</source>
        <translation>Número do modelo do disco</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco sem nome</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Disco local</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Visualização do arquivo</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>Dados binários</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Creation Date/Time</source>
        <translation>Data/hora de criação</translation>
    </message>
    <message>
        <source>Modification Date/Time</source>
        <translation>Data/hora de modificação</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Evidence Name</source>
        <translation>Nome da evidência</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Local do arquivo</translation>
    </message>
    <message>
        <source>File Offset</source>
        <translation>Deslocamento do arquivo</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>Status do arquivo</translation>
    </message>
    <message>
        <source>%1 is an innovation of Veltran.</source>
        <translation>%1 é uma inovação da Veltran.</translation>
    </message>
</context>
</TS>
