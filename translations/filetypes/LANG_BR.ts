<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>RawFileFormatsWdgt</name>
    <message>
        <source>Select File Type</source>
        <translation>Selecionar tipo de arquivo</translation>
    </message>
    <message>
        <source>Add File Type</source>
        <translation>Adicionar tipo</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>Adicionar formatos de arquivo RAW</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWdgt</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For better recovery results, select the required file types only. You may edit the size, if needed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Para melhores resultados, selecione apenas os tipos de arquivo necessários. Se precisar, você pode editar o tamanho.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWidget</name>
    <message>
        <source>Show or hide %1</source>
        <translation>Mostrar ou ocultar %1</translation>
    </message>
    <message>
        <source>Select all %1</source>
        <translation>Selecionar todos: %1</translation>
    </message>
    <message>
        <source>Type number</source>
        <translation>Número do tipo</translation>
    </message>
    <message>
        <source>Photo formats</source>
        <translation>Formatos de foto</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>Formatos de áudio</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Formatos de vídeo</translation>
    </message>
    <message>
        <source>Photo, Audio &amp; Video formats</source>
        <translation>Formatos de foto, áudio e vídeo</translation>
    </message>
    <message>
        <source>Document formats</source>
        <translation>Formatos de documento</translation>
    </message>
    <message>
        <source>Application formats</source>
        <translation>Formatos de aplicativo</translation>
    </message>
    <message>
        <source>Text &amp; other formats</source>
        <translation>Texto e outros formatos</translation>
    </message>
    <message>
        <source>Archive formats</source>
        <translation>Formatos de arquivo compactado</translation>
    </message>
    <message>
        <source>Exact Size</source>
        <translation>Tamanho exato</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>Size(KB)</source>
        <translation>Tamanho (KB)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Edit Size</source>
        <translation>Editar tamanho</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Click here for remove file type</source>
        <translation>Clique aqui para remover o tipo de arquivo</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>Esse tipo de arquivo não existe</translation>
    </message>
    <message>
        <source>Remove File Type</source>
        <translation>Remover tipo de arquivo</translation>
    </message>
</context>
<context>
    <name>RemoveWidget</name>
    <message>
        <source>Remove file type</source>
        <translation>Remover tipo de arquivo</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWdgt</name>
    <message>
        <source>Add file type using sample files</source>
        <translation>Adicionar tipo com arquivos de amostra</translation>
    </message>
    <message>
        <source>Add file type manually</source>
        <translation>Adicionar tipo manualmente</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWidget</name>
    <message>
        <source>Add File Type</source>
        <translation>Adicionar tipo de arquivo</translation>
    </message>
    <message>
        <source>New Header Added Successfully.</source>
        <translation>Novo cabeçalho adicionado.</translation>
    </message>
    <message>
        <source>Newly added file type will be listed in the 'Selected File Format' group.</source>
        <translation>O novo tipo de arquivo será listado no grupo 'Formato de arquivo selecionado'.</translation>
    </message>
    <message>
        <source>File extension already exists in the list.</source>
        <translation>A extensão já existe na lista.</translation>
    </message>
    <message>
        <source>If file signature is different from the one that already exists in the list, you can append the extension with new signature by clicking 'Add File Type'.</source>
        <translation>Se a assinatura do arquivo for diferente da que já existe na lista, você pode incluir a extensão com a nova assinatura clicando em 'Adicionar tipo'.</translation>
    </message>
</context>
<context>
    <name>ManuallyAddHeaderNew</name>
    <message>
        <source>Size unit</source>
        <translation>Unidade de tamanho</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Specify signature by entering header (maximum of 8 bytes - Ex: 01 ff 0c d1 f4 00 03 05) in hexadecimal format. Also specify its corresponding offset (between 0 and 511) in decimal format.</source>
        <translation>Especifique a assinatura digitando o cabeçalho em hexadecimal (máximo de 8 bytes, ex.: 01 ff 0c d1 f4 00 03 05). Especifique também o deslocamento correspondente (entre 0 e 511) em decimal.</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>Nome do software</translation>
    </message>
    <message>
        <source>File Extension</source>
        <translation>Extensão do arquivo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Maximum File Size</source>
        <translation>Tamanho máximo</translation>
    </message>
    <message>
        <source>Header (in hexadecimal)</source>
        <translation>Cabeçalho (hexadecimal)</translation>
    </message>
    <message>
        <source>At offset (in decimal)</source>
        <translation>Deslocamento (decimal)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Application Files</source>
        <translation>Arquivos de aplicativo</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo compactado</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNew</name>
    <message>
        <source>Sample files</source>
        <translation>Arquivos de amostra</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Add 10 files of same type to include the file format in the list.</source>
        <translation>Adicione 10 arquivos do mesmo tipo para incluir o formato na lista.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Selecione um ou mais arquivos para abrir</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNextNew</name>
    <message>
        <source>Size unit</source>
        <translation>Unidade de tamanho</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Choose appropriate file group and maximum file size.</source>
        <translation>Escolha o grupo de arquivos e o tamanho máximo adequados.</translation>
    </message>
    <message>
        <source>Select Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Maximum File Size:</source>
        <translation>Tamanho máximo:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>more sample files required.</source>
        <translation>arquivos de amostra adicionais necessários.</translation>
    </message>
    <message>
        <source>You need to provide at least 10 sample files to add a new file header.</source>
        <translation>Você precisa fornecer pelo menos 10 arquivos de amostra para adicionar um novo cabeçalho.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please fill all the fields</source>
        <translation>Preencha todos os campos</translation>
    </message>
    <message>
        <source>Please enter file size between 1 KB and 2048 MB</source>
        <translation>Digite um tamanho entre 1 KB e 2048 MB</translation>
    </message>
    <message>
        <source>Invalid format of header.
Enter file header in hexadecimal (max 8 bytes e.g. 01 ff 0c d1 f4 00 03 05).</source>
        <translation>Formato de cabeçalho inválido.
Digite o cabeçalho em hexadecimal (máx. 8 bytes, ex. 01 ff 0c d1 f4 00 03 05).</translation>
    </message>
    <message>
        <source>Please enter an offset between 0 and 511</source>
        <translation>Digite um deslocamento entre 0 e 511</translation>
    </message>
    <message>
        <source>The header must end within the first 512 bytes of the file</source>
        <translation>O cabeçalho deve terminar nos primeiros 512 bytes do arquivo</translation>
    </message>
    <message>
        <source>No Signature Found</source>
        <translation>Nenhuma assinatura encontrada</translation>
    </message>
    <message>
        <source>Please fill the file size</source>
        <translation>Informe o tamanho do arquivo</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>Esse tipo de arquivo não existe</translation>
    </message>
</context>
    <context>
        <name>FileTypeKinds</name>
        <message>
            <source>%1 Raw Image</source>
            <translation>Imagem RAW %1</translation>
        </message>
        <message>
            <source>%1 Data File</source>
            <translation>Arquivo de dados %1</translation>
        </message>
        <message>
            <source>%1 Image</source>
            <translation>Imagem %1</translation>
        </message>
        <message>
            <source>%1 Document</source>
            <translation>Documento %1</translation>
        </message>
        <message>
            <source>%1 Video</source>
            <translation>Vídeo %1</translation>
        </message>
        <message>
            <source>%1 Audio</source>
            <translation>Áudio %1</translation>
        </message>
        <message>
            <source>%1 Archive</source>
            <translation>Arquivo compactado %1</translation>
        </message>
        <message>
            <source>%1 Drawing</source>
            <translation>Desenho %1</translation>
        </message>
        <message>
            <source>%1 Database</source>
            <translation>Banco de dados %1</translation>
        </message>
        <message>
            <source>%1 Message</source>
            <translation>Mensagem %1</translation>
        </message>
        <message>
            <source>%1 Multimedia</source>
            <translation>Multimídia %1</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>Arquivo %1</translation>
        </message>
        <message>
            <source>%1 Movie</source>
            <translation>Filme %1</translation>
        </message>
        <message>
            <source>%1 Module</source>
            <translation>Módulo %1</translation>
        </message>
        <message>
            <source>%1 Worksheet</source>
            <translation>Planilha %1</translation>
        </message>
        <message>
            <source>%1 Template</source>
            <translation>Modelo %1</translation>
        </message>
        <message>
            <source>%1 Stream</source>
            <translation>Fluxo %1</translation>
        </message>
        <message>
            <source>%1 Package</source>
            <translation>Pacote %1</translation>
        </message>
        <message>
            <source>%1 Presentation</source>
            <translation>Apresentação %1</translation>
        </message>
        <message>
            <source>%1 Spreadsheet</source>
            <translation>Planilha eletrônica %1</translation>
        </message>
        <message>
            <source>%1 Project</source>
            <translation>Projeto %1</translation>
        </message>
        <message>
            <source>%1 Sequence</source>
            <translation>Sequência %1</translation>
        </message>
    </context>
</TS>
