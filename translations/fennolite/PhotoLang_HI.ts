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
        <source>Repaired</source>
        <translation>मरम्मत हुई</translation>
    </message>
    <message>
        <source>Extracted</source>
        <translation>निकाला गया</translation>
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
