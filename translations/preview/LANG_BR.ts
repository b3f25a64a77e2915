<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>List of files you can preview</source>
        <translation>Arquivos que podem ser visualizados</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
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
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Archive Name</source>
        <translation>Nome do arquivo compactado</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Packed Size</source>
        <translation>Tamanho compactado</translation>
    </message>
    <message>
        <source>Modification Date</source>
        <translation>Data de modificação</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>No preview available for files having size greater than 100 MB.</source>
        <translation>Não há visualização para arquivos maiores que 100 MB.</translation>
    </message>
    <message>
        <source>Fragmented Video Preview</source>
        <translation>Visualização de vídeo fragmentado</translation>
    </message>
    <message>
        <source>Incomplete video fragments.</source>
        <translation>Fragmentos de vídeo incompletos.</translation>
    </message>
    <message>
        <source>You can preview this video after the scan is complete.</source>
        <translation>Você poderá visualizar este vídeo quando a verificação terminar.</translation>
    </message>
</context>
</TS>
