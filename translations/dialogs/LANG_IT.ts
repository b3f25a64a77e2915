<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
    <context>
        <name>FullVersionDlg</name>
        <message>
            <source>Preview</source>
            <translation>Anteprima</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Procedi</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>Non mostrare più questo messaggio</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Generating preview of files with size more than 25 MB will take some time.&lt;/p&gt;&lt;p&gt;Click 'Proceed' to preview file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L&apos;anteprima dei file di oltre 25 MB richiede tempo.&lt;/p&gt;&lt;p&gt;Fai clic su «Procedi» per visualizzare l&apos;anteprima.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>ImageCreatedMessageDlg</name>
        <message>
            <source>Image Created</source>
            <translation>Immagine creata</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Imaging Successful</source>
            <translation>Immagine riuscita</translation>
        </message>
        <message>
            <source>Image created successfully.</source>
            <translation>Immagine creata correttamente.</translation>
        </message>
        <message>
            <source>Imaging Aborted</source>
            <translation>Immagine interrotta</translation>
        </message>
        <message>
            <source>Image Aborted.</source>
            <translation>Immagine interrotta.</translation>
        </message>
        <message>
            <source>Case Created</source>
            <translation>Caso creato</translation>
        </message>
        <message>
            <source>Case created successfully.</source>
            <translation>Caso creato correttamente.</translation>
        </message>
    </context>
    <context>
        <name>LowMemoryDlgBase</name>
        <message>
            <source>Low Memory</source>
            <translation>Memoria insufficiente</translation>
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
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il software continuerà la scansione ma potrebbe chiudersi all&apos;improvviso per memoria insufficiente.&lt;/p&gt;&lt;p&gt;Se il programma si chiude, esegui la scansione su un altro computer con più memoria (RAM).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarning</name>
        <message>
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>Interrompi scansione</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Computer is low on memory.&lt;/p&gt;&lt;p&gt;To restore enough memory for program to work correctly, you may close all open applications. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La memoria del computer è insufficiente.&lt;/p&gt;&lt;p&gt;Per liberare memoria sufficiente al programma, puoi chiudere tutte le applicazioni aperte. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>RawRecoveryMessage</name>
        <message>
            <source>Confirm Physical Disk Scan</source>
            <translation>Conferma scansione del disco fisico</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Procedi</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In this case, selected physical disk will be scanned using the file signatures.&lt;/p&gt;&lt;p&gt;Scan results will show file names as a combination of alphanumeric characters in place of original names.&lt;/p&gt;&lt;p&gt;This option is useful when no other recovery option is successful. It is highly recommended to scan ‘Connected Drives’ before scanning a physical disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il disco fisico selezionato verrà scansionato tramite le firme dei file.&lt;/p&gt;&lt;p&gt;I risultati mostreranno nomi composti da lettere e cifre al posto dei nomi originali.&lt;/p&gt;&lt;p&gt;Questa opzione è utile quando nessun altro metodo di recupero funziona. Si consiglia vivamente di scansionare le «Unità collegate» prima di un disco fisico.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>SaveMessageWdgt</name>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data saved successfully at the selected destination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dati salvati correttamente nella destinazione selezionata.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>View Data</source>
            <translation>Visualizza dati</translation>
        </message>
        <message>
            <source>View Hash</source>
            <translation>Visualizza hash</translation>
        </message>
    </context>
    <context>
        <name>SwitchToDeepScanDialog</name>
        <message>
            <source>Deep Scan</source>
            <translation>Scansione approfondita</translation>
        </message>
        <message>
            <source>Switching to deep scan...</source>
            <translation>Passaggio alla scansione approfondita...</translation>
        </message>
        <message>
            <source>No data found in quick scan!</source>
            <translation>Nessun dato trovato con la scansione rapida!</translation>
        </message>
        <message>
            <source>Switching to deep scan to find data in selected drive.</source>
            <translation>Passaggio alla scansione approfondita per trovare dati nell&apos;unità selezionata.</translation>
        </message>
    </context>
<context>
    <name>QObject</name>
    <message>
        <source>Total </source>
        <translation>Totale </translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
    </message>
    <message>
        <source> Files</source>
        <translation> file</translation>
    </message>
    <message>
        <source> Folders</source>
        <translation> cartelle</translation>
    </message>
</context>
    <context>
        <name>LabConsultDlgForBadSectorData</name>
        <message>
            <source>Bad Sectors Found</source>
            <translation>Settori danneggiati trovati</translation>
        </message>
        <message>
            <source>Go to Lab Services</source>
            <translation>Vai al laboratorio</translation>
        </message>
        <message>
            <source>Continue Scan</source>
            <translation>Continua scansione</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>Interrompi scansione</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Many sectors of the drive could not be read.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The drive may be physically damaged, and scanning it further can make the damage worse. Our data recovery lab can recover data from damaged drives.&lt;/p&gt;&lt;p&gt;Do you wish to continue the scan?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Molti settori dell&apos;unità non sono leggibili.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;L&apos;unità potrebbe essere danneggiata fisicamente e proseguire la scansione può peggiorare il danno. Il nostro laboratorio può recuperare i dati da unità danneggiate.&lt;/p&gt;&lt;p&gt;Continuare la scansione?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>BitlockerDlg</name>
        <message>
            <source>Enter Bitlocker Password/Recovery Key</source>
            <translation>Password/chiave di ripristino</translation>
        </message>
        <message>
            <source>Select Bitlocker Startup Key (.BEK)</source>
            <translation>Chiave di avvio (.BEK)</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>Recupera dati</translation>
        </message>
        <message>
            <source>Show Password</source>
            <translation>Mostra password</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Sfoglia</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Apri file</translation>
        </message>
    </context>
    <context>
        <name>ExtendedMessageDlg</name>
        <message>
            <source>Yes</source>
            <translation>Sì</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
</TS>
