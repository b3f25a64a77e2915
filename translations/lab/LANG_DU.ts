<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>LabDialogFrame</name>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran laboratoriumdiensten</translation>
    </message>
</context>
<context>
    <name>LabPartnerDialog</name>
    <message>
        <source>For a free consultation :</source>
        <translation>Voor een gratis consult:</translation>
    </message>
    <message>
        <source>Complete the </source>
        <translation>Vul het </translation>
    </message>
    <message>
        <source>Web Request Form </source>
        <translation>webformulier in </translation>
    </message>
    <message>
        <source>or call</source>
        <translation>of bel</translation>
    </message>
    <message>
        <source>Outside of the US click here for phone numbers and web links</source>
        <translation>Buiten de VS: klik hier voor telefoonnummers en weblinks</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>LabConsultDlg</name>
    <message>
        <source>Learn More</source>
        <translation>Meer info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Dit bericht niet meer weergeven</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>We also offer in-lab data recovery services where we can recover up to 100% of your data in our Class 100 Clean Room.</source>
        <translation>We bieden ook gegevensherstel in ons lab: we kunnen tot 100% van uw gegevens herstellen in onze cleanroom van klasse 100.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>Gratis consult</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Bel ons: </translation>
    </message>
    <message>
        <source>Whats App: </source>
        <translation>WhatsApp: </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgQuenley</name>
    <message>
        <source>We also offer-in lab data recovery services where we can recover up to 100% of your data in our state-of-the-art clean rooms. </source>
        <translation>We bieden ook gegevensherstel in ons lab: we kunnen tot 100% van uw gegevens herstellen in onze moderne cleanrooms. </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForData</name>
    <message>
        <source>Not found what you are looking for?</source>
        <translation>Niet gevonden wat u zocht?</translation>
    </message>
    <message>
        <source>Try our in-lab services. We recover up to 100% of your data in our Class 100 Clean Room labs.</source>
        <translation>Probeer onze labdiensten. We herstellen tot 100% van uw gegevens in onze cleanroomlabs van klasse 100.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>Gratis consult</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Bel ons: </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Not finding what you are looking for? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Try our in-lab data recovery services. We can recover up to 100% of your data in our state-of-the-art clean rooms.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Vindt u niet wat u zoekt? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Probeer ons gegevensherstel in het lab. We kunnen tot 100% van uw gegevens herstellen in onze moderne cleanrooms.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorData</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Many Bad Sectors Detected.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Warning: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Your drive is responding at a slower rate indicating poor health. Further use of media may result in permanent damage. We recommend that you contact Veltran Data Recovery laboratory service team for a free consultation.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Veel beschadigde sectoren gevonden.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Waarschuwing: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Uw station reageert trager, wat op een slechte staat wijst. Verder gebruik kan blijvende schade veroorzaken. We raden u aan contact op te nemen met het labteam van Veltran Data Recovery voor een gratis consult.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to lab Service</source>
        <translation>Naar labservice</translation>
    </message>
    <message>
        <source>I understand the Risk</source>
        <translation>Ik begrijp het risico</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>Scan voortzetten</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Scan afbreken</translation>
    </message>
    <message>
        <source>or</source>
        <translation>of</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Bad sectors have been detected. This indicates that the drive may have internal damage.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;WARNING: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Any use of this system (including recovery software) may cause further damage to the drive and cause irretrievable data loss. Please contact product support for in-lab recovery services.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Er zijn beschadigde sectoren gevonden. Het station is mogelijk inwendig beschadigd.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;WAARSCHUWING: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Elk gebruik van dit systeem (ook herstelsoftware) kan het station verder beschadigen en tot onherstelbaar gegevensverlies leiden. Neem contact op met de productondersteuning voor gegevensherstel in het lab.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Abort Immediatly</source>
        <translation>Direct afbreken</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>Scan voortzetten</translation>
    </message>
</context>
<context>
    <name>LabServiceDlg</name>
    <message>
        <source>Our software can recover your data in most cases. However, sometimes the software cannot function properly due to hardware failure. Or, you might prefer an expert to recover your data.</source>
        <translation>Onze software kan uw gegevens in de meeste gevallen herstellen. Soms werkt de software echter niet goed door een hardwarestoring. Of u laat uw gegevens liever door een expert herstellen.</translation>
    </message>
    <message>
        <source>In these cases, we recommend Veltran Lab Services.</source>
        <translation>In deze gevallen raden we de Veltran labdiensten aan.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Bel ons: </translation>
    </message>
    <message>
        <source>Go to Lab Services</source>
        <translation>Naar labdiensten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In many cases, our software can help you recover your photos, videos and other types of files. However, when the storage media is damaged, our laboratory services can help. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery offers in-lab services in our state-of-the-art clean rooms. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In veel gevallen helpt onze software u foto's, video's en andere bestanden te herstellen. Is het opslagmedium echter beschadigd, dan kunnen onze labdiensten helpen. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery biedt labdiensten in moderne cleanrooms. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgForRAID</name>
    <message>
        <source>Veltran offers expert RAID data recovery services from its own data recovery lab in India Click below to find out more.</source>
        <translation>Veltran biedt deskundig RAID-gegevensherstel in een eigen herstellab in India. Klik hieronder voor meer informatie.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Bel ons: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>If your data cannot be recovered with our software due to internal damage to one or more drives, or if you prefer to seek professional help, you can trust our data recovery experts.</source>
        <translation>Als uw gegevens door inwendige schade aan een of meer stations niet met onze software te herstellen zijn, of als u liever professionele hulp zoekt, kunt u op onze herstelexperts vertrouwen.</translation>
    </message>
    <message>
        <source>Go to Lab Service</source>
        <translation>Naar labservice</translation>
    </message>
</context>
</TS>
