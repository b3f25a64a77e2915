<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>ForensicCalculateHashWdgt</name>
    <message>
        <source>Create Hash</source>
        <translation>Crea hash</translation>
    </message>
    <message>
        <source>Select files to generate hash. Click 'Continue' to proceed.</source>
        <translation>Seleziona i file di cui generare l'hash. Fai clic su «Continua» per procedere.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modifica</translation>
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
        <source>Files to hash</source>
        <translation>File da sottoporre a hash</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Aggiungi file all'elenco</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Add folder to the list</source>
        <translation>Aggiungi cartella all'elenco</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove file from the list</source>
        <translation>Rimuovi file dall'elenco</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Seleziona uno o più file da aprire</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
</context>
<context>
    <name>ForensicHashResultWdgt</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>Forensic Hash Result</source>
        <translation>Risultato hash forense</translation>
    </message>
    <message>
        <source>Select a file to view hashing details. To save the hash along with the files, click 'Save' button.</source>
        <translation>Scegli un file per vederne l'hash. «Salva» lo salva con i file.</translation>
    </message>
    <message>
        <source>Hash Details</source>
        <translation>Dettagli hash</translation>
    </message>
    <message>
        <source>Hashed files</source>
        <translation>File con hash</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>File Id</source>
        <translation>ID file</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>Numero file</translation>
    </message>
    <message>
        <source>Full path</source>
        <translation>Percorso completo</translation>
    </message>
    <message>
        <source>First algorithm</source>
        <translation>Primo algoritmo</translation>
    </message>
    <message>
        <source>Second algorithm</source>
        <translation>Secondo algoritmo</translation>
    </message>
    <message>
        <source>Processing file</source>
        <translation>Elaborazione file</translation>
    </message>
    <message>
        <source>This PC</source>
        <translation>Questo PC</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nome file: </translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Percorso: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Dimensione: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Stato: </translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Processo interrotto</translation>
    </message>
    <message>
        <source>Hash generation process aborted.</source>
        <translation>Generazione hash interrotta.</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Processo completato</translation>
    </message>
    <message>
        <source>Hash generation complete.</source>
        <translation>Generazione hash completata.</translation>
    </message>
    <message>
        <source>Abort Hashing</source>
        <translation>Interrompi hashing</translation>
    </message>
    <message>
        <source>Hashing Process cannot be resumed from the current stage.</source>
        <translation>Il calcolo hash non potrà riprendere da questo punto.</translation>
    </message>
    <message>
        <source>Do you wish to abort the hashing process?</source>
        <translation>Interrompere il calcolo degli hash?</translation>
    </message>
    <message>
        <source>Hashing Process Running.</source>
        <translation>Calcolo hash in corso.</translation>
    </message>
    <message>
        <source>You need to abort process to go back.</source>
        <translation>Interrompi il processo per tornare indietro.</translation>
    </message>
    <message>
        <source>Hash result will be lost if you move away from this page.</source>
        <translation>Il risultato hash andrà perso se lasci questa pagina.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>Chiudere davvero questa schermata?</translation>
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
        <source>Choose a valid destination to save file list with the hash values.</source>
        <translation>Scegli una destinazione valida per l'elenco dei file con gli hash.</translation>
    </message>
    <message>
        <source>No Destination Selected</source>
        <translation>Nessuna destinazione scelta</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Destinazione non valida</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>The file name has no extension.</source>
        <translation>Il nome del file non ha estensione.</translation>
    </message>
    <message>
        <source>The file list cannot replace a file whose hash values it lists.</source>
        <translation>L'elenco non può sostituire un file di cui riporta l'hash.</translation>
    </message>
    <message>
        <source>Total files: </source>
        <translation>File totali: </translation>
    </message>
    <message>
        <source>Total files size: </source>
        <translation>Dimensione totale file: </translation>
    </message>
    <message>
        <source>Save hash</source>
        <translation>Salva hash</translation>
    </message>
    <message>
        <source>The HTML list was not written.</source>
        <translation>L'elenco HTML non è stato scritto.</translation>
    </message>
    <message>
        <source>Hash values saved in the HTML.</source>
        <translation>Hash salvati nell'HTML.</translation>
    </message>
    <message>
        <source>Hash saving process aborted.</source>
        <translation>Salvataggio hash interrotto.</translation>
    </message>
    <message numerus="yes">
        <source>%n log(s) were not written:</source>
        <translation>
            <numerusform>%n log non scritto/i:</numerusform>
            <numerusform>%n log non scritto/i:</numerusform>
        </translation>
    </message>
    <message>
        <source>Some hash logs were not written.</source>
        <translation>Alcuni log hash non sono stati scritti.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs and HTML.</source>
        <translation>Hash salvati nei log e nell'HTML.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs.</source>
        <translation>Hash salvati nei log.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modifica</translation>
    </message>
</context>
<context>
    <name>ForensicHashSettingsWdgt</name>
    <message>
        <source>Category %1</source>
        <translation>Categoria %1</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>Impostazioni forensi</translation>
    </message>
    <message>
        <source>Select Hash Algorithms</source>
        <translation>Seleziona algoritmi hash</translation>
    </message>
    <message>
        <source>Hash list folder</source>
        <translation>Cartella elenco hash</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be calculated using the selected algorithms. Choose any two algorithms and click 'Apply'.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gli hash saranno calcolati con gli algoritmi scelti. Scegli due algoritmi e fai clic su «Applica».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate Hash Options</source>
        <translation>Opzioni di generazione hash</translation>
    </message>
    <message>
        <source>Save Hash Options</source>
        <translation>Opzioni di salvataggio hash</translation>
    </message>
    <message>
        <source>Tagging Options</source>
        <translation>Opzioni tag</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Opzioni report</translation>
    </message>
    <message>
        <source>Generate hash of files while scanning</source>
        <translation>Genera hash dei file durante la scansione</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Additional time will be required to calculate the hash of files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il calcolo dell'hash dei file richiederà più tempo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate hash of files while saving</source>
        <translation>Genera hash dei file durante il salvataggio</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saving hash values along with files will require additional time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Salvare gli hash insieme ai file richiederà più tempo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don't calculate hash of system files</source>
        <translation>Non calcolare l'hash dei file di sistema</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will save time since hash calculation of system files will be skipped.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fa risparmiare tempo, perché l'hash dei file di sistema viene saltato.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>Salva l'hash di ogni file separatamente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The hash value of each file will be saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L'hash di ogni file sarà salvato nella stessa posizione.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>Esporta hash in HTML </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be saved with the file list as HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gli hash saranno salvati con l'elenco dei file in HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save HTML in the #Root folder of recovered data</source>
        <translation>Salva l'HTML nella cartella #Root dei dati recuperati</translation>
    </message>
    <message>
        <source>Choose different location to save HTML</source>
        <translation>Scegli un'altra posizione per l'HTML</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Change the name of tagging as per your own choice..</source>
        <translation>Rinomina i tag come preferisci.</translation>
    </message>
    <message>
        <source>Include photo preview in the report</source>
        <translation>Includi anteprima foto nel report</translation>
    </message>
    <message>
        <source>Prompt for evidence details if unavailable before report save</source>
        <translation>Chiedi i dettagli della prova se mancano prima di salvare il report</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Name of tag %1</source>
        <translation>Nome del tag %1</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>Algoritmo hash</translation>
    </message>
    <message>
        <source>Hash algorithms marked.</source>
        <translation>Algoritmi hash contrassegnati.</translation>
    </message>
    <message>
        <source>The selected hash algorithms are marked and will be used to calculate hash values.</source>
        <translation>Gli algoritmi scelti sono contrassegnati e saranno usati per calcolare gli hash.</translation>
    </message>
    <message>
        <source>No algorithm selected.</source>
        <translation>Nessun algoritmo selezionato.</translation>
    </message>
    <message>
        <source>Select any two hash algorithms to calculate the hash values.</source>
        <translation>Seleziona due algoritmi hash per calcolare i valori.</translation>
    </message>
    <message>
        <source>One algorithm has been selected.</source>
        <translation>È stato selezionato un algoritmo.</translation>
    </message>
    <message>
        <source>More than two algorithms selected.</source>
        <translation>Selezionati più di due algoritmi.</translation>
    </message>
    <message>
        <source>Select a maximum of two hash algorithms to calculate hash values.</source>
        <translation>Seleziona al massimo due algoritmi hash.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>The category text is empty</source>
        <translation>Il testo della categoria è vuoto</translation>
    </message>
    <message>
        <source>Enter a valid category name</source>
        <translation>Inserisci un nome di categoria valido</translation>
    </message>
    <message>
        <source>Category text exceeds 30 characters</source>
        <translation>Il testo supera i 30 caratteri</translation>
    </message>
    <message>
        <source>Enter text under 30 characters</source>
        <translation>Inserisci meno di 30 caratteri</translation>
    </message>
    <message>
        <source>Category name updated</source>
        <translation>Nome categoria aggiornato</translation>
    </message>
    <message>
        <source>Category name has been updated successfully</source>
        <translation>Il nome della categoria è stato aggiornato</translation>
    </message>
    <message>
        <source>Category name reset</source>
        <translation>Nome categoria ripristinato</translation>
    </message>
    <message>
        <source>Category name has been reset successfully</source>
        <translation>Il nome della categoria è stato ripristinato</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Scegli posizione</translation>
    </message>
</context>
<context>
    <name>HashSaveConfirmDlg</name>
    <message>
        <source>Save Hash</source>
        <translation>Salva hash</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>Esporta hash in HTML </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select location to save file list with the hash values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scegli dove salvare l'elenco dei file con gli hash.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>Salva l'hash di ogni file separatamente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash value of each file is saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L'hash di ogni file viene salvato nella stessa posizione.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Procedi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Destination of the HTML list</source>
        <translation>Destinazione dell'elenco HTML</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>Salva elenco file</translation>
    </message>
</context>
</TS>
