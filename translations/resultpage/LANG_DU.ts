<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scanning</source>
        <translation>Bezig met scannen</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Naamloze schijf</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Phase 1 of 1</source>
        <translation>Fase 1 van 1</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ga terug</translation>
    </message>
    <message>
        <source>Change the item view type</source>
        <translation>Weergave van items wijzigen</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+9 sort the list by its first to ninth column.</source>
        <translation>Ctrl+1 t/m Ctrl+9 sorteren de lijst op de eerste t/m negende kolom.</translation>
    </message>
    <message>
        <source>Stop showing items</source>
        <translation>Items niet meer tonen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Zoeken sluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran laboratoriumdiensten</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>Scan opslaan</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>Bestandslijst exporteren</translation>
    </message>
    <message>
        <source>Generate Hash</source>
        <translation>Hash genereren</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>Supportverzoek verzenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>&amp;Recover...</source>
        <translation>&amp;Herstellen...</translation>
    </message>
    <message>
        <source>Classic List</source>
        <translation>Klassieke lijst</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Bestandenlijst</translation>
    </message>
    <message>
        <source>Deleted List</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Tag List</source>
        <translation>Labellijst</translation>
    </message>
    <message>
        <source>No deleted data found...</source>
        <translation>Geen verwijderde gegevens gevonden...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>Geen getagde items gevonden...</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Diepe scan</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Klik hier</translation>
    </message>
    <message>
        <source>Scanning details</source>
        <translation>Scandetails</translation>
    </message>
    <message>
        <source>If you can't find the desired files in the search result above, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>Vindt u de gewenste bestanden niet in het resultaat hierboven, klik dan op &apos;Diepe scan&apos; voor een grondigere scan.</translation>
    </message>
    <message>
        <source>Click here to show the complete scanning details</source>
        <translation>Klik hier voor alle details van de scan</translation>
    </message>
    <message>
        <source>Looking In:</source>
        <translation>Zoeken in:</translation>
    </message>
    <message>
        <source>Scanning Status:</source>
        <translation>Scanstatus:</translation>
    </message>
    <message>
        <source>Files Found:</source>
        <translation>Gevonden bestanden:</translation>
    </message>
    <message>
        <source>Scanning for files &amp; folders...</source>
        <translation>Zoeken naar bestanden en mappen...</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Berekenen...</translation>
    </message>
    <message>
        <source>Scanning under progress, please wait...</source>
        <translation>Bezig met scannen, even geduld...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Aanmaakdatum</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Gewijzigd op</translation>
    </message>
    <message>
        <source>Software is looking for your recoverable files.</source>
        <translation>De software zoekt naar uw herstelbare bestanden.</translation>
    </message>
    <message>
        <source>This may take some time depending on the size and condition of your storage media.</source>
        <translation>Dit kan even duren, afhankelijk van de grootte en staat van uw opslagmedium.</translation>
    </message>
    <message>
        <source>Software is searching critical information and this process cannot be aborted.</source>
        <translation>De software zoekt essentiële gegevens; dit proces kan niet worden afgebroken.</translation>
    </message>
    <message>
        <source>Software is looking for critical information and this process cannot be aborted.</source>
        <translation>De software leest essentiële gegevens; dit proces kan niet worden afgebroken.</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Even geduld.</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Scan afbreken</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>De scan kan niet vanaf dit punt worden hervat.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>Wilt u de scan afbreken?</translation>
    </message>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>Scan voltooid!</translation>
    </message>
    <message>
        <source>Scanning Aborted</source>
        <translation>Scan afgebroken</translation>
    </message>
    <message>
        <source>The source could not be scanned.</source>
        <translation>De bron kon niet worden gescand.</translation>
    </message>
    <message>
        <source>Bad Sectors</source>
        <translation>Beschadigde sectoren</translation>
    </message>
    <message>
        <source>Too many sectors of the source could not be read.</source>
        <translation>Te veel sectoren van de bron konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>Do you wish to continue the scanning process?</source>
        <translation>Wilt u doorgaan met scannen?</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tijd</translation>
    </message>
    <message>
        <source>elapsed</source>
        <translation>verstreken</translation>
    </message>
    <message>
        <source>left</source>
        <translation>resterend</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Scan Process Running.</source>
        <translation>Scan wordt uitgevoerd.</translation>
    </message>
    <message>
        <source>You need to abort scanning to go back.</source>
        <translation>Breek de scan af om terug te gaan.</translation>
    </message>
    <message>
        <source>Scan result will be lost if you move away from this page.</source>
        <translation>Het scanresultaat gaat verloren als u deze pagina verlaat.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>Weet u zeker dat u dit scherm wilt sluiten?</translation>
    </message>
    <message>
        <source>Save Scan Information?</source>
        <translation>Scaninformatie opslaan?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Klik op Ja als u het herstel later wilt hervatten.</translation>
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
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Wilt u Veltran Zudev Ororudod sluiten?</translation>
    </message>
    <message>
        <source>To list deleted data,</source>
        <translation>Om verwijderde gegevens te tonen,</translation>
    </message>
    <message>
        <source>Creating fresh filter list...</source>
        <translation>Nieuwe filterlijst maken...</translation>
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
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Deleted File</source>
        <translation>Verwijderd bestand</translation>
    </message>
    <message>
        <source>Deleted Folder</source>
        <translation>Verwijderde map</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto&apos;s</translation>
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
        <translation>Document</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archief</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>NO EXTENSION FILES</source>
        <translation>BESTANDEN ZONDER EXTENSIE</translation>
    </message>
    <message>
        <source>Software is listing all recoverable data for your preview.</source>
        <translation>De software toont alle herstelbare gegevens voor een voorbeeld.</translation>
    </message>
    <message>
        <source>Forensic Report</source>
        <translation>Forensisch rapport</translation>
    </message>
    <message>
        <source>Saving Forensic Report...</source>
        <translation>Forensisch rapport opslaan...</translation>
    </message>
    <message>
        <source>Getting file details...</source>
        <translation>Bestandsdetails ophalen...</translation>
    </message>
    <message>
        <source>Select Data</source>
        <translation>Gegevens selecteren</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>Geen bestanden geselecteerd.</translation>
    </message>
    <message>
        <source>Select files/folders in the scan result, that you wish to recover.</source>
        <translation>Selecteer in het scanresultaat de bestanden/mappen die u wilt herstellen.</translation>
    </message>
    <message>
        <source>Choose a valid destination to save data.</source>
        <translation>Kies een geldige bestemming om de gegevens op te slaan.</translation>
    </message>
    <message>
        <source>Hash creation of the selected files has been aborted.</source>
        <translation>Het maken van hashes van de geselecteerde bestanden is afgebroken.</translation>
    </message>
    <message>
        <source>Hash of selected files created successfully. Refresh the folder or choose it again to view the file hashes.</source>
        <translation>Hash van de geselecteerde bestanden is gemaakt. Vernieuw de map of kies deze opnieuw om de hashes te zien.</translation>
    </message>
    <message>
        <source>Hashes for all selected files will be created using the hashing algorithm specified in the Forensic Settings.</source>
        <translation>De hashes van alle geselecteerde bestanden worden gemaakt met het algoritme uit de forensische instellingen.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Saving process aborted</source>
        <translation>Opslaan afgebroken</translation>
    </message>
    <message>
        <source>Saving stopped: %1</source>
        <translation>Opslaan gestopt: %1</translation>
    </message>
    <message>
        <source>Select files to generate hashes using the specified hashing algorithm in Forensic Settings.</source>
        <translation>Selecteer bestanden om hashes te maken met het algoritme uit de forensische instellingen.</translation>
    </message>
    <message>
        <source>The HTML hash list could not be written: %1</source>
        <translation>De HTML-hashlijst kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The selected destination cannot be written to. Select a different folder to proceed.</source>
        <translation>Er kan niet naar de gekozen bestemming worden geschreven. Kies een andere map om door te gaan.</translation>
    </message>
    <message>
        <source>This will generate the hash for all selected files.</source>
        <translation>Hiermee wordt de hash van alle geselecteerde bestanden gemaakt.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>No Data Found</source>
        <translation>Geen gegevens gevonden</translation>
    </message>
    <message>
        <source>No data found after scanning media.</source>
        <translation>Na het scannen van het medium zijn geen gegevens gevonden.</translation>
    </message>
    <message>
        <source>Scan Aborted</source>
        <translation>Scan afgebroken</translation>
    </message>
    <message>
        <source>Scanning process aborted.</source>
        <translation>Het scanproces is afgebroken.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>Scan mislukt</translation>
    </message>
    <message>
        <source>Failed to scan encrypted drive.</source>
        <translation>Het versleutelde station kon niet worden gescand.</translation>
    </message>
    <message>
        <source>Failed to validate the structure of APFS encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
        <translation>De structuur van het versleutelde APFS-station kon niet worden gecontroleerd. De structuur is beschadigd of het wachtwoord is ongeldig.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Marked </source>
        <translation>Gemarkeerd </translation>
    </message>
    <message>
        <source> in</source>
        <translation> in</translation>
    </message>
    <message>
        <source>files</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>mappen</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>bestanden gevonden in</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>aan gegevens herstelbaar.</translation>
    </message>
    <message>
        <source>Updating list, Please wait...</source>
        <translation>Lijst bijwerken, even geduld...</translation>
    </message>
    <message>
        <source>Updating list</source>
        <translation>Lijst bijwerken</translation>
    </message>
    <message>
        <source>Cleaning temporary list, Please wait...</source>
        <translation>Tijdelijke lijst opschonen, even geduld...</translation>
    </message>
    <message>
        <source>Cleaning List</source>
        <translation>Lijst opschonen</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spoor</translation>
    </message>
    <message>
        <source>Blank Media</source>
        <translation>Leeg medium</translation>
    </message>
</context>
<context>
    <name>CustomHeader</name>
    <message>
        <source>Check all</source>
        <translation>Alles aanvinken</translation>
    </message>
</context>
<context>
    <name>FindFile</name>
    <message>
        <source>No matching entries found.</source>
        <translation>Geen overeenkomende items gevonden.</translation>
    </message>
    <message>
        <source>No more matching entries found.</source>
        <translation>Geen verdere overeenkomende items gevonden.</translation>
    </message>
</context>
</TS>
