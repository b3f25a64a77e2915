<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>repair::AboutDlg</name>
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
        <source>O. S.</source>
        <translation>ओएस</translation>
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
        <source>Copyright © Veltran. All rights reserved.</source>
        <translation>कॉपीराइट © Veltran. सर्वाधिकार सुरक्षित।</translation>
    </message>
</context>
<context>
    <name>repair::OpenForUser</name>
    <message>
        <source>The licence agreement is not in the program&apos;s folder:
%1</source>
        <translation>लाइसेंस अनुबंध प्रोग्राम के फ़ोल्डर में नहीं है:
%1</translation>
    </message>
    <message>
        <source>No program on this computer could open it. Open it by hand:
%1</source>
        <translation>इस कंप्यूटर का कोई प्रोग्राम इसे नहीं खोल सका। इसे स्वयं खोलें:
%1</translation>
    </message>
</context>
<context>
    <name>repair::QDownloadApp</name>
    <message>
        <source>Software Update</source>
        <translation>सॉफ़्टवेयर अपडेट</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>फ़ाइलें डाउनलोड हो रही हैं</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>अपडेट को इंस्टॉल करने से पहले उसके हस्ताक्षर की जाँच की जाती है।</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>डाउनलोड प्रगति</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>डाउनलोड जारी है...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>बीता समय: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> सेकंड </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB कॉपी हुए) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>स्थानांतरण दर: </translation>
    </message>
    <message>
        <source> KB/sec</source>
        <translation> KB/सेकंड</translation>
    </message>
</context>
<context>
    <name>repair::QShowUpdate</name>
    <message>
        <source>A new minor update </source>
        <translation>एक नया छोटा अपडेट </translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>एक नई प्रमुख रिलीज़ </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> उपलब्ध है। आगे बढ़ने के लिए अपडेट पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>अपडेट विवरण</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>repair::UpdateFlow</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>No update available.</source>
        <translation>कोई अपडेट उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>अपडेट की जाँच विफल रही।</translation>
    </message>
    <message>
        <source>Update failed 

 The downloaded update could not be started.</source>
        <translation>अपडेट विफल 

 डाउनलोड किया गया अपडेट शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>Update failed 

 </source>
        <translation>अपडेट विफल 

 </translation>
    </message>
</context>
</TS>
