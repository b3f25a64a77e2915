<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
    <context>
        <name>FullVersionDlg</name>
        <message>
            <source>Preview</source>
            <translation>पूर्वावलोकन</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>आगे बढ़ें</translation>
        </message>
        <message>
            <source>Do not show this message again</source>
            <translation>यह संदेश दोबारा न दिखाएँ</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Generating preview of files with size more than 25 MB will take some time.&lt;/p&gt;&lt;p&gt;Click 'Proceed' to preview file.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;25 MB से बड़ी फ़ाइलों का पूर्वावलोकन बनने में कुछ समय लगेगा।&lt;/p&gt;&lt;p&gt;फ़ाइल देखने के लिए &apos;आगे बढ़ें&apos; पर क्लिक करें।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>ImageCreatedMessageDlg</name>
        <message>
            <source>Image Created</source>
            <translation>इमेज बनी</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>Imaging Successful</source>
            <translation>इमेजिंग सफल</translation>
        </message>
        <message>
            <source>Image created successfully.</source>
            <translation>इमेज सफलतापूर्वक बनी।</translation>
        </message>
        <message>
            <source>Imaging Aborted</source>
            <translation>इमेजिंग रोकी गई</translation>
        </message>
        <message>
            <source>Image Aborted.</source>
            <translation>इमेज बनाना रोका गया।</translation>
        </message>
        <message>
            <source>Case Created</source>
            <translation>केस बनाया गया</translation>
        </message>
        <message>
            <source>Case created successfully.</source>
            <translation>केस सफलतापूर्वक बनाया गया।</translation>
        </message>
    </context>
    <context>
        <name>LowMemoryDlgBase</name>
        <message>
            <source>Low Memory</source>
            <translation>कम मेमोरी</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarnConfirm</name>
        <message>
            <source>OK</source>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The software will continue to scan but may terminate abruptly due to low memory.&lt;/p&gt;&lt;p&gt;In case program terminates, run the scan on a different computer with more memory (RAM).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;सॉफ़्टवेयर स्कैन जारी रखेगा, पर कम मेमोरी के कारण अचानक बंद हो सकता है।&lt;/p&gt;&lt;p&gt;प्रोग्राम बंद हो जाए तो अधिक मेमोरी (RAM) वाले दूसरे कंप्यूटर पर स्कैन चलाएँ।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>MemoryWarning</name>
        <message>
            <source>Continue</source>
            <translation>जारी रखें</translation>
        </message>
        <message>
            <source>Abort Scan</source>
            <translation>स्कैन रद्द करें</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Computer is low on memory.&lt;/p&gt;&lt;p&gt;To restore enough memory for program to work correctly, you may close all open applications. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;आपके कंप्यूटर में मेमोरी कम है।&lt;/p&gt;&lt;p&gt;प्रोग्राम के ठीक से चलने लायक मेमोरी के लिए आप सभी खुले ऐप्लिकेशन बंद कर सकते हैं। &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>RawRecoveryMessage</name>
        <message>
            <source>Confirm Physical Disk Scan</source>
            <translation>फ़िज़िकल डिस्क स्कैन की पुष्टि करें</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translation>आगे बढ़ें</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;In this case, selected physical disk will be scanned using the file signatures.&lt;/p&gt;&lt;p&gt;Scan results will show file names as a combination of alphanumeric characters in place of original names.&lt;/p&gt;&lt;p&gt;This option is useful when no other recovery option is successful. It is highly recommended to scan ‘Connected Drives’ before scanning a physical disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;चुनी गई फ़िज़िकल डिस्क को फ़ाइल सिग्नेचर से स्कैन किया जाएगा।&lt;/p&gt;&lt;p&gt;स्कैन परिणामों में मूल नामों की जगह अक्षरों और अंकों से बने नाम दिखेंगे।&lt;/p&gt;&lt;p&gt;यह विकल्प तब उपयोगी है जब कोई और रिकवरी सफल न हो। फ़िज़िकल डिस्क से पहले &apos;कनेक्ट की गई ड्राइव&apos; स्कैन करने की पुरज़ोर सलाह दी जाती है।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>SaveMessageWdgt</name>
        <message>
            <source>Save</source>
            <translation>सहेजें</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data saved successfully at the selected destination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;डेटा चुने गए गंतव्य पर सफलतापूर्वक सहेजा गया।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>View Data</source>
            <translation>डेटा देखें</translation>
        </message>
        <message>
            <source>View Hash</source>
            <translation>हैश देखें</translation>
        </message>
    </context>
    <context>
        <name>SwitchToDeepScanDialog</name>
        <message>
            <source>Deep Scan</source>
            <translation>डीप स्कैन</translation>
        </message>
        <message>
            <source>Switching to deep scan...</source>
            <translation>डीप स्कैन पर जा रहे हैं...</translation>
        </message>
        <message>
            <source>No data found in quick scan!</source>
            <translation>क्विक स्कैन में कोई डेटा नहीं मिला!</translation>
        </message>
        <message>
            <source>Switching to deep scan to find data in selected drive.</source>
            <translation>चुनी गई ड्राइव में डेटा खोजने के लिए डीप स्कैन पर जा रहे हैं।</translation>
        </message>
    </context>
<context>
    <name>QObject</name>
    <message>
        <source>Total </source>
        <translation>कुल </translation>
    </message>
    <message>
        <source> in </source>
        <translation> / </translation>
    </message>
    <message>
        <source> Files</source>
        <translation> फ़ाइलें</translation>
    </message>
    <message>
        <source> Folders</source>
        <translation> फ़ोल्डर</translation>
    </message>
</context>
    <context>
        <name>LabConsultDlgForBadSectorData</name>
        <message>
            <source>Bad Sectors Found</source>
            <translation>खराब सेक्टर मिले</translation>
        </message>
        <message>
            <source>Go to Lab Services</source>
            <translation>लैब सेवाओं पर जाएँ</translation>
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
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Many sectors of the drive could not be read.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The drive may be physically damaged, and scanning it further can make the damage worse. Our data recovery lab can recover data from damaged drives.&lt;/p&gt;&lt;p&gt;Do you wish to continue the scan?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;ड्राइव के कई सेक्टर पढ़े नहीं जा सके।&lt;/b&gt;&lt;/p&gt;&lt;p&gt;ड्राइव भौतिक रूप से खराब हो सकती है, और आगे स्कैन करने से नुकसान बढ़ सकता है। हमारी डेटा रिकवरी लैब खराब ड्राइव से डेटा रिकवर कर सकती है।&lt;/p&gt;&lt;p&gt;क्या आप स्कैन जारी रखना चाहते हैं?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>BitlockerDlg</name>
        <message>
            <source>Enter Bitlocker Password/Recovery Key</source>
            <translation>पासवर्ड/रिकवरी कुंजी</translation>
        </message>
        <message>
            <source>Select Bitlocker Startup Key (.BEK)</source>
            <translation>स्टार्टअप कुंजी (.BEK)</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>डेटा पुनर्प्राप्त करें</translation>
        </message>
        <message>
            <source>Show Password</source>
            <translation>पासवर्ड दिखाएँ</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>ब्राउज़ करें</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>फ़ाइल खोलें</translation>
        </message>
    </context>
    <context>
        <name>ExtendedMessageDlg</name>
        <message>
            <source>Yes</source>
            <translation>हाँ</translation>
        </message>
        <message>
            <source>No</source>
            <translation>नहीं</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
    </context>
</TS>
