<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>What To Recover</source>
        <translation>क्या रिकवर करें</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>यहाँ से रिकवर करें</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>बूट न होने वाला PC</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>रिकवरी फिर शुरू करें</translation>
    </message>
    <message>
        <source>Recover NAS Online</source>
        <translation>NAS ऑनलाइन पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>Create Image</source>
        <translation>इमेज बनाएँ</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>इमेज से रिकवर करें</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>नया केस बनाएँ</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>केस लोड करें</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>फ़ॉरेंसिक सेटिंग्स</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>RAW फ़ाइल फ़ॉर्मेट जोड़ें</translation>
    </message>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>वर्चुअल मशीन पुनर्प्राप्ति</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID रिकवरी</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>और ...</translation>
    </message>
    <message>
        <source>Data Recovery</source>
        <translation>डेटा रिकवरी</translation>
    </message>
    <message>
        <source>Disk Image</source>
        <translation>डिस्क इमेज</translation>
    </message>
    <message>
        <source>Forensic Case</source>
        <translation>फ़ॉरेंसिक केस</translation>
    </message>
    <message>
        <source>Other Recovery Options</source>
        <translation>अन्य रिकवरी विकल्प</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Forensic Options</source>
        <translation>फ़ॉरेंसिक विकल्प</translation>
    </message>
    <message>
        <source>Create Hash</source>
        <translation>हैश बनाएँ</translation>
    </message>
    <message>
        <source>Verify Case by Hash</source>
        <translation>हैश से केस जाँचें</translation>
    </message>
    <message>
        <source>Find File by Hash</source>
        <translation>हैश से फ़ाइल खोजें</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>स्कैन</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>रिकवर</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>फिर शुरू</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>माउंट</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>रोकें/फिर शुरू</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
</TS>
