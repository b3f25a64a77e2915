<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>उत्पाद जानकारी</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>सिस्टम जानकारी</translation>
    </message>
    <message>
        <source>O.S.</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>View User License</source>
        <translation>लाइसेंस देखें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>© Veltran Data Recovery. All rights reserved.</source>
        <translation>© Veltran Data Recovery. सर्वाधिकार सुरक्षित।</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>The licence agreement could not be found in the program&apos;s folder.</source>
        <translation>प्रोग्राम के फ़ोल्डर में लाइसेंस अनुबंध नहीं मिला।</translation>
    </message>
</context>
<context>
    <name>MoreToolsWdgt</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>और टूल</translation>
    </message>
    <message>
        <source>Drive Monitor</source>
        <translation>ड्राइव मॉनिटर</translation>
    </message>
    <message>
        <source>Photo Repair</source>
        <translation>फ़ोटो मरम्मत</translation>
    </message>
    <message>
        <source>Video Repair</source>
        <translation>वीडियो मरम्मत</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Check the health of your disk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;अपनी डिस्क की सेहत जाँचें।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Repair corrupt photos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;खराब फ़ोटो ठीक करें।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Repair corrupt videos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;खराब वीडियो ठीक करें।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>अभी शुरू करें</translation>
    </message>
    <message>
        <source>%1 could not be started. It is not installed in the folder of this program.</source>
        <translation>%1 शुरू नहीं हो सका। यह इस प्रोग्राम के फ़ोल्डर में इंस्टॉल नहीं है।</translation>
    </message>
    <message>
        <source>The document of %1 could not be found in the folder of this program.</source>
        <translation>इस प्रोग्राम के फ़ोल्डर में %1 का दस्तावेज़ नहीं मिला।</translation>
    </message>
</context>
<context>
    <name>DeepScanInfoDlg</name>
    <message>
        <source>Deep Scan</source>
        <translation>डीप स्कैन</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;Deep Scan&apos; needs to be run to list deleted data. This step will clear the already displayed scan results.&lt;/p&gt;&lt;p&gt;Do you want to run &apos;Deep Scan&apos; to list deleted data?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;हटाया गया डेटा दिखाने के लिए &apos;डीप स्कैन&apos; चलाना होगा। इससे अभी दिखे स्कैन परिणाम हट जाएँगे।&lt;/p&gt;&lt;p&gt;क्या आप हटाया गया डेटा दिखाने के लिए &apos;डीप स्कैन&apos; चलाना चाहते हैं?&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FileMask</name>
    <message>
        <source>Deleted List</source>
        <translation>हटाए गए</translation>
    </message>
</context>
</TS>
