<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>LabDialogFrame</name>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Servicios de laboratorio de Veltran</translation>
    </message>
</context>
<context>
    <name>LabPartnerDialog</name>
    <message>
        <source>For a free consultation :</source>
        <translation>Para una consulta gratuita:</translation>
    </message>
    <message>
        <source>Complete the </source>
        <translation>Complete el </translation>
    </message>
    <message>
        <source>Web Request Form </source>
        <translation>formulario web </translation>
    </message>
    <message>
        <source>or call</source>
        <translation>o llame al</translation>
    </message>
    <message>
        <source>Outside of the US click here for phone numbers and web links</source>
        <translation>Fuera de EE. UU., haga clic aquí para ver teléfonos y enlaces</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LabConsultDlg</name>
    <message>
        <source>Learn More</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>We also offer in-lab data recovery services where we can recover up to 100% of your data in our Class 100 Clean Room.</source>
        <translation>También ofrecemos servicios de recuperación en laboratorio: podemos recuperar hasta el 100 % de sus datos en nuestra sala limpia de clase 100.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>Consulta gratuita</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Llámenos: </translation>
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
        <translation>También ofrecemos servicios de recuperación en laboratorio: podemos recuperar hasta el 100 % de sus datos en nuestras modernas salas limpias. </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForData</name>
    <message>
        <source>Not found what you are looking for?</source>
        <translation>¿No encontró lo que buscaba?</translation>
    </message>
    <message>
        <source>Try our in-lab services. We recover up to 100% of your data in our Class 100 Clean Room labs.</source>
        <translation>Pruebe nuestros servicios de laboratorio. Recuperamos hasta el 100 % de sus datos en nuestras salas limpias de clase 100.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>Consulta gratuita</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Llámenos: </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Not finding what you are looking for? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Try our in-lab data recovery services. We can recover up to 100% of your data in our state-of-the-art clean rooms.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;¿No encuentra lo que busca? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Pruebe nuestros servicios de recuperación en laboratorio. Podemos recuperar hasta el 100 % de sus datos en nuestras modernas salas limpias.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorData</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Many Bad Sectors Detected.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Warning: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Your drive is responding at a slower rate indicating poor health. Further use of media may result in permanent damage. We recommend that you contact Veltran Data Recovery laboratory service team for a free consultation.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Se detectaron muchos sectores defectuosos.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Advertencia: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;La unidad responde más lentamente, lo que indica un mal estado. Seguir usándola puede causar daños permanentes. Le recomendamos contactar con el equipo de laboratorio de Veltran Data Recovery para una consulta gratuita.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to lab Service</source>
        <translation>Ir al laboratorio</translation>
    </message>
    <message>
        <source>I understand the Risk</source>
        <translation>Entiendo el riesgo</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>Continuar análisis</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Cancelar análisis</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Bad sectors have been detected. This indicates that the drive may have internal damage.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;WARNING: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Any use of this system (including recovery software) may cause further damage to the drive and cause irretrievable data loss. Please contact product support for in-lab recovery services.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Se han detectado sectores defectuosos. Esto indica que la unidad puede tener daños internos.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;ADVERTENCIA: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Cualquier uso de este sistema (incluido el software de recuperación) puede dañar aún más la unidad y provocar una pérdida de datos irrecuperable. Póngase en contacto con el soporte del producto para servicios de recuperación en laboratorio.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Abort Immediatly</source>
        <translation>Cancelar ya</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>Continuar análisis</translation>
    </message>
</context>
<context>
    <name>LabServiceDlg</name>
    <message>
        <source>Our software can recover your data in most cases. However, sometimes the software cannot function properly due to hardware failure. Or, you might prefer an expert to recover your data.</source>
        <translation>Nuestro software puede recuperar sus datos en la mayoría de los casos. Sin embargo, a veces no funciona correctamente por un fallo de hardware. O quizá prefiera que un experto recupere sus datos.</translation>
    </message>
    <message>
        <source>In these cases, we recommend Veltran Lab Services.</source>
        <translation>En estos casos, le recomendamos los servicios de laboratorio de Veltran.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Llámenos: </translation>
    </message>
    <message>
        <source>Go to Lab Services</source>
        <translation>Ir al laboratorio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In many cases, our software can help you recover your photos, videos and other types of files. However, when the storage media is damaged, our laboratory services can help. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery offers in-lab services in our state-of-the-art clean rooms. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;En muchos casos, nuestro software le ayuda a recuperar fotos, vídeos y otros tipos de archivos. Sin embargo, cuando el medio de almacenamiento está dañado, nuestros servicios de laboratorio pueden ayudarle. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery ofrece servicios de laboratorio en sus modernas salas limpias. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgForRAID</name>
    <message>
        <source>Veltran offers expert RAID data recovery services from its own data recovery lab in India Click below to find out more.</source>
        <translation>Veltran ofrece servicios expertos de recuperación de RAID en su propio laboratorio en la India. Haga clic abajo para obtener más información.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Llámenos: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>If your data cannot be recovered with our software due to internal damage to one or more drives, or if you prefer to seek professional help, you can trust our data recovery experts.</source>
        <translation>Si sus datos no se pueden recuperar con nuestro software por daños internos en una o más unidades, o si prefiere ayuda profesional, puede confiar en nuestros expertos en recuperación de datos.</translation>
    </message>
    <message>
        <source>Go to Lab Service</source>
        <translation>Ir al laboratorio</translation>
    </message>
</context>
</TS>
