<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Current file</source>
        <translation>Fichier en cours</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Generate the hash</source>
        <translation>Générer le hachage</translation>
    </message>
    <message>
        <source>Saving Data</source>
        <translation>Enregistrement des données</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>Interrompre l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Abort hash generation</source>
        <translation>Interrompre le hachage</translation>
    </message>
    <message>
        <source>Saving cannot be resumed from the current stage.</source>
        <translation>L&apos;enregistrement ne pourra pas reprendre à partir de ce point.</translation>
    </message>
    <message>
        <source>Hash generation cannot be resumed from the current stage.</source>
        <translation>Le hachage ne pourra pas reprendre à partir de ce point.</translation>
    </message>
    <message>
        <source>Do you wish to abort the recovery?</source>
        <translation>Voulez-vous interrompre la récupération ?</translation>
    </message>
    <message>
        <source>Do you wish to abort the hash generation?</source>
        <translation>Voulez-vous interrompre le hachage ?</translation>
    </message>
</context>
<context>
    <name>QFileExistDlg</name>
    <message>
        <source>File Exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Rename To:</source>
        <translation>Renommer en :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Tout renommer</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Tout ignorer</translation>
    </message>
</context>
<context>
    <name>QAbortSaving</name>
    <message>
        <source>Continue Saving</source>
        <translation>Poursuivre l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Save File &amp;&amp; Abort</source>
        <translation>Enregistrer &amp;&amp; interrompre</translation>
    </message>
    <message>
        <source>Abort Immediately</source>
        <translation>Interrompre immédiatement</translation>
    </message>
    <message>
        <source>  is not saved completely. Click appropriate button to proceed.</source>
        <translation>  n&apos;est pas entièrement enregistré. Choisissez comment continuer.</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>Interrompre l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>QInfoDlg</name>
    <message>
        <source>Reading Error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Do this for all files</source>
        <translation>Pour tous les fichiers</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>QSavingMainWindow</name>
    <message>
        <source>Invalid Destination</source>
        <translation>Destination non valide</translation>
    </message>
    <message>
        <source>No destination folder is chosen. Choose a folder or type its path.</source>
        <translation>Aucun dossier de destination n&apos;est choisi. Choisissez un dossier ou saisissez son chemin.</translation>
    </message>
    <message>
        <source>The destination is not a folder that can be written to. Choose a different folder.</source>
        <translation>La destination n&apos;est pas un dossier accessible en écriture. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Select Destination path and click &apos;Save&apos;.</source>
        <translation>Choisissez le dossier de destination et cliquez sur « Enregistrer ».</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>SavingSettingsWindow</name>
    <message>
        <source>Filter entries</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>Compression </source>
        <translation>Compression </translation>
    </message>
    <message>
        <source>Recovery </source>
        <translation>Étendue </translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Create Zip File</source>
        <translation>Créer un ZIP</translation>
    </message>
    <message>
        <source>Zip each file individually</source>
        <translation>Un ZIP par fichier</translation>
    </message>
    <message>
        <source>Zip to a single file</source>
        <translation>Tout dans un seul ZIP</translation>
    </message>
    <message>
        <source>All files and  folders (Exclude deleted)</source>
        <translation>Tous les fichiers et dossiers (sans supprimés)</translation>
    </message>
    <message>
        <source>All files and folders (Include Deleted)</source>
        <translation>Tous les fichiers et dossiers (avec supprimés)</translation>
    </message>
    <message>
        <source>Only deleted files and folders</source>
        <translation>Seulement les fichiers et dossiers supprimés</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file filter while saving selected data. If not present in the list, put your file extensions delimited by comma in below editbox (e.g. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Indiquez quels types de fichiers enregistrer. S&apos;il manque un type dans la liste, saisissez ses extensions séparées par des virgules dans le champ ci-dessous (p. ex. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Include these files only</source>
        <translation>Seulement ces fichiers</translation>
    </message>
    <message>
        <source>Exclude these files only</source>
        <translation>Sauf ces fichiers</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Supprimer le filtre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>More Saving Options</source>
        <translation>Plus d&apos;options d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Graphics Files(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</source>
        <translation>Images(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</translation>
    </message>
    <message>
        <source>Video Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>Vidéos(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Audio Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</source>
        <translation>Fichiers audio(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</translation>
    </message>
    <message>
        <source>Document Files(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>Documents(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Web Documents(*.html,*.htm,*.stm,*.shtml)</source>
        <translation>Documents web(*.html,*.htm,*.stm,*.shtml)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</source>
        <translation>Fichiers compressés(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</translation>
    </message>
    <message>
        <source>Programming Files(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</source>
        <translation>Fichiers de programmation(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</source>
        <translation>Fichiers d&apos;applications(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</translation>
    </message>
</context>
</TS>
