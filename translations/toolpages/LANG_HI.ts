<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>VirtualMachineDriveWindow</name>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>खोए पार्टीशन की स्कैन जानकारी सहेजें?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>यदि आप बाद में पुनर्प्राप्ति फिर से शुरू करना चाहते हैं, तो हाँ पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>क्या आप Veltran Data Recovery बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>क्या आप Veltran Zudev Ororudod बंद करना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>RAIDRecovery</name>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>खोए पार्टीशन की स्कैन जानकारी सहेजें?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>यदि आप बाद में पुनर्प्राप्ति फिर से शुरू करना चाहते हैं, तो हाँ पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>क्या आप Veltran Data Recovery बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>क्या आप Veltran Zudev Ororudod बंद करना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>LostVolumeScanWdgt</name>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>खोए पार्टीशन की स्कैन जानकारी सहेजें?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>यदि आप बाद में पुनर्प्राप्ति फिर से शुरू करना चाहते हैं, तो हाँ पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>क्या आप Veltran Data Recovery बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>क्या आप Veltran Zudev Ororudod बंद करना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>VirtualMachineWindow</name>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Save Scan Information for Lost Partitions?</source>
        <translation>खोए पार्टीशन की स्कैन जानकारी सहेजें?</translation>
    </message>
    <message>
        <source>Click Yes if you wish to resume recovery at a later stage.</source>
        <translation>यदि आप बाद में पुनर्प्राप्ति फिर से शुरू करना चाहते हैं, तो हाँ पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Data Recovery ?</source>
        <translation>क्या आप Veltran Data Recovery बंद करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Do you want to close Veltran Zudev Ororudod ?</source>
        <translation>क्या आप Veltran Zudev Ororudod बंद करना चाहते हैं?</translation>
    </message>
</context>
</TS>
