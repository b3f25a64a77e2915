<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>ClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>CustomSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Localizar próxima</translation>
    </message>
</context>
<context>
    <name>CustomPreviewLabel</name>
    <message>
        <source>Loading Preview</source>
        <translation>Carregando visualização</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>Sem visualização</translation>
    </message>
    <message>
        <source>No preview as file is severely damaged</source>
        <translation>Sem visualização: o arquivo está muito danificado</translation>
    </message>
    <message>
        <source>Preview Not Supported</source>
        <translation>Visualização não suportada</translation>
    </message>
    <message>
        <source>Save the file to view its contents</source>
        <translation>Salve o arquivo para ver o conteúdo</translation>
    </message>
    <message>
        <source>Player Not Available</source>
        <translation>Player indisponível</translation>
    </message>
    <message>
        <source>The media player could not be opened: %1</source>
        <translation>Não foi possível abrir o player de mídia: %1</translation>
    </message>
</context>
</TS>
