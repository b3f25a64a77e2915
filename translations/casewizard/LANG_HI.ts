<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>ForensicCasePopUpDlg</name>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Forensic - Create New Case</source>
        <translation>फ़ॉरेंसिक - नया केस बनाएँ</translation>
    </message>
    <message>
        <source>To create a new case, click 'Create New Case' or 'Load Case' to continue working with an existing case.</source>
        <translation>नया केस बनाने के लिए 'नया केस बनाएँ' या मौजूदा केस पर काम जारी रखने के लिए 'केस लोड करें' क्लिक करें।</translation>
    </message>
    <message>
        <source>Create New Case</source>
        <translation>नया केस बनाएँ</translation>
    </message>
    <message>
        <source>Load Case</source>
        <translation>केस लोड करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>ForensicDriveListWdgt</name>
    <message>
        <source>Create New Case</source>
        <translation>नया केस बनाएँ</translation>
    </message>
    <message>
        <source>Select evidence drive to create a new case.</source>
        <translation>नया केस बनाने के लिए साक्ष्य ड्राइव चुनें।</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>कनेक्टेड ड्राइव</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>फ़िज़िकल डिस्क</translation>
    </message>
    <message>
        <source>Select Disk Segment</source>
        <translation>डिस्क सेगमेंट चुनें</translation>
    </message>
    <message>
        <source>SMART: Not Supported</source>
        <translation>SMART: समर्थित नहीं</translation>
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
        <source>Choose an evidence to create case.</source>
        <translation>केस बनाने के लिए साक्ष्य चुनें।</translation>
    </message>
</context>
<context>
    <name>ForensicFormWdgt</name>
    <message>
        <source>Case Details</source>
        <translation>केस विवरण</translation>
    </message>
    <message>
        <source>Case Number</source>
        <translation>केस संख्या</translation>
    </message>
    <message>
        <source>Enter a case number.</source>
        <translation>केस संख्या दर्ज करें।</translation>
    </message>
    <message>
        <source>Evidence Number</source>
        <translation>साक्ष्य संख्या</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>साक्ष्य संख्या दर्ज करें।</translation>
    </message>
    <message>
        <source>Examiner Name</source>
        <translation>परीक्षक का नाम</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>परीक्षक का नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Unique Description</source>
        <translation>विशिष्ट विवरण</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>विशिष्ट विवरण दर्ज करें।</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>नोट्स</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>केस नोट्स दर्ज करें।</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>वापस जाएँ</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWdgt</name>
    <message>
        <source>New Case Options</source>
        <translation>नए केस के विकल्प</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>तेज़</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>अच्छा</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>सर्वोत्तम</translation>
    </message>
    <message>
        <source>Choose Location</source>
        <translation>स्थान चुनें</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>केस नाम</translation>
    </message>
    <message>
        <source>Enter case name to proceed.</source>
        <translation>आगे बढ़ने के लिए केस नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Destination Path</source>
        <translation>गंतव्य पथ</translation>
    </message>
    <message>
        <source>Enter destination path to save case.</source>
        <translation>केस सहेजने का गंतव्य पथ दर्ज करें।</translation>
    </message>
    <message>
        <source>Fragment Size</source>
        <translation>फ़्रैगमेंट आकार</translation>
    </message>
    <message>
        <source>Fragment size needs to be entered.</source>
        <translation>फ़्रैगमेंट आकार दर्ज करना आवश्यक है।</translation>
    </message>
    <message>
        <source>Fragment size must be greater than 500 MB.</source>
        <translation>फ़्रैगमेंट आकार 500 MB से अधिक होना चाहिए।</translation>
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
        <source>Encase (E01)</source>
        <translation>Encase (E01)</translation>
    </message>
    <message>
        <source>DD (001)</source>
        <translation>DD (001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWdgt</name>
    <message>
        <source>Physical Disk: </source>
        <translation>फ़िज़िकल डिस्क: </translation>
    </message>
    <message>
        <source>CD: </source>
        <translation>CD: </translation>
    </message>
    <message>
        <source>Removable Disk: </source>
        <translation>रिमूवेबल डिस्क: </translation>
    </message>
    <message>
        <source>Local Disk: </source>
        <translation>लोकल डिस्क: </translation>
    </message>
    <message>
        <source>Creating Case</source>
        <translation>केस बन रहा है</translation>
    </message>
    <message>
        <source>Case Summary</source>
        <translation>केस सारांश</translation>
    </message>
    <message>
        <source>No evidence or case details were chosen.</source>
        <translation>कोई साक्ष्य या केस विवरण नहीं चुना गया।</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>तेज़</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>अच्छा</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>सर्वोत्तम</translation>
    </message>
    <message>
        <source>Single File</source>
        <translation>एकल फ़ाइल</translation>
    </message>
    <message>
        <source>Fragmented File</source>
        <translation>खंडित फ़ाइल</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Start Sector: </source>
        <translation>प्रारंभ सेक्टर: </translation>
    </message>
    <message>
        <source>End Sector: </source>
        <translation>अंतिम सेक्टर: </translation>
    </message>
    <message>
        <source>Case creation cannot be resumed from the current stage.</source>
        <translation>केस निर्माण वर्तमान चरण से फिर शुरू नहीं हो सकता।</translation>
    </message>
    <message>
        <source>Do you wish to abort the process?</source>
        <translation>क्या आप प्रक्रिया रद्द करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Abort Case Creation</source>
        <translation>केस निर्माण रद्द करें</translation>
    </message>
    <message>
        <source>Case Creation Stopped</source>
        <translation>केस निर्माण रोका गया</translation>
    </message>
    <message>
        <source>Case creation was stopped. The image holds the %1 sectors read before the stop.</source>
        <translation>केस निर्माण रोका गया। इमेज में रुकने से पहले पढ़े गए %1 सेक्टर हैं।</translation>
    </message>
    <message>
        <source>Case Creation Failed</source>
        <translation>केस निर्माण विफल</translation>
    </message>
    <message>
        <source>The case could not be created.</source>
        <translation>केस नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>क्या आप Veltran Data Recovery बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>क्या आप Veltran Zudev Ororudod बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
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
        <source>Encase (.E01)</source>
        <translation>Encase (.E01)</translation>
    </message>
    <message>
        <source>DD (.001)</source>
        <translation>DD (.001)</translation>
    </message>
</context>
<context>
    <name>ForensicImagingWidget</name>
    <message>
        <source>Case Details:</source>
        <translation>केस विवरण:</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>केस संख्या:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>साक्ष्य संख्या:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>परीक्षक का नाम:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>विशिष्ट विवरण:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>नोट्स:</translation>
    </message>
    <message>
        <source>Image File Type:</source>
        <translation>इमेज फ़ाइल प्रकार:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>संपीड़न:</translation>
    </message>
    <message>
        <source>Fragment Size:</source>
        <translation>फ़्रैगमेंट आकार:</translation>
    </message>
    <message>
        <source>Image Hash:</source>
        <translation>इमेज हैश:</translation>
    </message>
    <message>
        <source>Evidence Drive:</source>
        <translation>साक्ष्य ड्राइव:</translation>
    </message>
    <message>
        <source>Destination Path:</source>
        <translation>गंतव्य पथ:</translation>
    </message>
    <message>
        <source>Reading Sectors:</source>
        <translation>पढ़े जा रहे सेक्टर:</translation>
    </message>
</context>
<context>
    <name>ImageCreatedMessageDlg</name>
    <message>
        <source>Case Created</source>
        <translation>केस बनाया गया</translation>
    </message>
    <message>
        <source>Case created successfully.</source>
        <translation>केस सफलतापूर्वक बनाया गया।</translation>
    </message>
</context>
<context>
    <name>ForensicImageOptionsWidget</name>
    <message>
        <source>Image Type</source>
        <translation>इमेज प्रकार</translation>
    </message>
    <message>
        <source>You can choose either Encase (E01) or DD (001) image type.</source>
        <translation>आप Encase (E01) या DD (001) इमेज प्रकार चुन सकते हैं।</translation>
    </message>
    <message>
        <source>Compression Type</source>
        <translation>संपीड़न प्रकार</translation>
    </message>
    <message>
        <source>Compression level to be used for the evidence aquisition.</source>
        <translation>साक्ष्य अधिग्रहण के लिए संपीड़न स्तर।</translation>
    </message>
    <message>
        <source>Fragmentation Type</source>
        <translation>फ़्रैगमेंटेशन प्रकार</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>एकल</translation>
    </message>
    <message>
        <source>Fragmented</source>
        <translation>खंडित</translation>
    </message>
    <message>
        <source>(Fragment Size)</source>
        <translation>(फ़्रैगमेंट आकार)</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Hash Algorithm</source>
        <translation>हैश एल्गोरिदम</translation>
    </message>
    <message>
        <source>Generated hash will be saved in a log file.</source>
        <translation>बनाया गया हैश लॉग फ़ाइल में सहेजा जाएगा।</translation>
    </message>
    <message>
        <source>Verify after aquiring evidence</source>
        <translation>साक्ष्य अधिग्रहण के बाद सत्यापित करें</translation>
    </message>
    <message>
        <source>Case Name</source>
        <translation>केस नाम</translation>
    </message>
    <message>
        <source>(No extension required)</source>
        <translation>(एक्सटेंशन आवश्यक नहीं)</translation>
    </message>
    <message>
        <source>Destination folder to save case</source>
        <translation>केस सहेजने का गंतव्य फ़ोल्डर</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ब्राउज़ करें</translation>
    </message>
</context>
<context>
    <name>ForensicFormWidget</name>
    <message>
        <source>These details help you identify the case and will also be used in the case report.</source>
        <translation>ये विवरण केस की पहचान में मदद करते हैं और केस रिपोर्ट में भी प्रयुक्त होंगे।</translation>
    </message>
    <message>
        <source>Case Number:</source>
        <translation>केस संख्या:</translation>
    </message>
    <message>
        <source>Evidence Number:</source>
        <translation>साक्ष्य संख्या:</translation>
    </message>
    <message>
        <source>Examiner Name:</source>
        <translation>परीक्षक का नाम:</translation>
    </message>
    <message>
        <source>Unique Description:</source>
        <translation>विशिष्ट विवरण:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>नोट्स:</translation>
    </message>
</context>
</TS>
