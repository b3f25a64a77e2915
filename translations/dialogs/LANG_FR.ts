<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>FullVersionDlg</name>
        <message>
            <source>Preview</source>
            <translation>Aperçu</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>Ne plus afficher ce message</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Generating preview of files with size more than 25 MB will take some time.&lt;/p&gt;&lt;p&gt;Click 'Proceed' to preview file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L&apos;aperçu des fichiers de plus de 25 Mo prend du temps.&lt;/p&gt;&lt;p&gt;Cliquez sur « Continuer » pour afficher l&apos;aperçu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>ImageCreatedMessageDlg</name>
        <message>
            <source>Image Created</source>
            <translation>Image créée</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Imaging Successful</source>
            <translation>Image réussie</translation>
        </message>
        <message>
            <source>Image created successfully.</source>
            <translation>Image créée avec succès.</translation>
        </message>
        <message>
            <source>Imaging Aborted</source>
            <translation>Image interrompue</translation>
        </message>
        <message>
            <source>Image Aborted.</source>
            <translation>Image interrompue.</translation>
        </message>
        <message>
            <source>Case Created</source>
            <translation>Dossier créé</translation>
        </message>
        <message>
            <source>Case created successfully.</source>
            <translation>Le dossier a été créé.</translation>
        </message>
    </context>
    <context>
        <name>LowMemoryDlgBase</name>
        <message>
            <source>Low Memory</source>
            <translation>Mémoire insuffisante</translation>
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
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Le logiciel poursuit l&apos;analyse mais peut s&apos;arrêter brusquement faute de mémoire.&lt;/p&gt;&lt;p&gt;Si le programme s&apos;arrête, lancez l&apos;analyse sur un autre ordinateur doté de plus de mémoire (RAM).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarning</name>
        <message>
            <source>Continue</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>Interrompre l&apos;analyse</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Computer is low on memory.&lt;/p&gt;&lt;p&gt;To restore enough memory for program to work correctly, you may close all open applications. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La mémoire de votre ordinateur est insuffisante.&lt;/p&gt;&lt;p&gt;Pour libérer assez de mémoire pour le programme, vous pouvez fermer toutes les applications ouvertes. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>RawRecoveryMessage</name>
        <message>
            <source>Confirm Physical Disk Scan</source>
            <translation>Confirmer l&apos;analyse du disque physique</translation>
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
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In this case, selected physical disk will be scanned using the file signatures.&lt;/p&gt;&lt;p&gt;Scan results will show file names as a combination of alphanumeric characters in place of original names.&lt;/p&gt;&lt;p&gt;This option is useful when no other recovery option is successful. It is highly recommended to scan ‘Connected Drives’ before scanning a physical disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Le disque physique choisi sera analysé à l&apos;aide des signatures de fichiers.&lt;/p&gt;&lt;p&gt;Les résultats afficheront des noms faits de lettres et de chiffres à la place des noms d&apos;origine.&lt;/p&gt;&lt;p&gt;Cette option est utile quand aucune autre récupération n&apos;aboutit. Il est vivement conseillé d&apos;analyser les « Lecteurs connectés » avant un disque physique.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>SaveMessageWdgt</name>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data saved successfully at the selected destination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Les données ont été enregistrées à la destination choisie.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>View Data</source>
            <translation>Voir les données</translation>
        </message>
        <message>
            <source>View Hash</source>
            <translation>Hachage</translation>
        </message>
    </context>
    <context>
        <name>SwitchToDeepScanDialog</name>
        <message>
            <source>Deep Scan</source>
            <translation>Analyse approfondie</translation>
        </message>
        <message>
            <source>Switching to deep scan...</source>
            <translation>Passage à l&apos;analyse approfondie...</translation>
        </message>
        <message>
            <source>No data found in quick scan!</source>
            <translation>Aucune donnée trouvée par l&apos;analyse rapide !</translation>
        </message>
        <message>
            <source>Switching to deep scan to find data in selected drive.</source>
            <translation>Passage à l&apos;analyse approfondie pour trouver des données sur le lecteur choisi.</translation>
        </message>
    </context>
<context>
    <name>QObject</name>
    <message>
        <source>Total </source>
        <translation>Total </translation>
    </message>
    <message>
        <source> in </source>
        <translation> dans </translation>
    </message>
    <message>
        <source> Files</source>
        <translation> fichiers</translation>
    </message>
    <message>
        <source> Folders</source>
        <translation> dossiers</translation>
    </message>
</context>
    <context>
        <name>LabConsultDlgForBadSectorData</name>
        <message>
            <source>Bad Sectors Found</source>
            <translation>Secteurs défectueux trouvés</translation>
        </message>
        <message>
            <source>Go to Lab Services</source>
            <translation>Service de laboratoire</translation>
        </message>
        <message>
            <source>Continue Scan</source>
            <translation>Poursuivre</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>Interrompre l&apos;analyse</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Many sectors of the drive could not be read.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The drive may be physically damaged, and scanning it further can make the damage worse. Our data recovery lab can recover data from damaged drives.&lt;/p&gt;&lt;p&gt;Do you wish to continue the scan?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;De nombreux secteurs du lecteur sont illisibles.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Le lecteur est peut-être endommagé physiquement et poursuivre l&apos;analyse peut aggraver les dégâts. Notre laboratoire peut récupérer les données de lecteurs endommagés.&lt;/p&gt;&lt;p&gt;Voulez-vous poursuivre l&apos;analyse ?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>BitlockerDlg</name>
        <message>
            <source>Enter Bitlocker Password/Recovery Key</source>
            <translation>Mot de passe/clé de récupération</translation>
        </message>
        <message>
            <source>Select Bitlocker Startup Key (.BEK)</source>
            <translation>Clé de démarrage (.BEK)</translation>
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
            <source>Recover Data</source>
            <translation>Récupérer des données</translation>
        </message>
        <message>
            <source>Show Password</source>
            <translation>Afficher le mot de passe</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Parcourir</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Ouvrir un fichier</translation>
        </message>
    </context>
    <context>
        <name>ExtendedMessageDlg</name>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
</TS>
