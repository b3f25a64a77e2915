<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Resume Recovery</source>
        <translation>Riprendi recupero</translation>
    </message>
    <message>
        <source>Enter APFS Volume Password</source>
        <translation>Password del volume APFS</translation>
    </message>
    <message>
        <source>Select the scan information and click on 'Resume' to resume recovery.</source>
        <translation>Scegli le informazioni della scansione e fai clic su «Riprendi» per riprendere il recupero.</translation>
    </message>
    <message>
        <source>Add scan information to the list</source>
        <translation>Aggiungi informazioni di scansione all&apos;elenco</translation>
    </message>
    <message>
        <source>Remove scan information from the list</source>
        <translation>Rimuovi informazioni di scansione dall&apos;elenco</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Checking connected drives...</source>
        <translation>Verifica delle unità collegate...</translation>
    </message>
    <message>
        <source>Refreshing list...</source>
        <translation>Aggiornamento elenco...</translation>
    </message>
    <message>
        <source>Refreshing Drive List, Please wait...</source>
        <translation>Aggiornamento dell&apos;elenco unità, attendere...</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>Aggiornamento dell&apos;elenco delle unità, attendere...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>Aggiornamento unità</translation>
    </message>
    <message>
        <source>Invalid Saved Scan</source>
        <translation>Scansione salvata non valida</translation>
    </message>
    <message>
        <source>It is not a valid scan file.</source>
        <translation>Non è un file di scansione valido.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Forensic.</source>
        <translation>Seleziona un file di scansione valido creato da Veltran Data Forensic.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Forensic ToolKit.</source>
        <translation>Seleziona un file di scansione valido creato da Veltran Forensic ToolKit.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Recovery.</source>
        <translation>Seleziona un file di scansione valido creato da Veltran Data Recovery.</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Zudev Ororudod.</source>
        <translation>Seleziona un file di scansione valido creato da Veltran Zudev Ororudod.</translation>
    </message>
    <message>
        <source>Incompatible Saved Scan</source>
        <translation>Scansione salvata incompatibile</translation>
    </message>
    <message>
        <source>Selected scan information is incompatible as it was saved using an older version of the software. You need to rescan the drive to recover data.</source>
        <translation>Le informazioni di scansione selezionate non sono compatibili perché salvate con una versione precedente del software. Per recuperare i dati devi scansionare di nuovo l&apos;unità.</translation>
    </message>
    <message>
        <source>Source Not Found</source>
        <translation>Origine non trovata</translation>
    </message>
    <message>
        <source>Please make sure to connect the media whose scan information is being used for recovery.</source>
        <translation>Collega il supporto di cui si usano le informazioni di scansione per il recupero.</translation>
    </message>
    <message>
        <source>If scan information is of an image file please verify that it is present at the same location.</source>
        <translation>Se le informazioni di scansione riguardano un file immagine, verifica che si trovi ancora nella stessa posizione.</translation>
    </message>
    <message>
        <source>Drive/Media or Image Name : </source>
        <translation>Unità/supporto o nome immagine : </translation>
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
        <translation>Salva informazioni di scansione</translation>
    </message>
    <message>
        <source>Save Scan Information</source>
        <translation>Salva informazioni di scansione</translation>
    </message>
    <message>
        <source>The scan information of this source cannot be saved.</source>
        <translation>Impossibile salvare le informazioni di scansione di questa origine.</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Destinazione non valida</translation>
    </message>
    <message>
        <source>You can't save on the partition from which you are recovering data. Select a different partition to proceed.</source>
        <translation>Non puoi salvare nella partizione da cui stai recuperando i dati. Seleziona un&apos;altra partizione per continuare.</translation>
    </message>
    <message>
        <source>Saving scan information, Please wait...</source>
        <translation>Salvataggio delle informazioni di scansione, attendere...</translation>
    </message>
    <message>
        <source>Save Scan Aborted</source>
        <translation>Salvataggio scansione interrotto</translation>
    </message>
    <message>
        <source>Scan information saving aborted.</source>
        <translation>Il salvataggio delle informazioni di scansione è stato interrotto.</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>Scansione salvata</translation>
    </message>
    <message>
        <source>Scan information is saved successfully.</source>
        <translation>Informazioni di scansione salvate correttamente.</translation>
    </message>
    <message>
        <source>Scan information could not be saved.</source>
        <translation>Impossibile salvare le informazioni di scansione.</translation>
    </message>
</context>
</TS>
