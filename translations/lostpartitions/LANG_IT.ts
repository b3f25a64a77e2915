<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>FindInfoDialog</name>
    <message>
        <source>Select Folder to find Virtual Machine Image file.</source>
        <translation>Seleziona una cartella in cui cercare immagini di macchine virtuali.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Find Image</source>
        <translation>Cerca immagine</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Scegli percorso</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>the file is not there</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is not a readable virtual disk</source>
        <translation>non è un disco virtuale leggibile</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco senza nome</translation>
    </message>
    <message>
        <source>Searching Partitions</source>
        <translation>Ricerca partizioni</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>Seleziona partizione</translation>
    </message>
    <message>
        <source>Searched Lost Partition History</source>
        <translation>Cronologia delle partizioni perse cercate</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>Cerca partizioni perse</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>Seleziona la partizione da analizzare per recuperare i file.</translation>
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
        <source>Disk Size: </source>
        <translation>Dimensione disco: </translation>
    </message>
    <message>
        <source>Extensive Partition Search</source>
        <translation>Ricerca approfondita delle partizioni</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Fai clic qui</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>Se non trovi i risultati desiderati, fai clic su 'Scansione approfondita' per un'analisi più accurata.</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Extensive Partition Search' to run more thorough scan.</source>
        <translation>Se non trovi i risultati desiderati, fai clic su 'Ricerca approfondita delle partizioni' per una ricerca più accurata.</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>Attiva in caso di grave danneggiamento per un'analisi accurata</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Scansione approfondita</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Genere</translation>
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
        <source>Start Sector</source>
        <translation>Settore iniziale</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>Partizioni</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Numero dell'unità</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Tipo di voce</translation>
    </message>
    <message>
        <source>Lost Partitions Found: </source>
        <translation>Partizioni perse trovate: </translation>
    </message>
    <message>
        <source>Selected RAID Disk: </source>
        <translation>Disco RAID selezionato: </translation>
    </message>
    <message>
        <source>Selected Virtual Disk: </source>
        <translation>Disco virtuale selezionato: </translation>
    </message>
    <message>
        <source>Selected Disk Image: </source>
        <translation>Immagine disco selezionata: </translation>
    </message>
    <message>
        <source>Selected Disk: </source>
        <translation>Disco selezionato: </translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disco virtuale</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partizione</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>Disco RAID</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Disco locale</translation>
    </message>
    <message>
        <source>Total Lost/Deleted Partitions Found: </source>
        <translation>Totale partizioni perse/eliminate trovate: </translation>
    </message>
    <message>
        <source>If the desired partition is not visible, run 'Extensive Partition Search'.</source>
        <translation>Se la partizione desiderata non è visibile, esegui la 'Ricerca approfondita delle partizioni'.</translation>
    </message>
    <message>
        <source>Search Complete</source>
        <translation>Ricerca completata</translation>
    </message>
    <message>
        <source>Process to search lost partitions completed.</source>
        <translation>La ricerca delle partizioni perse è stata completata.</translation>
    </message>
    <message>
        <source>Search Aborted</source>
        <translation>Ricerca interrotta</translation>
    </message>
    <message>
        <source>Process to search lost partitions aborted.</source>
        <translation>La ricerca delle partizioni perse è stata interrotta.</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Interrompi scansione</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>La scansione non potrà riprendere da questa fase.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>Vuoi interrompere la scansione?</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>Scegli una partizione in cui cercare i dati.</translation>
    </message>
    <message>
        <source>Load Scan</source>
        <translation>Carica scansione</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information</source>
        <translation>Informazioni di scansione delle partizioni perse</translation>
    </message>
    <message>
        <source>Veltran Data Recovery Scan</source>
        <translation>Scansione di Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>Salva scansione</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>Scansione salvata</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information is saved successfully.</source>
        <translation>Le informazioni di scansione delle partizioni perse sono state salvate.</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Salvare le informazioni di scansione delle partizioni perse?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Fai clic su Sì se vuoi riprendere il recupero in un secondo momento.</translation>
    </message>
</context>
<context>
    <name>LostVolumeSearchWdgt</name>
    <message>
        <source>Go back</source>
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Seleziona disco</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Dischi fisici</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>Scegli un'origine in cui cercare i volumi.</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: non supportato</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>Stato: buono</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>Stato: cattivo</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Aggiornamento dell'elenco delle unità, attendere...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Aggiornamento unità</translation>
    </message>
</context>
<context>
    <name>OnlineNASRecoveryWdgt</name>
    <message>
        <source>Recover NAS Online</source>
        <translation>Recupera NAS online</translation>
    </message>
</context>
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Select Partition</source>
        <translation>Seleziona partizione</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>Seleziona la partizione da analizzare per recuperare i file.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>Partizioni</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Numero dell'unità</translation>
    </message>
    <message>
        <source>Drive type</source>
        <translation>Tipo di unità</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Tipo di voce</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>File non valido</translation>
    </message>
    <message>
        <source>Invalid or corrupted virtual machine image. Select a valid image to recover data.</source>
        <translation>Immagine di macchina virtuale non valida o danneggiata. Seleziona un'immagine valida per recuperare i dati.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dinamico</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statico</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>APFS Disk</source>
        <translation>Disco APFS</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partizione</translation>
    </message>
    <message>
        <source>Corrupt Image</source>
        <translation>Immagine danneggiata</translation>
    </message>
    <message>
        <source>Corrupt Virtual Machine image.</source>
        <translation>Immagine di macchina virtuale danneggiata.</translation>
    </message>
    <message>
        <source>Select virtual disk and click 'Scan' to search for lost partitions.</source>
        <translation>Seleziona il disco virtuale e fai clic su 'Scansiona' per cercare le partizioni perse.</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Disco virtuale</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Disco fisico</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>Scegli una partizione in cui cercare i dati.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza nome</translation>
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
        <translation>Recupero di macchine virtuali</translation>
    </message>
    <message>
        <source>Select the virtual machine image (VMDK, VDI, VHD, VHDX) to recover data.</source>
        <translation>Seleziona l'immagine della macchina virtuale (VMDK, VDI, VHD, VHDX) per recuperare i dati.</translation>
    </message>
    <message>
        <source>Add an image to the list</source>
        <translation>Aggiungi un'immagine all'elenco</translation>
    </message>
    <message>
        <source>Remove an image from the list</source>
        <translation>Rimuovi un'immagine dall'elenco</translation>
    </message>
    <message>
        <source>Find VM Image</source>
        <translation>Cerca immagine VM</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Virtual machine images</source>
        <translation>Immagini di macchine virtuali</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Tipo di immagine</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>Percorso dell'immagine</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>VM Images(*.vmdk *.vdi *.vhd *.vhdx)</source>
        <translation>Immagini VM(*.vmdk *.vdi *.vhd *.vhdx)</translation>
    </message>
    <message>
        <source>Select VM image</source>
        <translation>Seleziona immagine VM</translation>
    </message>
    <message>
        <source>Select a listed VM image to mount.</source>
        <translation>Seleziona un'immagine VM dell'elenco da montare.</translation>
    </message>
    <message>
        <source>Alternatively, click '+' to add a VM image to the list.</source>
        <translation>In alternativa, fai clic su '+' per aggiungere un'immagine VM all'elenco.</translation>
    </message>
    <message>
        <source>Select path</source>
        <translation>Seleziona percorso</translation>
    </message>
    <message>
        <source>Select a path to search for VM image files.</source>
        <translation>Seleziona un percorso in cui cercare file di immagine VM.</translation>
    </message>
    <message>
        <source>Selected folder: </source>
        <translation>Cartella selezionata: </translation>
    </message>
    <message>
        <source>Searching in: </source>
        <translation>Ricerca in: </translation>
    </message>
    <message>
        <source>No VM Image Found</source>
        <translation>Nessuna immagine VM trovata</translation>
    </message>
    <message>
        <source>No Virtual Machine Image found in the selected folder.</source>
        <translation>Nessuna immagine di macchina virtuale trovata nella cartella selezionata.</translation>
    </message>
    <message>
        <source>Abort Search</source>
        <translation>Interrompi ricerca</translation>
    </message>
    <message>
        <source>Search process cannot be resumed from the current stage.</source>
        <translation>La ricerca non potrà riprendere da questa fase.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>Vuoi interrompere l'operazione?</translation>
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
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Reading Sector</source>
        <translation>Lettura del settore</translation>
    </message>
    <message>
        <source>Reading Sector </source>
        <translation>Lettura del settore </translation>
    </message>
    <message>
        <source> of </source>
        <translation> di </translation>
    </message>
</context>
</TS>
