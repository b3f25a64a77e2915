<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>QSavingProgress</name>
    <message>
        <source>Current file</source>
        <translation>वर्तमान फ़ाइल</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>सभी फ़ाइलें</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Generate the hash</source>
        <translation>हैश बनाएँ</translation>
    </message>
    <message>
        <source>Saving Data</source>
        <translation>डेटा सहेजा जा रहा है</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>सहेजना रोकें</translation>
    </message>
    <message>
        <source>Abort hash generation</source>
        <translation>हैश बनाना रोकें</translation>
    </message>
    <message>
        <source>Saving cannot be resumed from the current stage.</source>
        <translation>इस चरण से सहेजना फिर शुरू नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Hash generation cannot be resumed from the current stage.</source>
        <translation>इस चरण से हैश बनाना फिर शुरू नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Do you wish to abort the recovery?</source>
        <translation>क्या आप रिकवरी रोकना चाहते हैं?</translation>
    </message>
    <message>
        <source>Do you wish to abort the hash generation?</source>
        <translation>क्या आप हैश बनाना रोकना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>QFileExistDlg</name>
    <message>
        <source>File Exists</source>
        <translation>फ़ाइल मौजूद है</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>फ़ाइल नाम:</translation>
    </message>
    <message>
        <source>Rename To:</source>
        <translation>नया नाम:</translation>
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
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Rename All</source>
        <translation>सभी का नाम बदलें</translation>
    </message>
    <message>
        <source>Overwrite All</source>
        <translation>सभी बदलें</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>सभी छोड़ें</translation>
    </message>
</context>
<context>
    <name>QAbortSaving</name>
    <message>
        <source>Continue Saving</source>
        <translation>सहेजना जारी रखें</translation>
    </message>
    <message>
        <source>Save File &amp;&amp; Abort</source>
        <translation>सहेजें &amp;&amp; रोकें</translation>
    </message>
    <message>
        <source>Abort Immediately</source>
        <translation>तुरंत रोकें</translation>
    </message>
    <message>
        <source>  is not saved completely. Click appropriate button to proceed.</source>
        <translation>  पूरी तरह सहेजी नहीं गई। आगे बढ़ने के लिए उपयुक्त बटन चुनें।</translation>
    </message>
    <message>
        <source>Abort Saving</source>
        <translation>सहेजना रोकें</translation>
    </message>
</context>
<context>
    <name>QInfoDlg</name>
    <message>
        <source>Reading Error</source>
        <translation>पढ़ने में त्रुटि</translation>
    </message>
    <message>
        <source>Do this for all files</source>
        <translation>सभी फ़ाइलों के लिए</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>अनदेखा करें</translation>
    </message>
</context>
<context>
    <name>QSavingMainWindow</name>
    <message>
        <source>Invalid Destination</source>
        <translation>अमान्य गंतव्य</translation>
    </message>
    <message>
        <source>No destination folder is chosen. Choose a folder or type its path.</source>
        <translation>कोई गंतव्य फ़ोल्डर नहीं चुना गया है। कोई फ़ोल्डर चुनें या उसका पथ लिखें।</translation>
    </message>
    <message>
        <source>The destination is not a folder that can be written to. Choose a different folder.</source>
        <translation>गंतव्य ऐसा फ़ोल्डर नहीं है जिसमें लिखा जा सके। कोई दूसरा फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>गंतव्य</translation>
    </message>
    <message>
        <source>Select Destination path and click &apos;Save&apos;.</source>
        <translation>गंतव्य पथ चुनें और &apos;सहेजें&apos; पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>ब्राउज़ करें...</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>और विकल्प</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>रिकवर</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
</context>
<context>
    <name>SavingSettingsWindow</name>
    <message>
        <source>Filter entries</source>
        <translation>फ़िल्टर प्रविष्टियाँ</translation>
    </message>
    <message>
        <source>File types</source>
        <translation>फ़ाइल प्रकार</translation>
    </message>
    <message>
        <source>Compression </source>
        <translation>कंप्रेशन </translation>
    </message>
    <message>
        <source>Recovery </source>
        <translation>रिकवरी दायरा </translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>फ़िल्टर</translation>
    </message>
    <message>
        <source>Create Zip File</source>
        <translation>ZIP बनाएँ</translation>
    </message>
    <message>
        <source>Zip each file individually</source>
        <translation>हर फ़ाइल की अलग ZIP</translation>
    </message>
    <message>
        <source>Zip to a single file</source>
        <translation>सभी एक ZIP में</translation>
    </message>
    <message>
        <source>All files and  folders (Exclude deleted)</source>
        <translation>सभी फ़ाइलें और फ़ोल्डर (हटाए गए छोड़कर)</translation>
    </message>
    <message>
        <source>All files and folders (Include Deleted)</source>
        <translation>सभी फ़ाइलें और फ़ोल्डर (हटाए गए सहित)</translation>
    </message>
    <message>
        <source>Only deleted files and folders</source>
        <translation>केवल हटाई गई फ़ाइलें और फ़ोल्डर</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify file filter while saving selected data. If not present in the list, put your file extensions delimited by comma in below editbox (e.g. *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;चुना गया डेटा सहेजते समय फ़ाइल फ़िल्टर बताएँ। यदि सूची में न हो, तो नीचे के बॉक्स में कॉमा से अलग करके फ़ाइल एक्सटेंशन लिखें (जैसे *.jpg, *.bmp, *.tiff)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>बदलें</translation>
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
        <source>Include these files only</source>
        <translation>केवल ये फ़ाइलें</translation>
    </message>
    <message>
        <source>Exclude these files only</source>
        <translation>ये फ़ाइलें छोड़ें</translation>
    </message>
    <message>
        <source>Remove Filter</source>
        <translation>फ़िल्टर हटाएँ</translation>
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
        <source>More Saving Options</source>
        <translation>सहेजने के और विकल्प</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>उन्नत सेटिंग्स</translation>
    </message>
    <message>
        <source>Graphics Files(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</source>
        <translation>ग्राफ़िक्स फ़ाइलें(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)</translation>
    </message>
    <message>
        <source>Video Files(*.avi,*.mp4,*.wmv,*.mov)</source>
        <translation>वीडियो फ़ाइलें(*.avi,*.mp4,*.wmv,*.mov)</translation>
    </message>
    <message>
        <source>Audio Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</source>
        <translation>ऑडियो फ़ाइलें(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)</translation>
    </message>
    <message>
        <source>Document Files(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</source>
        <translation>दस्तावेज़ फ़ाइलें(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)</translation>
    </message>
    <message>
        <source>Web Documents(*.html,*.htm,*.stm,*.shtml)</source>
        <translation>वेब दस्तावेज़(*.html,*.htm,*.stm,*.shtml)</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</source>
        <translation>कंप्रेस्ड फ़ाइलें(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)</translation>
    </message>
    <message>
        <source>Programming Files(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</source>
        <translation>प्रोग्रामिंग फ़ाइलें(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)</translation>
    </message>
    <message>
        <source>Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</source>
        <translation>ऐप्लिकेशन फ़ाइलें(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)</translation>
    </message>
</context>
</TS>
