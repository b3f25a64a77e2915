<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>What To Recover</source>
        <translation>Que récupérer</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>Récupérer depuis</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>PC qui ne démarre pas</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>Reprendre la récupération</translation>
    </message>
    <message>
        <source>Recover NAS Online</source>
        <translation>Récupérer un NAS en ligne</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>Créer une image</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>Récupérer depuis une image</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Charger un dossier</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>Paramètres forensiques</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>Ajouter des formats de fichiers RAW</translation>
    </message>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>Récupération de machines virtuelles</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>Récupération RAID</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>Plus ...</translation>
    </message>
    <message>
        <source>Data Recovery</source>
        <translation>Récupération de données</translation>
    </message>
    <message>
        <source>Disk Image</source>
        <translation>Image disque</translation>
    </message>
    <message>
        <source>Forensic Case</source>
        <translation>Dossier d&apos;enquête</translation>
    </message>
    <message>
        <source>Other Recovery Options</source>
        <translation>Autres options de récupération</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Forensic Options</source>
        <translation>Options forensiques</translation>
    </message>
    <message>
        <source>Create Hash</source>
        <translation>Créer un hachage</translation>
    </message>
    <message>
        <source>Verify Case by Hash</source>
        <translation>Vérifier le dossier par hachage</translation>
    </message>
    <message>
        <source>Find File by Hash</source>
        <translation>Trouver un fichier par hachage</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pause/Reprise</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
</TS>
