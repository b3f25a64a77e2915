<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>EvidenceOnSavingDlg</name>
    <message>
        <source>Evidence Details</source>
        <translation>Beweisdetails</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Fallnummer</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Beweisnummer</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Name des Prüfers</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Eindeutige Beschreibung</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>Geben Sie eine Fallnummer ein.</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>Geben Sie eine Beweisnummer ein.</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>Geben Sie den Namen des Prüfers ein.</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>Geben Sie eine eindeutige Beschreibung ein.</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>Geben Sie Notizen zum Fall ein.</translation>
    </message>
</context>
<context>
    <name>TaggingWdgt</name>
    <message>
        <source>Category 1</source>
        <translation>Kategorie 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Kategorie 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Kategorie 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Kategorie 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>Kategorie 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>Kategorie 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>Kategorie 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Select Tags</source>
        <translation>Tags wählen</translation>
    </message>
</context>
<context>
    <name>EvidenceOnSavingWdgt</name>
    <message>
        <source>Fill details for report &amp; click on 'Save &amp; Continue' to proceed.</source>
        <translation>Angaben eintragen und auf „Speichern“ klicken.</translation>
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
        <translation>Prüfer:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Don't show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Skip &amp;&amp; Continue</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Continue</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Creating fresh list...</source>
        <translation>Neue Liste wird erstellt...</translation>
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
        <source>No tagged items found...</source>
        <translation>Keine markierten Einträge gefunden...</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>Dateiliste exportieren</translation>
    </message>
    <message>
        <source>File list exported successfully.</source>
        <translation>Die Dateiliste wurde exportiert.</translation>
    </message>
    <message>
        <source>The file list could not be written: %1</source>
        <translation>Die Dateiliste konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>Dateiliste speichern</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>Kategorie 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Kategorie 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Kategorie 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Kategorie 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>Kategorie 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>Kategorie 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>Kategorie 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
</context>
</TS>
