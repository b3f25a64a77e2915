<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>ForensicCalculateHashWdgt</name>
    <message>
        <source>Create Hash</source>
        <translation>हैश बनाएँ</translation>
    </message>
    <message>
        <source>Select files to generate hash. Click 'Continue' to proceed.</source>
        <translation>हैश बनाने के लिए फ़ाइलें चुनें। आगे बढ़ने के लिए 'जारी रखें' क्लिक करें।</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>फ़ाइल नाम</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>संशोधन तिथि</translation>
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
        <source>Files to hash</source>
        <translation>हैश करने हेतु फ़ाइलें</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>फ़ाइलें चुनें</translation>
    </message>
    <message>
        <source>Add files to the list</source>
        <translation>सूची में फ़ाइलें जोड़ें</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Add folder to the list</source>
        <translation>सूची में फ़ोल्डर जोड़ें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Remove file from the list</source>
        <translation>सूची से फ़ाइल हटाएँ</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>खोलने के लिए एक या अधिक फ़ाइलें चुनें</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
</context>
<context>
    <name>ForensicHashResultWdgt</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>वापस जाएँ</translation>
    </message>
    <message>
        <source>Forensic Hash Result</source>
        <translation>फ़ॉरेंसिक हैश परिणाम</translation>
    </message>
    <message>
        <source>Select a file to view hashing details. To save the hash along with the files, click 'Save' button.</source>
        <translation>हैशिंग विवरण देखने के लिए फ़ाइल चुनें। फ़ाइलों के साथ हैश सहेजने के लिए 'सहेजें' बटन क्लिक करें।</translation>
    </message>
    <message>
        <source>Hash Details</source>
        <translation>हैश विवरण</translation>
    </message>
    <message>
        <source>Hashed files</source>
        <translation>हैश की गई फ़ाइलें</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>फ़ाइल नाम</translation>
    </message>
    <message>
        <source>File Id</source>
        <translation>फ़ाइल ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>फ़ाइल संख्या</translation>
    </message>
    <message>
        <source>Full path</source>
        <translation>पूरा पथ</translation>
    </message>
    <message>
        <source>First algorithm</source>
        <translation>पहला एल्गोरिदम</translation>
    </message>
    <message>
        <source>Second algorithm</source>
        <translation>दूसरा एल्गोरिदम</translation>
    </message>
    <message>
        <source>Processing file</source>
        <translation>फ़ाइल संसाधित हो रही है</translation>
    </message>
    <message>
        <source>This PC</source>
        <translation>यह पीसी</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>अपठनीय</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>फ़ाइल नाम: </translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>पथ: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>आकार: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>स्थिति: </translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>प्रक्रिया रद्द हुई</translation>
    </message>
    <message>
        <source>Hash generation process aborted.</source>
        <translation>हैश बनाने की प्रक्रिया रद्द हुई।</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>प्रक्रिया पूरी हुई</translation>
    </message>
    <message>
        <source>Hash generation complete.</source>
        <translation>हैश बनाना पूरा हुआ।</translation>
    </message>
    <message>
        <source>Abort Hashing</source>
        <translation>हैशिंग रद्द करें</translation>
    </message>
    <message>
        <source>Hashing Process cannot be resumed from the current stage.</source>
        <translation>हैशिंग प्रक्रिया वर्तमान चरण से फिर शुरू नहीं हो सकती।</translation>
    </message>
    <message>
        <source>Do you wish to abort the hashing process?</source>
        <translation>क्या आप हैशिंग प्रक्रिया रद्द करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Hashing Process Running.</source>
        <translation>हैशिंग प्रक्रिया चल रही है।</translation>
    </message>
    <message>
        <source>You need to abort process to go back.</source>
        <translation>वापस जाने के लिए प्रक्रिया रद्द करनी होगी।</translation>
    </message>
    <message>
        <source>Hash result will be lost if you move away from this page.</source>
        <translation>इस पेज से हटने पर हैश परिणाम खो जाएगा।</translation>
    </message>
    <message>
        <source>Are you sure to close this screen?</source>
        <translation>क्या आप वाकई यह स्क्रीन बंद करना चाहते हैं?</translation>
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
        <source>Choose a valid destination to save file list with the hash values.</source>
        <translation>हैश मानों सहित फ़ाइल सूची सहेजने के लिए मान्य गंतव्य चुनें।</translation>
    </message>
    <message>
        <source>No Destination Selected</source>
        <translation>कोई गंतव्य नहीं चुना गया</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>अमान्य गंतव्य</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>अमान्य फ़ाइल नाम</translation>
    </message>
    <message>
        <source>The file name has no extension.</source>
        <translation>फ़ाइल नाम में एक्सटेंशन नहीं है।</translation>
    </message>
    <message>
        <source>The file list cannot replace a file whose hash values it lists.</source>
        <translation>फ़ाइल सूची उस फ़ाइल को नहीं बदल सकती जिसके हैश मान उसमें हैं।</translation>
    </message>
    <message>
        <source>Total files: </source>
        <translation>कुल फ़ाइलें: </translation>
    </message>
    <message>
        <source>Total files size: </source>
        <translation>फ़ाइलों का कुल आकार: </translation>
    </message>
    <message>
        <source>Save hash</source>
        <translation>हैश सहेजें</translation>
    </message>
    <message>
        <source>The HTML list was not written.</source>
        <translation>HTML सूची नहीं लिखी गई।</translation>
    </message>
    <message>
        <source>Hash values saved in the HTML.</source>
        <translation>हैश मान HTML में सहेजे गए।</translation>
    </message>
    <message>
        <source>Hash saving process aborted.</source>
        <translation>हैश सहेजने की प्रक्रिया रद्द हुई।</translation>
    </message>
    <message numerus="yes">
        <source>%n log(s) were not written:</source>
        <translation>
            <numerusform>%n लॉग नहीं लिखे गए:</numerusform>
            <numerusform>%n लॉग नहीं लिखे गए:</numerusform>
        </translation>
    </message>
    <message>
        <source>Some hash logs were not written.</source>
        <translation>कुछ हैश लॉग नहीं लिखे गए।</translation>
    </message>
    <message>
        <source>Hash values saved in the logs and HTML.</source>
        <translation>हैश मान लॉग और HTML में सहेजे गए।</translation>
    </message>
    <message>
        <source>Hash values saved in the logs.</source>
        <translation>हैश मान लॉग में सहेजे गए।</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>संशोधन तिथि</translation>
    </message>
</context>
<context>
    <name>ForensicHashSettingsWdgt</name>
    <message>
        <source>Category %1</source>
        <translation>श्रेणी %1</translation>
    </message>
    <message>
        <source>Forensic Settings</source>
        <translation>फ़ॉरेंसिक सेटिंग्स</translation>
    </message>
    <message>
        <source>Select Hash Algorithms</source>
        <translation>हैश एल्गोरिदम चुनें</translation>
    </message>
    <message>
        <source>Hash list folder</source>
        <translation>हैश सूची फ़ोल्डर</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be calculated using the selected algorithms. Choose any two algorithms and click 'Apply'.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;चुने गए एल्गोरिदम से हैश मान निकाले जाएँगे। कोई दो एल्गोरिदम चुनें और 'लागू करें' क्लिक करें।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate Hash Options</source>
        <translation>हैश बनाने के विकल्प</translation>
    </message>
    <message>
        <source>Save Hash Options</source>
        <translation>हैश सहेजने के विकल्प</translation>
    </message>
    <message>
        <source>Tagging Options</source>
        <translation>टैगिंग विकल्प</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>रिपोर्ट विकल्प</translation>
    </message>
    <message>
        <source>Generate hash of files while scanning</source>
        <translation>स्कैन करते समय फ़ाइलों का हैश बनाएँ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Additional time will be required to calculate the hash of files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;फ़ाइलों का हैश निकालने में अतिरिक्त समय लगेगा।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Generate hash of files while saving</source>
        <translation>सहेजते समय फ़ाइलों का हैश बनाएँ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saving hash values along with files will require additional time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;फ़ाइलों के साथ हैश मान सहेजने में अतिरिक्त समय लगेगा।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Don't calculate hash of system files</source>
        <translation>सिस्टम फ़ाइलों का हैश न निकालें</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will save time since hash calculation of system files will be skipped.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;सिस्टम फ़ाइलों की हैश गणना छोड़ दी जाएगी, इससे समय बचेगा।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>प्रत्येक फ़ाइल का हैश मान अलग से सहेजें</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The hash value of each file will be saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;प्रत्येक फ़ाइल का हैश मान उसी स्थान पर सहेजा जाएगा।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>हैश को HTML में निर्यात करें </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash values will be saved with the file list as HTML.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;हैश मान फ़ाइल सूची के साथ HTML के रूप में सहेजे जाएँगे।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save HTML in the #Root folder of recovered data</source>
        <translation>रिकवर डेटा के #Root फ़ोल्डर में HTML सहेजें</translation>
    </message>
    <message>
        <source>Choose different location to save HTML</source>
        <translation>HTML सहेजने के लिए अन्य स्थान चुनें</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Change the name of tagging as per your own choice..</source>
        <translation>टैग के नाम अपनी पसंद से बदलें।</translation>
    </message>
    <message>
        <source>Include photo preview in the report</source>
        <translation>रिपोर्ट में फ़ोटो पूर्वावलोकन शामिल करें</translation>
    </message>
    <message>
        <source>Prompt for evidence details if unavailable before report save</source>
        <translation>रिपोर्ट सहेजने से पहले साक्ष्य विवरण न हों तो पूछें</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>परिवर्तन सहेजें</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट</translation>
    </message>
    <message>
        <source>Name of tag %1</source>
        <translation>टैग %1 का नाम</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>हैश एल्गोरिदम</translation>
    </message>
    <message>
        <source>Hash algorithms marked.</source>
        <translation>हैश एल्गोरिदम चिह्नित किए गए।</translation>
    </message>
    <message>
        <source>The selected hash algorithms are marked and will be used to calculate hash values.</source>
        <translation>चुने गए हैश एल्गोरिदम चिह्नित हैं और हैश मान निकालने में प्रयुक्त होंगे।</translation>
    </message>
    <message>
        <source>No algorithm selected.</source>
        <translation>कोई एल्गोरिदम नहीं चुना गया।</translation>
    </message>
    <message>
        <source>Select any two hash algorithms to calculate the hash values.</source>
        <translation>हैश मान निकालने के लिए कोई दो हैश एल्गोरिदम चुनें।</translation>
    </message>
    <message>
        <source>One algorithm has been selected.</source>
        <translation>एक एल्गोरिदम चुना गया है।</translation>
    </message>
    <message>
        <source>More than two algorithms selected.</source>
        <translation>दो से अधिक एल्गोरिदम चुने गए।</translation>
    </message>
    <message>
        <source>Select a maximum of two hash algorithms to calculate hash values.</source>
        <translation>हैश मान निकालने के लिए अधिकतम दो हैश एल्गोरिदम चुनें।</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <source>The category text is empty</source>
        <translation>श्रेणी पाठ ख़ाली है</translation>
    </message>
    <message>
        <source>Enter a valid category name</source>
        <translation>मान्य श्रेणी नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Category text exceeds 30 characters</source>
        <translation>श्रेणी पाठ 30 वर्णों से अधिक है</translation>
    </message>
    <message>
        <source>Enter text under 30 characters</source>
        <translation>30 वर्णों से कम पाठ दर्ज करें</translation>
    </message>
    <message>
        <source>Category name updated</source>
        <translation>श्रेणी नाम अपडेट हुआ</translation>
    </message>
    <message>
        <source>Category name has been updated successfully</source>
        <translation>श्रेणी का नाम सफलतापूर्वक अपडेट हुआ</translation>
    </message>
    <message>
        <source>Category name reset</source>
        <translation>श्रेणी नाम रीसेट</translation>
    </message>
    <message>
        <source>Category name has been reset successfully</source>
        <translation>श्रेणी का नाम सफलतापूर्वक रीसेट हुआ</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>स्थान चुनें</translation>
    </message>
</context>
<context>
    <name>HashSaveConfirmDlg</name>
    <message>
        <source>Save Hash</source>
        <translation>हैश सहेजें</translation>
    </message>
    <message>
        <source>Export hash in HTML </source>
        <translation>हैश को HTML में निर्यात करें </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select location to save file list with the hash values.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;हैश मानों सहित फ़ाइल सूची सहेजने का स्थान चुनें।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save the hash value of each file individually</source>
        <translation>प्रत्येक फ़ाइल का हैश मान अलग से सहेजें</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hash value of each file is saved in the same location.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;प्रत्येक फ़ाइल का हैश मान उसी स्थान पर सहेजा जाता है।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>आगे बढ़ें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Destination of the HTML list</source>
        <translation>HTML सूची का गंतव्य</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>फ़ाइल सूची सहेजें</translation>
    </message>
</context>
</TS>
