<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Resume Recovery</source>
        <translation>Herstel hervatten</translation>
    </message>
    <message>
        <source>Enter APFS Volume Password</source>
        <translation>Wachtwoord van APFS-volume invoeren</translation>
    </message>
    <message>
        <source>Select the scan information and click on 'Resume' to resume recovery.</source>
        <translation>Kies de scaninformatie en klik op &apos;Hervatten&apos; om het herstel te hervatten.</translation>
    </message>
    <message>
        <source>Add scan information to the list</source>
        <translation>Scaninformatie aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Remove scan information from the list</source>
        <translation>Scaninformatie uit de lijst verwijderen</translation>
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
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Checking connected drives...</source>
        <translation>Verbonden stations controleren...</translation>
    </message>
    <message>
        <source>Refreshing list...</source>
        <translation>Lijst vernieuwen...</translation>
    </message>
    <message>
        <source>Refreshing Drive List, Please wait...</source>
        <translation>Stationslijst vernieuwen, even geduld...</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Lijst met stations wordt vernieuwd, even geduld...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Station vernieuwen</translation>
    </message>
    <message>
        <source>Invalid Saved Scan</source>
        <translation>Ongeldige opgeslagen scan</translation>
    </message>
    <message>
        <source>It is not a valid scan file.</source>
        <translation>Dit is geen geldig scanbestand.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Forensic.</source>
        <translation>Kies een geldig scanbestand dat met Veltran Data Forensic is gemaakt.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Forensic ToolKit.</source>
        <translation>Kies een geldig scanbestand dat met Veltran Forensic ToolKit is gemaakt.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Recovery.</source>
        <translation>Kies een geldig scanbestand dat met Veltran Data Recovery is gemaakt.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Zudev Ororudod.</source>
        <translation>Kies een geldig scanbestand dat met Veltran Zudev Ororudod is gemaakt.</translation>
    </message>
    <message>
        <source>Incompatible Saved Scan</source>
        <translation>Incompatibele opgeslagen scan</translation>
    </message>
    <message>
        <source>Selected scan information is incompatible as it was saved using an older version of the software. You need to rescan the drive to recover data.</source>
        <translation>De gekozen scaninformatie is niet compatibel omdat ze met een oudere versie van de software is opgeslagen. Scan het station opnieuw om gegevens te herstellen.</translation>
    </message>
    <message>
        <source>Source Not Found</source>
        <translation>Bron niet gevonden</translation>
    </message>
    <message>
        <source>Please make sure to connect the media whose scan information is being used for recovery.</source>
        <translation>Sluit het medium aan waarvan de scaninformatie voor het herstel wordt gebruikt.</translation>
    </message>
    <message>
        <source>If scan information is of an image file please verify that it is present at the same location.</source>
        <translation>Hoort de scaninformatie bij een kopiebestand, controleer dan of dat nog op dezelfde plaats staat.</translation>
    </message>
    <message>
        <source>Drive/Media or Image Name : </source>
        <translation>Station/medium of kopienaam : </translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>QVN Scan</source>
        <translation>QVN Scan</translation>
    </message>
    <message>
        <source>QVM Scan</source>
        <translation>QVM Scan</translation>
    </message>
    <message>
        <source>SaveScanInformation</source>
        <translation>Scaninformatie opslaan</translation>
    </message>
    <message>
        <source>Save Scan Information</source>
        <translation>Scaninformatie opslaan</translation>
    </message>
    <message>
        <source>The scan information of this source cannot be saved.</source>
        <translation>De scaninformatie van deze bron kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Ongeldige bestemming</translation>
    </message>
    <message>
        <source>You can't save on the partition from which you are recovering data. Select a different partition to proceed.</source>
        <translation>U kunt niet opslaan op de partitie waarvan u gegevens herstelt. Kies een andere partitie.</translation>
    </message>
    <message>
        <source>Saving scan information, Please wait...</source>
        <translation>Scaninformatie opslaan, even geduld...</translation>
    </message>
    <message>
        <source>Save Scan Aborted</source>
        <translation>Opslaan van scan afgebroken</translation>
    </message>
    <message>
        <source>Scan information saving aborted.</source>
        <translation>Het opslaan van de scaninformatie is afgebroken.</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>Scan opgeslagen</translation>
    </message>
    <message>
        <source>Scan information is saved successfully.</source>
        <translation>De scaninformatie is opgeslagen.</translation>
    </message>
    <message>
        <source>Scan information could not be saved.</source>
        <translation>De scaninformatie kon niet worden opgeslagen.</translation>
    </message>
</context>
</TS>
