<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>RAIDBuildDialog</name>
    <message>
        <source>RAID Reconstruction</source>
        <translation>Reconstruction RAID</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Move disks to reconstruct RAID</source>
        <translation>Déplacez les disques pour reconstruire le RAID</translation>
    </message>
    <message>
        <source>Set the disk order as per RAID config</source>
        <translation>Ordre des disques selon la config. RAID</translation>
    </message>
    <message>
        <source>RAID Parity Order Map</source>
        <translation>Carte de l'ordre de parité RAID</translation>
    </message>
    <message>
        <source>Auto determine RAID parameters</source>
        <translation>Déterminer automatiquement les paramètres RAID</translation>
    </message>
    <message>
        <source>Successfully rebuilds RAID in most of the cases</source>
        <translation>Reconstruit le RAID dans la plupart des cas</translation>
    </message>
    <message>
        <source>Manually select RAID parameters</source>
        <translation>Sélectionner manuellement les paramètres RAID</translation>
    </message>
    <message>
        <source>Choose parameters manually to reconstruct RAID</source>
        <translation>Choisissez les paramètres pour reconstruire le RAID</translation>
    </message>
    <message>
        <source>Select Start Sectors</source>
        <translation>Sélectionner les secteurs de début</translation>
    </message>
    <message>
        <source>Select Strip/Block size</source>
        <translation>Sélectionner la taille de bande/bloc</translation>
    </message>
    <message>
        <source>Select Parity Order/Rotation</source>
        <translation>Sélectionner l'ordre/la rotation de parité</translation>
    </message>
    <message>
        <source>Select Parity Repetition/Delay</source>
        <translation>Sélectionner la répétition/le délai de parité</translation>
    </message>
    <message>
        <source>RAID 6 Type</source>
        <translation>Type de RAID 6</translation>
    </message>
    <message>
        <source>Select one or more probable start sectors.</source>
        <translation>Sélectionnez un ou plusieurs secteurs de début probables.</translation>
    </message>
    <message>
        <source>Add start sector, if not listed here (Max 32 entries)</source>
        <translation>Ajoutez un secteur de début s'il n'est pas listé (32 entrées max.)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Select one or more block size</source>
        <translation>Sélectionnez une ou plusieurs tailles de bloc</translation>
    </message>
    <message>
        <source>Select one or more Parity Order</source>
        <translation>Sélectionnez un ou plusieurs ordres de parité</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>Construire RAID</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>N° disque</translation>
    </message>
    <message>
        <source>Disk Make</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <source>RAID Start Sector</source>
        <translation>Secteur de début</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Disques</translation>
    </message>
    <message>
        <source>RAID disk order</source>
        <translation>Ordre des disques RAID</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Inutilisé</translation>
    </message>
    <message>
        <source>Add disk</source>
        <translation>Ajouter un disque</translation>
    </message>
    <message>
        <source>Remove disk</source>
        <translation>Retirer le disque</translation>
    </message>
    <message>
        <source>Move disk up</source>
        <translation>Monter le disque</translation>
    </message>
    <message>
        <source>Move disk down</source>
        <translation>Descendre le disque</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Start sectors</source>
        <translation>Secteurs de début</translation>
    </message>
    <message>
        <source>Block sizes</source>
        <translation>Tailles de bloc</translation>
    </message>
    <message>
        <source>Parity orders</source>
        <translation>Ordres de parité</translation>
    </message>
    <message>
        <source>Parity delay</source>
        <translation>Délai de parité</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>Secteur de début</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Left Synchronous (backward dynamic)</source>
        <translation>Gauche synchrone (arrière dynamique)</translation>
    </message>
    <message>
        <source>Left Asynchronous (backward)</source>
        <translation>Gauche asynchrone (arrière)</translation>
    </message>
    <message>
        <source>Right Synchronous (forward dynamic)</source>
        <translation>Droite synchrone (avant dynamique)</translation>
    </message>
    <message>
        <source>Right Asynchronous (forward)</source>
        <translation>Droite asynchrone (avant)</translation>
    </message>
    <message>
        <source>Raid 6 - Reed Solomon</source>
        <translation>RAID 6 - Reed-Solomon</translation>
    </message>
    <message>
        <source>Missing or Corrupt</source>
        <translation>Manquant ou corrompu</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>Disque RAID</translation>
    </message>
    <message>
        <source>RAID Disk1</source>
        <translation>Disque RAID 1</translation>
    </message>
    <message>
        <source>RAID Disk2</source>
        <translation>Disque RAID 2</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disque sans nom</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Unable to add more sectors.
Max entries added.</source>
        <translation>Impossible d'ajouter d'autres secteurs.
Nombre maximal atteint.</translation>
    </message>
    <message>
        <source>The disk of row %1 cannot be read.</source>
        <translation>Le disque de la ligne %1 est illisible.</translation>
    </message>
    <message>
        <source>The RAID start sector of row %1 is not a sector number.</source>
        <translation>Le secteur de début RAID de la ligne %1 n'est pas un numéro de secteur.</translation>
    </message>
    <message>
        <source>Select at least 2 disks to Build RAID.</source>
        <translation>Sélectionnez au moins 2 disques pour construire le RAID.</translation>
    </message>
    <message>
        <source>Select at least 3 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>Sélectionnez au moins 3 disques pour construire le RAID.
Ajoutez un disque « Manquant ou corrompu » pour remplacer un disque défaillant.</translation>
    </message>
    <message>
        <source>Select at least 4 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>Sélectionnez au moins 4 disques pour construire le RAID.
Ajoutez un disque « Manquant ou corrompu » pour remplacer un disque défaillant.</translation>
    </message>
    <message>
        <source>Select at least one block size.</source>
        <translation>Sélectionnez au moins une taille de bloc.</translation>
    </message>
    <message>
        <source>Select at least one parity order.</source>
        <translation>Sélectionnez au moins un ordre de parité.</translation>
    </message>
    <message>
        <source>Select at least one sector size.</source>
        <translation>Sélectionnez au moins un secteur.</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Manquant</translation>
    </message>
</context>
<context>
    <name>RAIDMainPageWdgt</name>
    <message>
        <source>RAID Recovery</source>
        <translation>Récupération RAID</translation>
    </message>
    <message>
        <source>Recover data from RAID 0, RAID 5 and RAID 6. Connect the storage drives of the RAID configuration to your computer without the RAID Controller card and proceed with recovery process.</source>
        <translation>Récupérez les données de RAID 0, RAID 5 et RAID 6. Connectez les disques du RAID à l'ordinateur sans la carte contrôleur RAID, puis lancez la récupération.</translation>
    </message>
</context>
<context>
    <name>RAIDProcessDialog</name>
    <message>
        <source>Select Constructed RAID</source>
        <translation>Choisir le RAID construit</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Scanning RAID Drives</source>
        <translation>Analyse des disques RAID</translation>
    </message>
    <message>
        <source>Show Volume List</source>
        <translation>Afficher les volumes</translation>
    </message>
    <message>
        <source>Create Virtual RAID Drive</source>
        <translation>Créer un disque RAID virtuel</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Searching RAID Partitions...</source>
        <translation>Recherche des partitions RAID...</translation>
    </message>
    <message>
        <source>Lab Services</source>
        <translation>Services de laboratoire</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Parity Order</source>
        <translation>Ordre de parité</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>Result number</source>
        <translation>Numéro de résultat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Scanning for RAID Partitions</source>
        <translation>Recherche de partitions RAID</translation>
    </message>
    <message>
        <source>Partitions found</source>
        <translation>Partitions trouvées</translation>
    </message>
    <message>
        <source>HDD Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Select probable RAID reconstruction from above list and click 'Show Volume List' button. You can select only one list at a time.</source>
        <translation>Choisissez ci-dessus la reconstruction RAID probable et cliquez sur « Afficher les volumes ». Une seule liste à la fois.</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Information importante</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Sans parité</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>Aucune partition RAID trouvée avec ces paramètres.</translation>
    </message>
    <message>
        <source>It is recommended to avail 'Lab Services' for data recovery from your RAID.</source>
        <translation>Nous recommandons les « Services de laboratoire » pour récupérer les données de votre RAID.</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>Construire le RAID</translation>
    </message>
    <message>
        <source>Try again by providing different set of parameters.</source>
        <translation>Réessayez avec d'autres paramètres.</translation>
    </message>
    <message>
        <source>No RAID Partitions found. Create virtual RAID hard drive to search for lost partitions.</source>
        <translation>Aucune partition RAID trouvée. Créez un disque RAID virtuel pour rechercher les partitions perdues.</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>L'analyse ne pourra pas reprendre à partir de ce stade.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>Voulez-vous interrompre l'analyse ?</translation>
    </message>
    <message>
        <source>Abort Process</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Select RAID</source>
        <translation>Choisir le RAID</translation>
    </message>
    <message>
        <source>Select RAID from the list to proceed.</source>
        <translation>Choisissez un RAID dans la liste pour continuer.</translation>
    </message>
    <message>
        <source>Do you want to go back to reconstruct RAID again with new parameters ?</source>
        <translation>Voulez-vous revenir en arrière pour reconstruire le RAID avec de nouveaux paramètres ?</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>Reconstruire le RAID</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>Choisir une partition</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files. If your partition is not listed below, select Physical Disk and click 'Scan' to search for lost partition.</source>
        <translation>Choisissez une partition à analyser et récupérer. Si elle n'est pas listée, choisissez le disque physique et cliquez sur « Scan ».</translation>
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
        <source>Reconstruct RAID</source>
        <translation>Reconstruire le RAID</translation>
    </message>
    <message>
        <source>Load Reconstructed RAID</source>
        <translation>Charger le RAID reconstruit</translation>
    </message>
    <message>
        <source>Media Name</source>
        <translation>Nom du support</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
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
        <source>Disk No</source>
        <translation>N° de disque</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>Partitions</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Numéro de lecteur</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Type d'entrée</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Type de source</translation>
    </message>
    <message>
        <source>Source count</source>
        <translation>Nombre de sources</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disque physique</translation>
    </message>
    <message>
        <source>Virtual Drive</source>
        <translation>Lecteur virtuel</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Actualisation de la liste des lecteurs, veuillez patienter...</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Actualisation</translation>
    </message>
</context>
<context>
    <name>RaidSearch</name>
    <message>
        <source>At most %1 disks can be searched.</source>
        <translation>Au plus %1 disques peuvent être analysés.</translation>
    </message>
    <message>
        <source>Block size %1 KB is not possible.</source>
        <translation>Une taille de bloc de %1 Ko n'est pas possible.</translation>
    </message>
    <message>
        <source>Left Asynchronous</source>
        <translation>Gauche asynchrone</translation>
    </message>
    <message>
        <source>Left Synchronous</source>
        <translation>Gauche synchrone</translation>
    </message>
    <message>
        <source>Parity order %1 is not known.</source>
        <translation>L'ordre de parité %1 est inconnu.</translation>
    </message>
    <message>
        <source>RAID %1 cannot be rebuilt with %2 missing disks.</source>
        <translation>Le RAID %1 ne peut pas être reconstruit avec %2 disques manquants.</translation>
    </message>
    <message>
        <source>RAID level %1 cannot be rebuilt.</source>
        <translation>Le niveau RAID %1 ne peut pas être reconstruit.</translation>
    </message>
    <message>
        <source>Right Asynchronous</source>
        <translation>Droite asynchrone</translation>
    </message>
    <message>
        <source>Right Synchronous</source>
        <translation>Droite synchrone</translation>
    </message>
    <message>
        <source>Select at least %1 disks to Build RAID.</source>
        <translation>Sélectionnez au moins %1 disques pour construire le RAID.</translation>
    </message>
    <message>
        <source>Select at most %1 start sectors.</source>
        <translation>Sélectionnez au plus %1 secteurs de départ.</translation>
    </message>
    <message>
        <source>Select at most 16 block sizes.</source>
        <translation>Sélectionnez au plus 16 tailles de bloc.</translation>
    </message>
    <message>
        <source>Start sector %1 is not possible.</source>
        <translation>Le secteur de départ %1 n'est pas possible.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>L'ordre des membres ne correspond pas aux disques.</translation>
    </message>
    <message>
        <source>The parity delay must be 1 to 32.</source>
        <translation>Le délai de parité doit être compris entre 1 et 32.</translation>
    </message>
    <message>
        <source>The search stops after %1 candidates; %2 were not tried. Select fewer parameters to try them.</source>
        <translation>La recherche s'arrête après %1 candidats ; %2 n'ont pas été essayés. Sélectionnez moins de paramètres pour les essayer.</translation>
    </message>
    <message>
        <source>The search was stopped after %1 of %2 candidates.</source>
        <translation>La recherche a été arrêtée après %1 candidats sur %2.</translation>
    </message>
</context>
<context>
    <name>RaidDetection</name>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>Aucune partition RAID trouvée avec ces paramètres.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>L'ordre des membres ne correspond pas aux disques.</translation>
    </message>
    <message>
        <source>Virtual RAID</source>
        <translation>RAID virtuel</translation>
    </message>
    <message>
        <source>Dynamic volumes</source>
        <translation>Volumes dynamiques</translation>
    </message>
    <message>
        <source>No member holds a dynamic-disk header.</source>
        <translation>Aucun membre ne contient d'en-tête de disque dynamique.</translation>
    </message>
    <message>
        <source>The dynamic-disk database cannot be read.</source>
        <translation>La base de données du disque dynamique est illisible.</translation>
    </message>
    <message>
        <source>The dynamic-disk database is incomplete.</source>
        <translation>La base de données du disque dynamique est incomplète.</translation>
    </message>
    <message>
        <source>The dynamic-disk database lists %1 disks for %2 members.</source>
        <translation>La base de données du disque dynamique indique %1 disques pour %2 membres.</translation>
    </message>
</context>
</TS>
