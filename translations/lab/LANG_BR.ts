<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>LabDialogFrame</name>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Serviços de laboratório da Veltran</translation>
    </message>
</context>
<context>
    <name>LabPartnerDialog</name>
    <message>
        <source>For a free consultation :</source>
        <translation>Para uma consulta gratuita:</translation>
    </message>
    <message>
        <source>Complete the </source>
        <translation>Preencha o </translation>
    </message>
    <message>
        <source>Web Request Form </source>
        <translation>formulário web </translation>
    </message>
    <message>
        <source>or call</source>
        <translation>ou ligue</translation>
    </message>
    <message>
        <source>Outside of the US click here for phone numbers and web links</source>
        <translation>Fora dos EUA, clique aqui para ver telefones e links</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>LabConsultDlg</name>
    <message>
        <source>Learn More</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>We also offer in-lab data recovery services where we can recover up to 100% of your data in our Class 100 Clean Room.</source>
        <translation>Também oferecemos serviços de recuperação em laboratório: podemos recuperar até 100% dos seus dados em nossa sala limpa classe 100.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>Consulta gratuita</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Ligue para nós: </translation>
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
        <translation>Também oferecemos serviços de recuperação em laboratório: podemos recuperar até 100% dos seus dados em nossas modernas salas limpas. </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForData</name>
    <message>
        <source>Not found what you are looking for?</source>
        <translation>Não encontrou o que procurava?</translation>
    </message>
    <message>
        <source>Try our in-lab services. We recover up to 100% of your data in our Class 100 Clean Room labs.</source>
        <translation>Experimente nossos serviços de laboratório. Recuperamos até 100% dos seus dados em nossas salas limpas classe 100.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>Consulta gratuita</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Ligue para nós: </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Not finding what you are looking for? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Try our in-lab data recovery services. We can recover up to 100% of your data in our state-of-the-art clean rooms.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Não encontra o que procura? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Experimente nossos serviços de recuperação em laboratório. Podemos recuperar até 100% dos seus dados em nossas modernas salas limpas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorData</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Many Bad Sectors Detected.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Warning: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Your drive is responding at a slower rate indicating poor health. Further use of media may result in permanent damage. We recommend that you contact Veltran Data Recovery laboratory service team for a free consultation.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Muitos setores defeituosos detectados.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Aviso: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Sua unidade está respondendo mais devagar, o que indica problemas de saúde. O uso contínuo da mídia pode causar danos permanentes. Recomendamos entrar em contato com a equipe de laboratório da Veltran Data Recovery para uma consulta gratuita.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to lab Service</source>
        <translation>Ir ao laboratório</translation>
    </message>
    <message>
        <source>I understand the Risk</source>
        <translation>Entendo o risco</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>Continuar verificação</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>Cancelar verificação</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Foram detectados setores defeituosos. Isso indica que a unidade pode ter danos internos.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;AVISO: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Qualquer uso deste sistema (inclusive software de recuperação) pode danificar ainda mais a unidade e causar perda de dados irreversível. Entre em contato com o suporte do produto para serviços de recuperação em laboratório.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Abort Immediatly</source>
        <translation>Cancelar agora</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>Continuar verificação</translation>
    </message>
</context>
<context>
    <name>LabServiceDlg</name>
    <message>
        <source>Our software can recover your data in most cases. However, sometimes the software cannot function properly due to hardware failure. Or, you might prefer an expert to recover your data.</source>
        <translation>Nosso software pode recuperar seus dados na maioria dos casos. No entanto, às vezes ele não funciona corretamente devido a uma falha de hardware. Ou você pode preferir que um especialista recupere seus dados.</translation>
    </message>
    <message>
        <source>In these cases, we recommend Veltran Lab Services.</source>
        <translation>Nesses casos, recomendamos os serviços de laboratório da Veltran.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Ligue para nós: </translation>
    </message>
    <message>
        <source>Go to Lab Services</source>
        <translation>Ir ao laboratório</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Em muitos casos, nosso software ajuda a recuperar fotos, vídeos e outros tipos de arquivo. Porém, quando a mídia de armazenamento está danificada, nossos serviços de laboratório podem ajudar. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;A Quenley Data Recovery oferece serviços de laboratório em modernas salas limpas. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgForRAID</name>
    <message>
        <source>Veltran offers expert RAID data recovery services from its own data recovery lab in India Click below to find out more.</source>
        <translation>A Veltran oferece serviços especializados de recuperação de RAID em seu próprio laboratório na Índia. Clique abaixo para saber mais.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>Ligue para nós: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>If your data cannot be recovered with our software due to internal damage to one or more drives, or if you prefer to seek professional help, you can trust our data recovery experts.</source>
        <translation>Se seus dados não puderem ser recuperados com nosso software devido a danos internos em uma ou mais unidades, ou se preferir ajuda profissional, conte com nossos especialistas em recuperação de dados.</translation>
    </message>
    <message>
        <source>Go to Lab Service</source>
        <translation>Ir ao laboratório</translation>
    </message>
</context>
</TS>
