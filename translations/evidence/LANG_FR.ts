<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>EvidenceOnSavingDlg</name>
    <message>
        <source>Evidence Details</source>
        <translation>Détails de la preuve</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>Numéro de dossier</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>Numéro de preuve</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>Nom de l'examinateur</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>Description unique</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>Saisissez un numéro de dossier.</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>Saisissez un numéro de preuve.</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>Saisissez le nom de l'examinateur.</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>Saisissez une description unique.</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>Saisissez des notes sur le dossier.</translation>
    </message>
</context>
<context>
    <name>TaggingWdgt</name>
    <message>
        <source>Category 1</source>
        <translation>Catégorie 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Catégorie 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Catégorie 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Catégorie 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>Catégorie 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>Catégorie 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>Catégorie 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Signet</translation>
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
        <source>Select Tags</source>
        <translation>Choisir les étiquettes</translation>
    </message>
</context>
<context>
    <name>EvidenceOnSavingWdgt</name>
    <message>
        <source>Fill details for report &amp; click on 'Save &amp; Continue' to proceed.</source>
        <translation>Remplissez les détails puis cliquez sur « Enregistrer ».</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>Numéro de dossier :</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>N° de preuve :</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>Examinateur :</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Don't show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Skip &amp;&amp; Continue</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Continue</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Creating fresh list...</source>
        <translation>Création d'une nouvelle liste...</translation>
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
        <source>No tagged items found...</source>
        <translation>Aucun élément étiqueté...</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>Exporter la liste des fichiers</translation>
    </message>
    <message>
        <source>File list exported successfully.</source>
        <translation>La liste des fichiers a été exportée.</translation>
    </message>
    <message>
        <source>The file list could not be written: %1</source>
        <translation>Impossible d'écrire la liste des fichiers : %1</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>Enregistrer la liste des fichiers</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>Catégorie 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Catégorie 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Catégorie 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Catégorie 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>Catégorie 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>Catégorie 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>Catégorie 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Signet</translation>
    </message>
</context>
</TS>
