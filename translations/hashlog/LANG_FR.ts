<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>File Path: </source>
        <translation>Chemin du fichier : </translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nom du fichier : </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Taille du fichier : </translation>
    </message>
    <message>
        <source>File Created On: </source>
        <translation>Fichier créé le : </translation>
    </message>
    <message>
        <source>File Modified On: </source>
        <translation>Fichier modifié le : </translation>
    </message>
    <message>
        <source>Hash Created and Saved On: </source>
        <translation>Hachage créé et enregistré le : </translation>
    </message>
</context>
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source> KB</source>
        <translation> Ko</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> To</translation>
    </message>
</context>
</TS>
