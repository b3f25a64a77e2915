<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>QObject</name>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
</context>
<context>
    <name>QRepairThread</name>
    <message>
        <source>Repairing file </source>
        <translation>Bestand repareren </translation>
    </message>
    <message>
        <source>of</source>
        <translation>van</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatuur</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Gerepareerd</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>Geëxtraheerd</translation>
    </message>
</context>
<context>
    <name>fennolite::AboutDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepair</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>fennolite::AlreadyExistFileDlg</name>
    <message>
        <source>File Exists</source>
        <translation>Bestand bestaat</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Bestandsnaam :</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>Hernoemen naar :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alles overslaan</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Alles hernoemen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Alles overschrijven</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
</context>
<context>
    <name>fennolite::BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Hiermee worden de reparatieresultaten gewist.
Wilt u teruggaan naar het vorige scherm?</translation>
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
    <name>fennolite::BackDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::BrowseRepairDlg</name>
    <message>
        <source>Select Images</source>
        <translation>Afbeeldingen selecteren</translation>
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
        <source> Size (KB)</source>
        <translation> Grootte (KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Wijzigingsdatum</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Aanmaakdatum</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>Al toegevoegde bestanden</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>Dit bestand staat al in de lijst.</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Repareren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Repair damaged photos</source>
        <translation>Beschadigde foto's repareren</translation>
    </message>
    <message>
        <source>Add the photos you want to repair.</source>
        <translation>Voeg de foto's toe die u wilt repareren.</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Meer hulpmiddelen</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Photos to repair</source>
        <translation>Te repareren foto's</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portugees (Brazilië)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>Geavanceerde reparatie

Gebruik deze optie om zwaar beschadigde HEIC-afbeeldingen te repareren.
Klik op Volgende om een 'voorbeeld-HEIC-afbeelding</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> van hetzelfde formaat toe te voegen. Het voorbeeld en de beschadigde HEIC blijven ongewijzigd.</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>Geavanceerd herstel

Hiermee herstelt u zwaar beschadigde JPEG's.
Klik op Volgende om een 'voorbeeld-JPEG' van hetzelfde formaat toe te voegen,
gemaakt met hetzelfde apparaat. Het voorbeeld en de beschadigde JPEG's blijven ongewijzigd.</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>Map bestaat al</translation>
    </message>
    <message>
        <source>Folder Name : </source>
        <translation>Mapnaam : </translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>Hernoemen naar : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Mapnaam</translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation>Hernoemen naar</translation>
    </message>
</context>
<context>
    <name>fennolite::MenusToolbar</name>
    <message>
        <source>Recover Data</source>
        <translation>Gegevens herstellen</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Foto's herstellen</translation>
    </message>
    <message>
        <source>Repair Video</source>
        <translation>Video's repareren</translation>
    </message>
    <message>
        <source>Monitor Drive</source>
        <translation>Schijf bewaken</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>%1 is not installed in %2.</source>
        <translation>%1 is niet geïnstalleerd in %2.</translation>
    </message>
    <message>
        <source>The repaired photos are not saved yet. Do you want to leave them and start %1?</source>
        <translation>De gerepareerde foto's zijn nog niet opgeslagen. Wilt u ze achterlaten en %1 starten?</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>fennolite::QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Bezig met downloaden...</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>De handtekening van de update wordt vóór de installatie gecontroleerd.</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>Update geïnstalleerd</translation>
    </message>
    <message>
        <source>Update of Veltran Fennolite  downloaded and installed successfully.</source>
        <translation>De update van Veltran Fennolite is gedownload en geïnstalleerd.</translation>
    </message>
    <message>
        <source>Click on OK and restart </source>
        <translation>Klik op OK en start </translation>
    </message>
    <message>
        <source> to run updated </source>
        <translation> opnieuw voor de bijgewerkte versie van </translation>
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
        <source>Download progress</source>
        <translation>Downloadvoortgang</translation>
    </message>
</context>
<context>
    <name>fennolite::QShowUpdate</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>Details van de update</translation>
    </message>
</context>
<context>
    <name>fennolite::ReferenceFileDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Voorbeeld-JPEG toevoegen:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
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
        <source>Repair</source>
        <translation>Repareren</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>Toepassen op alle JPEG's van hetzelfde formaat.</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>Voorbeeld-HEIC toevoegen:</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>Voorbeeld-JPEG toevoegen:</translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation>Voorbeeldbestand</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairPage</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Show Thumbnail</source>
        <translation>Miniatuur tonen</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Gerepareerde bestanden opslaan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Bestandsnaam</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Type</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> Resolutie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Repaired photos</source>
        <translation>Gerepareerde foto's</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairRun</name>
    <message>
        <source>Repaired</source>
        <translation>Gerepareerd</translation>
    </message>
    <message>
        <source>Repaired: the lower %1 % is lost</source>
        <translation>Gerepareerd: de onderste %1 % ontbreekt</translation>
    </message>
    <message>
        <source>Repaired: %1</source>
        <translation>Gerepareerd: %1</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Leeg bestand</translation>
    </message>
    <message>
        <source>Not a photo</source>
        <translation>Geen foto</translation>
    </message>
    <message>
        <source>Not repaired</source>
        <translation>Niet gerepareerd</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>Niet gerepareerd: %1</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>Klik op 'Gerepareerde bestanden opslaan' om uw gerepareerde foto's op te slaan. Klik op een bestand om het te bekijken. </translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>Geselecteerde foto's worden gerepareerd</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>Dit kan even duren, afhankelijk van het aantal foto's en hun grootte. Wacht tot het proces is voltooid.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Repair process stopped.</source>
        <translation>Reparatie gestopt.</translation>
    </message>
    <message>
        <source>Repair with the sample failed.</source>
        <translation>Reparatie met het voorbeeld is mislukt.</translation>
    </message>
    <message>
        <source>Repair with the sample failed for %1 of %2 photos.</source>
        <translation>Reparatie met het voorbeeld is mislukt voor %1 van %2 foto's.</translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>Reparatie voltooid.</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Geavanceerd herstel</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Afgebroken</translation>
    </message>
    <message>
        <source>The preview of this HEIC file is not supported.</source>
        <translation>Een voorbeeld van dit HEIC-bestand wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Click a repaired file to preview it.</source>
        <translation>Klik op een gerepareerd bestand om het te bekijken.</translation>
    </message>
    <message>
        <source>Row action of %1</source>
        <translation>Rijactie van %1</translation>
    </message>
    <message>
        <source>Repair Stopped</source>
        <translation>Reparatie gestopt</translation>
    </message>
    <message>
        <source>Repair process stopped.

The photos repaired before the stop are listed and can be saved.</source>
        <translation>Reparatie gestopt.

De foto's die vóór het stoppen zijn gerepareerd, staan in de lijst en kunnen worden opgeslagen.</translation>
    </message>
    <message>
        <source>Repair Failed</source>
        <translation>Reparatie mislukt</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>Reparatie voltooid</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>Reparatie voltooid.

Miniaturen staan als 'bestandsnaam_Tx' in de lijst, indien aanwezig.
Het zijn kleine afbeeldingen van grote JPEG's.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>%1 of %2 image(s) could not be saved:</source>
        <translation>%1 van %2 afbeelding(en) konden niet worden opgeslagen:</translation>
    </message>
</context>
<context>
    <name>fennolite::SavingFinishDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Klik hier</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to open containing folder.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;om de map te openen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Saving Complete</source>
        <translation>Opslaan voltooid</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>Afbeelding(en) opgeslagen.</translation>
    </message>
    <message>
        <source>to open containing folder.</source>
        <translation>om de map te openen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open the saved folder</source>
        <translation>Opgeslagen map openen</translation>
    </message>
</context>
<context>
    <name>fennolite::StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>Reparatie stoppen</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. Photos already repaired are kept.</source>
        <translation>Het proces kan hierna niet worden hervat. Al gerepareerde foto's blijven bewaard.</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Wilt u het huidige proces stoppen?</translation>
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
    <name>fennolite::repairFinishDialog</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>Reparatie voltooid</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
