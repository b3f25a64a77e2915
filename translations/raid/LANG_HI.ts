<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>RAIDBuildDialog</name>
    <message>
        <source>RAID Reconstruction</source>
        <translation>RAID पुनर्निर्माण</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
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
        <source>Disks</source>
        <translation>डिस्क</translation>
    </message>
    <message>
        <source>RAID disk order</source>
        <translation>RAID डिस्क क्रम</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>अप्रयुक्त</translation>
    </message>
    <message>
        <source>Add disk</source>
        <translation>डिस्क जोड़ें</translation>
    </message>
    <message>
        <source>Remove disk</source>
        <translation>डिस्क हटाएँ</translation>
    </message>
    <message>
        <source>Move disk up</source>
        <translation>डिस्क ऊपर ले जाएँ</translation>
    </message>
    <message>
        <source>Move disk down</source>
        <translation>डिस्क नीचे ले जाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Start sectors</source>
        <translation>प्रारंभ सेक्टर</translation>
    </message>
    <message>
        <source>Block sizes</source>
        <translation>ब्लॉक आकार</translation>
    </message>
    <message>
        <source>Parity orders</source>
        <translation>पैरिटी क्रम</translation>
    </message>
    <message>
        <source>Parity delay</source>
        <translation>पैरिटी विलंब</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>प्रारंभ सेक्टर</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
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
        <source>Missing or Corrupt</source>
        <translation>गुम या दूषित</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID डिस्क</translation>
    </message>
    <message>
        <source>RAID Disk1</source>
        <translation>RAID डिस्क 1</translation>
    </message>
    <message>
        <source>RAID Disk2</source>
        <translation>RAID डिस्क 2</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>अनाम डिस्क</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>डिस्क</translation>
    </message>
    <message>
        <source>Unable to add more sectors.
Max entries added.</source>
        <translation>और सेक्टर नहीं जोड़े जा सकते।
अधिकतम प्रविष्टियाँ जोड़ी जा चुकी हैं।</translation>
    </message>
    <message>
        <source>The disk of row %1 cannot be read.</source>
        <translation>पंक्ति %1 की डिस्क पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>The RAID start sector of row %1 is not a sector number.</source>
        <translation>पंक्ति %1 का RAID प्रारंभ सेक्टर सेक्टर संख्या नहीं है।</translation>
    </message>
    <message>
        <source>Select at least 2 disks to Build RAID.</source>
        <translation>RAID बनाने के लिए कम से कम 2 डिस्क चुनें।</translation>
    </message>
    <message>
        <source>Select at least 3 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>RAID बनाने के लिए कम से कम 3 डिस्क चुनें।
खराब डिस्क के स्थान पर 'अनुपलब्ध या दूषित' डिस्क जोड़ें।</translation>
    </message>
    <message>
        <source>Select at least 4 disks to Build RAID.
Add 'Missing or Corrupt' Disk to replace a failed disk.</source>
        <translation>RAID बनाने के लिए कम से कम 4 डिस्क चुनें।
खराब डिस्क के स्थान पर 'अनुपलब्ध या दूषित' डिस्क जोड़ें।</translation>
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
    <message>
        <source>Missing</source>
        <translation>गुम</translation>
    </message>
</context>
<context>
    <name>RAIDMainPageWdgt</name>
    <message>
        <source>RAID Recovery</source>
        <translation>RAID रिकवरी</translation>
    </message>
    <message>
        <source>Recover data from RAID 0, RAID 5 and RAID 6. Connect the storage drives of the RAID configuration to your computer without the RAID Controller card and proceed with recovery process.</source>
        <translation>RAID 0, RAID 5 और RAID 6 से डेटा रिकवर करें। RAID कंट्रोलर कार्ड के बिना RAID कॉन्फ़िगरेशन की ड्राइव को कंप्यूटर से जोड़ें और रिकवरी आगे बढ़ाएँ।</translation>
    </message>
</context>
<context>
    <name>RAIDProcessDialog</name>
    <message>
        <source>Select Constructed RAID</source>
        <translation>निर्मित RAID चुनें</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Scanning RAID Drives</source>
        <translation>RAID ड्राइव स्कैन हो रही हैं</translation>
    </message>
    <message>
        <source>Show Volume List</source>
        <translation>वॉल्यूम सूची दिखाएँ</translation>
    </message>
    <message>
        <source>Create Virtual RAID Drive</source>
        <translation>वर्चुअल RAID ड्राइव बनाएँ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Searching RAID Partitions...</source>
        <translation>RAID पार्टीशन खोजे जा रहे हैं...</translation>
    </message>
    <message>
        <source>Lab Services</source>
        <translation>लैब सेवाएँ</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>स्कोर</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>प्रारंभ सेक्टर</translation>
    </message>
    <message>
        <source>Parity Order</source>
        <translation>पैरिटी क्रम</translation>
    </message>
    <message>
        <source>Block Size</source>
        <translation>ब्लॉक आकार</translation>
    </message>
    <message>
        <source>Result number</source>
        <translation>परिणाम संख्या</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Scanning for RAID Partitions</source>
        <translation>RAID पार्टीशन के लिए स्कैन</translation>
    </message>
    <message>
        <source>Partitions found</source>
        <translation>मिले पार्टीशन</translation>
    </message>
    <message>
        <source>HDD Order</source>
        <translation>HDD क्रम</translation>
    </message>
    <message>
        <source>Select probable RAID reconstruction from above list and click 'Show Volume List' button. You can select only one list at a time.</source>
        <translation>ऊपर की सूची से संभावित RAID पुनर्निर्माण चुनें और 'वॉल्यूम सूची दिखाएँ' बटन क्लिक करें। एक बार में एक ही सूची चुनी जा सकती है।</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>महत्वपूर्ण जानकारी</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>कोई पैरिटी नहीं</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>दिए गए पैरामीटर से कोई RAID पार्टीशन नहीं मिला।</translation>
    </message>
    <message>
        <source>It is recommended to avail 'Lab Services' for data recovery from your RAID.</source>
        <translation>अपने RAID से डेटा रिकवरी के लिए 'लैब सेवाएँ' लेने की सलाह दी जाती है।</translation>
    </message>
    <message>
        <source>Build RAID</source>
        <translation>RAID बनाएँ</translation>
    </message>
    <message>
        <source>Try again by providing different set of parameters.</source>
        <translation>अलग पैरामीटर देकर पुनः प्रयास करें।</translation>
    </message>
    <message>
        <source>No RAID Partitions found. Create virtual RAID hard drive to search for lost partitions.</source>
        <translation>कोई RAID पार्टीशन नहीं मिला। खोए पार्टीशन खोजने के लिए वर्चुअल RAID हार्ड ड्राइव बनाएँ।</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>स्कैन प्रक्रिया वर्तमान चरण से फिर शुरू नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>क्या आप स्कैन प्रक्रिया रद्द करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Abort Process</source>
        <translation>प्रक्रिया रद्द करें</translation>
    </message>
    <message>
        <source>Select RAID</source>
        <translation>RAID चुनें</translation>
    </message>
    <message>
        <source>Select RAID from the list to proceed.</source>
        <translation>आगे बढ़ने के लिए सूची से RAID चुनें।</translation>
    </message>
    <message>
        <source>Do you want to go back to reconstruct RAID again with new parameters ?</source>
        <translation>क्या आप नए पैरामीटर के साथ RAID फिर से बनाने के लिए वापस जाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>RAID पुनर्निर्माण</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>पार्टीशन चुनें</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files. If your partition is not listed below, select Physical Disk and click 'Scan' to search for lost partition.</source>
        <translation>फ़ाइलें स्कैन और रिकवर करने के लिए पार्टीशन चुनें। यदि आपका पार्टीशन नीचे नहीं है, तो फ़िज़िकल डिस्क चुनें और खोए पार्टीशन खोजने के लिए 'Scan' क्लिक करें।</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>वापस जाएँ</translation>
    </message>
    <message>
        <source>Reconstruct RAID</source>
        <translation>RAID पुनर्निर्माण</translation>
    </message>
    <message>
        <source>Load Reconstructed RAID</source>
        <translation>पुनर्निर्मित RAID लोड करें</translation>
    </message>
    <message>
        <source>Media Name</source>
        <translation>मीडिया नाम</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>लेबल</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>फ़ाइल सिस्टम</translation>
    </message>
    <message>
        <source>Disk No</source>
        <translation>डिस्क सं.</translation>
    </message>
    <message>
        <source>Partitions</source>
        <translation>पार्टीशन</translation>
    </message>
    <message>
        <source>Drive number</source>
        <translation>ड्राइव संख्या</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>प्रविष्टि प्रकार</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>स्रोत प्रकार</translation>
    </message>
    <message>
        <source>Source count</source>
        <translation>स्रोत संख्या</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>फ़िज़िकल डिस्क</translation>
    </message>
    <message>
        <source>Virtual Drive</source>
        <translation>वर्चुअल ड्राइव</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>ड्राइव सूची रीफ़्रेश हो रही है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>रीफ़्रेश हो रहा है</translation>
    </message>
</context>
<context>
    <name>RaidSearch</name>
    <message>
        <source>At most %1 disks can be searched.</source>
        <translation>अधिकतम %1 डिस्क खोजी जा सकती हैं।</translation>
    </message>
    <message>
        <source>Block size %1 KB is not possible.</source>
        <translation>%1 KB का ब्लॉक आकार संभव नहीं है।</translation>
    </message>
    <message>
        <source>Left Asynchronous</source>
        <translation>लेफ्ट एसिंक्रोनस</translation>
    </message>
    <message>
        <source>Left Synchronous</source>
        <translation>लेफ्ट सिंक्रोनस</translation>
    </message>
    <message>
        <source>Parity order %1 is not known.</source>
        <translation>पैरिटी क्रम %1 ज्ञात नहीं है।</translation>
    </message>
    <message>
        <source>RAID %1 cannot be rebuilt with %2 missing disks.</source>
        <translation>%2 डिस्क न होने पर RAID %1 फिर से नहीं बनाया जा सकता।</translation>
    </message>
    <message>
        <source>RAID level %1 cannot be rebuilt.</source>
        <translation>RAID स्तर %1 फिर से नहीं बनाया जा सकता।</translation>
    </message>
    <message>
        <source>Right Asynchronous</source>
        <translation>राइट एसिंक्रोनस</translation>
    </message>
    <message>
        <source>Right Synchronous</source>
        <translation>राइट सिंक्रोनस</translation>
    </message>
    <message>
        <source>Select at least %1 disks to Build RAID.</source>
        <translation>RAID बनाने के लिए कम से कम %1 डिस्क चुनें।</translation>
    </message>
    <message>
        <source>Select at most %1 start sectors.</source>
        <translation>अधिकतम %1 प्रारंभ सेक्टर चुनें।</translation>
    </message>
    <message>
        <source>Select at most 16 block sizes.</source>
        <translation>अधिकतम 16 ब्लॉक आकार चुनें।</translation>
    </message>
    <message>
        <source>Start sector %1 is not possible.</source>
        <translation>प्रारंभ सेक्टर %1 संभव नहीं है।</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>सदस्यों का क्रम डिस्क से मेल नहीं खाता।</translation>
    </message>
    <message>
        <source>The parity delay must be 1 to 32.</source>
        <translation>पैरिटी विलंब 1 से 32 के बीच होना चाहिए।</translation>
    </message>
    <message>
        <source>The search stops after %1 candidates; %2 were not tried. Select fewer parameters to try them.</source>
        <translation>खोज %1 उम्मीदवारों के बाद रुकती है; %2 आज़माए नहीं गए। उन्हें आज़माने के लिए कम पैरामीटर चुनें।</translation>
    </message>
    <message>
        <source>The search was stopped after %1 of %2 candidates.</source>
        <translation>खोज %2 में से %1 उम्मीदवारों के बाद रोक दी गई।</translation>
    </message>
</context>
<context>
    <name>RaidDetection</name>
    <message>
        <source>No RAID Partitions found based on given parameters.</source>
        <translation>दिए गए पैरामीटर से कोई RAID पार्टीशन नहीं मिला।</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>रोक दिया गया।</translation>
    </message>
    <message>
        <source>The member order does not fit the disks.</source>
        <translation>सदस्यों का क्रम डिस्क से मेल नहीं खाता।</translation>
    </message>
    <message>
        <source>Virtual RAID</source>
        <translation>वर्चुअल RAID</translation>
    </message>
    <message>
        <source>Dynamic volumes</source>
        <translation>डायनेमिक वॉल्यूम</translation>
    </message>
    <message>
        <source>No member holds a dynamic-disk header.</source>
        <translation>किसी भी सदस्य में डायनेमिक डिस्क हेडर नहीं है।</translation>
    </message>
    <message>
        <source>The dynamic-disk database cannot be read.</source>
        <translation>डायनेमिक डिस्क डेटाबेस पढ़ा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The dynamic-disk database is incomplete.</source>
        <translation>डायनेमिक डिस्क डेटाबेस अधूरा है।</translation>
    </message>
    <message>
        <source>The dynamic-disk database lists %1 disks for %2 members.</source>
        <translation>डायनेमिक डिस्क डेटाबेस %2 सदस्यों के लिए %1 डिस्क बताता है।</translation>
    </message>
</context>
</TS>
