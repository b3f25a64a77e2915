<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Current file</source>
        <translation>File corrente</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Generate the hash</source>
        <translation>Genera hash</translation>
    </message>
    <message>
        <source>Saving Data</source>
        <translation>Salvataggio dati</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>Interrompi salvataggio</translation>
    </message>
    <message>
        <source>Abort hash generation</source>
        <translation>Interrompi generazione hash</translation>
    </message>
    <message>
        <source>Saving cannot be resumed from the current stage.</source>
        <translation>Il salvataggio non potrà riprendere da questo punto.</translation>
    </message>
    <message>
        <source>Hash generation cannot be resumed from the current stage.</source>
        <translation>La generazione dell&apos;hash non potrà riprendere da questo punto.</translation>
    </message>
    <message>
        <source>Do you wish to abort the recovery?</source>
        <translation>Interrompere il recupero?</translation>
    </message>
    <message>
        <source>Do you wish to abort the hash generation?</source>
        <translation>Interrompere la generazione dell&apos;hash?</translation>
    </message>
</context>
<context>
    <name>QFileExistDlg</name>
    <message>
        <source>File Exists</source>
        <translation>Il file esiste</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Rename To:</source>
        <translation>Rinomina in:</translation>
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
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Rinomina tutti</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Sovrascrivi tutti</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Salta tutti</translation>
    </message>
</context>
<context>
    <name>QAbortSaving</name>
    <message>
        <source>Continue Saving</source>
        <translation>Continua salvataggio</translation>
    </message>
    <message>
        <source>Save File &amp;&amp; Abort</source>
        <translation>Salva file &amp;&amp; interrompi</translation>
    </message>
    <message>
        <source>Abort Immediately</source>
        <translation>Interrompi subito</translation>
    </message>
    <message>
        <source>  is not saved completely. Click appropriate button to proceed.</source>
        <translation>  non è stato salvato completamente. Scegli come procedere.</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>Interrompi salvataggio</translation>
    </message>
</context>
<context>
    <name>QInfoDlg</name>
    <message>
        <source>Reading Error</source>
        <translation>Errore di lettura</translation>
    </message>
    <message>
        <source>Do this for all files</source>
        <translation>Per tutti i file</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>QSavingMainWindow</name>
    <message>
        <source>Invalid Destination</source>
        <translation>Destinazione non valida</translation>
    </message>
    <message>
        <source>No destination folder is chosen. Choose a folder or type its path.</source>
        <translation>Nessuna cartella di destinazione scelta. Scegliere una cartella o digitarne il percorso.</translation>
    </message>
    <message>
        <source>The destination is not a folder that can be written to. Choose a different folder.</source>
        <translation>La destinazione non è una cartella scrivibile. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Select Destination path and click &apos;Save&apos;.</source>
        <translation>Scegli la cartella di destinazione e fai clic su «Salva».</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>SavingSettingsWindow</name>
    <message>
        <source>Filter entries</source>
        <translation>Voci filtro</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Tipi di file</translation>
    </message>
    <message>
        <source>Compression </source>
        <translation>Compressione </translation>
    </message>
    <message>
        <source>Recovery </source>
        <translation>Ambito </translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Create Zip File</source>
        <translation>Crea ZIP</translation>
    </message>
    <message>
        <source>Zip each file individually</source>
        <translation>Un file ZIP per ogni file</translation>
    </message>
    <message>
        <source>Zip to a single file</source>
        <translation>Tutto in un unico ZIP</translation>
    </message>
    <message>
        <source>All files and  folders (Exclude deleted)</source>
        <translation>Tutti i file e le cartelle (esclusi eliminati)</translation>
    </message>
    <message>
        <source>All files and folders (Include Deleted)</source>
        <translation>Tutti i file e le cartelle (inclusi eliminati)</translation>
    </message>
    <message>
        <source>Only deleted files and folders</source>
        <translation>Solo file e cartelle eliminati</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file filter while saving selected data. If not present in the list, put your file extensions delimited by comma in below editbox (e.g. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specifica il filtro dei file da salvare. Se un tipo non è nell&apos;elenco, inserisci le estensioni separate da virgole nella casella qui sotto (es. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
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
        <source>Include these files only</source>
        <translation>Solo questi file</translation>
    </message>
    <message>
        <source>Exclude these files only</source>
        <translation>Escludi questi file</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Rimuovi filtro</translation>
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
        <source>More Saving Options</source>
        <translation>Altre opzioni di salvataggio</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Graphics Files(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</source>
        <translation>File grafici(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</translation>
    </message>
    <message>
        <source>Video Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>File video(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Audio Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</source>
        <translation>File audio(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</translation>
    </message>
    <message>
        <source>Document Files(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>Documenti(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Web Documents(*.html,*.htm,*.stm,*.shtml)</source>
        <translation>Documenti web(*.html,*.htm,*.stm,*.shtml)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</source>
        <translation>File compressi(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</translation>
    </message>
    <message>
        <source>Programming Files(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</source>
        <translation>File di programmazione(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</source>
        <translation>File di applicazioni(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</translation>
    </message>
</context>
</TS>
