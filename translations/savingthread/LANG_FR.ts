<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>Saving Files...</source>
        <translation>Enregistrement des fichiers...</translation>
    </message>
    <message>
        <source>Creating hash of selected files...</source>
        <translation>Calcul du hachage des fichiers sélectionnés...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>#Root</source>
        <translation>#Racine</translation>
    </message>
    <message>
        <source>Some sectors of %1 cannot be read. Save the file with the unreadable parts left empty?</source>
        <translation>Certains secteurs de %1 sont illisibles. Enregistrer le fichier en laissant vides les parties illisibles ?</translation>
    </message>
    <message>
        <source>No destination folder was chosen.</source>
        <translation>Aucun dossier de destination n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; cannot be created.</source>
        <translation>Le dossier de destination « %1 » ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created: %2</source>
        <translation>L&apos;archive « %1 » ne peut pas être créée : %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created.</source>
        <translation>L&apos;archive « %1 » ne peut pas être créée.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be completed.</source>
        <translation>L&apos;archive « %1 » ne peut pas être terminée.</translation>
    </message>
    <message>
        <source>No folder for the recovered files can be made in &quot;%1&quot;.</source>
        <translation>Impossible de créer un dossier pour les fichiers récupérés dans « %1 ».</translation>
    </message>
    <message>
        <source>#Forensic Report</source>
        <translation>#Rapport forensique</translation>
    </message>
    <message>
        <source>Forensic Case Recovery Report</source>
        <translation>Rapport de récupération du dossier forensique</translation>
    </message>
    <message>
        <source>Evidence Overview</source>
        <translation>Aperçu des pièces à conviction</translation>
    </message>
    <message>
        <source>Case Image Overview</source>
        <translation>Aperçu de l&apos;image du dossier</translation>
    </message>
    <message>
        <source>Report Information</source>
        <translation>Informations du rapport</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Numéro de dossier</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Numéro de preuve</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Nom de l&apos;examinateur</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Description unique</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Pièce à conviction</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>Amovible</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disque physique</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>Disque amovible</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Numéro de modèle</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Lettre de lecteur</translation>
    </message>
    <message>
        <source>Partition Label</source>
        <translation>Nom de la partition</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Système de fichiers</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <source>Partition Of</source>
        <translation>Partition de</translation>
    </message>
    <message>
        <source>Disk Model Number</source>
        <translation>Numéro de modèle du disque</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disque sans nom</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Disque local</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Aperçu du fichier</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>Données binaires</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Creation Date/Time</source>
        <translation>Date/heure de création</translation>
    </message>
    <message>
        <source>Modification Date/Time</source>
        <translation>Date/heure de modification</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Evidence Name</source>
        <translation>Nom de la pièce à conviction</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Emplacement du fichier</translation>
    </message>
    <message>
        <source>File Offset</source>
        <translation>Décalage du fichier</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>État du fichier</translation>
    </message>
    <message>
        <source>%1 is an innovation of Veltran.</source>
        <translation>%1 est une innovation de Veltran.</translation>
    </message>
</context>
</TS>
