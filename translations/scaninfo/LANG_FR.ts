<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>MsgInfoDlg</name>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>Analyse terminée avec succès !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>Analyse terminée</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>fichiers trouvés dans</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>dossiers</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>de données récupérables.</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to view all the data found in the Deep Scan.</source>
        <translation>Cliquez sur « OK » pour voir toutes les données trouvées par l&apos;analyse approfondie.</translation>
    </message>
    <message>
        <source>In case you do not find what you are looking for, please click on &apos;Deep Scan&apos; at the bottom of the results window for better results.</source>
        <translation>Si vous ne trouvez pas ce que vous cherchez, cliquez sur « Analyse approfondie » en bas de la fenêtre des résultats.</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>Untitled Disk</source>
        <translation>Disque sans nom</translation>
    </message>
    <message>
        <source>Saving the scan of this file system is not supported yet.</source>
        <translation>L&apos;enregistrement de l&apos;analyse de ce système de fichiers n&apos;est pas encore pris en charge.</translation>
    </message>
    <message>
        <source>There is no scan to save.</source>
        <translation>Il n&apos;y a aucune analyse à enregistrer.</translation>
    </message>
    <message>
        <source>Invalid Handle</source>
        <translation>Descripteur non valide</translation>
    </message>
    <message>
        <source>The scan information could not be written: %1</source>
        <translation>Les informations d&apos;analyse n&apos;ont pas pu être écrites : %1</translation>
    </message>
    <message>
        <source>The scan file is damaged: %1</source>
        <translation>Le fichier d&apos;analyse est endommagé : %1</translation>
    </message>
    <message>
        <source>the FAT copy is cut short.</source>
        <translation>la copie de la FAT est tronquée.</translation>
    </message>
    <message>
        <source>the cluster map is cut short.</source>
        <translation>la carte des clusters est tronquée.</translation>
    </message>
    <message>
        <source>the folder records are cut short.</source>
        <translation>les entrées de dossiers sont tronquées.</translation>
    </message>
    <message>
        <source>the $MFT run list is cut short.</source>
        <translation>la liste des extensions de $MFT est tronquée.</translation>
    </message>
    <message>
        <source>the journal records are cut short.</source>
        <translation>les entrées du journal sont tronquées.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>mémoire insuffisante.</translation>
    </message>
    <message>
        <source>the drive records are cut short.</source>
        <translation>les entrées des lecteurs sont tronquées.</translation>
    </message>
    <message>
        <source>the selected source is cut short.</source>
        <translation>la source choisie est tronquée.</translation>
    </message>
    <message>
        <source>it ends inside a found record.</source>
        <translation>il se termine au milieu d&apos;une entrée trouvée.</translation>
    </message>
    <message>
        <source>the sector size is not possible.</source>
        <translation>la taille de secteur est impossible.</translation>
    </message>
    <message>
        <source>the volume position is not possible.</source>
        <translation>la position du volume est impossible.</translation>
    </message>
    <message>
        <source>The file is not a scan information file.</source>
        <translation>Ce fichier n&apos;est pas un fichier d&apos;informations d&apos;analyse.</translation>
    </message>
    <message>
        <source>Loading a saved scan of this file system is not supported yet.</source>
        <translation>Le chargement d&apos;une analyse enregistrée de ce système de fichiers n&apos;est pas encore pris en charge.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found.</source>
        <translation>La source de l&apos;analyse enregistrée est introuvable.</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found. Please attach %1.</source>
        <translation>La source de l&apos;analyse enregistrée est introuvable. Veuillez connecter %1.</translation>
    </message>
    <message>
        <source>The source of the saved scan could not be opened: %1</source>
        <translation>La source de l&apos;analyse enregistrée n&apos;a pas pu être ouverte : %1</translation>
    </message>
    <message>
        <source>The BitLocker volume of the saved scan could not be unlocked.</source>
        <translation>Le volume BitLocker de l&apos;analyse enregistrée n&apos;a pas pu être déverrouillé.</translation>
    </message>
    <message>
        <source>Error in Scan File</source>
        <translation>Erreur dans le fichier d&apos;analyse</translation>
    </message>
    <message>
        <source>Entries Found</source>
        <translation>Entrées trouvées</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>the file-system part is cut short.</source>
        <translation>la partie système de fichiers est tronquée.</translation>
    </message>
    <message>
        <source>The saved scan could not be taken back.</source>
        <translation>L&apos;analyse enregistrée n&apos;a pas pu être reprise.</translation>
    </message>
</context>
<context>
    <name>LinuxFileSys</name>
    <message>
        <source>The saved ext scan is incomplete.</source>
        <translation>L&apos;analyse ext enregistrée est incomplète.</translation>
    </message>
    <message>
        <source>The ext volume of the saved scan is not found on its source any more.</source>
        <translation>Le volume ext de l&apos;analyse enregistrée ne se trouve plus sur sa source.</translation>
    </message>
    <message>
        <source>The source now holds another ext volume than the saved scan.</source>
        <translation>La source contient maintenant un autre volume ext que l&apos;analyse enregistrée.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disque sans nom</translation>
    </message>
</context>
<context>
    <name>MacFileSys</name>
    <message>
        <source>The saved HFS volume geometry is not possible.</source>
        <translation>La géométrie enregistrée du volume HFS est impossible.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disque sans nom</translation>
    </message>
</context>
<context>
    <name>BTRFS</name>
    <message>
        <source>The saved Btrfs scan is damaged.</source>
        <translation>L&apos;analyse Btrfs enregistrée est endommagée.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disque sans nom</translation>
    </message>
</context>
<context>
    <name>QAPFS</name>
    <message>
        <source>The saved APFS scan is damaged.</source>
        <translation>L&apos;analyse APFS enregistrée est endommagée.</translation>
    </message>
    <message>
        <source>The APFS container of the saved scan was not found on its source.</source>
        <translation>Le conteneur APFS de l&apos;analyse enregistrée est introuvable sur sa source.</translation>
    </message>
    <message>
        <source>The source now holds another APFS container than the saved scan.</source>
        <translation>La source contient maintenant un autre conteneur APFS que l&apos;analyse enregistrée.</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disque sans nom</translation>
    </message>
</context>
</TS>
