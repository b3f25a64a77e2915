<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>ForensicCalculateHashWdgt</name>
    <message>
        <source>Create Hash</source>
        <translation>Hash erstellen</translation>
    </message>
    <message>
        <source>Select files to generate hash. Click 'Continue' to proceed.</source>
        <translation>Wählen Sie Dateien aus, deren Hash erstellt werden soll. Klicken Sie auf „Weiter“, um fortzufahren.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Geändert am</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Files to hash</source>
        <translation>Zu hashende Dateien</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Dateien zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Add folder to the list</source>
        <translation>Ordner zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove file from the list</source>
        <translation>Datei aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Eine oder mehrere Dateien zum Öffnen auswählen</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>ForensicHashResultWdgt</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forensic Hash Result</source>
        <translation>Forensisches Hash-Ergebnis</translation>
    </message>
    <message>
        <source>Select a file to view hashing details. To save the hash along with the files, click 'Save' button.</source>
        <translation>Datei wählen, um die Hash-Details zu sehen. „Speichern“ sichert die Hashwerte mit den Dateien.</translation>
    </message>
    <message>
        <source>Hash Details</source>
        <translation>Hash-Details</translation>
    </message>
    <message>
        <source>Hashed files</source>
        <translation>Gehashte Dateien</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File Id</source>
        <translation>Datei-ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>Dateinummer</translation>
    </message>
    <message>
        <source>Full path</source>
        <translation>Vollständiger Pfad</translation>
    </message>
    <message>
        <source>First algorithm</source>
        <translation>Erster Algorithmus</translation>
    </message>
    <message>
        <source>Second algorithm</source>
        <translation>Zweiter Algorithmus</translation>
    </message>
    <message>
        <source>Processing file</source>
        <translation>Datei wird verarbeitet</translation>
    </message>
    <message>
        <source>This PC</source>
        <translation>Dieser PC</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Pfad: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Hash generation process aborted.</source>
        <translation>Die Hash-Erstellung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Vorgang abgeschlossen</translation>
    </message>
    <message>
        <source>Hash generation complete.</source>
        <translation>Die Hash-Erstellung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Abort Hashing</source>
        <translation>Hash-Erstellung abbrechen</translation>
    </message>
    <message>
        <source>Hashing Process cannot be resumed from the current stage.</source>
        <translation>Die Hash-Erstellung kann nicht an dieser Stelle fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Do you wish to abort the hashing process?</source>
        <translation>Möchten Sie die Hash-Erstellung abbrechen?</translation>
    </message>
    <message>
        <source>Hashing Process Running.</source>
        <translation>Hash-Erstellung läuft.</translation>
    </message>
    <message>
        <source>You need to abort process to go back.</source>
        <translation>Brechen Sie den Vorgang ab, um zurückzugehen.</translation>
    </message>
    <message>
        <source>Hash result will be lost if you move away from this page.</source>
        <translation>Das Hash-Ergebnis geht verloren, wenn Sie diese Seite verlassen.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>Möchten Sie diese Ansicht wirklich schließen?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Application Running.</source>
        <translation>Anwendung läuft.</translation>
    </message>
    <message>
        <source>Please halt the current process to Exit.</source>
        <translation>Halten Sie den laufenden Vorgang an, um zu beenden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Choose a valid destination to save file list with the hash values.</source>
        <translation>Wählen Sie ein gültiges Ziel für die Dateiliste mit den Hashwerten.</translation>
    </message>
    <message>
        <source>No Destination Selected</source>
        <translation>Kein Ziel ausgewählt</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Ungültiges Ziel</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>The file name has no extension.</source>
        <translation>Der Dateiname hat keine Erweiterung.</translation>
    </message>
    <message>
        <source>The file list cannot replace a file whose hash values it lists.</source>
        <translation>Die Dateiliste kann keine Datei ersetzen, deren Hashwerte sie enthält.</translation>
    </message>
    <message>
        <source>Total files: </source>
        <translation>Dateien gesamt: </translation>
    </message>
    <message>
        <source>Total files size: </source>
        <translation>Gesamtgröße: </translation>
    </message>
    <message>
        <source>Save hash</source>
        <translation>Hash speichern</translation>
    </message>
    <message>
        <source>The HTML list was not written.</source>
        <translation>Die HTML-Liste wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Hash values saved in the HTML.</source>
        <translation>Hashwerte im HTML gespeichert.</translation>
    </message>
    <message>
        <source>Hash saving process aborted.</source>
        <translation>Das Speichern der Hashwerte wurde abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <source>%n log(s) were not written:</source>
        <translation>
            <numerusform>%n Protokoll(e) wurde(n) nicht geschrieben:</numerusform>
            <numerusform>%n Protokoll(e) wurde(n) nicht geschrieben:</numerusform>
        </translation>
    </message>
    <message>
        <source>Some hash logs were not written.</source>
        <translation>Einige Hash-Protokolle wurden nicht geschrieben.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs and HTML.</source>
        <translation>Hashwerte in den Protokollen und im HTML gespeichert.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs.</source>
        <translation>Hashwerte in den Protokollen gespeichert.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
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
        <source>Search:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>File List with Hash Values</source>
        <translation>Dateiliste mit Hashwerten</translation>
    </message>
    <message>
        <source>Generated on: </source>
        <translation>Erstellt am: </translation>
    </message>
    <message>
        <source> by</source>
        <translation> von</translation>
    </message>
</context>
<context>
    <name>ForensicHashSettingsWdgt</name>
    <message>
        <source>Category %1</source>
        <translation>Kategorie %1</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>Forensische Einstellungen</translation>
    </message>
    <message>
        <source>Select Hash Algorithms</source>
        <translation>Hash-Algorithmen auswählen</translation>
    </message>
    <message>
        <source>Hash list folder</source>
        <translation>Ordner der Hash-Liste</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be calculated using the selected algorithms. Choose any two algorithms and click 'Apply'.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Hashwerte werden mit den ausgewählten Algorithmen berechnet. Wählen Sie zwei Algorithmen und klicken Sie auf „Anwenden“.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate Hash Options</source>
        <translation>Optionen der Hash-Erstellung</translation>
    </message>
    <message>
        <source>Save Hash Options</source>
        <translation>Optionen zum Speichern</translation>
    </message>
    <message>
        <source>Tagging Options</source>
        <translation>Markierungsoptionen</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Berichtsoptionen</translation>
    </message>
    <message>
        <source>Generate hash of files while scanning</source>
        <translation>Hash der Dateien beim Scannen erstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Additional time will be required to calculate the hash of files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Berechnung der Hashwerte benötigt zusätzliche Zeit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate hash of files while saving</source>
        <translation>Hash der Dateien beim Speichern erstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saving hash values along with files will require additional time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Das Speichern der Hashwerte mit den Dateien benötigt zusätzliche Zeit.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don't calculate hash of system files</source>
        <translation>Keinen Hash für Systemdateien berechnen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will save time since hash calculation of system files will be skipped.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Das spart Zeit, da Systemdateien nicht gehasht werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>Hashwert jeder Datei einzeln speichern</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The hash value of each file will be saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Hashwert jeder Datei wird am selben Ort gespeichert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>Hash als HTML exportieren </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be saved with the file list as HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Hashwerte werden mit der Dateiliste als HTML gespeichert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save HTML in the #Root folder of recovered data</source>
        <translation>HTML im Ordner #Root der geretteten Daten speichern</translation>
    </message>
    <message>
        <source>Choose different location to save HTML</source>
        <translation>Anderen Ort für das HTML wählen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Change the name of tagging as per your own choice..</source>
        <translation>Ändern Sie die Namen der Markierungen nach Ihren Wünschen.</translation>
    </message>
    <message>
        <source>Include photo preview in the report</source>
        <translation>Fotovorschau in den Bericht aufnehmen</translation>
    </message>
    <message>
        <source>Prompt for evidence details if unavailable before report save</source>
        <translation>Vor dem Speichern des Berichts nach fehlenden Beweisdetails fragen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Name of tag %1</source>
        <translation>Name der Markierung %1</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>Hash-Algorithmus</translation>
    </message>
    <message>
        <source>Hash algorithms marked.</source>
        <translation>Hash-Algorithmen festgelegt.</translation>
    </message>
    <message>
        <source>The selected hash algorithms are marked and will be used to calculate hash values.</source>
        <translation>Die ausgewählten Algorithmen sind festgelegt und werden zur Berechnung der Hashwerte verwendet.</translation>
    </message>
    <message>
        <source>No algorithm selected.</source>
        <translation>Kein Algorithmus ausgewählt.</translation>
    </message>
    <message>
        <source>Select any two hash algorithms to calculate the hash values.</source>
        <translation>Wählen Sie zwei Hash-Algorithmen zur Berechnung der Hashwerte.</translation>
    </message>
    <message>
        <source>One algorithm has been selected.</source>
        <translation>Ein Algorithmus wurde ausgewählt.</translation>
    </message>
    <message>
        <source>More than two algorithms selected.</source>
        <translation>Mehr als zwei Algorithmen ausgewählt.</translation>
    </message>
    <message>
        <source>Select a maximum of two hash algorithms to calculate hash values.</source>
        <translation>Wählen Sie höchstens zwei Hash-Algorithmen.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>The category text is empty</source>
        <translation>Der Kategoriename ist leer</translation>
    </message>
    <message>
        <source>Enter a valid category name</source>
        <translation>Geben Sie einen gültigen Kategorienamen ein</translation>
    </message>
    <message>
        <source>Category text exceeds 30 characters</source>
        <translation>Der Kategoriename ist länger als 30 Zeichen</translation>
    </message>
    <message>
        <source>Enter text under 30 characters</source>
        <translation>Geben Sie höchstens 30 Zeichen ein</translation>
    </message>
    <message>
        <source>Category name updated</source>
        <translation>Kategoriename aktualisiert</translation>
    </message>
    <message>
        <source>Category name has been updated successfully</source>
        <translation>Der Kategoriename wurde aktualisiert</translation>
    </message>
    <message>
        <source>Category name reset</source>
        <translation>Kategorienamen zurückgesetzt</translation>
    </message>
    <message>
        <source>Category name has been reset successfully</source>
        <translation>Die Kategorienamen wurden zurückgesetzt</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Ort wählen</translation>
    </message>
</context>
<context>
    <name>HashSaveConfirmDlg</name>
    <message>
        <source>Save Hash</source>
        <translation>Hash speichern</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>Hash als HTML exportieren </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select location to save file list with the hash values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie den Ort für die Dateiliste mit den Hashwerten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>Hashwert jeder Datei einzeln speichern</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash value of each file is saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Hashwert jeder Datei wird am selben Ort gespeichert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Destination of the HTML list</source>
        <translation>Ziel der HTML-Liste</translation>
    </message>
    <message>
        <source>Veltran-</source>
        <translation>Veltran-</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>Dateiliste speichern</translation>
    </message>
</context>
</TS>
