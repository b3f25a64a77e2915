<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>GeneralWidget</name>
    <message>
        <source>Set application scaling as per system DPI</source>
        <translation>Mettre l&apos;application à l&apos;échelle du DPI système</translation>
    </message>
    <message>
        <source>The application will be scaled as per the DPI chosen in your system. Recommended while using bigger monitors.</source>
        <translation>L&apos;application sera mise à l&apos;échelle selon le DPI choisi dans votre système. Conseillé sur les grands écrans.</translation>
    </message>
    <message>
        <source>Show file preview instead of file icon</source>
        <translation>Afficher un aperçu au lieu de l&apos;icône du fichier</translation>
    </message>
    <message>
        <source>This will show preview of files in thumbnail view instead of associated file icon. This may result in slower performance.</source>
        <translation>La vue en miniatures affichera un aperçu des fichiers au lieu de leur icône. Cela peut ralentir l&apos;affichage.</translation>
    </message>
    <message>
        <source>Preview raw formats/corrupt files in safe mode</source>
        <translation>Aperçu des formats RAW/fichiers endommagés en mode sans échec</translation>
    </message>
    <message>
        <source>This option shows preview of raw formats/corrupt files in safe mode. It takes some additional time in processing.</source>
        <translation>Cette option affiche l&apos;aperçu des formats RAW et des fichiers endommagés en mode sans échec. Le traitement est un peu plus long.</translation>
    </message>
    <message>
        <source>Show message before displaying preview of large files</source>
        <translation>Prévenir avant l&apos;aperçu des fichiers volumineux</translation>
    </message>
    <message>
        <source>Skip bad blocks while creating drive image</source>
        <translation>Ignorer les blocs défectueux lors de la création d&apos;une image</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>Change theme</source>
        <translation>Changer de thème</translation>
    </message>
    <message>
        <source>Hide partitions with size less than or equals to</source>
        <translation>Masquer les partitions d&apos;une taille inférieure ou égale à</translation>
    </message>
    <message>
        <source>While searching for lost/deleted partitions, a number of small size lost/deleted partitions are listed.</source>
        <translation>La recherche de partitions perdues/supprimées en trouve souvent beaucoup de petite taille.</translation>
    </message>
    <message>
        <source>Vibrant</source>
        <translation>Éclatant</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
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
</context>
<context>
    <name>GeneralWdgt</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>Redémarrer l&apos;application</translation>
    </message>
    <message>
        <source>Restart app to let the changes take effect.</source>
        <translation>Redémarrez l&apos;application pour appliquer les modifications.</translation>
    </message>
</context>
</TS>
