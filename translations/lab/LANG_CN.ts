<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>LabDialogFrame</name>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran 实验室服务</translation>
    </message>
</context>
<context>
    <name>LabPartnerDialog</name>
    <message>
        <source>For a free consultation :</source>
        <translation>免费咨询：</translation>
    </message>
    <message>
        <source>Complete the </source>
        <translation>填写 </translation>
    </message>
    <message>
        <source>Web Request Form </source>
        <translation>网络申请表 </translation>
    </message>
    <message>
        <source>or call</source>
        <translation>或致电</translation>
    </message>
    <message>
        <source>Outside of the US click here for phone numbers and web links</source>
        <translation>美国以外地区请单击此处查看电话号码和网站链接</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>LabConsultDlg</name>
    <message>
        <source>Learn More</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>We also offer in-lab data recovery services where we can recover up to 100% of your data in our Class 100 Clean Room.</source>
        <translation>我们还提供实验室数据恢复服务，可在 100 级洁净室中恢复高达 100% 的数据。</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>免费咨询</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>致电：</translation>
    </message>
    <message>
        <source>Whats App: </source>
        <translation>WhatsApp：</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgQuenley</name>
    <message>
        <source>We also offer-in lab data recovery services where we can recover up to 100% of your data in our state-of-the-art clean rooms. </source>
        <translation>我们还提供实验室数据恢复服务，可在先进的洁净室中恢复高达 100% 的数据。</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForData</name>
    <message>
        <source>Not found what you are looking for?</source>
        <translation>没有找到您要找的内容？</translation>
    </message>
    <message>
        <source>Try our in-lab services. We recover up to 100% of your data in our Class 100 Clean Room labs.</source>
        <translation>试试我们的实验室服务。我们可在 100 级洁净室实验室中恢复高达 100% 的数据。</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>免费咨询</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>致电：</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Not finding what you are looking for? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Try our in-lab data recovery services. We can recover up to 100% of your data in our state-of-the-art clean rooms.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;没有找到您要找的内容？ &lt;/span&gt;&lt;/p&gt;&lt;p&gt;试试我们的实验室数据恢复服务。我们可在先进的洁净室中恢复高达 100% 的数据。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorData</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Many Bad Sectors Detected.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Warning: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Your drive is responding at a slower rate indicating poor health. Further use of media may result in permanent damage. We recommend that you contact Veltran Data Recovery laboratory service team for a free consultation.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;检测到大量坏扇区。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;警告：&lt;/span&gt;&lt;span style=" color:#000000;"&gt;驱动器响应变慢，表明其状况不佳。继续使用该介质可能造成永久性损坏。建议您联系 Veltran Data Recovery 实验室服务团队进行免费咨询。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to lab Service</source>
        <translation>前往实验室服务</translation>
    </message>
    <message>
        <source>I understand the Risk</source>
        <translation>我了解风险</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>继续扫描</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>中止扫描</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Bad sectors have been detected. This indicates that the drive may have internal damage.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;WARNING: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Any use of this system (including recovery software) may cause further damage to the drive and cause irretrievable data loss. Please contact product support for in-lab recovery services.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;检测到坏扇区。这表明驱动器可能存在内部损坏。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;警告：&lt;/span&gt;&lt;span style=" color:#000000;"&gt;对此系统的任何使用（包括恢复软件）都可能进一步损坏驱动器，并导致无法挽回的数据丢失。请联系产品支持以获取实验室恢复服务。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Abort Immediatly</source>
        <translation>立即中止</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>继续扫描</translation>
    </message>
</context>
<context>
    <name>LabServiceDlg</name>
    <message>
        <source>Our software can recover your data in most cases. However, sometimes the software cannot function properly due to hardware failure. Or, you might prefer an expert to recover your data.</source>
        <translation>大多数情况下，我们的软件都能恢复您的数据。但有时由于硬件故障，软件无法正常工作。或者，您可能更希望由专家来恢复数据。</translation>
    </message>
    <message>
        <source>In these cases, we recommend Veltran Lab Services.</source>
        <translation>在这些情况下，我们推荐 Veltran 实验室服务。</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>致电：</translation>
    </message>
    <message>
        <source>Go to Lab Services</source>
        <translation>前往实验室服务</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In many cases, our software can help you recover your photos, videos and other types of files. However, when the storage media is damaged, our laboratory services can help. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery offers in-lab services in our state-of-the-art clean rooms. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在很多情况下，我们的软件可以帮助您恢复照片、视频和其他类型的文件。但当存储介质损坏时，我们的实验室服务可以提供帮助。 &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery 在先进的洁净室中提供实验室服务。 &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgForRAID</name>
    <message>
        <source>Veltran offers expert RAID data recovery services from its own data recovery lab in India Click below to find out more.</source>
        <translation>Veltran 在其印度自有的数据恢复实验室提供专业的 RAID 数据恢复服务。单击下方了解详情。</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>致电：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>If your data cannot be recovered with our software due to internal damage to one or more drives, or if you prefer to seek professional help, you can trust our data recovery experts.</source>
        <translation>如果由于一个或多个驱动器内部损坏而无法用我们的软件恢复数据，或者您希望寻求专业帮助，可以信赖我们的数据恢复专家。</translation>
    </message>
    <message>
        <source>Go to Lab Service</source>
        <translation>前往实验室服务</translation>
    </message>
</context>
</TS>
