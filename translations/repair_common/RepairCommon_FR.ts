<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>repair::AboutDlg</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>O. S.</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>Afficher la licence</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copyright © Veltran. All rights reserved.</source>
        <translation>Copyright © Veltran. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>repair::OpenForUser</name>
    <message>
        <source>The licence agreement is not in the program&apos;s folder:
%1</source>
        <translation>Le contrat de licence n'est pas dans le dossier du programme :
%1</translation>
    </message>
    <message>
        <source>No program on this computer could open it. Open it by hand:
%1</source>
        <translation>Aucun programme de cet ordinateur n'a pu l'ouvrir. Ouvrez-le vous-même :
%1</translation>
    </message>
</context>
<context>
    <name>repair::QDownloadApp</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Téléchargement des fichiers</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>La signature de la mise à jour est vérifiée avant son installation.</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Téléchargement en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Temps écoulé : </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copiés) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Débit : </translation>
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
        <translation>Une nouvelle mise à jour mineure </translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>Une nouvelle version majeure </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> est disponible. Cliquez sur Mise à jour pour continuer.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>Détails de la mise à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Aucune mise à jour disponible.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>La recherche de mises à jour a échoué.</translation>
    </message>
    <message>
        <source>Update failed 

 The downloaded update could not be started.</source>
        <translation>Échec de la mise à jour 

 La mise à jour téléchargée n'a pas pu être lancée.</translation>
    </message>
    <message>
        <source>Update failed 

 </source>
        <translation>Échec de la mise à jour 

 </translation>
    </message>
</context>
<context>
    <name>update::TransferWorker</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n'a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not allowed.</source>
        <translation>Le serveur a redirigé vers une adresse non autorisée.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>Le serveur a envoyé plus de données que prévu.</translation>
    </message>
    <message>
        <source>The download could not be written: %1</source>
        <translation>Le téléchargement n'a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Le serveur a répondu avec le statut %1.</translation>
    </message>
    <message>
        <source>The download is incomplete.</source>
        <translation>Le téléchargement est incomplet.</translation>
    </message>
</context>
<context>
    <name>update::UpdateEngine</name>
    <message>
        <source>No update address is configured.</source>
        <translation>Aucune adresse de mise à jour n'est configurée.</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address.</source>
        <translation>L'adresse de mise à jour n'est pas une adresse sécurisée (https).</translation>
    </message>
    <message>
        <source>The installed version is not known.</source>
        <translation>La version installée n'est pas connue.</translation>
    </message>
    <message>
        <source>The installation holds no key to check the update with.</source>
        <translation>L'installation ne contient aucune clé pour vérifier la mise à jour.</translation>
    </message>
    <message>
        <source>The download folder %1 could not be prepared.</source>
        <translation>Le dossier de téléchargement %1 n'a pas pu être préparé.</translation>
    </message>
    <message>
        <source>The version information on the server is empty.</source>
        <translation>Les informations de version sur le serveur sont vides.</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>La mise à jour a échoué : téléchargement partiel.</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the publisher.</source>
        <translation>La mise à jour téléchargée n'est pas signée par l'éditeur.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
</context>
</TS>
