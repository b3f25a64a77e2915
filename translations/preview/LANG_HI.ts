<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>List of files you can preview</source>
        <translation>जिन फ़ाइलों का पूर्वावलोकन हो सकता है</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>और जानें</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>रिकवर</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>बड़ा करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>पिछला पेज</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>अगला पेज</translation>
    </message>
    <message>
        <source>Archive Name</source>
        <translation>आर्काइव नाम</translation>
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
        <source>Packed Size</source>
        <translation>पैक आकार</translation>
    </message>
    <message>
        <source>Modification Date</source>
        <translation>बदलाव की तारीख</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>No preview available for files having size greater than 100 MB.</source>
        <translation>100 MB से बड़ी फ़ाइलों का पूर्वावलोकन उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Fragmented Video Preview</source>
        <translation>खंडित वीडियो का पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Incomplete video fragments.</source>
        <translation>वीडियो खंड अधूरे हैं।</translation>
    </message>
    <message>
        <source>You can preview this video after the scan is complete.</source>
        <translation>स्कैन पूरा होने के बाद आप यह वीडियो देख सकते हैं।</translation>
    </message>
</context>
</TS>
