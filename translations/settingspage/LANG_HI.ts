<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>GeneralWidget</name>
    <message>
        <source>Set application scaling as per system DPI</source>
        <translation>सिस्टम DPI के अनुसार ऐप का आकार</translation>
    </message>
    <message>
        <source>The application will be scaled as per the DPI chosen in your system. Recommended while using bigger monitors.</source>
        <translation>ऐप को आपके सिस्टम में चुने गए DPI के अनुसार बड़ा-छोटा किया जाएगा। बड़े मॉनिटर पर इसकी सलाह दी जाती है।</translation>
    </message>
    <message>
        <source>Show file preview instead of file icon</source>
        <translation>फ़ाइल आइकन की जगह पूर्वावलोकन दिखाएँ</translation>
    </message>
    <message>
        <source>This will show preview of files in thumbnail view instead of associated file icon. This may result in slower performance.</source>
        <translation>थंबनेल दृश्य में फ़ाइल आइकन की जगह फ़ाइलों का पूर्वावलोकन दिखेगा। इससे प्रदर्शन धीमा हो सकता है।</translation>
    </message>
    <message>
        <source>Preview raw formats/corrupt files in safe mode</source>
        <translation>RAW फ़ॉर्मेट/खराब फ़ाइलों का सुरक्षित मोड में पूर्वावलोकन</translation>
    </message>
    <message>
        <source>This option shows preview of raw formats/corrupt files in safe mode. It takes some additional time in processing.</source>
        <translation>यह विकल्प RAW फ़ॉर्मेट/खराब फ़ाइलों का पूर्वावलोकन सुरक्षित मोड में दिखाता है। इसमें थोड़ा अधिक समय लगता है।</translation>
    </message>
    <message>
        <source>Show message before displaying preview of large files</source>
        <translation>बड़ी फ़ाइलों के पूर्वावलोकन से पहले संदेश दिखाएँ</translation>
    </message>
    <message>
        <source>Skip bad blocks while creating drive image</source>
        <translation>ड्राइव इमेज बनाते समय खराब ब्लॉक छोड़ें</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>अपडेट अपने आप जाँचें</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>भाषा चुनें</translation>
    </message>
    <message>
        <source>Change theme</source>
        <translation>थीम बदलें</translation>
    </message>
    <message>
        <source>Hide partitions with size less than or equals to</source>
        <translation>इतने या कम आकार के पार्टीशन छिपाएँ</translation>
    </message>
    <message>
        <source>While searching for lost/deleted partitions, a number of small size lost/deleted partitions are listed.</source>
        <translation>खोए/हटाए गए पार्टीशन खोजते समय कई छोटे पार्टीशन दिखते हैं।</translation>
    </message>
    <message>
        <source>Vibrant</source>
        <translation>चटकीला</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>गहरा</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>हल्का</translation>
    </message>
    <message>
        <source>English</source>
        <translation>अंग्रेज़ी</translation>
    </message>
    <message>
        <source>German</source>
        <translation>जर्मन</translation>
    </message>
    <message>
        <source>French</source>
        <translation>फ़्रेंच</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>इतालवी</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>स्पैनिश</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>जापानी</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>चीनी</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>कोरियाई</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>डच</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>पुर्तगाली (ब्राज़ील)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
</context>
<context>
    <name>GeneralWdgt</name>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Restart app</source>
        <translation>ऐप फिर शुरू करें</translation>
    </message>
    <message>
        <source>Restart app to let the changes take effect.</source>
        <translation>बदलाव लागू करने के लिए ऐप फिर शुरू करें।</translation>
    </message>
</context>
</TS>
