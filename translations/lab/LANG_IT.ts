<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>LabDialogFrame</name>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Servizi di laboratorio Veltran</translation>
    </message>
</context>
<context>
    <name>LabPartnerDialog</name>
    <message>
        <source>For a free consultation :</source>
        <translation>Per una consulenza gratuita:</translation>
    </message>
    <message>
        <source>Complete the </source>
        <translation>Compilate il </translation>
    </message>
    <message>
        <source>Web Request Form </source>
        <translation>modulo web </translation>
    </message>
    <message>
        <source>or call</source>
        <translation>o chiamate</translation>
    </message>
    <message>
        <source>Outside of the US click here for phone numbers and web links</source>
        <translation>Fuori dagli USA, fare clic qui per numeri di telefono e link</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>LabConsultDlg</name>
    <message>
        <source>Learn More</source>
        <translation>Ulteriori info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>We also offer in-lab data recovery services where we can recover up to 100% of your data in our Class 100 Clean Room.</source>
        <translation>Offriamo anche servizi di recupero in laboratorio: possiamo recuperare fino al 100% dei vostri dati nella nostra camera bianca di classe 100.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>Consulenza gratuita</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Chiamateci: </translation>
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
        <translation>Offriamo anche servizi di recupero in laboratorio: possiamo recuperare fino al 100% dei vostri dati nelle nostre camere bianche all'avanguardia. </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForData</name>
    <message>
        <source>Not found what you are looking for?</source>
        <translation>Non avete trovato ciò che cercavate?</translation>
    </message>
    <message>
        <source>Try our in-lab services. We recover up to 100% of your data in our Class 100 Clean Room labs.</source>
        <translation>Provate i nostri servizi di laboratorio. Recuperiamo fino al 100% dei vostri dati nelle nostre camere bianche di classe 100.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>Consulenza gratuita</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Chiamateci: </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Not finding what you are looking for? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Try our in-lab data recovery services. We can recover up to 100% of your data in our state-of-the-art clean rooms.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Non trovate ciò che cercate? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Provate i nostri servizi di recupero in laboratorio. Possiamo recuperare fino al 100% dei vostri dati nelle nostre camere bianche all'avanguardia.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorData</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Many Bad Sectors Detected.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Warning: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Your drive is responding at a slower rate indicating poor health. Further use of media may result in permanent damage. We recommend that you contact Veltran Data Recovery laboratory service team for a free consultation.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Rilevati molti settori danneggiati.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Attenzione: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;L'unità risponde più lentamente, segno di cattive condizioni. L'ulteriore uso del supporto può causare danni permanenti. Si consiglia di contattare il team di laboratorio di Veltran Data Recovery per una consulenza gratuita.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to lab Service</source>
        <translation>Vai al laboratorio</translation>
    </message>
    <message>
        <source>I understand the Risk</source>
        <translation>Comprendo il rischio</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>Continua scansione</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Interrompi scansione</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oppure</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Bad sectors have been detected. This indicates that the drive may have internal damage.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;WARNING: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Any use of this system (including recovery software) may cause further damage to the drive and cause irretrievable data loss. Please contact product support for in-lab recovery services.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Sono stati rilevati settori danneggiati. L'unità potrebbe avere danni interni.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;ATTENZIONE: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Qualsiasi uso di questo sistema (compreso il software di recupero) può danneggiare ulteriormente l'unità e causare una perdita di dati irreversibile. Contattare l'assistenza del prodotto per i servizi di recupero in laboratorio.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Abort Immediatly</source>
        <translation>Interrompi subito</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>Continua scansione</translation>
    </message>
</context>
<context>
    <name>LabServiceDlg</name>
    <message>
        <source>Our software can recover your data in most cases. However, sometimes the software cannot function properly due to hardware failure. Or, you might prefer an expert to recover your data.</source>
        <translation>Il nostro software può recuperare i dati nella maggior parte dei casi. Tuttavia, a volte non funziona correttamente a causa di un guasto hardware. Oppure potreste preferire che sia un esperto a recuperare i dati.</translation>
    </message>
    <message>
        <source>In these cases, we recommend Veltran Lab Services.</source>
        <translation>In questi casi consigliamo i servizi di laboratorio Veltran.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Chiamateci: </translation>
    </message>
    <message>
        <source>Go to Lab Services</source>
        <translation>Vai al laboratorio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In many cases, our software can help you recover your photos, videos and other types of files. However, when the storage media is damaged, our laboratory services can help. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery offers in-lab services in our state-of-the-art clean rooms. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In molti casi il nostro software aiuta a recuperare foto, video e altri tipi di file. Quando però il supporto di memorizzazione è danneggiato, i nostri servizi di laboratorio possono aiutarvi. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery offre servizi di laboratorio nelle sue camere bianche all'avanguardia. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgForRAID</name>
    <message>
        <source>Veltran offers expert RAID data recovery services from its own data recovery lab in India Click below to find out more.</source>
        <translation>Veltran offre servizi professionali di recupero RAID nel proprio laboratorio in India. Fare clic qui sotto per saperne di più.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Chiamateci: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>If your data cannot be recovered with our software due to internal damage to one or more drives, or if you prefer to seek professional help, you can trust our data recovery experts.</source>
        <translation>Se i dati non possono essere recuperati con il nostro software a causa di danni interni a una o più unità, o se preferite un aiuto professionale, potete affidarvi ai nostri esperti di recupero dati.</translation>
    </message>
    <message>
        <source>Go to Lab Service</source>
        <translation>Vai al laboratorio</translation>
    </message>
</context>
</TS>
