<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>RAIDBuildDialog</name>
    <message>
        <source>RAID Reconstruction</source>
        <translation>Ricostruzione RAID</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Move disks to reconstruct RAID</source>
        <translation>Sposta i dischi per ricostruire il RAID</translation>
    </message>
    <message>
        <source>Set the disk order as per RAID config</source>
        <translation>Imposta l'ordine dei dischi come nella config. RAID</translation>
    </message>
    <message>
        <source>RAID Parity Order Map</source>
        <translation>Mappa dell'ordine di parità RAID</translation>
    </message>
    <message>
        <source>Auto determine RAID parameters</source>
        <translation>Determina automaticamente i parametri RAID</translation>
    </message>
    <message>
        <source>Successfully rebuilds RAID in most of the cases</source>
        <translation>Ricostruisce il RAID nella maggior parte dei casi</translation>
    </message>
    <message>
        <source>Manually select RAID parameters</source>
        <translation>Seleziona manualmente i parametri RAID</translation>
    </message>
    <message>
        <source>Choose parameters manually to reconstruct RAID</source>
        <translation>Scegli i parametri per ricostruire il RAID</translation>
    </message>
    <message>
        <source>Select Start Sectors</source>
        <translation>Seleziona settori iniziali</translation>
    </message>
    <message>
        <source>Select Strip/Block size</source>
        <translation>Seleziona dimensione stripe/blocco</translation>
    </message>
    <message>
        <source>Select Parity Order/Rotation</source>
        <translation>Seleziona ordine/rotazione parità</translation>
    </message>
    <message>
        <source>Select Parity Repetition/Delay</source>
        <translation>Seleziona ripetizione/ritardo parità</translation>
    </message>
    <message>
        <source>RAID 6 Type</source>
        <translation>Tipo di RAID 6</translation>
    </message>
    <message>
        <source>Select one or more probable start sectors.</source>
        <translation>Seleziona uno o più settori iniziali probabili.</translation>
    </message>
    <message>
        <source>Add start sector, if not listed here (Max 32 entries)</source>
        <translation>Aggiungi un settore iniziale se non elencato (max 32 voci)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Select one or more block size</source>
        <translation>Seleziona una o più dimensioni di blocco</translation>
    </message>
    <message>
        <source>Select one or more Parity Order</source>
        <translation>Seleziona uno o più ordini di parità</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>Costruisci RAID</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>N. disco</translation>
    </message>
    <message>
        <source>Disk Make</source>
        <translation>Marca disco</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>Settori totali</translation>
    </message>
    <message>
        <source>RAID Start Sector</source>
        <translation>Settore iniziale RAID</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Dischi</translation>
    </message>
    <message>
        <source>RAID disk order</source>
        <translation>Ordine dei dischi RAID</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Non usato</translation>
    </message>
    <message>
        <source>Add disk</source>
        <translation>Aggiungi disco</translation>
    </message>
    <message>
        <source>Remove disk</source>
        <translation>Rimuovi disco</translation>
    </message>
    <message>
        <source>Move disk up</source>
        <translation>Sposta disco su</translation>
    </message>
    <message>
        <source>Move disk down</source>
        <translation>Sposta disco giù</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Start sectors</source>
        <translation>Settori iniziali</translation>
    </message>
    <message>
        <source>Block sizes</source>
        <translation>Dimensioni blocco</translation>
    </message>
    <message>
        <source>Parity orders</source>
        <translation>Ordini di parità</translation>
    </message>
    <message>
        <source>Parity delay</source>
        <translation>Ritardo parità</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>Settore iniziale</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Left Synchronous (backward dynamic)</source>
        <translation>Sinistra sincrona (indietro dinamica)</translation>
    </message>
    <message>
        <source>Left Asynchronous (backward)</source>
        <translation>Sinistra asincrona (indietro)</translation>
    </message>
    <message>
        <source>Right Synchronous (forward dynamic)</source>
        <translation>Destra sincrona (avanti dinamica)</translation>
    </message>
    <message>
        <source>Right Asynchronous (forward)</source>
        <translation>Destra asincrona (avanti)</translation>
    </message>
    <message>
        <source>Raid 6 - Reed Solomon</source>
        <translation>RAID 6 - Reed-Solomon</translation>
    </message>
    <message>
        <source>Missing or Corrupt</source>
        <translation>Mancante o danneggiato</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>Disco RAID</translation>
    </message>
    <message>
        <source>RAID Disk1</source>
        <translation>Disco RAID 1</translation>
    </message>
    <message>
        <source>RAID Disk2</source>
        <translation>Disco RAID 2</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco senza nome</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Unable to add more sectors.
Max entries added.</source>
        <translation>Impossibile aggiungere altri settori.
Raggiunto il massimo.</translation>
    </message>
    <message>
        <source>The disk of row %1 cannot be read.</source>
        <translation>Impossibile leggere il disco della riga %1.</translation>
    </message>
    <message>
        <source>The RAID start sector of row %1 is not a sector number.</source>
        <translation>Il settore iniziale RAID della riga %1 non è un numero di settore.</translation>
    </message>
    <message>
        <source>Select at least 2 disks to Build RAID.</source>
        <translation>Seleziona almeno 2 dischi per costruire il RAID.</translation>
    </message>
    <message>
        <source>Select at least 3 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>Seleziona almeno 3 dischi per costruire il RAID.
Aggiungi un disco «Mancante o danneggiato» al posto di un disco guasto.</translation>
    </message>
    <message>
        <source>Select at least 4 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>Seleziona almeno 4 dischi per costruire il RAID.
Aggiungi un disco «Mancante o danneggiato» al posto di un disco guasto.</translation>
    </message>
    <message>
        <source>Select at least one block size.</source>
        <translation>Seleziona almeno una dimensione di blocco.</translation>
    </message>
    <message>
        <source>Select at least one parity order.</source>
        <translation>Seleziona almeno un ordine di parità.</translation>
    </message>
    <message>
        <source>Select at least one sector size.</source>
        <translation>Seleziona almeno un settore iniziale.</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Mancante</translation>
    </message>
</context>
<context>
    <name>RAIDMainPageWdgt</name>
    <message>
        <source>RAID Recovery</source>
        <translation>Recupero RAID</translation>
    </message>
    <message>
        <source>Recover data from RAID 0, RAID 5 and RAID 6. Connect the storage drives of the RAID configuration to your computer without the RAID Controller card and proceed with recovery process.</source>
        <translation>Recupera i dati da RAID 0, RAID 5 e RAID 6. Collega le unità del RAID al computer senza la scheda controller RAID e procedi con il recupero.</translation>
    </message>
</context>
<context>
    <name>RAIDProcessDialog</name>
    <message>
        <source>Select Constructed RAID</source>
        <translation>Seleziona RAID costruito</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Scanning RAID Drives</source>
        <translation>Scansione unità RAID</translation>
    </message>
    <message>
        <source>Show Volume List</source>
        <translation>Mostra volumi</translation>
    </message>
    <message>
        <source>Create Virtual RAID Drive</source>
        <translation>Crea unità RAID virtuale</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Searching RAID Partitions...</source>
        <translation>Ricerca partizioni RAID...</translation>
    </message>
    <message>
        <source>Lab Services</source>
        <translation>Servizi di laboratorio</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Parity Order</source>
        <translation>Ordine di parità</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Result number</source>
        <translation>Numero risultato</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Scanning for RAID Partitions</source>
        <translation>Ricerca di partizioni RAID</translation>
    </message>
    <message>
        <source>Partitions found</source>
        <translation>Partizioni trovate</translation>
    </message>
    <message>
        <source>HDD Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Select probable RAID reconstruction from above list and click 'Show Volume List' button. You can select only one list at a time.</source>
        <translation>Scegli sopra la ricostruzione RAID probabile e fai clic su «Mostra volumi». Puoi scegliere una sola lista alla volta.</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Informazioni importanti</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Nessuna parità</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>Nessuna partizione RAID trovata con questi parametri.</translation>
    </message>
    <message>
        <source>It is recommended to avail 'Lab Services' for data recovery from your RAID.</source>
        <translation>Si consiglia di ricorrere ai «Servizi di laboratorio» per recuperare i dati del RAID.</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>Costruisci RAID</translation>
    </message>
    <message>
        <source>Try again by providing different set of parameters.</source>
        <translation>Riprova con altri parametri.</translation>
    </message>
    <message>
        <source>No RAID Partitions found. Create virtual RAID hard drive to search for lost partitions.</source>
        <translation>Nessuna partizione RAID trovata. Crea un'unità RAID virtuale per cercare le partizioni perse.</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>La scansione non potrà riprendere da questo punto.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>Interrompere la scansione?</translation>
    </message>
    <message>
        <source>Abort Process</source>
        <translation>Interrompi processo</translation>
    </message>
    <message>
        <source>Select RAID</source>
        <translation>Seleziona RAID</translation>
    </message>
    <message>
        <source>Select RAID from the list to proceed.</source>
        <translation>Seleziona un RAID dall'elenco per procedere.</translation>
    </message>
    <message>
        <source>Do you want to go back to reconstruct RAID again with new parameters ?</source>
        <translation>Tornare indietro per ricostruire il RAID con nuovi parametri?</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>Ricostruisci RAID</translation>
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
        <translation>Seleziona partizione</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files. If your partition is not listed below, select Physical Disk and click 'Scan' to search for lost partition.</source>
        <translation>Seleziona una partizione da scansionare e recuperare. Se non è elencata, scegli il disco fisico e fai clic su «Scan».</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>Ricostruisci RAID</translation>
    </message>
    <message>
        <source>Load Reconstructed RAID</source>
        <translation>Carica RAID ricostruito</translation>
    </message>
    <message>
        <source>Media Name</source>
        <translation>Nome supporto</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>N. disco</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>Partizioni</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Numero unità</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Tipo di voce</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>Tipo di origine</translation>
    </message>
    <message>
        <source>Source count</source>
        <translation>Numero di origini</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco fisico</translation>
    </message>
    <message>
        <source>Virtual Drive</source>
        <translation>Unità virtuale</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Aggiornamento elenco unità, attendere...</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>Aggiornamento</translation>
    </message>
</context>
<context>
    <name>RaidSearch</name>
    <message>
        <source>At most %1 disks can be searched.</source>
        <translation>È possibile cercare al massimo %1 dischi.</translation>
    </message>
    <message>
        <source>Block size %1 KB is not possible.</source>
        <translation>Una dimensione di blocco di %1 KB non è possibile.</translation>
    </message>
    <message>
        <source>Left Asynchronous</source>
        <translation>Sinistra asincrona</translation>
    </message>
    <message>
        <source>Left Synchronous</source>
        <translation>Sinistra sincrona</translation>
    </message>
    <message>
        <source>Parity order %1 is not known.</source>
        <translation>L'ordine di parità %1 non è noto.</translation>
    </message>
    <message>
        <source>RAID %1 cannot be rebuilt with %2 missing disks.</source>
        <translation>Il RAID %1 non può essere ricostruito con %2 dischi mancanti.</translation>
    </message>
    <message>
        <source>RAID level %1 cannot be rebuilt.</source>
        <translation>Il livello RAID %1 non può essere ricostruito.</translation>
    </message>
    <message>
        <source>Right Asynchronous</source>
        <translation>Destra asincrona</translation>
    </message>
    <message>
        <source>Right Synchronous</source>
        <translation>Destra sincrona</translation>
    </message>
    <message>
        <source>Select at least %1 disks to Build RAID.</source>
        <translation>Selezionare almeno %1 dischi per creare il RAID.</translation>
    </message>
    <message>
        <source>Select at most %1 start sectors.</source>
        <translation>Selezionare al massimo %1 settori iniziali.</translation>
    </message>
    <message>
        <source>Select at most 16 block sizes.</source>
        <translation>Selezionare al massimo 16 dimensioni di blocco.</translation>
    </message>
    <message>
        <source>Start sector %1 is not possible.</source>
        <translation>Il settore iniziale %1 non è possibile.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>L'ordine dei membri non corrisponde ai dischi.</translation>
    </message>
    <message>
        <source>The parity delay must be 1 to 32.</source>
        <translation>Il ritardo di parità deve essere compreso tra 1 e 32.</translation>
    </message>
    <message>
        <source>The search stops after %1 candidates; %2 were not tried. Select fewer parameters to try them.</source>
        <translation>La ricerca si ferma dopo %1 candidati; %2 non sono stati provati. Selezionare meno parametri per provarli.</translation>
    </message>
    <message>
        <source>The search was stopped after %1 of %2 candidates.</source>
        <translation>La ricerca è stata interrotta dopo %1 candidati su %2.</translation>
    </message>
</context>
<context>
    <name>RaidDetection</name>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>Nessuna partizione RAID trovata con i parametri indicati.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrotto.</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>L'ordine dei membri non corrisponde ai dischi.</translation>
    </message>
    <message>
        <source>Virtual RAID</source>
        <translation>RAID virtuale</translation>
    </message>
    <message>
        <source>Dynamic volumes</source>
        <translation>Volumi dinamici</translation>
    </message>
    <message>
        <source>No member holds a dynamic-disk header.</source>
        <translation>Nessun membro contiene un'intestazione di disco dinamico.</translation>
    </message>
    <message>
        <source>The dynamic-disk database cannot be read.</source>
        <translation>Impossibile leggere il database del disco dinamico.</translation>
    </message>
    <message>
        <source>The dynamic-disk database is incomplete.</source>
        <translation>Il database del disco dinamico è incompleto.</translation>
    </message>
    <message>
        <source>The dynamic-disk database lists %1 disks for %2 members.</source>
        <translation>Il database del disco dinamico elenca %1 dischi per %2 membri.</translation>
    </message>
</context>
</TS>
