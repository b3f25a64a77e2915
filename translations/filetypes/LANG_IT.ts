<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>RawFileFormatsWdgt</name>
    <message>
        <source>Select File Type</source>
        <translation>Seleziona tipo di file</translation>
    </message>
    <message>
        <source>Add File Type</source>
        <translation>Aggiungi tipo di file</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>Aggiungi formati di file RAW</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWdgt</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For better recovery results, select the required file types only. You may edit the size, if needed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Per risultati migliori, selezionare solo i tipi di file necessari. Se serve, è possibile modificare la dimensione.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWidget</name>
    <message>
        <source>Show or hide %1</source>
        <translation>Mostra o nascondi %1</translation>
    </message>
    <message>
        <source>Select all %1</source>
        <translation>Seleziona tutti: %1</translation>
    </message>
    <message>
        <source>Type number</source>
        <translation>Numero del tipo</translation>
    </message>
    <message>
        <source>Photo formats</source>
        <translation>Formati foto</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>Formati audio</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Formati video</translation>
    </message>
    <message>
        <source>Photo, Audio &amp; Video formats</source>
        <translation>Formati foto, audio e video</translation>
    </message>
    <message>
        <source>Document formats</source>
        <translation>Formati documento</translation>
    </message>
    <message>
        <source>Application formats</source>
        <translation>Formati applicazione</translation>
    </message>
    <message>
        <source>Text &amp; other formats</source>
        <translation>Testo e altri formati</translation>
    </message>
    <message>
        <source>Archive formats</source>
        <translation>Formati archivio</translation>
    </message>
    <message>
        <source>Exact Size</source>
        <translation>Dim. esatta</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Estensione</translation>
    </message>
    <message>
        <source>Size(KB)</source>
        <translation>Dim. (KB)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Edit Size</source>
        <translation>Modifica dimensione</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Click here for remove file type</source>
        <translation>Fare clic qui per rimuovere il tipo di file</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>Tipo di file inesistente</translation>
    </message>
    <message>
        <source>Remove File Type</source>
        <translation>Rimuovi tipo di file</translation>
    </message>
</context>
<context>
    <name>RemoveWidget</name>
    <message>
        <source>Remove file type</source>
        <translation>Rimuovi tipo di file</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWdgt</name>
    <message>
        <source>Add file type using sample files</source>
        <translation>Aggiungi tipo da file di esempio</translation>
    </message>
    <message>
        <source>Add file type manually</source>
        <translation>Aggiungi tipo manualmente</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWidget</name>
    <message>
        <source>Add File Type</source>
        <translation>Aggiungi tipo di file</translation>
    </message>
    <message>
        <source>New Header Added Successfully.</source>
        <translation>Nuova intestazione aggiunta.</translation>
    </message>
    <message>
        <source>Newly added file type will be listed in the 'Selected File Format' group.</source>
        <translation>Il nuovo tipo di file sarà elencato nel gruppo 'Formato di file selezionato'.</translation>
    </message>
    <message>
        <source>File extension already exists in the list.</source>
        <translation>L'estensione è già presente nell'elenco.</translation>
    </message>
    <message>
        <source>If file signature is different from the one that already exists in the list, you can append the extension with new signature by clicking 'Add File Type'.</source>
        <translation>Se la firma del file è diversa da quella già presente nell'elenco, è possibile aggiungere l'estensione con la nuova firma facendo clic su 'Aggiungi tipo di file'.</translation>
    </message>
</context>
<context>
    <name>ManuallyAddHeaderNew</name>
    <message>
        <source>Size unit</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Specify signature by entering header (maximum of 8 bytes - Ex: 01 ff 0c d1 f4 00 03 05) in hexadecimal format. Also specify its corresponding offset (between 0 and 511) in decimal format.</source>
        <translation>Specificare la firma inserendo l'intestazione in esadecimale (massimo 8 byte, es.: 01 ff 0c d1 f4 00 03 05). Specificare anche il relativo offset (tra 0 e 511) in decimale.</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>Nome del software</translation>
    </message>
    <message>
        <source>File Extension</source>
        <translation>Estensione del file</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Maximum File Size</source>
        <translation>Dimensione massima</translation>
    </message>
    <message>
        <source>Header (in hexadecimal)</source>
        <translation>Intestazione (esadecimale)</translation>
    </message>
    <message>
        <source>At offset (in decimal)</source>
        <translation>All'offset (decimale)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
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
        <source>Application Files</source>
        <translation>File di applicazione</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNew</name>
    <message>
        <source>Sample files</source>
        <translation>File di esempio</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Add 10 files of same type to include the file format in the list.</source>
        <translation>Aggiungere 10 file dello stesso tipo per includere il formato nell'elenco.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Selezionare uno o più file da aprire</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNextNew</name>
    <message>
        <source>Size unit</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Choose appropriate file group and maximum file size.</source>
        <translation>Scegliere il gruppo di file e la dimensione massima appropriati.</translation>
    </message>
    <message>
        <source>Select Group:</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Maximum File Size:</source>
        <translation>Dimensione massima:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>more sample files required.</source>
        <translation>altri file di esempio necessari.</translation>
    </message>
    <message>
        <source>You need to provide at least 10 sample files to add a new file header.</source>
        <translation>È necessario fornire almeno 10 file di esempio per aggiungere una nuova intestazione.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please fill all the fields</source>
        <translation>Compilare tutti i campi</translation>
    </message>
    <message>
        <source>Please enter file size between 1 KB and 2048 MB</source>
        <translation>Inserire una dimensione tra 1 KB e 2048 MB</translation>
    </message>
    <message>
        <source>Invalid format of header.
Enter file header in hexadecimal (max 8 bytes e.g. 01 ff 0c d1 f4 00 03 05).</source>
        <translation>Formato dell'intestazione non valido.
Inserire l'intestazione in esadecimale (max 8 byte, es. 01 ff 0c d1 f4 00 03 05).</translation>
    </message>
    <message>
        <source>Please enter an offset between 0 and 511</source>
        <translation>Inserire un offset tra 0 e 511</translation>
    </message>
    <message>
        <source>The header must end within the first 512 bytes of the file</source>
        <translation>L'intestazione deve terminare entro i primi 512 byte del file</translation>
    </message>
    <message>
        <source>No Signature Found</source>
        <translation>Nessuna firma trovata</translation>
    </message>
    <message>
        <source>Please fill the file size</source>
        <translation>Indicare la dimensione del file</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>Tipo di file inesistente</translation>
    </message>
</context>
    <context>
        <name>FileTypeKinds</name>
        <message>
            <source>%1 Raw Image</source>
            <translation>Immagine RAW %1</translation>
        </message>
        <message>
            <source>%1 Data File</source>
            <translation>File di dati %1</translation>
        </message>
        <message>
            <source>%1 Image</source>
            <translation>Immagine %1</translation>
        </message>
        <message>
            <source>%1 Document</source>
            <translation>Documento %1</translation>
        </message>
        <message>
            <source>%1 Video</source>
            <translation>Video %1</translation>
        </message>
        <message>
            <source>%1 Audio</source>
            <translation>Audio %1</translation>
        </message>
        <message>
            <source>%1 Archive</source>
            <translation>Archivio %1</translation>
        </message>
        <message>
            <source>%1 Drawing</source>
            <translation>Disegno %1</translation>
        </message>
        <message>
            <source>%1 Database</source>
            <translation>Database %1</translation>
        </message>
        <message>
            <source>%1 Message</source>
            <translation>Messaggio %1</translation>
        </message>
        <message>
            <source>%1 Multimedia</source>
            <translation>Multimediale %1</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>File %1</translation>
        </message>
        <message>
            <source>%1 Movie</source>
            <translation>Filmato %1</translation>
        </message>
        <message>
            <source>%1 Module</source>
            <translation>Modulo %1</translation>
        </message>
        <message>
            <source>%1 Worksheet</source>
            <translation>Foglio di lavoro %1</translation>
        </message>
        <message>
            <source>%1 Template</source>
            <translation>Modello %1</translation>
        </message>
        <message>
            <source>%1 Stream</source>
            <translation>Flusso %1</translation>
        </message>
        <message>
            <source>%1 Package</source>
            <translation>Pacchetto %1</translation>
        </message>
        <message>
            <source>%1 Presentation</source>
            <translation>Presentazione %1</translation>
        </message>
        <message>
            <source>%1 Spreadsheet</source>
            <translation>Foglio di calcolo %1</translation>
        </message>
        <message>
            <source>%1 Project</source>
            <translation>Progetto %1</translation>
        </message>
        <message>
            <source>%1 Sequence</source>
            <translation>Sequenza %1</translation>
        </message>
    </context>
</TS>
