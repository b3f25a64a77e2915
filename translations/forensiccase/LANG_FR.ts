<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>FindFileByHashWdgt</name>
    <message>
        <source>Search stopped.</source>
        <translation>Recherche arrêtée.</translation>
    </message>
    <message>
        <source>%1 files hashed, %2 found.</source>
        <translation>%1 fichiers hachés, %2 trouvés.</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>%1 fichiers illisibles.</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>Trouver un fichier par hachage</translation>
    </message>
    <message>
        <source>Find Files if we give hash values as input.</source>
        <translation>Trouve des fichiers à partir des hachages saisis.</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Rechercher dans</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <source>Hash values</source>
        <translation>Valeurs de hachage</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Files found</source>
        <translation>Fichiers trouvés</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Enter one %1 value in hexadecimal per line.</source>
        <translation>Saisissez une valeur %1 en hexadécimal par ligne.</translation>
    </message>
    <message>
        <source>Choose a folder to search in.</source>
        <translation>Choisissez un dossier où chercher.</translation>
    </message>
    <message>
        <source>Searching. Please wait...</source>
        <translation>Recherche en cours. Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>ForensicDiskImageWdgt</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Select Source</source>
        <translation>Choisir la source</translation>
    </message>
    <message>
        <source>Select a disk or volume from the list below to recover data.</source>
        <translation>Choisissez ci-dessous un disque ou un volume à récupérer.</translation>
    </message>
    <message>
        <source>Scan for lost partitions</source>
        <translation>Rechercher les partitions perdues</translation>
    </message>
    <message>
        <source>Raw Recovery on disk image</source>
        <translation>Récupération brute sur l'image disque</translation>
    </message>
    <message>
        <source>Search and list all the lost or deleted volumes in the disk image.</source>
        <translation>Recherche et liste tous les volumes perdus ou supprimés de l'image disque.</translation>
    </message>
    <message>
        <source>Perform a file signature based scan on all the sectors of disk image.</source>
        <translation>Analyse par signatures de fichiers sur tous les secteurs de l'image disque.</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Système de fichiers</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>Numéro de source</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Type de source</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>Choisissez une source où chercher des volumes.</translation>
    </message>
</context>
<context>
    <name>ForensicLoadImageWdgt</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Charger un dossier</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Choisissez une image à analyser pour récupérer des fichiers.</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informations sur le fichier</translation>
    </message>
    <message>
        <source>Select Forensic Image</source>
        <translation>Choisir une image forensique</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Select forensic image for data recovery</source>
        <translation>Choisir une image forensique à récupérer</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>Retirer l'image de la liste</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Image number</source>
        <translation>Numéro d'image</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Inutilisé</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Image non valide</translation>
    </message>
    <message>
        <source>Scanning will not be processed due to the selected file being invalid or corrupted.</source>
        <translation>L'analyse n'aura pas lieu : le fichier choisi est non valide ou corrompu.</translation>
    </message>
    <message>
        <source>Selected Forensic Image is already added in the list.</source>
        <translation>L'image forensique choisie figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>Format d'image non pris en charge ou corrompu.</translation>
    </message>
    <message>
        <source>Invalid or corrupted image.</source>
        <translation>Image non valide ou corrompue.</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>Nom de l'acquisition</translation>
    </message>
    <message>
        <source>Acquisition Path</source>
        <translation>Chemin de l'acquisition</translation>
    </message>
    <message>
        <source>Acquisition Format</source>
        <translation>Format d'acquisition</translation>
    </message>
    <message>
        <source>Analyzing forensic image. Please wait...</source>
        <translation>Analyse de l'image forensique. Veuillez patienter...</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analyse</translation>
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
        <translation>Nom de l'examinateur</translation>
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
        <source>Acquisition Date</source>
        <translation>Date d'acquisition</translation>
    </message>
    <message>
        <source>MD5 Hash</source>
        <translation>Hachage MD5</translation>
    </message>
    <message>
        <source>SHA1 Hash</source>
        <translation>Hachage SHA1</translation>
    </message>
    <message>
        <source>System Date</source>
        <translation>Date du système</translation>
    </message>
    <message>
        <source>Operating System Used</source>
        <translation>Système d'exploitation utilisé</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>Nom du logiciel</translation>
    </message>
    <message>
        <source>Fragments Count</source>
        <translation>Nombre de fragments</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>Bytes Per Sector</source>
        <translation>Octets par secteur</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Type de support</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Device Label</source>
        <translation>Étiquette du périphérique</translation>
    </message>
    <message>
        <source>Password hash</source>
        <translation>Hachage du mot de passe</translation>
    </message>
    <message>
        <source>Process Identifier</source>
        <translation>Identifiant du processus</translation>
    </message>
    <message>
        <source>Extents of Memory Acquired</source>
        <translation>Étendues de mémoire acquises</translation>
    </message>
    <message>
        <source>Image Status</source>
        <translation>État de l'image</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Numéro de modèle</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>Nom de l'image</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Secteur de début</translation>
    </message>
    <message>
        <source>End Sector</source>
        <translation>Secteur de fin</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Système de fichiers</translation>
    </message>
    <message>
        <source>AccessData FTK Imager</source>
        <translation>AccessData FTK Imager</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disque physique</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>Disque amovible</translation>
    </message>
</context>
<context>
    <name>VerifyImageByHashWdgt</name>
    <message>
        <source>Verify Case Image</source>
        <translation>Vérifier l'image du dossier</translation>
    </message>
    <message>
        <source>Verify case image if we give hash value as input.</source>
        <translation>Vérifie l'image du dossier à partir d'un hachage saisi.</translation>
    </message>
    <message>
        <source>Case image</source>
        <translation>Image du dossier</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <source>Hash value</source>
        <translation>Valeur de hachage</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Enter the image's %1 value in hexadecimal.</source>
        <translation>Saisissez la valeur %1 de l'image en hexadécimal.</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>Format d'image non pris en charge ou corrompu.</translation>
    </message>
    <message>
        <source>Verifying the case image. Please wait...</source>
        <translation>Vérification de l'image du dossier. Veuillez patienter...</translation>
    </message>
    <message>
        <source>Verification stopped.</source>
        <translation>Vérification arrêtée.</translation>
    </message>
    <message>
        <source>The image could not be verified: %1</source>
        <translation>Impossible de vérifier l'image : %1</translation>
    </message>
    <message>
        <source>Verified: the image's %1 value matches.
%2</source>
        <translation>Vérifiée : la valeur %1 de l'image correspond.
%2</translation>
    </message>
    <message>
        <source>Not verified: the image's %1 value is different.
%2</source>
        <translation>Non vérifiée : la valeur %1 de l'image est différente.
%2</translation>
    </message>
</context>
</TS>
