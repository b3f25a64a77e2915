<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>ShellPage</name>
    <message>
        <source>What To Recover</source>
        <translation>Que récupérer</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>Récupérer depuis</translation>
    </message>
    <message>
        <source>Create Recovery Drive</source>
        <translation>Créer un lecteur de récupération</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>Reprendre la récupération</translation>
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
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>Résultats de l&apos;analyse</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>Rechercher les partitions perdues</translation>
    </message>
    <message>
        <source>Partitions Found</source>
        <translation>Partitions trouvées</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>Création de l&apos;image</translation>
    </message>
    <message>
        <source>Virtual Machine Disks</source>
        <translation>Disques de machines virtuelles</translation>
    </message>
    <message>
        <source>Virtual Disk Drives</source>
        <translation>Lecteurs virtuels</translation>
    </message>
    <message>
        <source>RAID Reconstruction</source>
        <translation>Reconstruction RAID</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>Récupération RAID</translation>
    </message>
    <message>
        <source>Hash Settings</source>
        <translation>Paramètres de hachage</translation>
    </message>
    <message>
        <source>Calculate Hash</source>
        <translation>Calculer le hachage</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Charger un dossier</translation>
    </message>
    <message>
        <source>NAS Recovery</source>
        <translation>Récupération NAS</translation>
    </message>
    <message>
        <source>Hash Results</source>
        <translation>Résultats du hachage</translation>
    </message>
    <message>
        <source>Case Disk Image</source>
        <translation>Image disque du dossier</translation>
    </message>
    <message>
        <source>Case Drives</source>
        <translation>Lecteurs du dossier</translation>
    </message>
    <message>
        <source>Case Details</source>
        <translation>Détails du dossier</translation>
    </message>
    <message>
        <source>Imaging Options</source>
        <translation>Options d&apos;image</translation>
    </message>
    <message>
        <source>Case Imaging</source>
        <translation>Image du dossier</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>Trouver un fichier par hachage</translation>
    </message>
    <message>
        <source>Verify Image By Hash</source>
        <translation>Vérifier l&apos;image par hachage</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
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
        <source>More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Autres outils</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Services de laboratoire Veltran</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>PC qui ne démarre pas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>Envoyer une demande d&apos;assistance</translation>
    </message>
    <message>
        <source>Include the name of the scanned drive in the ticket?</source>
        <translation>Inclure le nom du lecteur analysé dans la demande ?</translation>
    </message>
    <message>
        <source>It can contain a disk serial number or a folder path. Without your Yes it is not sent.</source>
        <translation>Il peut contenir un numéro de série de disque ou un chemin de dossier. Sans votre accord, il n&apos;est pas envoyé.</translation>
    </message>
</context>
<context>
    <name>ShellActionBar</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
</TS>
