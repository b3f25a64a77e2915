<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>LabDialogFrame</name>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran Labordienste</translation>
    </message>
</context>
<context>
    <name>LabPartnerDialog</name>
    <message>
        <source>For a free consultation :</source>
        <translation>Für eine kostenlose Beratung:</translation>
    </message>
    <message>
        <source>Complete the </source>
        <translation>Füllen Sie das </translation>
    </message>
    <message>
        <source>Web Request Form </source>
        <translation>Webformular aus </translation>
    </message>
    <message>
        <source>or call</source>
        <translation>Tel.:</translation>
    </message>
    <message>
        <source>Outside of the US click here for phone numbers and web links</source>
        <translation>Außerhalb der USA: hier klicken für Telefonnummern und Weblinks</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LabConsultDlg</name>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>We also offer in-lab data recovery services where we can recover up to 100% of your data in our Class 100 Clean Room.</source>
        <translation>Wir bieten auch Datenrettung im Labor an und können in unserem Reinraum der Klasse 100 bis zu 100 % Ihrer Daten wiederherstellen.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>Kostenlose Beratung</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Telefon: </translation>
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
        <translation>Wir bieten auch Datenrettung im Labor an und können in unseren modernen Reinräumen bis zu 100 % Ihrer Daten wiederherstellen. </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForData</name>
    <message>
        <source>Not found what you are looking for?</source>
        <translation>Nicht gefunden, was Sie suchen?</translation>
    </message>
    <message>
        <source>Try our in-lab services. We recover up to 100% of your data in our Class 100 Clean Room labs.</source>
        <translation>Nutzen Sie unsere Labordienste. Wir stellen in unseren Reinraumlaboren der Klasse 100 bis zu 100 % Ihrer Daten wieder her.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>Kostenlose Beratung</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Telefon: </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Not finding what you are looking for? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Try our in-lab data recovery services. We can recover up to 100% of your data in our state-of-the-art clean rooms.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Nicht gefunden, was Sie suchen? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Nutzen Sie unsere Datenrettung im Labor. Wir können in unseren modernen Reinräumen bis zu 100 % Ihrer Daten wiederherstellen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorData</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Many Bad Sectors Detected.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Warning: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Your drive is responding at a slower rate indicating poor health. Further use of media may result in permanent damage. We recommend that you contact Veltran Data Recovery laboratory service team for a free consultation.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Viele fehlerhafte Sektoren erkannt.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Warnung: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Ihr Laufwerk antwortet langsamer, was auf einen schlechten Zustand hinweist. Die weitere Nutzung kann zu dauerhaften Schäden führen. Wenden Sie sich für eine kostenlose Beratung an das Laborteam von Veltran Data Recovery.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to lab Service</source>
        <translation>Zum Laborservice</translation>
    </message>
    <message>
        <source>I understand the Risk</source>
        <translation>Risiko verstanden</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Bad sectors have been detected. This indicates that the drive may have internal damage.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;WARNING: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Any use of this system (including recovery software) may cause further damage to the drive and cause irretrievable data loss. Please contact product support for in-lab recovery services.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Es wurden fehlerhafte Sektoren erkannt. Das Laufwerk ist möglicherweise intern beschädigt.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;WARNUNG: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Jede Nutzung dieses Systems (auch von Wiederherstellungssoftware) kann das Laufwerk weiter beschädigen und zu unwiederbringlichem Datenverlust führen. Wenden Sie sich für Datenrettung im Labor an den Produktsupport.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Abort Immediatly</source>
        <translation>Sofort abbrechen</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>Scan fortsetzen</translation>
    </message>
</context>
<context>
    <name>LabServiceDlg</name>
    <message>
        <source>Our software can recover your data in most cases. However, sometimes the software cannot function properly due to hardware failure. Or, you might prefer an expert to recover your data.</source>
        <translation>Unsere Software kann Ihre Daten in den meisten Fällen wiederherstellen. Bei Hardwaredefekten funktioniert sie jedoch manchmal nicht richtig. Oder Sie möchten Ihre Daten lieber von einem Experten retten lassen.</translation>
    </message>
    <message>
        <source>In these cases, we recommend Veltran Lab Services.</source>
        <translation>In diesen Fällen empfehlen wir die Veltran Labordienste.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Telefon: </translation>
    </message>
    <message>
        <source>Go to Lab Services</source>
        <translation>Zum Laborservice</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In many cases, our software can help you recover your photos, videos and other types of files. However, when the storage media is damaged, our laboratory services can help. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery offers in-lab services in our state-of-the-art clean rooms. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In vielen Fällen hilft unsere Software, Fotos, Videos und andere Dateien wiederherzustellen. Ist das Speichermedium jedoch beschädigt, können unsere Labordienste helfen. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery bietet Labordienste in modernen Reinräumen an. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgForRAID</name>
    <message>
        <source>Veltran offers expert RAID data recovery services from its own data recovery lab in India Click below to find out more.</source>
        <translation>Veltran bietet professionelle RAID-Datenrettung im eigenen Labor in Indien. Klicken Sie unten für mehr Informationen.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Telefon: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>If your data cannot be recovered with our software due to internal damage to one or more drives, or if you prefer to seek professional help, you can trust our data recovery experts.</source>
        <translation>Wenn sich Ihre Daten wegen interner Schäden an einem oder mehreren Laufwerken nicht mit unserer Software wiederherstellen lassen oder Sie professionelle Hilfe bevorzugen, können Sie unseren Datenrettungsexperten vertrauen.</translation>
    </message>
    <message>
        <source>Go to Lab Service</source>
        <translation>Zum Laborservice</translation>
    </message>
</context>
</TS>
