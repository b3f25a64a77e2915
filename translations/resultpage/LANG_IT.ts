<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scanning</source>
        <translation>Scansione in corso</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disco senza nome</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Phase 1 of 1</source>
        <translation>Fase 1 di 1</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>Change the item view type</source>
        <translation>Cambia la visualizzazione degli elementi</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+9 sort the list by its first to ninth column.</source>
        <translation>Da Ctrl+1 a Ctrl+9: ordina l'elenco in base alla colonna, dalla prima alla nona.</translation>
    </message>
    <message>
        <source>Stop showing items</source>
        <translation>Interrompi la visualizzazione degli elementi</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Chiudi ricerca</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Servizi di laboratorio Veltran</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>Salva scansione</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>Esporta elenco file</translation>
    </message>
    <message>
        <source>Generate Hash</source>
        <translation>Genera hash</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>Invia richiesta di assistenza</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>&amp;Recover...</source>
        <translation>&amp;Recupera...</translation>
    </message>
    <message>
        <source>Classic List</source>
        <translation>Elenco classico</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Elenco file</translation>
    </message>
    <message>
        <source>Deleted List</source>
        <translation>Eliminati</translation>
    </message>
    <message>
        <source>Tag List</source>
        <translation>Elenco etichette</translation>
    </message>
    <message>
        <source>No deleted data found...</source>
        <translation>Nessun dato eliminato trovato...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>Nessun elemento con tag...</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Scansione approfondita</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Clicca qui</translation>
    </message>
    <message>
        <source>Scanning details</source>
        <translation>Dettagli della scansione</translation>
    </message>
    <message>
        <source>If you can't find the desired files in the search result above, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>Se non trovi i file desiderati nel risultato qui sopra, fai clic su «Scansione approfondita» per una scansione più accurata.</translation>
    </message>
    <message>
        <source>Click here to show the complete scanning details</source>
        <translation>Fai clic qui per mostrare tutti i dettagli della scansione</translation>
    </message>
    <message>
        <source>Looking In:</source>
        <translation>Ricerca in:</translation>
    </message>
    <message>
        <source>Scanning Status:</source>
        <translation>Stato della scansione:</translation>
    </message>
    <message>
        <source>Files Found:</source>
        <translation>File trovati:</translation>
    </message>
    <message>
        <source>Scanning for files &amp; folders...</source>
        <translation>Ricerca di file e cartelle...</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcolo in corso...</translation>
    </message>
    <message>
        <source>Scanning under progress, please wait...</source>
        <translation>Scansione in corso, attendere...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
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
        <source>Date Created</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modifica</translation>
    </message>
    <message>
        <source>Software is looking for your recoverable files.</source>
        <translation>Il software sta cercando i file recuperabili.</translation>
    </message>
    <message>
        <source>This may take some time depending on the size and condition of your storage media.</source>
        <translation>L&apos;operazione può richiedere tempo a seconda delle dimensioni e dello stato del supporto.</translation>
    </message>
    <message>
        <source>Software is searching critical information and this process cannot be aborted.</source>
        <translation>Il software sta cercando informazioni essenziali; l&apos;operazione non può essere interrotta.</translation>
    </message>
    <message>
        <source>Software is looking for critical information and this process cannot be aborted.</source>
        <translation>Il software sta leggendo informazioni essenziali; l&apos;operazione non può essere interrotta.</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Attendere.</translation>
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
        <source>Scanning Completed Successfully!</source>
        <translation>Scansione completata correttamente!</translation>
    </message>
    <message>
        <source>Scanning Aborted</source>
        <translation>Scansione interrotta</translation>
    </message>
    <message>
        <source>The source could not be scanned.</source>
        <translation>Impossibile scansionare l&apos;origine.</translation>
    </message>
    <message>
        <source>Bad Sectors</source>
        <translation>Settori danneggiati</translation>
    </message>
    <message>
        <source>Too many sectors of the source could not be read.</source>
        <translation>Troppi settori dell&apos;origine non sono leggibili.</translation>
    </message>
    <message>
        <source>Do you wish to continue the scanning process?</source>
        <translation>Continuare la scansione?</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tempo</translation>
    </message>
    <message>
        <source>elapsed</source>
        <translation>trascorso</translation>
    </message>
    <message>
        <source>left</source>
        <translation>rimanente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Scan Process Running.</source>
        <translation>Scansione in corso.</translation>
    </message>
    <message>
        <source>You need to abort scanning to go back.</source>
        <translation>Interrompi la scansione per tornare indietro.</translation>
    </message>
    <message>
        <source>Scan result will be lost if you move away from this page.</source>
        <translation>Il risultato della scansione andrà perso se lasci questa pagina.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>Chiudere davvero questa schermata?</translation>
    </message>
    <message>
        <source>Save Scan Information?</source>
        <translation>Salvare le informazioni della scansione?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Fai clic su Sì se vuoi riprendere il recupero in un secondo momento.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Application Running.</source>
        <translation>Applicazione in esecuzione.</translation>
    </message>
    <message>
        <source>Please halt the current process to Exit.</source>
        <translation>Interrompi il processo in corso per uscire.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Chiudere Veltran Zudev Ororudod?</translation>
    </message>
    <message>
        <source>To list deleted data,</source>
        <translation>Per elencare i dati eliminati,</translation>
    </message>
    <message>
        <source>Creating fresh filter list...</source>
        <translation>Creazione di un nuovo elenco filtri...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>Rimozione voci duplicate...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>Filtraggio file...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>Contrassegno elementi...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>Aggiornamento elenco...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Deleted File</source>
        <translation>File eliminato</translation>
    </message>
    <message>
        <source>Deleted Folder</source>
        <translation>Cartella eliminata</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>NO EXTENSION FILES</source>
        <translation>FILE SENZA ESTENSIONE</translation>
    </message>
    <message>
        <source>Software is listing all recoverable data for your preview.</source>
        <translation>Il software sta elencando tutti i dati recuperabili per l&apos;anteprima.</translation>
    </message>
    <message>
        <source>Forensic Report</source>
        <translation>Rapporto forense</translation>
    </message>
    <message>
        <source>Saving Forensic Report...</source>
        <translation>Salvataggio del rapporto forense...</translation>
    </message>
    <message>
        <source>Getting file details...</source>
        <translation>Lettura dei dettagli del file...</translation>
    </message>
    <message>
        <source>Select Data</source>
        <translation>Seleziona dati</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>Nessun file selezionato.</translation>
    </message>
    <message>
        <source>Select files/folders in the scan result, that you wish to recover.</source>
        <translation>Selezionare nel risultato della scansione i file/le cartelle da recuperare.</translation>
    </message>
    <message>
        <source>Choose a valid destination to save data.</source>
        <translation>Scegliere una destinazione valida per salvare i dati.</translation>
    </message>
    <message>
        <source>Hash creation of the selected files has been aborted.</source>
        <translation>La creazione dell&apos;hash dei file selezionati è stata interrotta.</translation>
    </message>
    <message>
        <source>Hash of selected files created successfully. Refresh the folder or choose it again to view the file hashes.</source>
        <translation>Hash dei file selezionati creato. Aggiornare la cartella o sceglierla di nuovo per vedere gli hash.</translation>
    </message>
    <message>
        <source>Hashes for all selected files will be created using the hashing algorithm specified in the Forensic Settings.</source>
        <translation>Gli hash di tutti i file selezionati saranno creati con l&apos;algoritmo indicato nelle Impostazioni forensi.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Saving process aborted</source>
        <translation>Salvataggio interrotto</translation>
    </message>
    <message>
        <source>Saving stopped: %1</source>
        <translation>Salvataggio fermato: %1</translation>
    </message>
    <message>
        <source>Select files to generate hashes using the specified hashing algorithm in Forensic Settings.</source>
        <translation>Selezionare i file per generare gli hash con l&apos;algoritmo indicato nelle Impostazioni forensi.</translation>
    </message>
    <message>
        <source>The HTML hash list could not be written: %1</source>
        <translation>Impossibile scrivere l&apos;elenco hash HTML: %1</translation>
    </message>
    <message>
        <source>The selected destination cannot be written to. Select a different folder to proceed.</source>
        <translation>Impossibile scrivere nella destinazione selezionata. Selezionare un&apos;altra cartella per continuare.</translation>
    </message>
    <message>
        <source>This will generate the hash for all selected files.</source>
        <translation>Verrà generato l&apos;hash di tutti i file selezionati.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>No Data Found</source>
        <translation>Nessun dato trovato</translation>
    </message>
    <message>
        <source>No data found after scanning media.</source>
        <translation>Nessun dato trovato dopo la scansione del supporto.</translation>
    </message>
    <message>
        <source>Scan Aborted</source>
        <translation>Scansione interrotta</translation>
    </message>
    <message>
        <source>Scanning process aborted.</source>
        <translation>La scansione è stata interrotta.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>Scansione non riuscita</translation>
    </message>
    <message>
        <source>Failed to scan encrypted drive.</source>
        <translation>Impossibile scansionare l&apos;unità crittografata.</translation>
    </message>
    <message>
        <source>Failed to validate the structure of APFS encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
        <translation>Impossibile convalidare la struttura dell&apos;unità APFS crittografata. La struttura è danneggiata oppure la password non è valida.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Marked </source>
        <translation>Selezionati </translation>
    </message>
    <message>
        <source> in</source>
        <translation> in</translation>
    </message>
    <message>
        <source>files</source>
        <translation>file</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>cartelle</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>file trovati in</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>di dati recuperabili.</translation>
    </message>
    <message>
        <source>Updating list, Please wait...</source>
        <translation>Aggiornamento dell&apos;elenco, attendere...</translation>
    </message>
    <message>
        <source>Updating list</source>
        <translation>Aggiornamento elenco</translation>
    </message>
    <message>
        <source>Cleaning temporary list, Please wait...</source>
        <translation>Pulizia dell&apos;elenco temporaneo, attendere...</translation>
    </message>
    <message>
        <source>Cleaning List</source>
        <translation>Pulizia elenco</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Blank Media</source>
        <translation>Supporto vuoto</translation>
    </message>
</context>
<context>
    <name>CustomHeader</name>
    <message>
        <source>Check all</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>FindFile</name>
    <message>
        <source>No matching entries found.</source>
        <translation>Nessuna voce corrispondente trovata.</translation>
    </message>
    <message>
        <source>No more matching entries found.</source>
        <translation>Nessun&apos;altra voce corrispondente trovata.</translation>
    </message>
</context>
</TS>
