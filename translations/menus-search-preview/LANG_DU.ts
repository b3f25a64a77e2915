<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>ClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>CustomSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Volgende zoeken</translation>
    </message>
</context>
<context>
    <name>CustomPreviewLabel</name>
    <message>
        <source>Loading Preview</source>
        <translation>Voorbeeld laden</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>Geen voorbeeld</translation>
    </message>
    <message>
        <source>No preview as file is severely damaged</source>
        <translation>Geen voorbeeld: het bestand is zwaar beschadigd</translation>
    </message>
    <message>
        <source>Preview Not Supported</source>
        <translation>Voorbeeld niet ondersteund</translation>
    </message>
    <message>
        <source>Save the file to view its contents</source>
        <translation>Sla het bestand op om de inhoud te bekijken</translation>
    </message>
    <message>
        <source>Player Not Available</source>
        <translation>Speler niet beschikbaar</translation>
    </message>
    <message>
        <source>The media player could not be opened: %1</source>
        <translation>De mediaspeler kon niet worden geopend: %1</translation>
    </message>
</context>
</TS>
