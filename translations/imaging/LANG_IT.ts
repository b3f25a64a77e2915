<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>CreateImageWdgt</name>
    <message>
        <source>Create Image</source>
        <translation>Crea immagine</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Dischi fisici</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Unità collegate</translation>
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
    <message>
        <source>Choose a source to create an image.</source>
        <translation>Scegliere un'origine per creare un'immagine.</translation>
    </message>
    <message>
        <source>Creating Media Image to Save</source>
        <translation>Salva l'immagine del supporto</translation>
    </message>
    <message>
        <source>Check File Path</source>
        <translation>Controllare il percorso del file</translation>
    </message>
    <message>
        <source>Exceeded limit of file name or file location.</source>
        <translation>Il nome o il percorso del file supera il limite.</translation>
    </message>
    <message>
        <source>Please use short file name or file location to create image.</source>
        <translation>Usare un nome o un percorso più breve per creare l'immagine.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Destinazione non valida</translation>
    </message>
    <message>
        <source>You are trying to save the image on the disk being imaged. Select a different disk to proceed.</source>
        <translation>Si sta tentando di salvare l'immagine sul disco di cui viene creata. Selezionare un altro disco per continuare.</translation>
    </message>
    <message>
        <source>You are trying to save the image on the same partition. Select a different partition to proceed.</source>
        <translation>Si sta tentando di salvare l'immagine sulla stessa partizione. Selezionare un'altra partizione per continuare.</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>Spazio insufficiente</translation>
    </message>
    <message>
        <source>Insufficient space at selected destination path.</source>
        <translation>Spazio insufficiente nel percorso di destinazione selezionato.</translation>
    </message>
    <message>
        <source>Required Space: </source>
        <translation>Spazio richiesto: </translation>
    </message>
    <message>
        <source>Available Space: </source>
        <translation>Spazio disponibile: </translation>
    </message>
    <message>
        <source>The selected folder cannot be written. Select a different folder.</source>
        <translation>Impossibile scrivere nella cartella selezionata. Selezionare un'altra cartella.</translation>
    </message>
</context>
<context>
    <name>ImageCreationWdgt</name>
    <message>
        <source>Physical Disk:</source>
        <translation>Disco fisico:</translation>
    </message>
    <message>
        <source>CD:</source>
        <translation>CD:</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>Disco locale:</translation>
    </message>
    <message>
        <source>Removable Disk:</source>
        <translation>Disco rimovibile:</translation>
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
        <source>Creating Image</source>
        <translation>Creazione immagine</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>Recupera da immagine</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Selezionare un'immagine da scansionare per recuperare i file.</translation>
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
        <source>File System</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Created image</source>
        <translation>Immagine creata</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>Numero dell'origine</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>Disco:</translation>
    </message>
    <message>
        <source>Start Sector:</source>
        <translation>Settore iniziale:</translation>
    </message>
    <message>
        <source>End Sector:</source>
        <translation>Settore finale:</translation>
    </message>
    <message>
        <source>Imaging in progress</source>
        <translation>Creazione dell'immagine in corso</translation>
    </message>
    <message>
        <source>Saving image at: </source>
        <translation>Salvataggio dell'immagine in: </translation>
    </message>
    <message>
        <source>Imaging process cannot be resumed from the current stage.</source>
        <translation>La creazione dell'immagine non potrà riprendere da questa fase.</translation>
    </message>
    <message>
        <source>Do you wish to abort the imaging process?</source>
        <translation>Interrompere la creazione dell'immagine?</translation>
    </message>
    <message>
        <source>Abort Imaging</source>
        <translation>Interrompi creazione</translation>
    </message>
    <message>
        <source>Image saved at: </source>
        <translation>Immagine salvata in: </translation>
    </message>
    <message>
        <source>Imaging Failed</source>
        <translation>Creazione immagine non riuscita</translation>
    </message>
    <message>
        <source>The image could not be created.</source>
        <translation>Impossibile creare l'immagine.</translation>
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
        <source>Invalid Image</source>
        <translation>Immagine non valida</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>Formato immagine non definito</translation>
    </message>
</context>
<context>
    <name>ImageDeepScanFrame</name>
    <message>
        <source>Deep Scan</source>
        <translation>Scansione approfondita</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>Attivare in caso di danni gravi per una scansione completa</translation>
    </message>
</context>
<context>
    <name>RecoveryFromImage</name>
    <message>
        <source>Recover From Image</source>
        <translation>Recupera da immagine</translation>
    </message>
    <message>
        <source>Add image to the list</source>
        <translation>Aggiungi immagine all'elenco</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>Rimuovi immagine dall'elenco</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Selezionare un'immagine da scansionare per recuperare i file.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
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
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>Settore iniziale</translation>
    </message>
    <message>
        <source>Image kind</source>
        <translation>Tipo di immagine</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>File system</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Data Recovery.</source>
        <translation>Selezionare un file immagine (*.img) valido creato con Veltran Data Recovery.</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Zudev Ororudod.</source>
        <translation>Selezionare un file immagine (*.img) valido creato con Veltran Zudev Ororudod.</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Immagine non valida</translation>
    </message>
    <message>
        <source>It is not a valid image file.</source>
        <translation>Non è un file immagine valido.</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>Formato immagine non definito</translation>
    </message>
    <message>
        <source>There is no image to scan. Add an image to the list first.</source>
        <translation>Nessuna immagine da scansionare. Aggiungere prima un&apos;immagine all&apos;elenco.</translation>
    </message>
</context>
<context>
    <name>SelectRegionDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Select Starting &amp;amp; Ending Sector OR Select Range on Scale below.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Selezionare il settore iniziale e finale OPPURE un intervallo sulla scala sottostante.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Starting Sector</source>
        <translation>Settore iniziale</translation>
    </message>
    <message>
        <source>Ending Sector</source>
        <translation>Settore finale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SelectRegionDlg</name>
    <message>
        <source>Select Disk Segment</source>
        <translation>Seleziona segmento del disco</translation>
    </message>
    <message>
        <source>Invalid range selected.</source>
        <translation>L'intervallo selezionato non è valido.</translation>
    </message>
    <message>
        <source>In case of invalid range, complete sectors will be selected by default.</source>
        <translation>Se l'intervallo non è valido, vengono selezionati tutti i settori per impostazione predefinita.</translation>
    </message>
</context>
</TS>
