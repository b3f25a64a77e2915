<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>LabDialogFrame</name>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran ラボ サービス</translation>
    </message>
</context>
<context>
    <name>LabPartnerDialog</name>
    <message>
        <source>For a free consultation :</source>
        <translation>無料相談はこちら:</translation>
    </message>
    <message>
        <source>Complete the </source>
        <translation>次を記入: </translation>
    </message>
    <message>
        <source>Web Request Form </source>
        <translation>Web フォーム </translation>
    </message>
    <message>
        <source>or call</source>
        <translation>電話:</translation>
    </message>
    <message>
        <source>Outside of the US click here for phone numbers and web links</source>
        <translation>米国外の電話番号と Web リンクはこちら</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>LabConsultDlg</name>
    <message>
        <source>Learn More</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>We also offer in-lab data recovery services where we can recover up to 100% of your data in our Class 100 Clean Room.</source>
        <translation>クラス 100 のクリーンルームでデータの最大 100% を復旧できるラボ サービスもご用意しています。</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>無料相談</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>お電話: </translation>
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
        <translation>最新鋭のクリーンルームでデータの最大 100% を復旧できる、ラボでのデータ復旧サービスもご用意しています。 </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForData</name>
    <message>
        <source>Not found what you are looking for?</source>
        <translation>お探しのものが見つかりませんでしたか?</translation>
    </message>
    <message>
        <source>Try our in-lab services. We recover up to 100% of your data in our Class 100 Clean Room labs.</source>
        <translation>ラボ サービスをお試しください。クラス 100 のクリーンルームでデータの最大 100% を復旧します。</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>無料相談</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>お電話: </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Not finding what you are looking for? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Try our in-lab data recovery services. We can recover up to 100% of your data in our state-of-the-art clean rooms.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;お探しのものが見つかりませんか? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;ラボでのデータ復旧サービスをお試しください。最新鋭のクリーンルームでデータの最大 100% を復旧できます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorData</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Many Bad Sectors Detected.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Warning: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Your drive is responding at a slower rate indicating poor health. Further use of media may result in permanent damage. We recommend that you contact Veltran Data Recovery laboratory service team for a free consultation.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;多数の不良セクターが検出されました。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;警告: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;ドライブの応答が遅く、状態が良くないことを示しています。このままメディアを使用すると、永続的な損傷につながる可能性があります。Veltran Data Recovery のラボ サービス チームに無料でご相談ください。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to lab Service</source>
        <translation>ラボ サービスへ</translation>
    </message>
    <message>
        <source>I understand the Risk</source>
        <translation>リスクを理解</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>スキャンを続行</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>スキャンを中止</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Bad sectors have been detected. This indicates that the drive may have internal damage.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;WARNING: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Any use of this system (including recovery software) may cause further damage to the drive and cause irretrievable data loss. Please contact product support for in-lab recovery services.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;不良セクターが検出されました。ドライブ内部が損傷している可能性があります。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;警告: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;このシステムを使用すると (復旧ソフトウェアを含む)、ドライブの損傷が進み、データが回復不能になるおそれがあります。ラボでの復旧サービスについては製品サポートにお問い合わせください。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Abort Immediatly</source>
        <translation>直ちに中止</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>スキャンを続行</translation>
    </message>
</context>
<context>
    <name>LabServiceDlg</name>
    <message>
        <source>Our software can recover your data in most cases. However, sometimes the software cannot function properly due to hardware failure. Or, you might prefer an expert to recover your data.</source>
        <translation>当社のソフトウェアはほとんどの場合データを復元できますが、ハードウェアの故障で正常に動作しないことがあります。専門家による復旧を選ぶこともできます。</translation>
    </message>
    <message>
        <source>In these cases, we recommend Veltran Lab Services.</source>
        <translation>このような場合は、Veltran ラボ サービスをお勧めします。</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>お電話: </translation>
    </message>
    <message>
        <source>Go to Lab Services</source>
        <translation>ラボ サービスへ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In many cases, our software can help you recover your photos, videos and other types of files. However, when the storage media is damaged, our laboratory services can help. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery offers in-lab services in our state-of-the-art clean rooms. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;当社のソフトウェアで多くの写真やビデオを復元できますが、メディアの損傷時はラボ サービスがお役に立ちます。 &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery は最新鋭のクリーンルームでラボ サービスを提供します。 &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgForRAID</name>
    <message>
        <source>Veltran offers expert RAID data recovery services from its own data recovery lab in India Click below to find out more.</source>
        <translation>Veltran はインドの自社ラボで RAID 復旧サービスを提供しています。詳細は下をクリックしてください。</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>お電話: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>If your data cannot be recovered with our software due to internal damage to one or more drives, or if you prefer to seek professional help, you can trust our data recovery experts.</source>
        <translation>1 台以上のドライブの内部損傷によりソフトウェアでデータを復元できない場合や、専門家の支援をご希望の場合は、当社のデータ復旧の専門家にお任せください。</translation>
    </message>
    <message>
        <source>Go to Lab Service</source>
        <translation>ラボ サービスへ</translation>
    </message>
</context>
</TS>
