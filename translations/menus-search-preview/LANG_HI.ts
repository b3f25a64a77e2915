<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>ClearButton</name>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
</context>
<context>
    <name>CustomSearchWidget</name>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>अगला खोजें</translation>
    </message>
</context>
<context>
    <name>CustomPreviewLabel</name>
    <message>
        <source>Loading Preview</source>
        <translation>पूर्वावलोकन लोड हो रहा है</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>कोई पूर्वावलोकन नहीं</translation>
    </message>
    <message>
        <source>No preview as file is severely damaged</source>
        <translation>फ़ाइल बहुत खराब है, इसलिए पूर्वावलोकन नहीं</translation>
    </message>
    <message>
        <source>Preview Not Supported</source>
        <translation>पूर्वावलोकन समर्थित नहीं</translation>
    </message>
    <message>
        <source>Save the file to view its contents</source>
        <translation>सामग्री देखने के लिए फ़ाइल सहेजें</translation>
    </message>
    <message>
        <source>Player Not Available</source>
        <translation>प्लेयर उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>The media player could not be opened: %1</source>
        <translation>मीडिया प्लेयर खोला नहीं जा सका: %1</translation>
    </message>
</context>
</TS>
