<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>CCreateDiskDriveList</name>
    <message>
        <source>Local Disk</source>
        <translation>लोकल डिस्क</translation>
    </message>
    <message>
        <source>Lost Drive</source>
        <translation>खोई हुई ड्राइव</translation>
    </message>
    <message>
        <source>Linux Disk</source>
        <translation>Linux डिस्क</translation>
    </message>
    <message>
        <source>Untitled FAT</source>
        <translation>बिना नाम का FAT</translation>
    </message>
    <message>
        <source>Dynamic Volume</source>
        <translation>डायनैमिक वॉल्यूम</translation>
    </message>
    <message>
        <source>Synology Disk</source>
        <translation>Synology डिस्क</translation>
    </message>
    <message>
        <source>QNAP Disk</source>
        <translation>QNAP डिस्क</translation>
    </message>
    <message>
        <source>Asustor Disk</source>
        <translation>Asustor डिस्क</translation>
    </message>
</context>
<context>
    <name>RecoverFromWdgt</name>
    <message>
        <source>Recover From</source>
        <translation>यहाँ से रिकवर करें</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>कनेक्ट की गई ड्राइव</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>फ़िज़िकल डिस्क</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>डीप स्कैन</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>बिना नाम की डिस्क</translation>
    </message>
    <message>
        <source>000000000000</source>
        <translation>000000000000</translation>
    </message>
    <message>
        <source>Free space : </source>
        <translation>खाली जगह: </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source> available</source>
        <translation> उपलब्ध</translation>
    </message>
    <message>
        <source> free of </source>
        <translation> खाली / </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>तापमान: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>स्थिति: अच्छी</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>स्थिति: खराब</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: समर्थित नहीं</translation>
    </message>
    <message>
        <source>Choose a source to scan for data.</source>
        <translation>डेटा स्कैन करने के लिए स्रोत चुनें।</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>ड्राइव सूची रीफ़्रेश हो रही है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>ड्राइव रीफ़्रेश हो रही है</translation>
    </message>
</context>
<context>
    <name>QRemovableRecovery</name>
    <message>
        <source>Click 'Scan Now' to recover photo, audio &amp; video files from removable media.</source>
        <translation>रिमूवेबल मीडिया से फ़ोटो, ऑडियो और वीडियो फ़ाइलें रिकवर करने के लिए &apos;अभी स्कैन करें&apos; पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Media Type : Removable</source>
        <translation>मीडिया प्रकार: रिमूवेबल</translation>
    </message>
    <message>
        <source>Scan Now</source>
        <translation>अभी स्कैन करें</translation>
    </message>
    <message>
        <source>View all drive list</source>
        <translation>सभी ड्राइव देखें</translation>
    </message>
    <message>
        <source>Recover Photo, Audio &amp; Video</source>
        <translation>फ़ोटो, ऑडियो और वीडियो</translation>
    </message>
    <message>
        <source>Veltran Zudev Ororudod</source>
        <translation>Veltran Zudev Ororudod</translation>
    </message>
</context>
<context>
    <name>WhatToRecoverWdgt</name>
    <message>
        <source>What To Recover</source>
        <translation>क्या रिकवर करें</translation>
    </message>
    <message>
        <source>Recover Everything</source>
        <translation>सब कुछ रिकवर करें</translation>
    </message>
    <message>
        <source>Customize Your Scan</source>
        <translation>स्कैन अपने अनुसार बनाएँ</translation>
    </message>
    <message>
        <source>All Data</source>
        <translation>सारा डेटा</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>फ़ोटो</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>ड्राइव सूची रीफ़्रेश हो रही है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>ड्राइव रीफ़्रेश हो रही है</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWdgt</name>
    <message>
        <source>Recover Data From Non Booting PC</source>
        <translation>बूट न होने वाले PC से डेटा रिकवर करें</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>The recovery drive tool is not available on this system. Create a bootable medium with your distribution's tools and run this program from it.</source>
        <translation>इस सिस्टम पर रिकवरी ड्राइव टूल उपलब्ध नहीं है। अपने डिस्ट्रीब्यूशन के टूल से बूट होने वाला मीडिया बनाएँ और यह प्रोग्राम उसी से चलाएँ।</translation>
    </message>
</context>
<context>
    <name>CreateRecoveryDriveWidget</name>
    <message>
        <source>Create a recovery drive to recover data from a non booting computer.</source>
        <translation>बूट न होने वाले कंप्यूटर से डेटा रिकवर करने के लिए रिकवरी ड्राइव बनाएँ।</translation>
    </message>
    <message>
        <source>You need to connect an external USB storage to create the recovery drive.</source>
        <translation>रिकवरी ड्राइव बनाने के लिए बाहरी USB स्टोरेज जोड़ना होगा।</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to Create Recovery Drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;रिकवरी ड्राइव बनाने के लिए।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>यहाँ क्लिक करें</translation>
    </message>
</context>
    <context>
        <name>RecoverFromWdgt</name>
        <message>
            <source>Validating encrypted drive. Please wait...</source>
            <translation>एन्क्रिप्टेड ड्राइव जाँची जा रही है। कृपया प्रतीक्षा करें...</translation>
        </message>
        <message>
            <source>Recover Data</source>
            <translation>डेटा पुनर्प्राप्त करें</translation>
        </message>
        <message>
            <source>Failed Scan</source>
            <translation>स्कैन विफल</translation>
        </message>
        <message>
            <source>Failed to scan encrypted drive.</source>
            <translation>एन्क्रिप्टेड ड्राइव स्कैन नहीं हो सकी।</translation>
        </message>
        <message>
            <source>Failed to validate the structure of BitLocker encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
            <translation>BitLocker एन्क्रिप्टेड ड्राइव की संरचना जाँची नहीं जा सकी। या तो ड्राइव की संरचना खराब है या पासवर्ड गलत है।</translation>
        </message>
    </context>
</TS>
