<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Dati del prodotto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Dati di sistema</translation>
    </message>
    <message>
        <source>O.S.</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>Visualizza licenza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>© Veltran Data Recovery. All rights reserved.</source>
        <translation>© Veltran Data Recovery. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>The licence agreement could not be found in the program&apos;s folder.</source>
        <translation>Il contratto di licenza non è stato trovato nella cartella del programma.</translation>
    </message>
</context>
<context>
    <name>MoreToolsWdgt</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>Drive Monitor</source>
        <translation>Monitor unità</translation>
    </message>
    <message>
        <source>Photo Repair</source>
        <translation>Riparazione foto</translation>
    </message>
    <message>
        <source>Video Repair</source>
        <translation>Riparazione video</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Check the health of your disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Controlla lo stato del disco.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Repair corrupt photos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ripara le foto danneggiate.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Repair corrupt videos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ripara i video danneggiati.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Avvia ora</translation>
    </message>
    <message>
        <source>%1 could not be started. It is not installed in the folder of this program.</source>
        <translation>Impossibile avviare %1: non è installato nella cartella di questo programma.</translation>
    </message>
    <message>
        <source>The document of %1 could not be found in the folder of this program.</source>
        <translation>Il documento di %1 non è stato trovato nella cartella di questo programma.</translation>
    </message>
</context>
<context>
    <name>DeepScanInfoDlg</name>
    <message>
        <source>Deep Scan</source>
        <translation>Scansione approfondita</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;Deep Scan&apos; needs to be run to list deleted data. This step will clear the already displayed scan results.&lt;/p&gt;&lt;p&gt;Do you want to run &apos;Deep Scan&apos; to list deleted data?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Per elencare i dati eliminati è necessaria una «Scansione approfondita», che cancella i risultati già visualizzati.&lt;/p&gt;&lt;p&gt;Eseguire la «Scansione approfondita» per elencare i dati eliminati?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FileMask</name>
    <message>
        <source>Deleted List</source>
        <translation>Eliminati</translation>
    </message>
</context>
</TS>
