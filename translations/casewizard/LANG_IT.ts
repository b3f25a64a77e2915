<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>ForensicCasePopUpDlg</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Forensic - Create New Case</source>
        <translation>Forense - Crea nuovo caso</translation>
    </message>
    <message>
        <source>To create a new case, click 'Create New Case' or 'Load Case' to continue working with an existing case.</source>
        <translation>Fai clic su «Crea nuovo caso» oppure su «Carica caso» per continuare un caso esistente.</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>Crea nuovo caso</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Carica caso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ForensicDriveListWdgt</name>
    <message>
        <source>Create New Case</source>
        <translation>Crea nuovo caso</translation>
    </message>
    <message>
        <source>Select evidence drive to create a new case.</source>
        <translation>Scegli l'unità della prova per il nuovo caso.</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Unità collegate</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Dischi fisici</translation>
    </message>
    <message>
        <source>Select Disk Segment</source>
        <translation>Seleziona segmento del disco</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: non supportato</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Aggiornamento elenco unità, attendere...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Aggiornamento unità</translation>
    </message>
    <message>
        <source>Choose an evidence to create case.</source>
        <translation>Scegli una prova per creare il caso.</translation>
    </message>
</context>
<context>
    <name>ForensicFormWdgt</name>
    <message>
        <source>Case Details</source>
        <translation>Dettagli del caso</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Numero del caso</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>Inserisci un numero di caso.</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Numero della prova</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>Inserisci un numero di prova.</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Nome dell'esaminatore</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>Inserisci il nome dell'esaminatore.</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Descrizione univoca</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>Inserisci una descrizione univoca.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>Inserisci le note del caso.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Torna indietro</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWdgt</name>
    <message>
        <source>New Case Options</source>
        <translation>Opzioni nuovo caso</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Massima</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Scegli posizione</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Nome del caso</translation>
    </message>
    <message>
        <source>Enter case name to proceed.</source>
        <translation>Inserisci il nome del caso per procedere.</translation>
    </message>
    <message>
        <source>Destination Path</source>
        <translation>Percorso di destinazione</translation>
    </message>
    <message>
        <source>Enter destination path to save case.</source>
        <translation>Inserisci il percorso di destinazione del caso.</translation>
    </message>
    <message>
        <source>Fragment Size</source>
        <translation>Dimensione frammento</translation>
    </message>
    <message>
        <source>Fragment size needs to be entered.</source>
        <translation>Inserisci la dimensione del frammento.</translation>
    </message>
    <message>
        <source>Fragment size must be greater than 500 MB.</source>
        <translation>La dimensione del frammento deve superare 500 MB.</translation>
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
        <translation>Disco fisico: </translation>
    </message>
    <message>
        <source>CD: </source>
        <translation>CD: </translation>
    </message>
    <message>
        <source>Removable Disk: </source>
        <translation>Disco rimovibile: </translation>
    </message>
    <message>
        <source>Local Disk: </source>
        <translation>Disco locale: </translation>
    </message>
    <message>
        <source>Creating Case</source>
        <translation>Creazione caso</translation>
    </message>
    <message>
        <source>Case Summary</source>
        <translation>Riepilogo del caso</translation>
    </message>
    <message>
        <source>No evidence or case details were chosen.</source>
        <translation>Nessuna prova né dettaglio del caso scelto.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Massima</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>File singolo</translation>
    </message>
    <message>
        <source>Fragmented File</source>
        <translation>File frammentato</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Start Sector: </source>
        <translation>Settore iniziale: </translation>
    </message>
    <message>
        <source>End Sector: </source>
        <translation>Settore finale: </translation>
    </message>
    <message>
        <source>Case creation cannot be resumed from the current stage.</source>
        <translation>La creazione del caso non potrà riprendere da questo punto.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>Interrompere il processo?</translation>
    </message>
    <message>
        <source>Abort Case Creation</source>
        <translation>Interrompi creazione caso</translation>
    </message>
    <message>
        <source>Case Creation Stopped</source>
        <translation>Creazione caso interrotta</translation>
    </message>
    <message>
        <source>Case creation was stopped. The image holds the %1 sectors read before the stop.</source>
        <translation>La creazione del caso è stata interrotta. L'immagine contiene i %1 settori letti prima.</translation>
    </message>
    <message>
        <source>Case Creation Failed</source>
        <translation>Creazione caso non riuscita</translation>
    </message>
    <message>
        <source>The case could not be created.</source>
        <translation>Impossibile creare il caso.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Chiudere Veltran Data Recovery?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Chiudere Veltran Zudev Ororudod?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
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
        <translation>Dettagli del caso:</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Numero del caso:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Numero della prova:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Nome dell'esaminatore:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Descrizione univoca:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Image File Type:</source>
        <translation>Tipo di file immagine:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressione:</translation>
    </message>
    <message>
        <source>Fragment Size:</source>
        <translation>Dimensione frammento:</translation>
    </message>
    <message>
        <source>Image Hash:</source>
        <translation>Hash dell'immagine:</translation>
    </message>
    <message>
        <source>Evidence Drive:</source>
        <translation>Unità della prova:</translation>
    </message>
    <message>
        <source>Destination Path:</source>
        <translation>Percorso di destinazione:</translation>
    </message>
    <message>
        <source>Reading Sectors:</source>
        <translation>Settori letti:</translation>
    </message>
</context>
<context>
    <name>ImageCreatedMessageDlg</name>
    <message>
        <source>Case Created</source>
        <translation>Caso creato</translation>
    </message>
    <message>
        <source>Case created successfully.</source>
        <translation>Caso creato correttamente.</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWidget</name>
    <message>
        <source>Image Type</source>
        <translation>Tipo di immagine</translation>
    </message>
    <message>
        <source>You can choose either Encase (E01) or DD (001) image type.</source>
        <translation>Scegli il tipo di immagine Encase (E01) o DD (001).</translation>
    </message>
    <message>
        <source>Compression Type</source>
        <translation>Tipo di compressione</translation>
    </message>
    <message>
        <source>Compression level to be used for the evidence aquisition.</source>
        <translation>Livello di compressione per acquisire la prova.</translation>
    </message>
    <message>
        <source>Fragmentation Type</source>
        <translation>Tipo di frammentazione</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Fragmented</source>
        <translation>Frammentato</translation>
    </message>
    <message>
        <source>(Fragment Size)</source>
        <translation>(Dimensione)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>Algoritmo hash</translation>
    </message>
    <message>
        <source>Generated hash will be saved in a log file.</source>
        <translation>L'hash generato sarà salvato in un file di log.</translation>
    </message>
    <message>
        <source>Verify after aquiring evidence</source>
        <translation>Verifica dopo l'acquisizione</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Nome del caso</translation>
    </message>
    <message>
        <source>(No extension required)</source>
        <translation>(senza estensione)</translation>
    </message>
    <message>
        <source>Destination folder to save case</source>
        <translation>Cartella di destinazione del caso</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
</context>
<context>
    <name>ForensicFormWidget</name>
    <message>
        <source>These details help you identify the case and will also be used in the case report.</source>
        <translation>Questi dati identificano il caso e saranno usati anche nel report.</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Numero del caso:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Numero della prova:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Nome dell'esaminatore:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Descrizione univoca:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
</context>
</TS>
