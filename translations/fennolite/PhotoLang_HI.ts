<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>QObject</name>
    <message>
        <source>Images</source>
        <translation>छवियाँ</translation>
    </message>
</context>
<context>
    <name>QRepairThread</name>
    <message>
        <source>Repairing file </source>
        <translation>फ़ाइल की मरम्मत </translation>
    </message>
    <message>
        <source>of</source>
        <translation>में से</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>थंबनेल</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>निकाला गया</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>मरम्मत हुई</translation>
    </message>
</context>
<context>
    <name>fennolite::AboutDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepair</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>fennolite::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>fennolite::AlreadyExistFileDlg</name>
    <message>
        <source>File Exists</source>
        <translation>फ़ाइल मौजूद है</translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>फ़ाइल नाम :</translation>
    </message>
    <message>
        <source>Rename to :</source>
        <translation>नया नाम :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>सभी छोड़ें</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>सभी का नाम बदलें</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>सभी बदलें</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
</context>
<context>
    <name>fennolite::BackApplicationDlg</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>इससे मरम्मत के परिणाम मिट जाएँगे।
क्या आप पिछली स्क्रीन पर लौटना चाहते हैं?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
</context>
<context>
    <name>fennolite::BackDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::BrowseRepairDlg</name>
    <message>
        <source>Select Images</source>
        <translation>छवियाँ चुनें</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> फ़ाइल का नाम</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> पथ</translation>
    </message>
    <message>
        <source> Size (KB)</source>
        <translation> आकार (KB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> संशोधन तिथि</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> निर्माण तिथि</translation>
    </message>
    <message>
        <source>Already added files</source>
        <translation>पहले से जोड़ी गई फ़ाइलें</translation>
    </message>
    <message>
        <source>File name already added to list.</source>
        <translation>यह फ़ाइल पहले से सूची में है।</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>क्या आप बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>मरम्मत</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>मेनू</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>छोटा करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Repair damaged photos</source>
        <translation>क्षतिग्रस्त फ़ोटो की मरम्मत करें</translation>
    </message>
    <message>
        <source>Add the photos you want to repair.</source>
        <translation>वे फ़ोटो जोड़ें जिनकी आप मरम्मत करना चाहते हैं।</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>और टूल</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>फ़ाइल जोड़ें</translation>
    </message>
    <message>
        <source>Photos to repair</source>
        <translation>मरम्मत के लिए फ़ोटो</translation>
    </message>
    <message>
        <source>English</source>
        <translation>अंग्रेज़ी</translation>
    </message>
    <message>
        <source>German</source>
        <translation>जर्मन</translation>
    </message>
    <message>
        <source>French</source>
        <translation>फ़्रेंच</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>इतालवी</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>स्पैनिश</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>जापानी</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>चीनी</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>कोरियाई</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>डच</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>पुर्तगाली (ब्राज़ील)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged HEIC image. 
Click Next to add a &apos; sample HEIC image</source>
        <translation>उन्नत मरम्मत

बुरी तरह क्षतिग्रस्त HEIC छवि की मरम्मत के लिए यह विकल्प चुनें।
उसी फ़ॉर्मेट की ' नमूना HEIC छवि</translation>
    </message>
    <message>
        <source> of the same format.The sample and the damaged HEIC remain unchanged during repair process.</source>
        <translation> जोड़ने के लिए आगे पर क्लिक करें। मरम्मत के दौरान नमूना और क्षतिग्रस्त HEIC नहीं बदलते।</translation>
    </message>
    <message>
        <source>Advance Repair

Use this option to repair severely damaged JPEG. 
Click Next to add a &apos;sample JPEG&apos; of the same format,
shot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.</source>
        <translation>उन्नत मरम्मत

बुरी तरह क्षतिग्रस्त JPEG की मरम्मत के लिए यह विकल्प चुनें।
उसी उपकरण से लिए गए उसी फ़ॉर्मेट के 'नमूना JPEG' को जोड़ने के लिए
आगे पर क्लिक करें। मरम्मत के दौरान नमूना और क्षतिग्रस्त JPEG नहीं बदलते।</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>क्या आप बाहर निकलना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>fennolite::CloseDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
</context>
<context>
    <name>fennolite::FolderExist</name>
    <message>
        <source>Folder Exists</source>
        <translation>फ़ोल्डर मौजूद है</translation>
    </message>
    <message>
        <source>Folder Name : </source>
        <translation>फ़ोल्डर का नाम : </translation>
    </message>
    <message>
        <source>Rename to : </source>
        <translation>नया नाम : </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>फ़ोल्डर का नाम</translation>
    </message>
    <message>
        <source>Rename to</source>
        <translation>नया नाम</translation>
    </message>
</context>
<context>
    <name>fennolite::MenusToolbar</name>
    <message>
        <source>Recover Data</source>
        <translation>डेटा पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>फ़ोटो पुनर्प्राप्त करें</translation>
    </message>
    <message>
        <source>Repair Video</source>
        <translation>वीडियो की मरम्मत</translation>
    </message>
    <message>
        <source>Monitor Drive</source>
        <translation>ड्राइव की निगरानी</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>%1 is not installed in %2.</source>
        <translation>%1 %2 में इंस्टॉल नहीं है।</translation>
    </message>
    <message>
        <source>The repaired photos are not saved yet. Do you want to leave them and start %1?</source>
        <translation>मरम्मत की गई फ़ोटो अभी सहेजी नहीं गई हैं। क्या आप उन्हें छोड़कर %1 शुरू करना चाहते हैं?</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 शुरू नहीं हो सका।</translation>
    </message>
</context>
<context>
    <name>fennolite::QDownloadApp</name>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>फ़ाइलें डाउनलोड हो रही हैं</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>डाउनलोड हो रहा है...</translation>
    </message>
    <message>
        <source>The update is checked for its signature before it is installed.</source>
        <translation>इंस्टॉल करने से पहले अपडेट के हस्ताक्षर की जाँच की जाती है।</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update successfully installed</source>
        <translation>अपडेट सफलतापूर्वक इंस्टॉल हुआ</translation>
    </message>
    <message>
        <source>Update of Veltran Fennolite  downloaded and installed successfully.</source>
        <translation>Veltran Fennolite का अपडेट डाउनलोड और इंस्टॉल हो गया है।</translation>
    </message>
    <message>
        <source>Click on OK and restart </source>
        <translation>ठीक है पर क्लिक करें और </translation>
    </message>
    <message>
        <source> to run updated </source>
        <translation> फिर शुरू करके अपडेट किया गया </translation>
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
        <source>Download progress</source>
        <translation>डाउनलोड प्रगति</translation>
    </message>
</context>
<context>
    <name>fennolite::QShowUpdate</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>अपडेट का विवरण</translation>
    </message>
</context>
<context>
    <name>fennolite::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>फ़ाइल मौजूद नहीं है</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>फ़ाइल खाली है</translation>
    </message>
    <message>
        <source>no private work folder can be made</source>
        <translation>कोई निजी कार्य फ़ोल्डर नहीं बनाया जा सकता</translation>
    </message>
    <message>
        <source>the suffix &quot;%1&quot; is none of JPG, JPEG, jpg and jpeg</source>
        <translation>एक्सटेंशन "%1" JPG, JPEG, jpg और jpeg में से कोई नहीं है</translation>
    </message>
    <message>
        <source>no embedded JPEG preview found</source>
        <translation>कोई एम्बेड किया गया JPEG पूर्वावलोकन नहीं मिला</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>कोई आउटपुट नहीं</translation>
    </message>
    <message>
        <source>this file type is not repaired</source>
        <translation>इस फ़ाइल प्रकार की मरम्मत नहीं की जाती</translation>
    </message>
    <message>
        <source>the photo itself cannot be repaired</source>
        <translation>स्वयं फ़ोटो की मरम्मत नहीं की जा सकती</translation>
    </message>
    <message>
        <source>the file holds no JPEG data</source>
        <translation>फ़ाइल में कोई JPEG डेटा नहीं है</translation>
    </message>
    <message>
        <source>the file cannot be repaired</source>
        <translation>फ़ाइल की मरम्मत नहीं की जा सकती</translation>
    </message>
    <message>
        <source>no output decodes as an image</source>
        <translation>कोई भी आउटपुट छवि के रूप में डिकोड नहीं होता</translation>
    </message>
    <message>
        <source>no embedded preview is a whole photo: %1</source>
        <translation>कोई भी एम्बेड किया गया पूर्वावलोकन पूरी फ़ोटो नहीं है: %1</translation>
    </message>
    <message>
        <source>the sample repair gave no photo that decodes</source>
        <translation>नमूने से मरम्मत में ऐसी कोई फ़ोटो नहीं बनी जो डिकोड हो</translation>
    </message>
    <message>
        <source>the rebuilt photo does not decode: %1</source>
        <translation>दोबारा बनाई गई फ़ोटो डिकोड नहीं होती: %1</translation>
    </message>
    <message>
        <source>the sample repair failed</source>
        <translation>नमूने से मरम्मत विफल रही</translation>
    </message>
    <message>
        <source>the boxes are in neither known layout</source>
        <translation>बॉक्स दोनों ज्ञात लेआउट में से किसी में भी नहीं हैं</translation>
    </message>
    <message>
        <source>no item boxes to copy</source>
        <translation>कॉपी करने के लिए कोई आइटम बॉक्स नहीं</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>क्षतिग्रस्त फ़ाइल पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>fewer slices (%1) than the layout&apos;s tiles (%2)</source>
        <translation>स्लाइस (%1) लेआउट की टाइलों (%2) से कम हैं</translation>
    </message>
    <message>
        <source>slice %1 runs past the end of the file</source>
        <translation>स्लाइस %1 फ़ाइल के अंत से आगे तक जाती है</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB</source>
        <translation>मरम्मत की गई फ़ाइल 4 GiB से बड़ी हो जाएगी</translation>
    </message>
    <message>
        <source>the output cannot be created: %1</source>
        <translation>आउटपुट बनाया नहीं जा सकता: %1</translation>
    </message>
    <message>
        <source>the output cannot be written</source>
        <translation>आउटपुट लिखा नहीं जा सकता</translation>
    </message>
    <message>
        <source>the file was not checked</source>
        <translation>फ़ाइल की जाँच नहीं हुई</translation>
    </message>
    <message>
        <source>the sample cannot be read</source>
        <translation>नमूना पढ़ा नहीं जा सकता</translation>
    </message>
    <message>
        <source>the sample cannot be read: %1</source>
        <translation>नमूना पढ़ा नहीं जा सकता: %1</translation>
    </message>
    <message>
        <source>no HEVC slices in the damaged file</source>
        <translation>क्षतिग्रस्त फ़ाइल में कोई HEVC स्लाइस नहीं</translation>
    </message>
    <message>
        <source>decode failed</source>
        <translation>डिकोड विफल रहा</translation>
    </message>
    <message>
        <source>no file-type box</source>
        <translation>कोई फ़ाइल प्रकार बॉक्स नहीं</translation>
    </message>
    <message>
        <source>the file-type box is not at the start or its size is wrong</source>
        <translation>फ़ाइल प्रकार बॉक्स शुरुआत में नहीं है या उसका आकार गलत है</translation>
    </message>
    <message>
        <source>the meta box runs past the end of the file</source>
        <translation>मेटा बॉक्स फ़ाइल के अंत से आगे तक जाता है</translation>
    </message>
    <message>
        <source>no item-information box inside the meta box</source>
        <translation>मेटा बॉक्स के भीतर कोई आइटम जानकारी बॉक्स नहीं</translation>
    </message>
    <message>
        <source>the item boxes of the meta box are not in the known order</source>
        <translation>मेटा बॉक्स के आइटम बॉक्स ज्ञात क्रम में नहीं हैं</translation>
    </message>
    <message>
        <source>no item-data box where the known layout has it</source>
        <translation>जहाँ ज्ञात लेआउट में आइटम डेटा बॉक्स होता है, वहाँ वह नहीं है</translation>
    </message>
    <message>
        <source>no item-location box where the known layout has it</source>
        <translation>जहाँ ज्ञात लेआउट में आइटम स्थान बॉक्स होता है, वहाँ वह नहीं है</translation>
    </message>
    <message>
        <source>the media-data box runs past the end of the file</source>
        <translation>मीडिया डेटा बॉक्स फ़ाइल के अंत से आगे तक जाता है</translation>
    </message>
    <message>
        <source>no meta box after the media data</source>
        <translation>मीडिया डेटा के बाद कोई मेटा बॉक्स नहीं</translation>
    </message>
    <message>
        <source>no item-information box where the known layout has it</source>
        <translation>जहाँ ज्ञात लेआउट में आइटम जानकारी बॉक्स होता है, वहाँ वह नहीं है</translation>
    </message>
    <message>
        <source>no item-data or item-reference box where the known layout has it</source>
        <translation>जहाँ ज्ञात लेआउट में आइटम डेटा या आइटम संदर्भ बॉक्स होता है, वहाँ वह नहीं है</translation>
    </message>
    <message>
        <source>neither a meta box nor a media-data box follows the file-type box</source>
        <translation>फ़ाइल प्रकार बॉक्स के बाद न मेटा बॉक्स है, न मीडिया डेटा बॉक्स</translation>
    </message>
    <message>
        <source>no HEVC slices of a known camera layout</source>
        <translation>किसी ज्ञात कैमरा लेआउट की कोई HEVC स्लाइस नहीं</translation>
    </message>
    <message>
        <source>%1 slices: no known capture layout</source>
        <translation>%1 स्लाइस: कोई ज्ञात कैप्चर लेआउट नहीं</translation>
    </message>
    <message>
        <source>%1 slices: no capture layout of this box layout</source>
        <translation>%1 स्लाइस: इस बॉक्स लेआउट का कोई कैप्चर लेआउट नहीं</translation>
    </message>
    <message>
        <source>%1 items do not fit the capture layout</source>
        <translation>%1 आइटम कैप्चर लेआउट से मेल नहीं खाते</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>the photo&apos;s own tables or frame header are lost (only its thumbnail&apos;s are left)</source>
        <translation>फ़ोटो की अपनी तालिकाएँ या फ़्रेम हेडर खो गए हैं (केवल उसके थंबनेल के बचे हैं)</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost: nothing of it is left but its thumbnail</source>
        <translation>फ़ोटो की छवि खो गई है: उसके थंबनेल के सिवा कुछ नहीं बचा</translation>
    </message>
    <message>
        <source>the photo&apos;s picture is lost, and its thumbnail is damaged: nothing of it is left whole</source>
        <translation>फ़ोटो की छवि खो गई है और उसका थंबनेल क्षतिग्रस्त है: उसका कुछ भी पूरा नहीं बचा</translation>
    </message>
    <message>
        <source>the photo is arithmetic-coded, and arithmetic coding is not repaired</source>
        <translation>फ़ोटो अंकगणितीय कोडिंग से कोड की गई है, और अंकगणितीय कोडिंग की मरम्मत नहीं की जाती</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost</source>
        <translation>फ़ोटो का हेडर खो गया है</translation>
    </message>
    <message>
        <source>the picture behind it is another photo&apos;s</source>
        <translation>इसके बाद की छवि किसी दूसरी फ़ोटो की है</translation>
    </message>
    <message>
        <source>the photo&apos;s header is lost: no tables, frame header and scan header that lead to its data are left</source>
        <translation>फ़ोटो का हेडर खो गया है: उसके डेटा तक ले जाने वाली कोई तालिका, फ़्रेम हेडर या स्कैन हेडर नहीं बचा</translation>
    </message>
    <message>
        <source>the start of its scan data is lost with its header: the picture is shifted</source>
        <translation>हेडर के साथ इसके स्कैन डेटा की शुरुआत भी खो गई है: छवि खिसकी हुई है</translation>
    </message>
    <message>
        <source>a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)</source>
        <translation>फ़ोटो के बाद की एक छवि को अलग से सहेजा गया है (यह बताने के लिए कोई मल्टी-पिक्चर इंडेक्स नहीं बचा कि वह किसकी है)</translation>
    </message>
    <message>
        <source>the pictures behind the photo cannot be written</source>
        <translation>फ़ोटो के बाद की छवियाँ लिखी नहीं जा सकतीं</translation>
    </message>
    <message>
        <source>the repaired photo cannot be read</source>
        <translation>मरम्मत की गई फ़ोटो पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>the repaired photo has no start marker</source>
        <translation>मरम्मत की गई फ़ोटो में स्टार्ट मार्कर नहीं है</translation>
    </message>
    <message>
        <source>the repaired photo has no frame header</source>
        <translation>मरम्मत की गई फ़ोटो में फ़्रेम हेडर नहीं है</translation>
    </message>
    <message>
        <source>a quantization table that the photo&apos;s frame uses is lost</source>
        <translation>फ़ोटो का फ़्रेम जिस क्वांटाइज़ेशन तालिका का उपयोग करता है, वह खो गई है</translation>
    </message>
    <message>
        <source>a quantization table of the photo is lost (it holds zero values) and no known table matches the surviving one</source>
        <translation>फ़ोटो की एक क्वांटाइज़ेशन तालिका खो गई है (उसमें शून्य मान हैं) और कोई ज्ञात तालिका बची हुई तालिका से मेल नहीं खाती</translation>
    </message>
    <message>
        <source>the repaired photo does not decode</source>
        <translation>मरम्मत की गई फ़ोटो डिकोड नहीं होती</translation>
    </message>
    <message>
        <source>the frame header gives %1x%2 pixels, more than the photo&apos;s data can fill (%3 rows at most): the frame header is damaged</source>
        <translation>फ़्रेम हेडर %1x%2 पिक्सेल बताता है, जो फ़ोटो का डेटा भर सकता है उससे अधिक (अधिकतम %3 पंक्तियाँ): फ़्रेम हेडर क्षतिग्रस्त है</translation>
    </message>
    <message>
        <source>the repaired photo decodes to flat grey or noise over %1 % of it: its picture data is lost or does not fit its header</source>
        <translation>डिकोड होने पर मरम्मत की गई फ़ोटो के %1 % हिस्से में सपाट धूसर रंग या नॉइज़ दिखता है: उसका छवि डेटा खो गया है या उसके हेडर से मेल नहीं खाता</translation>
    </message>
    <message>
        <source>the repaired photo decodes at %1x%2, its frame header gives %3x%4</source>
        <translation>मरम्मत की गई फ़ोटो %1x%2 पर डिकोड होती है, उसका फ़्रेम हेडर %3x%4 बताता है</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: with its header (%1x%2 pixels) the photo&apos;s rows come out scrambled</source>
        <translation>नमूना इस फ़ोटो से मेल नहीं खाता: उसके हेडर (%1x%2 पिक्सेल) के साथ फ़ोटो की पंक्तियाँ गड्डमड्ड निकलती हैं</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are of another quality (the photo&apos;s colours come out beyond what a picture can hold)</source>
        <translation>नमूना इस फ़ोटो से मेल नहीं खाता: उसकी क्वांटाइज़ेशन तालिकाएँ दूसरी गुणवत्ता की हैं (फ़ोटो के रंग उससे आगे निकल जाते हैं जितना कोई चित्र रख सकता है)</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its quantization tables are not the photo&apos;s (the steps between the photo&apos;s blocks do not follow their detail)</source>
        <translation>नमूना इस फ़ोटो से मेल नहीं खाता: उसकी क्वांटाइज़ेशन तालिकाएँ फ़ोटो की नहीं हैं (फ़ोटो के ब्लॉकों के बीच के अंतर उनके भीतर के विवरण से मेल नहीं खाते)</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is damaged (it lists a symbol twice): %1</source>
        <translation>फ़ोटो की एक Huffman तालिका क्षतिग्रस्त है (उसमें एक प्रतीक दो बार है): %1</translation>
    </message>
    <message>
        <source>the Huffman tables are lost or damaged and the standard ones do not fit: %1</source>
        <translation>Huffman तालिकाएँ खो गई हैं या क्षतिग्रस्त हैं और मानक तालिकाएँ मेल नहीं खातीं: %1</translation>
    </message>
    <message>
        <source>the photo&apos;s header is broken</source>
        <translation>फ़ोटो का हेडर खराब है</translation>
    </message>
    <message>
        <source>a Huffman table of the photo is broken</source>
        <translation>फ़ोटो की एक Huffman तालिका खराब है</translation>
    </message>
    <message>
        <source>the photo&apos;s frame or scan header is broken</source>
        <translation>फ़ोटो का फ़्रेम हेडर या स्कैन हेडर खराब है</translation>
    </message>
    <message>
        <source>the photo&apos;s scan header names no component of its frame</source>
        <translation>फ़ोटो का स्कैन हेडर उसके फ़्रेम का कोई घटक नहीं बताता</translation>
    </message>
    <message>
        <source>a Huffman table the photo uses is missing</source>
        <translation>फ़ोटो द्वारा उपयोग की जाने वाली एक Huffman तालिका नहीं है</translation>
    </message>
    <message>
        <source>the photo has no scan</source>
        <translation>फ़ोटो में कोई स्कैन नहीं है</translation>
    </message>
    <message>
        <source>the photo cannot be read</source>
        <translation>फ़ोटो पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>a restart marker of the photo&apos;s data is missing</source>
        <translation>फ़ोटो के डेटा का एक रीस्टार्ट मार्कर नहीं है</translation>
    </message>
    <message>
        <source>the photo&apos;s data does not decode with its Huffman tables</source>
        <translation>फ़ोटो का डेटा उसकी Huffman तालिकाओं से डिकोड नहीं होता</translation>
    </message>
    <message>
        <source>the photo&apos;s data ends before its last block</source>
        <translation>फ़ोटो का डेटा उसके आख़िरी ब्लॉक से पहले ख़त्म हो जाता है</translation>
    </message>
    <message>
        <source>the lower %1 % is lost</source>
        <translation>नीचे का %1 % खो गया है</translation>
    </message>
    <message>
        <source>no damage was found in the photo&apos;s structure or data</source>
        <translation>फ़ोटो की संरचना या डेटा में कोई क्षति नहीं मिली</translation>
    </message>
    <message>
        <source>only part of its first scan survives, the photo is blurred</source>
        <translation>उसके पहले स्कैन का केवल एक हिस्सा बचा है, फ़ोटो धुंधली है</translation>
    </message>
    <message>
        <source>only part of the first of its %1 scans survives, the photo is blurred</source>
        <translation>उसके %1 स्कैन में से पहले स्कैन का केवल एक हिस्सा बचा है, फ़ोटो धुंधली है</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive, the photo is blurred</source>
        <translation>%2 स्कैन में से केवल पहले %1 बचे हैं, फ़ोटो धुंधली है</translation>
    </message>
    <message>
        <source>only the first %1 of %2 scans survive whole, the photo is blurred</source>
        <translation>%2 स्कैन में से केवल पहले %1 पूरे बचे हैं, फ़ोटो धुंधली है</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive, the photo is blurred</source>
        <translation>उसके %2 स्कैन में से केवल %1 बचे हैं, फ़ोटो धुंधली है</translation>
    </message>
    <message>
        <source>only %1 of its %2 scans survive whole, the photo is blurred</source>
        <translation>उसके %2 स्कैन में से केवल %1 पूरे बचे हैं, फ़ोटो धुंधली है</translation>
    </message>
    <message>
        <source>only %1 scans survive, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>केवल %1 स्कैन बचे हैं, फ़ोटो का बारीक विवरण खो गया है (धुंधली)</translation>
    </message>
    <message>
        <source>only %1 scans survive whole, the photo&apos;s finer detail is lost (blurred)</source>
        <translation>केवल %1 स्कैन पूरे बचे हैं, फ़ोटो का बारीक विवरण खो गया है (धुंधली)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo (the lower 100 %)</source>
        <translation>पूरी फ़ोटो का मोटा विवरण खो गया है (नीचे के 100 %)</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo</source>
        <translation>पूरी फ़ोटो का मोटा विवरण खो गया है</translation>
    </message>
    <message>
        <source>its coarse detail is lost over the whole photo, which is off from row %1 (the lower %2 %)</source>
        <translation>पूरी फ़ोटो का मोटा विवरण खो गया है, जो पंक्ति %1 से अलग है (नीचे के %2 %)</translation>
    </message>
    <message>
        <source>%1 of its scans survive only above row %2, the photo is blurred below it (the lower %3 %)</source>
        <translation>%1 स्कैन केवल पंक्ति %2 के ऊपर बचे हैं, उसके नीचे फ़ोटो धुंधली है (नीचे के %3 %)</translation>
    </message>
    <message>
        <source>%1 of its scans do not decode with their tables, noise lies over the photo</source>
        <translation>उसके %1 स्कैन अपनी तालिकाओं से डिकोड नहीं होते, फ़ोटो पर नॉइज़ छाया है</translation>
    </message>
    <message>
        <source>the lower %1 % is in wrong colours</source>
        <translation>नीचे के %1 % के रंग गलत हैं</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are in wrong colours</source>
        <translation>%3 में से पंक्तियों %1-%2 के रंग गलत हैं</translation>
    </message>
    <message>
        <source>rows %1-%2 of %3 are lost</source>
        <translation>%3 में से पंक्तियाँ %1-%2 खो गई हैं</translation>
    </message>
    <message>
        <source>the other picture of its stereo pair</source>
        <translation>उसकी स्टीरियो जोड़ी की दूसरी छवि</translation>
    </message>
    <message>
        <source>picture %1 of its multi-picture index (an HDR gain map or another view)</source>
        <translation>उसके मल्टी-पिक्चर इंडेक्स की छवि %1 (एक HDR गेन मैप या कोई दूसरा दृश्य)</translation>
    </message>
    <message>
        <source>its picture</source>
        <translation>इसकी छवि</translation>
    </message>
    <message>
        <source>its HDR gain map</source>
        <translation>इसका HDR गेन मैप</translation>
    </message>
    <message>
        <source>an auxiliary picture</source>
        <translation>एक सहायक छवि</translation>
    </message>
    <message>
        <source>its thumbnail</source>
        <translation>इसका थंबनेल</translation>
    </message>
    <message>
        <source>its EXIF data</source>
        <translation>इसका EXIF डेटा</translation>
    </message>
    <message>
        <source>its XMP data</source>
        <translation>इसका XMP डेटा</translation>
    </message>
    <message>
        <source>its ICC profile</source>
        <translation>इसकी ICC प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>its Photoshop data</source>
        <translation>इसका Photoshop डेटा (IPTC)</translation>
    </message>
    <message>
        <source>its comment</source>
        <translation>इसकी टिप्पणी</translation>
    </message>
    <message>
        <source>its rotation</source>
        <translation>इसका घुमाव</translation>
    </message>
    <message>
        <source>taken from the sample: %1</source>
        <translation>नमूने से लिया गया: %1</translation>
    </message>
    <message>
        <source>its quantization tables</source>
        <translation>इसकी क्वांटाइज़ेशन तालिकाएँ</translation>
    </message>
    <message>
        <source>its frame header</source>
        <translation>इसका फ़्रेम हेडर</translation>
    </message>
    <message>
        <source>its Huffman tables</source>
        <translation>इसकी हफ़मैन तालिकाएँ</translation>
    </message>
    <message>
        <source>its restart interval</source>
        <translation>इसका रीस्टार्ट अंतराल</translation>
    </message>
    <message>
        <source>its scan header</source>
        <translation>इसका स्कैन हेडर</translation>
    </message>
    <message>
        <source>its picture may be decoded with the sample&apos;s settings, not its own</source>
        <translation>इसकी तस्वीर शायद अपनी नहीं, नमूने की सेटिंग से डिकोड हुई है</translation>
    </message>
    <message>
        <source>the sample does not fit this photo: its picture settings are not the photo&apos;s (no tile of the picture decodes whole with them)</source>
        <translation>नमूना इस फ़ोटो से मेल नहीं खाता: उसकी चित्र सेटिंग्स फ़ोटो की नहीं हैं (उनसे चित्र की कोई भी टाइल पूरी तरह डिकोड नहीं होती)</translation>
    </message>
    <message>
        <source>item %1 (%2)</source>
        <translation>आइटम %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is damaged (tile %2 of %3)</source>
        <translation>%1 क्षतिग्रस्त है (%3 में से टाइल %2)</translation>
    </message>
    <message>
        <source>%1 is damaged (tiles %2 of %3)</source>
        <translation>%1 क्षतिग्रस्त है (%3 में से टाइलें %2)</translation>
    </message>
    <message>
        <source>%1 is damaged or lost</source>
        <translation>%1 क्षतिग्रस्त या अनुपलब्ध है</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 क्षतिग्रस्त है</translation>
    </message>
    <message>
        <source>%1 is saved on its own</source>
        <translation>%1 को अलग से सहेजा गया है</translation>
    </message>
    <message>
        <source>not found in the file: %1</source>
        <translation>फ़ाइल में अनुपस्थित: %1</translation>
    </message>
    <message>
        <source>sample: %1</source>
        <translation>नमूना: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>fennolite::ReferenceFileDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Add a sample JPEG:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;नमूना JPEG जोड़ें:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>फ़ाइल जोड़ें</translation>
    </message>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>मरम्मत</translation>
    </message>
    <message>
        <source>Apply to all JPEG of same format.</source>
        <translation>एक ही फ़ॉर्मेट की सभी JPEG पर लागू करें।</translation>
    </message>
    <message>
        <source>Add a sample HEIC :</source>
        <translation>नमूना HEIC जोड़ें :</translation>
    </message>
    <message>
        <source>Add a sample JPEG:</source>
        <translation>नमूना JPEG जोड़ें:</translation>
    </message>
    <message>
        <source>Sample file</source>
        <translation>नमूना फ़ाइल</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairPage</name>
    <message>
        <source>Veltran Fennolite </source>
        <translation>Veltran Fennolite </translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Show Thumbnail</source>
        <translation>थंबनेल दिखाएँ</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>मरम्मत की गई फ़ाइलें सहेजें</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> फ़ाइल का नाम</translation>
    </message>
    <message>
        <source> Type</source>
        <translation> प्रकार</translation>
    </message>
    <message>
        <source> Resolution</source>
        <translation> रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>मेनू</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>छोटा करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Repaired photos</source>
        <translation>मरम्मत की गई फ़ोटो</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>प्रगति</translation>
    </message>
</context>
<context>
    <name>fennolite::RepairRun</name>
    <message>
        <source>Not changed: %1</source>
        <translation>बदला नहीं गया: %1</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>मरम्मत हुई</translation>
    </message>
    <message>
        <source>Repaired: the lower %1 % is lost</source>
        <translation>मरम्मत हुई: नीचे का %1 % खो गया है</translation>
    </message>
    <message>
        <source>Repaired: %1</source>
        <translation>मरम्मत हुई: %1</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>खाली फ़ाइल</translation>
    </message>
    <message>
        <source>Not a photo</source>
        <translation>फ़ोटो नहीं है</translation>
    </message>
    <message>
        <source>Not repaired</source>
        <translation>ठीक नहीं हुई</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>ठीक नहीं हुई: %1</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Click on the &apos;Save Repaired Files&apos; to save all your repaired photos. Click the file to preview it. </source>
        <translation>मरम्मत की गई सभी फ़ोटो सहेजने के लिए 'मरम्मत की गई फ़ाइलें सहेजें' पर क्लिक करें। पूर्वावलोकन के लिए फ़ाइल पर क्लिक करें। </translation>
    </message>
    <message>
        <source>Repairing selected photos</source>
        <translation>चुनी गई फ़ोटो की मरम्मत</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.</source>
        <translation>फ़ोटो की संख्या और उनके आकार के अनुसार इसमें कुछ समय लग सकता है। कृपया प्रक्रिया पूरी होने तक प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Repair process stopped.</source>
        <translation>मरम्मत रोक दी गई।</translation>
    </message>
    <message>
        <source>Repair with the sample failed.</source>
        <translation>नमूने से मरम्मत विफल रही।</translation>
    </message>
    <message>
        <source>Repair with the sample failed for %1 of %2 photos.</source>
        <translation>नमूने से मरम्मत %2 में से %1 फ़ोटो के लिए विफल रही।</translation>
    </message>
    <message>
        <source>Repair process completed.</source>
        <translation>मरम्मत पूरी हुई।</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>उन्नत मरम्मत</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>रद्द</translation>
    </message>
    <message>
        <source>The preview of this HEIC file is not supported.</source>
        <translation>इस HEIC फ़ाइल का पूर्वावलोकन समर्थित नहीं है।</translation>
    </message>
    <message>
        <source>Click a repaired file to preview it.</source>
        <translation>पूर्वावलोकन के लिए मरम्मत की गई फ़ाइल पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Row action of %1</source>
        <translation>%1 की पंक्ति क्रिया</translation>
    </message>
    <message>
        <source>Repair Stopped</source>
        <translation>मरम्मत रोकी गई</translation>
    </message>
    <message>
        <source>Repair process stopped.

The photos repaired before the stop are listed and can be saved.</source>
        <translation>मरम्मत रोक दी गई।

रोकने से पहले ठीक की गई फ़ोटो सूची में हैं और सहेजी जा सकती हैं।</translation>
    </message>
    <message>
        <source>Repair Failed</source>
        <translation>मरम्मत विफल</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>मरम्मत पूर्ण</translation>
    </message>
    <message>
        <source>Repair process completed.

Thumbnails are listed as &apos;filename_Tx&apos; if available.
Thumbnails are small sized images of large JPEGs.</source>
        <translation>मरम्मत पूरी हुई।

थंबनेल उपलब्ध हों तो 'फ़ाइलनाम_Tx' के रूप में दिखते हैं।
थंबनेल बड़ी JPEG फ़ाइलों की छोटी छवियाँ हैं।</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>सहेजना</translation>
    </message>
    <message>
        <source>%1 of %2 image(s) could not be saved:</source>
        <translation>%2 में से %1 छवि(याँ) सहेजी नहीं जा सकीं:</translation>
    </message>
</context>
<context>
    <name>fennolite::SavingFinishDlg</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;to open containing folder.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;फ़ोल्डर खोलने के लिए।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Saving Complete</source>
        <translation>सहेजना पूर्ण</translation>
    </message>
    <message>
        <source>Image(s) saved successfully.</source>
        <translation>छवियाँ सहेजी गईं।</translation>
    </message>
    <message>
        <source>to open containing folder.</source>
        <translation>फ़ोल्डर खोलने के लिए।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Open the saved folder</source>
        <translation>सहेजा गया फ़ोल्डर खोलें</translation>
    </message>
</context>
<context>
    <name>fennolite::StopDlg</name>
    <message>
        <source>Stop Repair</source>
        <translation>मरम्मत रोकें</translation>
    </message>
    <message>
        <source>You can&apos;t resume the process from this point. Photos already repaired are kept.</source>
        <translation>इस बिंदु से प्रक्रिया फिर से शुरू नहीं की जा सकती। पहले से ठीक की गई फ़ोटो बनी रहेंगी।</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>क्या आप वर्तमान प्रक्रिया रोकना चाहते हैं?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
</context>
<context>
    <name>fennolite::repairFinishDialog</name>
    <message>
        <source>Veltran Fennolite</source>
        <translation>Veltran Fennolite</translation>
    </message>
    <message>
        <source>Repair Complete</source>
        <translation>मरम्मत पूर्ण</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
</TS>
