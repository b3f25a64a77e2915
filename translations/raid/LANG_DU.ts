<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>RAIDBuildDialog</name>
    <message>
        <source>RAID Reconstruction</source>
        <translation>RAID-reconstructie</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Move disks to reconstruct RAID</source>
        <translation>Verplaats schijven om de RAID te reconstrueren</translation>
    </message>
    <message>
        <source>Set the disk order as per RAID config</source>
        <translation>Stel de schijfvolgorde in volgens de RAID-configuratie</translation>
    </message>
    <message>
        <source>RAID Parity Order Map</source>
        <translation>RAID-pariteitsvolgorde</translation>
    </message>
    <message>
        <source>Auto determine RAID parameters</source>
        <translation>RAID-parameters automatisch bepalen</translation>
    </message>
    <message>
        <source>Successfully rebuilds RAID in most of the cases</source>
        <translation>Herbouwt de RAID in de meeste gevallen</translation>
    </message>
    <message>
        <source>Manually select RAID parameters</source>
        <translation>RAID-parameters handmatig kiezen</translation>
    </message>
    <message>
        <source>Choose parameters manually to reconstruct RAID</source>
        <translation>Kies de parameters om de RAID te reconstrueren</translation>
    </message>
    <message>
        <source>Select Start Sectors</source>
        <translation>Startsectoren kiezen</translation>
    </message>
    <message>
        <source>Select Strip/Block size</source>
        <translation>Strip-/blokgrootte kiezen</translation>
    </message>
    <message>
        <source>Select Parity Order/Rotation</source>
        <translation>Pariteitsvolgorde/-rotatie kiezen</translation>
    </message>
    <message>
        <source>Select Parity Repetition/Delay</source>
        <translation>Pariteitsherhaling/-vertraging kiezen</translation>
    </message>
    <message>
        <source>RAID 6 Type</source>
        <translation>RAID 6-type</translation>
    </message>
    <message>
        <source>Select one or more probable start sectors.</source>
        <translation>Kies een of meer waarschijnlijke startsectoren.</translation>
    </message>
    <message>
        <source>Add start sector, if not listed here (Max 32 entries)</source>
        <translation>Voeg een startsector toe als deze ontbreekt (max. 32 items)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Select one or more block size</source>
        <translation>Kies een of meer blokgroottes</translation>
    </message>
    <message>
        <source>Select one or more Parity Order</source>
        <translation>Kies een of meer pariteitsvolgordes</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>RAID opbouwen</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>Schijfnr.</translation>
    </message>
    <message>
        <source>Disk Make</source>
        <translation>Schijfmerk</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Totaal sectoren</translation>
    </message>
    <message>
        <source>RAID Start Sector</source>
        <translation>RAID-startsector</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Schijven</translation>
    </message>
    <message>
        <source>RAID disk order</source>
        <translation>RAID-schijfvolgorde</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Ongebruikt</translation>
    </message>
    <message>
        <source>Add disk</source>
        <translation>Schijf toevoegen</translation>
    </message>
    <message>
        <source>Remove disk</source>
        <translation>Schijf verwijderen</translation>
    </message>
    <message>
        <source>Move disk up</source>
        <translation>Schijf omhoog</translation>
    </message>
    <message>
        <source>Move disk down</source>
        <translation>Schijf omlaag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Start sectors</source>
        <translation>Startsectoren</translation>
    </message>
    <message>
        <source>Block sizes</source>
        <translation>Blokgroottes</translation>
    </message>
    <message>
        <source>Parity orders</source>
        <translation>Pariteitsvolgordes</translation>
    </message>
    <message>
        <source>Parity delay</source>
        <translation>Pariteitsvertraging</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>Startsector</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Left Synchronous (backward dynamic)</source>
        <translation>Links synchroon (achterwaarts dynamisch)</translation>
    </message>
    <message>
        <source>Left Asynchronous (backward)</source>
        <translation>Links asynchroon (achterwaarts)</translation>
    </message>
    <message>
        <source>Right Synchronous (forward dynamic)</source>
        <translation>Rechts synchroon (voorwaarts dynamisch)</translation>
    </message>
    <message>
        <source>Right Asynchronous (forward)</source>
        <translation>Rechts asynchroon (voorwaarts)</translation>
    </message>
    <message>
        <source>Raid 6 - Reed Solomon</source>
        <translation>RAID 6 - Reed-Solomon</translation>
    </message>
    <message>
        <source>Missing or Corrupt</source>
        <translation>Ontbrekend of beschadigd</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID-schijf</translation>
    </message>
    <message>
        <source>RAID Disk1</source>
        <translation>RAID-schijf 1</translation>
    </message>
    <message>
        <source>RAID Disk2</source>
        <translation>RAID-schijf 2</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Naamloze schijf</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Schijf</translation>
    </message>
    <message>
        <source>Unable to add more sectors.
Max entries added.</source>
        <translation>Kan geen sectoren meer toevoegen.
Maximum bereikt.</translation>
    </message>
    <message>
        <source>The disk of row %1 cannot be read.</source>
        <translation>De schijf in rij %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The RAID start sector of row %1 is not a sector number.</source>
        <translation>De RAID-startsector in rij %1 is geen sectornummer.</translation>
    </message>
    <message>
        <source>Select at least 2 disks to Build RAID.</source>
        <translation>Kies minstens 2 schijven om de RAID op te bouwen.</translation>
    </message>
    <message>
        <source>Select at least 3 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>Kies minstens 3 schijven om de RAID op te bouwen.
Voeg een schijf 'Ontbrekend of beschadigd' toe voor een defecte schijf.</translation>
    </message>
    <message>
        <source>Select at least 4 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>Kies minstens 4 schijven om de RAID op te bouwen.
Voeg een schijf 'Ontbrekend of beschadigd' toe voor een defecte schijf.</translation>
    </message>
    <message>
        <source>Select at least one block size.</source>
        <translation>Kies minstens één blokgrootte.</translation>
    </message>
    <message>
        <source>Select at least one parity order.</source>
        <translation>Kies minstens één pariteitsvolgorde.</translation>
    </message>
    <message>
        <source>Select at least one sector size.</source>
        <translation>Kies minstens één startsector.</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Ontbrekend</translation>
    </message>
</context>
<context>
    <name>RAIDMainPageWdgt</name>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID-herstel</translation>
    </message>
    <message>
        <source>Recover data from RAID 0, RAID 5 and RAID 6. Connect the storage drives of the RAID configuration to your computer without the RAID Controller card and proceed with recovery process.</source>
        <translation>Herstel gegevens van RAID 0, RAID 5 en RAID 6. Sluit de schijven van de RAID zonder de RAID-controllerkaart aan op de computer en ga verder met herstel.</translation>
    </message>
</context>
<context>
    <name>RAIDProcessDialog</name>
    <message>
        <source>Select Constructed RAID</source>
        <translation>Opgebouwde RAID kiezen</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Scanning RAID Drives</source>
        <translation>RAID-schijven scannen</translation>
    </message>
    <message>
        <source>Show Volume List</source>
        <translation>Volumelijst tonen</translation>
    </message>
    <message>
        <source>Create Virtual RAID Drive</source>
        <translation>Virtuele RAID-schijf maken</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Searching RAID Partitions...</source>
        <translation>RAID-partities zoeken...</translation>
    </message>
    <message>
        <source>Lab Services</source>
        <translation>Labdiensten</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Startsector</translation>
    </message>
    <message>
        <source>Parity Order</source>
        <translation>Pariteitsvolgorde</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Blokgrootte</translation>
    </message>
    <message>
        <source>Result number</source>
        <translation>Resultaatnummer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Scanning for RAID Partitions</source>
        <translation>Zoeken naar RAID-partities</translation>
    </message>
    <message>
        <source>Partitions found</source>
        <translation>Gevonden partities</translation>
    </message>
    <message>
        <source>HDD Order</source>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>Select probable RAID reconstruction from above list and click 'Show Volume List' button. You can select only one list at a time.</source>
        <translation>Kies hierboven de waarschijnlijke RAID-reconstructie en klik op 'Volumelijst tonen'. U kunt één lijst tegelijk kiezen.</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Belangrijke informatie</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Geen pariteit</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>Geen RAID-partities gevonden met deze parameters.</translation>
    </message>
    <message>
        <source>It is recommended to avail 'Lab Services' for data recovery from your RAID.</source>
        <translation>Voor herstel van uw RAID raden we de 'Labdiensten' aan.</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>RAID opbouwen</translation>
    </message>
    <message>
        <source>Try again by providing different set of parameters.</source>
        <translation>Probeer het opnieuw met andere parameters.</translation>
    </message>
    <message>
        <source>No RAID Partitions found. Create virtual RAID hard drive to search for lost partitions.</source>
        <translation>Geen RAID-partities gevonden. Maak een virtuele RAID-schijf om naar verloren partities te zoeken.</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>Het scannen kan vanaf dit punt niet worden hervat.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>Wilt u het scannen afbreken?</translation>
    </message>
    <message>
        <source>Abort Process</source>
        <translation>Proces afbreken</translation>
    </message>
    <message>
        <source>Select RAID</source>
        <translation>RAID kiezen</translation>
    </message>
    <message>
        <source>Select RAID from the list to proceed.</source>
        <translation>Kies een RAID uit de lijst om door te gaan.</translation>
    </message>
    <message>
        <source>Do you want to go back to reconstruct RAID again with new parameters ?</source>
        <translation>Wilt u teruggaan om de RAID opnieuw te reconstrueren met nieuwe parameters?</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>RAID reconstrueren</translation>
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
        <translation>Partitie kiezen</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files. If your partition is not listed below, select Physical Disk and click 'Scan' to search for lost partition.</source>
        <translation>Kies een partitie om te scannen en te herstellen. Staat uw partitie er niet bij, kies dan de fysieke schijf en klik op 'Scan'.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ga terug</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>RAID reconstrueren</translation>
    </message>
    <message>
        <source>Load Reconstructed RAID</source>
        <translation>Gereconstrueerde RAID laden</translation>
    </message>
    <message>
        <source>Media Name</source>
        <translation>Medianaam</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Bestandssysteem</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>Schijfnr.</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>Partities</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Schijfnummer</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Soort item</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Soort bron</translation>
    </message>
    <message>
        <source>Source count</source>
        <translation>Aantal bronnen</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Fysieke schijf</translation>
    </message>
    <message>
        <source>Virtual Drive</source>
        <translation>Virtueel station</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Stationslijst wordt vernieuwd, even geduld...</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Vernieuwen</translation>
    </message>
</context>
<context>
    <name>RaidSearch</name>
    <message>
        <source>At most %1 disks can be searched.</source>
        <translation>Er kunnen maximaal %1 schijven worden doorzocht.</translation>
    </message>
    <message>
        <source>Block size %1 KB is not possible.</source>
        <translation>Een blokgrootte van %1 KB is niet mogelijk.</translation>
    </message>
    <message>
        <source>Left Asynchronous</source>
        <translation>Links asynchroon</translation>
    </message>
    <message>
        <source>Left Synchronous</source>
        <translation>Links synchroon</translation>
    </message>
    <message>
        <source>Parity order %1 is not known.</source>
        <translation>Pariteitsvolgorde %1 is onbekend.</translation>
    </message>
    <message>
        <source>RAID %1 cannot be rebuilt with %2 missing disks.</source>
        <translation>RAID %1 kan niet worden hersteld met %2 ontbrekende schijven.</translation>
    </message>
    <message>
        <source>RAID level %1 cannot be rebuilt.</source>
        <translation>RAID-niveau %1 kan niet worden hersteld.</translation>
    </message>
    <message>
        <source>Right Asynchronous</source>
        <translation>Rechts asynchroon</translation>
    </message>
    <message>
        <source>Right Synchronous</source>
        <translation>Rechts synchroon</translation>
    </message>
    <message>
        <source>Select at least %1 disks to Build RAID.</source>
        <translation>Selecteer minimaal %1 schijven om de RAID op te bouwen.</translation>
    </message>
    <message>
        <source>Select at most %1 start sectors.</source>
        <translation>Selecteer maximaal %1 startsectoren.</translation>
    </message>
    <message>
        <source>Select at most 16 block sizes.</source>
        <translation>Selecteer maximaal 16 blokgroottes.</translation>
    </message>
    <message>
        <source>Start sector %1 is not possible.</source>
        <translation>Startsector %1 is niet mogelijk.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>De volgorde van de leden past niet bij de schijven.</translation>
    </message>
    <message>
        <source>The parity delay must be 1 to 32.</source>
        <translation>De pariteitsvertraging moet tussen 1 en 32 liggen.</translation>
    </message>
    <message>
        <source>The search stops after %1 candidates; %2 were not tried. Select fewer parameters to try them.</source>
        <translation>Het zoeken stopt na %1 kandidaten; %2 zijn niet geprobeerd. Selecteer minder parameters om ze te proberen.</translation>
    </message>
    <message>
        <source>The search was stopped after %1 of %2 candidates.</source>
        <translation>Het zoeken is gestopt na %1 van %2 kandidaten.</translation>
    </message>
</context>
<context>
    <name>RaidDetection</name>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>Met de opgegeven parameters zijn geen RAID-partities gevonden.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Gestopt.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>De volgorde van de leden past niet bij de schijven.</translation>
    </message>
    <message>
        <source>Virtual RAID</source>
        <translation>Virtuele RAID</translation>
    </message>
    <message>
        <source>Dynamic volumes</source>
        <translation>Dynamische volumes</translation>
    </message>
    <message>
        <source>No member holds a dynamic-disk header.</source>
        <translation>Geen enkel lid bevat een kop van een dynamische schijf.</translation>
    </message>
    <message>
        <source>The dynamic-disk database cannot be read.</source>
        <translation>De database van de dynamische schijf kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The dynamic-disk database is incomplete.</source>
        <translation>De database van de dynamische schijf is onvolledig.</translation>
    </message>
    <message>
        <source>The dynamic-disk database lists %1 disks for %2 members.</source>
        <translation>De database van de dynamische schijf noemt %1 schijven voor %2 leden.</translation>
    </message>
</context>
</TS>
