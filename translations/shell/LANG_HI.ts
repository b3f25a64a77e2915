<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>ShellPage</name>
    <message>
        <source>What To Recover</source>
        <translation>क्या रिकवर करें</translation>
    </message>
    <message>
        <source>Recover From</source>
        <translation>यहाँ से रिकवर करें</translation>
    </message>
    <message>
        <source>Create Recovery Drive</source>
        <translation>रिकवरी ड्राइव बनाएँ</translation>
    </message>
    <message>
        <source>Resume Recovery</source>
        <translation>रिकवरी फिर शुरू करें</translation>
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
        <source>General Settings</source>
        <translation>सामान्य सेटिंग्स</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>फ़ाइल प्रकार</translation>
    </message>
    <message>
        <source>Scan Results</source>
        <translation>स्कैन परिणाम</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>खोए हुए पार्टीशन खोजें</translation>
    </message>
    <message>
        <source>Partitions Found</source>
        <translation>मिले पार्टीशन</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>इमेज बन रही है</translation>
    </message>
    <message>
        <source>Virtual Machine Disks</source>
        <translation>वर्चुअल मशीन डिस्क</translation>
    </message>
    <message>
        <source>Virtual Disk Drives</source>
        <translation>वर्चुअल डिस्क ड्राइव</translation>
    </message>
    <message>
        <source>RAID Reconstruction</source>
        <translation>RAID पुनर्निर्माण</translation>
    </message>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID रिकवरी</translation>
    </message>
    <message>
        <source>Hash Settings</source>
        <translation>हैश सेटिंग्स</translation>
    </message>
    <message>
        <source>Calculate Hash</source>
        <translation>हैश की गणना करें</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>केस लोड करें</translation>
    </message>
    <message>
        <source>NAS Recovery</source>
        <translation>NAS रिकवरी</translation>
    </message>
    <message>
        <source>Hash Results</source>
        <translation>हैश परिणाम</translation>
    </message>
    <message>
        <source>Case Disk Image</source>
        <translation>केस की डिस्क इमेज</translation>
    </message>
    <message>
        <source>Case Drives</source>
        <translation>केस की ड्राइव</translation>
    </message>
    <message>
        <source>Case Details</source>
        <translation>केस विवरण</translation>
    </message>
    <message>
        <source>Imaging Options</source>
        <translation>इमेजिंग विकल्प</translation>
    </message>
    <message>
        <source>Case Imaging</source>
        <translation>केस इमेजिंग</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>हैश से फ़ाइल खोजें</translation>
    </message>
    <message>
        <source>Verify Image By Hash</source>
        <translation>हैश से इमेज जाँचें</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>छोटा करें</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>बड़ा करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>और विकल्प</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>और टूल</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran लैब सेवाएँ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Recover Non Boot PC</source>
        <translation>बूट न होने वाला PC</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;परिचय</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>सपोर्ट टिकट भेजें</translation>
    </message>
    <message>
        <source>Include the name of the scanned drive in the ticket?</source>
        <translation>क्या टिकट में स्कैन की गई ड्राइव का नाम शामिल करें?</translation>
    </message>
    <message>
        <source>It can contain a disk serial number or a folder path. Without your Yes it is not sent.</source>
        <translation>इसमें डिस्क का सीरियल नंबर या फ़ोल्डर पथ हो सकता है। आपकी हाँ के बिना यह नहीं भेजा जाता।</translation>
    </message>
</context>
<context>
    <name>ShellActionBar</name>
    <message>
        <source>Start</source>
        <translation>शुरू करें</translation>
    </message>
</context>
</TS>
