<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>RawFileFormatsWdgt</name>
    <message>
        <source>Select File Type</source>
        <translation>फ़ाइल प्रकार चुनें</translation>
    </message>
    <message>
        <source>Add File Type</source>
        <translation>फ़ाइल प्रकार जोड़ें</translation>
    </message>
    <message>
        <source>Add Raw File Formats</source>
        <translation>RAW फ़ाइल फ़ॉर्मेट जोड़ें</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWdgt</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For better recovery results, select the required file types only. You may edit the size, if needed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;बेहतर रिकवरी के लिए केवल ज़रूरी फ़ाइल प्रकार चुनें। ज़रूरत हो तो आप आकार बदल सकते हैं।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SelectFileTypeWidget</name>
    <message>
        <source>Show or hide %1</source>
        <translation>%1 दिखाएँ या छिपाएँ</translation>
    </message>
    <message>
        <source>Select all %1</source>
        <translation>सभी %1 चुनें</translation>
    </message>
    <message>
        <source>Type number</source>
        <translation>प्रकार संख्या</translation>
    </message>
    <message>
        <source>Photo formats</source>
        <translation>फ़ोटो फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Audio formats</source>
        <translation>ऑडियो फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Video formats</source>
        <translation>वीडियो फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Photo, Audio &amp; Video formats</source>
        <translation>फ़ोटो, ऑडियो और वीडियो फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Document formats</source>
        <translation>दस्तावेज़ फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Application formats</source>
        <translation>एप्लिकेशन फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Text &amp; other formats</source>
        <translation>टेक्स्ट और अन्य फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Archive formats</source>
        <translation>आर्काइव फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Exact Size</source>
        <translation>सटीक आकार</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>फ़ाइल प्रकार</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>एक्सटेंशन</translation>
    </message>
    <message>
        <source>Size(KB)</source>
        <translation>आकार (KB)</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Edit Size</source>
        <translation>आकार बदलें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Click here for remove file type</source>
        <translation>फ़ाइल प्रकार हटाने के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>ऐसा कोई फ़ाइल प्रकार नहीं है</translation>
    </message>
    <message>
        <source>Remove File Type</source>
        <translation>फ़ाइल प्रकार हटाएँ</translation>
    </message>
</context>
<context>
    <name>RemoveWidget</name>
    <message>
        <source>Remove file type</source>
        <translation>फ़ाइल प्रकार हटाएँ</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWdgt</name>
    <message>
        <source>Add file type using sample files</source>
        <translation>नमूना फ़ाइलों से फ़ाइल प्रकार जोड़ें</translation>
    </message>
    <message>
        <source>Add file type manually</source>
        <translation>फ़ाइल प्रकार मैन्युअल रूप से जोड़ें</translation>
    </message>
</context>
<context>
    <name>AddFileTypeWidget</name>
    <message>
        <source>Add File Type</source>
        <translation>फ़ाइल प्रकार जोड़ें</translation>
    </message>
    <message>
        <source>New Header Added Successfully.</source>
        <translation>नया हेडर सफलतापूर्वक जोड़ा गया।</translation>
    </message>
    <message>
        <source>Newly added file type will be listed in the 'Selected File Format' group.</source>
        <translation>नया जोड़ा गया फ़ाइल प्रकार 'चयनित फ़ाइल फ़ॉर्मेट' समूह में दिखेगा।</translation>
    </message>
    <message>
        <source>File extension already exists in the list.</source>
        <translation>यह फ़ाइल एक्सटेंशन सूची में पहले से है।</translation>
    </message>
    <message>
        <source>If file signature is different from the one that already exists in the list, you can append the extension with new signature by clicking 'Add File Type'.</source>
        <translation>यदि फ़ाइल सिग्नेचर सूची में मौजूद सिग्नेचर से अलग है, तो 'फ़ाइल प्रकार जोड़ें' पर क्लिक करके नए सिग्नेचर के साथ एक्सटेंशन जोड़ सकते हैं।</translation>
    </message>
</context>
<context>
    <name>ManuallyAddHeaderNew</name>
    <message>
        <source>Size unit</source>
        <translation>आकार की इकाई</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Specify signature by entering header (maximum of 8 bytes - Ex: 01 ff 0c d1 f4 00 03 05) in hexadecimal format. Also specify its corresponding offset (between 0 and 511) in decimal format.</source>
        <translation>हेडर को हेक्साडेसिमल में दर्ज करके सिग्नेचर बताएँ (अधिकतम 8 बाइट, उदा.: 01 ff 0c d1 f4 00 03 05)। उसका संबंधित ऑफ़सेट (0 से 511 के बीच) दशमलव में भी बताएँ।</translation>
    </message>
    <message>
        <source>Software Name</source>
        <translation>सॉफ़्टवेयर का नाम</translation>
    </message>
    <message>
        <source>File Extension</source>
        <translation>फ़ाइल एक्सटेंशन</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>समूह</translation>
    </message>
    <message>
        <source>Maximum File Size</source>
        <translation>अधिकतम फ़ाइल आकार</translation>
    </message>
    <message>
        <source>Header (in hexadecimal)</source>
        <translation>हेडर (हेक्साडेसिमल)</translation>
    </message>
    <message>
        <source>At offset (in decimal)</source>
        <translation>ऑफ़सेट पर (दशमलव)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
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
        <source>Application Files</source>
        <translation>एप्लिकेशन फ़ाइलें</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>आर्काइव</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>विविध</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNew</name>
    <message>
        <source>Sample files</source>
        <translation>नमूना फ़ाइलें</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Add 10 files of same type to include the file format in the list.</source>
        <translation>फ़ाइल फ़ॉर्मेट को सूची में शामिल करने के लिए एक ही प्रकार की 10 फ़ाइलें जोड़ें।</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>खोलने के लिए एक या अधिक फ़ाइलें चुनें</translation>
    </message>
</context>
<context>
    <name>AdvancedAddHeaderNextNew</name>
    <message>
        <source>Size unit</source>
        <translation>आकार की इकाई</translation>
    </message>
    <message>
        <source>Veltran Data Recovery</source>
        <translation>Veltran Data Recovery</translation>
    </message>
    <message>
        <source>Choose appropriate file group and maximum file size.</source>
        <translation>उपयुक्त फ़ाइल समूह और अधिकतम फ़ाइल आकार चुनें।</translation>
    </message>
    <message>
        <source>Select Group:</source>
        <translation>समूह चुनें:</translation>
    </message>
    <message>
        <source>Maximum File Size:</source>
        <translation>अधिकतम फ़ाइल आकार:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>more sample files required.</source>
        <translation>और नमूना फ़ाइलें आवश्यक हैं।</translation>
    </message>
    <message>
        <source>You need to provide at least 10 sample files to add a new file header.</source>
        <translation>नया फ़ाइल हेडर जोड़ने के लिए कम से कम 10 नमूना फ़ाइलें देनी होंगी।</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Please fill all the fields</source>
        <translation>कृपया सभी फ़ील्ड भरें</translation>
    </message>
    <message>
        <source>Please enter file size between 1 KB and 2048 MB</source>
        <translation>कृपया 1 KB और 2048 MB के बीच फ़ाइल आकार दर्ज करें</translation>
    </message>
    <message>
        <source>Invalid format of header.
Enter file header in hexadecimal (max 8 bytes e.g. 01 ff 0c d1 f4 00 03 05).</source>
        <translation>हेडर का फ़ॉर्मेट अमान्य है।
फ़ाइल हेडर हेक्साडेसिमल में दर्ज करें (अधिकतम 8 बाइट, उदा. 01 ff 0c d1 f4 00 03 05)।</translation>
    </message>
    <message>
        <source>Please enter an offset between 0 and 511</source>
        <translation>कृपया 0 और 511 के बीच ऑफ़सेट दर्ज करें</translation>
    </message>
    <message>
        <source>The header must end within the first 512 bytes of the file</source>
        <translation>हेडर फ़ाइल के पहले 512 बाइट के भीतर समाप्त होना चाहिए</translation>
    </message>
    <message>
        <source>No Signature Found</source>
        <translation>कोई सिग्नेचर नहीं मिला</translation>
    </message>
    <message>
        <source>Please fill the file size</source>
        <translation>कृपया फ़ाइल आकार भरें</translation>
    </message>
    <message>
        <source>No such file type</source>
        <translation>ऐसा कोई फ़ाइल प्रकार नहीं है</translation>
    </message>
</context>
    <context>
        <name>FileTypeKinds</name>
        <message>
            <source>%1 Raw Image</source>
            <translation>%1 RAW छवि</translation>
        </message>
        <message>
            <source>%1 Data File</source>
            <translation>%1 डेटा फ़ाइल</translation>
        </message>
        <message>
            <source>%1 Image</source>
            <translation>%1 छवि</translation>
        </message>
        <message>
            <source>%1 Document</source>
            <translation>%1 दस्तावेज़</translation>
        </message>
        <message>
            <source>%1 Video</source>
            <translation>%1 वीडियो</translation>
        </message>
        <message>
            <source>%1 Audio</source>
            <translation>%1 ऑडियो</translation>
        </message>
        <message>
            <source>%1 Archive</source>
            <translation>%1 संग्रह</translation>
        </message>
        <message>
            <source>%1 Drawing</source>
            <translation>%1 ड्रॉइंग</translation>
        </message>
        <message>
            <source>%1 Database</source>
            <translation>%1 डेटाबेस</translation>
        </message>
        <message>
            <source>%1 Message</source>
            <translation>%1 संदेश</translation>
        </message>
        <message>
            <source>%1 Multimedia</source>
            <translation>%1 मल्टीमीडिया</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1 फ़ाइल</translation>
        </message>
        <message>
            <source>%1 Movie</source>
            <translation>%1 मूवी</translation>
        </message>
        <message>
            <source>%1 Module</source>
            <translation>%1 मॉड्यूल</translation>
        </message>
        <message>
            <source>%1 Worksheet</source>
            <translation>%1 वर्कशीट</translation>
        </message>
        <message>
            <source>%1 Template</source>
            <translation>%1 टेम्पलेट</translation>
        </message>
        <message>
            <source>%1 Stream</source>
            <translation>%1 स्ट्रीम</translation>
        </message>
        <message>
            <source>%1 Package</source>
            <translation>%1 पैकेज</translation>
        </message>
        <message>
            <source>%1 Presentation</source>
            <translation>%1 प्रस्तुति</translation>
        </message>
        <message>
            <source>%1 Spreadsheet</source>
            <translation>%1 स्प्रेडशीट</translation>
        </message>
        <message>
            <source>%1 Project</source>
            <translation>%1 प्रोजेक्ट</translation>
        </message>
        <message>
            <source>%1 Sequence</source>
            <translation>%1 अनुक्रम</translation>
        </message>
    </context>
</TS>
