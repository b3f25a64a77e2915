<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>ClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>CustomSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
</context>
<context>
    <name>CustomPreviewLabel</name>
    <message>
        <source>Loading Preview</source>
        <translation>Vorschau wird geladen</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>Keine Vorschau</translation>
    </message>
    <message>
        <source>No preview as file is severely damaged</source>
        <translation>Keine Vorschau, da die Datei schwer beschädigt ist</translation>
    </message>
    <message>
        <source>Preview Not Supported</source>
        <translation>Vorschau nicht unterstützt</translation>
    </message>
    <message>
        <source>Save the file to view its contents</source>
        <translation>Speichern Sie die Datei, um ihren Inhalt anzusehen</translation>
    </message>
    <message>
        <source>Player Not Available</source>
        <translation>Player nicht verfügbar</translation>
    </message>
    <message>
        <source>The media player could not be opened: %1</source>
        <translation>Der Mediaplayer konnte nicht geöffnet werden: %1</translation>
    </message>
</context>
</TS>
