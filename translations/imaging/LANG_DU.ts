<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>CreateImageWdgt</name>
    <message>
        <source>Create Image</source>
        <translation>Image maken</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Fysieke schijven</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Verbonden stations</translation>
    </message>
    <message>
        <source>Select Disk Segment</source>
        <translation>Schijfsegment selecteren</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: niet ondersteund</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatuur: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>Status: goed</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>Status: slecht</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Stationslijst wordt vernieuwd, even geduld...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Stations vernieuwen</translation>
    </message>
    <message>
        <source>Choose a source to create an image.</source>
        <translation>Kies een bron om een image te maken.</translation>
    </message>
    <message>
        <source>Creating Media Image to Save</source>
        <translation>Media-image opslaan</translation>
    </message>
    <message>
        <source>Check File Path</source>
        <translation>Bestandspad controleren</translation>
    </message>
    <message>
        <source>Exceeded limit of file name or file location.</source>
        <translation>De bestandsnaam of locatie is te lang.</translation>
    </message>
    <message>
        <source>Please use short file name or file location to create image.</source>
        <translation>Gebruik een kortere bestandsnaam of locatie om de image te maken.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Ongeldige bestemming</translation>
    </message>
    <message>
        <source>You are trying to save the image on the disk being imaged. Select a different disk to proceed.</source>
        <translation>U probeert de image op te slaan op de schijf waarvan de image wordt gemaakt. Selecteer een andere schijf.</translation>
    </message>
    <message>
        <source>You are trying to save the image on the same partition. Select a different partition to proceed.</source>
        <translation>U probeert de image op dezelfde partitie op te slaan. Selecteer een andere partitie.</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>Onvoldoende ruimte</translation>
    </message>
    <message>
        <source>Insufficient space at selected destination path.</source>
        <translation>Onvoldoende ruimte op het gekozen doelpad.</translation>
    </message>
    <message>
        <source>Required Space: </source>
        <translation>Benodigde ruimte: </translation>
    </message>
    <message>
        <source>Available Space: </source>
        <translation>Beschikbare ruimte: </translation>
    </message>
    <message>
        <source>The selected folder cannot be written. Select a different folder.</source>
        <translation>Er kan niet naar de gekozen map worden geschreven. Selecteer een andere map.</translation>
    </message>
</context>
<context>
    <name>ImageCreationWdgt</name>
    <message>
        <source>Physical Disk:</source>
        <translation>Fysieke schijf:</translation>
    </message>
    <message>
        <source>CD:</source>
        <translation>CD:</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>Lokale schijf:</translation>
    </message>
    <message>
        <source>Removable Disk:</source>
        <translation>Verwisselbare schijf:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Teruggaan</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>Image wordt gemaakt</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>Herstellen vanuit image</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Selecteer een image om te scannen en bestanden te herstellen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Bestandssysteem</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Created image</source>
        <translation>Gemaakte image</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>Bronnummer</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>Schijf:</translation>
    </message>
    <message>
        <source>Start Sector:</source>
        <translation>Beginsector:</translation>
    </message>
    <message>
        <source>End Sector:</source>
        <translation>Eindsector:</translation>
    </message>
    <message>
        <source>Imaging in progress</source>
        <translation>Image wordt gemaakt</translation>
    </message>
    <message>
        <source>Saving image at: </source>
        <translation>Image wordt opgeslagen in: </translation>
    </message>
    <message>
        <source>Imaging process cannot be resumed from the current stage.</source>
        <translation>Het maken van de image kan vanaf dit punt niet worden hervat.</translation>
    </message>
    <message>
        <source>Do you wish to abort the imaging process?</source>
        <translation>Wilt u het maken van de image afbreken?</translation>
    </message>
    <message>
        <source>Abort Imaging</source>
        <translation>Image maken afbreken</translation>
    </message>
    <message>
        <source>Image saved at: </source>
        <translation>Image opgeslagen in: </translation>
    </message>
    <message>
        <source>Imaging Failed</source>
        <translation>Image maken mislukt</translation>
    </message>
    <message>
        <source>The image could not be created.</source>
        <translation>De image kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>Wilt u Veltran Data Recovery sluiten?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Wilt u Veltran Zudev Ororudod sluiten?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Ongeldige image</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>Onbekende image-indeling</translation>
    </message>
</context>
<context>
    <name>ImageDeepScanFrame</name>
    <message>
        <source>Deep Scan</source>
        <translation>Diepe scan</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>Inschakelen bij ernstige beschadiging voor een grondige scan</translation>
    </message>
</context>
<context>
    <name>RecoveryFromImage</name>
    <message>
        <source>Recover From Image</source>
        <translation>Herstellen vanuit image</translation>
    </message>
    <message>
        <source>Add image to the list</source>
        <translation>Image aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>Image uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>Selecteer een image om te scannen en bestanden te herstellen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum en tijd</translation>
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
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>Beginsector</translation>
    </message>
    <message>
        <source>Image kind</source>
        <translation>Soort image</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Imagebestand</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>Bestandssysteem</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Data Recovery.</source>
        <translation>Selecteer een geldig imagebestand (*.img) dat met Veltran Data Recovery is gemaakt.</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Zudev Ororudod.</source>
        <translation>Selecteer een geldig imagebestand (*.img) dat met Veltran Zudev Ororudod is gemaakt.</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>Ongeldige image</translation>
    </message>
    <message>
        <source>It is not a valid image file.</source>
        <translation>Dit is geen geldig imagebestand.</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>Onbekende image-indeling</translation>
    </message>
    <message>
        <source>There is no image to scan. Add an image to the list first.</source>
        <translation>Er is geen image om te scannen. Voeg eerst een image aan de lijst toe.</translation>
    </message>
</context>
<context>
    <name>SelectRegionDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Select Starting &amp;amp; Ending Sector OR Select Range on Scale below.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Selecteer begin- en eindsector OF een bereik op de schaal hieronder.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Starting Sector</source>
        <translation>Beginsector</translation>
    </message>
    <message>
        <source>Ending Sector</source>
        <translation>Eindsector</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SelectRegionDlg</name>
    <message>
        <source>Select Disk Segment</source>
        <translation>Schijfsegment selecteren</translation>
    </message>
    <message>
        <source>Invalid range selected.</source>
        <translation>Ongeldig bereik geselecteerd.</translation>
    </message>
    <message>
        <source>In case of invalid range, complete sectors will be selected by default.</source>
        <translation>Bij een ongeldig bereik worden standaard alle sectoren geselecteerd.</translation>
    </message>
</context>
</TS>
