<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>Player</name>
    <message>
        <source>Position</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>फ़ुल स्क्रीन</translation>
    </message>
    <message>
        <source>Click here for full screen preview.</source>
        <translation>फ़ुल स्क्रीन पूर्वावलोकन के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Wait while preparing preview…</source>
        <translation>पूर्वावलोकन तैयार हो रहा है, कृपया प्रतीक्षा करें…</translation>
    </message>
    <message>
        <source>Wait while preparing to preview file %1%</source>
        <translation>फ़ाइल का पूर्वावलोकन तैयार हो रहा है %1%</translation>
    </message>
    <message>
        <source>Stalled %1%</source>
        <translation>रुका हुआ %1%</translation>
    </message>
    <message>
        <source>Buffering %1%</source>
        <translation>बफ़र हो रहा है %1%</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Play</source>
        <translation>चलाएँ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>म्यूट</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>वॉल्यूम</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Double-click to open or exit full screen preview.</source>
        <translation>फ़ुल स्क्रीन पूर्वावलोकन खोलने या बंद करने के लिए डबल-क्लिक करें।</translation>
    </message>
</context>
</TS>
