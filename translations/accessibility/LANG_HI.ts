<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>AccessibleControls</name>
    <message>
        <source>Select %1</source>
        <translation>%1 चुनें</translation>
    </message>
</context>
<context>
    <name>MessageBoxBase</name>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
</context>
<context>
    <name>QPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>पूर्वावलोकन: %1</translation>
    </message>
    <message>
        <source>Document preview</source>
        <translation>दस्तावेज़ पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Text preview</source>
        <translation>पाठ पूर्वावलोकन</translation>
    </message>
</context>
<context>
    <name>CustomScanWidget</name>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>कार्रवाइयाँ</translation>
    </message>
</context>
<context>
    <name>ScanResultPageWdgt</name>
    <message>
        <source>Scan Results</source>
        <translation>स्कैन परिणाम</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>सामग्री</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>रिकॉर्ड नंबर</translation>
    </message>
    <message>
        <source>Folder record number</source>
        <translation>फ़ोल्डर का रिकॉर्ड नंबर</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>अप्रयुक्त</translation>
    </message>
    <message>
        <source>Check state</source>
        <translation>चेक स्थिति</translation>
    </message>
    <message>
        <source>Creation time value</source>
        <translation>बनाने के समय का मान</translation>
    </message>
    <message>
        <source>Modification time value</source>
        <translation>बदलाव के समय का मान</translation>
    </message>
    <message>
        <source>Size in bytes</source>
        <translation>आकार (बाइट में)</translation>
    </message>
    <message>
        <source>File system code</source>
        <translation>फ़ाइल सिस्टम कोड</translation>
    </message>
    <message>
        <source>Item kind</source>
        <translation>आइटम प्रकार</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>टैग</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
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
</context>
<context>
    <name>ResumeRecoveryWdgt</name>
    <message>
        <source>Scan information</source>
        <translation>स्कैन जानकारी</translation>
    </message>
    <message>
        <source>Source kind</source>
        <translation>स्रोत प्रकार</translation>
    </message>
    <message>
        <source>Scan information file</source>
        <translation>स्कैन जानकारी फ़ाइल</translation>
    </message>
</context>
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Task</source>
        <translation>कार्य</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
</context>
<context>
    <name>RL_HelpDialog</name>
    <message>
        <source>Previous Page</source>
        <translation>पिछला पेज</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>अगला पेज</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>सहायता पेज</translation>
    </message>
</context>
<context>
    <name>CloseTitleButton</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>MaximizeButton</name>
    <message>
        <source>Maximize</source>
        <translation>बड़ा करें</translation>
    </message>
</context>
<context>
    <name>MinimizeButton</name>
    <message>
        <source>Minimize</source>
        <translation>छोटा करें</translation>
    </message>
</context>
<context>
    <name>MyZipTreeWidget</name>
    <message>
        <source>Archive contents</source>
        <translation>आर्काइव की सामग्री</translation>
    </message>
</context>
<context>
    <name>DeepScanSwitch</name>
    <message>
        <source>Deep Scan</source>
        <translation>डीप स्कैन</translation>
    </message>
</context>
<context>
    <name>CustomAddFileListWidget</name>
    <message>
        <source>Sample files</source>
        <translation>नमूना फ़ाइलें</translation>
    </message>
</context>
<context>
    <name>ScanDetailsWdgt</name>
    <message>
        <source>Scanning details</source>
        <translation>स्कैन विवरण</translation>
    </message>
</context>
<context>
    <name>CustomRecoveryOptionWidget</name>
    <message>
        <source>Navigation</source>
        <translation>नेविगेशन</translation>
    </message>
</context>
</TS>
