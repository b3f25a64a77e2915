<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>LabDialogFrame</name>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran 랩 서비스</translation>
    </message>
</context>
<context>
    <name>LabPartnerDialog</name>
    <message>
        <source>For a free consultation :</source>
        <translation>무료 상담:</translation>
    </message>
    <message>
        <source>Complete the </source>
        <translation>작성: </translation>
    </message>
    <message>
        <source>Web Request Form </source>
        <translation>웹 요청 양식 </translation>
    </message>
    <message>
        <source>or call</source>
        <translation>전화:</translation>
    </message>
    <message>
        <source>Outside of the US click here for phone numbers and web links</source>
        <translation>미국 외 지역은 여기를 클릭하여 전화번호와 웹 링크를 확인하십시오</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>LabConsultDlg</name>
    <message>
        <source>Learn More</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>이 메시지를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>We also offer in-lab data recovery services where we can recover up to 100% of your data in our Class 100 Clean Room.</source>
        <translation>클래스 100 클린룸에서 데이터를 최대 100%까지 복구할 수 있는 랩 데이터 복구 서비스도 제공합니다.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>무료 상담</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>전화: </translation>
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
        <translation>최첨단 클린룸에서 데이터를 최대 100%까지 복구할 수 있는 랩 데이터 복구 서비스도 제공합니다. </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForData</name>
    <message>
        <source>Not found what you are looking for?</source>
        <translation>찾으시는 항목이 없습니까?</translation>
    </message>
    <message>
        <source>Try our in-lab services. We recover up to 100% of your data in our Class 100 Clean Room labs.</source>
        <translation>랩 서비스를 이용해 보십시오. 클래스 100 클린룸 랩에서 데이터를 최대 100%까지 복구합니다.</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>무료 상담</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>전화: </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Not finding what you are looking for? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Try our in-lab data recovery services. We can recover up to 100% of your data in our state-of-the-art clean rooms.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;찾으시는 항목이 없습니까? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;랩 데이터 복구 서비스를 이용해 보십시오. 최첨단 클린룸에서 데이터를 최대 100%까지 복구할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorData</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Many Bad Sectors Detected.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Warning: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Your drive is responding at a slower rate indicating poor health. Further use of media may result in permanent damage. We recommend that you contact Veltran Data Recovery laboratory service team for a free consultation.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;불량 섹터가 많이 발견되었습니다.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;경고: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;드라이브 응답 속도가 느려 상태가 좋지 않습니다. 미디어를 계속 사용하면 영구적인 손상이 발생할 수 있습니다. Veltran Data Recovery 랩 서비스 팀에 무료 상담을 요청하시기 바랍니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to lab Service</source>
        <translation>랩 서비스로 이동</translation>
    </message>
    <message>
        <source>I understand the Risk</source>
        <translation>위험을 이해합니다</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>검사 계속</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>검사 중단</translation>
    </message>
    <message>
        <source>or</source>
        <translation>또는</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Bad sectors have been detected. This indicates that the drive may have internal damage.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;WARNING: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Any use of this system (including recovery software) may cause further damage to the drive and cause irretrievable data loss. Please contact product support for in-lab recovery services.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;불량 섹터가 발견되었습니다. 드라이브 내부가 손상되었을 수 있습니다.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;경고: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;이 시스템을 사용하면(복구 소프트웨어 포함) 드라이브가 더 손상되어 데이터를 영구히 잃을 수 있습니다. 랩 복구 서비스는 제품 지원팀에 문의하십시오.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Abort Immediatly</source>
        <translation>즉시 중단</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>검사 계속</translation>
    </message>
</context>
<context>
    <name>LabServiceDlg</name>
    <message>
        <source>Our software can recover your data in most cases. However, sometimes the software cannot function properly due to hardware failure. Or, you might prefer an expert to recover your data.</source>
        <translation>대부분의 경우 당사 소프트웨어로 데이터를 복구할 수 있습니다. 하지만 하드웨어 고장으로 소프트웨어가 제대로 작동하지 않을 때가 있습니다. 또는 전문가에게 데이터 복구를 맡기고 싶으실 수도 있습니다.</translation>
    </message>
    <message>
        <source>In these cases, we recommend Veltran Lab Services.</source>
        <translation>이러한 경우 Veltran 랩 서비스를 권장합니다.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>전화: </translation>
    </message>
    <message>
        <source>Go to Lab Services</source>
        <translation>랩 서비스로 이동</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In many cases, our software can help you recover your photos, videos and other types of files. However, when the storage media is damaged, our laboratory services can help. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery offers in-lab services in our state-of-the-art clean rooms. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;대부분의 경우 당사 소프트웨어로 사진, 동영상 및 기타 파일을 복구할 수 있습니다. 하지만 저장 미디어가 손상된 경우에는 랩 서비스가 도움이 됩니다. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery는 최첨단 클린룸에서 랩 서비스를 제공합니다. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgForRAID</name>
    <message>
        <source>Veltran offers expert RAID data recovery services from its own data recovery lab in India Click below to find out more.</source>
        <translation>Veltran은 인도 자체 랩에서 전문 RAID 복구 서비스를 제공합니다. 자세한 내용은 아래를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>전화: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>If your data cannot be recovered with our software due to internal damage to one or more drives, or if you prefer to seek professional help, you can trust our data recovery experts.</source>
        <translation>하나 이상의 드라이브 내부 손상으로 소프트웨어로 데이터를 복구할 수 없거나 전문가의 도움을 원하시면 당사 데이터 복구 전문가에게 맡기십시오.</translation>
    </message>
    <message>
        <source>Go to Lab Service</source>
        <translation>랩 서비스로 이동</translation>
    </message>
</context>
</TS>
