<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>ForensicCasePopUpDlg</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
    <message>
        <source>Forensic - Create New Case</source>
        <translation>Forensik – Neuen Fall anlegen</translation>
    </message>
    <message>
        <source>To create a new case, click 'Create New Case' or 'Load Case' to continue working with an existing case.</source>
        <translation>Klicken Sie auf „Neuen Fall anlegen“ oder auf „Fall laden“, um mit einem bestehenden Fall weiterzuarbeiten.</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>Neuen Fall anlegen</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Fall laden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ForensicDriveListWdgt</name>
    <message>
        <source>Create New Case</source>
        <translation>Neuen Fall anlegen</translation>
    </message>
    <message>
        <source>Select evidence drive to create a new case.</source>
        <translation>Wählen Sie das Beweislaufwerk für den neuen Fall.</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Angeschlossene Laufwerke</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Physische Datenträger</translation>
    </message>
    <message>
        <source>Select Disk Segment</source>
        <translation>Festplattenbereich wählen</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: nicht unterstützt</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Laufwerksliste wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Laufwerk wird aktualisiert</translation>
    </message>
    <message>
        <source>Choose an evidence to create case.</source>
        <translation>Wählen Sie ein Beweismittel für den Fall.</translation>
    </message>
</context>
<context>
    <name>ForensicFormWdgt</name>
    <message>
        <source>Case Details</source>
        <translation>Falldetails</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Fallnummer</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>Geben Sie eine Fallnummer ein.</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Beweisnummer</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>Geben Sie eine Beweisnummer ein.</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Name des Prüfers</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>Geben Sie den Namen des Prüfers ein.</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Eindeutige Beschreibung</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>Geben Sie eine eindeutige Beschreibung ein.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>Geben Sie Notizen zum Fall ein.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWdgt</name>
    <message>
        <source>New Case Options</source>
        <translation>Optionen für neuen Fall</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Speicherort wählen</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Fallname</translation>
    </message>
    <message>
        <source>Enter case name to proceed.</source>
        <translation>Geben Sie zum Fortfahren einen Fallnamen ein.</translation>
    </message>
    <message>
        <source>Destination Path</source>
        <translation>Zielpfad</translation>
    </message>
    <message>
        <source>Enter destination path to save case.</source>
        <translation>Geben Sie den Zielpfad für den Fall ein.</translation>
    </message>
    <message>
        <source>Fragment Size</source>
        <translation>Fragmentgröße</translation>
    </message>
    <message>
        <source>Fragment size needs to be entered.</source>
        <translation>Geben Sie eine Fragmentgröße ein.</translation>
    </message>
    <message>
        <source>Fragment size must be greater than 500 MB.</source>
        <translation>Die Fragmentgröße muss über 500 MB liegen.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Encase (E01)</source>
        <translation>Encase (E01)</translation>
    </message>
    <message>
        <source>DD (001)</source>
        <translation>DD (001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWdgt</name>
    <message>
        <source>Physical Disk: </source>
        <translation>Physischer Datenträger: </translation>
    </message>
    <message>
        <source>CD: </source>
        <translation>CD: </translation>
    </message>
    <message>
        <source>Removable Disk: </source>
        <translation>Wechseldatenträger: </translation>
    </message>
    <message>
        <source>Local Disk: </source>
        <translation>Lokaler Datenträger: </translation>
    </message>
    <message>
        <source>Creating Case</source>
        <translation>Fall wird erstellt</translation>
    </message>
    <message>
        <source>Case Summary</source>
        <translation>Fallübersicht</translation>
    </message>
    <message>
        <source>No evidence or case details were chosen.</source>
        <translation>Es wurden kein Beweismittel und keine Falldetails gewählt.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Einzelne Datei</translation>
    </message>
    <message>
        <source>Fragmented File</source>
        <translation>Fragmentierte Datei</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Start Sector: </source>
        <translation>Startsektor: </translation>
    </message>
    <message>
        <source>End Sector: </source>
        <translation>Endsektor: </translation>
    </message>
    <message>
        <source>Case creation cannot be resumed from the current stage.</source>
        <translation>Die Fallerstellung kann an dieser Stelle nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>Möchten Sie den Vorgang abbrechen?</translation>
    </message>
    <message>
        <source>Abort Case Creation</source>
        <translation>Fallerstellung abbrechen</translation>
    </message>
    <message>
        <source>Case Creation Stopped</source>
        <translation>Fallerstellung angehalten</translation>
    </message>
    <message>
        <source>Case creation was stopped. The image holds the %1 sectors read before the stop.</source>
        <translation>Die Fallerstellung wurde angehalten. Das Abbild enthält die %1 zuvor gelesenen Sektoren.</translation>
    </message>
    <message>
        <source>Case Creation Failed</source>
        <translation>Fallerstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The case could not be created.</source>
        <translation>Der Fall konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Möchten Sie Veltran Data Recovery schließen?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Möchten Sie Veltran Zudev Ororudod schließen?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Encase (.E01)</source>
        <translation>Encase (.E01)</translation>
    </message>
    <message>
        <source>DD (.001)</source>
        <translation>DD (.001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWidget</name>
    <message>
        <source>Case Details:</source>
        <translation>Falldetails:</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Fallnummer:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Beweisnummer:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Name des Prüfers:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Eindeutige Beschreibung:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Image File Type:</source>
        <translation>Abbilddateityp:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Komprimierung:</translation>
    </message>
    <message>
        <source>Fragment Size:</source>
        <translation>Fragmentgröße:</translation>
    </message>
    <message>
        <source>Image Hash:</source>
        <translation>Abbild-Hash:</translation>
    </message>
    <message>
        <source>Evidence Drive:</source>
        <translation>Beweislaufwerk:</translation>
    </message>
    <message>
        <source>Destination Path:</source>
        <translation>Zielpfad:</translation>
    </message>
    <message>
        <source>Reading Sectors:</source>
        <translation>Gelesene Sektoren:</translation>
    </message>
</context>
<context>
    <name>ImageCreatedMessageDlg</name>
    <message>
        <source>Case Created</source>
        <translation>Fall erstellt</translation>
    </message>
    <message>
        <source>Case created successfully.</source>
        <translation>Fall erfolgreich erstellt.</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWidget</name>
    <message>
        <source>Image Type</source>
        <translation>Abbildtyp</translation>
    </message>
    <message>
        <source>You can choose either Encase (E01) or DD (001) image type.</source>
        <translation>Wählen Sie als Abbildtyp Encase (E01) oder DD (001).</translation>
    </message>
    <message>
        <source>Compression Type</source>
        <translation>Komprimierung</translation>
    </message>
    <message>
        <source>Compression level to be used for the evidence aquisition.</source>
        <translation>Komprimierungsstufe für die Beweissicherung.</translation>
    </message>
    <message>
        <source>Fragmentation Type</source>
        <translation>Fragmentierung</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Fragmented</source>
        <translation>Fragmentiert</translation>
    </message>
    <message>
        <source>(Fragment Size)</source>
        <translation>(Fragmentgröße)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>Hash-Algorithmus</translation>
    </message>
    <message>
        <source>Generated hash will be saved in a log file.</source>
        <translation>Der erzeugte Hash wird in einer Protokolldatei gespeichert.</translation>
    </message>
    <message>
        <source>Verify after aquiring evidence</source>
        <translation>Nach der Beweissicherung prüfen</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Fallname</translation>
    </message>
    <message>
        <source>(No extension required)</source>
        <translation>(ohne Endung)</translation>
    </message>
    <message>
        <source>Destination folder to save case</source>
        <translation>Zielordner für den Fall</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
</context>
<context>
    <name>ForensicFormWidget</name>
    <message>
        <source>These details help you identify the case and will also be used in the case report.</source>
        <translation>Diese Angaben kennzeichnen den Fall und erscheinen auch im Fallbericht.</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Fallnummer:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Beweisnummer:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Name des Prüfers:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Eindeutige Beschreibung:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
</context>
</TS>
