<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>ForensicCasePopUpDlg</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Forensic - Create New Case</source>
        <translation>Forensisch - Nieuwe case maken</translation>
    </message>
    <message>
        <source>To create a new case, click 'Create New Case' or 'Load Case' to continue working with an existing case.</source>
        <translation>Klik op 'Nieuwe case maken' of op 'Case laden' om verder te werken aan een bestaande case.</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>Nieuwe case maken</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>Case laden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ForensicDriveListWdgt</name>
    <message>
        <source>Create New Case</source>
        <translation>Nieuwe case maken</translation>
    </message>
    <message>
        <source>Select evidence drive to create a new case.</source>
        <translation>Kies de bewijsschijf voor een nieuwe case.</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>Verbonden stations</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>Fysieke schijven</translation>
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
        <source>Refreshing drive list, Please wait...</source>
        <translation>Stationslijst wordt vernieuwd, even geduld...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Station vernieuwen</translation>
    </message>
    <message>
        <source>Choose an evidence to create case.</source>
        <translation>Kies een bewijsstuk om de case te maken.</translation>
    </message>
</context>
<context>
    <name>ForensicFormWdgt</name>
    <message>
        <source>Case Details</source>
        <translation>Casegegevens</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Casenummer</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>Voer een casenummer in.</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Bewijsnummer</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>Voer een bewijsnummer in.</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Naam onderzoeker</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>Voer de naam van de onderzoeker in.</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Unieke beschrijving</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>Voer een unieke beschrijving in.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>Voer notities bij de case in.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ga terug</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWdgt</name>
    <message>
        <source>New Case Options</source>
        <translation>Opties nieuwe case</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Locatie kiezen</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Casenaam</translation>
    </message>
    <message>
        <source>Enter case name to proceed.</source>
        <translation>Voer een casenaam in om door te gaan.</translation>
    </message>
    <message>
        <source>Destination Path</source>
        <translation>Doelpad</translation>
    </message>
    <message>
        <source>Enter destination path to save case.</source>
        <translation>Voer het doelpad voor de case in.</translation>
    </message>
    <message>
        <source>Fragment Size</source>
        <translation>Fragmentgrootte</translation>
    </message>
    <message>
        <source>Fragment size needs to be entered.</source>
        <translation>Voer een fragmentgrootte in.</translation>
    </message>
    <message>
        <source>Fragment size must be greater than 500 MB.</source>
        <translation>De fragmentgrootte moet groter zijn dan 500 MB.</translation>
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
        <source>Encase (E01)</source>
        <translation>Encase (E01)</translation>
    </message>
    <message>
        <source>DD (001)</source>
        <translation>DD (001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWdgt</name>
    <message>
        <source>Physical Disk: </source>
        <translation>Fysieke schijf: </translation>
    </message>
    <message>
        <source>CD: </source>
        <translation>Cd: </translation>
    </message>
    <message>
        <source>Removable Disk: </source>
        <translation>Verwisselbare schijf: </translation>
    </message>
    <message>
        <source>Local Disk: </source>
        <translation>Lokale schijf: </translation>
    </message>
    <message>
        <source>Creating Case</source>
        <translation>Case maken</translation>
    </message>
    <message>
        <source>Case Summary</source>
        <translation>Casesamenvatting</translation>
    </message>
    <message>
        <source>No evidence or case details were chosen.</source>
        <translation>Er is geen bewijs of casegegevens gekozen.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>Enkel bestand</translation>
    </message>
    <message>
        <source>Fragmented File</source>
        <translation>Gefragmenteerd bestand</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Start Sector: </source>
        <translation>Startsector: </translation>
    </message>
    <message>
        <source>End Sector: </source>
        <translation>Eindsector: </translation>
    </message>
    <message>
        <source>Case creation cannot be resumed from the current stage.</source>
        <translation>Het maken van de case kan vanaf dit punt niet worden hervat.</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>Wilt u het proces afbreken?</translation>
    </message>
    <message>
        <source>Abort Case Creation</source>
        <translation>Case maken afbreken</translation>
    </message>
    <message>
        <source>Case Creation Stopped</source>
        <translation>Case maken gestopt</translation>
    </message>
    <message>
        <source>Case creation was stopped. The image holds the %1 sectors read before the stop.</source>
        <translation>Het maken van de case is gestopt. De image bevat de %1 sectoren die eerder zijn gelezen.</translation>
    </message>
    <message>
        <source>Case Creation Failed</source>
        <translation>Case maken mislukt</translation>
    </message>
    <message>
        <source>The case could not be created.</source>
        <translation>De case kon niet worden gemaakt.</translation>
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
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ga terug</translation>
    </message>
    <message>
        <source>Encase (.E01)</source>
        <translation>Encase (.E01)</translation>
    </message>
    <message>
        <source>DD (.001)</source>
        <translation>DD (.001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWidget</name>
    <message>
        <source>Case Details:</source>
        <translation>Casegegevens:</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Casenummer:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Bewijsnummer:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Naam onderzoeker:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Unieke beschrijving:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>Image File Type:</source>
        <translation>Imagebestandstype:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressie:</translation>
    </message>
    <message>
        <source>Fragment Size:</source>
        <translation>Fragmentgrootte:</translation>
    </message>
    <message>
        <source>Image Hash:</source>
        <translation>Imagehash:</translation>
    </message>
    <message>
        <source>Evidence Drive:</source>
        <translation>Bewijsschijf:</translation>
    </message>
    <message>
        <source>Destination Path:</source>
        <translation>Doelpad:</translation>
    </message>
    <message>
        <source>Reading Sectors:</source>
        <translation>Gelezen sectoren:</translation>
    </message>
</context>
<context>
    <name>ImageCreatedMessageDlg</name>
    <message>
        <source>Case Created</source>
        <translation>Case gemaakt</translation>
    </message>
    <message>
        <source>Case created successfully.</source>
        <translation>Case is gemaakt.</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWidget</name>
    <message>
        <source>Image Type</source>
        <translation>Imagetype</translation>
    </message>
    <message>
        <source>You can choose either Encase (E01) or DD (001) image type.</source>
        <translation>Kies het imagetype Encase (E01) of DD (001).</translation>
    </message>
    <message>
        <source>Compression Type</source>
        <translation>Compressietype</translation>
    </message>
    <message>
        <source>Compression level to be used for the evidence aquisition.</source>
        <translation>Compressieniveau voor de acquisitie van het bewijs.</translation>
    </message>
    <message>
        <source>Fragmentation Type</source>
        <translation>Fragmentatietype</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>Fragmented</source>
        <translation>Gefragmenteerd</translation>
    </message>
    <message>
        <source>(Fragment Size)</source>
        <translation>(Fragmentgrootte)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>Hash-algoritme</translation>
    </message>
    <message>
        <source>Generated hash will be saved in a log file.</source>
        <translation>De gemaakte hash wordt in een logbestand opgeslagen.</translation>
    </message>
    <message>
        <source>Verify after aquiring evidence</source>
        <translation>Verifiëren na acquisitie</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>Casenaam</translation>
    </message>
    <message>
        <source>(No extension required)</source>
        <translation>(zonder extensie)</translation>
    </message>
    <message>
        <source>Destination folder to save case</source>
        <translation>Doelmap voor de case</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
</context>
<context>
    <name>ForensicFormWidget</name>
    <message>
        <source>These details help you identify the case and will also be used in the case report.</source>
        <translation>Deze gegevens identificeren de case en komen ook in het caserapport.</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Casenummer:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>Bewijsnummer:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Naam onderzoeker:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Unieke beschrijving:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
</context>
</TS>
