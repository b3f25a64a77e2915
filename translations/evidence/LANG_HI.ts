<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>EvidenceOnSavingDlg</name>
    <message>
        <source>Evidence Details</source>
        <translation>साक्ष्य विवरण</translation>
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
        <source>Enter a case number.</source>
        <translation>केस संख्या दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter an evidence number.</source>
        <translation>साक्ष्य संख्या दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter examiner name.</source>
        <translation>परीक्षक का नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter unique description.</source>
        <translation>विशिष्ट विवरण दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter case notes.</source>
        <translation>केस नोट्स दर्ज करें।</translation>
    </message>
</context>
<context>
    <name>TaggingWdgt</name>
    <message>
        <source>Category 1</source>
        <translation>श्रेणी 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>श्रेणी 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>श्रेणी 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>श्रेणी 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>श्रेणी 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>श्रेणी 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>श्रेणी 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>बुकमार्क</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Select Tags</source>
        <translation>टैग चुनें</translation>
    </message>
</context>
<context>
    <name>EvidenceOnSavingWdgt</name>
    <message>
        <source>Fill details for report &amp; click on 'Save &amp; Continue' to proceed.</source>
        <translation>रिपोर्ट के लिए विवरण भरें और आगे बढ़ने के लिए 'सहेजें और जारी रखें' क्लिक करें।</translation>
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
        <source>Don't show this message again</source>
        <translation>यह संदेश फिर न दिखाएँ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Skip &amp;&amp; Continue</source>
        <translation>छोड़ें और जारी रखें</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Continue</source>
        <translation>सहेजें और जारी रखें</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Creating fresh list...</source>
        <translation>नई सूची बन रही है...</translation>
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
        <source>No tagged items found...</source>
        <translation>कोई टैग किया आइटम नहीं मिला...</translation>
    </message>
    <message>
        <source>Export File List</source>
        <translation>फ़ाइल सूची निर्यात करें</translation>
    </message>
    <message>
        <source>File list exported successfully.</source>
        <translation>फ़ाइल सूची सफलतापूर्वक निर्यात हुई।</translation>
    </message>
    <message>
        <source>The file list could not be written: %1</source>
        <translation>फ़ाइल सूची नहीं लिखी जा सकी: %1</translation>
    </message>
    <message>
        <source>Save File List</source>
        <translation>फ़ाइल सूची सहेजें</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>श्रेणी 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>श्रेणी 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>श्रेणी 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>श्रेणी 4</translation>
    </message>
    <message>
        <source>Category 5</source>
        <translation>श्रेणी 5</translation>
    </message>
    <message>
        <source>Category 6</source>
        <translation>श्रेणी 6</translation>
    </message>
    <message>
        <source>Category 7</source>
        <translation>श्रेणी 7</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>बुकमार्क</translation>
    </message>
</context>
</TS>
