<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>QSavingFilesThread</name>
    <message>
        <source>Saving Files...</source>
        <translation>फ़ाइलें सहेजी जा रही हैं...</translation>
    </message>
    <message>
        <source>Creating hash of selected files...</source>
        <translation>चुनी गई फ़ाइलों का हैश बनाया जा रहा है...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>#Root</source>
        <translation>#रूट</translation>
    </message>
    <message>
        <source>Some sectors of %1 cannot be read. Save the file with the unreadable parts left empty?</source>
        <translation>%1 के कुछ सेक्टर पढ़े नहीं जा सकते। क्या न पढ़े जा सकने वाले हिस्से खाली छोड़कर फ़ाइल सहेजें?</translation>
    </message>
    <message>
        <source>No destination folder was chosen.</source>
        <translation>कोई गंतव्य फ़ोल्डर नहीं चुना गया।</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; cannot be created.</source>
        <translation>गंतव्य फ़ोल्डर &quot;%1&quot; नहीं बनाया जा सकता।</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created: %2</source>
        <translation>आर्काइव &quot;%1&quot; नहीं बनाया जा सकता: %2</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be created.</source>
        <translation>आर्काइव &quot;%1&quot; नहीं बनाया जा सकता।</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be completed.</source>
        <translation>आर्काइव &quot;%1&quot; पूरा नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>No folder for the recovered files can be made in &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; में रिकवर की गई फ़ाइलों के लिए फ़ोल्डर नहीं बनाया जा सकता।</translation>
    </message>
    <message>
        <source>#Forensic Report</source>
        <translation>#फ़ॉरेंसिक रिपोर्ट</translation>
    </message>
    <message>
        <source>Forensic Case Recovery Report</source>
        <translation>फ़ॉरेंसिक केस रिकवरी रिपोर्ट</translation>
    </message>
    <message>
        <source>Evidence Overview</source>
        <translation>साक्ष्य का सारांश</translation>
    </message>
    <message>
        <source>Case Image Overview</source>
        <translation>केस इमेज का सारांश</translation>
    </message>
    <message>
        <source>Report Information</source>
        <translation>रिपोर्ट जानकारी</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>केस संख्या</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>साक्ष्य संख्या</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>परीक्षक का नाम</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>विशिष्ट विवरण</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>लागू नहीं</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>साक्ष्य</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>फ़िक्स्ड</translation>
    </message>
    <message>
        <source>Removable</source>
        <translation>रिमूवेबल</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>फ़िज़िकल डिस्क</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>रिमूवेबल डिस्क</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>मॉडल नंबर</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>सीरियल नंबर</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>क्षमता</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>पार्टीशन</translation>
    </message>
    <message>
        <source>Total Sectors</source>
        <translation>कुल सेक्टर</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>ड्राइव अक्षर</translation>
    </message>
    <message>
        <source>Partition Label</source>
        <translation>पार्टीशन लेबल</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>फ़ाइल सिस्टम</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>खाली जगह</translation>
    </message>
    <message>
        <source>Partition Of</source>
        <translation>इसका पार्टीशन</translation>
    </message>
    <message>
        <source>Disk Model Number</source>
        <translation>डिस्क मॉडल नंबर</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>बिना नाम की डिस्क</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>लोकल डिस्क</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>रिकॉर्ड</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>फ़ाइल पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>बाइनरी डेटा</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>फ़ाइल नाम</translation>
    </message>
    <message>
        <source>Creation Date/Time</source>
        <translation>बनाने की तारीख/समय</translation>
    </message>
    <message>
        <source>Modification Date/Time</source>
        <translation>बदलाव की तारीख/समय</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>एक्सटेंशन</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>फ़ाइल आकार</translation>
    </message>
    <message>
        <source>Evidence Name</source>
        <translation>साक्ष्य का नाम</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>फ़ाइल का स्थान</translation>
    </message>
    <message>
        <source>File Offset</source>
        <translation>फ़ाइल ऑफ़सेट</translation>
    </message>
    <message>
        <source>File Status</source>
        <translation>फ़ाइल स्थिति</translation>
    </message>
    <message>
        <source>%1 is an innovation of Veltran.</source>
        <translation>%1, Veltran का एक नवाचार है।</translation>
    </message>
</context>
</TS>
