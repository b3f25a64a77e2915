<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>RawFileFormatsWdgt</name>
    <message>
        <source>Select File Type</source>
        <translation>Choisir le type de fichier</translation>
    </message>
    <message>
        <source>Add File Type</source>
        <translation>Ajouter un type</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>Ajouter des formats de fichiers RAW</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWdgt</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For better recovery results, select the required file types only. You may edit the size, if needed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pour de meilleurs résultats, sélectionnez uniquement les types de fichiers nécessaires. Vous pouvez modifier la taille si besoin.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWidget</name>
    <message>
        <source>Show or hide %1</source>
        <translation>Afficher ou masquer %1</translation>
    </message>
    <message>
        <source>Select all %1</source>
        <translation>Sélectionner tous les %1</translation>
    </message>
    <message>
        <source>Type number</source>
        <translation>Numéro du type</translation>
    </message>
    <message>
        <source>Photo formats</source>
        <translation>Formats photo</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>Formats audio</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Formats vidéo</translation>
    </message>
    <message>
        <source>Photo, Audio &amp; Video formats</source>
        <translation>Formats photo, audio et vidéo</translation>
    </message>
    <message>
        <source>Document formats</source>
        <translation>Formats de document</translation>
    </message>
    <message>
        <source>Application formats</source>
        <translation>Formats d'application</translation>
    </message>
    <message>
        <source>Text &amp; other formats</source>
        <translation>Texte et autres formats</translation>
    </message>
    <message>
        <source>Archive formats</source>
        <translation>Formats d'archive</translation>
    </message>
    <message>
        <source>Exact Size</source>
        <translation>Taille exacte</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Size(KB)</source>
        <translation>Taille (KB)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Edit Size</source>
        <translation>Modifier la taille</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Click here for remove file type</source>
        <translation>Cliquez ici pour supprimer le type de fichier</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>Ce type de fichier n'existe pas</translation>
    </message>
    <message>
        <source>Remove File Type</source>
        <translation>Supprimer le type de fichier</translation>
    </message>
</context>
<context>
    <name>RemoveWidget</name>
    <message>
        <source>Remove file type</source>
        <translation>Supprimer le type de fichier</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWdgt</name>
    <message>
        <source>Add file type using sample files</source>
        <translation>Ajouter un type à partir d'exemples</translation>
    </message>
    <message>
        <source>Add file type manually</source>
        <translation>Ajouter un type manuellement</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWidget</name>
    <message>
        <source>Add File Type</source>
        <translation>Ajouter un type de fichier</translation>
    </message>
    <message>
        <source>New Header Added Successfully.</source>
        <translation>Nouvel en-tête ajouté.</translation>
    </message>
    <message>
        <source>Newly added file type will be listed in the 'Selected File Format' group.</source>
        <translation>Le nouveau type de fichier apparaîtra dans le groupe « Format de fichier sélectionné ».</translation>
    </message>
    <message>
        <source>File extension already exists in the list.</source>
        <translation>Cette extension existe déjà dans la liste.</translation>
    </message>
    <message>
        <source>If file signature is different from the one that already exists in the list, you can append the extension with new signature by clicking 'Add File Type'.</source>
        <translation>Si la signature du fichier diffère de celle de la liste, vous pouvez ajouter l'extension avec la nouvelle signature en cliquant sur « Ajouter un type ».</translation>
    </message>
</context>
<context>
    <name>ManuallyAddHeaderNew</name>
    <message>
        <source>Size unit</source>
        <translation>Unité de taille</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Specify signature by entering header (maximum of 8 bytes - Ex: 01 ff 0c d1 f4 00 03 05) in hexadecimal format. Also specify its corresponding offset (between 0 and 511) in decimal format.</source>
        <translation>Indiquez la signature en saisissant l'en-tête en hexadécimal (8 octets au plus, ex. : 01 ff 0c d1 f4 00 03 05). Indiquez aussi son décalage (entre 0 et 511) en décimal.</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>Nom du logiciel</translation>
    </message>
    <message>
        <source>File Extension</source>
        <translation>Extension du fichier</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Maximum File Size</source>
        <translation>Taille maximale du fichier</translation>
    </message>
    <message>
        <source>Header (in hexadecimal)</source>
        <translation>En-tête (hexadécimal)</translation>
    </message>
    <message>
        <source>At offset (in decimal)</source>
        <translation>Au décalage (décimal)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Application Files</source>
        <translation>Fichiers d'application</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNew</name>
    <message>
        <source>Sample files</source>
        <translation>Fichiers d'exemple</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Add 10 files of same type to include the file format in the list.</source>
        <translation>Ajoutez 10 fichiers du même type pour inclure ce format dans la liste.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Sélectionnez un ou plusieurs fichiers à ouvrir</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNextNew</name>
    <message>
        <source>Size unit</source>
        <translation>Unité de taille</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Choose appropriate file group and maximum file size.</source>
        <translation>Choisissez le groupe de fichiers et la taille maximale adaptés.</translation>
    </message>
    <message>
        <source>Select Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Maximum File Size:</source>
        <translation>Taille maximale :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>more sample files required.</source>
        <translation>autres fichiers d'exemple nécessaires.</translation>
    </message>
    <message>
        <source>You need to provide at least 10 sample files to add a new file header.</source>
        <translation>Vous devez fournir au moins 10 fichiers d'exemple pour ajouter un nouvel en-tête.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please fill all the fields</source>
        <translation>Veuillez remplir tous les champs</translation>
    </message>
    <message>
        <source>Please enter file size between 1 KB and 2048 MB</source>
        <translation>Saisissez une taille comprise entre 1 KB et 2048 MB</translation>
    </message>
    <message>
        <source>Invalid format of header.
Enter file header in hexadecimal (max 8 bytes e.g. 01 ff 0c d1 f4 00 03 05).</source>
        <translation>Format d'en-tête non valide.
Saisissez l'en-tête en hexadécimal (8 octets au plus, ex. 01 ff 0c d1 f4 00 03 05).</translation>
    </message>
    <message>
        <source>Please enter an offset between 0 and 511</source>
        <translation>Saisissez un décalage compris entre 0 et 511</translation>
    </message>
    <message>
        <source>The header must end within the first 512 bytes of the file</source>
        <translation>L'en-tête doit se terminer dans les 512 premiers octets du fichier</translation>
    </message>
    <message>
        <source>No Signature Found</source>
        <translation>Aucune signature trouvée</translation>
    </message>
    <message>
        <source>Please fill the file size</source>
        <translation>Veuillez indiquer la taille du fichier</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>Ce type de fichier n'existe pas</translation>
    </message>
</context>
    <context>
        <name>FileTypeKinds</name>
        <message>
            <source>%1 Raw Image</source>
            <translation>Image RAW %1</translation>
        </message>
        <message>
            <source>%1 Data File</source>
            <translation>Fichier de données %1</translation>
        </message>
        <message>
            <source>%1 Image</source>
            <translation>Image %1</translation>
        </message>
        <message>
            <source>%1 Document</source>
            <translation>Document %1</translation>
        </message>
        <message>
            <source>%1 Video</source>
            <translation>Vidéo %1</translation>
        </message>
        <message>
            <source>%1 Audio</source>
            <translation>Audio %1</translation>
        </message>
        <message>
            <source>%1 Archive</source>
            <translation>Archive %1</translation>
        </message>
        <message>
            <source>%1 Drawing</source>
            <translation>Dessin %1</translation>
        </message>
        <message>
            <source>%1 Database</source>
            <translation>Base de données %1</translation>
        </message>
        <message>
            <source>%1 Message</source>
            <translation>Message %1</translation>
        </message>
        <message>
            <source>%1 Multimedia</source>
            <translation>Multimédia %1</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>Fichier %1</translation>
        </message>
        <message>
            <source>%1 Movie</source>
            <translation>Film %1</translation>
        </message>
        <message>
            <source>%1 Module</source>
            <translation>Module %1</translation>
        </message>
        <message>
            <source>%1 Worksheet</source>
            <translation>Feuille de calcul %1</translation>
        </message>
        <message>
            <source>%1 Template</source>
            <translation>Modèle %1</translation>
        </message>
        <message>
            <source>%1 Stream</source>
            <translation>Flux %1</translation>
        </message>
        <message>
            <source>%1 Package</source>
            <translation>Paquet %1</translation>
        </message>
        <message>
            <source>%1 Presentation</source>
            <translation>Présentation %1</translation>
        </message>
        <message>
            <source>%1 Spreadsheet</source>
            <translation>Classeur %1</translation>
        </message>
        <message>
            <source>%1 Project</source>
            <translation>Projet %1</translation>
        </message>
        <message>
            <source>%1 Sequence</source>
            <translation>Séquence %1</translation>
        </message>
    </context>
</TS>
