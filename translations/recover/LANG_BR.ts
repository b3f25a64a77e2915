<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Current file</source>
        <translation>Arquivo atual</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Generate the hash</source>
        <translation>Gerar hash</translation>
    </message>
    <message>
        <source>Saving Data</source>
        <translation>Salvando dados</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>Cancelar salvamento</translation>
    </message>
    <message>
        <source>Abort hash generation</source>
        <translation>Cancelar geração de hash</translation>
    </message>
    <message>
        <source>Saving cannot be resumed from the current stage.</source>
        <translation>O salvamento não poderá ser retomado a partir deste ponto.</translation>
    </message>
    <message>
        <source>Hash generation cannot be resumed from the current stage.</source>
        <translation>A geração de hash não poderá ser retomada a partir deste ponto.</translation>
    </message>
    <message>
        <source>Do you wish to abort the recovery?</source>
        <translation>Deseja cancelar a recuperação?</translation>
    </message>
    <message>
        <source>Do you wish to abort the hash generation?</source>
        <translation>Deseja cancelar a geração de hash?</translation>
    </message>
</context>
<context>
    <name>QFileExistDlg</name>
    <message>
        <source>File Exists</source>
        <translation>O arquivo existe</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Rename To:</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Renomear todos</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Substituir todos</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Ignorar todos</translation>
    </message>
</context>
<context>
    <name>QAbortSaving</name>
    <message>
        <source>Continue Saving</source>
        <translation>Continuar salvando</translation>
    </message>
    <message>
        <source>Save File &amp;&amp; Abort</source>
        <translation>Salvar &amp;&amp; cancelar</translation>
    </message>
    <message>
        <source>Abort Immediately</source>
        <translation>Cancelar agora</translation>
    </message>
    <message>
        <source>  is not saved completely. Click appropriate button to proceed.</source>
        <translation>  não foi salvo por completo. Escolha como continuar.</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>Cancelar salvamento</translation>
    </message>
</context>
<context>
    <name>QInfoDlg</name>
    <message>
        <source>Reading Error</source>
        <translation>Erro de leitura</translation>
    </message>
    <message>
        <source>Do this for all files</source>
        <translation>Para todos os arquivos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>QSavingMainWindow</name>
    <message>
        <source>Invalid Destination</source>
        <translation>Destino inválido</translation>
    </message>
    <message>
        <source>No destination folder is chosen. Choose a folder or type its path.</source>
        <translation>Nenhuma pasta de destino foi escolhida. Escolha uma pasta ou digite o caminho dela.</translation>
    </message>
    <message>
        <source>The destination is not a folder that can be written to. Choose a different folder.</source>
        <translation>O destino não é uma pasta gravável. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Select Destination path and click &apos;Save&apos;.</source>
        <translation>Selecione a pasta de destino e clique em &quot;Salvar&quot;.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>SavingSettingsWindow</name>
    <message>
        <source>Filter entries</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Tipos de arquivo</translation>
    </message>
    <message>
        <source>Compression </source>
        <translation>Compactação </translation>
    </message>
    <message>
        <source>Recovery </source>
        <translation>Abrangência </translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Create Zip File</source>
        <translation>Criar ZIP</translation>
    </message>
    <message>
        <source>Zip each file individually</source>
        <translation>Um ZIP para cada arquivo</translation>
    </message>
    <message>
        <source>Zip to a single file</source>
        <translation>Tudo em um único ZIP</translation>
    </message>
    <message>
        <source>All files and  folders (Exclude deleted)</source>
        <translation>Todos os arquivos e pastas (sem excluídos)</translation>
    </message>
    <message>
        <source>All files and folders (Include Deleted)</source>
        <translation>Todos os arquivos e pastas (com excluídos)</translation>
    </message>
    <message>
        <source>Only deleted files and folders</source>
        <translation>Somente arquivos e pastas excluídos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file filter while saving selected data. If not present in the list, put your file extensions delimited by comma in below editbox (e.g. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Especifique o filtro de arquivos ao salvar os dados selecionados. Se o tipo não estiver na lista, digite as extensões separadas por vírgula na caixa abaixo (ex.: *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Include these files only</source>
        <translation>Somente estes arquivos</translation>
    </message>
    <message>
        <source>Exclude these files only</source>
        <translation>Excluir estes arquivos</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Remover filtro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>More Saving Options</source>
        <translation>Mais opções de salvamento</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Graphics Files(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</source>
        <translation>Arquivos gráficos(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</translation>
    </message>
    <message>
        <source>Video Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>Arquivos de vídeo(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Audio Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</source>
        <translation>Arquivos de áudio(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</translation>
    </message>
    <message>
        <source>Document Files(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>Documentos(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Web Documents(*.html,*.htm,*.stm,*.shtml)</source>
        <translation>Documentos da web(*.html,*.htm,*.stm,*.shtml)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</source>
        <translation>Arquivos compactados(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</translation>
    </message>
    <message>
        <source>Programming Files(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</source>
        <translation>Arquivos de programação(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</source>
        <translation>Arquivos de aplicativos(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</translation>
    </message>
</context>
</TS>
