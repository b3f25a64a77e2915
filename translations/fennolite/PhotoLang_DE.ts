<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>QRepairThread</name>
    <message>
        <source>Repairing file </source>
        <translation>Repariere Datei </translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatur</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>Extrahiert</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Repariert</translation>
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
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>fennolite::AlreadyExistFileDlg</name>
    <message>
        <source>File Exists</source>
        <translation>Datei vorhanden</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Dateiname :</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>Umbenennen in :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Alle umbenennen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Alle überschreiben</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>fennolite::BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Dadurch werden die Reparaturergebnisse gelöscht.
Möchten Sie zum vorherigen Bildschirm zurückkehren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Bilder auswählen</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Dateiname</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Pfad</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> Größe (KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Änderungsdatum</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Erstellungsdatum</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>Bereits hinzugefügte Dateien</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>Diese Datei ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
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
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Repair damaged photos</source>
        <translation>Beschädigte Fotos reparieren</translation>
    </message>
    <message>
        <source>Add the photos you want to repair.</source>
        <translation>Fügen Sie die Fotos hinzu, die Sie reparieren möchten.</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Weitere Programme</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Photos to repair</source>
        <translation>Zu reparierende Fotos</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>Erweiterte Reparatur

Mit dieser Option reparieren Sie stark beschädigte HEIC-Bilder.
Klicken Sie auf Weiter, um ein 'Beispiel-HEIC-Bild</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> desselben Formats hinzuzufügen. Das Beispiel und das beschädigte HEIC bleiben unverändert.</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>Erweiterte Reparatur

Mit dieser Option reparieren Sie stark beschädigte JPEGs.
Klicken Sie auf Weiter, um ein 'Beispiel-JPEG' desselben Formats hinzuzufügen,
aufgenommen mit demselben Gerät. Das Beispiel und die beschädigten JPEGs bleiben unverändert.</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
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
        <translation>Ordner vorhanden</translation>
    </message>
    <message>
        <source>Folder Name : </source>
        <translation>Ordnername : </translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>Umbenennen in : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <source>Folder Name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation>Umbenennen in</translation>
    </message>
</context>
<context>
    <name>fennolite::MenusToolbar</name>
    <message>
        <source>Recover Data</source>
        <translation>Daten wiederherstellen</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Fotos wiederherstellen</translation>
    </message>
    <message>
        <source>Repair Video</source>
        <translation>Videos reparieren</translation>
    </message>
    <message>
        <source>Monitor Drive</source>
        <translation>Laufwerk überwachen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>%1 is not installed in %2.</source>
        <translation>%1 ist in %2 nicht installiert.</translation>
    </message>
    <message>
        <source>The repaired photos are not saved yet. Do you want to leave them and start %1?</source>
        <translation>Die reparierten Fotos sind noch nicht gespeichert. Möchten Sie sie verwerfen und %1 starten?</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>fennolite::QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Dateien werden heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Download läuft...</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>Die Signatur des Updates wird vor der Installation geprüft.</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>Update erfolgreich installiert</translation>
    </message>
    <message>
        <source>Update of Veltran Fennolite  downloaded and installed successfully.</source>
        <translation>Das Update von Veltran Fennolite wurde heruntergeladen und installiert.</translation>
    </message>
    <message>
        <source>Click on OK and restart </source>
        <translation>Klicken Sie auf OK und starten Sie </translation>
    </message>
    <message>
        <source> to run updated </source>
        <translation> neu; danach läuft das aktualisierte </translation>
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
        <source>Download progress</source>
        <translation>Downloadfortschritt</translation>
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
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>Details zum Update</translation>
    </message>
</context>
<context>
    <name>fennolite::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>no private work folder can be made</source>
        <translation>es lässt sich kein privater Arbeitsordner anlegen</translation>
    </message>
    <message>
        <source>the suffix &quot;%1&quot; is none of JPG, JPEG, jpg and jpeg</source>
        <translation>die Dateiendung „%1“ ist weder JPG, JPEG, jpg noch jpeg</translation>
    </message>
    <message>
        <source>no embedded JPEG preview found</source>
        <translation>keine eingebettete JPEG-Vorschau gefunden</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>keine Ausgabe</translation>
    </message>
    <message>
        <source>this file type is not repaired</source>
        <translation>dieser Dateityp wird nicht repariert</translation>
    </message>
    <message>
        <source>the photo itself cannot be repaired</source>
        <translation>das Foto selbst lässt sich nicht reparieren</translation>
    </message>
    <message>
        <source>the file holds no JPEG data</source>
        <translation>die Datei enthält keine JPEG-Daten</translation>
    </message>
    <message>
        <source>the file cannot be repaired</source>
        <translation>die Datei lässt sich nicht reparieren</translation>
    </message>
    <message>
        <source>no output decodes as an image</source>
        <translation>keine Ausgabe lässt sich als Bild decodieren</translation>
    </message>
    <message>
        <source>no embedded preview is a whole photo: %1</source>
        <translation>keine eingebettete Vorschau ist ein vollständiges Foto: %1</translation>
    </message>
    <message>
        <source>the sample repair gave no photo that decodes</source>
        <translation>die Reparatur mit dem Beispiel ergab kein decodierbares Foto</translation>
    </message>
    <message>
        <source>the rebuilt photo does not decode: %1</source>
        <translation>das neu aufgebaute Foto lässt sich nicht decodieren: %1</translation>
    </message>
    <message>
        <source>the sample repair failed</source>
        <translation>die Reparatur mit dem Beispiel ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the boxes are in neither known layout</source>
        <translation>die Boxen folgen keinem der beiden bekannten Layouts</translation>
    </message>
    <message>
        <source>no item boxes to copy</source>
        <translation>keine Item-Boxen zum Kopieren</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>die beschädigte Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>fewer slices (%1) than the layout&apos;s tiles (%2)</source>
        <translation>weniger Slices (%1) als Kacheln im Layout (%2)</translation>
    </message>
    <message>
        <source>slice %1 runs past the end of the file</source>
        <translation>Slice %1 reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB</source>
        <translation>die reparierte Datei würde 4 GiB überschreiten</translation>
    </message>
    <message>
        <source>the output cannot be created: %1</source>
        <translation>die Ausgabe kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>the output cannot be written</source>
        <translation>die Ausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file was not checked</source>
        <translation>die Datei wurde nicht geprüft</translation>
    </message>
    <message>
        <source>the sample cannot be read</source>
        <translation>das Beispiel lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the sample cannot be read: %1</source>
        <translation>das Beispiel lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>no HEVC slices in the damaged file</source>
        <translation>keine HEVC-Slices in der beschädigten Datei</translation>
    </message>
    <message>
        <source>decode failed</source>
        <translation>Decodierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>no file-type box</source>
        <translation>keine Dateityp-Box</translation>
    </message>
    <message>
        <source>the file-type box is not at the start or its size is wrong</source>
        <translation>die Dateityp-Box steht nicht am Anfang oder ihre Größe ist falsch</translation>
    </message>
    <message>
        <source>the meta box runs past the end of the file</source>
        <translation>die Meta-Box reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>no item-information box inside the meta box</source>
        <translation>keine Item-Information-Box in der Meta-Box</translation>
    </message>
    <message>
        <source>the item boxes of the meta box are not in the known order</source>
        <translation>die Item-Boxen der Meta-Box stehen nicht in der bekannten Reihenfolge</translation>
    </message>
    <message>
        <source>no item-data box where the known layout has it</source>
        <translation>keine Item-Data-Box dort, wo das bekannte Layout sie hat</translation>
    </message>
    <message>
        <source>no item-location box where the known layout has it</source>
        <translation>keine Item-Location-Box dort, wo das bekannte Layout sie hat</translation>
    </message>
    <message>
        <source>the media-data box runs past the end of the file</source>
        <translation>die Mediendaten-Box reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>no meta box after the media data</source>
        <translation>keine Meta-Box nach den Mediendaten</translation>
    </message>
    <message>
        <source>no item-information box where the known layout has it</source>
        <translation>keine Item-Information-Box dort, wo das bekannte Layout sie hat</translation>
    </message>
    <message>
        <source>no item-data or item-reference box where the known layout has it</source>
        <translation>keine Item-Data- oder Item-Reference-Box dort, wo das bekannte Layout sie hat</translation>
    </message>
    <message>
        <source>neither a meta box nor a media-data box follows the file-type box</source>
        <translation>auf die Dateityp-Box folgt weder eine Meta-Box noch eine Mediendaten-Box</translation>
    </message>
    <message>
        <source>no HEVC slices of a known camera layout</source>
        <translation>keine HEVC-Slices eines bekannten Kameralayouts</translation>
    </message>
    <message>
        <source>%1 slices: no known capture layout</source>
        <translation>%1 Slices: kein bekanntes Aufnahmelayout</translation>
    </message>
    <message>
        <source>%1 slices: no capture layout of this box layout</source>
        <translation>%1 Slices: kein Aufnahmelayout dieses Box-Layouts</translation>
    </message>
    <message>
        <source>%1 items do not fit the capture layout</source>
        <translation>%1 Items passen nicht zum Aufnahmelayout</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>the photo&apos;s own tables or frame header are lost (only its thumbnail&apos;s are left)</source>
        <translation>die eigenen Tabellen oder der Frame-Header des Fotos sind verloren (nur die seiner Miniatur sind erhalten)</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost: nothing of it is left but its thumbnail</source>
        <translation>das Bild des Fotos ist verloren: nur seine Miniatur ist erhalten</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost, and its thumbnail is damaged: nothing of it is left whole</source>
        <translation>das Bild des Fotos ist verloren und seine Miniatur beschädigt: nichts davon ist vollständig erhalten</translation>
    </message>
    <message>
        <source>the photo is arithmetic-coded, and arithmetic coding is not repaired</source>
        <translation>das Foto ist arithmetisch codiert, und arithmetische Codierung wird nicht repariert</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost</source>
        <translation>der Header des Fotos ist verloren</translation>
    </message>
    <message>
        <source>the picture behind it is another photo&apos;s</source>
        <translation>das Bild dahinter gehört zu einem anderen Foto</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost: no tables, frame header and scan header that lead to its data are left</source>
        <translation>der Header des Fotos ist verloren: es sind keine Tabellen, kein Frame-Header und kein Scan-Header erhalten, die zu seinen Daten führen</translation>
    </message>
    <message>
        <source>the start of its scan data is lost with its header: the picture is shifted</source>
        <translation>der Anfang seiner Scan-Daten ist mit seinem Header verloren: das Bild ist verschoben</translation>
    </message>
    <message>
        <source>a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)</source>
        <translation>ein Bild hinter dem Foto wird als eigene Datei gespeichert (es ist kein Mehrbildindex erhalten, der sagt, zu welchem Foto es gehört)</translation>
    </message>
    <message>
        <source>the pictures behind the photo cannot be written</source>
        <translation>die Bilder hinter dem Foto können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the repaired photo cannot be read</source>
        <translation>das reparierte Foto lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the repaired photo has no start marker</source>
        <translation>das reparierte Foto hat keinen Startmarker</translation>
    </message>
    <message>
        <source>the repaired photo has no frame header</source>
        <translation>das reparierte Foto hat keinen Frame-Header</translation>
    </message>
    <message>
        <source>a quantization table that the photo&apos;s frame uses is lost</source>
        <translation>eine Quantisierungstabelle, die der Frame des Fotos verwendet, ist verloren</translation>
    </message>
    <message>
        <source>a quantization table of the photo is lost (it holds zero values) and no known table matches the surviving one</source>
        <translation>eine Quantisierungstabelle des Fotos ist verloren (sie enthält Nullwerte), und keine bekannte Tabelle passt zur erhaltenen</translation>
    </message>
    <message>
        <source>the repaired photo does not decode</source>
        <translation>das reparierte Foto lässt sich nicht decodieren</translation>
    </message>
    <message>
        <source>the frame header gives %1x%2 pixels, more than the photo&apos;s data can fill (%3 rows at most): the frame header is damaged</source>
        <translation>der Frame-Header nennt %1x%2 Pixel, mehr als die Daten des Fotos füllen können (höchstens %3 Zeilen): der Frame-Header ist beschädigt</translation>
    </message>
    <message>
        <source>the repaired photo decodes to flat grey or noise over %1 % of it: its picture data is lost or does not fit its header</source>
        <translation>das reparierte Foto zeigt nach dem Decodieren auf %1 % seiner Fläche einheitliches Grau oder Rauschen: seine Bilddaten sind verloren oder passen nicht zu seinem Header</translation>
    </message>
    <message>
        <source>the repaired photo decodes at %1x%2, its frame header gives %3x%4</source>
        <translation>das reparierte Foto wird mit %1x%2 decodiert, sein Frame-Header nennt %3x%4</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: with its header (%1x%2 pixels) the photo&apos;s rows come out scrambled</source>
        <translation>das Muster passt nicht zu diesem Foto: mit seinem Header (%1x%2 Pixel) kommen die Zeilen des Fotos durcheinander heraus</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are of another quality (the photo&apos;s colours come out beyond what a picture can hold)</source>
        <translation>das Muster passt nicht zu diesem Foto: seine Quantisierungstabellen sind von einer anderen Qualität (die Farben des Fotos gehen über das hinaus, was ein Bild fassen kann)</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are not the photo&apos;s (the steps between the photo&apos;s blocks do not follow their detail)</source>
        <translation>das Muster passt nicht zu diesem Foto: seine Quantisierungstabellen sind nicht die des Fotos (die Stufen zwischen den Blöcken des Fotos folgen nicht deren Details)</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is damaged (it lists a symbol twice): %1</source>
        <translation>eine Huffman-Tabelle des Fotos ist beschädigt (sie nennt ein Symbol zweimal): %1</translation>
    </message>
    <message>
        <source>the Huffman tables are lost or damaged and the standard ones do not fit: %1</source>
        <translation>die Huffman-Tabellen sind verloren oder beschädigt, und die Standardtabellen passen nicht: %1</translation>
    </message>
    <message>
        <source>the photo&apos;s header is broken</source>
        <translation>der Header des Fotos ist defekt</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is broken</source>
        <translation>eine Huffman-Tabelle des Fotos ist defekt</translation>
    </message>
    <message>
        <source>the photo&apos;s frame or scan header is broken</source>
        <translation>der Frame- oder Scan-Header des Fotos ist defekt</translation>
    </message>
    <message>
        <source>the photo&apos;s scan header names no component of its frame</source>
        <translation>der Scan-Header des Fotos nennt keine Komponente seines Frames</translation>
    </message>
    <message>
        <source>a Huffman table the photo uses is missing</source>
        <translation>eine Huffman-Tabelle, die das Foto verwendet, fehlt</translation>
    </message>
    <message>
        <source>the photo has no scan</source>
        <translation>das Foto hat keinen Scan</translation>
    </message>
    <message>
        <source>the photo cannot be read</source>
        <translation>das Foto lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>a restart marker of the photo&apos;s data is missing</source>
        <translation>ein Restart-Marker in den Daten des Fotos fehlt</translation>
    </message>
    <message>
        <source>the photo&apos;s data does not decode with its Huffman tables</source>
        <translation>die Daten des Fotos lassen sich mit seinen Huffman-Tabellen nicht decodieren</translation>
    </message>
    <message>
        <source>the photo&apos;s data ends before its last block</source>
        <translation>die Daten des Fotos enden vor seinem letzten Block</translation>
    </message>
    <message>
        <source>the lower %1 % is lost</source>
        <translation>das untere %1 % fehlt</translation>
    </message>
    <message>
        <source>no damage was found in the photo&apos;s structure or data</source>
        <translation>in Aufbau und Daten des Fotos wurde kein Schaden gefunden</translation>
    </message>
    <message>
        <source>only part of its first scan survives, the photo is blurred</source>
        <translation>nur ein Teil seines ersten Scans ist erhalten, das Foto ist unscharf</translation>
    </message>
    <message>
        <source>only part of the first of its %1 scans survives, the photo is blurred</source>
        <translation>nur ein Teil des ersten seiner %1 Scans ist erhalten, das Foto ist unscharf</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive, the photo is blurred</source>
        <translation>nur die ersten %1 von %2 Scans sind erhalten, das Foto ist unscharf</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive whole, the photo is blurred</source>
        <translation>nur die ersten %1 von %2 Scans sind vollständig erhalten, das Foto ist unscharf</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive, the photo is blurred</source>
        <translation>nur %1 seiner %2 Scans sind erhalten, das Foto ist unscharf</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive whole, the photo is blurred</source>
        <translation>nur %1 seiner %2 Scans sind vollständig erhalten, das Foto ist unscharf</translation>
    </message>
    <message>
        <source>only %1 scans survive, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>nur %1 Scans sind erhalten, die feineren Details des Fotos fehlen (unscharf)</translation>
    </message>
    <message>
        <source>only %1 scans survive whole, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>nur %1 Scans sind vollständig erhalten, die feineren Details des Fotos fehlen (unscharf)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo (the lower 100 %)</source>
        <translation>seine groben Details fehlen im ganzen Foto (das untere 100 %)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo</source>
        <translation>seine groben Details fehlen im ganzen Foto</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo, which is off from row %1 (the lower %2 %)</source>
        <translation>seine groben Details fehlen im ganzen Foto, das ab Zeile %1 abweicht (das untere %2 %)</translation>
    </message>
    <message>
        <source>%1 of its scans survive only above row %2, the photo is blurred below it (the lower %3 %)</source>
        <translation>%1 seiner Scans sind nur oberhalb von Zeile %2 erhalten, darunter ist das Foto unscharf (das untere %3 %)</translation>
    </message>
    <message>
        <source>%1 of its scans do not decode with their tables, noise lies over the photo</source>
        <translation>%1 seiner Scans lassen sich mit ihren Tabellen nicht decodieren, Rauschen liegt über dem Foto</translation>
    </message>
    <message>
        <source>the lower %1 % is in wrong colours</source>
        <translation>das untere %1 % hat falsche Farben</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are in wrong colours</source>
        <translation>die Zeilen %1-%2 von %3 haben falsche Farben</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are lost</source>
        <translation>die Zeilen %1-%2 von %3 fehlen</translation>
    </message>
    <message>
        <source>the other picture of its stereo pair</source>
        <translation>das andere Bild seines Stereopaars</translation>
    </message>
    <message>
        <source>picture %1 of its multi-picture index (an HDR gain map or another view)</source>
        <translation>Bild %1 seines Mehrbildindex (eine HDR-Gain-Map oder eine andere Ansicht)</translation>
    </message>
    <message>
        <source>its picture</source>
        <translation>sein Bild</translation>
    </message>
    <message>
        <source>its HDR gain map</source>
        <translation>seine HDR-Gain-Map</translation>
    </message>
    <message>
        <source>an auxiliary picture</source>
        <translation>ein Hilfsbild</translation>
    </message>
    <message>
        <source>its thumbnail</source>
        <translation>seine Miniatur</translation>
    </message>
    <message>
        <source>its EXIF data</source>
        <translation>seine EXIF-Daten</translation>
    </message>
    <message>
        <source>its XMP data</source>
        <translation>seine XMP-Daten</translation>
    </message>
    <message>
        <source>its ICC profile</source>
        <translation>sein ICC-Farbprofil</translation>
    </message>
    <message>
        <source>its Photoshop data</source>
        <translation>sein Photoshop-Abschnitt</translation>
    </message>
    <message>
        <source>its comment</source>
        <translation>sein Kommentar</translation>
    </message>
    <message>
        <source>its rotation</source>
        <translation>seine Drehung</translation>
    </message>
    <message>
        <source>taken from the sample: %1</source>
        <translation>aus dem Muster übernommen: %1</translation>
    </message>
    <message>
        <source>its quantization tables</source>
        <translation>seine Quantisierungstabellen</translation>
    </message>
    <message>
        <source>its frame header</source>
        <translation>sein Frame-Header</translation>
    </message>
    <message>
        <source>its Huffman tables</source>
        <translation>seine Huffman-Tabellen</translation>
    </message>
    <message>
        <source>its restart interval</source>
        <translation>sein Restart-Intervall</translation>
    </message>
    <message>
        <source>its scan header</source>
        <translation>sein Scan-Header</translation>
    </message>
    <message>
        <source>its picture may be decoded with the sample&apos;s settings, not its own</source>
        <translation>das Bild ist womöglich mit den Einstellungen des Musters dekodiert, nicht mit seinen eigenen</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its picture settings are not the photo&apos;s (no tile of the picture decodes whole with them)</source>
        <translation>das Muster passt nicht zu diesem Foto: seine Bildeinstellungen sind nicht die des Fotos (keine Kachel des Bildes wird mit ihnen vollständig decodiert)</translation>
    </message>
    <message>
        <source>item %1 (%2)</source>
        <translation>Item %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is damaged (tile %2 of %3)</source>
        <translation>%1 ist beschädigt (Kachel %2 von %3)</translation>
    </message>
    <message>
        <source>%1 is damaged (tiles %2 of %3)</source>
        <translation>%1 ist beschädigt (Kacheln %2 von %3)</translation>
    </message>
    <message>
        <source>%1 is damaged or lost</source>
        <translation>%1 ist beschädigt oder verloren</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 ist beschädigt</translation>
    </message>
    <message>
        <source>%1 is saved on its own</source>
        <translation>%1 wird als eigene Datei gespeichert</translation>
    </message>
    <message>
        <source>not found in the file: %1</source>
        <translation>nicht in der Datei gefunden: %1</translation>
    </message>
    <message>
        <source>sample: %1</source>
        <translation>Beispiel: %1</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Beispiel-JPEG hinzufügen:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>Auf alle JPEGs desselben Formats anwenden.</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>Beispiel-HEIC hinzufügen:</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>Beispiel-JPEG hinzufügen:</translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation>Beispieldatei</translation>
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
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Show Thumbnail</source>
        <translation>Miniaturansicht zeigen</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Reparierte Dateien speichern</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Dateiname</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Typ</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> Auflösung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Repaired photos</source>
        <translation>Reparierte Fotos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairRun</name>
    <message>
        <source>Not changed: %1</source>
        <translation>Nicht geändert: %1</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Repariert</translation>
    </message>
    <message>
        <source>Repaired: the lower %1 % is lost</source>
        <translation>Repariert: das untere %1 % fehlt</translation>
    </message>
    <message>
        <source>Repaired: %1</source>
        <translation>Repariert: %1</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Leere Datei</translation>
    </message>
    <message>
        <source>Not a photo</source>
        <translation>Kein Foto</translation>
    </message>
    <message>
        <source>Not repaired</source>
        <translation>Nicht repariert</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>Nicht repariert: %1</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>Klicken Sie auf 'Reparierte Dateien speichern', um Ihre reparierten Fotos zu speichern. Klicken Sie auf eine Datei, um sie anzusehen. </translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>Ausgewählte Fotos werden repariert</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>Dies kann je nach Anzahl und Größe der Fotos eine Weile dauern. Bitte warten Sie, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Repair process stopped.</source>
        <translation>Reparatur gestoppt.</translation>
    </message>
    <message>
        <source>Repair with the sample failed.</source>
        <translation>Die Reparatur mit dem Beispiel ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Repair with the sample failed for %1 of %2 photos.</source>
        <translation>Die Reparatur mit dem Beispiel ist bei %1 von %2 Fotos fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>Reparatur abgeschlossen.</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Erweiterte Reparatur</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>The preview of this HEIC file is not supported.</source>
        <translation>Für diese HEIC-Datei gibt es keine Vorschau.</translation>
    </message>
    <message>
        <source>Click a repaired file to preview it.</source>
        <translation>Klicken Sie auf eine reparierte Datei, um sie anzusehen.</translation>
    </message>
    <message>
        <source>Row action of %1</source>
        <translation>Zeilenaktion von %1</translation>
    </message>
    <message>
        <source>Repair Stopped</source>
        <translation>Reparatur gestoppt</translation>
    </message>
    <message>
        <source>Repair process stopped.

The photos repaired before the stop are listed and can be saved.</source>
        <translation>Reparatur gestoppt.

Die vor dem Stopp reparierten Fotos sind aufgelistet und können gespeichert werden.</translation>
    </message>
    <message>
        <source>Repair Failed</source>
        <translation>Reparatur fehlgeschlagen</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>Reparatur abgeschlossen</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>Reparatur abgeschlossen.

Miniaturen erscheinen als 'Dateiname_Tx', sofern vorhanden.
Miniaturen sind kleine Bilder großer JPEGs.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 of %2 image(s) could not be saved:</source>
        <translation>%1 von %2 Bild(ern) konnten nicht gespeichert werden:</translation>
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
        <translation>Hier klicken</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to open containing folder.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;um den Ordner zu öffnen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Saving Complete</source>
        <translation>Speichern abgeschlossen</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>Bild(er) erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>to open containing folder.</source>
        <translation>um den Ordner zu öffnen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open the saved folder</source>
        <translation>Gespeicherten Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>fennolite::StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>Reparatur stoppen</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. Photos already repaired are kept.</source>
        <translation>Der Vorgang kann danach nicht fortgesetzt werden. Bereits reparierte Fotos bleiben erhalten.</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang stoppen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Reparatur abgeschlossen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
