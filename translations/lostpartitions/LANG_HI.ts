<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>FindInfoDialog</name>
    <message>
        <source>Select Folder to find Virtual Machine Image file.</source>
        <translation>वर्चुअल मशीन इमेज फ़ाइल खोजने के लिए फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Find Image</source>
        <translation>इमेज खोजें</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>स्थान चुनें</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>the file is not there</source>
        <translation>फ़ाइल मौजूद नहीं है</translation>
    </message>
    <message>
        <source>it is not a readable virtual disk</source>
        <translation>यह पढ़ने योग्य वर्चुअल डिस्क नहीं है</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>बिना नाम की डिस्क</translation>
    </message>
    <message>
        <source>Searching Partitions</source>
        <translation>पार्टीशन खोजे जा रहे हैं</translation>
    </message>
    <message>
        <source>Select Partition</source>
        <translation>पार्टीशन चुनें</translation>
    </message>
    <message>
        <source>Searched Lost Partition History</source>
        <translation>खोजे गए खोए पार्टीशन का इतिहास</translation>
    </message>
    <message>
        <source>Search Lost Partitions</source>
        <translation>खोए हुए पार्टीशन खोजें</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>स्कैन करने और फ़ाइलें पुनर्प्राप्त करने के लिए पार्टीशन चुनें।</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>पीछे जाएँ</translation>
    </message>
    <message>
        <source>Disk Size: </source>
        <translation>डिस्क का आकार: </translation>
    </message>
    <message>
        <source>Extensive Partition Search</source>
        <translation>विस्तृत पार्टीशन खोज</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>यदि आपको वांछित परिणाम नहीं मिलते हैं, तो अधिक गहन स्कैन के लिए 'डीप स्कैन' पर क्लिक करें।</translation>
    </message>
    <message>
        <source>If you can't find the desired search results, click on 'Extensive Partition Search' to run more thorough scan.</source>
        <translation>यदि आपको वांछित परिणाम नहीं मिलते हैं, तो अधिक गहन खोज के लिए 'विस्तृत पार्टीशन खोज' पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>गंभीर क्षति होने पर गहन स्कैन के लिए सक्षम करें</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>डीप स्कैन</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>डिस्क</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>श्रेणी</translation>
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
        <source>Start Sector</source>
        <translation>प्रारंभिक सेक्टर</translation>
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
        <translation>प्रविष्टि का प्रकार</translation>
    </message>
    <message>
        <source>Lost Partitions Found: </source>
        <translation>मिले खोए पार्टीशन: </translation>
    </message>
    <message>
        <source>Selected RAID Disk: </source>
        <translation>चयनित RAID डिस्क: </translation>
    </message>
    <message>
        <source>Selected Virtual Disk: </source>
        <translation>चयनित वर्चुअल डिस्क: </translation>
    </message>
    <message>
        <source>Selected Disk Image: </source>
        <translation>चयनित डिस्क इमेज: </translation>
    </message>
    <message>
        <source>Selected Disk: </source>
        <translation>चयनित डिस्क: </translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>वर्चुअल डिस्क</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>पार्टीशन</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID डिस्क</translation>
    </message>
    <message>
        <source>Local Disk</source>
        <translation>लोकल डिस्क</translation>
    </message>
    <message>
        <source>Total Lost/Deleted Partitions Found: </source>
        <translation>कुल मिले खोए/हटाए गए पार्टीशन: </translation>
    </message>
    <message>
        <source>If the desired partition is not visible, run 'Extensive Partition Search'.</source>
        <translation>यदि वांछित पार्टीशन दिखाई नहीं देता है, तो 'विस्तृत पार्टीशन खोज' चलाएँ।</translation>
    </message>
    <message>
        <source>Search Complete</source>
        <translation>खोज पूर्ण</translation>
    </message>
    <message>
        <source>Process to search lost partitions completed.</source>
        <translation>खोए हुए पार्टीशन खोजने की प्रक्रिया पूरी हुई।</translation>
    </message>
    <message>
        <source>Search Aborted</source>
        <translation>खोज रद्द की गई</translation>
    </message>
    <message>
        <source>Process to search lost partitions aborted.</source>
        <translation>खोए हुए पार्टीशन खोजने की प्रक्रिया रद्द की गई।</translation>
    </message>
    <message>
        <source>Abort Scan</source>
        <translation>स्कैन रद्द करें</translation>
    </message>
    <message>
        <source>Scanning process cannot be resumed from the current stage.</source>
        <translation>स्कैन प्रक्रिया को वर्तमान चरण से फिर से शुरू नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Do you wish to abort the scanning process?</source>
        <translation>क्या आप स्कैन प्रक्रिया रद्द करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>डेटा स्कैन करने के लिए पार्टीशन चुनें।</translation>
    </message>
    <message>
        <source>Load Scan</source>
        <translation>स्कैन लोड करें</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information</source>
        <translation>खोए पार्टीशन की स्कैन जानकारी</translation>
    </message>
    <message>
        <source>Veltran Data Recovery Scan</source>
        <translation>Veltran Data Recovery स्कैन</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>स्कैन सहेजें</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>स्कैन सहेजा गया</translation>
    </message>
    <message>
        <source>Lost Partitions Scan Information is saved successfully.</source>
        <translation>खोए पार्टीशन की स्कैन जानकारी सफलतापूर्वक सहेजी गई।</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>खोए पार्टीशन की स्कैन जानकारी सहेजें?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>यदि आप बाद में पुनर्प्राप्ति फिर से शुरू करना चाहते हैं, तो हाँ पर क्लिक करें।</translation>
    </message>
</context>
<context>
    <name>LostVolumeSearchWdgt</name>
    <message>
        <source>Go back</source>
        <translation>पीछे जाएँ</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>डिस्क चुनें</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>फ़िज़िकल डिस्क</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Choose a source to search for volumes.</source>
        <translation>वॉल्यूम खोजने के लिए स्रोत चुनें।</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: समर्थित नहीं</translation>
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
        <source>Refreshing drive list, Please wait...</source>
        <translation>ड्राइव सूची रीफ़्रेश हो रही है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>ड्राइव रीफ़्रेश हो रही है</translation>
    </message>
</context>
<context>
    <name>OnlineNASRecoveryWdgt</name>
    <message>
        <source>Recover NAS Online</source>
        <translation>NAS ऑनलाइन पुनर्प्राप्त करें</translation>
    </message>
</context>
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Select Partition</source>
        <translation>पार्टीशन चुनें</translation>
    </message>
    <message>
        <source>Select partition to scan and recover files.</source>
        <translation>स्कैन करने और फ़ाइलें पुनर्प्राप्त करने के लिए पार्टीशन चुनें।</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>पीछे जाएँ</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ड्राइव</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>फ़ाइल सिस्टम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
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
        <source>Drive type</source>
        <translation>ड्राइव का प्रकार</translation>
    </message>
    <message>
        <source>Entry kind</source>
        <translation>प्रविष्टि का प्रकार</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>अमान्य फ़ाइल</translation>
    </message>
    <message>
        <source>Invalid or corrupted virtual machine image. Select a valid image to recover data.</source>
        <translation>अमान्य या दूषित वर्चुअल मशीन इमेज। डेटा पुनर्प्राप्त करने के लिए मान्य इमेज चुनें।</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>डायनेमिक</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>स्टैटिक</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>फ़िक्स्ड</translation>
    </message>
    <message>
        <source>APFS Disk</source>
        <translation>APFS डिस्क</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>पार्टीशन</translation>
    </message>
    <message>
        <source>Corrupt Image</source>
        <translation>दूषित इमेज</translation>
    </message>
    <message>
        <source>Corrupt Virtual Machine image.</source>
        <translation>दूषित वर्चुअल मशीन इमेज।</translation>
    </message>
    <message>
        <source>Select virtual disk and click 'Scan' to search for lost partitions.</source>
        <translation>वर्चुअल डिस्क चुनें और खोए पार्टीशन खोजने के लिए 'स्कैन' पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Virtual Disk</source>
        <translation>वर्चुअल डिस्क</translation>
    </message>
    <message>
        <source>Physical Disk</source>
        <translation>फ़िज़िकल डिस्क</translation>
    </message>
    <message>
        <source>Choose a partition to scan for data.</source>
        <translation>डेटा स्कैन करने के लिए पार्टीशन चुनें।</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>बिना नाम</translation>
    </message>
    <message>
        <source>VMware</source>
        <translation>VMware</translation>
    </message>
    <message>
        <source>VirtualBox</source>
        <translation>VirtualBox</translation>
    </message>
    <message>
        <source>VirtualPC</source>
        <translation>VirtualPC</translation>
    </message>
    <message>
        <source>Hyper-V</source>
        <translation>Hyper-V</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Virtual Machine Recovery</source>
        <translation>वर्चुअल मशीन पुनर्प्राप्ति</translation>
    </message>
    <message>
        <source>Select the virtual machine image (VMDK, VDI, VHD, VHDX) to recover data.</source>
        <translation>डेटा पुनर्प्राप्त करने के लिए वर्चुअल मशीन इमेज (VMDK, VDI, VHD, VHDX) चुनें।</translation>
    </message>
    <message>
        <source>Add an image to the list</source>
        <translation>सूची में इमेज जोड़ें</translation>
    </message>
    <message>
        <source>Remove an image from the list</source>
        <translation>सूची से इमेज हटाएँ</translation>
    </message>
    <message>
        <source>Find VM Image</source>
        <translation>VM इमेज खोजें</translation>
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
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Virtual machine images</source>
        <translation>वर्चुअल मशीन इमेज</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>इमेज का प्रकार</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>इमेज का पथ</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>VM Images(*.vmdk *.vdi *.vhd *.vhdx)</source>
        <translation>VM इमेज(*.vmdk *.vdi *.vhd *.vhdx)</translation>
    </message>
    <message>
        <source>Select VM image</source>
        <translation>VM इमेज चुनें</translation>
    </message>
    <message>
        <source>Select a listed VM image to mount.</source>
        <translation>माउंट करने के लिए सूची से VM इमेज चुनें।</translation>
    </message>
    <message>
        <source>Alternatively, click '+' to add a VM image to the list.</source>
        <translation>वैकल्पिक रूप से, सूची में VM इमेज जोड़ने के लिए '+' पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Select path</source>
        <translation>पथ चुनें</translation>
    </message>
    <message>
        <source>Select a path to search for VM image files.</source>
        <translation>VM इमेज फ़ाइलें खोजने के लिए पथ चुनें।</translation>
    </message>
    <message>
        <source>Selected folder: </source>
        <translation>चयनित फ़ोल्डर: </translation>
    </message>
    <message>
        <source>Searching in: </source>
        <translation>यहाँ खोजा जा रहा है: </translation>
    </message>
    <message>
        <source>No VM Image Found</source>
        <translation>कोई VM इमेज नहीं मिली</translation>
    </message>
    <message>
        <source>No Virtual Machine Image found in the selected folder.</source>
        <translation>चयनित फ़ोल्डर में कोई वर्चुअल मशीन इमेज नहीं मिली।</translation>
    </message>
    <message>
        <source>Abort Search</source>
        <translation>खोज रद्द करें</translation>
    </message>
    <message>
        <source>Search process cannot be resumed from the current stage.</source>
        <translation>खोज प्रक्रिया को वर्तमान चरण से फिर से शुरू नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>क्या आप प्रक्रिया रद्द करना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>ThreadForSearchVolume</name>
    <message>
        <source>Std Vol </source>
        <translation>मानक वॉल्यूम </translation>
    </message>
    <message>
        <source>Adv Vol </source>
        <translation>उन्नत वॉल्यूम </translation>
    </message>
    <message>
        <source>HFS+ Vol </source>
        <translation>HFS+ वॉल्यूम </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>शीर्षकहीन</translation>
    </message>
    <message>
        <source>Reading Sector</source>
        <translation>पढ़ा जा रहा सेक्टर</translation>
    </message>
    <message>
        <source>Reading Sector </source>
        <translation>पढ़ा जा रहा सेक्टर </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
</context>
</TS>
