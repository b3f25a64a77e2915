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
        <source>Extracted</source>
        <translation>Geëxtraheerd</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Gerepareerd</translation>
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
    <name>fennolite::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>no private work folder can be made</source>
        <translation>er kan geen eigen werkmap worden gemaakt</translation>
    </message>
    <message>
        <source>the suffix &quot;%1&quot; is none of JPG, JPEG, jpg and jpeg</source>
        <translation>de extensie "%1" is geen JPG, JPEG, jpg of jpeg</translation>
    </message>
    <message>
        <source>no embedded JPEG preview found</source>
        <translation>geen ingesloten JPEG-voorvertoning gevonden</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>geen uitvoer</translation>
    </message>
    <message>
        <source>this file type is not repaired</source>
        <translation>dit bestandstype wordt niet gerepareerd</translation>
    </message>
    <message>
        <source>the photo itself cannot be repaired</source>
        <translation>de foto zelf kan niet worden gerepareerd</translation>
    </message>
    <message>
        <source>the file holds no JPEG data</source>
        <translation>het bestand bevat geen JPEG-gegevens</translation>
    </message>
    <message>
        <source>the file cannot be repaired</source>
        <translation>het bestand kan niet worden gerepareerd</translation>
    </message>
    <message>
        <source>no output decodes as an image</source>
        <translation>geen enkele uitvoer is als afbeelding te decoderen</translation>
    </message>
    <message>
        <source>no embedded preview is a whole photo: %1</source>
        <translation>geen enkele ingesloten voorvertoning is een volledige foto: %1</translation>
    </message>
    <message>
        <source>the sample repair gave no photo that decodes</source>
        <translation>de reparatie met het voorbeeld leverde geen foto op die te decoderen is</translation>
    </message>
    <message>
        <source>the rebuilt photo does not decode: %1</source>
        <translation>de herbouwde foto is niet te decoderen: %1</translation>
    </message>
    <message>
        <source>the sample repair failed</source>
        <translation>de reparatie met het voorbeeld is mislukt</translation>
    </message>
    <message>
        <source>the boxes are in neither known layout</source>
        <translation>de boxen staan in geen van beide bekende indelingen</translation>
    </message>
    <message>
        <source>no item boxes to copy</source>
        <translation>geen itemboxen om te kopiëren</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>het beschadigde bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>fewer slices (%1) than the layout&apos;s tiles (%2)</source>
        <translation>minder slices (%1) dan tegels in de indeling (%2)</translation>
    </message>
    <message>
        <source>slice %1 runs past the end of the file</source>
        <translation>slice %1 reikt tot voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB</source>
        <translation>het gerepareerde bestand zou groter worden dan 4 GiB</translation>
    </message>
    <message>
        <source>the output cannot be created: %1</source>
        <translation>de uitvoer kan niet worden aangemaakt: %1</translation>
    </message>
    <message>
        <source>the output cannot be written</source>
        <translation>de uitvoer kan niet worden geschreven</translation>
    </message>
    <message>
        <source>the file was not checked</source>
        <translation>het bestand is niet gecontroleerd</translation>
    </message>
    <message>
        <source>the sample cannot be read</source>
        <translation>het voorbeeld kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the sample cannot be read: %1</source>
        <translation>het voorbeeld kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>no HEVC slices in the damaged file</source>
        <translation>geen HEVC-slices in het beschadigde bestand</translation>
    </message>
    <message>
        <source>decode failed</source>
        <translation>decoderen mislukt</translation>
    </message>
    <message>
        <source>no file-type box</source>
        <translation>geen bestandstypebox</translation>
    </message>
    <message>
        <source>the file-type box is not at the start or its size is wrong</source>
        <translation>de bestandstypebox staat niet aan het begin of heeft een verkeerde grootte</translation>
    </message>
    <message>
        <source>the meta box runs past the end of the file</source>
        <translation>de metabox reikt tot voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>no item-information box inside the meta box</source>
        <translation>geen iteminformatiebox in de metabox</translation>
    </message>
    <message>
        <source>the item boxes of the meta box are not in the known order</source>
        <translation>de itemboxen van de metabox staan niet in de bekende volgorde</translation>
    </message>
    <message>
        <source>no item-data box where the known layout has it</source>
        <translation>geen itemdatabox op de plek waar de bekende indeling die heeft</translation>
    </message>
    <message>
        <source>no item-location box where the known layout has it</source>
        <translation>geen itemlocatiebox op de plek waar de bekende indeling die heeft</translation>
    </message>
    <message>
        <source>the media-data box runs past the end of the file</source>
        <translation>de mediadatabox reikt tot voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>no meta box after the media data</source>
        <translation>geen metabox na de mediadata</translation>
    </message>
    <message>
        <source>no item-information box where the known layout has it</source>
        <translation>geen iteminformatiebox op de plek waar de bekende indeling die heeft</translation>
    </message>
    <message>
        <source>no item-data or item-reference box where the known layout has it</source>
        <translation>geen itemdatabox of itemreferentiebox op de plek waar de bekende indeling die heeft</translation>
    </message>
    <message>
        <source>neither a meta box nor a media-data box follows the file-type box</source>
        <translation>na de bestandstypebox volgt geen metabox en ook geen mediadatabox</translation>
    </message>
    <message>
        <source>no HEVC slices of a known camera layout</source>
        <translation>geen HEVC-slices van een bekende camera-indeling</translation>
    </message>
    <message>
        <source>%1 slices: no known capture layout</source>
        <translation>%1 slices: geen bekende opname-indeling</translation>
    </message>
    <message>
        <source>%1 slices: no capture layout of this box layout</source>
        <translation>%1 slices: geen opname-indeling bij deze boxindeling</translation>
    </message>
    <message>
        <source>%1 items do not fit the capture layout</source>
        <translation>%1 items passen niet bij de opname-indeling</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the photo&apos;s own tables or frame header are lost (only its thumbnail&apos;s are left)</source>
        <translation>de eigen tabellen of de frameheader van de foto zijn verloren gegaan (alleen die van de miniatuur zijn er nog)</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost: nothing of it is left but its thumbnail</source>
        <translation>het beeld van de foto is verloren gegaan: er is niets van over behalve de miniatuur</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost, and its thumbnail is damaged: nothing of it is left whole</source>
        <translation>het beeld van de foto is verloren gegaan en de miniatuur is beschadigd: er is niets van heel gebleven</translation>
    </message>
    <message>
        <source>the photo is arithmetic-coded, and arithmetic coding is not repaired</source>
        <translation>de foto is aritmetisch gecodeerd, en aritmetische codering wordt niet gerepareerd</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost</source>
        <translation>de header van de foto is verloren gegaan</translation>
    </message>
    <message>
        <source>the picture behind it is another photo&apos;s</source>
        <translation>het beeld erachter hoort bij een andere foto</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost: no tables, frame header and scan header that lead to its data are left</source>
        <translation>de header van de foto is verloren gegaan: er zijn geen tabellen, frameheader en scanheader meer over die naar de gegevens leiden</translation>
    </message>
    <message>
        <source>the start of its scan data is lost with its header: the picture is shifted</source>
        <translation>het begin van de scangegevens is samen met de header verloren gegaan: het beeld is verschoven</translation>
    </message>
    <message>
        <source>a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)</source>
        <translation>een beeld achter de foto is apart opgeslagen (er is geen multibeeldindex meer die zegt bij welke foto het hoort)</translation>
    </message>
    <message>
        <source>the pictures behind the photo cannot be written</source>
        <translation>de beelden achter de foto kunnen niet worden geschreven</translation>
    </message>
    <message>
        <source>the repaired photo cannot be read</source>
        <translation>de gerepareerde foto kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the repaired photo has no start marker</source>
        <translation>de gerepareerde foto heeft geen startmarker</translation>
    </message>
    <message>
        <source>the repaired photo has no frame header</source>
        <translation>de gerepareerde foto heeft geen frameheader</translation>
    </message>
    <message>
        <source>a quantization table that the photo&apos;s frame uses is lost</source>
        <translation>een kwantisatietabel die het frame van de foto gebruikt, is verloren gegaan</translation>
    </message>
    <message>
        <source>a quantization table of the photo is lost (it holds zero values) and no known table matches the surviving one</source>
        <translation>een kwantisatietabel van de foto is verloren gegaan (die bevat nulwaarden) en geen bekende tabel past bij de overgebleven tabel</translation>
    </message>
    <message>
        <source>the repaired photo does not decode</source>
        <translation>de gerepareerde foto is niet te decoderen</translation>
    </message>
    <message>
        <source>the frame header gives %1x%2 pixels, more than the photo&apos;s data can fill (%3 rows at most): the frame header is damaged</source>
        <translation>de frameheader geeft %1x%2 pixels, meer dan de gegevens van de foto kunnen vullen (hoogstens %3 rijen): de frameheader is beschadigd</translation>
    </message>
    <message>
        <source>the repaired photo decodes to flat grey or noise over %1 % of it: its picture data is lost or does not fit its header</source>
        <translation>de gerepareerde foto toont na het decoderen over %1 % egaal grijs of ruis: de beeldgegevens zijn verloren gegaan of passen niet bij de header</translation>
    </message>
    <message>
        <source>the repaired photo decodes at %1x%2, its frame header gives %3x%4</source>
        <translation>de gerepareerde foto wordt gedecodeerd als %1x%2, de frameheader geeft %3x%4</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: with its header (%1x%2 pixels) the photo&apos;s rows come out scrambled</source>
        <translation>het voorbeeld past niet bij deze foto: met zijn header (%1x%2 pixels) komen de rijen van de foto door elkaar uit</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are of another quality (the photo&apos;s colours come out beyond what a picture can hold)</source>
        <translation>het voorbeeld past niet bij deze foto: zijn kwantisatietabellen zijn van een andere kwaliteit (de kleuren van de foto komen uit boven wat een beeld kan bevatten)</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are not the photo&apos;s (the steps between the photo&apos;s blocks do not follow their detail)</source>
        <translation>het voorbeeld past niet bij deze foto: zijn kwantisatietabellen zijn niet die van de foto (de sprongen tussen de blokken van de foto volgen hun details niet)</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is damaged (it lists a symbol twice): %1</source>
        <translation>een Huffman-tabel van de foto is beschadigd (die noemt een symbool twee keer): %1</translation>
    </message>
    <message>
        <source>the Huffman tables are lost or damaged and the standard ones do not fit: %1</source>
        <translation>de Huffman-tabellen zijn verloren gegaan of beschadigd en de standaardtabellen passen niet: %1</translation>
    </message>
    <message>
        <source>the photo&apos;s header is broken</source>
        <translation>de header van de foto is defect</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is broken</source>
        <translation>een Huffman-tabel van de foto is defect</translation>
    </message>
    <message>
        <source>the photo&apos;s frame or scan header is broken</source>
        <translation>de frame- of scanheader van de foto is defect</translation>
    </message>
    <message>
        <source>the photo&apos;s scan header names no component of its frame</source>
        <translation>de scanheader van de foto noemt geen component van het frame</translation>
    </message>
    <message>
        <source>a Huffman table the photo uses is missing</source>
        <translation>een Huffman-tabel die de foto gebruikt, ontbreekt</translation>
    </message>
    <message>
        <source>the photo has no scan</source>
        <translation>de foto heeft geen scan</translation>
    </message>
    <message>
        <source>the photo cannot be read</source>
        <translation>de foto kan niet worden gelezen</translation>
    </message>
    <message>
        <source>a restart marker of the photo&apos;s data is missing</source>
        <translation>een restartmarker in de gegevens van de foto ontbreekt</translation>
    </message>
    <message>
        <source>the photo&apos;s data does not decode with its Huffman tables</source>
        <translation>de gegevens van de foto zijn niet te decoderen met de eigen Huffman-tabellen</translation>
    </message>
    <message>
        <source>the photo&apos;s data ends before its last block</source>
        <translation>de gegevens van de foto eindigen vóór het laatste blok</translation>
    </message>
    <message>
        <source>the lower %1 % is lost</source>
        <translation>de onderste %1 % ontbreekt</translation>
    </message>
    <message>
        <source>no damage was found in the photo&apos;s structure or data</source>
        <translation>er is geen schade gevonden in de opbouw of de gegevens van de foto</translation>
    </message>
    <message>
        <source>only part of its first scan survives, the photo is blurred</source>
        <translation>alleen een deel van de eerste scan is bewaard gebleven, de foto is onscherp</translation>
    </message>
    <message>
        <source>only part of the first of its %1 scans survives, the photo is blurred</source>
        <translation>alleen een deel van de eerste van de %1 scans is bewaard gebleven, de foto is onscherp</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive, the photo is blurred</source>
        <translation>alleen de eerste %1 van %2 scans zijn bewaard gebleven, de foto is onscherp</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive whole, the photo is blurred</source>
        <translation>alleen de eerste %1 van %2 scans zijn volledig bewaard gebleven, de foto is onscherp</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive, the photo is blurred</source>
        <translation>slechts %1 van de %2 scans zijn bewaard gebleven, de foto is onscherp</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive whole, the photo is blurred</source>
        <translation>slechts %1 van de %2 scans zijn volledig bewaard gebleven, de foto is onscherp</translation>
    </message>
    <message>
        <source>only %1 scans survive, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>slechts %1 scans zijn bewaard gebleven, de fijnere details van de foto zijn verloren gegaan (onscherp)</translation>
    </message>
    <message>
        <source>only %1 scans survive whole, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>slechts %1 scans zijn volledig bewaard gebleven, de fijnere details van de foto zijn verloren gegaan (onscherp)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo (the lower 100 %)</source>
        <translation>de grove details zijn over de hele foto verloren gegaan (de onderste 100 %)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo</source>
        <translation>de grove details zijn over de hele foto verloren gegaan</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo, which is off from row %1 (the lower %2 %)</source>
        <translation>de grove details zijn over de hele foto verloren gegaan, die vanaf rij %1 afwijkt (de onderste %2 %)</translation>
    </message>
    <message>
        <source>%1 of its scans survive only above row %2, the photo is blurred below it (the lower %3 %)</source>
        <translation>%1 van de scans zijn alleen boven rij %2 bewaard gebleven, daaronder is de foto onscherp (de onderste %3 %)</translation>
    </message>
    <message>
        <source>%1 of its scans do not decode with their tables, noise lies over the photo</source>
        <translation>%1 van de scans zijn niet te decoderen met hun tabellen, er ligt ruis over de foto</translation>
    </message>
    <message>
        <source>the lower %1 % is in wrong colours</source>
        <translation>de onderste %1 % heeft verkeerde kleuren</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are in wrong colours</source>
        <translation>de rijen %1-%2 van %3 hebben verkeerde kleuren</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are lost</source>
        <translation>de rijen %1-%2 van %3 ontbreken</translation>
    </message>
    <message>
        <source>the other picture of its stereo pair</source>
        <translation>het andere beeld van het stereopaar</translation>
    </message>
    <message>
        <source>picture %1 of its multi-picture index (an HDR gain map or another view)</source>
        <translation>beeld %1 van de multibeeldindex (een HDR-gainmap of een ander aanzicht)</translation>
    </message>
    <message>
        <source>its picture</source>
        <translation>het beeld</translation>
    </message>
    <message>
        <source>its HDR gain map</source>
        <translation>de HDR-gainmap</translation>
    </message>
    <message>
        <source>an auxiliary picture</source>
        <translation>een hulpbeeld</translation>
    </message>
    <message>
        <source>its thumbnail</source>
        <translation>de miniatuur</translation>
    </message>
    <message>
        <source>its EXIF data</source>
        <translation>de EXIF-gegevens</translation>
    </message>
    <message>
        <source>its XMP data</source>
        <translation>de XMP-gegevens</translation>
    </message>
    <message>
        <source>its ICC profile</source>
        <translation>het ICC-profiel</translation>
    </message>
    <message>
        <source>its Photoshop data</source>
        <translation>het Photoshop-gedeelte (IPTC-gegevens)</translation>
    </message>
    <message>
        <source>its comment</source>
        <translation>het commentaar</translation>
    </message>
    <message>
        <source>its rotation</source>
        <translation>de draaiing</translation>
    </message>
    <message>
        <source>taken from the sample: %1</source>
        <translation>overgenomen uit het voorbeeld: %1</translation>
    </message>
    <message>
        <source>its quantization tables</source>
        <translation>de kwantisatietabellen</translation>
    </message>
    <message>
        <source>its frame header</source>
        <translation>de frameheader</translation>
    </message>
    <message>
        <source>its Huffman tables</source>
        <translation>de Huffman-tabellen</translation>
    </message>
    <message>
        <source>its restart interval</source>
        <translation>het herstartinterval</translation>
    </message>
    <message>
        <source>its scan header</source>
        <translation>de scanheader</translation>
    </message>
    <message>
        <source>its picture may be decoded with the sample&apos;s settings, not its own</source>
        <translation>het beeld is mogelijk gedecodeerd met de instellingen van het voorbeeld, niet met de eigen</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its picture settings are not the photo&apos;s (no tile of the picture decodes whole with them)</source>
        <translation>het voorbeeld past niet bij deze foto: zijn beeldinstellingen zijn niet die van de foto (geen tegel van het beeld wordt er volledig mee gedecodeerd)</translation>
    </message>
    <message>
        <source>item %1 (%2)</source>
        <translation>item %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is damaged (tile %2 of %3)</source>
        <translation>%1 is beschadigd (tegel %2 van %3)</translation>
    </message>
    <message>
        <source>%1 is damaged (tiles %2 of %3)</source>
        <translation>%1 is beschadigd (tegels %2 van %3)</translation>
    </message>
    <message>
        <source>%1 is damaged or lost</source>
        <translation>%1 is beschadigd of verloren gegaan</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 is beschadigd</translation>
    </message>
    <message>
        <source>%1 is saved on its own</source>
        <translation>%1 is apart opgeslagen</translation>
    </message>
    <message>
        <source>not found in the file: %1</source>
        <translation>niet gevonden in het bestand: %1</translation>
    </message>
    <message>
        <source>sample: %1</source>
        <translation>voorbeeld: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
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
        <source>Not changed: %1</source>
        <translation>Niet gewijzigd: %1</translation>
    </message>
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
