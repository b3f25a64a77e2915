<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>repair::AboutDlg</name>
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
        <source>O. S.</source>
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
        <source>Copyright © Veltran. All rights reserved.</source>
        <translation>Copyright © Veltran. Alle rechten voorbehouden.</translation>
    </message>
</context>
<context>
    <name>repair::OpenForUser</name>
    <message>
        <source>The licence agreement is not in the program&apos;s folder:
%1</source>
        <translation>De licentieovereenkomst staat niet in de map van het programma:
%1</translation>
    </message>
    <message>
        <source>No program on this computer could open it. Open it by hand:
%1</source>
        <translation>Geen programma op deze computer kon het openen. Open het zelf:
%1</translation>
    </message>
</context>
<context>
    <name>repair::QDownloadApp</name>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>De handtekening van de update wordt gecontroleerd voordat deze wordt geïnstalleerd.</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Downloadvoortgang</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Bezig met downloaden...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Verstreken tijd: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB gekopieerd) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Overdrachtssnelheid: </translation>
    </message>
    <message>
        <source> KB/sec</source>
        <translation> KB/s</translation>
    </message>
</context>
<context>
    <name>repair::QShowUpdate</name>
    <message>
        <source>A new minor update </source>
        <translation>Een nieuwe kleine update </translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>Een nieuwe hoofdversie </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> is beschikbaar. Klik op Bijwerken om verder te gaan.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>Updatedetails</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>repair::UpdateFlow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>Geen update beschikbaar.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Het zoeken naar updates is mislukt.</translation>
    </message>
    <message>
        <source>Update failed 

 The downloaded update could not be started.</source>
        <translation>Update mislukt 

 De gedownloade update kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Update failed 

 </source>
        <translation>Update mislukt 

 </translation>
    </message>
</context>
<context>
    <name>update::TransferWorker</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>De server antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not allowed.</source>
        <translation>De server verwees door naar een adres dat niet is toegestaan.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>De server stuurde meer gegevens dan verwacht.</translation>
    </message>
    <message>
        <source>The download could not be written: %1</source>
        <translation>De download kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>De server antwoordde met status %1.</translation>
    </message>
    <message>
        <source>The download is incomplete.</source>
        <translation>De download is onvolledig.</translation>
    </message>
</context>
<context>
    <name>update::UpdateEngine</name>
    <message>
        <source>No update address is configured.</source>
        <translation>Er is geen update-adres ingesteld.</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address.</source>
        <translation>Het update-adres is geen beveiligd (https-)adres.</translation>
    </message>
    <message>
        <source>The installed version is not known.</source>
        <translation>De geïnstalleerde versie is niet bekend.</translation>
    </message>
    <message>
        <source>The installation holds no key to check the update with.</source>
        <translation>De installatie bevat geen sleutel om de update mee te controleren.</translation>
    </message>
    <message>
        <source>The download folder %1 could not be prepared.</source>
        <translation>De downloadmap %1 kon niet worden voorbereid.</translation>
    </message>
    <message>
        <source>The version information on the server is empty.</source>
        <translation>De versie-informatie op de server is leeg.</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>Update mislukt door een gedeeltelijke download.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the publisher.</source>
        <translation>De gedownloade update is niet door de uitgever ondertekend.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
</context>
</TS>
