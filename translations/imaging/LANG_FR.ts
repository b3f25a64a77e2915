<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>CreateImageWdgt</name>
    <message>
        <source>Create Image</source>
        <translation>Créer une image</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Disques physiques</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Lecteurs connectés</translation>
    </message>
    <message>
        <source>Select Disk Segment</source>
        <translation>Choisir un segment du disque</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART : non pris en charge</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Température : </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>État : bon</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>État : mauvais</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Actualisation de la liste des lecteurs, veuillez patienter...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Actualisation des lecteurs</translation>
    </message>
    <message>
        <source>Choose a source to create an image.</source>
        <translation>Choisissez une source pour créer une image.</translation>
    </message>
    <message>
        <source>Creating Media Image to Save</source>
        <translation>Enregistrer l'image du support</translation>
    </message>
    <message>
        <source>Check File Path</source>
        <translation>Vérifier le chemin du fichier</translation>
    </message>
    <message>
        <source>Exceeded limit of file name or file location.</source>
        <translation>Le nom ou l'emplacement du fichier est trop long.</translation>
    </message>
    <message>
        <source>Please use short file name or file location to create image.</source>
        <translation>Utilisez un nom ou un emplacement plus court pour créer l'image.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Destination non valide</translation>
    </message>
    <message>
        <source>You are trying to save the image on the disk being imaged. Select a different disk to proceed.</source>
        <translation>Vous essayez d'enregistrer l'image sur le disque dont elle est créée. Sélectionnez un autre disque pour continuer.</translation>
    </message>
    <message>
        <source>You are trying to save the image on the same partition. Select a different partition to proceed.</source>
        <translation>Vous essayez d'enregistrer l'image sur la même partition. Sélectionnez une autre partition pour continuer.</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>Espace insuffisant</translation>
    </message>
    <message>
        <source>Insufficient space at selected destination path.</source>
        <translation>Espace insuffisant à l'emplacement de destination choisi.</translation>
    </message>
    <message>
        <source>Required Space: </source>
        <translation>Espace requis : </translation>
    </message>
    <message>
        <source>Available Space: </source>
        <translation>Espace disponible : </translation>
    </message>
    <message>
        <source>The selected folder cannot be written. Select a different folder.</source>
        <translation>Impossible d'écrire dans le dossier choisi. Sélectionnez un autre dossier.</translation>
    </message>
</context>
<context>
    <name>ImageCreationWdgt</name>
    <message>
        <source>Physical Disk:</source>
        <translation>Disque physique :</translation>
    </message>
    <message>
        <source>CD:</source>
        <translation>CD :</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>Disque local :</translation>
    </message>
    <message>
        <source>Removable Disk:</source>
        <translation>Disque amovible :</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir en arrière</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>Création de l'image</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>Récupérer depuis une image</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Sélectionnez une image à analyser pour récupérer des fichiers.</translation>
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
        <source>Created image</source>
        <translation>Image créée</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>Numéro de la source</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>Disque :</translation>
    </message>
    <message>
        <source>Start Sector:</source>
        <translation>Secteur de début :</translation>
    </message>
    <message>
        <source>End Sector:</source>
        <translation>Secteur de fin :</translation>
    </message>
    <message>
        <source>Imaging in progress</source>
        <translation>Création de l'image en cours</translation>
    </message>
    <message>
        <source>Saving image at: </source>
        <translation>Enregistrement de l'image dans : </translation>
    </message>
    <message>
        <source>Imaging process cannot be resumed from the current stage.</source>
        <translation>La création de l'image ne pourra pas reprendre à partir de cette étape.</translation>
    </message>
    <message>
        <source>Do you wish to abort the imaging process?</source>
        <translation>Voulez-vous interrompre la création de l'image ?</translation>
    </message>
    <message>
        <source>Abort Imaging</source>
        <translation>Interrompre la création</translation>
    </message>
    <message>
        <source>Image saved at: </source>
        <translation>Image enregistrée dans : </translation>
    </message>
    <message>
        <source>Imaging Failed</source>
        <translation>Échec de la création de l'image</translation>
    </message>
    <message>
        <source>The image could not be created.</source>
        <translation>L'image n'a pas pu être créée.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Voulez-vous fermer Veltran Data Recovery ?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Voulez-vous fermer Veltran Zudev Ororudod ?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Image non valide</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>Format d'image non défini</translation>
    </message>
</context>
<context>
    <name>ImageDeepScanFrame</name>
    <message>
        <source>Deep Scan</source>
        <translation>Analyse approfondie</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>À activer en cas de corruption grave pour une analyse complète</translation>
    </message>
</context>
<context>
    <name>RecoveryFromImage</name>
    <message>
        <source>Recover From Image</source>
        <translation>Récupérer depuis une image</translation>
    </message>
    <message>
        <source>Add image to the list</source>
        <translation>Ajouter une image à la liste</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>Retirer l'image de la liste</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Sélectionnez une image à analyser pour récupérer des fichiers.</translation>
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
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>Secteur de début</translation>
    </message>
    <message>
        <source>Image kind</source>
        <translation>Type d'image</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Système de fichiers</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Data Recovery.</source>
        <translation>Sélectionnez un fichier image (*.img) valide créé par Veltran Data Recovery.</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Zudev Ororudod.</source>
        <translation>Sélectionnez un fichier image (*.img) valide créé par Veltran Zudev Ororudod.</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Image non valide</translation>
    </message>
    <message>
        <source>It is not a valid image file.</source>
        <translation>Ce n'est pas un fichier image valide.</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>Format d'image non défini</translation>
    </message>
    <message>
        <source>There is no image to scan. Add an image to the list first.</source>
        <translation>Aucune image à analyser. Ajoutez d&apos;abord une image à la liste.</translation>
    </message>
</context>
<context>
    <name>SelectRegionDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Select Starting &amp;amp; Ending Sector OR Select Range on Scale below.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Choisissez les secteurs de début et de fin OU une plage sur l'échelle ci-dessous.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Starting Sector</source>
        <translation>Secteur de début</translation>
    </message>
    <message>
        <source>Ending Sector</source>
        <translation>Secteur de fin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SelectRegionDlg</name>
    <message>
        <source>Select Disk Segment</source>
        <translation>Choisir un segment du disque</translation>
    </message>
    <message>
        <source>Invalid range selected.</source>
        <translation>Plage sélectionnée non valide.</translation>
    </message>
    <message>
        <source>In case of invalid range, complete sectors will be selected by default.</source>
        <translation>En cas de plage non valide, tous les secteurs sont sélectionnés par défaut.</translation>
    </message>
</context>
</TS>
