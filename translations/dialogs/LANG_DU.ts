<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
    <context>
        <name>FullVersionDlg</name>
        <message>
            <source>Preview</source>
            <translation>Voorbeeld</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Doorgaan</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>Dit bericht niet meer weergeven</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Generating preview of files with size more than 25 MB will take some time.&lt;/p&gt;&lt;p&gt;Click 'Proceed' to preview file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Een voorbeeld van bestanden groter dan 25 MB kost enige tijd.&lt;/p&gt;&lt;p&gt;Klik op &apos;Doorgaan&apos; voor het voorbeeld.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>ImageCreatedMessageDlg</name>
        <message>
            <source>Image Created</source>
            <translation>Kopie gemaakt</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Imaging Successful</source>
            <translation>Kopie geslaagd</translation>
        </message>
        <message>
            <source>Image created successfully.</source>
            <translation>De kopie is gemaakt.</translation>
        </message>
        <message>
            <source>Imaging Aborted</source>
            <translation>Kopie afgebroken</translation>
        </message>
        <message>
            <source>Image Aborted.</source>
            <translation>Kopie afgebroken.</translation>
        </message>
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
        <name>LowMemoryDlgBase</name>
        <message>
            <source>Low Memory</source>
            <translation>Weinig geheugen</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarnConfirm</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The software will continue to scan but may terminate abruptly due to low memory.&lt;/p&gt;&lt;p&gt;In case program terminates, run the scan on a different computer with more memory (RAM).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De software gaat door met scannen, maar kan door te weinig geheugen plotseling stoppen.&lt;/p&gt;&lt;p&gt;Stopt het programma, voer de scan dan uit op een andere computer met meer geheugen (RAM).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarning</name>
        <message>
            <source>Continue</source>
            <translation>Doorgaan</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>Scan afbreken</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Computer is low on memory.&lt;/p&gt;&lt;p&gt;To restore enough memory for program to work correctly, you may close all open applications. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uw computer heeft te weinig geheugen.&lt;/p&gt;&lt;p&gt;Sluit alle geopende toepassingen om het programma weer genoeg geheugen te geven. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>RawRecoveryMessage</name>
        <message>
            <source>Confirm Physical Disk Scan</source>
            <translation>Scan van fysieke schijf bevestigen</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Doorgaan</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In this case, selected physical disk will be scanned using the file signatures.&lt;/p&gt;&lt;p&gt;Scan results will show file names as a combination of alphanumeric characters in place of original names.&lt;/p&gt;&lt;p&gt;This option is useful when no other recovery option is successful. It is highly recommended to scan ‘Connected Drives’ before scanning a physical disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De gekozen fysieke schijf wordt gescand aan de hand van bestandshandtekeningen.&lt;/p&gt;&lt;p&gt;De resultaten tonen namen van letters en cijfers in plaats van de oorspronkelijke namen.&lt;/p&gt;&lt;p&gt;Deze optie is nuttig als geen andere herstelmethode slaagt. Scan bij voorkeur eerst de &apos;Verbonden stations&apos; voordat u een fysieke schijf scant.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>SaveMessageWdgt</name>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data saved successfully at the selected destination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De gegevens zijn op de gekozen locatie opgeslagen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>View Data</source>
            <translation>Bekijken</translation>
        </message>
        <message>
            <source>View Hash</source>
            <translation>Hash bekijken</translation>
        </message>
    </context>
    <context>
        <name>SwitchToDeepScanDialog</name>
        <message>
            <source>Deep Scan</source>
            <translation>Diepe scan</translation>
        </message>
        <message>
            <source>Switching to deep scan...</source>
            <translation>Overschakelen naar diepe scan...</translation>
        </message>
        <message>
            <source>No data found in quick scan!</source>
            <translation>Geen gegevens gevonden met de snelle scan!</translation>
        </message>
        <message>
            <source>Switching to deep scan to find data in selected drive.</source>
            <translation>Overschakelen naar diepe scan om gegevens op het gekozen station te vinden.</translation>
        </message>
    </context>
<context>
    <name>QObject</name>
    <message>
        <source>Total </source>
        <translation>Totaal </translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
    </message>
    <message>
        <source> Files</source>
        <translation> bestanden</translation>
    </message>
    <message>
        <source> Folders</source>
        <translation> mappen</translation>
    </message>
</context>
    <context>
        <name>LabConsultDlgForBadSectorData</name>
        <message>
            <source>Bad Sectors Found</source>
            <translation>Beschadigde sectoren gevonden</translation>
        </message>
        <message>
            <source>Go to Lab Services</source>
            <translation>Naar labdiensten</translation>
        </message>
        <message>
            <source>Continue Scan</source>
            <translation>Scan voortzetten</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>Scan afbreken</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Many sectors of the drive could not be read.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The drive may be physically damaged, and scanning it further can make the damage worse. Our data recovery lab can recover data from damaged drives.&lt;/p&gt;&lt;p&gt;Do you wish to continue the scan?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Veel sectoren van het station konden niet worden gelezen.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Het station is mogelijk fysiek beschadigd en verder scannen kan de schade vergroten. Ons herstellab kan gegevens van beschadigde stations herstellen.&lt;/p&gt;&lt;p&gt;Wilt u doorgaan met scannen?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>BitlockerDlg</name>
        <message>
            <source>Enter Bitlocker Password/Recovery Key</source>
            <translation>Wachtwoord/herstelsleutel</translation>
        </message>
        <message>
            <source>Select Bitlocker Startup Key (.BEK)</source>
            <translation>Opstartsleutel (.BEK)</translation>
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
            <source>Recover Data</source>
            <translation>Gegevens herstellen</translation>
        </message>
        <message>
            <source>Show Password</source>
            <translation>Wachtwoord tonen</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Bladeren</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Bestand openen</translation>
        </message>
    </context>
    <context>
        <name>ExtendedMessageDlg</name>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nee</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
</TS>
