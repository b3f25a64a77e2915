<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>FullVersionDlg</name>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Fortfahren</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>Diese Meldung nicht mehr anzeigen</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Generating preview of files with size more than 25 MB will take some time.&lt;/p&gt;&lt;p&gt;Click 'Proceed' to preview file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Vorschau von Dateien über 25 MB dauert einige Zeit.&lt;/p&gt;&lt;p&gt;Klicken Sie auf „Fortfahren“, um die Vorschau anzuzeigen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>ImageCreatedMessageDlg</name>
        <message>
            <source>Image Created</source>
            <translation>Abbild erstellt</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Imaging Successful</source>
            <translation>Abbild erfolgreich</translation>
        </message>
        <message>
            <source>Image created successfully.</source>
            <translation>Abbild erfolgreich erstellt.</translation>
        </message>
        <message>
            <source>Imaging Aborted</source>
            <translation>Abbild abgebrochen</translation>
        </message>
        <message>
            <source>Image Aborted.</source>
            <translation>Abbild abgebrochen.</translation>
        </message>
        <message>
            <source>Case Created</source>
            <translation>Fall erstellt</translation>
        </message>
        <message>
            <source>Case created successfully.</source>
            <translation>Fall erfolgreich erstellt.</translation>
        </message>
    </context>
    <context>
        <name>LowMemoryDlgBase</name>
        <message>
            <source>Low Memory</source>
            <translation>Wenig Arbeitsspeicher</translation>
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
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Software setzt den Scan fort, kann aber wegen zu wenig Arbeitsspeicher plötzlich beendet werden.&lt;/p&gt;&lt;p&gt;Falls das Programm beendet wird, führen Sie den Scan auf einem anderen Computer mit mehr Arbeitsspeicher (RAM) aus.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarning</name>
        <message>
            <source>Continue</source>
            <translation>Fortsetzen</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>Scan abbrechen</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Computer is low on memory.&lt;/p&gt;&lt;p&gt;To restore enough memory for program to work correctly, you may close all open applications. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ihr Computer hat zu wenig Arbeitsspeicher.&lt;/p&gt;&lt;p&gt;Damit das Programm wieder genug Speicher hat, können Sie alle geöffneten Anwendungen schließen. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>RawRecoveryMessage</name>
        <message>
            <source>Confirm Physical Disk Scan</source>
            <translation>Scan des physischen Datenträgers bestätigen</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Fortfahren</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In this case, selected physical disk will be scanned using the file signatures.&lt;/p&gt;&lt;p&gt;Scan results will show file names as a combination of alphanumeric characters in place of original names.&lt;/p&gt;&lt;p&gt;This option is useful when no other recovery option is successful. It is highly recommended to scan ‘Connected Drives’ before scanning a physical disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In diesem Fall wird der gewählte physische Datenträger anhand der Dateisignaturen durchsucht.&lt;/p&gt;&lt;p&gt;Die Scanergebnisse zeigen statt der ursprünglichen Dateinamen Kombinationen aus Buchstaben und Ziffern.&lt;/p&gt;&lt;p&gt;Diese Option ist nützlich, wenn keine andere Wiederherstellung erfolgreich ist. Es wird dringend empfohlen, vor einem physischen Datenträger die „Verbundenen Laufwerke“ zu scannen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>SaveMessageWdgt</name>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data saved successfully at the selected destination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Daten wurden erfolgreich am gewählten Ziel gespeichert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>View Data</source>
            <translation>Daten anzeigen</translation>
        </message>
        <message>
            <source>View Hash</source>
            <translation>Hash anzeigen</translation>
        </message>
    </context>
    <context>
        <name>SwitchToDeepScanDialog</name>
        <message>
            <source>Deep Scan</source>
            <translation>Tiefenscan</translation>
        </message>
        <message>
            <source>Switching to deep scan...</source>
            <translation>Wechsel zum Tiefenscan...</translation>
        </message>
        <message>
            <source>No data found in quick scan!</source>
            <translation>Bei der Schnellsuche wurden keine Daten gefunden!</translation>
        </message>
        <message>
            <source>Switching to deep scan to find data in selected drive.</source>
            <translation>Wechsel zum Tiefenscan, um Daten auf dem ausgewählten Laufwerk zu finden.</translation>
        </message>
    </context>
<context>
    <name>QObject</name>
    <message>
        <source>Total </source>
        <translation>Insgesamt </translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
    </message>
    <message>
        <source> Files</source>
        <translation> Dateien</translation>
    </message>
    <message>
        <source> Folders</source>
        <translation> Ordnern</translation>
    </message>
</context>
    <context>
        <name>LabConsultDlgForBadSectorData</name>
        <message>
            <source>Bad Sectors Found</source>
            <translation>Fehlerhafte Sektoren gefunden</translation>
        </message>
        <message>
            <source>Go to Lab Services</source>
            <translation>Zum Labor-Service</translation>
        </message>
        <message>
            <source>Continue Scan</source>
            <translation>Scan fortsetzen</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>Scan abbrechen</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Many sectors of the drive could not be read.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The drive may be physically damaged, and scanning it further can make the damage worse. Our data recovery lab can recover data from damaged drives.&lt;/p&gt;&lt;p&gt;Do you wish to continue the scan?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Viele Sektoren des Laufwerks konnten nicht gelesen werden.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Das Laufwerk ist möglicherweise physisch beschädigt, und ein weiterer Scan kann den Schaden vergrößern. Unser Datenrettungslabor kann Daten von beschädigten Laufwerken wiederherstellen.&lt;/p&gt;&lt;p&gt;Möchten Sie den Scan fortsetzen?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>BitlockerDlg</name>
        <message>
            <source>Enter Bitlocker Password/Recovery Key</source>
            <translation>Kennwort/Wiederherstellungsschlüssel</translation>
        </message>
        <message>
            <source>Select Bitlocker Startup Key (.BEK)</source>
            <translation>Systemstartschlüssel (.BEK) wählen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>Daten wiederherstellen</translation>
        </message>
        <message>
            <source>Show Password</source>
            <translation>Kennwort anzeigen</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Durchsuchen</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Datei öffnen</translation>
        </message>
    </context>
</TS>
