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
        <source>Extracted</source>
        <translation>Estratto</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Riparato</translation>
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
    <name>fennolite::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>no private work folder can be made</source>
        <translation>impossibile creare una cartella di lavoro privata</translation>
    </message>
    <message>
        <source>the suffix &quot;%1&quot; is none of JPG, JPEG, jpg and jpeg</source>
        <translation>l'estensione «%1» non è né JPG, né JPEG, né jpg, né jpeg</translation>
    </message>
    <message>
        <source>no embedded JPEG preview found</source>
        <translation>nessuna anteprima JPEG incorporata trovata</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>nessun output</translation>
    </message>
    <message>
        <source>this file type is not repaired</source>
        <translation>questo tipo di file non viene riparato</translation>
    </message>
    <message>
        <source>the photo itself cannot be repaired</source>
        <translation>la foto stessa non può essere riparata</translation>
    </message>
    <message>
        <source>the file holds no JPEG data</source>
        <translation>il file non contiene dati JPEG</translation>
    </message>
    <message>
        <source>the file cannot be repaired</source>
        <translation>il file non può essere riparato</translation>
    </message>
    <message>
        <source>no output decodes as an image</source>
        <translation>nessun output si decodifica come immagine</translation>
    </message>
    <message>
        <source>no embedded preview is a whole photo: %1</source>
        <translation>nessuna anteprima incorporata è una foto completa: %1</translation>
    </message>
    <message>
        <source>the sample repair gave no photo that decodes</source>
        <translation>la riparazione con l'esempio non ha prodotto alcuna foto decodificabile</translation>
    </message>
    <message>
        <source>the rebuilt photo does not decode: %1</source>
        <translation>la foto ricostruita non si decodifica: %1</translation>
    </message>
    <message>
        <source>the sample repair failed</source>
        <translation>la riparazione con l'esempio non è riuscita</translation>
    </message>
    <message>
        <source>the boxes are in neither known layout</source>
        <translation>i box non seguono nessuno dei due layout noti</translation>
    </message>
    <message>
        <source>no item boxes to copy</source>
        <translation>nessun box degli elementi da copiare</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>impossibile leggere il file danneggiato</translation>
    </message>
    <message>
        <source>fewer slices (%1) than the layout&apos;s tiles (%2)</source>
        <translation>meno slice (%1) dei riquadri del layout (%2)</translation>
    </message>
    <message>
        <source>slice %1 runs past the end of the file</source>
        <translation>la slice %1 va oltre la fine del file</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB</source>
        <translation>il file riparato supererebbe 4 GiB</translation>
    </message>
    <message>
        <source>the output cannot be created: %1</source>
        <translation>impossibile creare l'output: %1</translation>
    </message>
    <message>
        <source>the output cannot be written</source>
        <translation>impossibile scrivere l'output</translation>
    </message>
    <message>
        <source>the file was not checked</source>
        <translation>il file non è stato controllato</translation>
    </message>
    <message>
        <source>the sample cannot be read</source>
        <translation>impossibile leggere l'esempio</translation>
    </message>
    <message>
        <source>the sample cannot be read: %1</source>
        <translation>impossibile leggere l'esempio: %1</translation>
    </message>
    <message>
        <source>no HEVC slices in the damaged file</source>
        <translation>nessuna slice HEVC nel file danneggiato</translation>
    </message>
    <message>
        <source>decode failed</source>
        <translation>decodifica non riuscita</translation>
    </message>
    <message>
        <source>no file-type box</source>
        <translation>nessun box del tipo di file</translation>
    </message>
    <message>
        <source>the file-type box is not at the start or its size is wrong</source>
        <translation>il box del tipo di file non è all'inizio o la sua dimensione è errata</translation>
    </message>
    <message>
        <source>the meta box runs past the end of the file</source>
        <translation>il box meta va oltre la fine del file</translation>
    </message>
    <message>
        <source>no item-information box inside the meta box</source>
        <translation>nessun box delle informazioni sugli elementi nel box meta</translation>
    </message>
    <message>
        <source>the item boxes of the meta box are not in the known order</source>
        <translation>i box degli elementi del box meta non sono nell'ordine noto</translation>
    </message>
    <message>
        <source>no item-data box where the known layout has it</source>
        <translation>nessun box dei dati degli elementi dove lo prevede il layout noto</translation>
    </message>
    <message>
        <source>no item-location box where the known layout has it</source>
        <translation>nessun box della posizione degli elementi dove lo prevede il layout noto</translation>
    </message>
    <message>
        <source>the media-data box runs past the end of the file</source>
        <translation>il box dei dati multimediali va oltre la fine del file</translation>
    </message>
    <message>
        <source>no meta box after the media data</source>
        <translation>nessun box meta dopo i dati multimediali</translation>
    </message>
    <message>
        <source>no item-information box where the known layout has it</source>
        <translation>nessun box delle informazioni sugli elementi dove lo prevede il layout noto</translation>
    </message>
    <message>
        <source>no item-data or item-reference box where the known layout has it</source>
        <translation>nessun box dei dati degli elementi o dei riferimenti degli elementi dove lo prevede il layout noto</translation>
    </message>
    <message>
        <source>neither a meta box nor a media-data box follows the file-type box</source>
        <translation>al box del tipo di file non segue né un box meta né un box dei dati multimediali</translation>
    </message>
    <message>
        <source>no HEVC slices of a known camera layout</source>
        <translation>nessuna slice HEVC di un layout di fotocamera noto</translation>
    </message>
    <message>
        <source>%1 slices: no known capture layout</source>
        <translation>%1 slice: nessun layout di acquisizione noto</translation>
    </message>
    <message>
        <source>%1 slices: no capture layout of this box layout</source>
        <translation>%1 slice: nessun layout di acquisizione per questo layout dei box</translation>
    </message>
    <message>
        <source>%1 items do not fit the capture layout</source>
        <translation>%1 elementi non corrispondono al layout di acquisizione</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non leggibile</translation>
    </message>
    <message>
        <source>the photo&apos;s own tables or frame header are lost (only its thumbnail&apos;s are left)</source>
        <translation>le tabelle o l'intestazione del frame proprie della foto sono perse (restano solo quelle della sua miniatura)</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost: nothing of it is left but its thumbnail</source>
        <translation>l'immagine della foto è persa: ne resta solo la miniatura</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost, and its thumbnail is damaged: nothing of it is left whole</source>
        <translation>l'immagine della foto è persa e la sua miniatura è danneggiata: non ne resta nulla di intero</translation>
    </message>
    <message>
        <source>the photo is arithmetic-coded, and arithmetic coding is not repaired</source>
        <translation>la foto usa la codifica aritmetica, che non viene riparata</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost</source>
        <translation>l'intestazione della foto è persa</translation>
    </message>
    <message>
        <source>the picture behind it is another photo&apos;s</source>
        <translation>l'immagine che segue appartiene a un'altra foto</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost: no tables, frame header and scan header that lead to its data are left</source>
        <translation>l'intestazione della foto è persa: non restano tabelle, intestazione del frame né intestazione di scansione che portino ai suoi dati</translation>
    </message>
    <message>
        <source>the start of its scan data is lost with its header: the picture is shifted</source>
        <translation>l'inizio dei suoi dati di scansione è perso insieme all'intestazione: l'immagine è spostata</translation>
    </message>
    <message>
        <source>a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)</source>
        <translation>un'immagine che segue la foto viene salvata a parte (non resta alcun indice multi-immagine che dica a quale foto appartiene)</translation>
    </message>
    <message>
        <source>the pictures behind the photo cannot be written</source>
        <translation>impossibile scrivere le immagini che seguono la foto</translation>
    </message>
    <message>
        <source>the repaired photo cannot be read</source>
        <translation>la foto riparata non può essere letta</translation>
    </message>
    <message>
        <source>the repaired photo has no start marker</source>
        <translation>la foto riparata non ha un marcatore di inizio</translation>
    </message>
    <message>
        <source>the repaired photo has no frame header</source>
        <translation>la foto riparata non ha un'intestazione del frame</translation>
    </message>
    <message>
        <source>a quantization table that the photo&apos;s frame uses is lost</source>
        <translation>una tabella di quantizzazione usata dal frame della foto è persa</translation>
    </message>
    <message>
        <source>a quantization table of the photo is lost (it holds zero values) and no known table matches the surviving one</source>
        <translation>una tabella di quantizzazione della foto è persa (contiene valori zero) e nessuna tabella nota corrisponde a quella rimasta</translation>
    </message>
    <message>
        <source>the repaired photo does not decode</source>
        <translation>la foto riparata non si decodifica</translation>
    </message>
    <message>
        <source>the frame header gives %1x%2 pixels, more than the photo&apos;s data can fill (%3 rows at most): the frame header is damaged</source>
        <translation>l'intestazione del frame indica %1x%2 pixel, più di quanti i dati della foto possano riempire (al massimo %3 righe): l'intestazione del frame è danneggiata</translation>
    </message>
    <message>
        <source>the repaired photo decodes to flat grey or noise over %1 % of it: its picture data is lost or does not fit its header</source>
        <translation>la foto riparata si decodifica in grigio uniforme o rumore su %1 % della sua superficie: i suoi dati d'immagine sono persi o non corrispondono alla sua intestazione</translation>
    </message>
    <message>
        <source>the repaired photo decodes at %1x%2, its frame header gives %3x%4</source>
        <translation>la foto riparata si decodifica a %1x%2, la sua intestazione del frame indica %3x%4</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: with its header (%1x%2 pixels) the photo&apos;s rows come out scrambled</source>
        <translation>il campione non corrisponde a questa foto: con la sua intestazione (%1x%2 pixel) le righe della foto escono rimescolate</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are of another quality (the photo&apos;s colours come out beyond what a picture can hold)</source>
        <translation>il campione non corrisponde a questa foto: le sue tabelle di quantizzazione sono di un'altra qualità (i colori della foto vanno oltre ciò che un'immagine può contenere)</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are not the photo&apos;s (the steps between the photo&apos;s blocks do not follow their detail)</source>
        <translation>il campione non corrisponde a questa foto: le sue tabelle di quantizzazione non sono quelle della foto (i salti tra i blocchi della foto non seguono i loro dettagli)</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is damaged (it lists a symbol twice): %1</source>
        <translation>una tabella di Huffman della foto è danneggiata (elenca un simbolo due volte): %1</translation>
    </message>
    <message>
        <source>the Huffman tables are lost or damaged and the standard ones do not fit: %1</source>
        <translation>le tabelle di Huffman sono perse o danneggiate e quelle standard non sono adatte: %1</translation>
    </message>
    <message>
        <source>the photo&apos;s header is broken</source>
        <translation>l'intestazione della foto è corrotta</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is broken</source>
        <translation>una tabella di Huffman della foto è corrotta</translation>
    </message>
    <message>
        <source>the photo&apos;s frame or scan header is broken</source>
        <translation>l'intestazione del frame o di scansione della foto è corrotta</translation>
    </message>
    <message>
        <source>the photo&apos;s scan header names no component of its frame</source>
        <translation>l'intestazione di scansione della foto non indica alcuna componente del suo frame</translation>
    </message>
    <message>
        <source>a Huffman table the photo uses is missing</source>
        <translation>manca una tabella di Huffman usata dalla foto</translation>
    </message>
    <message>
        <source>the photo has no scan</source>
        <translation>la foto non ha alcuna scansione</translation>
    </message>
    <message>
        <source>the photo cannot be read</source>
        <translation>la foto non può essere letta</translation>
    </message>
    <message>
        <source>a restart marker of the photo&apos;s data is missing</source>
        <translation>manca un marcatore di riavvio nei dati della foto</translation>
    </message>
    <message>
        <source>the photo&apos;s data does not decode with its Huffman tables</source>
        <translation>i dati della foto non si decodificano con le sue tabelle di Huffman</translation>
    </message>
    <message>
        <source>the photo&apos;s data ends before its last block</source>
        <translation>i dati della foto finiscono prima del suo ultimo blocco</translation>
    </message>
    <message>
        <source>the lower %1 % is lost</source>
        <translation>il %1 % inferiore è perso</translation>
    </message>
    <message>
        <source>no damage was found in the photo&apos;s structure or data</source>
        <translation>nessun danno trovato nella struttura o nei dati della foto</translation>
    </message>
    <message>
        <source>only part of its first scan survives, the photo is blurred</source>
        <translation>si conserva solo una parte della sua prima scansione, la foto è sfocata</translation>
    </message>
    <message>
        <source>only part of the first of its %1 scans survives, the photo is blurred</source>
        <translation>si conserva solo una parte della prima delle sue %1 scansioni, la foto è sfocata</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive, the photo is blurred</source>
        <translation>si conservano solo le prime %1 di %2 scansioni, la foto è sfocata</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive whole, the photo is blurred</source>
        <translation>si conservano intere solo le prime %1 di %2 scansioni, la foto è sfocata</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive, the photo is blurred</source>
        <translation>si conservano solo %1 delle sue %2 scansioni, la foto è sfocata</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive whole, the photo is blurred</source>
        <translation>si conservano intere solo %1 delle sue %2 scansioni, la foto è sfocata</translation>
    </message>
    <message>
        <source>only %1 scans survive, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>si conservano solo %1 scansioni, i dettagli più fini della foto sono persi (sfocata)</translation>
    </message>
    <message>
        <source>only %1 scans survive whole, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>si conservano intere solo %1 scansioni, i dettagli più fini della foto sono persi (sfocata)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo (the lower 100 %)</source>
        <translation>i suoi dettagli grossolani sono persi in tutta la foto (il 100 % inferiore)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo</source>
        <translation>i suoi dettagli grossolani sono persi in tutta la foto</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo, which is off from row %1 (the lower %2 %)</source>
        <translation>i suoi dettagli grossolani sono persi in tutta la foto, che si discosta dalla riga %1 (il %2 % inferiore)</translation>
    </message>
    <message>
        <source>%1 of its scans survive only above row %2, the photo is blurred below it (the lower %3 %)</source>
        <translation>%1 delle sue scansioni si conservano solo sopra la riga %2, sotto la foto è sfocata (il %3 % inferiore)</translation>
    </message>
    <message>
        <source>%1 of its scans do not decode with their tables, noise lies over the photo</source>
        <translation>%1 delle sue scansioni non si decodificano con le loro tabelle, la foto è coperta di rumore</translation>
    </message>
    <message>
        <source>the lower %1 % is in wrong colours</source>
        <translation>il %1 % inferiore ha colori errati</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are in wrong colours</source>
        <translation>le righe %1-%2 di %3 hanno colori errati</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are lost</source>
        <translation>le righe %1-%2 di %3 sono perse</translation>
    </message>
    <message>
        <source>the other picture of its stereo pair</source>
        <translation>l'altra immagine della sua coppia stereo</translation>
    </message>
    <message>
        <source>picture %1 of its multi-picture index (an HDR gain map or another view)</source>
        <translation>l'immagine %1 del suo indice multi-immagine (una mappa di guadagno HDR o un'altra vista)</translation>
    </message>
    <message>
        <source>its picture</source>
        <translation>la sua immagine</translation>
    </message>
    <message>
        <source>its HDR gain map</source>
        <translation>la sua mappa di guadagno HDR</translation>
    </message>
    <message>
        <source>an auxiliary picture</source>
        <translation>un'immagine ausiliaria</translation>
    </message>
    <message>
        <source>its thumbnail</source>
        <translation>la sua miniatura</translation>
    </message>
    <message>
        <source>its EXIF data</source>
        <translation>i suoi dati EXIF</translation>
    </message>
    <message>
        <source>its XMP data</source>
        <translation>i suoi dati XMP</translation>
    </message>
    <message>
        <source>its ICC profile</source>
        <translation>la sua definizione dei colori (profilo ICC)</translation>
    </message>
    <message>
        <source>its Photoshop data</source>
        <translation>la sua sezione Photoshop (dati IPTC)</translation>
    </message>
    <message>
        <source>its comment</source>
        <translation>la sua nota di commento</translation>
    </message>
    <message>
        <source>its rotation</source>
        <translation>la sua rotazione</translation>
    </message>
    <message>
        <source>taken from the sample: %1</source>
        <translation>preso dal campione: %1</translation>
    </message>
    <message>
        <source>its quantization tables</source>
        <translation>le sue tabelle di quantizzazione</translation>
    </message>
    <message>
        <source>its frame header</source>
        <translation>la sua intestazione del frame</translation>
    </message>
    <message>
        <source>its Huffman tables</source>
        <translation>le sue tabelle di Huffman</translation>
    </message>
    <message>
        <source>its restart interval</source>
        <translation>il suo intervallo di riavvio</translation>
    </message>
    <message>
        <source>its scan header</source>
        <translation>la sua intestazione di scansione</translation>
    </message>
    <message>
        <source>its picture may be decoded with the sample&apos;s settings, not its own</source>
        <translation>l'immagine potrebbe essere decodificata con le impostazioni del campione, non con le proprie</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its picture settings are not the photo&apos;s (no tile of the picture decodes whole with them)</source>
        <translation>il campione non corrisponde a questa foto: le sue impostazioni d'immagine non sono quelle della foto (nessuna tessera dell'immagine si decodifica per intero con esse)</translation>
    </message>
    <message>
        <source>item %1 (%2)</source>
        <translation>l'elemento %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is damaged (tile %2 of %3)</source>
        <translation>%1 è danneggiata (riquadro %2 di %3)</translation>
    </message>
    <message>
        <source>%1 is damaged (tiles %2 of %3)</source>
        <translation>%1 è danneggiata (riquadri %2 di %3)</translation>
    </message>
    <message>
        <source>%1 is damaged or lost</source>
        <translation>%1 è danneggiata o persa</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 è danneggiata</translation>
    </message>
    <message>
        <source>%1 is saved on its own</source>
        <translation>%1 viene salvata a parte</translation>
    </message>
    <message>
        <source>not found in the file: %1</source>
        <translation>il file non contiene: %1</translation>
    </message>
    <message>
        <source>sample: %1</source>
        <translation>esempio: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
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
        <source>Not changed: %1</source>
        <translation>Non modificato: %1</translation>
    </message>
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
