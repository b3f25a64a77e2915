<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>corvidane::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the path is a folder, not a video</source>
        <translation>der Pfad ist ein Ordner, kein Video</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>der Pfad ist keine normale Datei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is too large for the memory available</source>
        <translation>die Datei ist zu groß für den verfügbaren Speicher</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file cannot be read at byte %1: %2</source>
        <translation>die Datei kann bei Byte %1 nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file is not a video: %1</source>
        <translation>die Datei ist kein Video: %1</translation>
    </message>
    <message>
        <source>nothing in it belongs to a video</source>
        <translation>nichts darin gehört zu einem Video</translation>
    </message>
    <message>
        <source>nothing in it belongs to an AVI file</source>
        <translation>nichts darin gehört zu einer AVI-Datei</translation>
    </message>
    <message>
        <source>no box of an MP4 or QuickTime file was found</source>
        <translation>keine Box einer MP4- oder QuickTime-Datei gefunden</translation>
    </message>
    <message>
        <source>its movie box lists no video or sound track</source>
        <translation>seine Movie-Box nennt keine Video- oder Tonspur</translation>
    </message>
    <message>
        <source>the movie box is missing</source>
        <translation>die Movie-Box fehlt</translation>
    </message>
    <message>
        <source>needs a reference video</source>
        <translation>ein Referenzvideo ist nötig</translation>
    </message>
    <message>
        <source>no movie box and no media data were found</source>
        <translation>weder Movie-Box noch Mediendaten gefunden</translation>
    </message>
    <message>
        <source>the sample video cannot be used: %1</source>
        <translation>das Beispielvideo ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>the repair of this container is not available in this version</source>
        <translation>die Reparatur dieses Containers ist in dieser Version nicht verfügbar</translation>
    </message>
    <message>
        <source>the work folder cannot be written</source>
        <translation>in den Arbeitsordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>the log cannot be written</source>
        <translation>das Protokoll kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>die reparierte Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no video data was found</source>
        <translation>keine Videodaten gefunden</translation>
    </message>
    <message>
        <source>no video frames were found in the file</source>
        <translation>keine Videobilder in der Datei gefunden</translation>
    </message>
    <message>
        <source>no video packets were found in the file</source>
        <translation>keine Videopakete in der Datei gefunden</translation>
    </message>
    <message>
        <source>no sequence header survived</source>
        <translation>kein Sequenz-Header ist erhalten</translation>
    </message>
    <message>
        <source>no video stream header survived</source>
        <translation>kein Header eines Videostreams ist erhalten</translation>
    </message>
    <message>
        <source>the track list did not survive</source>
        <translation>die Spurliste ist nicht erhalten</translation>
    </message>
    <message>
        <source>the ASF header did not survive</source>
        <translation>der ASF-Header ist nicht erhalten</translation>
    </message>
    <message>
        <source>the decoder set-up of the streams was lost</source>
        <translation>die Decoder-Einstellungen der Streams sind verloren</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>die beschädigte Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>none of the recording's samples survives: they lie in wiped bytes (zeros)</source>
        <translation>keines der Samples der Aufnahme ist erhalten: sie liegen in gelöschten Bytes (Nullen)</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB, more than one AVI can hold</source>
        <translation>die reparierte Datei würde 4 GiB überschreiten, mehr als eine AVI-Datei fasst</translation>
    </message>
    <message>
        <source>the reference video has no movie box</source>
        <translation>das Referenzvideo hat keine Movie-Box</translation>
    </message>
    <message>
        <source>the reference video has no video track</source>
        <translation>das Referenzvideo hat keine Videospur</translation>
    </message>
    <message>
        <source>the sample video gives no frame rate</source>
        <translation>das Beispielvideo nennt keine Bildrate</translation>
    </message>
    <message>
        <source>no data packets were found in the file</source>
        <translation>keine Datenpakete in der Datei gefunden</translation>
    </message>
    <message>
        <source>no clusters of media data were found in the file</source>
        <translation>keine Cluster mit Mediendaten in der Datei gefunden</translation>
    </message>
    <message>
        <source>no transport packets of audio or video were found in the file</source>
        <translation>keine Transportpakete mit Audio oder Video in der Datei gefunden</translation>
    </message>
    <message>
        <source>no whole unit of audio or video was found in the file</source>
        <translation>keine vollständige Audio- oder Videoeinheit in der Datei gefunden</translation>
    </message>
    <message>
        <source>no video tags were found in the file</source>
        <translation>keine Video-Tags in der Datei gefunden</translation>
    </message>
    <message>
        <source>the repaired copy is missing or empty</source>
        <translation>die reparierte Kopie fehlt oder ist leer</translation>
    </message>
    <message>
        <source>the repair of this video did not start</source>
        <translation>die Reparatur dieses Videos hat nicht begonnen</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>es wurde kein Grund genannt</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file</source>
        <translation>in der beschädigten Datei wurde kein %1-Video wie das des Referenzvideos gefunden</translation>
    </message>
    <message>
        <source>no video of the reference video's codec (%1) was found in the damaged file</source>
        <translation>in der beschädigten Datei wurde kein Video im Codec des Referenzvideos (%1) gefunden</translation>
    </message>
    <message>
        <source>its pictures do not fit the sample's settings (other camera or settings)</source>
        <translation>seine Bilder passen nicht zu den Einstellungen des Beispiels (andere Kamera oder Einstellungen)</translation>
    </message>
    <message>
        <source>its movie box cannot be read</source>
        <translation>seine Movie-Box ist nicht lesbar</translation>
    </message>
    <message>
        <source>its sample tables cannot be read</source>
        <translation>seine Sample-Tabellen sind nicht lesbar</translation>
    </message>
    <message>
        <source>the reference video carries no decoder set-up</source>
        <translation>das Referenzvideo enthält keine Decoder-Einstellungen</translation>
    </message>
    <message>
        <source>the reference video's codec (%1) cannot guide this rebuild</source>
        <translation>der Codec des Referenzvideos (%1) kann diesen Neuaufbau nicht leiten</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for this video</source>
        <translation>das Beispielvideo enthält keine Decoder-Einstellungen für dieses Video</translation>
    </message>
    <message>
        <source>the sample video has no video sample description</source>
        <translation>das Beispielvideo hat keine Beschreibung der Videosamples</translation>
    </message>
    <message>
        <source>the rebuilt movie holds no samples</source>
        <translation>der neu aufgebaute Film enthält keine Samples</translation>
    </message>
    <message>
        <source>the movie cannot be written</source>
        <translation>der Film kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no video samples were found</source>
        <translation>keine Videosamples gefunden</translation>
    </message>
    <message>
        <source>no complete picture follows the sequence header</source>
        <translation>auf den Sequenz-Header folgt kein vollständiges Bild</translation>
    </message>
    <message>
        <source>none of the recording's video decodes</source>
        <translation>kein Bild der Aufnahme lässt sich decodieren</translation>
    </message>
    <message>
        <source>none of the recording's video decodes, even with the sample video</source>
        <translation>kein Bild der Aufnahme lässt sich decodieren, auch nicht mit dem Beispielvideo</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes</source>
        <translation>kein Ton der Aufnahme lässt sich decodieren</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes, even with the sample video</source>
        <translation>kein Ton der Aufnahme lässt sich decodieren, auch nicht mit dem Beispielvideo</translation>
    </message>
</context>
<context>
    <name>corvidane::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Erweiterte Reparatur</translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation>Mit dieser Option reparieren Sie stark beschädigte Videos. </translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation>Klicken Sie auf „Weiter“, um ein Beispielvideo desselben Formats hinzuzufügen, das mit demselben Gerät aufgenommen wurde.</translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation>Das Beispielvideo und das beschädigte Video bleiben bei der Reparatur unverändert.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
</context>
<context>
    <name>corvidane::BackConfirmDlg</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Dadurch werden die Reparaturergebnisse gelöscht.
Möchten Sie zur vorherigen Seite zurückkehren?</translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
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
    <name>corvidane::InfoMessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Files already added to list will be skipped.</source>
        <translation>Bereits hinzugefügte Dateien werden übersprungen.</translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation>Veltran Corvidane läuft bereits.</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation>Beispielvideo hinzufügen:</translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation>Auf alle Dateien desselben Formats anwenden.</translation>
    </message>
    <message>
        <source>Sample video</source>
        <translation>Beispielvideo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceRepairedDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation>Videodatei erfolgreich repariert!</translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation>Reparierte Datei am Quellort speichern.</translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation>Datei an einem anderen Ort speichern.</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Zielordner</translation>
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
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>corvidane::StopDlg</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang anhalten?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Der Vorgang kann danach nicht fortgesetzt werden. Alle Änderungen gehen verloren. </translation>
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
    <name>corvidane::VideoRepairWindow</name>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Veltran Corvidane</source>
        <translation>Veltran Corvidane</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation>Liste der Videodateien</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>Was ist eine Referenzdatei?</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Hier klicken,</translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>Reparierte Dateien werden am Speicherort der Quelldatei gespeichert.</translation>
    </message>
    <message>
        <source>To change location</source>
        <translation>um den Speicherort zu ändern</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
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
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Weitere Programme</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>Videos hinzufügen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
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
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Repair Photo</source>
        <translation>Foto reparieren</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Foto wiederherstellen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文(简体)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <source>Repair Process Completed</source>
        <translation>Reparatur abgeschlossen</translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation>Klicken Sie auf „Reparierte Dateien speichern“, um die reparierten Videos zu speichern. Mit „Vorschau“ in der Spalte Aktion sehen Sie sie sich an. </translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation>Erweiterte Reparatur läuft</translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation>Bitte warten Sie, während die erweiterte Reparatur läuft.</translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation>Ausgewählte Videos werden repariert</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>Je nach Anzahl und Größe der Videos kann dies eine Weile dauern. Bitte warten Sie, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>Beschädigte Videos zur Reparatur hinzufügen</translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation>Videos reparieren</translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>Klicken Sie auf „Reparieren“, um beschädigte Videos zu reparieren. Je nach Anzahl und Größe der Videos kann dies dauern</translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation>Reparaturergebnisse</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>Teilweise repariert</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation>Aktion erforderlich</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Das Programm konnte nicht gestartet werden: %1</translation>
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
        <source> Size (MB)</source>
        <translation> Größe (MB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Geändert am</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Erstellt am</translation>
    </message>
    <message>
        <source>  Path</source>
        <translation>  Pfad</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> Status</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> Aktion</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Erweiterte Reparatur</translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation>Repariert wird </translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation>Reparatur abgeschlossen.
Das Ergebnis steht in der Spalte „Status“.</translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation>Der Vorgang wird nach der aktuellen Datei beendet.</translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation>Möchten Sie den Vorgang anhalten?</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang anhalten?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Der Vorgang kann danach nicht fortgesetzt werden. Alle Änderungen gehen verloren. </translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>Dieses Video ist stark beschädigt. Führen Sie vor dem Speichern die erweiterte Reparatur aus.</translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation>Die Datei ist leer, es gibt kein Video zu reparieren.</translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation>Dies ist keine gültige Videodatei.</translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation>Dieses Video ist stark beschädigt und kann nicht repariert werden.</translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation>Es wurde kein Videoplayer gefunden. Installieren Sie mpv oder ffplay, um reparierte Videos anzusehen.</translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>Der Videoplayer konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation>Bitte warten, die reparierten Dateien werden gespeichert.</translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation>Es wurde keine reparierte Datei ausgewählt, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation>Reparierte Dateien erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation>Diese reparierten Dateien konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>Anwendung läuft! 
Beenden Sie den laufenden Vorgang, um das Programm zu schließen.</translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation>Bitte warten Sie, während die reparierten Dateien gespeichert werden.</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>Möchten Sie vor dem Beenden die erweiterte Reparatur der stark beschädigten Dateien ausführen?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>Möchten Sie vor dem Verlassen dieser Seite die erweiterte Reparatur des stark beschädigten Videos ausführen?</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Dadurch werden die Reparaturergebnisse gelöscht.
Möchten Sie zur vorherigen Seite zurückkehren?</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Leere Datei</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation>Das Video befindet sich nicht mehr dort, wo es hinzugefügt wurde; es gibt nichts zu reparieren.</translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation>Kein Video</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>Nicht repariert: %1</translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation>Die Reparatur ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation>Die Reparatur ist bei %1 von %2 Videos fehlgeschlagen.
Den Grund zeigt die Spalte „Status“.</translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation>Reparatur angehalten</translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation>Die Spalte „Status“ zeigt, was aus jedem Video wurde. Klicken Sie auf „Reparierte Dateien speichern“, um die vor dem Anhalten reparierten Videos zu speichern.</translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation>Erweiterte Reparatur fehlgeschlagen</translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation>Das Beispielvideo hat nicht geholfen: Der Grund steht unter jedem nicht reparierten Video. Ein Beispiel, das mit derselben Kamera und denselben Einstellungen aufgenommen wurde, kann helfen.</translation>
    </message>
</context>
<context>
    <name>corvidane::repairFinishDialog</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source> Repair process completed.</source>
        <translation> Reparatur abgeschlossen.</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>Was ist eine Referenzdatei?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>corvidane::CopyThread</name>
    <message>
        <source>a file of that name exists and was kept</source>
        <translation>eine Datei dieses Namens ist vorhanden und wurde behalten</translation>
    </message>
    <message>
        <source>the repaired copy cannot be read</source>
        <translation>die reparierte Kopie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the destination is full</source>
        <translation>das Ziel ist voll</translation>
    </message>
    <message>
        <source>the copy failed</source>
        <translation>das Kopieren ist fehlgeschlagen</translation>
    </message>
</context>
</TS>
