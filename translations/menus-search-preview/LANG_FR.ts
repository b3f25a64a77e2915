<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>ClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>CustomSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>CustomPreviewLabel</name>
    <message>
        <source>Loading Preview</source>
        <translation>Chargement de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>Aucun aperçu</translation>
    </message>
    <message>
        <source>No preview as file is severely damaged</source>
        <translation>Pas d&apos;aperçu : le fichier est gravement endommagé</translation>
    </message>
    <message>
        <source>Preview Not Supported</source>
        <translation>Aperçu non pris en charge</translation>
    </message>
    <message>
        <source>Save the file to view its contents</source>
        <translation>Enregistrez le fichier pour voir son contenu</translation>
    </message>
    <message>
        <source>Player Not Available</source>
        <translation>Lecteur indisponible</translation>
    </message>
    <message>
        <source>The media player could not be opened: %1</source>
        <translation>Le lecteur multimédia n&apos;a pas pu être ouvert : %1</translation>
    </message>
</context>
</TS>
