<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>RawFileFormatsWdgt</name>
    <message>
        <source>Select File Type</source>
        <translation>Dateityp wählen</translation>
    </message>
    <message>
        <source>Add File Type</source>
        <translation>Dateityp hinzufügen</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>RAW-Dateiformate hinzufügen</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWdgt</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For better recovery results, select the required file types only. You may edit the size, if needed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie für bessere Ergebnisse nur die benötigten Dateitypen. Bei Bedarf können Sie die Größe ändern.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWidget</name>
    <message>
        <source>Show or hide %1</source>
        <translation>%1 ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Select all %1</source>
        <translation>Alle %1 auswählen</translation>
    </message>
    <message>
        <source>Type number</source>
        <translation>Typnummer</translation>
    </message>
    <message>
        <source>Photo formats</source>
        <translation>Fotoformate</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>Audioformate</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Videoformate</translation>
    </message>
    <message>
        <source>Photo, Audio &amp; Video formats</source>
        <translation>Foto-, Audio- und Videoformate</translation>
    </message>
    <message>
        <source>Document formats</source>
        <translation>Dokumentformate</translation>
    </message>
    <message>
        <source>Application formats</source>
        <translation>Anwendungsformate</translation>
    </message>
    <message>
        <source>Text &amp; other formats</source>
        <translation>Text- und andere Formate</translation>
    </message>
    <message>
        <source>Archive formats</source>
        <translation>Archivformate</translation>
    </message>
    <message>
        <source>Exact Size</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Size(KB)</source>
        <translation>Größe (KB)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Edit Size</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Click here for remove file type</source>
        <translation>Hier klicken, um den Dateityp zu entfernen</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>Dieser Dateityp existiert nicht</translation>
    </message>
    <message>
        <source>Remove File Type</source>
        <translation>Dateityp entfernen</translation>
    </message>
</context>
<context>
    <name>RemoveWidget</name>
    <message>
        <source>Remove file type</source>
        <translation>Dateityp entfernen</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWdgt</name>
    <message>
        <source>Add file type using sample files</source>
        <translation>Dateityp mit Beispieldateien hinzufügen</translation>
    </message>
    <message>
        <source>Add file type manually</source>
        <translation>Dateityp manuell hinzufügen</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWidget</name>
    <message>
        <source>Add File Type</source>
        <translation>Dateityp hinzufügen</translation>
    </message>
    <message>
        <source>New Header Added Successfully.</source>
        <translation>Neuer Header erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Newly added file type will be listed in the 'Selected File Format' group.</source>
        <translation>Der neu hinzugefügte Dateityp wird in der Gruppe 'Ausgewähltes Dateiformat' aufgeführt.</translation>
    </message>
    <message>
        <source>File extension already exists in the list.</source>
        <translation>Die Dateierweiterung ist bereits in der Liste vorhanden.</translation>
    </message>
    <message>
        <source>If file signature is different from the one that already exists in the list, you can append the extension with new signature by clicking 'Add File Type'.</source>
        <translation>Wenn sich die Dateisignatur von der vorhandenen unterscheidet, können Sie die Erweiterung mit der neuen Signatur über 'Dateityp hinzufügen' anfügen.</translation>
    </message>
</context>
<context>
    <name>ManuallyAddHeaderNew</name>
    <message>
        <source>Size unit</source>
        <translation>Größeneinheit</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Specify signature by entering header (maximum of 8 bytes - Ex: 01 ff 0c d1 f4 00 03 05) in hexadecimal format. Also specify its corresponding offset (between 0 and 511) in decimal format.</source>
        <translation>Geben Sie die Signatur als Header in hexadezimaler Form ein (höchstens 8 Bytes, z. B. 01 ff 0c d1 f4 00 03 05). Geben Sie außerdem den zugehörigen Offset (zwischen 0 und 511) in dezimaler Form an.</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>Softwarename</translation>
    </message>
    <message>
        <source>File Extension</source>
        <translation>Dateierweiterung</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Maximum File Size</source>
        <translation>Maximale Dateigröße</translation>
    </message>
    <message>
        <source>Header (in hexadecimal)</source>
        <translation>Header (hexadezimal)</translation>
    </message>
    <message>
        <source>At offset (in decimal)</source>
        <translation>Bei Offset (dezimal)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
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
        <translation>Anwendungsdateien</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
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
        <translation>Beispieldateien</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Add 10 files of same type to include the file format in the list.</source>
        <translation>Fügen Sie 10 Dateien desselben Typs hinzu, um das Dateiformat in die Liste aufzunehmen.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Eine oder mehrere Dateien zum Öffnen wählen</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNextNew</name>
    <message>
        <source>Size unit</source>
        <translation>Größeneinheit</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Choose appropriate file group and maximum file size.</source>
        <translation>Wählen Sie die passende Dateigruppe und die maximale Dateigröße.</translation>
    </message>
    <message>
        <source>Select Group:</source>
        <translation>Gruppe wählen:</translation>
    </message>
    <message>
        <source>Maximum File Size:</source>
        <translation>Maximale Dateigröße:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>more sample files required.</source>
        <translation>weitere Beispieldateien erforderlich.</translation>
    </message>
    <message>
        <source>You need to provide at least 10 sample files to add a new file header.</source>
        <translation>Sie müssen mindestens 10 Beispieldateien angeben, um einen neuen Dateiheader hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please fill all the fields</source>
        <translation>Bitte füllen Sie alle Felder aus</translation>
    </message>
    <message>
        <source>Please enter file size between 1 KB and 2048 MB</source>
        <translation>Bitte geben Sie eine Dateigröße zwischen 1 KB und 2048 MB ein</translation>
    </message>
    <message>
        <source>Invalid format of header.
Enter file header in hexadecimal (max 8 bytes e.g. 01 ff 0c d1 f4 00 03 05).</source>
        <translation>Ungültiges Header-Format.
Geben Sie den Dateiheader hexadezimal ein (höchstens 8 Bytes, z. B. 01 ff 0c d1 f4 00 03 05).</translation>
    </message>
    <message>
        <source>Please enter an offset between 0 and 511</source>
        <translation>Bitte geben Sie einen Offset zwischen 0 und 511 ein</translation>
    </message>
    <message>
        <source>The header must end within the first 512 bytes of the file</source>
        <translation>Der Header muss innerhalb der ersten 512 Bytes der Datei enden</translation>
    </message>
    <message>
        <source>No Signature Found</source>
        <translation>Keine Signatur gefunden</translation>
    </message>
    <message>
        <source>Please fill the file size</source>
        <translation>Bitte geben Sie die Dateigröße ein</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>Dieser Dateityp existiert nicht</translation>
    </message>
</context>
    <context>
        <name>FileTypeKinds</name>
        <message>
            <source>%1 Raw Image</source>
            <translation>%1-RAW-Bild</translation>
        </message>
        <message>
            <source>%1 Data File</source>
            <translation>%1-Datendatei</translation>
        </message>
        <message>
            <source>%1 Image</source>
            <translation>%1-Bild</translation>
        </message>
        <message>
            <source>%1 Document</source>
            <translation>%1-Dokument</translation>
        </message>
        <message>
            <source>%1 Video</source>
            <translation>%1-Video</translation>
        </message>
        <message>
            <source>%1 Audio</source>
            <translation>%1-Audio</translation>
        </message>
        <message>
            <source>%1 Archive</source>
            <translation>%1-Archiv</translation>
        </message>
        <message>
            <source>%1 Drawing</source>
            <translation>%1-Zeichnung</translation>
        </message>
        <message>
            <source>%1 Database</source>
            <translation>%1-Datenbank</translation>
        </message>
        <message>
            <source>%1 Message</source>
            <translation>%1-Nachricht</translation>
        </message>
        <message>
            <source>%1 Multimedia</source>
            <translation>%1-Multimedia</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1-Datei</translation>
        </message>
        <message>
            <source>%1 Movie</source>
            <translation>%1-Film</translation>
        </message>
        <message>
            <source>%1 Module</source>
            <translation>%1-Modul</translation>
        </message>
        <message>
            <source>%1 Worksheet</source>
            <translation>%1-Arbeitsblatt</translation>
        </message>
        <message>
            <source>%1 Template</source>
            <translation>%1-Vorlage</translation>
        </message>
        <message>
            <source>%1 Stream</source>
            <translation>%1-Stream</translation>
        </message>
        <message>
            <source>%1 Package</source>
            <translation>%1-Paket</translation>
        </message>
        <message>
            <source>%1 Presentation</source>
            <translation>%1-Präsentation</translation>
        </message>
        <message>
            <source>%1 Spreadsheet</source>
            <translation>%1-Tabelle</translation>
        </message>
        <message>
            <source>%1 Project</source>
            <translation>%1-Projekt</translation>
        </message>
        <message>
            <source>%1 Sequence</source>
            <translation>%1-Sequenz</translation>
        </message>
    </context>
</TS>
