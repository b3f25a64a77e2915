<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>RAIDBuildDialog</name>
        <message>
            <source>RAID Reconstruction</source>
            <translation>Reconstruction RAID</translation>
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
            <source>Missing or Corrupt</source>
            <translation>Manquant ou corrompu</translation>
        </message>
        <message>
            <source>Missing</source>
            <translation>Manquant</translation>
        </message>
        <message>
            <source>Disk</source>
            <translation>Disque</translation>
        </message>
        <message>
            <source>Untitled Disk</source>
            <translation>Disque sans nom</translation>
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
            <source>Select at least 2 disks to Build RAID.</source>
            <translation>Sélectionnez au moins 2 disques pour construire le RAID.</translation>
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
    </context>
</TS>
