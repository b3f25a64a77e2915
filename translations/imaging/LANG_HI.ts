<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>CreateImageWdgt</name>
    <message>
        <source>Create Image</source>
        <translation>इमेज बनाएँ</translation>
    </message>
    <message>
        <source>Physical Disks</source>
        <translation>फ़िज़िकल डिस्क</translation>
    </message>
    <message>
        <source>Connected Drives</source>
        <translation>कनेक्ट की गई ड्राइव</translation>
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
        <source>Temperature: </source>
        <translation>तापमान: </translation>
    </message>
    <message>
        <source>Health: Good</source>
        <translation>स्थिति: अच्छी</translation>
    </message>
    <message>
        <source>Health: Bad</source>
        <translation>स्थिति: खराब</translation>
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
        <source>Choose a source to create an image.</source>
        <translation>इमेज बनाने के लिए कोई स्रोत चुनें।</translation>
    </message>
    <message>
        <source>Creating Media Image to Save</source>
        <translation>मीडिया इमेज सहेजें</translation>
    </message>
    <message>
        <source>Check File Path</source>
        <translation>फ़ाइल पथ जाँचें</translation>
    </message>
    <message>
        <source>Exceeded limit of file name or file location.</source>
        <translation>फ़ाइल नाम या फ़ाइल स्थान की सीमा पार हो गई है।</translation>
    </message>
    <message>
        <source>Please use short file name or file location to create image.</source>
        <translation>इमेज बनाने के लिए छोटा फ़ाइल नाम या स्थान उपयोग करें।</translation>
    </message>
    <message>
        <source>Invalid Destination</source>
        <translation>अमान्य गंतव्य</translation>
    </message>
    <message>
        <source>You are trying to save the image on the disk being imaged. Select a different disk to proceed.</source>
        <translation>आप इमेज को उसी डिस्क पर सहेजने का प्रयास कर रहे हैं जिसकी इमेज बन रही है। आगे बढ़ने के लिए दूसरी डिस्क चुनें।</translation>
    </message>
    <message>
        <source>You are trying to save the image on the same partition. Select a different partition to proceed.</source>
        <translation>आप इमेज को उसी पार्टीशन पर सहेजने का प्रयास कर रहे हैं। आगे बढ़ने के लिए दूसरा पार्टीशन चुनें।</translation>
    </message>
    <message>
        <source>Insufficient Space</source>
        <translation>अपर्याप्त स्थान</translation>
    </message>
    <message>
        <source>Insufficient space at selected destination path.</source>
        <translation>चुने गए गंतव्य पथ पर पर्याप्त स्थान नहीं है।</translation>
    </message>
    <message>
        <source>Required Space: </source>
        <translation>आवश्यक स्थान: </translation>
    </message>
    <message>
        <source>Available Space: </source>
        <translation>उपलब्ध स्थान: </translation>
    </message>
    <message>
        <source>The selected folder cannot be written. Select a different folder.</source>
        <translation>चुने गए फ़ोल्डर में लिखा नहीं जा सकता। कोई दूसरा फ़ोल्डर चुनें।</translation>
    </message>
</context>
<context>
    <name>ImageCreationWdgt</name>
    <message>
        <source>Physical Disk:</source>
        <translation>फ़िज़िकल डिस्क:</translation>
    </message>
    <message>
        <source>CD:</source>
        <translation>CD:</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>लोकल डिस्क:</translation>
    </message>
    <message>
        <source>Removable Disk:</source>
        <translation>रिमूवेबल डिस्क:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>पीछे जाएँ</translation>
    </message>
    <message>
        <source>Creating Image</source>
        <translation>इमेज बन रही है</translation>
    </message>
    <message>
        <source>Recover From Image</source>
        <translation>इमेज से रिकवर करें</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>स्कैन करके फ़ाइलें रिकवर करने के लिए कोई इमेज चुनें।</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>फ़ाइल सिस्टम</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>Created image</source>
        <translation>बनाई गई इमेज</translation>
    </message>
    <message>
        <source>Source number</source>
        <translation>स्रोत संख्या</translation>
    </message>
    <message>
        <source>Disk:</source>
        <translation>डिस्क:</translation>
    </message>
    <message>
        <source>Start Sector:</source>
        <translation>आरंभिक सेक्टर:</translation>
    </message>
    <message>
        <source>End Sector:</source>
        <translation>अंतिम सेक्टर:</translation>
    </message>
    <message>
        <source>Imaging in progress</source>
        <translation>इमेज बनाने का कार्य जारी है</translation>
    </message>
    <message>
        <source>Saving image at: </source>
        <translation>इमेज यहाँ सहेजी जा रही है: </translation>
    </message>
    <message>
        <source>Imaging process cannot be resumed from the current stage.</source>
        <translation>इमेज बनाने की प्रक्रिया वर्तमान चरण से दोबारा शुरू नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Do you wish to abort the imaging process?</source>
        <translation>क्या आप इमेज बनाने की प्रक्रिया रद्द करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Abort Imaging</source>
        <translation>इमेज बनाना रद्द करें</translation>
    </message>
    <message>
        <source>Image saved at: </source>
        <translation>इमेज यहाँ सहेजी गई: </translation>
    </message>
    <message>
        <source>Imaging Failed</source>
        <translation>इमेज बनाना विफल रहा</translation>
    </message>
    <message>
        <source>The image could not be created.</source>
        <translation>इमेज नहीं बनाई जा सकी।</translation>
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
        <source>Invalid Image</source>
        <translation>अमान्य इमेज</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>अपरिभाषित इमेज फ़ॉर्मेट</translation>
    </message>
</context>
<context>
    <name>ImageDeepScanFrame</name>
    <message>
        <source>Deep Scan</source>
        <translation>डीप स्कैन</translation>
    </message>
    <message>
        <source>Enable in case of a severe corruption for a thorough scan</source>
        <translation>गंभीर करप्शन होने पर पूरी तरह स्कैन करने के लिए चालू करें</translation>
    </message>
</context>
<context>
    <name>RecoveryFromImage</name>
    <message>
        <source>Recover From Image</source>
        <translation>इमेज से रिकवर करें</translation>
    </message>
    <message>
        <source>Add image to the list</source>
        <translation>सूची में इमेज जोड़ें</translation>
    </message>
    <message>
        <source>Remove image from the list</source>
        <translation>सूची से इमेज हटाएँ</translation>
    </message>
    <message>
        <source>Select an image to scan and recover files.</source>
        <translation>स्कैन करके फ़ाइलें रिकवर करने के लिए कोई इमेज चुनें।</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>दिनांक और समय</translation>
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
        <source>Images</source>
        <translation>इमेज</translation>
    </message>
    <message>
        <source>Start sector</source>
        <translation>आरंभिक सेक्टर</translation>
    </message>
    <message>
        <source>Image kind</source>
        <translation>इमेज का प्रकार</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>इमेज फ़ाइल</translation>
    </message>
    <message>
        <source>File system</source>
        <translation>फ़ाइल सिस्टम</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Data Recovery.</source>
        <translation>कृपया Veltran Data Recovery द्वारा बनाई गई मान्य इमेज (*.img) फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>Please select a valid image (*.img) file that is created by Veltran Zudev Ororudod.</source>
        <translation>कृपया Veltran Zudev Ororudod द्वारा बनाई गई मान्य इमेज (*.img) फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>Invalid Image</source>
        <translation>अमान्य इमेज</translation>
    </message>
    <message>
        <source>It is not a valid image file.</source>
        <translation>यह मान्य इमेज फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>Undefined Image Format</source>
        <translation>अपरिभाषित इमेज फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>There is no image to scan. Add an image to the list first.</source>
        <translation>स्कैन करने के लिए कोई इमेज नहीं है। पहले सूची में कोई इमेज जोड़ें।</translation>
    </message>
</context>
<context>
    <name>SelectRegionDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;Select Starting &amp;amp; Ending Sector OR Select Range on Scale below.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="justify"&gt;आरंभिक और अंतिम सेक्टर चुनें या नीचे दिए स्केल पर रेंज चुनें।&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>Starting Sector</source>
        <translation>आरंभिक सेक्टर</translation>
    </message>
    <message>
        <source>Ending Sector</source>
        <translation>अंतिम सेक्टर</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>SelectRegionDlg</name>
    <message>
        <source>Select Disk Segment</source>
        <translation>डिस्क सेगमेंट चुनें</translation>
    </message>
    <message>
        <source>Invalid range selected.</source>
        <translation>अमान्य रेंज चुनी गई है।</translation>
    </message>
    <message>
        <source>In case of invalid range, complete sectors will be selected by default.</source>
        <translation>अमान्य रेंज होने पर डिफ़ॉल्ट रूप से सभी सेक्टर चुने जाएँगे।</translation>
    </message>
</context>
</TS>
