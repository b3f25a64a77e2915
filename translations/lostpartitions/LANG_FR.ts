<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>FindInfoDialog</name>
    <message>
        <source>Select Folder to find Virtual Machine Image file.</source>
        <translation>Sélectionnez un dossier pour rechercher des images de machines virtuelles.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Find Image</source>
        <translation>Rechercher une image</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Choisir l'emplacement</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>the file is not there</source>
        <translation>le fichier est introuvable</translation>
    </message>
    <message>
        <source>it is not a readable virtual disk</source>
        <translation>ce n'est pas un disque virtuel lisible</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disque sans nom</translation>
    </message>
    <message>
        <source>Searching Partitions</source>
        <translation>Recherche de partitions</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>Sélectionner une partition</translation>
    </message>
    <message>
        <source>Searched Lost Partition History</source>
        <translation>Historique des partitions perdues recherchées</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>Rechercher les partitions perdues</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>Sélectionnez la partition à analyser pour récupérer des fichiers.</translation>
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
        <source>Disk Size: </source>
        <translation>Taille du disque : </translation>
    </message>
    <message>
        <source>Extensive Partition Search</source>
        <translation>Recherche approfondie de partitions</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Cliquez ici</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>Si vous ne trouvez pas les résultats souhaités, cliquez sur 'Analyse approfondie' pour une analyse plus complète.</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Extensive Partition Search' to run more thorough scan.</source>
        <translation>Si vous ne trouvez pas les résultats souhaités, cliquez sur 'Recherche approfondie de partitions' pour une recherche plus complète.</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>À activer en cas de corruption grave pour une analyse complète</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Analyse approfondie</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Genre</translation>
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
        <source>Start Sector</source>
        <translation>Secteur de début</translation>
    </message>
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
        <translation>Genre d'entrée</translation>
    </message>
    <message>
        <source>Lost Partitions Found: </source>
        <translation>Partitions perdues trouvées : </translation>
    </message>
    <message>
        <source>Selected RAID Disk: </source>
        <translation>Disque RAID sélectionné : </translation>
    </message>
    <message>
        <source>Selected Virtual Disk: </source>
        <translation>Disque virtuel sélectionné : </translation>
    </message>
    <message>
        <source>Selected Disk Image: </source>
        <translation>Image disque sélectionnée : </translation>
    </message>
    <message>
        <source>Selected Disk: </source>
        <translation>Disque sélectionné : </translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disque virtuel</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>Disque RAID</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Disque local</translation>
    </message>
    <message>
        <source>Total Lost/Deleted Partitions Found: </source>
        <translation>Total des partitions perdues/supprimées trouvées : </translation>
    </message>
    <message>
        <source>If the desired partition is not visible, run 'Extensive Partition Search'.</source>
        <translation>Si la partition souhaitée n'apparaît pas, lancez la 'Recherche approfondie de partitions'.</translation>
    </message>
    <message>
        <source>Search Complete</source>
        <translation>Recherche terminée</translation>
    </message>
    <message>
        <source>Process to search lost partitions completed.</source>
        <translation>La recherche des partitions perdues est terminée.</translation>
    </message>
    <message>
        <source>Search Aborted</source>
        <translation>Recherche interrompue</translation>
    </message>
    <message>
        <source>Process to search lost partitions aborted.</source>
        <translation>La recherche des partitions perdues a été interrompue.</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Interrompre l'analyse</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>L'analyse ne pourra pas reprendre à cette étape.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>Voulez-vous interrompre l'analyse ?</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>Choisissez une partition à analyser.</translation>
    </message>
    <message>
        <source>Load Scan</source>
        <translation>Charger l'analyse</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information</source>
        <translation>Informations d'analyse des partitions perdues</translation>
    </message>
    <message>
        <source>Veltran Data Recovery Scan</source>
        <translation>Analyse Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>Enregistrer l'analyse</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>Analyse enregistrée</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information is saved successfully.</source>
        <translation>Les informations d'analyse des partitions perdues ont été enregistrées.</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Enregistrer les informations d'analyse des partitions perdues ?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Cliquez sur Oui si vous souhaitez reprendre la récupération plus tard.</translation>
    </message>
</context>
<context>
    <name>LostVolumeSearchWdgt</name>
    <message>
        <source>Go back</source>
        <translation>Revenir en arrière</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Sélectionner un disque</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Disques physiques</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>Choisissez une source dans laquelle rechercher des volumes.</translation>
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
        <translation>Actualisation du lecteur</translation>
    </message>
</context>
<context>
    <name>OnlineNASRecoveryWdgt</name>
    <message>
        <source>Recover NAS Online</source>
        <translation>Récupérer un NAS en ligne</translation>
    </message>
</context>
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Select Partition</source>
        <translation>Sélectionner une partition</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>Sélectionnez la partition à analyser pour récupérer des fichiers.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir en arrière</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Système de fichiers</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>Partitions</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Numéro du lecteur</translation>
    </message>
    <message>
        <source>Drive type</source>
        <translation>Type de lecteur</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Genre d'entrée</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>Fichier non valide</translation>
    </message>
    <message>
        <source>Invalid or corrupted virtual machine image. Select a valid image to recover data.</source>
        <translation>Image de machine virtuelle non valide ou endommagée. Sélectionnez une image valide pour récupérer des données.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>APFS Disk</source>
        <translation>Disque APFS</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Corrupt Image</source>
        <translation>Image endommagée</translation>
    </message>
    <message>
        <source>Corrupt Virtual Machine image.</source>
        <translation>Image de machine virtuelle endommagée.</translation>
    </message>
    <message>
        <source>Select virtual disk and click 'Scan' to search for lost partitions.</source>
        <translation>Sélectionnez le disque virtuel et cliquez sur 'Analyser' pour rechercher les partitions perdues.</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disque virtuel</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disque physique</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>Choisissez une partition à analyser.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>VMware</source>
        <translation>VMware</translation>
    </message>
    <message>
        <source>VirtualBox</source>
        <translation>VirtualBox</translation>
    </message>
    <message>
        <source>VirtualPC</source>
        <translation>VirtualPC</translation>
    </message>
    <message>
        <source>Hyper-V</source>
        <translation>Hyper-V</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>Récupération de machines virtuelles</translation>
    </message>
    <message>
        <source>Select the virtual machine image (VMDK, VDI, VHD, VHDX) to recover data.</source>
        <translation>Sélectionnez l'image de la machine virtuelle (VMDK, VDI, VHD, VHDX) pour récupérer des données.</translation>
    </message>
    <message>
        <source>Add an image to the list</source>
        <translation>Ajouter une image à la liste</translation>
    </message>
    <message>
        <source>Remove an image from the list</source>
        <translation>Retirer une image de la liste</translation>
    </message>
    <message>
        <source>Find VM Image</source>
        <translation>Rechercher une image de VM</translation>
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
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Virtual machine images</source>
        <translation>Images de machines virtuelles</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Type d'image</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>Chemin de l'image</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>VM Images(*.vmdk *.vdi *.vhd *.vhdx)</source>
        <translation>Images de VM(*.vmdk *.vdi *.vhd *.vhdx)</translation>
    </message>
    <message>
        <source>Select VM image</source>
        <translation>Sélectionner une image de VM</translation>
    </message>
    <message>
        <source>Select a listed VM image to mount.</source>
        <translation>Sélectionnez une image de VM de la liste à monter.</translation>
    </message>
    <message>
        <source>Alternatively, click '+' to add a VM image to the list.</source>
        <translation>Vous pouvez aussi cliquer sur '+' pour ajouter une image de VM à la liste.</translation>
    </message>
    <message>
        <source>Select path</source>
        <translation>Sélectionner un chemin</translation>
    </message>
    <message>
        <source>Select a path to search for VM image files.</source>
        <translation>Sélectionnez un chemin dans lequel rechercher des fichiers d'image de VM.</translation>
    </message>
    <message>
        <source>Selected folder: </source>
        <translation>Dossier sélectionné : </translation>
    </message>
    <message>
        <source>Searching in: </source>
        <translation>Recherche dans : </translation>
    </message>
    <message>
        <source>No VM Image Found</source>
        <translation>Aucune image de VM trouvée</translation>
    </message>
    <message>
        <source>No Virtual Machine Image found in the selected folder.</source>
        <translation>Aucune image de machine virtuelle n'a été trouvée dans le dossier sélectionné.</translation>
    </message>
    <message>
        <source>Abort Search</source>
        <translation>Interrompre la recherche</translation>
    </message>
    <message>
        <source>Search process cannot be resumed from the current stage.</source>
        <translation>La recherche ne pourra pas reprendre à cette étape.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>Voulez-vous interrompre l'opération ?</translation>
    </message>
</context>
<context>
    <name>ThreadForSearchVolume</name>
    <message>
        <source>Std Vol </source>
        <translation>Vol std </translation>
    </message>
    <message>
        <source>Adv Vol </source>
        <translation>Vol av </translation>
    </message>
    <message>
        <source>HFS+ Vol </source>
        <translation>Vol HFS+ </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Reading Sector</source>
        <translation>Lecture du secteur</translation>
    </message>
    <message>
        <source>Reading Sector </source>
        <translation>Lecture du secteur </translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
</context>
</TS>
