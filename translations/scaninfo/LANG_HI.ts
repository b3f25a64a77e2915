<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>MsgInfoDlg</name>
    <message>
        <source>Scanning Completed Successfully!</source>
        <translation>स्कैन सफलतापूर्वक पूरा हुआ!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Scan Completed</source>
        <translation>स्कैन पूरा हुआ</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>फ़ाइलें मिलीं, इनमें:</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>डेटा रिकवर हो सकता है।</translation>
    </message>
    <message>
        <source>Click &apos;OK&apos; to view all the data found in the Deep Scan.</source>
        <translation>डीप स्कैन में मिला सारा डेटा देखने के लिए &apos;ठीक है&apos; पर क्लिक करें।</translation>
    </message>
    <message>
        <source>In case you do not find what you are looking for, please click on &apos;Deep Scan&apos; at the bottom of the results window for better results.</source>
        <translation>यदि आपको जो चाहिए वह न मिले, तो बेहतर परिणाम के लिए परिणाम विंडो के नीचे &apos;डीप स्कैन&apos; पर क्लिक करें।</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>Untitled Disk</source>
        <translation>बिना नाम की डिस्क</translation>
    </message>
    <message>
        <source>Saving the scan of this file system is not supported yet.</source>
        <translation>इस फ़ाइल सिस्टम का स्कैन सहेजना अभी समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>There is no scan to save.</source>
        <translation>सहेजने के लिए कोई स्कैन नहीं है।</translation>
    </message>
    <message>
        <source>Invalid Handle</source>
        <translation>अमान्य हैंडल</translation>
    </message>
    <message>
        <source>The scan information could not be written: %1</source>
        <translation>स्कैन जानकारी लिखी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>The scan file is damaged: %1</source>
        <translation>स्कैन फ़ाइल खराब है: %1</translation>
    </message>
    <message>
        <source>the FAT copy is cut short.</source>
        <translation>FAT की प्रति अधूरी है।</translation>
    </message>
    <message>
        <source>the cluster map is cut short.</source>
        <translation>क्लस्टर मैप अधूरा है।</translation>
    </message>
    <message>
        <source>the folder records are cut short.</source>
        <translation>फ़ोल्डर रिकॉर्ड अधूरे हैं।</translation>
    </message>
    <message>
        <source>the $MFT run list is cut short.</source>
        <translation>$MFT की रन सूची अधूरी है।</translation>
    </message>
    <message>
        <source>the journal records are cut short.</source>
        <translation>जर्नल रिकॉर्ड अधूरे हैं।</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>मेमोरी पर्याप्त नहीं है।</translation>
    </message>
    <message>
        <source>the drive records are cut short.</source>
        <translation>ड्राइव रिकॉर्ड अधूरे हैं।</translation>
    </message>
    <message>
        <source>the selected source is cut short.</source>
        <translation>चुना गया स्रोत अधूरा है।</translation>
    </message>
    <message>
        <source>it ends inside a found record.</source>
        <translation>यह किसी मिले रिकॉर्ड के बीच में खत्म होता है।</translation>
    </message>
    <message>
        <source>the sector size is not possible.</source>
        <translation>सेक्टर आकार संभव नहीं है।</translation>
    </message>
    <message>
        <source>the volume position is not possible.</source>
        <translation>वॉल्यूम की स्थिति संभव नहीं है।</translation>
    </message>
    <message>
        <source>The file is not a scan information file.</source>
        <translation>यह फ़ाइल स्कैन जानकारी फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>Loading a saved scan of this file system is not supported yet.</source>
        <translation>इस फ़ाइल सिस्टम का सहेजा गया स्कैन लोड करना अभी समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found.</source>
        <translation>सहेजे गए स्कैन का स्रोत नहीं मिला।</translation>
    </message>
    <message>
        <source>The source of the saved scan was not found. Please attach %1.</source>
        <translation>सहेजे गए स्कैन का स्रोत नहीं मिला। कृपया %1 जोड़ें।</translation>
    </message>
    <message>
        <source>The source of the saved scan could not be opened: %1</source>
        <translation>सहेजे गए स्कैन का स्रोत खोला नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>The BitLocker volume of the saved scan could not be unlocked.</source>
        <translation>सहेजे गए स्कैन का BitLocker वॉल्यूम अनलॉक नहीं हो सका।</translation>
    </message>
    <message>
        <source>Error in Scan File</source>
        <translation>स्कैन फ़ाइल में त्रुटि</translation>
    </message>
    <message>
        <source>Entries Found</source>
        <translation>मिली प्रविष्टियाँ</translation>
    </message>
</context>
<context>
    <name>ScanInfoText</name>
    <message>
        <source>the file-system part is cut short.</source>
        <translation>फ़ाइल सिस्टम वाला हिस्सा अधूरा है।</translation>
    </message>
    <message>
        <source>The saved scan could not be taken back.</source>
        <translation>सहेजा गया स्कैन वापस नहीं लिया जा सका।</translation>
    </message>
</context>
<context>
    <name>LinuxFileSys</name>
    <message>
        <source>The saved ext scan is incomplete.</source>
        <translation>सहेजा गया ext स्कैन अधूरा है।</translation>
    </message>
    <message>
        <source>The ext volume of the saved scan is not found on its source any more.</source>
        <translation>सहेजे गए स्कैन का ext वॉल्यूम अब उसके स्रोत पर नहीं मिलता।</translation>
    </message>
    <message>
        <source>The source now holds another ext volume than the saved scan.</source>
        <translation>स्रोत पर अब सहेजे गए स्कैन से अलग ext वॉल्यूम है।</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>बिना नाम की डिस्क</translation>
    </message>
</context>
<context>
    <name>MacFileSys</name>
    <message>
        <source>The saved HFS volume geometry is not possible.</source>
        <translation>सहेजी गई HFS वॉल्यूम ज्यामिति संभव नहीं है।</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>बिना नाम की डिस्क</translation>
    </message>
</context>
<context>
    <name>BTRFS</name>
    <message>
        <source>The saved Btrfs scan is damaged.</source>
        <translation>सहेजा गया Btrfs स्कैन खराब है।</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>बिना नाम की डिस्क</translation>
    </message>
</context>
<context>
    <name>QAPFS</name>
    <message>
        <source>The saved APFS scan is damaged.</source>
        <translation>सहेजा गया APFS स्कैन खराब है।</translation>
    </message>
    <message>
        <source>The APFS container of the saved scan was not found on its source.</source>
        <translation>सहेजे गए स्कैन का APFS कंटेनर उसके स्रोत पर नहीं मिला।</translation>
    </message>
    <message>
        <source>The source now holds another APFS container than the saved scan.</source>
        <translation>स्रोत पर अब सहेजे गए स्कैन से अलग APFS कंटेनर है।</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>बिना नाम की डिस्क</translation>
    </message>
</context>
</TS>
