<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>EvidenceOnSavingDlg</name>
    <message>
        <source>Evidence Details</source>
        <translation>Bewijsgegevens</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Casenummer</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Bewijsnummer</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Naam onderzoeker</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Unieke beschrijving</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>Voer een casenummer in.</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>Voer een bewijsnummer in.</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>Voer de naam van de onderzoeker in.</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>Voer een unieke beschrijving in.</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>Voer notities bij de case in.</translation>
    </message>
</context>
<context>
    <name>TaggingWdgt</name>
    <message>
        <source>Category 1</source>
        <translation>Categorie 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Categorie 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Categorie 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Categorie 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>Categorie 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>Categorie 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>Categorie 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Bladwijzer</translation>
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
        <source>Select Tags</source>
        <translation>Tags kiezen</translation>
    </message>
</context>
<context>
    <name>EvidenceOnSavingWdgt</name>
    <message>
        <source>Fill details for report &amp; click on 'Save &amp; Continue' to proceed.</source>
        <translation>Vul de gegevens in en klik op 'Opslaan'.</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Casenummer:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Bewijsnummer:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Naam onderzoeker:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>Don't show this message again</source>
        <translation>Dit bericht niet meer tonen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Skip &amp;&amp; Continue</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Continue</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Creating fresh list...</source>
        <translation>Nieuwe lijst maken...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>Dubbele items verwijderen...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>Bestanden filteren...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>Items markeren...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>Lijst bijwerken...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>Geen getagde items gevonden...</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>Bestandslijst exporteren</translation>
    </message>
    <message>
        <source>File list exported successfully.</source>
        <translation>De bestandslijst is geëxporteerd.</translation>
    </message>
    <message>
        <source>The file list could not be written: %1</source>
        <translation>De bestandslijst kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>Bestandslijst opslaan</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>Categorie 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Categorie 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Categorie 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Categorie 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>Categorie 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>Categorie 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>Categorie 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Bladwijzer</translation>
    </message>
</context>
</TS>
