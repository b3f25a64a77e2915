<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scanning</source>
        <translation>Durchsuche</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Unbenannter Datenträger</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Phase 1 of 1</source>
        <translation>Phase 1 von 1</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Change the item view type</source>
        <translation>Ansicht der Einträge ändern</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+9 sort the list by its first to ninth column.</source>
        <translation>Strg+1 bis Strg+9 sortieren die Liste nach ihrer ersten bis neunten Spalte.</translation>
    </message>
    <message>
        <source>Stop showing items</source>
        <translation>Anzeige der Einträge beenden</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran Labordienste</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>Scan speichern</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>Dateiliste exportieren</translation>
    </message>
    <message>
        <source>Generate Hash</source>
        <translation>Hash erzeugen</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>Support-Ticket senden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>&amp;Recover...</source>
        <translation>&amp;Wiederherstellen...</translation>
    </message>
    <message>
        <source>Classic List</source>
        <translation>Klassische Liste</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <source>Deleted List</source>
        <translation>Gelöschte</translation>
    </message>
    <message>
        <source>Tag List</source>
        <translation>Markierungsliste</translation>
    </message>
    <message>
        <source>No deleted data found...</source>
        <translation>Keine gelöschten Daten gefunden...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>Keine markierten Einträge gefunden...</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Tiefenscan</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Hier klicken</translation>
    </message>
    <message>
        <source>Scanning details</source>
        <translation>Scan-Details</translation>
    </message>
    <message>
        <source>If you can't find the desired files in the search result above, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>Wenn Sie die gewünschten Dateien oben nicht finden, klicken Sie auf „Tiefenscan“ für eine gründlichere Suche.</translation>
    </message>
    <message>
        <source>Click here to show the complete scanning details</source>
        <translation>Hier klicken, um alle Details des Scans zu zeigen</translation>
    </message>
    <message>
        <source>Looking In:</source>
        <translation>Suche in:</translation>
    </message>
    <message>
        <source>Scanning Status:</source>
        <translation>Scan-Status:</translation>
    </message>
    <message>
        <source>Files Found:</source>
        <translation>Gefundene Dateien:</translation>
    </message>
    <message>
        <source>Scanning for files &amp; folders...</source>
        <translation>Suche nach Dateien und Ordnern...</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>Scanning under progress, please wait...</source>
        <translation>Scan läuft, bitte warten...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Geändert am</translation>
    </message>
    <message>
        <source>Software is looking for your recoverable files.</source>
        <translation>Die Software sucht nach Ihren wiederherstellbaren Dateien.</translation>
    </message>
    <message>
        <source>This may take some time depending on the size and condition of your storage media.</source>
        <translation>Dies kann je nach Größe und Zustand Ihres Datenträgers einige Zeit dauern.</translation>
    </message>
    <message>
        <source>Software is searching critical information and this process cannot be aborted.</source>
        <translation>Die Software sucht wichtige Informationen; dieser Vorgang kann nicht abgebrochen werden.</translation>
    </message>
    <message>
        <source>Software is looking for critical information and this process cannot be aborted.</source>
        <translation>Die Software liest wichtige Informationen; dieser Vorgang kann nicht abgebrochen werden.</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Bitte warten.</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Scan abbrechen</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>Der Scan kann an dieser Stelle nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>Möchten Sie den Scan abbrechen?</translation>
    </message>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>Scan erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>Scanning Aborted</source>
        <translation>Scan abgebrochen</translation>
    </message>
    <message>
        <source>The source could not be scanned.</source>
        <translation>Die Quelle konnte nicht gescannt werden.</translation>
    </message>
    <message>
        <source>Bad Sectors</source>
        <translation>Fehlerhafte Sektoren</translation>
    </message>
    <message>
        <source>Too many sectors of the source could not be read.</source>
        <translation>Zu viele Sektoren der Quelle konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Do you wish to continue the scanning process?</source>
        <translation>Möchten Sie den Scan fortsetzen?</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>elapsed</source>
        <translation>vergangen</translation>
    </message>
    <message>
        <source>left</source>
        <translation>verbleibend</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Scan Process Running.</source>
        <translation>Scan läuft.</translation>
    </message>
    <message>
        <source>You need to abort scanning to go back.</source>
        <translation>Brechen Sie den Scan ab, um zurückzugehen.</translation>
    </message>
    <message>
        <source>Scan result will be lost if you move away from this page.</source>
        <translation>Das Scan-Ergebnis geht verloren, wenn Sie diese Seite verlassen.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>Möchten Sie diese Ansicht wirklich schließen?</translation>
    </message>
    <message>
        <source>Save Scan Information?</source>
        <translation>Scan-Informationen speichern?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Klicken Sie auf Ja, wenn Sie die Wiederherstellung später fortsetzen möchten.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Application Running.</source>
        <translation>Die Anwendung arbeitet.</translation>
    </message>
    <message>
        <source>Please halt the current process to Exit.</source>
        <translation>Bitte halten Sie den laufenden Vorgang an, um zu beenden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Möchten Sie Veltran Zudev Ororudod schließen?</translation>
    </message>
    <message>
        <source>To list deleted data,</source>
        <translation>Um gelöschte Daten aufzulisten,</translation>
    </message>
    <message>
        <source>Creating fresh filter list...</source>
        <translation>Neue Filterliste wird erstellt...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>Doppelte Einträge werden entfernt...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>Dateien werden gefiltert...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>Einträge werden markiert...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>Liste wird aktualisiert...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Deleted File</source>
        <translation>Gelöschte Datei</translation>
    </message>
    <message>
        <source>Deleted Folder</source>
        <translation>Gelöschter Ordner</translation>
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
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>NO EXTENSION FILES</source>
        <translation>DATEIEN OHNE ERWEITERUNG</translation>
    </message>
    <message>
        <source>Software is listing all recoverable data for your preview.</source>
        <translation>Die Software listet alle wiederherstellbaren Daten für Ihre Vorschau auf.</translation>
    </message>
    <message>
        <source>Forensic Report</source>
        <translation>Forensischer Bericht</translation>
    </message>
    <message>
        <source>Saving Forensic Report...</source>
        <translation>Forensischer Bericht wird gespeichert...</translation>
    </message>
    <message>
        <source>Getting file details...</source>
        <translation>Dateidetails werden gelesen...</translation>
    </message>
    <message>
        <source>Select Data</source>
        <translation>Daten auswählen</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>Keine Dateien ausgewählt.</translation>
    </message>
    <message>
        <source>Select files/folders in the scan result, that you wish to recover.</source>
        <translation>Wählen Sie im Scanergebnis die Dateien/Ordner aus, die Sie wiederherstellen möchten.</translation>
    </message>
    <message>
        <source>Choose a valid destination to save data.</source>
        <translation>Wählen Sie ein gültiges Ziel zum Speichern der Daten.</translation>
    </message>
    <message>
        <source>Hash creation of the selected files has been aborted.</source>
        <translation>Die Hash-Erstellung der ausgewählten Dateien wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Hash of selected files created successfully. Refresh the folder or choose it again to view the file hashes.</source>
        <translation>Hash der ausgewählten Dateien erfolgreich erstellt. Aktualisieren Sie den Ordner oder wählen Sie ihn erneut, um die Hashes zu sehen.</translation>
    </message>
    <message>
        <source>Hashes for all selected files will be created using the hashing algorithm specified in the Forensic Settings.</source>
        <translation>Die Hashes aller ausgewählten Dateien werden mit dem in den Forensik-Einstellungen angegebenen Algorithmus erstellt.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Saving process aborted</source>
        <translation>Speichervorgang abgebrochen</translation>
    </message>
    <message>
        <source>Saving stopped: %1</source>
        <translation>Speichern angehalten: %1</translation>
    </message>
    <message>
        <source>Select files to generate hashes using the specified hashing algorithm in Forensic Settings.</source>
        <translation>Wählen Sie Dateien aus, um Hashes mit dem in den Forensik-Einstellungen angegebenen Algorithmus zu erzeugen.</translation>
    </message>
    <message>
        <source>The HTML hash list could not be written: %1</source>
        <translation>Die HTML-Hashliste konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The selected destination cannot be written to. Select a different folder to proceed.</source>
        <translation>Auf das ausgewählte Ziel kann nicht geschrieben werden. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>This will generate the hash for all selected files.</source>
        <translation>Dadurch wird der Hash aller ausgewählten Dateien erzeugt.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>No Data Found</source>
        <translation>Keine Daten gefunden</translation>
    </message>
    <message>
        <source>No data found after scanning media.</source>
        <translation>Nach dem Scannen des Mediums wurden keine Daten gefunden.</translation>
    </message>
    <message>
        <source>Scan Aborted</source>
        <translation>Scan abgebrochen</translation>
    </message>
    <message>
        <source>Scanning process aborted.</source>
        <translation>Der Scanvorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>Scan fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to scan encrypted drive.</source>
        <translation>Das verschlüsselte Laufwerk konnte nicht gescannt werden.</translation>
    </message>
    <message>
        <source>Failed to validate the structure of APFS encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
        <translation>Die Struktur des verschlüsselten APFS-Laufwerks konnte nicht geprüft werden. Entweder ist die Laufwerksstruktur beschädigt oder das Kennwort ist ungültig.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Marked </source>
        <translation>Markiert </translation>
    </message>
    <message>
        <source> in</source>
        <translation> in</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>Ordnern</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>Dateien gefunden in</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>Daten wiederherstellbar.</translation>
    </message>
    <message>
        <source>Updating list, Please wait...</source>
        <translation>Liste wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>Updating list</source>
        <translation>Liste wird aktualisiert</translation>
    </message>
    <message>
        <source>Cleaning temporary list, Please wait...</source>
        <translation>Temporäre Liste wird bereinigt, bitte warten...</translation>
    </message>
    <message>
        <source>Cleaning List</source>
        <translation>Liste bereinigen</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Blank Media</source>
        <translation>Leeres Medium</translation>
    </message>
</context>
<context>
    <name>CustomHeader</name>
    <message>
        <source>Check all</source>
        <translation>Alle markieren</translation>
    </message>
</context>
<context>
    <name>FindFile</name>
    <message>
        <source>No matching entries found.</source>
        <translation>Keine passenden Einträge gefunden.</translation>
    </message>
    <message>
        <source>No more matching entries found.</source>
        <translation>Keine weiteren passenden Einträge gefunden.</translation>
    </message>
</context>
</TS>
