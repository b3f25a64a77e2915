<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>EvidenceOnSavingDlg</name>
    <message>
        <source>Evidence Details</source>
        <translation>Dettagli della prova</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Numero del caso</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Numero della prova</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Nome dell'esaminatore</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Descrizione univoca</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>Inserisci un numero di caso.</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>Inserisci un numero di prova.</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>Inserisci il nome dell'esaminatore.</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>Inserisci una descrizione univoca.</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>Inserisci le note del caso.</translation>
    </message>
</context>
<context>
    <name>TaggingWdgt</name>
    <message>
        <source>Category 1</source>
        <translation>Categoria 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Categoria 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Categoria 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Categoria 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>Categoria 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>Categoria 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>Categoria 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Segnalibro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select Tags</source>
        <translation>Seleziona tag</translation>
    </message>
</context>
<context>
    <name>EvidenceOnSavingWdgt</name>
    <message>
        <source>Fill details for report &amp; click on 'Save &amp; Continue' to proceed.</source>
        <translation>Compila i dati e fai clic su «Salva».</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Numero del caso:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>N. prova:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Esaminatore:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Don't show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Skip &amp;&amp; Continue</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Continue</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Creating fresh list...</source>
        <translation>Creazione nuovo elenco...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>Rimozione voci duplicate...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>Filtraggio file...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>Contrassegno elementi...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>Aggiornamento elenco...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>Nessun elemento con tag...</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>Esporta elenco file</translation>
    </message>
    <message>
        <source>File list exported successfully.</source>
        <translation>Elenco file esportato correttamente.</translation>
    </message>
    <message>
        <source>The file list could not be written: %1</source>
        <translation>Impossibile scrivere l'elenco file: %1</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>Salva elenco file</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>Categoria 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Categoria 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Categoria 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Categoria 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>Categoria 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>Categoria 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>Categoria 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Segnalibro</translation>
    </message>
</context>
</TS>
