<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>ForensicCalculateHashWdgt</name>
    <message>
        <source>Create Hash</source>
        <translation>Créer un hachage</translation>
    </message>
    <message>
        <source>Select files to generate hash. Click 'Continue' to proceed.</source>
        <translation>Choisissez les fichiers à hacher. Cliquez sur « Continuer » pour poursuivre.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Files to hash</source>
        <translation>Fichiers à hacher</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Choisir des fichiers</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>Ajouter des fichiers à la liste</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Add folder to the list</source>
        <translation>Ajouter un dossier à la liste</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove file from the list</source>
        <translation>Retirer le fichier de la liste</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Choisissez un ou plusieurs fichiers à ouvrir</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>ForensicHashResultWdgt</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Forensic Hash Result</source>
        <translation>Résultat du hachage forensique</translation>
    </message>
    <message>
        <source>Select a file to view hashing details. To save the hash along with the files, click 'Save' button.</source>
        <translation>Choisissez un fichier pour voir son hachage. « Enregistrer » le garde avec les fichiers.</translation>
    </message>
    <message>
        <source>Hash Details</source>
        <translation>Détails du hachage</translation>
    </message>
    <message>
        <source>Hashed files</source>
        <translation>Fichiers hachés</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File Id</source>
        <translation>ID du fichier</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>Numéro de fichier</translation>
    </message>
    <message>
        <source>Full path</source>
        <translation>Chemin complet</translation>
    </message>
    <message>
        <source>First algorithm</source>
        <translation>Premier algorithme</translation>
    </message>
    <message>
        <source>Second algorithm</source>
        <translation>Second algorithme</translation>
    </message>
    <message>
        <source>Processing file</source>
        <translation>Fichier en cours</translation>
    </message>
    <message>
        <source>This PC</source>
        <translation>Ce PC</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nom du fichier : </translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Chemin : </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Taille : </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>État : </translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Processus interrompu</translation>
    </message>
    <message>
        <source>Hash generation process aborted.</source>
        <translation>Génération du hachage interrompue.</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Processus terminé</translation>
    </message>
    <message>
        <source>Hash generation complete.</source>
        <translation>Génération du hachage terminée.</translation>
    </message>
    <message>
        <source>Abort Hashing</source>
        <translation>Interrompre le hachage</translation>
    </message>
    <message>
        <source>Hashing Process cannot be resumed from the current stage.</source>
        <translation>Le hachage ne pourra pas reprendre à partir de ce stade.</translation>
    </message>
    <message>
        <source>Do you wish to abort the hashing process?</source>
        <translation>Voulez-vous interrompre le hachage ?</translation>
    </message>
    <message>
        <source>Hashing Process Running.</source>
        <translation>Hachage en cours.</translation>
    </message>
    <message>
        <source>You need to abort process to go back.</source>
        <translation>Interrompez le processus pour revenir en arrière.</translation>
    </message>
    <message>
        <source>Hash result will be lost if you move away from this page.</source>
        <translation>Le résultat du hachage sera perdu si vous quittez cette page.</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>Voulez-vous vraiment fermer cet écran ?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Application Running.</source>
        <translation>Application en cours d'exécution.</translation>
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
        <source>Choose a valid destination to save file list with the hash values.</source>
        <translation>Choisissez une destination valide pour la liste des fichiers avec les hachages.</translation>
    </message>
    <message>
        <source>No Destination Selected</source>
        <translation>Aucune destination choisie</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>Destination non valide</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>The file name has no extension.</source>
        <translation>Le nom de fichier n'a pas d'extension.</translation>
    </message>
    <message>
        <source>The file list cannot replace a file whose hash values it lists.</source>
        <translation>La liste ne peut pas remplacer un fichier dont elle contient le hachage.</translation>
    </message>
    <message>
        <source>Total files: </source>
        <translation>Nombre total de fichiers : </translation>
    </message>
    <message>
        <source>Total files size: </source>
        <translation>Taille totale des fichiers : </translation>
    </message>
    <message>
        <source>Save hash</source>
        <translation>Enregistrer le hachage</translation>
    </message>
    <message>
        <source>The HTML list was not written.</source>
        <translation>La liste HTML n'a pas été écrite.</translation>
    </message>
    <message>
        <source>Hash values saved in the HTML.</source>
        <translation>Hachages enregistrés dans le HTML.</translation>
    </message>
    <message>
        <source>Hash saving process aborted.</source>
        <translation>Enregistrement du hachage interrompu.</translation>
    </message>
    <message numerus="yes">
        <source>%n log(s) were not written:</source>
        <translation>
            <numerusform>%n journal(aux) non écrit(s) :</numerusform>
            <numerusform>%n journal(aux) non écrit(s) :</numerusform>
        </translation>
    </message>
    <message>
        <source>Some hash logs were not written.</source>
        <translation>Certains journaux de hachage n'ont pas été écrits.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs and HTML.</source>
        <translation>Hachages enregistrés dans les journaux et le HTML.</translation>
    </message>
    <message>
        <source>Hash values saved in the logs.</source>
        <translation>Hachages enregistrés dans les journaux.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
</context>
<context>
    <name>ForensicHashSettingsWdgt</name>
    <message>
        <source>Category %1</source>
        <translation>Catégorie %1</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>Paramètres forensiques</translation>
    </message>
    <message>
        <source>Select Hash Algorithms</source>
        <translation>Choisir les algorithmes de hachage</translation>
    </message>
    <message>
        <source>Hash list folder</source>
        <translation>Dossier de la liste de hachage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be calculated using the selected algorithms. Choose any two algorithms and click 'Apply'.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Les hachages seront calculés avec les algorithmes choisis. Choisissez deux algorithmes et cliquez sur « Appliquer ».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate Hash Options</source>
        <translation>Options de génération du hachage</translation>
    </message>
    <message>
        <source>Save Hash Options</source>
        <translation>Options d'enregistrement du hachage</translation>
    </message>
    <message>
        <source>Tagging Options</source>
        <translation>Options d'étiquetage</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Options du rapport</translation>
    </message>
    <message>
        <source>Generate hash of files while scanning</source>
        <translation>Hacher les fichiers pendant l'analyse</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Additional time will be required to calculate the hash of files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Le calcul du hachage des fichiers prendra plus de temps.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate hash of files while saving</source>
        <translation>Hacher les fichiers à l'enregistrement</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saving hash values along with files will require additional time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enregistrer les hachages avec les fichiers prendra plus de temps.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don't calculate hash of system files</source>
        <translation>Ne pas hacher les fichiers système</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will save time since hash calculation of system files will be skipped.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gain de temps : le hachage des fichiers système sera ignoré.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>Enregistrer le hachage de chaque fichier séparément</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The hash value of each file will be saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Le hachage de chaque fichier sera enregistré au même emplacement.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>Exporter le hachage en HTML </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be saved with the file list as HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Les hachages seront enregistrés avec la liste des fichiers en HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save HTML in the #Root folder of recovered data</source>
        <translation>Enregistrer le HTML dans le dossier #Root des données récupérées</translation>
    </message>
    <message>
        <source>Choose different location to save HTML</source>
        <translation>Choisir un autre emplacement pour le HTML</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Change the name of tagging as per your own choice..</source>
        <translation>Renommez les étiquettes à votre convenance.</translation>
    </message>
    <message>
        <source>Include photo preview in the report</source>
        <translation>Inclure l'aperçu des photos dans le rapport</translation>
    </message>
    <message>
        <source>Prompt for evidence details if unavailable before report save</source>
        <translation>Demander les détails de la preuve s'ils manquent avant d'enregistrer le rapport</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Name of tag %1</source>
        <translation>Nom de l'étiquette %1</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>Algorithme de hachage</translation>
    </message>
    <message>
        <source>Hash algorithms marked.</source>
        <translation>Algorithmes de hachage marqués.</translation>
    </message>
    <message>
        <source>The selected hash algorithms are marked and will be used to calculate hash values.</source>
        <translation>Les algorithmes choisis sont marqués et serviront au calcul des hachages.</translation>
    </message>
    <message>
        <source>No algorithm selected.</source>
        <translation>Aucun algorithme choisi.</translation>
    </message>
    <message>
        <source>Select any two hash algorithms to calculate the hash values.</source>
        <translation>Choisissez deux algorithmes de hachage pour calculer les hachages.</translation>
    </message>
    <message>
        <source>One algorithm has been selected.</source>
        <translation>Un seul algorithme a été choisi.</translation>
    </message>
    <message>
        <source>More than two algorithms selected.</source>
        <translation>Plus de deux algorithmes choisis.</translation>
    </message>
    <message>
        <source>Select a maximum of two hash algorithms to calculate hash values.</source>
        <translation>Choisissez au plus deux algorithmes de hachage.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>The category text is empty</source>
        <translation>Le texte de catégorie est vide</translation>
    </message>
    <message>
        <source>Enter a valid category name</source>
        <translation>Saisissez un nom de catégorie valide</translation>
    </message>
    <message>
        <source>Category text exceeds 30 characters</source>
        <translation>Le texte dépasse 30 caractères</translation>
    </message>
    <message>
        <source>Enter text under 30 characters</source>
        <translation>Saisissez moins de 30 caractères</translation>
    </message>
    <message>
        <source>Category name updated</source>
        <translation>Nom de catégorie mis à jour</translation>
    </message>
    <message>
        <source>Category name has been updated successfully</source>
        <translation>Le nom de catégorie a été mis à jour</translation>
    </message>
    <message>
        <source>Category name reset</source>
        <translation>Nom de catégorie réinitialisé</translation>
    </message>
    <message>
        <source>Category name has been reset successfully</source>
        <translation>Le nom de catégorie a été réinitialisé</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>Choisir l'emplacement</translation>
    </message>
</context>
<context>
    <name>HashSaveConfirmDlg</name>
    <message>
        <source>Save Hash</source>
        <translation>Enregistrer le hachage</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>Exporter le hachage en HTML </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select location to save file list with the hash values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choisissez où enregistrer la liste des fichiers avec les hachages.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>Enregistrer le hachage de chaque fichier séparément</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash value of each file is saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Le hachage de chaque fichier est enregistré au même emplacement.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Destination of the HTML list</source>
        <translation>Destination de la liste HTML</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>Enregistrer la liste des fichiers</translation>
    </message>
</context>
</TS>
