<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>ForensicCasePopUpDlg</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Forensic - Create New Case</source>
        <translation>Forensique - Créer un dossier</translation>
    </message>
    <message>
        <source>To create a new case, click 'Create New Case' or 'Load Case' to continue working with an existing case.</source>
        <translation>Cliquez sur « Créer un dossier » ou sur « Charger un dossier » pour reprendre un dossier existant.</translation>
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
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ForensicDriveListWdgt</name>
    <message>
        <source>Create New Case</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Select evidence drive to create a new case.</source>
        <translation>Choisissez le lecteur de preuve du nouveau dossier.</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Lecteurs connectés</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Disques physiques</translation>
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
        <source>Refreshing drive list, Please wait...</source>
        <translation>Actualisation de la liste des lecteurs, veuillez patienter...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Actualisation du lecteur</translation>
    </message>
    <message>
        <source>Choose an evidence to create case.</source>
        <translation>Choisissez une preuve pour créer le dossier.</translation>
    </message>
</context>
<context>
    <name>ForensicFormWdgt</name>
    <message>
        <source>Case Details</source>
        <translation>Détails du dossier</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Numéro de dossier</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>Saisissez un numéro de dossier.</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Numéro de preuve</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>Saisissez un numéro de preuve.</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Nom de l'examinateur</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>Saisissez le nom de l'examinateur.</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Description unique</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>Saisissez une description unique.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>Saisissez des notes sur le dossier.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWdgt</name>
    <message>
        <source>New Case Options</source>
        <translation>Options du nouveau dossier</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Choisir l'emplacement</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Enter case name to proceed.</source>
        <translation>Saisissez le nom du dossier pour continuer.</translation>
    </message>
    <message>
        <source>Destination Path</source>
        <translation>Chemin de destination</translation>
    </message>
    <message>
        <source>Enter destination path to save case.</source>
        <translation>Saisissez le chemin de destination du dossier.</translation>
    </message>
    <message>
        <source>Fragment Size</source>
        <translation>Taille des fragments</translation>
    </message>
    <message>
        <source>Fragment size needs to be entered.</source>
        <translation>Saisissez une taille de fragment.</translation>
    </message>
    <message>
        <source>Fragment size must be greater than 500 MB.</source>
        <translation>La taille des fragments doit dépasser 500 MB.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Encase (E01)</source>
        <translation>Encase (E01)</translation>
    </message>
    <message>
        <source>DD (001)</source>
        <translation>DD (001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWdgt</name>
    <message>
        <source>Physical Disk: </source>
        <translation>Disque physique : </translation>
    </message>
    <message>
        <source>CD: </source>
        <translation>CD : </translation>
    </message>
    <message>
        <source>Removable Disk: </source>
        <translation>Disque amovible : </translation>
    </message>
    <message>
        <source>Local Disk: </source>
        <translation>Disque local : </translation>
    </message>
    <message>
        <source>Creating Case</source>
        <translation>Création du dossier</translation>
    </message>
    <message>
        <source>Case Summary</source>
        <translation>Résumé du dossier</translation>
    </message>
    <message>
        <source>No evidence or case details were chosen.</source>
        <translation>Aucune preuve ni aucun détail de dossier n'a été choisi.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Fichier unique</translation>
    </message>
    <message>
        <source>Fragmented File</source>
        <translation>Fichier fragmenté</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Start Sector: </source>
        <translation>Secteur de début : </translation>
    </message>
    <message>
        <source>End Sector: </source>
        <translation>Secteur de fin : </translation>
    </message>
    <message>
        <source>Case creation cannot be resumed from the current stage.</source>
        <translation>La création ne pourra pas reprendre à partir de ce stade.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>Voulez-vous interrompre le processus ?</translation>
    </message>
    <message>
        <source>Abort Case Creation</source>
        <translation>Interrompre la création</translation>
    </message>
    <message>
        <source>Case Creation Stopped</source>
        <translation>Création interrompue</translation>
    </message>
    <message>
        <source>Case creation was stopped. The image holds the %1 sectors read before the stop.</source>
        <translation>La création a été interrompue. L'image contient les %1 secteurs lus avant l'arrêt.</translation>
    </message>
    <message>
        <source>Case Creation Failed</source>
        <translation>Échec de la création</translation>
    </message>
    <message>
        <source>The case could not be created.</source>
        <translation>Impossible de créer le dossier.</translation>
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
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Encase (.E01)</source>
        <translation>Encase (.E01)</translation>
    </message>
    <message>
        <source>DD (.001)</source>
        <translation>DD (.001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWidget</name>
    <message>
        <source>Case Details:</source>
        <translation>Détails du dossier :</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Numéro de dossier :</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Numéro de preuve :</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Nom de l'examinateur :</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Description unique :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Image File Type:</source>
        <translation>Type de fichier image :</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compression :</translation>
    </message>
    <message>
        <source>Fragment Size:</source>
        <translation>Taille des fragments :</translation>
    </message>
    <message>
        <source>Image Hash:</source>
        <translation>Hachage de l'image :</translation>
    </message>
    <message>
        <source>Evidence Drive:</source>
        <translation>Lecteur de preuve :</translation>
    </message>
    <message>
        <source>Destination Path:</source>
        <translation>Chemin de destination :</translation>
    </message>
    <message>
        <source>Reading Sectors:</source>
        <translation>Secteurs lus :</translation>
    </message>
</context>
<context>
    <name>ImageCreatedMessageDlg</name>
    <message>
        <source>Case Created</source>
        <translation>Dossier créé</translation>
    </message>
    <message>
        <source>Case created successfully.</source>
        <translation>Le dossier a été créé.</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWidget</name>
    <message>
        <source>Image Type</source>
        <translation>Type d'image</translation>
    </message>
    <message>
        <source>You can choose either Encase (E01) or DD (001) image type.</source>
        <translation>Choisissez le type d'image Encase (E01) ou DD (001).</translation>
    </message>
    <message>
        <source>Compression Type</source>
        <translation>Type de compression</translation>
    </message>
    <message>
        <source>Compression level to be used for the evidence aquisition.</source>
        <translation>Niveau de compression de l'acquisition de la preuve.</translation>
    </message>
    <message>
        <source>Fragmentation Type</source>
        <translation>Type de fragmentation</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>Fragmented</source>
        <translation>Fragmenté</translation>
    </message>
    <message>
        <source>(Fragment Size)</source>
        <translation>(Taille)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>Hachage</translation>
    </message>
    <message>
        <source>Generated hash will be saved in a log file.</source>
        <translation>Le hachage généré sera enregistré dans un journal.</translation>
    </message>
    <message>
        <source>Verify after aquiring evidence</source>
        <translation>Vérifier après l'acquisition</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>(No extension required)</source>
        <translation>(sans extension)</translation>
    </message>
    <message>
        <source>Destination folder to save case</source>
        <translation>Emplacement d'enregistrement du dossier</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
</context>
<context>
    <name>ForensicFormWidget</name>
    <message>
        <source>These details help you identify the case and will also be used in the case report.</source>
        <translation>Ces détails identifient le dossier et figureront dans son rapport.</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Numéro de dossier :</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Numéro de preuve :</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Nom de l'examinateur :</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Description unique :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
</context>
</TS>
