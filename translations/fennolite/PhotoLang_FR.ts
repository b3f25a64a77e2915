<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>QRepairThread</name>
    <message>
        <source>Repairing file </source>
        <translation>Réparation du fichier </translation>
    </message>
    <message>
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>Extrait</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Réparé</translation>
    </message>
</context>
<context>
    <name>fennolite::AboutDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepair</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>fennolite::AlreadyExistFileDlg</name>
    <message>
        <source>File Exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>Renommer en :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>Tout renommer</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>fennolite::BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Cette action efface les résultats de la réparation.
Voulez-vous revenir à l'écran précédent ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>fennolite::BackDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::BrowseRepairDlg</name>
    <message>
        <source>Select Images</source>
        <translation>Sélectionner des images</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nom du fichier</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Chemin</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> Taille (Ko)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Date de modification</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Date de création</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>Fichiers déjà ajoutés</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>Ce fichier est déjà dans la liste.</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Repair damaged photos</source>
        <translation>Réparer les photos endommagées</translation>
    </message>
    <message>
        <source>Add the photos you want to repair.</source>
        <translation>Ajoutez les photos que vous voulez réparer.</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Autres outils</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Photos to repair</source>
        <translation>Photos à réparer</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Portugais (Brésil)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>Réparation avancée

Cette option répare les images HEIC très endommagées.
Cliquez sur Suivant pour ajouter une 'image HEIC d'exemple</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> du même format. L'exemple et le HEIC endommagé ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>Réparation avancée

Cette option répare les JPEG très endommagés.
Cliquez sur Suivant pour ajouter un 'JPEG d'exemple' du même format,
pris avec le même appareil. L'exemple et les JPEG endommagés ne sont pas modifiés.</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>Le dossier existe</translation>
    </message>
    <message>
        <source>Folder Name : </source>
        <translation>Nom du dossier : </translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>Renommer en : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation>Renommer en</translation>
    </message>
</context>
<context>
    <name>fennolite::MenusToolbar</name>
    <message>
        <source>Recover Data</source>
        <translation>Récupérer des données</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Récupérer des photos</translation>
    </message>
    <message>
        <source>Repair Video</source>
        <translation>Réparer des vidéos</translation>
    </message>
    <message>
        <source>Monitor Drive</source>
        <translation>Surveiller le disque</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>%1 is not installed in %2.</source>
        <translation>%1 n'est pas installé dans %2.</translation>
    </message>
    <message>
        <source>The repaired photos are not saved yet. Do you want to leave them and start %1?</source>
        <translation>Les photos réparées ne sont pas encore enregistrées. Voulez-vous les abandonner et démarrer %1 ?</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Impossible de démarrer %1.</translation>
    </message>
</context>
<context>
    <name>fennolite::QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Téléchargement des fichiers</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Téléchargement en cours...</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>La signature de la mise à jour est vérifiée avant son installation.</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>Mise à jour installée</translation>
    </message>
    <message>
        <source>Update of Veltran Fennolite  downloaded and installed successfully.</source>
        <translation>La mise à jour de Veltran Fennolite a été téléchargée et installée.</translation>
    </message>
    <message>
        <source>Click on OK and restart </source>
        <translation>Cliquez sur OK et redémarrez </translation>
    </message>
    <message>
        <source> to run updated </source>
        <translation> pour utiliser la version à jour de </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
</context>
<context>
    <name>fennolite::QShowUpdate</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>Détails de la mise à jour</translation>
    </message>
</context>
<context>
    <name>fennolite::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n'existe pas</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier est illisible</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>no private work folder can be made</source>
        <translation>aucun dossier de travail privé ne peut être créé</translation>
    </message>
    <message>
        <source>the suffix &quot;%1&quot; is none of JPG, JPEG, jpg and jpeg</source>
        <translation>l'extension « %1 » n'est ni JPG, ni JPEG, ni jpg, ni jpeg</translation>
    </message>
    <message>
        <source>no embedded JPEG preview found</source>
        <translation>aucun aperçu JPEG intégré trouvé</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>aucune sortie</translation>
    </message>
    <message>
        <source>this file type is not repaired</source>
        <translation>ce type de fichier n'est pas réparé</translation>
    </message>
    <message>
        <source>the photo itself cannot be repaired</source>
        <translation>la photo elle-même ne peut pas être réparée</translation>
    </message>
    <message>
        <source>the file holds no JPEG data</source>
        <translation>le fichier ne contient aucune donnée JPEG</translation>
    </message>
    <message>
        <source>the file cannot be repaired</source>
        <translation>le fichier ne peut pas être réparé</translation>
    </message>
    <message>
        <source>no output decodes as an image</source>
        <translation>aucune sortie ne se décode en image</translation>
    </message>
    <message>
        <source>no embedded preview is a whole photo: %1</source>
        <translation>aucun aperçu intégré n'est une photo complète : %1</translation>
    </message>
    <message>
        <source>the sample repair gave no photo that decodes</source>
        <translation>la réparation avec l'exemple n'a donné aucune photo qui se décode</translation>
    </message>
    <message>
        <source>the rebuilt photo does not decode: %1</source>
        <translation>la photo reconstruite ne se décode pas : %1</translation>
    </message>
    <message>
        <source>the sample repair failed</source>
        <translation>la réparation avec l'exemple a échoué</translation>
    </message>
    <message>
        <source>the boxes are in neither known layout</source>
        <translation>les boîtes ne suivent aucune des deux dispositions connues</translation>
    </message>
    <message>
        <source>no item boxes to copy</source>
        <translation>aucune boîte d'éléments à copier</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>le fichier endommagé ne peut pas être lu</translation>
    </message>
    <message>
        <source>fewer slices (%1) than the layout&apos;s tiles (%2)</source>
        <translation>moins de tranches (%1) que de tuiles dans la disposition (%2)</translation>
    </message>
    <message>
        <source>slice %1 runs past the end of the file</source>
        <translation>la tranche %1 dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB</source>
        <translation>le fichier réparé dépasserait 4 GiB</translation>
    </message>
    <message>
        <source>the output cannot be created: %1</source>
        <translation>la sortie ne peut pas être créée : %1</translation>
    </message>
    <message>
        <source>the output cannot be written</source>
        <translation>la sortie ne peut pas être écrite</translation>
    </message>
    <message>
        <source>the file was not checked</source>
        <translation>le fichier n'a pas été vérifié</translation>
    </message>
    <message>
        <source>the sample cannot be read</source>
        <translation>l'exemple est illisible</translation>
    </message>
    <message>
        <source>the sample cannot be read: %1</source>
        <translation>l'exemple est illisible : %1</translation>
    </message>
    <message>
        <source>no HEVC slices in the damaged file</source>
        <translation>aucune tranche HEVC dans le fichier endommagé</translation>
    </message>
    <message>
        <source>decode failed</source>
        <translation>échec du décodage</translation>
    </message>
    <message>
        <source>no file-type box</source>
        <translation>aucune boîte de type de fichier</translation>
    </message>
    <message>
        <source>the file-type box is not at the start or its size is wrong</source>
        <translation>la boîte de type de fichier n'est pas au début ou sa taille est fausse</translation>
    </message>
    <message>
        <source>the meta box runs past the end of the file</source>
        <translation>la boîte meta dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>no item-information box inside the meta box</source>
        <translation>aucune boîte d'informations sur les éléments dans la boîte meta</translation>
    </message>
    <message>
        <source>the item boxes of the meta box are not in the known order</source>
        <translation>les boîtes d'éléments de la boîte meta ne sont pas dans l'ordre connu</translation>
    </message>
    <message>
        <source>no item-data box where the known layout has it</source>
        <translation>aucune boîte de données d'éléments là où la disposition connue la place</translation>
    </message>
    <message>
        <source>no item-location box where the known layout has it</source>
        <translation>aucune boîte d'emplacement des éléments là où la disposition connue la place</translation>
    </message>
    <message>
        <source>the media-data box runs past the end of the file</source>
        <translation>la boîte de données média dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>no meta box after the media data</source>
        <translation>aucune boîte meta après les données média</translation>
    </message>
    <message>
        <source>no item-information box where the known layout has it</source>
        <translation>aucune boîte d'informations sur les éléments là où la disposition connue la place</translation>
    </message>
    <message>
        <source>no item-data or item-reference box where the known layout has it</source>
        <translation>aucune boîte de données d'éléments ou de références d'éléments là où la disposition connue la place</translation>
    </message>
    <message>
        <source>neither a meta box nor a media-data box follows the file-type box</source>
        <translation>ni boîte meta ni boîte de données média ne suit la boîte de type de fichier</translation>
    </message>
    <message>
        <source>no HEVC slices of a known camera layout</source>
        <translation>aucune tranche HEVC d'une disposition d'appareil connue</translation>
    </message>
    <message>
        <source>%1 slices: no known capture layout</source>
        <translation>%1 tranches : aucune disposition de capture connue</translation>
    </message>
    <message>
        <source>%1 slices: no capture layout of this box layout</source>
        <translation>%1 tranches : aucune disposition de capture pour cette disposition des boîtes</translation>
    </message>
    <message>
        <source>%1 items do not fit the capture layout</source>
        <translation>%1 éléments ne correspondent pas à la disposition de capture</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>the photo&apos;s own tables or frame header are lost (only its thumbnail&apos;s are left)</source>
        <translation>les tables ou l'en-tête de trame propres à la photo sont perdus (seuls ceux de sa miniature subsistent)</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost: nothing of it is left but its thumbnail</source>
        <translation>l'image de la photo est perdue : il n'en reste que sa miniature</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost, and its thumbnail is damaged: nothing of it is left whole</source>
        <translation>l'image de la photo est perdue et sa miniature est endommagée : il n'en reste rien d'entier</translation>
    </message>
    <message>
        <source>the photo is arithmetic-coded, and arithmetic coding is not repaired</source>
        <translation>la photo utilise le codage arithmétique, qui n'est pas réparé</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost</source>
        <translation>l'en-tête de la photo est perdu</translation>
    </message>
    <message>
        <source>the picture behind it is another photo&apos;s</source>
        <translation>l'image qui suit appartient à une autre photo</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost: no tables, frame header and scan header that lead to its data are left</source>
        <translation>l'en-tête de la photo est perdu : il ne reste ni tables, ni en-tête de trame, ni en-tête de balayage menant à ses données</translation>
    </message>
    <message>
        <source>the start of its scan data is lost with its header: the picture is shifted</source>
        <translation>le début de ses données de balayage est perdu avec son en-tête : l'image est décalée</translation>
    </message>
    <message>
        <source>a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)</source>
        <translation>une image placée après la photo est enregistrée à part (il ne reste aucun index multi-image pour dire à quelle photo elle appartient)</translation>
    </message>
    <message>
        <source>the pictures behind the photo cannot be written</source>
        <translation>les images placées après la photo ne peuvent pas être écrites</translation>
    </message>
    <message>
        <source>the repaired photo cannot be read</source>
        <translation>la photo réparée est illisible</translation>
    </message>
    <message>
        <source>the repaired photo has no start marker</source>
        <translation>la photo réparée n'a pas de marqueur de début</translation>
    </message>
    <message>
        <source>the repaired photo has no frame header</source>
        <translation>la photo réparée n'a pas d'en-tête de trame</translation>
    </message>
    <message>
        <source>a quantization table that the photo&apos;s frame uses is lost</source>
        <translation>une table de quantification utilisée par la trame de la photo est perdue</translation>
    </message>
    <message>
        <source>a quantization table of the photo is lost (it holds zero values) and no known table matches the surviving one</source>
        <translation>une table de quantification de la photo est perdue (elle contient des valeurs nulles) et aucune table connue ne correspond à celle qui subsiste</translation>
    </message>
    <message>
        <source>the repaired photo does not decode</source>
        <translation>la photo réparée ne se décode pas</translation>
    </message>
    <message>
        <source>the frame header gives %1x%2 pixels, more than the photo&apos;s data can fill (%3 rows at most): the frame header is damaged</source>
        <translation>l'en-tête de trame indique %1x%2 pixels, plus que les données de la photo ne peuvent remplir (%3 lignes au plus) : l'en-tête de trame est endommagé</translation>
    </message>
    <message>
        <source>the repaired photo decodes to flat grey or noise over %1 % of it: its picture data is lost or does not fit its header</source>
        <translation>la photo réparée se décode en gris uni ou en bruit sur %1 % de sa surface : ses données d'image sont perdues ou ne correspondent pas à son en-tête</translation>
    </message>
    <message>
        <source>the repaired photo decodes at %1x%2, its frame header gives %3x%4</source>
        <translation>la photo réparée se décode en %1x%2, son en-tête de trame indique %3x%4</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: with its header (%1x%2 pixels) the photo&apos;s rows come out scrambled</source>
        <translation>l'échantillon ne correspond pas à cette photo : avec son en-tête (%1x%2 pixels), les lignes de la photo sortent mélangées</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are of another quality (the photo&apos;s colours come out beyond what a picture can hold)</source>
        <translation>l'échantillon ne correspond pas à cette photo : ses tables de quantification sont d'une autre qualité (les couleurs de la photo dépassent ce qu'une image peut contenir)</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are not the photo&apos;s (the steps between the photo&apos;s blocks do not follow their detail)</source>
        <translation>l'échantillon ne correspond pas à cette photo : ses tables de quantification ne sont pas celles de la photo (les sauts entre les blocs de la photo ne suivent pas leurs détails)</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is damaged (it lists a symbol twice): %1</source>
        <translation>une table de Huffman de la photo est endommagée (elle liste un symbole deux fois) : %1</translation>
    </message>
    <message>
        <source>the Huffman tables are lost or damaged and the standard ones do not fit: %1</source>
        <translation>les tables de Huffman sont perdues ou endommagées et les tables standard ne conviennent pas : %1</translation>
    </message>
    <message>
        <source>the photo&apos;s header is broken</source>
        <translation>l'en-tête de la photo est corrompu</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is broken</source>
        <translation>une table de Huffman de la photo est corrompue</translation>
    </message>
    <message>
        <source>the photo&apos;s frame or scan header is broken</source>
        <translation>l'en-tête de trame ou de balayage de la photo est corrompu</translation>
    </message>
    <message>
        <source>the photo&apos;s scan header names no component of its frame</source>
        <translation>l'en-tête de balayage de la photo ne désigne aucune composante de sa trame</translation>
    </message>
    <message>
        <source>a Huffman table the photo uses is missing</source>
        <translation>une table de Huffman utilisée par la photo est absente</translation>
    </message>
    <message>
        <source>the photo has no scan</source>
        <translation>la photo n'a aucun balayage</translation>
    </message>
    <message>
        <source>the photo cannot be read</source>
        <translation>la photo est illisible</translation>
    </message>
    <message>
        <source>a restart marker of the photo&apos;s data is missing</source>
        <translation>un marqueur de redémarrage des données de la photo est absent</translation>
    </message>
    <message>
        <source>the photo&apos;s data does not decode with its Huffman tables</source>
        <translation>les données de la photo ne se décodent pas avec ses tables de Huffman</translation>
    </message>
    <message>
        <source>the photo&apos;s data ends before its last block</source>
        <translation>les données de la photo s'arrêtent avant son dernier bloc</translation>
    </message>
    <message>
        <source>the lower %1 % is lost</source>
        <translation>les %1 % inférieurs sont perdus</translation>
    </message>
    <message>
        <source>no damage was found in the photo&apos;s structure or data</source>
        <translation>aucun dommage n'a été trouvé dans la structure ni dans les données de la photo</translation>
    </message>
    <message>
        <source>only part of its first scan survives, the photo is blurred</source>
        <translation>seule une partie de son premier balayage subsiste, la photo est floue</translation>
    </message>
    <message>
        <source>only part of the first of its %1 scans survives, the photo is blurred</source>
        <translation>seule une partie du premier de ses %1 balayages subsiste, la photo est floue</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive, the photo is blurred</source>
        <translation>seuls les %1 premiers balayages sur %2 subsistent, la photo est floue</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive whole, the photo is blurred</source>
        <translation>seuls les %1 premiers balayages sur %2 subsistent en entier, la photo est floue</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive, the photo is blurred</source>
        <translation>seuls %1 de ses %2 balayages subsistent, la photo est floue</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive whole, the photo is blurred</source>
        <translation>seuls %1 de ses %2 balayages subsistent en entier, la photo est floue</translation>
    </message>
    <message>
        <source>only %1 scans survive, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>seuls %1 balayages subsistent, les détails fins de la photo sont perdus (floue)</translation>
    </message>
    <message>
        <source>only %1 scans survive whole, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>seuls %1 balayages subsistent en entier, les détails fins de la photo sont perdus (floue)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo (the lower 100 %)</source>
        <translation>ses détails grossiers sont perdus sur toute la photo (les 100 % inférieurs)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo</source>
        <translation>ses détails grossiers sont perdus sur toute la photo</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo, which is off from row %1 (the lower %2 %)</source>
        <translation>ses détails grossiers sont perdus sur toute la photo, qui s'écarte à partir de la ligne %1 (les %2 % inférieurs)</translation>
    </message>
    <message>
        <source>%1 of its scans survive only above row %2, the photo is blurred below it (the lower %3 %)</source>
        <translation>%1 de ses balayages ne subsistent qu'au-dessus de la ligne %2, la photo est floue en dessous (les %3 % inférieurs)</translation>
    </message>
    <message>
        <source>%1 of its scans do not decode with their tables, noise lies over the photo</source>
        <translation>%1 de ses balayages ne se décodent pas avec leurs tables, du bruit recouvre la photo</translation>
    </message>
    <message>
        <source>the lower %1 % is in wrong colours</source>
        <translation>les %1 % inférieurs ont des couleurs fausses</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are in wrong colours</source>
        <translation>les lignes %1-%2 sur %3 ont des couleurs fausses</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are lost</source>
        <translation>les lignes %1-%2 sur %3 sont perdues</translation>
    </message>
    <message>
        <source>the other picture of its stereo pair</source>
        <translation>l'autre image de sa paire stéréo</translation>
    </message>
    <message>
        <source>picture %1 of its multi-picture index (an HDR gain map or another view)</source>
        <translation>l'image %1 de son index multi-image (une carte de gain HDR ou une autre vue)</translation>
    </message>
    <message>
        <source>its picture</source>
        <translation>son image</translation>
    </message>
    <message>
        <source>its HDR gain map</source>
        <translation>sa carte de gain HDR</translation>
    </message>
    <message>
        <source>an auxiliary picture</source>
        <translation>une image auxiliaire</translation>
    </message>
    <message>
        <source>its thumbnail</source>
        <translation>sa miniature</translation>
    </message>
    <message>
        <source>its EXIF data</source>
        <translation>ses données EXIF</translation>
    </message>
    <message>
        <source>its XMP data</source>
        <translation>ses données XMP</translation>
    </message>
    <message>
        <source>its ICC profile</source>
        <translation>sa définition des couleurs (profil ICC)</translation>
    </message>
    <message>
        <source>its Photoshop data</source>
        <translation>sa section Photoshop (données IPTC)</translation>
    </message>
    <message>
        <source>its comment</source>
        <translation>sa note de commentaire</translation>
    </message>
    <message>
        <source>its rotation</source>
        <translation>sa rotation</translation>
    </message>
    <message>
        <source>taken from the sample: %1</source>
        <translation>repris de l'échantillon : %1</translation>
    </message>
    <message>
        <source>its quantization tables</source>
        <translation>ses tables de quantification</translation>
    </message>
    <message>
        <source>its frame header</source>
        <translation>son en-tête de trame</translation>
    </message>
    <message>
        <source>its Huffman tables</source>
        <translation>ses tables de Huffman</translation>
    </message>
    <message>
        <source>its restart interval</source>
        <translation>son intervalle de redémarrage</translation>
    </message>
    <message>
        <source>its scan header</source>
        <translation>son en-tête de balayage</translation>
    </message>
    <message>
        <source>its picture may be decoded with the sample&apos;s settings, not its own</source>
        <translation>l'image est peut-être décodée avec les réglages de l'échantillon, non avec les siens</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its picture settings are not the photo&apos;s (no tile of the picture decodes whole with them)</source>
        <translation>l'échantillon ne correspond pas à cette photo : ses réglages d'image ne sont pas ceux de la photo (aucune tuile de l'image ne se décode entièrement avec eux)</translation>
    </message>
    <message>
        <source>item %1 (%2)</source>
        <translation>l'élément %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is damaged (tile %2 of %3)</source>
        <translation>%1 est endommagée (tuile %2 sur %3)</translation>
    </message>
    <message>
        <source>%1 is damaged (tiles %2 of %3)</source>
        <translation>%1 est endommagée (tuiles %2 sur %3)</translation>
    </message>
    <message>
        <source>%1 is damaged or lost</source>
        <translation>%1 est endommagée ou perdue</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 est endommagée</translation>
    </message>
    <message>
        <source>%1 is saved on its own</source>
        <translation>%1 est enregistrée à part</translation>
    </message>
    <message>
        <source>not found in the file: %1</source>
        <translation>le fichier ne contient pas : %1</translation>
    </message>
    <message>
        <source>sample: %1</source>
        <translation>exemple : %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>fennolite::ReferenceFileDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ajouter un JPEG d'exemple :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>Appliquer à tous les JPEG du même format.</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>Ajouter un HEIC d'exemple :</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>Ajouter un JPEG d'exemple :</translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation>Fichier d'exemple</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairPage</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Show Thumbnail</source>
        <translation>Afficher la miniature</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Enregistrer les fichiers réparés</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nom du fichier</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> Type</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> Résolution</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Repaired photos</source>
        <translation>Photos réparées</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairRun</name>
    <message>
        <source>Not changed: %1</source>
        <translation>Non modifié : %1</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Réparé</translation>
    </message>
    <message>
        <source>Repaired: the lower %1 % is lost</source>
        <translation>Réparé : les %1 % inférieurs sont perdus</translation>
    </message>
    <message>
        <source>Repaired: %1</source>
        <translation>Réparé: %1</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Fichier vide</translation>
    </message>
    <message>
        <source>Not a photo</source>
        <translation>Pas une photo</translation>
    </message>
    <message>
        <source>Not repaired</source>
        <translation>Non réparé</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>Non réparé: %1</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>Cliquez sur 'Enregistrer les fichiers réparés' pour enregistrer vos photos réparées. Cliquez sur un fichier pour l'afficher. </translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>Réparation des photos choisies</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>Cela peut prendre un moment selon le nombre et la taille des photos. Veuillez patienter jusqu'à la fin.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Repair process stopped.</source>
        <translation>Réparation arrêtée.</translation>
    </message>
    <message>
        <source>Repair with the sample failed.</source>
        <translation>La réparation avec l'exemple a échoué.</translation>
    </message>
    <message>
        <source>Repair with the sample failed for %1 of %2 photos.</source>
        <translation>La réparation avec l'exemple a échoué pour %1 photo(s) sur %2.</translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>Réparation terminée.</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Réparation avancée</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>The preview of this HEIC file is not supported.</source>
        <translation>L'aperçu de ce fichier HEIC n'est pas pris en charge.</translation>
    </message>
    <message>
        <source>Click a repaired file to preview it.</source>
        <translation>Cliquez sur un fichier réparé pour l'afficher.</translation>
    </message>
    <message>
        <source>Row action of %1</source>
        <translation>Action de la ligne %1</translation>
    </message>
    <message>
        <source>Repair Stopped</source>
        <translation>Réparation arrêtée</translation>
    </message>
    <message>
        <source>Repair process stopped.

The photos repaired before the stop are listed and can be saved.</source>
        <translation>Réparation arrêtée.

Les photos réparées avant l'arrêt sont listées et peuvent être enregistrées.</translation>
    </message>
    <message>
        <source>Repair Failed</source>
        <translation>Échec de la réparation</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>Réparation terminée</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>Réparation terminée.

Les miniatures sont nommées 'nomfichier_Tx' si elles existent.
Ce sont de petites images des grands JPEG.</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>%1 of %2 image(s) could not be saved:</source>
        <translation>%1 image(s) sur %2 n'ont pas pu être enregistrée(s) :</translation>
    </message>
</context>
<context>
    <name>fennolite::SavingFinishDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Cliquez ici</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to open containing folder.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;pour ouvrir le dossier.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Saving Complete</source>
        <translation>Enregistrement terminé</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>Image(s) enregistrée(s).</translation>
    </message>
    <message>
        <source>to open containing folder.</source>
        <translation>pour ouvrir le dossier.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open the saved folder</source>
        <translation>Ouvrir le dossier enregistré</translation>
    </message>
</context>
<context>
    <name>fennolite::StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>Arrêter la réparation</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. Photos already repaired are kept.</source>
        <translation>Le processus ne pourra pas reprendre. Les photos déjà réparées sont conservées.</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Voulez-vous arrêter le processus en cours ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>fennolite::repairFinishDialog</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>Réparation terminée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
