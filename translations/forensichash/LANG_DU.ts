<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>ForensicCalculateHashWdgt</name>
    <message>
        <source>Create Hash</source>
        <translation>Hash maken</translation>
    </message>
    <message>
        <source>Select files to generate hash. Click 'Continue' to proceed.</source>
        <translation>Kies bestanden om een hash te maken. Klik op 'Doorgaan' om verder te gaan.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Gewijzigd op</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Files to hash</source>
        <translation>Te hashen bestanden</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Bestanden kiezen</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Bestanden aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Add folder to the list</source>
        <translation>Map aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove file from the list</source>
        <translation>Bestand uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Kies een of meer bestanden om te openen</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Map kiezen</translation>
    </message>
</context>
<context>
    <name>ForensicHashResultWdgt</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ga terug</translation>
    </message>
    <message>
        <source>Forensic Hash Result</source>
        <translation>Forensisch hashresultaat</translation>
    </message>
    <message>
        <source>Select a file to view hashing details. To save the hash along with the files, click 'Save' button.</source>
        <translation>Kies een bestand om de hash te zien. 'Opslaan' bewaart die bij de bestanden.</translation>
    </message>
    <message>
        <source>Hash Details</source>
        <translation>Hashdetails</translation>
    </message>
    <message>
        <source>Hashed files</source>
        <translation>Gehashte bestanden</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>File Id</source>
        <translation>Bestands-ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>Bestandsnummer</translation>
    </message>
    <message>
        <source>Full path</source>
        <translation>Volledig pad</translation>
    </message>
    <message>
        <source>First algorithm</source>
        <translation>Eerste algoritme</translation>
    </message>
    <message>
        <source>Second algorithm</source>
        <translation>Tweede algoritme</translation>
    </message>
    <message>
        <source>Processing file</source>
        <translation>Bestand wordt verwerkt</translation>
    </message>
    <message>
        <source>This PC</source>
        <translation>Deze pc</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>onleesbaar</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Bestandsnaam: </translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Pad: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Grootte: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Proces afgebroken</translation>
    </message>
    <message>
        <source>Hash generation process aborted.</source>
        <translation>Hash maken afgebroken.</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Proces voltooid</translation>
    </message>
    <message>
        <source>Hash generation complete.</source>
        <translation>Hash maken voltooid.</translation>
    </message>
    <message>
        <source>Abort Hashing</source>
        <translation>Hashen afbreken</translation>
    </message>
    <message>
        <source>Hashing Process cannot be resumed from the current stage.</source>
        <translation>Het hashen kan vanaf dit punt niet worden hervat.</translation>
    </message>
    <message>
        <source>Do you wish to abort the hashing process?</source>
        <translation>Wilt u het hashen afbreken?</translation>
    </message>
    <message>
        <source>Hashing Process Running.</source>
        <translation>Hashen bezig.</translation>
    </message>
    <message>
        <source>You need to abort process to go back.</source>
        <translation>Breek het proces af om terug te gaan.</translation>
    </message>
    <message>
        <source>Hash result will be lost if you move away from this page.</source>
        <translation>Het hashresultaat gaat verloren als u deze pagina verlaat.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>Weet u zeker dat u dit scherm wilt sluiten?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Application Running.</source>
        <translation>Toepassing actief.</translation>
    </message>
    <message>
        <source>Please halt the current process to Exit.</source>
        <translation>Stop het huidige proces om af te sluiten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Choose a valid destination to save file list with the hash values.</source>
        <translation>Kies een geldige bestemming voor de bestandslijst met hashwaarden.</translation>
    </message>
    <message>
        <source>No Destination Selected</source>
        <translation>Geen bestemming gekozen</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Ongeldige bestemming</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>The file name has no extension.</source>
        <translation>De bestandsnaam heeft geen extensie.</translation>
    </message>
    <message>
        <source>The file list cannot replace a file whose hash values it lists.</source>
        <translation>De lijst kan geen bestand vervangen waarvan zij de hash bevat.</translation>
    </message>
    <message>
        <source>Total files: </source>
        <translation>Totaal bestanden: </translation>
    </message>
    <message>
        <source>Total files size: </source>
        <translation>Totale bestandsgrootte: </translation>
    </message>
    <message>
        <source>Save hash</source>
        <translation>Hash opslaan</translation>
    </message>
    <message>
        <source>The HTML list was not written.</source>
        <translation>De HTML-lijst is niet geschreven.</translation>
    </message>
    <message>
        <source>Hash values saved in the HTML.</source>
        <translation>Hashwaarden opgeslagen in de HTML.</translation>
    </message>
    <message>
        <source>Hash saving process aborted.</source>
        <translation>Hash opslaan afgebroken.</translation>
    </message>
    <message numerus="yes">
        <source>%n log(s) were not written:</source>
        <translation>
            <numerusform>%n logboek(en) niet geschreven:</numerusform>
            <numerusform>%n logboek(en) niet geschreven:</numerusform>
        </translation>
    </message>
    <message>
        <source>Some hash logs were not written.</source>
        <translation>Sommige hashlogboeken zijn niet geschreven.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs and HTML.</source>
        <translation>Hashwaarden opgeslagen in de logboeken en de HTML.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs.</source>
        <translation>Hashwaarden opgeslagen in de logboeken.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Gewijzigd op</translation>
    </message>
</context>
<context>
    <name>ForensicHashSettingsWdgt</name>
    <message>
        <source>Category %1</source>
        <translation>Categorie %1</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>Forensische instellingen</translation>
    </message>
    <message>
        <source>Select Hash Algorithms</source>
        <translation>Hash-algoritmen kiezen</translation>
    </message>
    <message>
        <source>Hash list folder</source>
        <translation>Map van de hashlijst</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be calculated using the selected algorithms. Choose any two algorithms and click 'Apply'.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hashwaarden worden berekend met de gekozen algoritmen. Kies twee algoritmen en klik op 'Toepassen'.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate Hash Options</source>
        <translation>Opties voor hash maken</translation>
    </message>
    <message>
        <source>Save Hash Options</source>
        <translation>Opties voor hash opslaan</translation>
    </message>
    <message>
        <source>Tagging Options</source>
        <translation>Tagopties</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Rapportopties</translation>
    </message>
    <message>
        <source>Generate hash of files while scanning</source>
        <translation>Hash maken tijdens scannen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Additional time will be required to calculate the hash of files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Het berekenen van de hash van bestanden kost extra tijd.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate hash of files while saving</source>
        <translation>Hash maken tijdens opslaan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saving hash values along with files will require additional time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hashwaarden samen met bestanden opslaan kost extra tijd.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don't calculate hash of system files</source>
        <translation>Geen hash van systeembestanden berekenen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will save time since hash calculation of system files will be skipped.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dit bespaart tijd, omdat systeembestanden niet worden gehasht.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>Hashwaarde van elk bestand apart opslaan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The hash value of each file will be saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De hashwaarde van elk bestand wordt op dezelfde locatie opgeslagen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>Hash exporteren als HTML </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be saved with the file list as HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hashwaarden worden met de bestandslijst als HTML opgeslagen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save HTML in the #Root folder of recovered data</source>
        <translation>HTML opslaan in de map #Root van de herstelde gegevens</translation>
    </message>
    <message>
        <source>Choose different location to save HTML</source>
        <translation>Andere locatie voor HTML kiezen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Change the name of tagging as per your own choice..</source>
        <translation>Wijzig de namen van de tags naar keuze.</translation>
    </message>
    <message>
        <source>Include photo preview in the report</source>
        <translation>Fotovoorbeeld in het rapport opnemen</translation>
    </message>
    <message>
        <source>Prompt for evidence details if unavailable before report save</source>
        <translation>Om bewijsgegevens vragen als die ontbreken vóór opslaan van het rapport</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Name of tag %1</source>
        <translation>Naam van tag %1</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>Hash-algoritme</translation>
    </message>
    <message>
        <source>Hash algorithms marked.</source>
        <translation>Hash-algoritmen gemarkeerd.</translation>
    </message>
    <message>
        <source>The selected hash algorithms are marked and will be used to calculate hash values.</source>
        <translation>De gekozen algoritmen zijn gemarkeerd en worden gebruikt voor de hashwaarden.</translation>
    </message>
    <message>
        <source>No algorithm selected.</source>
        <translation>Geen algoritme gekozen.</translation>
    </message>
    <message>
        <source>Select any two hash algorithms to calculate the hash values.</source>
        <translation>Kies twee hash-algoritmen om de hashwaarden te berekenen.</translation>
    </message>
    <message>
        <source>One algorithm has been selected.</source>
        <translation>Er is één algoritme gekozen.</translation>
    </message>
    <message>
        <source>More than two algorithms selected.</source>
        <translation>Meer dan twee algoritmen gekozen.</translation>
    </message>
    <message>
        <source>Select a maximum of two hash algorithms to calculate hash values.</source>
        <translation>Kies maximaal twee hash-algoritmen.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>The category text is empty</source>
        <translation>De categorietekst is leeg</translation>
    </message>
    <message>
        <source>Enter a valid category name</source>
        <translation>Voer een geldige categorienaam in</translation>
    </message>
    <message>
        <source>Category text exceeds 30 characters</source>
        <translation>Tekst langer dan 30 tekens</translation>
    </message>
    <message>
        <source>Enter text under 30 characters</source>
        <translation>Voer minder dan 30 tekens in</translation>
    </message>
    <message>
        <source>Category name updated</source>
        <translation>Categorienaam bijgewerkt</translation>
    </message>
    <message>
        <source>Category name has been updated successfully</source>
        <translation>De categorienaam is bijgewerkt</translation>
    </message>
    <message>
        <source>Category name reset</source>
        <translation>Categorienaam hersteld</translation>
    </message>
    <message>
        <source>Category name has been reset successfully</source>
        <translation>De categorienaam is hersteld</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Locatie kiezen</translation>
    </message>
</context>
<context>
    <name>HashSaveConfirmDlg</name>
    <message>
        <source>Save Hash</source>
        <translation>Hash opslaan</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>Hash exporteren als HTML </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select location to save file list with the hash values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kies waar de bestandslijst met hashwaarden wordt opgeslagen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>Hashwaarde van elk bestand apart opslaan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash value of each file is saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De hashwaarde van elk bestand wordt op dezelfde locatie opgeslagen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Destination of the HTML list</source>
        <translation>Bestemming van de HTML-lijst</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>Bestandslijst opslaan</translation>
    </message>
</context>
</TS>
