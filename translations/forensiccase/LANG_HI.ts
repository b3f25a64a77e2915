<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>FindFileByHashWdgt</name>
    <message>
        <source>Search stopped.</source>
        <translation>खोज रोकी गई।</translation>
    </message>
    <message>
        <source>%1 files hashed, %2 found.</source>
        <translation>%1 फ़ाइलें हैश हुईं, %2 मिलीं।</translation>
    </message>
    <message>
        <source>%1 files could not be read.</source>
        <translation>%1 फ़ाइलें पढ़ी नहीं जा सकीं।</translation>
    </message>
    <message>
        <source>Find File By Hash</source>
        <translation>हैश से फ़ाइल खोजें</translation>
    </message>
    <message>
        <source>Find Files if we give hash values as input.</source>
        <translation>इनपुट हैश मानों से फ़ाइलें खोजें।</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>इसमें खोजें</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>एल्गोरिदम</translation>
    </message>
    <message>
        <source>Hash values</source>
        <translation>हैश मान</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>Files found</source>
        <translation>मिली फ़ाइलें</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Enter one %1 value in hexadecimal per line.</source>
        <translation>प्रति पंक्ति एक %1 मान हेक्साडेसिमल में दर्ज करें।</translation>
    </message>
    <message>
        <source>Choose a folder to search in.</source>
        <translation>खोजने के लिए फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>Searching. Please wait...</source>
        <translation>खोज जारी है। कृपया प्रतीक्षा करें...</translation>
    </message>
</context>
<context>
    <name>ForensicDiskImageWdgt</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>वापस जाएँ</translation>
    </message>
    <message>
        <source>Select Source</source>
        <translation>स्रोत चुनें</translation>
    </message>
    <message>
        <source>Select a disk or volume from the list below to recover data.</source>
        <translation>डेटा रिकवर करने के लिए नीचे की सूची से डिस्क या वॉल्यूम चुनें।</translation>
    </message>
    <message>
        <source>Scan for lost partitions</source>
        <translation>खोए पार्टीशन स्कैन करें</translation>
    </message>
    <message>
        <source>Raw Recovery on disk image</source>
        <translation>डिस्क इमेज पर रॉ रिकवरी</translation>
    </message>
    <message>
        <source>Search and list all the lost or deleted volumes in the disk image.</source>
        <translation>डिस्क इमेज में सभी खोए या हटाए गए वॉल्यूम खोजें और सूचीबद्ध करें।</translation>
    </message>
    <message>
        <source>Perform a file signature based scan on all the sectors of disk image.</source>
        <translation>डिस्क इमेज के सभी सेक्टर पर फ़ाइल सिग्नेचर आधारित स्कैन करें।</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>स्रोत</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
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
        <source>Path</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>स्रोत संख्या</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>स्रोत प्रकार</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>वॉल्यूम खोजने के लिए स्रोत चुनें।</translation>
    </message>
</context>
<context>
    <name>ForensicLoadImageWdgt</name>
    <message>
        <source>Open File</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>केस लोड करें</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>फ़ाइलें स्कैन और रिकवर करने के लिए इमेज चुनें।</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>फ़ाइल जानकारी</translation>
    </message>
    <message>
        <source>Select Forensic Image</source>
        <translation>फ़ॉरेंसिक इमेज चुनें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Select forensic image for data recovery</source>
        <translation>डेटा रिकवरी हेतु फ़ॉरेंसिक इमेज चुनें</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>सूची से इमेज हटाएँ</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>इमेज</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>दिनांक और समय</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>Image number</source>
        <translation>इमेज संख्या</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>अप्रयुक्त</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>इमेज फ़ाइल</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>अमान्य इमेज</translation>
    </message>
    <message>
        <source>Scanning will not be processed due to the selected file being invalid or corrupted.</source>
        <translation>चुनी गई फ़ाइल अमान्य या दूषित होने से स्कैन नहीं होगा।</translation>
    </message>
    <message>
        <source>Selected Forensic Image is already added in the list.</source>
        <translation>चुनी गई फ़ॉरेंसिक इमेज पहले से सूची में है।</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>असमर्थित या दूषित इमेज प्रारूप।</translation>
    </message>
    <message>
        <source>Invalid or corrupted image.</source>
        <translation>अमान्य या दूषित इमेज।</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>अधिग्रहण नाम</translation>
    </message>
    <message>
        <source>Acquisition Path</source>
        <translation>अधिग्रहण पथ</translation>
    </message>
    <message>
        <source>Acquisition Format</source>
        <translation>अधिग्रहण प्रारूप</translation>
    </message>
    <message>
        <source>Analyzing forensic image. Please wait...</source>
        <translation>फ़ॉरेंसिक इमेज का विश्लेषण हो रहा है। कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>विश्लेषण</translation>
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
        <source>Acquisition Date</source>
        <translation>अधिग्रहण तिथि</translation>
    </message>
    <message>
        <source>MD5 Hash</source>
        <translation>MD5 हैश</translation>
    </message>
    <message>
        <source>SHA1 Hash</source>
        <translation>SHA1 हैश</translation>
    </message>
    <message>
        <source>System Date</source>
        <translation>सिस्टम तिथि</translation>
    </message>
    <message>
        <source>Operating System Used</source>
        <translation>प्रयुक्त ऑपरेटिंग सिस्टम</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>सॉफ़्टवेयर का नाम</translation>
    </message>
    <message>
        <source>Fragments Count</source>
        <translation>खंडों की संख्या</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>सॉफ़्टवेयर संस्करण</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>सेक्टर</translation>
    </message>
    <message>
        <source>Bytes Per Sector</source>
        <translation>प्रति सेक्टर बाइट</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>मीडिया प्रकार</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>सीरियल नंबर</translation>
    </message>
    <message>
        <source>Device Label</source>
        <translation>डिवाइस लेबल</translation>
    </message>
    <message>
        <source>Password hash</source>
        <translation>पासवर्ड हैश</translation>
    </message>
    <message>
        <source>Process Identifier</source>
        <translation>प्रक्रिया पहचानकर्ता</translation>
    </message>
    <message>
        <source>Extents of Memory Acquired</source>
        <translation>प्राप्त मेमोरी की सीमाएँ</translation>
    </message>
    <message>
        <source>Image Status</source>
        <translation>इमेज की स्थिति</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>मॉडल नंबर</translation>
    </message>
    <message>
        <source>Image Name</source>
        <translation>इमेज का नाम</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>प्रारंभिक सेक्टर</translation>
    </message>
    <message>
        <source>End Sector</source>
        <translation>अंतिम सेक्टर</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>फ़ाइल सिस्टम</translation>
    </message>
    <message>
        <source>AccessData FTK Imager</source>
        <translation>AccessData FTK Imager</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>फ़िज़िकल डिस्क</translation>
    </message>
    <message>
        <source>Removable Disk</source>
        <translation>रिमूवेबल डिस्क</translation>
    </message>
</context>
<context>
    <name>VerifyImageByHashWdgt</name>
    <message>
        <source>Verify Case Image</source>
        <translation>केस इमेज सत्यापित करें</translation>
    </message>
    <message>
        <source>Verify case image if we give hash value as input.</source>
        <translation>इनपुट हैश मान से केस इमेज सत्यापित करें।</translation>
    </message>
    <message>
        <source>Case image</source>
        <translation>केस इमेज</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>एल्गोरिदम</translation>
    </message>
    <message>
        <source>Hash value</source>
        <translation>हैश मान</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>सत्यापित करें</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Enter the image's %1 value in hexadecimal.</source>
        <translation>इमेज का %1 मान हेक्साडेसिमल में दर्ज करें।</translation>
    </message>
    <message>
        <source>Unsupported or corrupted image format.</source>
        <translation>असमर्थित या दूषित इमेज प्रारूप।</translation>
    </message>
    <message>
        <source>Verifying the case image. Please wait...</source>
        <translation>केस इमेज सत्यापित हो रही है। कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Verification stopped.</source>
        <translation>सत्यापन रोका गया।</translation>
    </message>
    <message>
        <source>The image could not be verified: %1</source>
        <translation>इमेज सत्यापित नहीं हो सकी: %1</translation>
    </message>
    <message>
        <source>Verified: the image's %1 value matches.
%2</source>
        <translation>सत्यापित: इमेज का %1 मान मेल खाता है।
%2</translation>
    </message>
    <message>
        <source>Not verified: the image's %1 value is different.
%2</source>
        <translation>सत्यापित नहीं: इमेज का %1 मान भिन्न है।
%2</translation>
    </message>
</context>
</TS>
