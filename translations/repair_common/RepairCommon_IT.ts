<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>repair::AboutDlg</name>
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
        <source>O. S.</source>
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
        <source>Copyright © Veltran. All rights reserved.</source>
        <translation>Copyright © Veltran. Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>repair::OpenForUser</name>
    <message>
        <source>The licence agreement is not in the program&apos;s folder:
%1</source>
        <translation>Il contratto di licenza non è nella cartella del programma:
%1</translation>
    </message>
    <message>
        <source>No program on this computer could open it. Open it by hand:
%1</source>
        <translation>Nessun programma di questo computer è riuscito ad aprirlo. Aprilo a mano:
%1</translation>
    </message>
</context>
<context>
    <name>repair::QDownloadApp</name>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Download dei file</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>La firma dell'aggiornamento viene verificata prima dell'installazione.</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Avanzamento del download</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Tempo trascorso: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copiati) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Velocità di trasferimento: </translation>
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
        <translation>Un nuovo aggiornamento minore </translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>Una nuova versione principale </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> è disponibile. Fare clic su Aggiorna per continuare.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>Dettagli aggiornamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Nessun aggiornamento disponibile.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Il controllo degli aggiornamenti non è riuscito.</translation>
    </message>
    <message>
        <source>Update failed 

 The downloaded update could not be started.</source>
        <translation>Aggiornamento non riuscito 

 Impossibile avviare l'aggiornamento scaricato.</translation>
    </message>
    <message>
        <source>Update failed 

 </source>
        <translation>Aggiornamento non riuscito 

 </translation>
    </message>
</context>
<context>
    <name>update::TransferWorker</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not allowed.</source>
        <translation>Il server ha reindirizzato a un indirizzo non consentito.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>Il server ha inviato più dati del previsto.</translation>
    </message>
    <message>
        <source>The download could not be written: %1</source>
        <translation>Non è stato possibile scrivere il download: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Il server ha risposto con lo stato %1.</translation>
    </message>
    <message>
        <source>The download is incomplete.</source>
        <translation>Il download è incompleto.</translation>
    </message>
</context>
<context>
    <name>update::UpdateEngine</name>
    <message>
        <source>No update address is configured.</source>
        <translation>Nessun indirizzo di aggiornamento è configurato.</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address.</source>
        <translation>L'indirizzo di aggiornamento non è un indirizzo sicuro (https).</translation>
    </message>
    <message>
        <source>The installed version is not known.</source>
        <translation>La versione installata non è nota.</translation>
    </message>
    <message>
        <source>The installation holds no key to check the update with.</source>
        <translation>L'installazione non contiene alcuna chiave per verificare l'aggiornamento.</translation>
    </message>
    <message>
        <source>The download folder %1 could not be prepared.</source>
        <translation>Non è stato possibile preparare la cartella di download %1.</translation>
    </message>
    <message>
        <source>The version information on the server is empty.</source>
        <translation>Le informazioni sulla versione sul server sono vuote.</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>Aggiornamento non riuscito: download parziale.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the publisher.</source>
        <translation>L'aggiornamento scaricato non è firmato dall'editore.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
</context>
</TS>
