<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>RawFileFormatsWdgt</name>
    <message>
        <source>Select File Type</source>
        <translation>Bestandstype kiezen</translation>
    </message>
    <message>
        <source>Add File Type</source>
        <translation>Bestandstype toevoegen</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>RAW-bestandsindelingen toevoegen</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWdgt</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For better recovery results, select the required file types only. You may edit the size, if needed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecteer voor betere resultaten alleen de benodigde bestandstypen. U kunt zo nodig de grootte aanpassen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWidget</name>
    <message>
        <source>Show or hide %1</source>
        <translation>%1 weergeven of verbergen</translation>
    </message>
    <message>
        <source>Select all %1</source>
        <translation>Alle %1 selecteren</translation>
    </message>
    <message>
        <source>Type number</source>
        <translation>Typenummer</translation>
    </message>
    <message>
        <source>Photo formats</source>
        <translation>Foto-indelingen</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>Audio-indelingen</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>Video-indelingen</translation>
    </message>
    <message>
        <source>Photo, Audio &amp; Video formats</source>
        <translation>Foto-, audio- en video-indelingen</translation>
    </message>
    <message>
        <source>Document formats</source>
        <translation>Documentindelingen</translation>
    </message>
    <message>
        <source>Application formats</source>
        <translation>Toepassingsindelingen</translation>
    </message>
    <message>
        <source>Text &amp; other formats</source>
        <translation>Tekst en andere indelingen</translation>
    </message>
    <message>
        <source>Archive formats</source>
        <translation>Archiefindelingen</translation>
    </message>
    <message>
        <source>Exact Size</source>
        <translation>Exacte grootte</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Bestandstype</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extensie</translation>
    </message>
    <message>
        <source>Size(KB)</source>
        <translation>Grootte (KB)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Edit Size</source>
        <translation>Grootte wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Click here for remove file type</source>
        <translation>Klik hier om het bestandstype te verwijderen</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>Dit bestandstype bestaat niet</translation>
    </message>
    <message>
        <source>Remove File Type</source>
        <translation>Bestandstype verwijderen</translation>
    </message>
</context>
<context>
    <name>RemoveWidget</name>
    <message>
        <source>Remove file type</source>
        <translation>Bestandstype verwijderen</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWdgt</name>
    <message>
        <source>Add file type using sample files</source>
        <translation>Type toevoegen met voorbeeldbestanden</translation>
    </message>
    <message>
        <source>Add file type manually</source>
        <translation>Type handmatig toevoegen</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWidget</name>
    <message>
        <source>Add File Type</source>
        <translation>Bestandstype toevoegen</translation>
    </message>
    <message>
        <source>New Header Added Successfully.</source>
        <translation>Nieuwe header toegevoegd.</translation>
    </message>
    <message>
        <source>Newly added file type will be listed in the 'Selected File Format' group.</source>
        <translation>Het nieuwe bestandstype wordt vermeld in de groep 'Geselecteerde bestandsindeling'.</translation>
    </message>
    <message>
        <source>File extension already exists in the list.</source>
        <translation>De extensie staat al in de lijst.</translation>
    </message>
    <message>
        <source>If file signature is different from the one that already exists in the list, you can append the extension with new signature by clicking 'Add File Type'.</source>
        <translation>Als de bestandshandtekening verschilt van die in de lijst, kunt u de extensie met de nieuwe handtekening toevoegen via 'Bestandstype toevoegen'.</translation>
    </message>
</context>
<context>
    <name>ManuallyAddHeaderNew</name>
    <message>
        <source>Size unit</source>
        <translation>Eenheid van grootte</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Specify signature by entering header (maximum of 8 bytes - Ex: 01 ff 0c d1 f4 00 03 05) in hexadecimal format. Also specify its corresponding offset (between 0 and 511) in decimal format.</source>
        <translation>Geef de handtekening op door de header hexadecimaal in te voeren (maximaal 8 bytes, bijv. 01 ff 0c d1 f4 00 03 05). Geef ook de bijbehorende offset (tussen 0 en 511) decimaal op.</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>Softwarenaam</translation>
    </message>
    <message>
        <source>File Extension</source>
        <translation>Bestandsextensie</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Maximum File Size</source>
        <translation>Maximale bestandsgrootte</translation>
    </message>
    <message>
        <source>Header (in hexadecimal)</source>
        <translation>Header (hexadecimaal)</translation>
    </message>
    <message>
        <source>At offset (in decimal)</source>
        <translation>Op offset (decimaal)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto's</translation>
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
        <source>Application Files</source>
        <translation>Toepassingsbestanden</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archief</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Overige</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNew</name>
    <message>
        <source>Sample files</source>
        <translation>Voorbeeldbestanden</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Add 10 files of same type to include the file format in the list.</source>
        <translation>Voeg 10 bestanden van hetzelfde type toe om de indeling in de lijst op te nemen.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Selecteer een of meer bestanden om te openen</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNextNew</name>
    <message>
        <source>Size unit</source>
        <translation>Eenheid van grootte</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Choose appropriate file group and maximum file size.</source>
        <translation>Kies de juiste bestandsgroep en maximale bestandsgrootte.</translation>
    </message>
    <message>
        <source>Select Group:</source>
        <translation>Groep kiezen:</translation>
    </message>
    <message>
        <source>Maximum File Size:</source>
        <translation>Maximale grootte:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>more sample files required.</source>
        <translation>extra voorbeeldbestanden nodig.</translation>
    </message>
    <message>
        <source>You need to provide at least 10 sample files to add a new file header.</source>
        <translation>U moet minstens 10 voorbeeldbestanden opgeven om een nieuwe bestandsheader toe te voegen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please fill all the fields</source>
        <translation>Vul alle velden in</translation>
    </message>
    <message>
        <source>Please enter file size between 1 KB and 2048 MB</source>
        <translation>Voer een grootte in tussen 1 KB en 2048 MB</translation>
    </message>
    <message>
        <source>Invalid format of header.
Enter file header in hexadecimal (max 8 bytes e.g. 01 ff 0c d1 f4 00 03 05).</source>
        <translation>Ongeldige headerindeling.
Voer de bestandsheader hexadecimaal in (max. 8 bytes, bijv. 01 ff 0c d1 f4 00 03 05).</translation>
    </message>
    <message>
        <source>Please enter an offset between 0 and 511</source>
        <translation>Voer een offset in tussen 0 en 511</translation>
    </message>
    <message>
        <source>The header must end within the first 512 bytes of the file</source>
        <translation>De header moet binnen de eerste 512 bytes van het bestand eindigen</translation>
    </message>
    <message>
        <source>No Signature Found</source>
        <translation>Geen handtekening gevonden</translation>
    </message>
    <message>
        <source>Please fill the file size</source>
        <translation>Vul de bestandsgrootte in</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>Dit bestandstype bestaat niet</translation>
    </message>
</context>
    <context>
        <name>FileTypeKinds</name>
        <message>
            <source>%1 Raw Image</source>
            <translation>%1-RAW-afbeelding</translation>
        </message>
        <message>
            <source>%1 Data File</source>
            <translation>%1-gegevensbestand</translation>
        </message>
        <message>
            <source>%1 Image</source>
            <translation>%1-afbeelding</translation>
        </message>
        <message>
            <source>%1 Document</source>
            <translation>%1-document</translation>
        </message>
        <message>
            <source>%1 Video</source>
            <translation>%1-video</translation>
        </message>
        <message>
            <source>%1 Audio</source>
            <translation>%1-audio</translation>
        </message>
        <message>
            <source>%1 Archive</source>
            <translation>%1-archief</translation>
        </message>
        <message>
            <source>%1 Drawing</source>
            <translation>%1-tekening</translation>
        </message>
        <message>
            <source>%1 Database</source>
            <translation>%1-database</translation>
        </message>
        <message>
            <source>%1 Message</source>
            <translation>%1-bericht</translation>
        </message>
        <message>
            <source>%1 Multimedia</source>
            <translation>%1-multimedia</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1-bestand</translation>
        </message>
        <message>
            <source>%1 Movie</source>
            <translation>%1-film</translation>
        </message>
        <message>
            <source>%1 Module</source>
            <translation>%1-module</translation>
        </message>
        <message>
            <source>%1 Worksheet</source>
            <translation>%1-werkblad</translation>
        </message>
        <message>
            <source>%1 Template</source>
            <translation>%1-sjabloon</translation>
        </message>
        <message>
            <source>%1 Stream</source>
            <translation>%1-stream</translation>
        </message>
        <message>
            <source>%1 Package</source>
            <translation>%1-pakket</translation>
        </message>
        <message>
            <source>%1 Presentation</source>
            <translation>%1-presentatie</translation>
        </message>
        <message>
            <source>%1 Spreadsheet</source>
            <translation>%1-rekenblad</translation>
        </message>
        <message>
            <source>%1 Project</source>
            <translation>%1-project</translation>
        </message>
        <message>
            <source>%1 Sequence</source>
            <translation>%1-sequentie</translation>
        </message>
    </context>
</TS>
