<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>EditSizeWidget</name>
    <message>
        <source>Edit size</source>
        <translation>Modifier la taille</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
</context>
<context>
    <name>CustomHardDriveButton</name>
    <message>
        <source>Drive details</source>
        <translation>Détails du lecteur</translation>
    </message>
</context>
<context>
    <name>SourceTiles</name>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
</TS>
