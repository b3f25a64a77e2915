<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Productinformatie</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeeminformatie</translation>
    </message>
    <message>
        <source>O.S.</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>Licentie bekijken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>© Veltran Data Recovery. All rights reserved.</source>
        <translation>© Veltran Data Recovery. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>The licence agreement could not be found in the program&apos;s folder.</source>
        <translation>De licentieovereenkomst is niet gevonden in de map van het programma.</translation>
    </message>
</context>
<context>
    <name>MoreToolsWdgt</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Meer tools</translation>
    </message>
    <message>
        <source>Drive Monitor</source>
        <translation>Stationsmonitor</translation>
    </message>
    <message>
        <source>Photo Repair</source>
        <translation>Foto&apos;s repareren</translation>
    </message>
    <message>
        <source>Video Repair</source>
        <translation>Video&apos;s repareren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Check the health of your disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Controleer de staat van uw schijf.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Repair corrupt photos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Repareer beschadigde foto&apos;s.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Repair corrupt videos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Repareer beschadigde video&apos;s.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Nu starten</translation>
    </message>
    <message>
        <source>%1 could not be started. It is not installed in the folder of this program.</source>
        <translation>%1 kon niet worden gestart: het staat niet in de map van dit programma.</translation>
    </message>
    <message>
        <source>The document of %1 could not be found in the folder of this program.</source>
        <translation>Het document van %1 is niet gevonden in de map van dit programma.</translation>
    </message>
</context>
<context>
    <name>DeepScanInfoDlg</name>
    <message>
        <source>Deep Scan</source>
        <translation>Diepe scan</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;Deep Scan&apos; needs to be run to list deleted data. This step will clear the already displayed scan results.&lt;/p&gt;&lt;p&gt;Do you want to run &apos;Deep Scan&apos; to list deleted data?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Om verwijderde gegevens te tonen is een &apos;Diepe scan&apos; nodig. Daarbij worden de getoonde scanresultaten gewist.&lt;/p&gt;&lt;p&gt;Wilt u een &apos;Diepe scan&apos; uitvoeren om verwijderde gegevens te tonen?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FileMask</name>
    <message>
        <source>Deleted List</source>
        <translation>Verwijderd</translation>
    </message>
</context>
</TS>
