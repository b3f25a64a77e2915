<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>QCheckUpdate</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;Checking For Update ...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-family:'Helvetica Neue'; font-size:12pt; font-weight:600;"&gt;अपडेट की जाँच हो रही है...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QShowUpdate</name>
    <message>
        <source>A new minor update </source>
        <translation>एक नया माइनर अपडेट </translation>
    </message>
    <message>
        <source>A new major release </source>
        <translation>एक नया मेजर रिलीज़ </translation>
    </message>
    <message>
        <source> is available. Click Update to proceed further.</source>
        <translation> उपलब्ध है। आगे बढ़ने के लिए अपडेट करें पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Time Elapsed: </source>
        <translation>बीता समय: </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB कॉपी हुए) </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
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
        <source>Downloading Files</source>
        <translation>फ़ाइलें डाउनलोड हो रही हैं</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>डाउनलोड जारी है...</translation>
    </message>
    <message>
        <source>No download address is set for this language.</source>
        <translation>इस भाषा के लिए कोई डाउनलोड पता सेट नहीं है।</translation>
    </message>
    <message>
        <source>The downloaded update could not be started.</source>
        <translation>डाउनलोड किया गया अपडेट शुरू नहीं हो सका।</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>अपडेट सर्वर ने समय पर जवाब नहीं दिया।</translation>
    </message>
    <message>
        <source>Update failed due to partial download.</source>
        <translation>अधूरे डाउनलोड के कारण अपडेट विफल रहा।</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>अपडेट विफल रहा</translation>
    </message>
</context>
</TS>
