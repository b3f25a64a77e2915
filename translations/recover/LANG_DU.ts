<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Current file</source>
        <translation>Huidig bestand</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Generate the hash</source>
        <translation>Hash genereren</translation>
    </message>
    <message>
        <source>Saving Data</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>Opslaan afbreken</translation>
    </message>
    <message>
        <source>Abort hash generation</source>
        <translation>Hash-generatie afbreken</translation>
    </message>
    <message>
        <source>Saving cannot be resumed from the current stage.</source>
        <translation>Het opslaan kan vanaf dit punt niet worden hervat.</translation>
    </message>
    <message>
        <source>Hash generation cannot be resumed from the current stage.</source>
        <translation>Het genereren van de hash kan vanaf dit punt niet worden hervat.</translation>
    </message>
    <message>
        <source>Do you wish to abort the recovery?</source>
        <translation>Wilt u het herstel afbreken?</translation>
    </message>
    <message>
        <source>Do you wish to abort the hash generation?</source>
        <translation>Wilt u het genereren van de hash afbreken?</translation>
    </message>
</context>
<context>
    <name>QFileExistDlg</name>
    <message>
        <source>File Exists</source>
        <translation>Bestand bestaat</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Rename To:</source>
        <translation>Nieuwe naam:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Alles hernoemen</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Alles overschrijven</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alles overslaan</translation>
    </message>
</context>
<context>
    <name>QAbortSaving</name>
    <message>
        <source>Continue Saving</source>
        <translation>Doorgaan met opslaan</translation>
    </message>
    <message>
        <source>Save File &amp;&amp; Abort</source>
        <translation>Opslaan &amp;&amp; afbreken</translation>
    </message>
    <message>
        <source>Abort Immediately</source>
        <translation>Direct afbreken</translation>
    </message>
    <message>
        <source>  is not saved completely. Click appropriate button to proceed.</source>
        <translation>  is niet volledig opgeslagen. Kies hoe u verder wilt gaan.</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>Opslaan afbreken</translation>
    </message>
</context>
<context>
    <name>QInfoDlg</name>
    <message>
        <source>Reading Error</source>
        <translation>Leesfout</translation>
    </message>
    <message>
        <source>Do this for all files</source>
        <translation>Voor alle bestanden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
</context>
<context>
    <name>QSavingMainWindow</name>
    <message>
        <source>Invalid Destination</source>
        <translation>Ongeldige bestemming</translation>
    </message>
    <message>
        <source>No destination folder is chosen. Choose a folder or type its path.</source>
        <translation>Er is geen doelmap gekozen. Kies een map of typ het pad ervan.</translation>
    </message>
    <message>
        <source>The destination is not a folder that can be written to. Choose a different folder.</source>
        <translation>De bestemming is geen map waarin geschreven kan worden. Kies een andere map.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Select Destination path and click &apos;Save&apos;.</source>
        <translation>Kies de doelmap en klik op &apos;Opslaan&apos;.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Map openen</translation>
    </message>
</context>
<context>
    <name>SavingSettingsWindow</name>
    <message>
        <source>Filter entries</source>
        <translation>Filteritems</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Bestandstypen</translation>
    </message>
    <message>
        <source>Compression </source>
        <translation>Compressie </translation>
    </message>
    <message>
        <source>Recovery </source>
        <translation>Omvang </translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Create Zip File</source>
        <translation>ZIP maken</translation>
    </message>
    <message>
        <source>Zip each file individually</source>
        <translation>Elk bestand in een eigen ZIP</translation>
    </message>
    <message>
        <source>Zip to a single file</source>
        <translation>Alles in één ZIP</translation>
    </message>
    <message>
        <source>All files and  folders (Exclude deleted)</source>
        <translation>Alle bestanden en mappen (zonder verwijderde)</translation>
    </message>
    <message>
        <source>All files and folders (Include Deleted)</source>
        <translation>Alle bestanden en mappen (met verwijderde)</translation>
    </message>
    <message>
        <source>Only deleted files and folders</source>
        <translation>Alleen verwijderde bestanden en mappen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file filter while saving selected data. If not present in the list, put your file extensions delimited by comma in below editbox (e.g. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Geef aan welke bestandstypen worden opgeslagen. Staat een type niet in de lijst, typ dan de extensies gescheiden door komma&apos;s in het vak hieronder (bijv. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Include these files only</source>
        <translation>Alleen deze bestanden</translation>
    </message>
    <message>
        <source>Exclude these files only</source>
        <translation>Deze bestanden uitsluiten</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Filter verwijderen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>More Saving Options</source>
        <translation>Meer opslagopties</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Graphics Files(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</source>
        <translation>Afbeeldingen(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</translation>
    </message>
    <message>
        <source>Video Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>Videobestanden(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Audio Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</source>
        <translation>Audiobestanden(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</translation>
    </message>
    <message>
        <source>Document Files(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>Documenten(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Web Documents(*.html,*.htm,*.stm,*.shtml)</source>
        <translation>Webdocumenten(*.html,*.htm,*.stm,*.shtml)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</source>
        <translation>Gecomprimeerde bestanden(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</translation>
    </message>
    <message>
        <source>Programming Files(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</source>
        <translation>Programmeerbestanden(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</source>
        <translation>Toepassingsbestanden(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</translation>
    </message>
</context>
</TS>
