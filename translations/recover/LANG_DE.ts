<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Current file</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Generate the hash</source>
        <translation>Hashwerte erzeugen</translation>
    </message>
    <message>
        <source>Saving Data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>Speichern abbrechen</translation>
    </message>
    <message>
        <source>Abort hash generation</source>
        <translation>Hash-Erzeugung abbrechen</translation>
    </message>
    <message>
        <source>Saving cannot be resumed from the current stage.</source>
        <translation>Das Speichern kann an dieser Stelle nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Hash generation cannot be resumed from the current stage.</source>
        <translation>Die Hash-Erzeugung kann an dieser Stelle nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Do you wish to abort the recovery?</source>
        <translation>Möchten Sie die Wiederherstellung abbrechen?</translation>
    </message>
    <message>
        <source>Do you wish to abort the hash generation?</source>
        <translation>Möchten Sie die Hash-Erzeugung abbrechen?</translation>
    </message>
</context>
<context>
    <name>QFileExistDlg</name>
    <message>
        <source>File Exists</source>
        <translation>Datei vorhanden</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Rename To:</source>
        <translation>Umbenennen in:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Alle umbenennen</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Alle überschreiben</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alle überspringen</translation>
    </message>
</context>
<context>
    <name>QAbortSaving</name>
    <message>
        <source>Continue Saving</source>
        <translation>Speichern fortsetzen</translation>
    </message>
    <message>
        <source>Save File &amp;&amp; Abort</source>
        <translation>Datei sichern &amp;&amp; abbrechen</translation>
    </message>
    <message>
        <source>Abort Immediately</source>
        <translation>Sofort abbrechen</translation>
    </message>
    <message>
        <source>  is not saved completely. Click appropriate button to proceed.</source>
        <translation>  ist nicht vollständig gespeichert. Wählen Sie, wie es weitergehen soll.</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>Speichern abbrechen</translation>
    </message>
</context>
<context>
    <name>QInfoDlg</name>
    <message>
        <source>Reading Error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Do this for all files</source>
        <translation>Für alle Dateien</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>QSavingMainWindow</name>
    <message>
        <source>Invalid Destination</source>
        <translation>Ungültiges Ziel</translation>
    </message>
    <message>
        <source>No destination folder is chosen. Choose a folder or type its path.</source>
        <translation>Es ist kein Zielordner gewählt. Wählen Sie einen Ordner oder geben Sie seinen Pfad ein.</translation>
    </message>
    <message>
        <source>The destination is not a folder that can be written to. Choose a different folder.</source>
        <translation>Das Ziel ist kein beschreibbarer Ordner. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Select Destination path and click &apos;Save&apos;.</source>
        <translation>Wählen Sie den Zielordner und klicken Sie auf „Speichern“.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>SavingSettingsWindow</name>
    <message>
        <source>Filter entries</source>
        <translation>Filtereinträge</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>Compression </source>
        <translation>Komprimierung </translation>
    </message>
    <message>
        <source>Recovery </source>
        <translation>Umfang </translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Create Zip File</source>
        <translation>ZIP erstellen</translation>
    </message>
    <message>
        <source>Zip each file individually</source>
        <translation>Jede Datei in ein eigenes ZIP-Archiv</translation>
    </message>
    <message>
        <source>Zip to a single file</source>
        <translation>Alle Dateien in ein ZIP-Archiv</translation>
    </message>
    <message>
        <source>All files and  folders (Exclude deleted)</source>
        <translation>Alle Dateien und Ordner (ohne gelöschte)</translation>
    </message>
    <message>
        <source>All files and folders (Include Deleted)</source>
        <translation>Alle Dateien und Ordner (mit gelöschten)</translation>
    </message>
    <message>
        <source>Only deleted files and folders</source>
        <translation>Nur gelöschte Dateien und Ordner</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file filter while saving selected data. If not present in the list, put your file extensions delimited by comma in below editbox (e.g. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Legen Sie fest, welche Dateitypen beim Speichern berücksichtigt werden. Fehlt ein Typ in der Liste, geben Sie die Dateiendungen durch Kommas getrennt in das Feld unten ein (z. B. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Include these files only</source>
        <translation>Nur diese Dateien</translation>
    </message>
    <message>
        <source>Exclude these files only</source>
        <translation>Diese Dateien auslassen</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>Filter löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>More Saving Options</source>
        <translation>Weitere Speicheroptionen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Graphics Files(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</source>
        <translation>Grafikdateien(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</translation>
    </message>
    <message>
        <source>Video Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>Videodateien(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Audio Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</source>
        <translation>Audiodateien(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</translation>
    </message>
    <message>
        <source>Document Files(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>Dokumente(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Web Documents(*.html,*.htm,*.stm,*.shtml)</source>
        <translation>Webdokumente(*.html,*.htm,*.stm,*.shtml)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</source>
        <translation>Komprimierte Dateien(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</translation>
    </message>
    <message>
        <source>Programming Files(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</source>
        <translation>Programmierdateien(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</source>
        <translation>Anwendungsdateien(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</translation>
    </message>
</context>
</TS>
