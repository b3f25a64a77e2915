<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
</context>
<context>
    <name>QRepairThread</name>
    <message>
        <source>Repairing file </source>
        <translation>Riparazione del file </translation>
    </message>
    <message>
        <source>of</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Riparato</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>Estratto</translation>
    </message>
</context>
<context>
    <name>fennolite::AboutDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepair</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>fennolite::AlreadyExistFileDlg</name>
    <message>
        <source>File Exists</source>
        <translation>Il file esiste</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nome file :</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>Rinomina in :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Salta tutti</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Rinomina tutti</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Sovrascrivi tutti</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
</context>
<context>
    <name>fennolite::BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Questa azione cancella i risultati della riparazione.
Tornare alla schermata precedente?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>fennolite::BackDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::BrowseRepairDlg</name>
    <message>
        <source>Select Images</source>
        <translation>Seleziona immagini</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nome file</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Percorso</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> Dimensione (KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Data di modifica</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Data di creazione</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>File già aggiunti</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>Il file è già nell'elenco.</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Uscire davvero?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Repair damaged photos</source>
        <translation>Ripara le foto danneggiate</translation>
    </message>
    <message>
        <source>Add the photos you want to repair.</source>
        <translation>Aggiungi le foto che vuoi riparare.</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Photos to repair</source>
        <translation>Foto da riparare</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portoghese (Brasile)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>Riparazione avanzata

Usa questa opzione per riparare immagini HEIC gravemente danneggiate.
Fai clic su Avanti per aggiungere una 'foto HEIC di esempio</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> dello stesso formato. L'esempio e l'HEIC danneggiato restano invariati.</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>Riparazione avanzata

Usa questa opzione per riparare JPEG gravemente danneggiati.
Fai clic su Avanti per aggiungere un 'JPEG di esempio' dello stesso formato,
scattato con lo stesso dispositivo. L'esempio e i JPEG danneggiati restano invariati.</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Uscire davvero?</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>La cartella esiste</translation>
    </message>
    <message>
        <source>Folder Name : </source>
        <translation>Nome cartella : </translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>Rinomina in : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nome cartella</translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation>Rinomina in</translation>
    </message>
</context>
<context>
    <name>fennolite::MenusToolbar</name>
    <message>
        <source>Recover Data</source>
        <translation>Recupera dati</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Recupera foto</translation>
    </message>
    <message>
        <source>Repair Video</source>
        <translation>Ripara video</translation>
    </message>
    <message>
        <source>Monitor Drive</source>
        <translation>Monitora unità</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>%1 is not installed in %2.</source>
        <translation>%1 non è installato in %2.</translation>
    </message>
    <message>
        <source>The repaired photos are not saved yet. Do you want to leave them and start %1?</source>
        <translation>Le foto riparate non sono ancora salvate. Vuoi abbandonarle e avviare %1?</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Impossibile avviare %1.</translation>
    </message>
</context>
<context>
    <name>fennolite::QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Download dei file</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>La firma dell'aggiornamento viene verificata prima dell'installazione.</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>Aggiornamento installato</translation>
    </message>
    <message>
        <source>Update of Veltran Fennolite  downloaded and installed successfully.</source>
        <translation>L'aggiornamento di Veltran Fennolite è stato scaricato e installato.</translation>
    </message>
    <message>
        <source>Click on OK and restart </source>
        <translation>Fai clic su OK e riavvia </translation>
    </message>
    <message>
        <source> to run updated </source>
        <translation> per usare la versione aggiornata di </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Avanzamento del download</translation>
    </message>
</context>
<context>
    <name>fennolite::QShowUpdate</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>Dettagli dell'aggiornamento</translation>
    </message>
</context>
<context>
    <name>fennolite::ReferenceFileDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aggiungi un JPEG di esempio:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>Applica a tutti i JPEG dello stesso formato.</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>Aggiungi un HEIC di esempio:</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>Aggiungi un JPEG di esempio:</translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation>File di esempio</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairPage</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Show Thumbnail</source>
        <translation>Mostra miniatura</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Salva file riparati</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nome file</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Tipo</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> Risoluzione</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Repaired photos</source>
        <translation>Foto riparate</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairRun</name>
    <message>
        <source>Repaired</source>
        <translation>Riparato</translation>
    </message>
    <message>
        <source>Repaired: the lower %1 % is lost</source>
        <translation>Riparato: il %1 % inferiore è perso</translation>
    </message>
    <message>
        <source>Repaired: %1</source>
        <translation>Riparato: %1</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>File vuoto</translation>
    </message>
    <message>
        <source>Not a photo</source>
        <translation>Non è una foto</translation>
    </message>
    <message>
        <source>Not repaired</source>
        <translation>Non riparato</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>Non riparato: %1</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>Fai clic su 'Salva file riparati' per salvare le foto riparate. Fai clic su un file per vederne l'anteprima. </translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>Riparazione delle foto selezionate</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>L'operazione può richiedere tempo, secondo il numero e le dimensioni delle foto. Attendere il completamento.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Repair process stopped.</source>
        <translation>Riparazione interrotta.</translation>
    </message>
    <message>
        <source>Repair with the sample failed.</source>
        <translation>La riparazione con l'esempio non è riuscita.</translation>
    </message>
    <message>
        <source>Repair with the sample failed for %1 of %2 photos.</source>
        <translation>La riparazione con l'esempio non è riuscita per %1 foto su %2.</translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>Riparazione completata.</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Riparazione avanzata</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>The preview of this HEIC file is not supported.</source>
        <translation>L'anteprima di questo file HEIC non è supportata.</translation>
    </message>
    <message>
        <source>Click a repaired file to preview it.</source>
        <translation>Fai clic su un file riparato per vederlo.</translation>
    </message>
    <message>
        <source>Row action of %1</source>
        <translation>Azione della riga %1</translation>
    </message>
    <message>
        <source>Repair Stopped</source>
        <translation>Riparazione interrotta</translation>
    </message>
    <message>
        <source>Repair process stopped.

The photos repaired before the stop are listed and can be saved.</source>
        <translation>Riparazione interrotta.

Le foto riparate prima dell'interruzione sono elencate e si possono salvare.</translation>
    </message>
    <message>
        <source>Repair Failed</source>
        <translation>Riparazione non riuscita</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>Riparazione completata</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>Riparazione completata.

Le miniature sono elencate come 'nomefile_Tx', se presenti.
Sono piccole immagini dei JPEG grandi.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>%1 of %2 image(s) could not be saved:</source>
        <translation>Impossibile salvare %1 immagini su %2:</translation>
    </message>
</context>
<context>
    <name>fennolite::SavingFinishDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Fai clic qui</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to open containing folder.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;per aprire la cartella.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Saving Complete</source>
        <translation>Salvataggio completato</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>Immagini salvate.</translation>
    </message>
    <message>
        <source>to open containing folder.</source>
        <translation>per aprire la cartella.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open the saved folder</source>
        <translation>Apri la cartella salvata</translation>
    </message>
</context>
<context>
    <name>fennolite::StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>Interrompi riparazione</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. Photos already repaired are kept.</source>
        <translation>Il processo non potrà riprendere da questo punto. Le foto già riparate restano.</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Interrompere il processo in corso?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>fennolite::repairFinishDialog</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>Riparazione completata</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
