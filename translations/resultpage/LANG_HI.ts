<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scanning</source>
        <translation>स्कैन हो रहा है</translation>
    </message>
    <message>
        <source>Untitled Disk</source>
        <translation>बिना नाम की डिस्क</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ड्राइव</translation>
    </message>
    <message>
        <source>Phase 1 of 1</source>
        <translation>चरण 1 / 1</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>और विकल्प</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>वापस जाएँ</translation>
    </message>
    <message>
        <source>Change the item view type</source>
        <translation>आइटम का दृश्य बदलें</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+9 sort the list by its first to ninth column.</source>
        <translation>Ctrl+1 से Ctrl+9 तक: सूची को उसके पहले से नौवें कॉलम के अनुसार क्रमबद्ध करें।</translation>
    </message>
    <message>
        <source>Stop showing items</source>
        <translation>आइटम दिखाना बंद करें</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Close Find</source>
        <translation>खोज बंद करें</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Veltran Laboratory Services</source>
        <translation>Veltran लैब सेवाएँ</translation>
    </message>
    <message>
        <source>Save Scan</source>
        <translation>स्कैन सहेजें</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>फ़ाइल सूची निर्यात करें</translation>
    </message>
    <message>
        <source>Generate Hash</source>
        <translation>हैश बनाएँ</translation>
    </message>
    <message>
        <source>Submit Support Ticket</source>
        <translation>सपोर्ट टिकट भेजें</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;परिचय</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>आइकन</translation>
    </message>
    <message>
        <source>List</source>
        <translation>सूची</translation>
    </message>
    <message>
        <source>&amp;Recover...</source>
        <translation>&amp;रिकवर करें...</translation>
    </message>
    <message>
        <source>Classic List</source>
        <translation>क्लासिक सूची</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>फ़ाइल सूची</translation>
    </message>
    <message>
        <source>Deleted List</source>
        <translation>हटाए गए</translation>
    </message>
    <message>
        <source>Tag List</source>
        <translation>टैग सूची</translation>
    </message>
    <message>
        <source>No deleted data found...</source>
        <translation>कोई हटाया गया डेटा नहीं मिला...</translation>
    </message>
    <message>
        <source>No tagged items found...</source>
        <translation>कोई टैग किया आइटम नहीं मिला...</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>डीप स्कैन</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Scanning details</source>
        <translation>स्कैन विवरण</translation>
    </message>
    <message>
        <source>If you can't find the desired files in the search result above, click on 'Deep Scan' to run more thorough scan.</source>
        <translation>यदि ऊपर के परिणाम में वांछित फ़ाइलें न मिलें, तो अधिक गहन स्कैन के लिए &apos;डीप स्कैन&apos; पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Click here to show the complete scanning details</source>
        <translation>स्कैन का पूरा विवरण देखने के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Looking In:</source>
        <translation>यहाँ खोज रहे हैं:</translation>
    </message>
    <message>
        <source>Scanning Status:</source>
        <translation>स्कैन स्थिति:</translation>
    </message>
    <message>
        <source>Files Found:</source>
        <translation>मिली फ़ाइलें:</translation>
    </message>
    <message>
        <source>Scanning for files &amp; folders...</source>
        <translation>फ़ाइलें और फ़ोल्डर खोजे जा रहे हैं...</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>गणना हो रही है...</translation>
    </message>
    <message>
        <source>Scanning under progress, please wait...</source>
        <translation>स्कैन चल रहा है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>फ़ाइल नाम</translation>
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
        <source>Date Created</source>
        <translation>बनाने की तारीख</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>संशोधन तिथि</translation>
    </message>
    <message>
        <source>Software is looking for your recoverable files.</source>
        <translation>सॉफ़्टवेयर आपकी रिकवर होने योग्य फ़ाइलें खोज रहा है।</translation>
    </message>
    <message>
        <source>This may take some time depending on the size and condition of your storage media.</source>
        <translation>आपके स्टोरेज मीडिया के आकार और स्थिति के अनुसार इसमें कुछ समय लग सकता है।</translation>
    </message>
    <message>
        <source>Software is searching critical information and this process cannot be aborted.</source>
        <translation>सॉफ़्टवेयर ज़रूरी जानकारी खोज रहा है, यह प्रक्रिया रोकी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Software is looking for critical information and this process cannot be aborted.</source>
        <translation>सॉफ़्टवेयर ज़रूरी जानकारी पढ़ रहा है, यह प्रक्रिया रोकी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>कृपया प्रतीक्षा करें।</translation>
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
        <source>Scanning Completed Successfully!</source>
        <translation>स्कैन सफलतापूर्वक पूरा हुआ!</translation>
    </message>
    <message>
        <source>Scanning Aborted</source>
        <translation>स्कैन रोका गया</translation>
    </message>
    <message>
        <source>The source could not be scanned.</source>
        <translation>स्रोत स्कैन नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Bad Sectors</source>
        <translation>खराब सेक्टर</translation>
    </message>
    <message>
        <source>Too many sectors of the source could not be read.</source>
        <translation>स्रोत के बहुत से सेक्टर पढ़े नहीं जा सके।</translation>
    </message>
    <message>
        <source>Do you wish to continue the scanning process?</source>
        <translation>क्या आप स्कैन जारी रखना चाहते हैं?</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>time</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>elapsed</source>
        <translation>बीता</translation>
    </message>
    <message>
        <source>left</source>
        <translation>शेष</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Scan Process Running.</source>
        <translation>स्कैन चल रहा है।</translation>
    </message>
    <message>
        <source>You need to abort scanning to go back.</source>
        <translation>वापस जाने के लिए स्कैन रोकें।</translation>
    </message>
    <message>
        <source>Scan result will be lost if you move away from this page.</source>
        <translation>इस पेज से हटने पर स्कैन परिणाम खो जाएगा।</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>क्या आप वाकई यह स्क्रीन बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Save Scan Information?</source>
        <translation>स्कैन जानकारी सहेजें?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>यदि आप बाद में पुनर्प्राप्ति फिर से शुरू करना चाहते हैं, तो हाँ पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Application Running.</source>
        <translation>एप्लिकेशन चल रहा है।</translation>
    </message>
    <message>
        <source>Please halt the current process to Exit.</source>
        <translation>बाहर निकलने के लिए वर्तमान प्रक्रिया रोकें।</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>क्या आप Veltran Zudev Ororudod बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>To list deleted data,</source>
        <translation>हटाया गया डेटा दिखाने के लिए,</translation>
    </message>
    <message>
        <source>Creating fresh filter list...</source>
        <translation>नई फ़िल्टर सूची बनाई जा रही है...</translation>
    </message>
    <message>
        <source>Removing duplicate entries...</source>
        <translation>डुप्लिकेट प्रविष्टियाँ हटाई जा रही हैं...</translation>
    </message>
    <message>
        <source>Filtering files...</source>
        <translation>फ़ाइलें फ़िल्टर हो रही हैं...</translation>
    </message>
    <message>
        <source>Marking items...</source>
        <translation>आइटम चिह्नित हो रहे हैं...</translation>
    </message>
    <message>
        <source>Updating list...</source>
        <translation>सूची अपडेट हो रही है...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Deleted File</source>
        <translation>हटाई गई फ़ाइल</translation>
    </message>
    <message>
        <source>Deleted Folder</source>
        <translation>हटाया गया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>फ़ोटो</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>आर्काइव</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>ऐप्लिकेशन</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>NO EXTENSION FILES</source>
        <translation>बिना एक्सटेंशन वाली फ़ाइलें</translation>
    </message>
    <message>
        <source>Software is listing all recoverable data for your preview.</source>
        <translation>सॉफ़्टवेयर पूर्वावलोकन के लिए सारा रिकवर होने योग्य डेटा दिखा रहा है।</translation>
    </message>
    <message>
        <source>Forensic Report</source>
        <translation>फ़ॉरेंसिक रिपोर्ट</translation>
    </message>
    <message>
        <source>Saving Forensic Report...</source>
        <translation>फ़ॉरेंसिक रिपोर्ट सहेजी जा रही है...</translation>
    </message>
    <message>
        <source>Getting file details...</source>
        <translation>फ़ाइल विवरण लिया जा रहा है...</translation>
    </message>
    <message>
        <source>Select Data</source>
        <translation>डेटा चुनें</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>कोई फ़ाइल नहीं चुनी गई।</translation>
    </message>
    <message>
        <source>Select files/folders in the scan result, that you wish to recover.</source>
        <translation>स्कैन परिणाम में वे फ़ाइलें/फ़ोल्डर चुनें जिन्हें आप पुनर्प्राप्त करना चाहते हैं।</translation>
    </message>
    <message>
        <source>Choose a valid destination to save data.</source>
        <translation>डेटा सहेजने के लिए एक मान्य गंतव्य चुनें।</translation>
    </message>
    <message>
        <source>Hash creation of the selected files has been aborted.</source>
        <translation>चुनी गई फ़ाइलों का हैश बनाना रोक दिया गया है।</translation>
    </message>
    <message>
        <source>Hash of selected files created successfully. Refresh the folder or choose it again to view the file hashes.</source>
        <translation>चुनी गई फ़ाइलों का हैश सफलतापूर्वक बन गया। फ़ाइल हैश देखने के लिए फ़ोल्डर ताज़ा करें या उसे फिर से चुनें।</translation>
    </message>
    <message>
        <source>Hashes for all selected files will be created using the hashing algorithm specified in the Forensic Settings.</source>
        <translation>सभी चुनी गई फ़ाइलों के हैश फ़ोरेंसिक सेटिंग्स में बताए गए हैशिंग एल्गोरिदम से बनाए जाएँगे।</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>सहेजा जा रहा है</translation>
    </message>
    <message>
        <source>Saving process aborted</source>
        <translation>सहेजने की प्रक्रिया रोक दी गई</translation>
    </message>
    <message>
        <source>Saving stopped: %1</source>
        <translation>सहेजना रुक गया: %1</translation>
    </message>
    <message>
        <source>Select files to generate hashes using the specified hashing algorithm in Forensic Settings.</source>
        <translation>फ़ोरेंसिक सेटिंग्स में बताए गए हैशिंग एल्गोरिदम से हैश बनाने के लिए फ़ाइलें चुनें।</translation>
    </message>
    <message>
        <source>The HTML hash list could not be written: %1</source>
        <translation>HTML हैश सूची नहीं लिखी जा सकी: %1</translation>
    </message>
    <message>
        <source>The selected destination cannot be written to. Select a different folder to proceed.</source>
        <translation>चुने गए गंतव्य में लिखा नहीं जा सकता। आगे बढ़ने के लिए कोई दूसरा फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>This will generate the hash for all selected files.</source>
        <translation>इससे सभी चुनी गई फ़ाइलों का हैश बनेगा।</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>No Data Found</source>
        <translation>कोई डेटा नहीं मिला</translation>
    </message>
    <message>
        <source>No data found after scanning media.</source>
        <translation>मीडिया स्कैन करने के बाद कोई डेटा नहीं मिला।</translation>
    </message>
    <message>
        <source>Scan Aborted</source>
        <translation>स्कैन रोका गया</translation>
    </message>
    <message>
        <source>Scanning process aborted.</source>
        <translation>स्कैन प्रक्रिया रोक दी गई।</translation>
    </message>
    <message>
        <source>Scan Failed</source>
        <translation>स्कैन विफल</translation>
    </message>
    <message>
        <source>Failed to scan encrypted drive.</source>
        <translation>एन्क्रिप्टेड ड्राइव स्कैन नहीं हो सकी।</translation>
    </message>
    <message>
        <source>Failed to validate the structure of APFS encrypted drive. Either the drive structure is corrupted or the password is invalid.</source>
        <translation>APFS एन्क्रिप्टेड ड्राइव की संरचना जाँची नहीं जा सकी। या तो ड्राइव की संरचना खराब है या पासवर्ड गलत है।</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Marked </source>
        <translation>चिह्नित </translation>
    </message>
    <message>
        <source> in</source>
        <translation> /</translation>
    </message>
    <message>
        <source>files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>files found in</source>
        <translation>फ़ाइलें मिलीं, इनमें:</translation>
    </message>
    <message>
        <source>of Data Recoverable.</source>
        <translation>डेटा रिकवर हो सकता है।</translation>
    </message>
    <message>
        <source>Updating list, Please wait...</source>
        <translation>सूची अपडेट हो रही है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Updating list</source>
        <translation>सूची अपडेट हो रही है</translation>
    </message>
    <message>
        <source>Cleaning temporary list, Please wait...</source>
        <translation>अस्थायी सूची साफ़ हो रही है, कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Cleaning List</source>
        <translation>सूची की सफ़ाई</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Session</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>ट्रैक</translation>
    </message>
    <message>
        <source>Blank Media</source>
        <translation>खाली मीडिया</translation>
    </message>
</context>
<context>
    <name>CustomHeader</name>
    <message>
        <source>Check all</source>
        <translation>सभी चुनें</translation>
    </message>
</context>
<context>
    <name>FindFile</name>
    <message>
        <source>No matching entries found.</source>
        <translation>कोई मिलती-जुलती प्रविष्टि नहीं मिली।</translation>
    </message>
    <message>
        <source>No more matching entries found.</source>
        <translation>और कोई मिलती-जुलती प्रविष्टि नहीं मिली।</translation>
    </message>
</context>
</TS>
