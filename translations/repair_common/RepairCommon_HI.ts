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
<context>
    <name>update::TransferWorker</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>सर्वर ने समय पर उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not allowed.</source>
        <translation>सर्वर ने ऐसे पते पर भेजा जो अनुमत नहीं है।</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>रद्द किया गया।</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>सर्वर ने अपेक्षा से अधिक डेटा भेजा।</translation>
    </message>
    <message>
        <source>The download could not be written: %1</source>
        <translation>डाउनलोड लिखा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>सर्वर ने स्थिति %1 के साथ उत्तर दिया।</translation>
    </message>
    <message>
        <source>The download is incomplete.</source>
        <translation>डाउनलोड अधूरा है।</translation>
    </message>
</context>
<context>
    <name>update::UpdateEngine</name>
    <message>
        <source>No update address is configured.</source>
        <translation>कोई अपडेट पता कॉन्फ़िगर नहीं है।</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address.</source>
        <translation>अपडेट पता सुरक्षित (https) पता नहीं है।</translation>
    </message>
    <message>
        <source>The installed version is not known.</source>
        <translation>इंस्टॉल किया गया संस्करण ज्ञात नहीं है।</translation>
    </message>
    <message>
        <source>The installation holds no key to check the update with.</source>
        <translation>इंस्टॉलेशन में अपडेट जाँचने के लिए कोई कुंजी नहीं है।</translation>
    </message>
    <message>
        <source>The download folder %1 could not be prepared.</source>
        <translation>डाउनलोड फ़ोल्डर %1 तैयार नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>The version information on the server is empty.</source>
        <translation>सर्वर पर संस्करण जानकारी खाली है।</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>आंशिक डाउनलोड के कारण अपडेट विफल हुआ।</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by the publisher.</source>
        <translation>डाउनलोड किया गया अपडेट प्रकाशक द्वारा हस्ताक्षरित नहीं है।</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>रद्द किया गया।</translation>
    </message>
</context>
</TS>
