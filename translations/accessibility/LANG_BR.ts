<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>AccessibleControls</name>
    <message>
        <source>Select %1</source>
        <translation>Selecionar %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Visualização: %1</translation>
    </message>
    <message>
        <source>Document preview</source>
        <translation>Visualização do documento</translation>
    </message>
    <message>
        <source>Text preview</source>
        <translation>Visualização do texto</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scan Results</source>
        <translation>Resultados da verificação</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>Número do registro</translation>
    </message>
    <message>
        <source>Folder record number</source>
        <translation>Número do registro da pasta</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Não usado</translation>
    </message>
    <message>
        <source>Check state</source>
        <translation>Estado da marcação</translation>
    </message>
    <message>
        <source>Creation time value</source>
        <translation>Valor da hora de criação</translation>
    </message>
    <message>
        <source>Modification time value</source>
        <translation>Valor da hora de modificação</translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation>Tamanho em bytes</translation>
    </message>
    <message>
        <source>File system code</source>
        <translation>Código do sistema de arquivos</translation>
    </message>
    <message>
        <source>Item kind</source>
        <translation>Tipo de item</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>Partitions</source>
        <translation>Partições</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Número da unidade</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Tipo de entrada</translation>
    </message>
</context>
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Scan information</source>
        <translation>Informações da verificação</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Tipo de origem</translation>
    </message>
    <message>
        <source>Scan information file</source>
        <translation>Arquivo de informações da verificação</translation>
    </message>
</context>
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
</context>
<context>
    <name>RL_HelpDialog</name>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página da ajuda</translation>
    </message>
</context>
<context>
    <name>CloseTitleButton</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>MaximizeButton</name>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
</context>
<context>
    <name>MinimizeButton</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>MyZipTreeWidget</name>
    <message>
        <source>Archive contents</source>
        <translation>Conteúdo do arquivo compactado</translation>
    </message>
</context>
<context>
    <name>DeepScanSwitch</name>
    <message>
        <source>Deep Scan</source>
        <translation>Análise profunda</translation>
    </message>
</context>
<context>
    <name>CustomAddFileListWidget</name>
    <message>
        <source>Sample files</source>
        <translation>Arquivos de amostra</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Scanning details</source>
        <translation>Detalhes da verificação</translation>
    </message>
</context>
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
</context>
</TS>
