<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>List of files you can preview</source>
        <translation>Fichiers prévisualisables</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Archive Name</source>
        <translation>Nom de l&apos;archive</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Packed Size</source>
        <translation>Taille compressée</translation>
    </message>
    <message>
        <source>Modification Date</source>
        <translation>Date de modification</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>No preview available for files having size greater than 100 MB.</source>
        <translation>Aucun aperçu n&apos;est disponible pour les fichiers de plus de 100 Mo.</translation>
    </message>
    <message>
        <source>Fragmented Video Preview</source>
        <translation>Aperçu de vidéo fragmentée</translation>
    </message>
    <message>
        <source>Incomplete video fragments.</source>
        <translation>Fragments vidéo incomplets.</translation>
    </message>
    <message>
        <source>You can preview this video after the scan is complete.</source>
        <translation>Vous pourrez prévisualiser cette vidéo une fois l&apos;analyse terminée.</translation>
    </message>
</context>
</TS>
