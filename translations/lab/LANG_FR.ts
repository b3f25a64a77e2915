<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>LabDialogFrame</name>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Services de laboratoire Veltran</translation>
    </message>
</context>
<context>
    <name>LabPartnerDialog</name>
    <message>
        <source>For a free consultation :</source>
        <translation>Pour une consultation gratuite :</translation>
    </message>
    <message>
        <source>Complete the </source>
        <translation>Remplissez le </translation>
    </message>
    <message>
        <source>Web Request Form </source>
        <translation>formulaire web </translation>
    </message>
    <message>
        <source>or call</source>
        <translation>ou appelez</translation>
    </message>
    <message>
        <source>Outside of the US click here for phone numbers and web links</source>
        <translation>Hors des États-Unis, cliquez ici pour les numéros et liens web</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LabConsultDlg</name>
    <message>
        <source>Learn More</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>We also offer in-lab data recovery services where we can recover up to 100% of your data in our Class 100 Clean Room.</source>
        <translation>Nous proposons aussi des services de récupération en laboratoire : nous pouvons récupérer jusqu'à 100 % de vos données dans notre salle blanche de classe 100.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>Consultation gratuite</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Appelez-nous : </translation>
    </message>
    <message>
        <source>Whats App: </source>
        <translation>WhatsApp : </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgQuenley</name>
    <message>
        <source>We also offer-in lab data recovery services where we can recover up to 100% of your data in our state-of-the-art clean rooms. </source>
        <translation>Nous proposons aussi des services de récupération en laboratoire : nous pouvons récupérer jusqu'à 100 % de vos données dans nos salles blanches de pointe. </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForData</name>
    <message>
        <source>Not found what you are looking for?</source>
        <translation>Vous n'avez pas trouvé ce que vous cherchiez ?</translation>
    </message>
    <message>
        <source>Try our in-lab services. We recover up to 100% of your data in our Class 100 Clean Room labs.</source>
        <translation>Essayez nos services en laboratoire. Nous récupérons jusqu'à 100 % de vos données dans nos salles blanches de classe 100.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>Consultation gratuite</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Appelez-nous : </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Not finding what you are looking for? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Try our in-lab data recovery services. We can recover up to 100% of your data in our state-of-the-art clean rooms.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Vous ne trouvez pas ce que vous cherchez ? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Essayez nos services de récupération en laboratoire. Nous pouvons récupérer jusqu'à 100 % de vos données dans nos salles blanches de pointe.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorData</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Many Bad Sectors Detected.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Warning: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Your drive is responding at a slower rate indicating poor health. Further use of media may result in permanent damage. We recommend that you contact Veltran Data Recovery laboratory service team for a free consultation.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;De nombreux secteurs défectueux détectés.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Attention : &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Votre disque répond plus lentement, signe d'un mauvais état. Continuer à l'utiliser peut causer des dommages permanents. Nous vous recommandons de contacter l'équipe du laboratoire Veltran Data Recovery pour une consultation gratuite.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to lab Service</source>
        <translation>Service de laboratoire</translation>
    </message>
    <message>
        <source>I understand the Risk</source>
        <translation>Je comprends le risque</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>Poursuivre</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Arrêter l'analyse</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Bad sectors have been detected. This indicates that the drive may have internal damage.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;WARNING: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Any use of this system (including recovery software) may cause further damage to the drive and cause irretrievable data loss. Please contact product support for in-lab recovery services.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Des secteurs défectueux ont été détectés. Le disque est peut-être endommagé en interne.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;ATTENTION : &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Toute utilisation de ce système (y compris un logiciel de récupération) peut aggraver les dommages du disque et entraîner une perte de données irrémédiable. Contactez le support produit pour une récupération en laboratoire.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Abort Immediatly</source>
        <translation>Arrêter maintenant</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>Poursuivre</translation>
    </message>
</context>
<context>
    <name>LabServiceDlg</name>
    <message>
        <source>Our software can recover your data in most cases. However, sometimes the software cannot function properly due to hardware failure. Or, you might prefer an expert to recover your data.</source>
        <translation>Notre logiciel peut récupérer vos données dans la plupart des cas. Mais il arrive qu'il ne fonctionne pas correctement à cause d'une panne matérielle. Vous pouvez aussi préférer confier la récupération à un expert.</translation>
    </message>
    <message>
        <source>In these cases, we recommend Veltran Lab Services.</source>
        <translation>Dans ces cas, nous recommandons les services de laboratoire Veltran.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Appelez-nous : </translation>
    </message>
    <message>
        <source>Go to Lab Services</source>
        <translation>Service de laboratoire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In many cases, our software can help you recover your photos, videos and other types of files. However, when the storage media is damaged, our laboratory services can help. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery offers in-lab services in our state-of-the-art clean rooms. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dans bien des cas, notre logiciel vous aide à récupérer vos photos, vidéos et autres fichiers. Mais lorsque le support de stockage est endommagé, nos services de laboratoire peuvent vous aider. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery propose des services en laboratoire dans ses salles blanches de pointe. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgForRAID</name>
    <message>
        <source>Veltran offers expert RAID data recovery services from its own data recovery lab in India Click below to find out more.</source>
        <translation>Veltran propose des services experts de récupération RAID dans son propre laboratoire en Inde. Cliquez ci-dessous pour en savoir plus.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Appelez-nous : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>If your data cannot be recovered with our software due to internal damage to one or more drives, or if you prefer to seek professional help, you can trust our data recovery experts.</source>
        <translation>Si vos données ne peuvent pas être récupérées avec notre logiciel en raison de dommages internes sur un ou plusieurs disques, ou si vous préférez l'aide d'un professionnel, faites confiance à nos experts.</translation>
    </message>
    <message>
        <source>Go to Lab Service</source>
        <translation>Service de laboratoire</translation>
    </message>
</context>
</TS>
