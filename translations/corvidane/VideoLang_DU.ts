<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>corvidane::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Geavanceerd herstel</translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation>Gebruik deze optie om zwaar beschadigde video’s te herstellen. </translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation>Klik op ‘Volgende’ om een voorbeeldvideo van hetzelfde formaat toe te voegen, opgenomen met hetzelfde apparaat.</translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation>De voorbeeldvideo en de beschadigde video blijven tijdens het herstel ongewijzigd.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Herstellen</translation>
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
        <translation>Hiermee worden de herstelresultaten gewist.
Wilt u teruggaan naar het vorige scherm?</translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>corvidane::InfoMessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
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
        <translation>Bestanden die al in de lijst staan, worden overgeslagen.</translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation>Veltran Corvidane is al actief.</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation>Voorbeeldvideo toevoegen:</translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation>Toepassen op alle bestanden van hetzelfde formaat.</translation>
    </message>
    <message>
        <source>Sample video</source>
        <translation>Voorbeeldvideo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceRepairedDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation>Videobestand met succes hersteld!</translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation>Hersteld bestand op de bronlocatie opslaan.</translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation>Bestand op een andere locatie opslaan.</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Doelmap</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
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
        <translation>Wilt u het huidige proces stoppen?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Het proces kan vanaf dit punt niet worden hervat. Alle wijzigingen gaan verloren. </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>corvidane::VideoRepairWindow</name>
    <message>
        <source>Add File</source>
        <translation>Bestand toevoegen</translation>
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
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation>Lijst met videobestanden</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Totale voortgang</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>Wat is een referentiebestand?</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Klik hier</translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>Herstelde bestanden worden opgeslagen op de locatie van het bronbestand.</translation>
    </message>
    <message>
        <source>To change location</source>
        <translation>om de locatie te wijzigen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Talen</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Meer hulpmiddelen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>Video’s toevoegen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Herstelde bestanden opslaan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Repair Photo</source>
        <translation>Foto herstellen</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Foto terughalen</translation>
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
        <translation>Herstel voltooid</translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation>Klik op ‘Herstelde bestanden opslaan’ om uw herstelde video’s op te slaan. Klik op ‘Voorbeeld’ in de kolom Actie om ze te bekijken. </translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation>Geavanceerd herstel bezig</translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation>Even geduld, het geavanceerde herstel is bezig.</translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation>Geselecteerde video’s worden hersteld</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>Dit kan even duren, afhankelijk van het aantal video’s en hun grootte. Wacht tot het proces is voltooid.</translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>Voeg beschadigde video’s toe om te herstellen</translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation>Herstel uw video’s</translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>Klik op ‘Herstellen’ om beschadigde video’s te herstellen. Dit kan even duren, afhankelijk van het aantal en de grootte van de video’s</translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation>Herstelresultaten</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>Gedeeltelijk hersteld</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation>Actie vereist</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Afgebroken</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Het programma kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Bestandsnaam</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Pad</translation>
    </message>
    <message>
        <source> Size (MB)</source>
        <translation> Grootte (MB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Gewijzigd op</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Gemaakt op</translation>
    </message>
    <message>
        <source>  Path</source>
        <translation>  Pad</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> Status</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> Actie</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Geavanceerd herstel</translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation>Bezig met herstellen: </translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation>Herstel voltooid.
Bekijk de kolom ‘Status’ voor het resultaat.</translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation>Het proces stopt nadat het huidige bestand is verwerkt.</translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation>Wilt u het proces stoppen?</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Wilt u het huidige proces stoppen?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Het proces kan vanaf dit punt niet worden hervat. Alle wijzigingen gaan verloren. </translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>Deze video is zwaar beschadigd. Voer geavanceerd herstel uit voordat u hem opslaat.</translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation>Het bestand is leeg; er is geen video om te herstellen.</translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation>Dit is geen geldig videobestand.</translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation>Deze video is zwaar beschadigd en kan niet worden hersteld.</translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation>Er is geen videospeler gevonden. Installeer mpv of ffplay om herstelde video's te bekijken.</translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>De videospeler kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation>Even geduld, de herstelde bestanden worden opgeslagen.</translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation>Er is geen hersteld bestand geselecteerd, dus er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation>Herstelde bestanden met succes opgeslagen.</translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation>Deze herstelde bestanden konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>Toepassing actief! 
Stop het huidige proces om af te sluiten.</translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation>Even geduld, de herstelde bestanden worden opgeslagen.</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>Wilt u vóór het afsluiten geavanceerd herstel uitvoeren op de zwaar beschadigde bestanden?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>Wilt u geavanceerd herstel uitvoeren op de zwaar beschadigde video voordat u deze pagina verlaat?</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Hiermee worden de herstelresultaten gewist.
Wilt u teruggaan naar het vorige scherm?</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Leeg bestand</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Bestand ontbreekt</translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation>De video staat niet meer op de plek waar hij is toegevoegd, dus er valt niets te herstellen.</translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation>Geen video</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>Niet hersteld: %1</translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation>Het herstel is mislukt: %1</translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation>Het herstel is mislukt voor %1 van %2 video's.
Bekijk de kolom ‘Status’ voor de reden.</translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation>Herstel gestopt</translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation>De kolom ‘Status’ toont wat er met elke video is gebeurd. Klik op ‘Herstelde bestanden opslaan’ om de video's op te slaan die vóór het stoppen zijn hersteld.</translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation>Geavanceerd herstel mislukt</translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation>De voorbeeldvideo hielp niet: de reden staat onder elke video die niet is hersteld. Een voorbeeld opgenomen met dezelfde camera en instellingen kan helpen.</translation>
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
        <translation> Herstel voltooid.</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>Wat is een referentiebestand?</translation>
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
        <translation>er bestaat een bestand met die naam en het is behouden</translation>
    </message>
    <message>
        <source>the repaired copy cannot be read</source>
        <translation>de gerepareerde kopie kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the destination is full</source>
        <translation>de bestemming is vol</translation>
    </message>
    <message>
        <source>the copy failed</source>
        <translation>het kopiëren is mislukt</translation>
    </message>
</context>
</TS>
