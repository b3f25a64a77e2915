<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>LabDialogFrame</name>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran लैब सेवाएँ</translation>
    </message>
</context>
<context>
    <name>LabPartnerDialog</name>
    <message>
        <source>For a free consultation :</source>
        <translation>निःशुल्क परामर्श के लिए:</translation>
    </message>
    <message>
        <source>Complete the </source>
        <translation>भरें: </translation>
    </message>
    <message>
        <source>Web Request Form </source>
        <translation>वेब अनुरोध फ़ॉर्म </translation>
    </message>
    <message>
        <source>or call</source>
        <translation>या कॉल करें</translation>
    </message>
    <message>
        <source>Outside of the US click here for phone numbers and web links</source>
        <translation>अमेरिका के बाहर फ़ोन नंबर और वेब लिंक के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>LabConsultDlg</name>
    <message>
        <source>Learn More</source>
        <translation>और जानें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>यह संदेश दोबारा न दिखाएँ</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>We also offer in-lab data recovery services where we can recover up to 100% of your data in our Class 100 Clean Room.</source>
        <translation>हम लैब में डेटा रिकवरी सेवाएँ भी देते हैं, जहाँ अपने क्लास 100 क्लीन रूम में हम आपका 100% तक डेटा रिकवर कर सकते हैं।</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>निःशुल्क परामर्श</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>हमें कॉल करें: </translation>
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
        <translation>हम लैब में डेटा रिकवरी सेवाएँ भी देते हैं, जहाँ अपने अत्याधुनिक क्लीन रूम में हम आपका 100% तक डेटा रिकवर कर सकते हैं। </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForData</name>
    <message>
        <source>Not found what you are looking for?</source>
        <translation>जो आप खोज रहे थे, वह नहीं मिला?</translation>
    </message>
    <message>
        <source>Try our in-lab services. We recover up to 100% of your data in our Class 100 Clean Room labs.</source>
        <translation>हमारी लैब सेवाएँ आज़माएँ। हम अपनी क्लास 100 क्लीन रूम लैब में आपका 100% तक डेटा रिकवर करते हैं।</translation>
    </message>
    <message>
        <source>For Free Consultation</source>
        <translation>निःशुल्क परामर्श</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>हमें कॉल करें: </translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;Not finding what you are looking for? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Try our in-lab data recovery services. We can recover up to 100% of your data in our state-of-the-art clean rooms.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:14pt; font-weight:600;"&gt;जो आप खोज रहे हैं, वह नहीं मिल रहा? &lt;/span&gt;&lt;/p&gt;&lt;p&gt;हमारी लैब डेटा रिकवरी सेवाएँ आज़माएँ। हम अपने अत्याधुनिक क्लीन रूम में आपका 100% तक डेटा रिकवर कर सकते हैं।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorData</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Many Bad Sectors Detected.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;Warning: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Your drive is responding at a slower rate indicating poor health. Further use of media may result in permanent damage. We recommend that you contact Veltran Data Recovery laboratory service team for a free consultation.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;कई खराब सेक्टर मिले।&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;चेतावनी: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;आपकी ड्राइव धीमी गति से जवाब दे रही है, जो उसकी खराब स्थिति दिखाता है। मीडिया का आगे उपयोग स्थायी नुकसान कर सकता है। निःशुल्क परामर्श के लिए Veltran Data Recovery की लैब सेवा टीम से संपर्क करें।&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Go to lab Service</source>
        <translation>लैब सेवा पर जाएँ</translation>
    </message>
    <message>
        <source>I understand the Risk</source>
        <translation>जोखिम समझ लिया</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>स्कैन जारी रखें</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>स्कैन रद्द करें</translation>
    </message>
    <message>
        <source>or</source>
        <translation>या</translation>
    </message>
</context>
<context>
    <name>LabConsultDlgForBadSectorDataQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;Bad sectors have been detected. This indicates that the drive may have internal damage.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;WARNING: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;Any use of this system (including recovery software) may cause further damage to the drive and cause irretrievable data loss. Please contact product support for in-lab recovery services.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-weight:600; color:#000000;"&gt;खराब सेक्टर मिले हैं। इससे पता चलता है कि ड्राइव में अंदरूनी क्षति हो सकती है।&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" color:#ff0000;"&gt;चेतावनी: &lt;/span&gt;&lt;span style=" color:#000000;"&gt;इस सिस्टम का कोई भी उपयोग (रिकवरी सॉफ़्टवेयर सहित) ड्राइव को और नुकसान पहुँचा सकता है और डेटा हमेशा के लिए खो सकता है। लैब रिकवरी सेवाओं के लिए कृपया प्रोडक्ट सपोर्ट से संपर्क करें।&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Abort Immediatly</source>
        <translation>तुरंत रद्द करें</translation>
    </message>
    <message>
        <source>Continue Scan</source>
        <translation>स्कैन जारी रखें</translation>
    </message>
</context>
<context>
    <name>LabServiceDlg</name>
    <message>
        <source>Our software can recover your data in most cases. However, sometimes the software cannot function properly due to hardware failure. Or, you might prefer an expert to recover your data.</source>
        <translation>ज़्यादातर मामलों में हमारा सॉफ़्टवेयर आपका डेटा रिकवर कर सकता है। लेकिन कभी-कभी हार्डवेयर खराबी के कारण सॉफ़्टवेयर ठीक से काम नहीं कर पाता। या आप चाहें कि कोई विशेषज्ञ आपका डेटा रिकवर करे।</translation>
    </message>
    <message>
        <source>In these cases, we recommend Veltran Lab Services.</source>
        <translation>ऐसे मामलों में हम Veltran लैब सेवाओं की सलाह देते हैं।</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>हमें कॉल करें: </translation>
    </message>
    <message>
        <source>Go to Lab Services</source>
        <translation>लैब सेवाओं पर जाएँ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgQuenley</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In many cases, our software can help you recover your photos, videos and other types of files. However, when the storage media is damaged, our laboratory services can help. &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery offers in-lab services in our state-of-the-art clean rooms. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;कई मामलों में हमारा सॉफ़्टवेयर आपकी फ़ोटो, वीडियो और अन्य फ़ाइलें रिकवर करने में मदद कर सकता है। लेकिन जब स्टोरेज मीडिया क्षतिग्रस्त हो, तब हमारी लैब सेवाएँ मदद कर सकती हैं। &lt;/p&gt;&lt;p&gt;&lt;span style=" font-weight:600;"&gt;Quenley Data Recovery अपने अत्याधुनिक क्लीन रूम में लैब सेवाएँ देता है। &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>LabServiceDlgForRAID</name>
    <message>
        <source>Veltran offers expert RAID data recovery services from its own data recovery lab in India Click below to find out more.</source>
        <translation>Veltran भारत में अपनी डेटा रिकवरी लैब से विशेषज्ञ RAID डेटा रिकवरी सेवाएँ देता है। अधिक जानने के लिए नीचे क्लिक करें।</translation>
    </message>
    <message>
        <source>Call Us: </source>
        <translation>हमें कॉल करें: </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>If your data cannot be recovered with our software due to internal damage to one or more drives, or if you prefer to seek professional help, you can trust our data recovery experts.</source>
        <translation>यदि एक या अधिक ड्राइव में अंदरूनी क्षति के कारण हमारे सॉफ़्टवेयर से डेटा रिकवर नहीं हो पाता, या आप पेशेवर मदद चाहते हैं, तो हमारे डेटा रिकवरी विशेषज्ञों पर भरोसा करें।</translation>
    </message>
    <message>
        <source>Go to Lab Service</source>
        <translation>लैब सेवा पर जाएँ</translation>
    </message>
</context>
</TS>
