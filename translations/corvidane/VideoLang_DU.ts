<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>corvidane::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>the path is a folder, not a video</source>
        <translation>het pad is een map, geen video</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>het pad is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the file is too large for the memory available</source>
        <translation>het bestand is te groot voor het beschikbare geheugen</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>het bestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>the file cannot be read at byte %1: %2</source>
        <translation>het bestand kan bij byte %1 niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>the file is not a video: %1</source>
        <translation>het bestand is geen video: %1</translation>
    </message>
    <message>
        <source>nothing in it belongs to a video</source>
        <translation>niets erin hoort bij een video</translation>
    </message>
    <message>
        <source>nothing in it belongs to an AVI file</source>
        <translation>niets erin hoort bij een AVI-bestand</translation>
    </message>
    <message>
        <source>no box of an MP4 or QuickTime file was found</source>
        <translation>geen box van een MP4- of QuickTime-bestand gevonden</translation>
    </message>
    <message>
        <source>its movie box lists no video or sound track</source>
        <translation>de moviebox noemt geen video- of geluidsspoor</translation>
    </message>
    <message>
        <source>the movie box is missing</source>
        <translation>de moviebox ontbreekt</translation>
    </message>
    <message>
        <source>needs a reference video</source>
        <translation>een referentievideo is nodig</translation>
    </message>
    <message>
        <source>no movie box and no media data were found</source>
        <translation>geen moviebox en geen mediagegevens gevonden</translation>
    </message>
    <message>
        <source>the sample video cannot be used: %1</source>
        <translation>de voorbeeldvideo is niet bruikbaar: %1</translation>
    </message>
    <message>
        <source>the repair of this container is not available in this version</source>
        <translation>het repareren van deze container is in deze versie niet beschikbaar</translation>
    </message>
    <message>
        <source>the work folder cannot be written</source>
        <translation>de werkmap is niet beschrijfbaar</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestopt</translation>
    </message>
    <message>
        <source>the log cannot be written</source>
        <translation>het logboek kan niet worden geschreven</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>het gerepareerde bestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>no video data was found</source>
        <translation>geen videogegevens gevonden</translation>
    </message>
    <message>
        <source>no video frames were found in the file</source>
        <translation>geen videoframes in het bestand gevonden</translation>
    </message>
    <message>
        <source>no video packets were found in the file</source>
        <translation>geen videopakketten in het bestand gevonden</translation>
    </message>
    <message>
        <source>no sequence header survived</source>
        <translation>geen sequentieheader is bewaard gebleven</translation>
    </message>
    <message>
        <source>no video stream header survived</source>
        <translation>geen videostreamheader is bewaard gebleven</translation>
    </message>
    <message>
        <source>the track list did not survive</source>
        <translation>de sporenlijst is niet bewaard gebleven</translation>
    </message>
    <message>
        <source>the ASF header did not survive</source>
        <translation>de ASF-header is niet bewaard gebleven</translation>
    </message>
    <message>
        <source>the decoder set-up of the streams was lost</source>
        <translation>de decoderinstellingen van de streams zijn verloren</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>het beschadigde bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>none of the recording's samples survives: they lie in wiped bytes (zeros)</source>
        <translation>geen van de samples van de opname is bewaard: ze liggen in gewiste bytes (nullen)</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB, more than one AVI can hold</source>
        <translation>het gerepareerde bestand zou groter worden dan 4 GiB, meer dan één AVI kan bevatten</translation>
    </message>
    <message>
        <source>the reference video has no movie box</source>
        <translation>de referentievideo heeft geen moviebox</translation>
    </message>
    <message>
        <source>the reference video has no video track</source>
        <translation>de referentievideo heeft geen videospoor</translation>
    </message>
    <message>
        <source>the sample video gives no frame rate</source>
        <translation>de voorbeeldvideo geeft geen framesnelheid</translation>
    </message>
    <message>
        <source>no data packets were found in the file</source>
        <translation>geen datapakketten in het bestand gevonden</translation>
    </message>
    <message>
        <source>no clusters of media data were found in the file</source>
        <translation>geen clusters met mediagegevens in het bestand gevonden</translation>
    </message>
    <message>
        <source>no transport packets of audio or video were found in the file</source>
        <translation>geen transportpakketten met audio of video in het bestand gevonden</translation>
    </message>
    <message>
        <source>no whole unit of audio or video was found in the file</source>
        <translation>geen volledige audio- of video-eenheid in het bestand gevonden</translation>
    </message>
    <message>
        <source>no video tags were found in the file</source>
        <translation>geen videotags in het bestand gevonden</translation>
    </message>
    <message>
        <source>the repaired copy is missing or empty</source>
        <translation>de gerepareerde kopie ontbreekt of is leeg</translation>
    </message>
    <message>
        <source>the repair of this video did not start</source>
        <translation>de reparatie van deze video is niet begonnen</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>er is geen reden gegeven</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file</source>
        <translation>in het beschadigde bestand is geen %1-video zoals die van de referentievideo gevonden</translation>
    </message>
    <message>
        <source>no video of the reference video's codec (%1) was found in the damaged file</source>
        <translation>in het beschadigde bestand is geen video met de codec van de referentievideo (%1) gevonden</translation>
    </message>
    <message>
        <source>its pictures do not fit the sample's settings (other camera or settings)</source>
        <translation>de beelden passen niet bij de instellingen van het voorbeeld (andere camera of instellingen)</translation>
    </message>
    <message>
        <source>its movie box cannot be read</source>
        <translation>de moviebox is onleesbaar</translation>
    </message>
    <message>
        <source>its sample tables cannot be read</source>
        <translation>de sampletabellen zijn onleesbaar</translation>
    </message>
    <message>
        <source>the reference video carries no decoder set-up</source>
        <translation>de referentievideo bevat geen decoderinstellingen</translation>
    </message>
    <message>
        <source>the reference video's codec (%1) cannot guide this rebuild</source>
        <translation>de codec van de referentievideo (%1) kan deze herbouw niet sturen</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for this video</source>
        <translation>de voorbeeldvideo bevat geen decoderinstellingen voor deze video</translation>
    </message>
    <message>
        <source>the sample video has no video sample description</source>
        <translation>de voorbeeldvideo heeft geen beschrijving van de videosamples</translation>
    </message>
    <message>
        <source>the rebuilt movie holds no samples</source>
        <translation>de herbouwde film bevat geen samples</translation>
    </message>
    <message>
        <source>the movie cannot be written</source>
        <translation>de film kan niet worden geschreven</translation>
    </message>
    <message>
        <source>no video samples were found</source>
        <translation>geen videosamples gevonden</translation>
    </message>
    <message>
        <source>no complete picture follows the sequence header</source>
        <translation>na de sequentieheader volgt geen volledig beeld</translation>
    </message>
    <message>
        <source>none of the recording's video decodes</source>
        <translation>geen beeld van de opname is te decoderen</translation>
    </message>
    <message>
        <source>none of the recording's video decodes, even with the sample video</source>
        <translation>geen beeld van de opname is te decoderen, ook niet met de voorbeeldvideo</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes</source>
        <translation>geen geluid van de opname is te decoderen</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes, even with the sample video</source>
        <translation>geen geluid van de opname is te decoderen, ook niet met de voorbeeldvideo</translation>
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
