<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
    <context>
        <name>RAIDBuildDialog</name>
        <message>
            <source>RAID Reconstruction</source>
            <translation>RAID पुनर्निर्माण</translation>
        </message>
        <message>
            <source>Move disks to reconstruct RAID</source>
            <translation>RAID पुनर्निर्माण के लिए डिस्क ले जाएँ</translation>
        </message>
        <message>
            <source>Set the disk order as per RAID config</source>
            <translation>RAID कॉन्फ़िगरेशन के अनुसार डिस्क क्रम सेट करें</translation>
        </message>
        <message>
            <source>RAID Parity Order Map</source>
            <translation>RAID पैरिटी क्रम मानचित्र</translation>
        </message>
        <message>
            <source>Auto determine RAID parameters</source>
            <translation>RAID पैरामीटर स्वतः निर्धारित करें</translation>
        </message>
        <message>
            <source>Successfully rebuilds RAID in most of the cases</source>
            <translation>अधिकांश मामलों में RAID सफलतापूर्वक बनाता है</translation>
        </message>
        <message>
            <source>Manually select RAID parameters</source>
            <translation>RAID पैरामीटर मैन्युअल रूप से चुनें</translation>
        </message>
        <message>
            <source>Choose parameters manually to reconstruct RAID</source>
            <translation>RAID पुनर्निर्माण के लिए पैरामीटर स्वयं चुनें</translation>
        </message>
        <message>
            <source>Select Start Sectors</source>
            <translation>प्रारंभ सेक्टर चुनें</translation>
        </message>
        <message>
            <source>Select Strip/Block size</source>
            <translation>स्ट्रिप/ब्लॉक आकार चुनें</translation>
        </message>
        <message>
            <source>Select Parity Order/Rotation</source>
            <translation>पैरिटी क्रम/रोटेशन चुनें</translation>
        </message>
        <message>
            <source>Select Parity Repetition/Delay</source>
            <translation>पैरिटी पुनरावृत्ति/विलंब चुनें</translation>
        </message>
        <message>
            <source>RAID 6 Type</source>
            <translation>RAID 6 प्रकार</translation>
        </message>
        <message>
            <source>Select one or more probable start sectors.</source>
            <translation>एक या अधिक संभावित प्रारंभ सेक्टर चुनें।</translation>
        </message>
        <message>
            <source>Add start sector, if not listed here (Max 32 entries)</source>
            <translation>प्रारंभ सेक्टर जोड़ें, यदि यहाँ सूचीबद्ध नहीं है (अधिकतम 32 प्रविष्टियाँ)</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>जोड़ें</translation>
        </message>
        <message>
            <source>Select one or more block size</source>
            <translation>एक या अधिक ब्लॉक आकार चुनें</translation>
        </message>
        <message>
            <source>Select one or more Parity Order</source>
            <translation>एक या अधिक पैरिटी क्रम चुनें</translation>
        </message>
        <message>
            <source>Build RAID</source>
            <translation>RAID बनाएँ</translation>
        </message>
        <message>
            <source>Disk No</source>
            <translation>डिस्क सं.</translation>
        </message>
        <message>
            <source>Disk Make</source>
            <translation>डिस्क निर्माता</translation>
        </message>
        <message>
            <source>Total Sectors</source>
            <translation>कुल सेक्टर</translation>
        </message>
        <message>
            <source>RAID Start Sector</source>
            <translation>RAID प्रारंभ सेक्टर</translation>
        </message>
        <message>
            <source>Missing or Corrupt</source>
            <translation>गुम या दूषित</translation>
        </message>
        <message>
            <source>Missing</source>
            <translation>गुम</translation>
        </message>
        <message>
            <source>Disk</source>
            <translation>डिस्क</translation>
        </message>
        <message>
            <source>Untitled Disk</source>
            <translation>अनाम डिस्क</translation>
        </message>
        <message>
            <source>Left Synchronous (backward dynamic)</source>
            <translation>लेफ्ट सिंक्रोनस (बैकवर्ड डायनेमिक)</translation>
        </message>
        <message>
            <source>Left Asynchronous (backward)</source>
            <translation>लेफ्ट एसिंक्रोनस (बैकवर्ड)</translation>
        </message>
        <message>
            <source>Right Synchronous (forward dynamic)</source>
            <translation>राइट सिंक्रोनस (फ़ॉरवर्ड डायनेमिक)</translation>
        </message>
        <message>
            <source>Right Asynchronous (forward)</source>
            <translation>राइट एसिंक्रोनस (फ़ॉरवर्ड)</translation>
        </message>
        <message>
            <source>Raid 6 - Reed Solomon</source>
            <translation>RAID 6 - रीड सोलोमन</translation>
        </message>
        <message>
            <source>Select at least 2 disks to Build RAID.</source>
            <translation>RAID बनाने के लिए कम से कम 2 डिस्क चुनें।</translation>
        </message>
        <message>
            <source>Select at least one block size.</source>
            <translation>कम से कम एक ब्लॉक आकार चुनें।</translation>
        </message>
        <message>
            <source>Select at least one parity order.</source>
            <translation>कम से कम एक पैरिटी क्रम चुनें।</translation>
        </message>
        <message>
            <source>Select at least one sector size.</source>
            <translation>कम से कम एक सेक्टर चुनें।</translation>
        </message>
    </context>
</TS>
