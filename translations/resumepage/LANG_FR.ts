<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Resume Recovery</source>
        <translation>Reprendre la récupération</translation>
    </message>
    <message>
        <source>Enter APFS Volume Password</source>
        <translation>Mot de passe du volume APFS</translation>
    </message>
    <message>
        <source>Select the scan information and click on 'Resume' to resume recovery.</source>
        <translation>Choisissez les informations d&apos;analyse et cliquez sur « Reprendre » pour reprendre la récupération.</translation>
    </message>
    <message>
        <source>Add scan information to the list</source>
        <translation>Ajouter des informations d&apos;analyse à la liste</translation>
    </message>
    <message>
        <source>Remove scan information from the list</source>
        <translation>Retirer des informations d&apos;analyse de la liste</translation>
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
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Checking connected drives...</source>
        <translation>Vérification des lecteurs connectés...</translation>
    </message>
    <message>
        <source>Refreshing list...</source>
        <translation>Actualisation de la liste...</translation>
    </message>
    <message>
        <source>Refreshing Drive List, Please wait...</source>
        <translation>Actualisation de la liste des lecteurs, veuillez patienter...</translation>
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
        <source>Invalid Saved Scan</source>
        <translation>Analyse enregistrée non valide</translation>
    </message>
    <message>
        <source>It is not a valid scan file.</source>
        <translation>Ce n&apos;est pas un fichier d&apos;analyse valide.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Forensic.</source>
        <translation>Choisissez un fichier d&apos;analyse valide créé par Veltran Data Forensic.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Forensic ToolKit.</source>
        <translation>Choisissez un fichier d&apos;analyse valide créé par Veltran Forensic ToolKit.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Recovery.</source>
        <translation>Choisissez un fichier d&apos;analyse valide créé par Veltran Data Recovery.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Zudev Ororudod.</source>
        <translation>Choisissez un fichier d&apos;analyse valide créé par Veltran Zudev Ororudod.</translation>
    </message>
    <message>
        <source>Incompatible Saved Scan</source>
        <translation>Analyse enregistrée incompatible</translation>
    </message>
    <message>
        <source>Selected scan information is incompatible as it was saved using an older version of the software. You need to rescan the drive to recover data.</source>
        <translation>Les informations d&apos;analyse choisies sont incompatibles car elles ont été enregistrées par une ancienne version du logiciel. Analysez à nouveau le lecteur pour récupérer les données.</translation>
    </message>
    <message>
        <source>Source Not Found</source>
        <translation>Source introuvable</translation>
    </message>
    <message>
        <source>Please make sure to connect the media whose scan information is being used for recovery.</source>
        <translation>Connectez le support dont les informations d&apos;analyse servent à la récupération.</translation>
    </message>
    <message>
        <source>If scan information is of an image file please verify that it is present at the same location.</source>
        <translation>Si les informations d&apos;analyse concernent un fichier image, vérifiez qu&apos;il se trouve toujours au même emplacement.</translation>
    </message>
    <message>
        <source>Drive/Media or Image Name : </source>
        <translation>Lecteur/support ou nom de l&apos;image : </translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>QVN Scan</source>
        <translation>QVN Scan</translation>
    </message>
    <message>
        <source>QVM Scan</source>
        <translation>QVM Scan</translation>
    </message>
    <message>
        <source>SaveScanInformation</source>
        <translation>Enregistrer les informations d&apos;analyse</translation>
    </message>
    <message>
        <source>Save Scan Information</source>
        <translation>Enregistrer les informations d&apos;analyse</translation>
    </message>
    <message>
        <source>The scan information of this source cannot be saved.</source>
        <translation>Les informations d&apos;analyse de cette source ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Destination non valide</translation>
    </message>
    <message>
        <source>You can't save on the partition from which you are recovering data. Select a different partition to proceed.</source>
        <translation>Vous ne pouvez pas enregistrer sur la partition dont vous récupérez les données. Choisissez une autre partition.</translation>
    </message>
    <message>
        <source>Saving scan information, Please wait...</source>
        <translation>Enregistrement des informations d&apos;analyse, veuillez patienter...</translation>
    </message>
    <message>
        <source>Save Scan Aborted</source>
        <translation>Enregistrement de l&apos;analyse interrompu</translation>
    </message>
    <message>
        <source>Scan information saving aborted.</source>
        <translation>L&apos;enregistrement des informations d&apos;analyse a été interrompu.</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>Analyse enregistrée</translation>
    </message>
    <message>
        <source>Scan information is saved successfully.</source>
        <translation>Les informations d&apos;analyse ont été enregistrées.</translation>
    </message>
    <message>
        <source>Scan information could not be saved.</source>
        <translation>Les informations d&apos;analyse n&apos;ont pas pu être enregistrées.</translation>
    </message>
</context>
</TS>
