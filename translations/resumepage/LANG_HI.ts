<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Resume Recovery</source>
        <translation>रिकवरी फिर शुरू करें</translation>
    </message>
    <message>
        <source>Enter APFS Volume Password</source>
        <translation>APFS वॉल्यूम पासवर्ड डालें</translation>
    </message>
    <message>
        <source>Select the scan information and click on 'Resume' to resume recovery.</source>
        <translation>स्कैन जानकारी चुनें और रिकवरी फिर शुरू करने के लिए &apos;फिर शुरू&apos; पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Add scan information to the list</source>
        <translation>सूची में स्कैन जानकारी जोड़ें</translation>
    </message>
    <message>
        <source>Remove scan information from the list</source>
        <translation>सूची से स्कैन जानकारी हटाएँ</translation>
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
        <source>Volume</source>
        <translation>वॉल्यूम</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Checking connected drives...</source>
        <translation>जुड़ी ड्राइव जाँची जा रही हैं...</translation>
    </message>
    <message>
        <source>Refreshing list...</source>
        <translation>सूची रीफ़्रेश हो रही है...</translation>
    </message>
    <message>
        <source>Refreshing Drive List, Please wait...</source>
        <translation>ड्राइव सूची रीफ़्रेश हो रही है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Refreshing drive list, Please wait...</source>
        <translation>ड्राइव सूची रीफ़्रेश हो रही है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Refreshing drive</source>
        <translation>ड्राइव रीफ़्रेश हो रही है</translation>
    </message>
    <message>
        <source>Invalid Saved Scan</source>
        <translation>अमान्य सहेजा गया स्कैन</translation>
    </message>
    <message>
        <source>It is not a valid scan file.</source>
        <translation>यह मान्य स्कैन फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Forensic.</source>
        <translation>कृपया Veltran Data Forensic से बनी मान्य स्कैन फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Forensic ToolKit.</source>
        <translation>कृपया Veltran Forensic ToolKit से बनी मान्य स्कैन फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Data Recovery.</source>
        <translation>कृपया Veltran Data Recovery से बनी मान्य स्कैन फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>Please select a valid scan file that is created by Veltran Zudev Ororudod.</source>
        <translation>कृपया Veltran Zudev Ororudod से बनी मान्य स्कैन फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>Incompatible Saved Scan</source>
        <translation>असंगत सहेजा गया स्कैन</translation>
    </message>
    <message>
        <source>Selected scan information is incompatible as it was saved using an older version of the software. You need to rescan the drive to recover data.</source>
        <translation>चुनी गई स्कैन जानकारी असंगत है क्योंकि इसे सॉफ़्टवेयर के पुराने संस्करण से सहेजा गया था। डेटा रिकवर करने के लिए ड्राइव फिर से स्कैन करें।</translation>
    </message>
    <message>
        <source>Source Not Found</source>
        <translation>स्रोत नहीं मिला</translation>
    </message>
    <message>
        <source>Please make sure to connect the media whose scan information is being used for recovery.</source>
        <translation>कृपया वह मीडिया जोड़ें जिसकी स्कैन जानकारी रिकवरी में इस्तेमाल हो रही है।</translation>
    </message>
    <message>
        <source>If scan information is of an image file please verify that it is present at the same location.</source>
        <translation>यदि स्कैन जानकारी किसी इमेज फ़ाइल की है, तो जाँचें कि वह उसी स्थान पर मौजूद है।</translation>
    </message>
    <message>
        <source>Drive/Media or Image Name : </source>
        <translation>ड्राइव/मीडिया या इमेज नाम : </translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>QVN Scan</source>
        <translation>QVN Scan</translation>
    </message>
    <message>
        <source>QVM Scan</source>
        <translation>QVM Scan</translation>
    </message>
    <message>
        <source>SaveScanInformation</source>
        <translation>स्कैन जानकारी सहेजें</translation>
    </message>
    <message>
        <source>Save Scan Information</source>
        <translation>स्कैन जानकारी सहेजें</translation>
    </message>
    <message>
        <source>The scan information of this source cannot be saved.</source>
        <translation>इस स्रोत की स्कैन जानकारी सहेजी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>अमान्य गंतव्य</translation>
    </message>
    <message>
        <source>You can't save on the partition from which you are recovering data. Select a different partition to proceed.</source>
        <translation>जिस पार्टीशन से आप डेटा रिकवर कर रहे हैं, उस पर सहेजा नहीं जा सकता। आगे बढ़ने के लिए दूसरा पार्टीशन चुनें।</translation>
    </message>
    <message>
        <source>Saving scan information, Please wait...</source>
        <translation>स्कैन जानकारी सहेजी जा रही है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Save Scan Aborted</source>
        <translation>स्कैन सहेजना रोका गया</translation>
    </message>
    <message>
        <source>Scan information saving aborted.</source>
        <translation>स्कैन जानकारी सहेजना रोक दिया गया।</translation>
    </message>
    <message>
        <source>Scan Saved</source>
        <translation>स्कैन सहेजा गया</translation>
    </message>
    <message>
        <source>Scan information is saved successfully.</source>
        <translation>स्कैन जानकारी सफलतापूर्वक सहेजी गई।</translation>
    </message>
    <message>
        <source>Scan information could not be saved.</source>
        <translation>स्कैन जानकारी सहेजी नहीं जा सकी।</translation>
    </message>
</context>
</TS>
