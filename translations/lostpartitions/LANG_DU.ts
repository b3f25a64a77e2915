<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>FindInfoDialog</name>
    <message>
        <source>Select Folder to find Virtual Machine Image file.</source>
        <translation>Selecteer een map om naar images van virtuele machines te zoeken.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Find Image</source>
        <translation>Image zoeken</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Locatie kiezen</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>the file is not there</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is not a readable virtual disk</source>
        <translation>het is geen leesbare virtuele schijf</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Naamloze schijf</translation>
    </message>
    <message>
        <source>Searching Partitions</source>
        <translation>Partities zoeken</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>Partitie selecteren</translation>
    </message>
    <message>
        <source>Searched Lost Partition History</source>
        <translation>Geschiedenis van gezochte verloren partities</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>Verloren partities zoeken</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>Selecteer de partitie om te scannen en bestanden te herstellen.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ga terug</translation>
    </message>
    <message>
        <source>Disk Size: </source>
        <translation>Schijfgrootte: </translation>
    </message>
    <message>
        <source>Extensive Partition Search</source>
        <translation>Uitgebreid partities zoeken</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Klik hier</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>Als u de gewenste resultaten niet vindt, klikt u op 'Diepe scan' voor een grondigere scan.</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Extensive Partition Search' to run more thorough scan.</source>
        <translation>Als u de gewenste resultaten niet vindt, klikt u op 'Uitgebreid partities zoeken' voor een grondigere zoekactie.</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>Inschakelen bij ernstige beschadiging voor een grondige scan</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Diepe scan</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Schijf</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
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
        <source>Start Sector</source>
        <translation>Beginsector</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>Partities</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Stationsnummer</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Soort vermelding</translation>
    </message>
    <message>
        <source>Lost Partitions Found: </source>
        <translation>Gevonden verloren partities: </translation>
    </message>
    <message>
        <source>Selected RAID Disk: </source>
        <translation>Geselecteerde RAID-schijf: </translation>
    </message>
    <message>
        <source>Selected Virtual Disk: </source>
        <translation>Geselecteerde virtuele schijf: </translation>
    </message>
    <message>
        <source>Selected Disk Image: </source>
        <translation>Geselecteerde schijfimage: </translation>
    </message>
    <message>
        <source>Selected Disk: </source>
        <translation>Geselecteerde schijf: </translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtueel</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partitie</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID-schijf</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>Lokaal</translation>
    </message>
    <message>
        <source>Total Lost/Deleted Partitions Found: </source>
        <translation>Totaal gevonden verloren/verwijderde partities: </translation>
    </message>
    <message>
        <source>If the desired partition is not visible, run 'Extensive Partition Search'.</source>
        <translation>Als de gewenste partitie niet zichtbaar is, start u 'Uitgebreid partities zoeken'.</translation>
    </message>
    <message>
        <source>Search Complete</source>
        <translation>Zoeken voltooid</translation>
    </message>
    <message>
        <source>Process to search lost partitions completed.</source>
        <translation>Het zoeken naar verloren partities is voltooid.</translation>
    </message>
    <message>
        <source>Search Aborted</source>
        <translation>Zoeken afgebroken</translation>
    </message>
    <message>
        <source>Process to search lost partitions aborted.</source>
        <translation>Het zoeken naar verloren partities is afgebroken.</translation>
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
        <source>Choose a partition to scan for data.</source>
        <translation>Kies een partitie om op gegevens te scannen.</translation>
    </message>
    <message>
        <source>Load Scan</source>
        <translation>Scan laden</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information</source>
        <translation>Scaninformatie van verloren partities</translation>
    </message>
    <message>
        <source>Veltran Data Recovery Scan</source>
        <translation>Veltran Data Recovery-scan</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>Scan opslaan</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>Scan opgeslagen</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information is saved successfully.</source>
        <translation>De scaninformatie van verloren partities is opgeslagen.</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>Scaninformatie van verloren partities opslaan?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Klik op Ja als u het herstel later wilt hervatten.</translation>
    </message>
</context>
<context>
    <name>LostVolumeSearchWdgt</name>
    <message>
        <source>Go back</source>
        <translation>Ga terug</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>Schijf selecteren</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Fysieke schijven</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>Kies een bron om naar volumes te zoeken.</translation>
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
        <translation>Lijst met stations wordt vernieuwd, even geduld...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Station vernieuwen</translation>
    </message>
</context>
<context>
    <name>OnlineNASRecoveryWdgt</name>
    <message>
        <source>Recover NAS Online</source>
        <translation>NAS online herstellen</translation>
    </message>
</context>
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Select Partition</source>
        <translation>Partitie selecteren</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>Selecteer de partitie om te scannen en bestanden te herstellen.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ga terug</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Bestandssysteem</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>Partities</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>Stationsnummer</translation>
    </message>
    <message>
        <source>Drive type</source>
        <translation>Stationstype</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>Soort vermelding</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>Ongeldig bestand</translation>
    </message>
    <message>
        <source>Invalid or corrupted virtual machine image. Select a valid image to recover data.</source>
        <translation>Ongeldige of beschadigde image van een virtuele machine. Selecteer een geldige image om gegevens te herstellen.</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Vast</translation>
    </message>
    <message>
        <source>APFS Disk</source>
        <translation>APFS-schijf</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partitie</translation>
    </message>
    <message>
        <source>Corrupt Image</source>
        <translation>Beschadigde image</translation>
    </message>
    <message>
        <source>Corrupt Virtual Machine image.</source>
        <translation>Beschadigde image van een virtuele machine.</translation>
    </message>
    <message>
        <source>Select virtual disk and click 'Scan' to search for lost partitions.</source>
        <translation>Selecteer de virtuele schijf en klik op 'Scannen' om naar verloren partities te zoeken.</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>Virtuele schijf</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>Fysieke schijf</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>Kies een partitie om op gegevens te scannen.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>VMware</source>
        <translation>VMware</translation>
    </message>
    <message>
        <source>VirtualBox</source>
        <translation>VirtualBox</translation>
    </message>
    <message>
        <source>VirtualPC</source>
        <translation>VirtualPC</translation>
    </message>
    <message>
        <source>Hyper-V</source>
        <translation>Hyper-V</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>Herstel van virtuele machines</translation>
    </message>
    <message>
        <source>Select the virtual machine image (VMDK, VDI, VHD, VHDX) to recover data.</source>
        <translation>Selecteer de image van de virtuele machine (VMDK, VDI, VHD, VHDX) om gegevens te herstellen.</translation>
    </message>
    <message>
        <source>Add an image to the list</source>
        <translation>Een image aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Remove an image from the list</source>
        <translation>Een image uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>Find VM Image</source>
        <translation>VM-image zoeken</translation>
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
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Virtual machine images</source>
        <translation>Images van virtuele machines</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Imagetype</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>Imagepad</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>VM Images(*.vmdk *.vdi *.vhd *.vhdx)</source>
        <translation>VM-images(*.vmdk *.vdi *.vhd *.vhdx)</translation>
    </message>
    <message>
        <source>Select VM image</source>
        <translation>VM-image selecteren</translation>
    </message>
    <message>
        <source>Select a listed VM image to mount.</source>
        <translation>Selecteer een VM-image uit de lijst om te koppelen.</translation>
    </message>
    <message>
        <source>Alternatively, click '+' to add a VM image to the list.</source>
        <translation>U kunt ook op '+' klikken om een VM-image aan de lijst toe te voegen.</translation>
    </message>
    <message>
        <source>Select path</source>
        <translation>Pad selecteren</translation>
    </message>
    <message>
        <source>Select a path to search for VM image files.</source>
        <translation>Selecteer een pad om naar VM-imagebestanden te zoeken.</translation>
    </message>
    <message>
        <source>Selected folder: </source>
        <translation>Geselecteerde map: </translation>
    </message>
    <message>
        <source>Searching in: </source>
        <translation>Zoeken in: </translation>
    </message>
    <message>
        <source>No VM Image Found</source>
        <translation>Geen VM-image gevonden</translation>
    </message>
    <message>
        <source>No Virtual Machine Image found in the selected folder.</source>
        <translation>Er is geen image van een virtuele machine gevonden in de geselecteerde map.</translation>
    </message>
    <message>
        <source>Abort Search</source>
        <translation>Zoeken afbreken</translation>
    </message>
    <message>
        <source>Search process cannot be resumed from the current stage.</source>
        <translation>Het zoeken kan niet vanaf dit punt worden hervat.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>Wilt u het proces afbreken?</translation>
    </message>
</context>
<context>
    <name>ThreadForSearchVolume</name>
    <message>
        <source>Std Vol </source>
        <translation>Std-vol </translation>
    </message>
    <message>
        <source>Adv Vol </source>
        <translation>Geavv-vol </translation>
    </message>
    <message>
        <source>HFS+ Vol </source>
        <translation>HFS+-vol </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Reading Sector</source>
        <translation>Sector lezen</translation>
    </message>
    <message>
        <source>Reading Sector </source>
        <translation>Sector lezen </translation>
    </message>
    <message>
        <source> of </source>
        <translation> van </translation>
    </message>
</context>
</TS>
