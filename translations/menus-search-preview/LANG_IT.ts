<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>ClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>CustomSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Trova successivo</translation>
    </message>
</context>
<context>
    <name>CustomPreviewLabel</name>
    <message>
        <source>Loading Preview</source>
        <translation>Caricamento anteprima</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>Nessuna anteprima</translation>
    </message>
    <message>
        <source>No preview as file is severely damaged</source>
        <translation>Nessuna anteprima: il file è gravemente danneggiato</translation>
    </message>
    <message>
        <source>Preview Not Supported</source>
        <translation>Anteprima non supportata</translation>
    </message>
    <message>
        <source>Save the file to view its contents</source>
        <translation>Salva il file per visualizzarne il contenuto</translation>
    </message>
    <message>
        <source>Player Not Available</source>
        <translation>Lettore non disponibile</translation>
    </message>
    <message>
        <source>The media player could not be opened: %1</source>
        <translation>Impossibile aprire il lettore multimediale: %1</translation>
    </message>
</context>
</TS>
