<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>repair::AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>O. S.</source>
        <translation>BS</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>Lizenzvertrag anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copyright © Veltran. All rights reserved.</source>
        <translation>Copyright © Veltran. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>repair::OpenForUser</name>
    <message>
        <source>The licence agreement is not in the program&apos;s folder:
%1</source>
        <translation>Der Lizenzvertrag ist nicht im Ordner des Programms:
%1</translation>
    </message>
    <message>
        <source>No program on this computer could open it. Open it by hand:
%1</source>
        <translation>Kein Programm auf diesem Computer konnte es öffnen. Öffnen Sie es von Hand:
%1</translation>
    </message>
</context>
<context>
    <name>repair::QDownloadApp</name>
    <message>
        <source>Software Update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Dateien werden heruntergeladen</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>Die Signatur des Updates wird vor der Installation geprüft.</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Download läuft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Verstrichene Zeit: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB kopiert) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Übertragungsrate: </translation>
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
        <translation>Ein neues kleines Update </translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>Eine neue Hauptversion </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> ist verfügbar. Klicken Sie auf „Aktualisieren“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>Update-Details</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Kein Update verfügbar.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Update failed 

 The downloaded update could not be started.</source>
        <translation>Update fehlgeschlagen 

 Das heruntergeladene Update konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Update failed 

 </source>
        <translation>Update fehlgeschlagen 

 </translation>
    </message>
</context>
<context>
    <name>update::TransferWorker</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not allowed.</source>
        <translation>Der Server hat auf eine nicht zulässige Adresse umgeleitet.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>Der Server hat mehr Daten als erwartet gesendet.</translation>
    </message>
    <message>
        <source>The download could not be written: %1</source>
        <translation>Der Download konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Der Server hat mit dem Status %1 geantwortet.</translation>
    </message>
    <message>
        <source>The download is incomplete.</source>
        <translation>Der Download ist unvollständig.</translation>
    </message>
</context>
<context>
    <name>update::UpdateEngine</name>
    <message>
        <source>No update address is configured.</source>
        <translation>Es ist keine Update-Adresse eingerichtet.</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address.</source>
        <translation>Die Update-Adresse ist keine sichere (https-)Adresse.</translation>
    </message>
    <message>
        <source>The installed version is not known.</source>
        <translation>Die installierte Version ist nicht bekannt.</translation>
    </message>
    <message>
        <source>The installation holds no key to check the update with.</source>
        <translation>Die Installation enthält keinen Schlüssel zum Prüfen des Updates.</translation>
    </message>
    <message>
        <source>The download folder %1 could not be prepared.</source>
        <translation>Der Download-Ordner %1 konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>The version information on the server is empty.</source>
        <translation>Die Versionsangaben auf dem Server sind leer.</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>Das Update ist fehlgeschlagen, weil der Download unvollständig ist.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the publisher.</source>
        <translation>Das heruntergeladene Update ist nicht vom Herausgeber signiert.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
</context>
</TS>
