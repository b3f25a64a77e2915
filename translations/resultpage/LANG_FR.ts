<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scanning</source>
        <translation>Analyse en cours</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>Disque sans nom</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Phase 1 of 1</source>
        <translation>Phase 1 sur 1</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Change the item view type</source>
        <translation>Changer l&apos;affichage des éléments</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+9 sort the list by its first to ninth column.</source>
        <translation>Ctrl+1 à Ctrl+9 trient la liste selon sa première à sa neuvième colonne.</translation>
    </message>
    <message>
        <source>Stop showing items</source>
        <translation>Ne plus afficher les éléments</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>Fermer la recherche</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Services de laboratoire Veltran</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>Enregistrer l&apos;analyse</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>Exporter la liste des fichiers</translation>
    </message>
    <message>
        <source>Generate Hash</source>
        <translation>Générer le hachage</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>Envoyer une demande d&apos;assistance</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>&amp;Recover...</source>
        <translation>&amp;Récupérer...</translation>
    </message>
    <message>
        <source>Classic List</source>
        <translation>Liste classique</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Deleted List</source>
        <translation>Supprimés</translation>
    </message>
    <message>
        <source>Tag List</source>
        <translation>Liste des marques</translation>
    </message>
    <message>
        <source>No deleted data found...</source>
        <translation>Aucune donnée supprimée trouvée...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>Aucun élément étiqueté...</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Analyse approfondie</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Cliquez ici</translation>
    </message>
    <message>
        <source>Scanning details</source>
        <translation>Détails de l&apos;analyse</translation>
    </message>
    <message>
        <source>If you can't find the desired files in the search result above, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>Si vous ne trouvez pas les fichiers voulus dans le résultat ci-dessus, cliquez sur « Analyse approfondie » pour une analyse plus poussée.</translation>
    </message>
    <message>
        <source>Click here to show the complete scanning details</source>
        <translation>Cliquez ici pour afficher tous les détails de l&apos;analyse</translation>
    </message>
    <message>
        <source>Looking In:</source>
        <translation>Recherche dans :</translation>
    </message>
    <message>
        <source>Scanning Status:</source>
        <translation>État de l&apos;analyse :</translation>
    </message>
    <message>
        <source>Files Found:</source>
        <translation>Fichiers trouvés :</translation>
    </message>
    <message>
        <source>Scanning for files &amp; folders...</source>
        <translation>Recherche de fichiers et dossiers...</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>Scanning under progress, please wait...</source>
        <translation>Analyse en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Software is looking for your recoverable files.</source>
        <translation>Le logiciel recherche vos fichiers récupérables.</translation>
    </message>
    <message>
        <source>This may take some time depending on the size and condition of your storage media.</source>
        <translation>Cela peut prendre du temps selon la taille et l&apos;état de votre support.</translation>
    </message>
    <message>
        <source>Software is searching critical information and this process cannot be aborted.</source>
        <translation>Le logiciel recherche des informations essentielles ; ce processus ne peut pas être interrompu.</translation>
    </message>
    <message>
        <source>Software is looking for critical information and this process cannot be aborted.</source>
        <translation>Le logiciel lit des informations essentielles ; ce processus ne peut pas être interrompu.</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Veuillez patienter.</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Interrompre l&apos;analyse</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>L&apos;analyse ne pourra pas reprendre à cette étape.</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>Voulez-vous interrompre l&apos;analyse ?</translation>
    </message>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>Analyse terminée avec succès !</translation>
    </message>
    <message>
        <source>Scanning Aborted</source>
        <translation>Analyse interrompue</translation>
    </message>
    <message>
        <source>The source could not be scanned.</source>
        <translation>La source n&apos;a pas pu être analysée.</translation>
    </message>
    <message>
        <source>Bad Sectors</source>
        <translation>Secteurs défectueux</translation>
    </message>
    <message>
        <source>Too many sectors of the source could not be read.</source>
        <translation>Trop de secteurs de la source sont illisibles.</translation>
    </message>
    <message>
        <source>Do you wish to continue the scanning process?</source>
        <translation>Voulez-vous poursuivre l&apos;analyse ?</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>time</source>
        <translation>temps</translation>
    </message>
    <message>
        <source>elapsed</source>
        <translation>écoulé</translation>
    </message>
    <message>
        <source>left</source>
        <translation>restant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Scan Process Running.</source>
        <translation>Analyse en cours.</translation>
    </message>
    <message>
        <source>You need to abort scanning to go back.</source>
        <translation>Interrompez l&apos;analyse pour revenir en arrière.</translation>
    </message>
    <message>
        <source>Scan result will be lost if you move away from this page.</source>
        <translation>Le résultat de l&apos;analyse sera perdu si vous quittez cette page.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>Voulez-vous vraiment fermer cet écran ?</translation>
    </message>
    <message>
        <source>Save Scan Information?</source>
        <translation>Enregistrer les informations d&apos;analyse ?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>Cliquez sur Oui si vous souhaitez reprendre la récupération plus tard.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Application Running.</source>
        <translation>Application en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Please halt the current process to Exit.</source>
        <translation>Arrêtez le processus en cours pour quitter.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>Voulez-vous fermer Veltran Zudev Ororudod ?</translation>
    </message>
    <message>
        <source>To list deleted data,</source>
        <translation>Pour lister les données supprimées,</translation>
    </message>
    <message>
        <source>Creating fresh filter list...</source>
        <translation>Création d&apos;une nouvelle liste de filtres...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>Suppression des doublons...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>Filtrage des fichiers...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>Marquage des éléments...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>Mise à jour de la liste...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Deleted File</source>
        <translation>Fichier supprimé</translation>
    </message>
    <message>
        <source>Deleted Folder</source>
        <translation>Dossier supprimé</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>NO EXTENSION FILES</source>
        <translation>FICHIERS SANS EXTENSION</translation>
    </message>
    <message>
        <source>Software is listing all recoverable data for your preview.</source>
        <translation>Le logiciel liste toutes les données récupérables pour l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Forensic Report</source>
        <translation>Rapport forensique</translation>
    </message>
    <message>
        <source>Saving Forensic Report...</source>
        <translation>Enregistrement du rapport forensique...</translation>
    </message>
    <message>
        <source>Getting file details...</source>
        <translation>Lecture des détails du fichier...</translation>
    </message>
    <message>
        <source>Select Data</source>
        <translation>Sélectionner des données</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>Aucun fichier sélectionné.</translation>
    </message>
    <message>
        <source>Select files/folders in the scan result, that you wish to recover.</source>
        <translation>Sélectionnez dans le résultat de l&apos;analyse les fichiers/dossiers que vous souhaitez récupérer.</translation>
    </message>
    <message>
        <source>Choose a valid destination to save data.</source>
        <translation>Choisissez une destination valide pour enregistrer les données.</translation>
    </message>
    <message>
        <source>Hash creation of the selected files has been aborted.</source>
        <translation>La création du hachage des fichiers sélectionnés a été interrompue.</translation>
    </message>
    <message>
        <source>Hash of selected files created successfully. Refresh the folder or choose it again to view the file hashes.</source>
        <translation>Hachage des fichiers sélectionnés créé. Actualisez le dossier ou choisissez-le à nouveau pour voir les hachages.</translation>
    </message>
    <message>
        <source>Hashes for all selected files will be created using the hashing algorithm specified in the Forensic Settings.</source>
        <translation>Les hachages de tous les fichiers sélectionnés seront créés avec l&apos;algorithme défini dans les Paramètres forensiques.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Saving process aborted</source>
        <translation>Enregistrement interrompu</translation>
    </message>
    <message>
        <source>Saving stopped: %1</source>
        <translation>Enregistrement arrêté : %1</translation>
    </message>
    <message>
        <source>Select files to generate hashes using the specified hashing algorithm in Forensic Settings.</source>
        <translation>Sélectionnez des fichiers pour générer leurs hachages avec l&apos;algorithme défini dans les Paramètres forensiques.</translation>
    </message>
    <message>
        <source>The HTML hash list could not be written: %1</source>
        <translation>La liste des hachages HTML n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>The selected destination cannot be written to. Select a different folder to proceed.</source>
        <translation>Impossible d&apos;écrire dans la destination choisie. Choisissez un autre dossier pour continuer.</translation>
    </message>
    <message>
        <source>This will generate the hash for all selected files.</source>
        <translation>Le hachage de tous les fichiers sélectionnés va être généré.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>No Data Found</source>
        <translation>Aucune donnée trouvée</translation>
    </message>
    <message>
        <source>No data found after scanning media.</source>
        <translation>Aucune donnée trouvée après l&apos;analyse du support.</translation>
    </message>
    <message>
        <source>Scan Aborted</source>
        <translation>Analyse interrompue</translation>
    </message>
    <message>
        <source>Scanning process aborted.</source>
        <translation>Le processus d&apos;analyse a été interrompu.</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>Échec de l&apos;analyse</translation>
    </message>
    <message>
        <source>Failed to scan encrypted drive.</source>
        <translation>Impossible d&apos;analyser le lecteur chiffré.</translation>
    </message>
    <message>
        <source>Failed to validate the structure of APFS encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
        <translation>Impossible de valider la structure du lecteur chiffré APFS. La structure du lecteur est endommagée ou le mot de passe n&apos;est pas valide.</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Marked </source>
        <translation>Marqués </translation>
    </message>
    <message>
        <source> in</source>
        <translation> dans</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>dossiers</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>fichiers trouvés dans</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>de données récupérables.</translation>
    </message>
    <message>
        <source>Updating list, Please wait...</source>
        <translation>Mise à jour de la liste, veuillez patienter...</translation>
    </message>
    <message>
        <source>Updating list</source>
        <translation>Mise à jour de la liste</translation>
    </message>
    <message>
        <source>Cleaning temporary list, Please wait...</source>
        <translation>Nettoyage de la liste temporaire, veuillez patienter...</translation>
    </message>
    <message>
        <source>Cleaning List</source>
        <translation>Nettoyage de la liste</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Blank Media</source>
        <translation>Support vierge</translation>
    </message>
</context>
<context>
    <name>CustomHeader</name>
    <message>
        <source>Check all</source>
        <translation>Tout cocher</translation>
    </message>
</context>
<context>
    <name>FindFile</name>
    <message>
        <source>No matching entries found.</source>
        <translation>Aucune entrée correspondante trouvée.</translation>
    </message>
    <message>
        <source>No more matching entries found.</source>
        <translation>Aucune autre entrée correspondante trouvée.</translation>
    </message>
</context>
</TS>
