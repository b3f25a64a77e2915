<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>AccessibleControls</name>
    <message>
        <source>Select %1</source>
        <translation>Sélectionner %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Aperçu : %1</translation>
    </message>
    <message>
        <source>Document preview</source>
        <translation>Aperçu du document</translation>
    </message>
    <message>
        <source>Text preview</source>
        <translation>Aperçu du texte</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scan Results</source>
        <translation>Résultats de l&apos;analyse</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>Numéro d&apos;entrée</translation>
    </message>
    <message>
        <source>Folder record number</source>
        <translation>Numéro d&apos;entrée du dossier</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Inutilisé</translation>
    </message>
    <message>
        <source>Check state</source>
        <translation>État de la case</translation>
    </message>
    <message>
        <source>Creation time value</source>
        <translation>Valeur de la date de création</translation>
    </message>
    <message>
        <source>Modification time value</source>
        <translation>Valeur de la date de modification</translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation>Taille en octets</translation>
    </message>
    <message>
        <source>File system code</source>
        <translation>Code du système de fichiers</translation>
    </message>
    <message>
        <source>Item kind</source>
        <translation>Type d&apos;élément</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marque</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>Partitions</source>
        <translation>Partitions</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Numéro du lecteur</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Genre d&apos;entrée</translation>
    </message>
</context>
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Scan information</source>
        <translation>Informations d&apos;analyse</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Type de source</translation>
    </message>
    <message>
        <source>Scan information file</source>
        <translation>Fichier d&apos;informations d&apos;analyse</translation>
    </message>
</context>
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>RL_HelpDialog</name>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
</context>
<context>
    <name>CloseTitleButton</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MaximizeButton</name>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
</context>
<context>
    <name>MinimizeButton</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>MyZipTreeWidget</name>
    <message>
        <source>Archive contents</source>
        <translation>Contenu de l&apos;archive</translation>
    </message>
</context>
<context>
    <name>DeepScanSwitch</name>
    <message>
        <source>Deep Scan</source>
        <translation>Analyse approfondie</translation>
    </message>
</context>
<context>
    <name>CustomAddFileListWidget</name>
    <message>
        <source>Sample files</source>
        <translation>Fichiers d&apos;exemple</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Scanning details</source>
        <translation>Détails de l&apos;analyse</translation>
    </message>
</context>
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
</context>
</TS>
