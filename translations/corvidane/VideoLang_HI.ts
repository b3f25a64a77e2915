<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="hi">
<context>
    <name>corvidane::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>फ़ाइल मौजूद नहीं है</translation>
    </message>
    <message>
        <source>the path is a folder, not a video</source>
        <translation>पथ एक फ़ोल्डर है, वीडियो नहीं</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>पथ सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>फ़ाइल खाली है</translation>
    </message>
    <message>
        <source>the file is too large for the memory available</source>
        <translation>फ़ाइल उपलब्ध मेमोरी के लिए बहुत बड़ी है</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकती: %1</translation>
    </message>
    <message>
        <source>the file cannot be read at byte %1: %2</source>
        <translation>फ़ाइल बाइट %1 पर पढ़ी नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>the file is not a video: %1</source>
        <translation>फ़ाइल वीडियो नहीं है: %1</translation>
    </message>
    <message>
        <source>nothing in it belongs to a video</source>
        <translation>इसमें कुछ भी वीडियो का नहीं है</translation>
    </message>
    <message>
        <source>nothing in it belongs to an AVI file</source>
        <translation>इसमें कुछ भी AVI फ़ाइल का नहीं है</translation>
    </message>
    <message>
        <source>no box of an MP4 or QuickTime file was found</source>
        <translation>MP4 या QuickTime फ़ाइल का कोई बॉक्स नहीं मिला</translation>
    </message>
    <message>
        <source>its movie box lists no video or sound track</source>
        <translation>इसके मूवी बॉक्स में कोई वीडियो या ध्वनि ट्रैक नहीं है</translation>
    </message>
    <message>
        <source>the movie box is missing</source>
        <translation>मूवी बॉक्स नहीं है</translation>
    </message>
    <message>
        <source>needs a reference video</source>
        <translation>एक संदर्भ वीडियो चाहिए</translation>
    </message>
    <message>
        <source>no movie box and no media data were found</source>
        <translation>न मूवी बॉक्स मिला, न मीडिया डेटा</translation>
    </message>
    <message>
        <source>the sample video cannot be used: %1</source>
        <translation>नमूना वीडियो इस्तेमाल नहीं हो सकता: %1</translation>
    </message>
    <message>
        <source>the repair of this container is not available in this version</source>
        <translation>इस कंटेनर की मरम्मत इस संस्करण में उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>the work folder cannot be written</source>
        <translation>कार्य फ़ोल्डर में लिखा नहीं जा सकता</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>रोका गया</translation>
    </message>
    <message>
        <source>the log cannot be written</source>
        <translation>लॉग लिखा नहीं जा सकता</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>ठीक की गई फ़ाइल लिखी नहीं जा सकी</translation>
    </message>
    <message>
        <source>no video data was found</source>
        <translation>कोई वीडियो डेटा नहीं मिला</translation>
    </message>
    <message>
        <source>no video frames were found in the file</source>
        <translation>फ़ाइल में कोई वीडियो फ़्रेम नहीं मिला</translation>
    </message>
    <message>
        <source>no video packets were found in the file</source>
        <translation>फ़ाइल में कोई वीडियो पैकेट नहीं मिला</translation>
    </message>
    <message>
        <source>no sequence header survived</source>
        <translation>कोई सीक्वेंस हेडर नहीं बचा</translation>
    </message>
    <message>
        <source>no video stream header survived</source>
        <translation>कोई वीडियो स्ट्रीम हेडर नहीं बचा</translation>
    </message>
    <message>
        <source>the track list did not survive</source>
        <translation>ट्रैक सूची नहीं बची</translation>
    </message>
    <message>
        <source>the ASF header did not survive</source>
        <translation>ASF हेडर नहीं बचा</translation>
    </message>
    <message>
        <source>the decoder set-up of the streams was lost</source>
        <translation>स्ट्रीम का डिकोडर सेटअप खो गया</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>खराब फ़ाइल पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>none of the recording's samples survives: they lie in wiped bytes (zeros)</source>
        <translation>रिकॉर्डिंग का कोई सैंपल नहीं बचा: वे मिटाए गए बाइट (शून्य) में हैं</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB, more than one AVI can hold</source>
        <translation>ठीक की गई फ़ाइल 4 GiB से बड़ी हो जाएगी, जो एक AVI में नहीं समाती</translation>
    </message>
    <message>
        <source>the reference video has no movie box</source>
        <translation>संदर्भ वीडियो में मूवी बॉक्स नहीं है</translation>
    </message>
    <message>
        <source>the reference video has no video track</source>
        <translation>संदर्भ वीडियो में वीडियो ट्रैक नहीं है</translation>
    </message>
    <message>
        <source>the sample video gives no frame rate</source>
        <translation>नमूना वीडियो फ़्रेम दर नहीं बताता</translation>
    </message>
    <message>
        <source>no data packets were found in the file</source>
        <translation>फ़ाइल में कोई डेटा पैकेट नहीं मिला</translation>
    </message>
    <message>
        <source>no clusters of media data were found in the file</source>
        <translation>फ़ाइल में मीडिया डेटा के क्लस्टर नहीं मिले</translation>
    </message>
    <message>
        <source>no transport packets of audio or video were found in the file</source>
        <translation>फ़ाइल में ऑडियो या वीडियो के ट्रांसपोर्ट पैकेट नहीं मिले</translation>
    </message>
    <message>
        <source>no whole unit of audio or video was found in the file</source>
        <translation>फ़ाइल में ऑडियो या वीडियो की कोई पूरी इकाई नहीं मिली</translation>
    </message>
    <message>
        <source>no video tags were found in the file</source>
        <translation>फ़ाइल में कोई वीडियो टैग नहीं मिला</translation>
    </message>
    <message>
        <source>the repaired copy is missing or empty</source>
        <translation>ठीक की गई प्रति नहीं है या खाली है</translation>
    </message>
    <message>
        <source>the repair of this video did not start</source>
        <translation>इस वीडियो की मरम्मत शुरू नहीं हुई</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>कोई कारण नहीं बताया गया</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file</source>
        <translation>खराब फ़ाइल में संदर्भ वीडियो जैसा कोई %1 वीडियो नहीं मिला</translation>
    </message>
    <message>
        <source>no video of the reference video's codec (%1) was found in the damaged file</source>
        <translation>खराब फ़ाइल में संदर्भ वीडियो के कोडेक (%1) का कोई वीडियो नहीं मिला</translation>
    </message>
    <message>
        <source>its pictures do not fit the sample's settings (other camera or settings)</source>
        <translation>इसके चित्र नमूने की सेटिंग से मेल नहीं खाते (दूसरा कैमरा या सेटिंग)</translation>
    </message>
    <message>
        <source>its movie box cannot be read</source>
        <translation>इसका मूवी बॉक्स पढ़ा नहीं जा सकता</translation>
    </message>
    <message>
        <source>its sample tables cannot be read</source>
        <translation>इसकी सैंपल तालिकाएँ पढ़ी नहीं जा सकतीं</translation>
    </message>
    <message>
        <source>the reference video carries no decoder set-up</source>
        <translation>संदर्भ वीडियो में डिकोडर सेटअप नहीं है</translation>
    </message>
    <message>
        <source>the reference video's codec (%1) cannot guide this rebuild</source>
        <translation>संदर्भ वीडियो का कोडेक (%1) इस पुनर्निर्माण में मदद नहीं कर सकता</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for this video</source>
        <translation>नमूना वीडियो में इस वीडियो के लिए डिकोडर सेटअप नहीं है</translation>
    </message>
    <message>
        <source>the sample video has no video sample description</source>
        <translation>नमूना वीडियो में वीडियो सैंपल का विवरण नहीं है</translation>
    </message>
    <message>
        <source>the rebuilt movie holds no samples</source>
        <translation>पुनर्निर्मित मूवी में कोई सैंपल नहीं है</translation>
    </message>
    <message>
        <source>the movie cannot be written</source>
        <translation>मूवी लिखी नहीं जा सकती</translation>
    </message>
    <message>
        <source>no video samples were found</source>
        <translation>कोई वीडियो सैंपल नहीं मिला</translation>
    </message>
    <message>
        <source>no complete picture follows the sequence header</source>
        <translation>सीक्वेंस हेडर के बाद कोई पूरा चित्र नहीं है</translation>
    </message>
    <message>
        <source>none of the recording's video decodes</source>
        <translation>रिकॉर्डिंग का कोई भी वीडियो डिकोड नहीं होता</translation>
    </message>
    <message>
        <source>none of the recording's video decodes, even with the sample video</source>
        <translation>नमूना वीडियो के साथ भी रिकॉर्डिंग का कोई वीडियो डिकोड नहीं होता</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes</source>
        <translation>रिकॉर्डिंग की कोई भी ध्वनि डिकोड नहीं होती</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes, even with the sample video</source>
        <translation>नमूना वीडियो के साथ भी रिकॉर्डिंग की कोई ध्वनि डिकोड नहीं होती</translation>
    </message>
    <message>
        <source>Repaired without %1: %2</source>
        <translation>%1 के बिना मरम्मत हुई: %2</translation>
    </message>
    <message>
        <source>its sound</source>
        <translation>इसकी ध्वनि</translation>
    </message>
    <message>
        <source>its second sound track</source>
        <translation>इसका दूसरा ध्वनि ट्रैक</translation>
    </message>
    <message>
        <source>its sound track %1</source>
        <translation>इसका ध्वनि ट्रैक %1</translation>
    </message>
    <message>
        <source>its video track %1</source>
        <translation>इसका वीडियो ट्रैक %1</translation>
    </message>
    <message>
        <source>its chapters</source>
        <translation>इसके अध्याय</translation>
    </message>
    <message>
        <source>its subtitles</source>
        <translation>इसके उपशीर्षक</translation>
    </message>
    <message>
        <source>its time code</source>
        <translation>इसका टाइम कोड</translation>
    </message>
    <message>
        <source>its telemetry</source>
        <translation>इसकी टेलीमेट्री</translation>
    </message>
    <message>
        <source>its metadata</source>
        <translation>इसका मेटाडेटा</translation>
    </message>
    <message>
        <source>its %1 track</source>
        <translation>इसका %1 ट्रैक</translation>
    </message>
    <message>
        <source>%1 sound is not rebuilt</source>
        <translation>%1 ध्वनि दोबारा नहीं बनाई जाती</translation>
    </message>
    <message>
        <source>the %1 sound of sound track %2 is not rebuilt</source>
        <translation>ध्वनि ट्रैक %2 की %1 ध्वनि दोबारा नहीं बनाई जाती</translation>
    </message>
    <message>
        <source>a further video track is not rebuilt</source>
        <translation>एक और वीडियो ट्रैक दोबारा नहीं बनाया जाता</translation>
    </message>
    <message>
        <source>a chapter track (%1) is not rebuilt</source>
        <translation>एक अध्याय ट्रैक (%1) दोबारा नहीं बनाया जाता</translation>
    </message>
    <message>
        <source>a subtitle track (%1) is not rebuilt</source>
        <translation>एक उपशीर्षक ट्रैक (%1) दोबारा नहीं बनाया जाता</translation>
    </message>
    <message>
        <source>a time code track is not rebuilt</source>
        <translation>एक टाइम कोड ट्रैक दोबारा नहीं बनाया जाता</translation>
    </message>
    <message>
        <source>a camera telemetry track (gpmd) is not rebuilt</source>
        <translation>कैमरे का एक टेलीमेट्री ट्रैक (gpmd) दोबारा नहीं बनाया जाता</translation>
    </message>
    <message>
        <source>a metadata track (%1) is not rebuilt</source>
        <translation>एक मेटाडेटा ट्रैक (%1) दोबारा नहीं बनाया जाता</translation>
    </message>
    <message>
        <source>a %1 track is not rebuilt</source>
        <translation>एक %1 ट्रैक दोबारा नहीं बनाया जाता</translation>
    </message>
    <message>
        <source>their samples all lay in wiped bytes</source>
        <translation>उनके सभी सैंपल मिटाए गए बाइट्स में थे</translation>
    </message>
    <message>
        <source>Repaired, but the movie cannot be read back</source>
        <translation>मरम्मत हुई, पर मूवी वापस पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>Repaired, but the rebuilt movie cannot be read back</source>
        <translation>मरम्मत हुई, पर दोबारा बनाई गई मूवी वापस पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>Repaired, but its first %1 pictures decode with %2 errors</source>
        <translation>मरम्मत हुई, पर इसकी पहली %1 तस्वीरें %2 त्रुटियों के साथ डिकोड होती हैं</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its sound frames do not decode</source>
        <translation>मरम्मत हुई, पर इसके %1 ध्वनि फ़्रेम डिकोड नहीं होते</translation>
    </message>
    <message>
        <source>Repaired, but the %1 pictures checked (its first seconds, its last ones and those beside each place it was joined) decode with %2 errors</source>
        <translation>मरम्मत हुई, पर जाँची गई %1 तस्वीरें (शुरुआती सेकंड, आख़िरी सेकंड और हर जोड़ के पास वाली) %2 त्रुटियों के साथ डिकोड होती हैं</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped bytes its pictures resume at an I picture that is no IDR picture (an open group of pictures): players may leave out or misplace some of the pictures after it</source>
        <translation>मरम्मत हुई, पर मिटाए गए बाइट्स के बाद इसकी तस्वीरें ऐसी I तस्वीर से फिर शुरू होती हैं जो IDR तस्वीर नहीं है (खुला तस्वीर समूह): प्लेयर उसके बाद की कुछ तस्वीरें छोड़ या गलत जगह दिखा सकते हैं</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped stretch at byte %1 its pictures are left out up to the next IDR picture: its groups of pictures are open (I pictures that are no IDR picture)</source>
        <translation>मरम्मत हुई, पर बाइट %1 पर मिटाए गए हिस्से के बाद अगली IDR तस्वीर तक इसकी तस्वीरें छोड़ दी गई हैं: इसके तस्वीर समूह खुले हैं (ऐसी I तस्वीरें जो IDR तस्वीर नहीं हैं)</translation>
    </message>
    <message>
        <source>Repaired, but its sound after the wiped stretch at byte %1 plays early by the time the stretch took</source>
        <translation>मरम्मत हुई, पर बाइट %1 पर मिटाए गए हिस्से के बाद इसकी ध्वनि उस हिस्से की अवधि जितनी पहले बजती है</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, from %3 s to %4 s</source>
        <translation>मरम्मत हो गई, लेकिन इसके %2 चित्रों में से %1 खो गए हैं, %3 से %4 सेकंड तक</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>मरम्मत हो गई, लेकिन इसके %2 चित्रों में से %1 खो गए हैं, %3 हिस्सों में %4 से %5 सेकंड तक</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s</source>
        <translation>मरम्मत हो गई, लेकिन इसके %2 ध्वनि फ़्रेमों में से %1 खो गए हैं, %3 से %4 सेकंड तक</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>मरम्मत हो गई, लेकिन इसके %2 ध्वनि फ़्रेमों में से %1 खो गए हैं, %3 हिस्सों में %4 से %5 सेकंड तक</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its pictures are shown at other times than in the recording, the first at %2 s</source>
        <translation>मरम्मत हो गई, लेकिन इसके %1 चित्र रिकॉर्डिंग से अलग समय पर दिखाए जाते हैं, पहला %2 सेकंड पर</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s early against its pictures from %2 s on</source>
        <translation>मरम्मत हो गई, लेकिन %2 सेकंड से इसकी ध्वनि चित्रों से %1 सेकंड पहले बजती है</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s late against its pictures from %2 s on</source>
        <translation>मरम्मत हो गई, लेकिन %2 सेकंड से इसकी ध्वनि चित्रों से %1 सेकंड बाद बजती है</translation>
    </message>
    <message>
        <source>Repaired, but about %1 pictures were lost in wiped stretches from %2 s on (the time they took is estimated)</source>
        <translation>मरम्मत हो गई, लेकिन %2 सेकंड से मिटाए गए हिस्सों में लगभग %1 चित्र खो गए (उनका समय अनुमानित है)</translation>
    </message>
    <message>
        <source>Repaired, but the sound of its first %1 s was lost with its head (the time it took is estimated)</source>
        <translation>मरम्मत हो गई, लेकिन इसके आरंभ के साथ इसकी पहली %1 s की ध्वनि खो गई (उसकी अवधि अनुमानित है)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its camera stored them</source>
        <translation>मरम्मत हो गई, लेकिन इसकी ध्वनि इसके चित्रों के बाद जिस समय (%1 s) शुरू होती है, वह इसके कैमरे के सहेजने के ढंग से अनुमानित है</translation>
    </message>
    <message>
        <source>Repaired, but pictures before the place it was cut at were left out (%1 NAL units)</source>
        <translation>मरम्मत हो गई, पर जहाँ से यह कटा था उससे पहले के चित्र छोड़ दिए गए (%1 NAL इकाइयाँ)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (at least %1 s) is estimated from the sample video, cut from another place of the recording</source>
        <translation>मरम्मत हो गई, पर इसकी ध्वनि इसके चित्रों के बाद कब शुरू होती है (कम से कम %1 s), इसका अनुमान रिकॉर्डिंग की किसी दूसरी जगह से काटे गए नमूना वीडियो से लगाया गया है</translation>
    </message>
    <message>
        <source>Repaired, but the time the wiped stretch at byte %1 took is estimated (its pictures come at a varying rate): what follows it plays in step, but may play early or late</source>
        <translation>मरम्मत हुई, पर बाइट %1 पर मिटाए गए हिस्से की अवधि अनुमानित है (इसके चित्र बदलती दर से आते हैं): उसके बाद का भाग तालमेल में चलता है, पर पहले या देर से चल सकता है</translation>
    </message>
    <message>
        <source>Repaired, but the time of its sound after the wiped stretch at byte %1, where its media data ends, is estimated: the stretch may have taken sound before it</source>
        <translation>मरम्मत हुई, पर बाइट %1 पर मिटाए गए हिस्से के बाद (जहाँ इसका मीडिया डेटा समाप्त होता है) इसकी ध्वनि का समय अनुमानित है: उस हिस्से ने उससे पहले की ध्वनि ले ली हो सकती है</translation>
    </message>
    <message>
        <source>Repaired, but from %1 s on the time of each picture is estimated (its pictures come at a varying rate)</source>
        <translation>मरम्मत हुई, पर %1 s से हर चित्र का समय अनुमानित है (इसके चित्र बदलती दर से आते हैं)</translation>
    </message>
    <message>
        <source>Repaired, but %1 bytes of its media data from byte %2 on, after a wiped stretch, were left out (no picture was found in them)</source>
        <translation>मरम्मत हुई, पर मिटाए गए हिस्से के बाद बाइट %2 से इसके मीडिया डेटा के %1 बाइट छोड़ दिए गए (उनमें कोई चित्र नहीं मिला)</translation>
    </message>
    <message>
        <source>Repaired, but about %1 of its sound frames from byte %2 on, after a wiped stretch, were left out (they could not be told apart)</source>
        <translation>मरम्मत हुई, पर मिटाए गए हिस्से के बाद बाइट %2 से इसके लगभग %1 ध्वनि फ़्रेम छोड़ दिए गए (उन्हें अलग-अलग पहचाना नहीं जा सका)</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it plays as silence there</source>
        <translation>मरम्मत हुई, पर इसकी ध्वनि %1 s से %2 s के लिए मिटाए गए बाइट (शून्य) में थी: वहाँ वह मौन के रूप में चलती है</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) up to %1 s, from %2 s or later: it plays as silence from %2 s to %1 s</source>
        <translation>मरम्मत हुई, पर इसकी ध्वनि %1 s तक मिटाए गए बाइट (शून्य) में थी, %2 s से या उसके बाद से: वह %2 s से %1 s तक मौन के रूप में चलती है</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s, up to %2 s or earlier: it plays as silence from %1 s to %2 s</source>
        <translation>मरम्मत हुई, पर इसकी ध्वनि %1 s से मिटाए गए बाइट (शून्य) में थी, %2 s तक या उससे पहले तक: वह %1 s से %2 s तक मौन के रूप में चलती है</translation>
    </message>
    <message>
        <source>Repaired, but the end of its sound lay in wiped bytes (zeros) from %1 s for about %2 s: it plays as silence there, and the sound after it at a time estimated from its pictures</source>
        <translation>मरम्मत हुई, पर इसकी ध्वनि का अंत %1 s से लगभग %2 s के लिए मिटाए गए बाइट (शून्य) में था: वहाँ वह मौन के रूप में चलती है, और उसके बाद की ध्वनि इसके चित्रों से अनुमानित समय पर</translation>
    </message>
    <message>
        <source>Repaired, but its sound from %1 s for about %2 s was lost with a wiped stretch: it plays as silence there, and the sound after it in step with its pictures</source>
        <translation>मरम्मत हुई, पर इसकी ध्वनि %1 s से लगभग %2 s तक एक मिटाए गए हिस्से के साथ खो गई: वहाँ वह मौन के रूप में चलती है, और उसके बाद की ध्वनि इसके चित्रों के साथ तालमेल में</translation>
    </message>
    <message>
        <source>Repaired, but its sound from 0.00 s to %1 s was lost in a wiped stretch (the time it took is estimated from how its camera stored it)</source>
        <translation>मरम्मत हुई, पर इसकी ध्वनि 0.00 s से %1 s तक एक मिटाए गए हिस्से में खो गई (उसका लिया समय इसके कैमरे के सहेजने के ढंग से अनुमानित है)</translation>
    </message>
    <message>
        <source>Repaired, but the last %1 bytes of its media data, the start of a picture or of a sound frame that the cut went through, were left out</source>
        <translation>मरम्मत हुई, पर इसके मीडिया डेटा के अंतिम %1 बाइट, किसी चित्र या ध्वनि फ़्रेम की शुरुआत जिससे होकर कटाव गया, छोड़ दिए गए</translation>
    </message>
    <message>
        <source>its PCM sound does not fit the sample video's sound track (%1: other sound tracks or channels)</source>
        <translation>इसकी PCM ध्वनि नमूना वीडियो के ध्वनि ट्रैक से मेल नहीं खाती (%1: अलग ध्वनि ट्रैक या चैनल)</translation>
    </message>
    <message>
        <source>Repaired, but its first run of %1 pictures is one short of its camera's chunks: the picture after them (about %2 s) was taken for sound and is lost, and pictures after it may be shown at other times</source>
        <translation>मरम्मत हो गई, पर इसकी पहली %1 चित्रों की शृंखला इसके कैमरे के खंडों से एक कम है: उसके बाद का चित्र (लगभग %2 s पर) ध्वनि मान लिया गया और खो गया है, और उसके बाद के चित्र अन्य समय पर दिखाए जा सकते हैं</translation>
    </message>
    <message>
        <source>%1 s of sound by the sample's format beside %2 s of pictures</source>
        <translation>नमूने के प्रारूप से %1 s ध्वनि, जबकि तस्वीरें %2 s</translation>
    </message>
    <message>
        <source>what is kept of it (%1) is the encoder's delay before its first sound, which plays nothing</source>
        <translation>इसका जो बचा है (%1) वह पहली ध्वनि से पहले एनकोडर की देरी है, जो कुछ नहीं बजाती</translation>
    </message>
    <message>
        <source>one AAC frame</source>
        <translation>एक AAC फ़्रेम</translation>
    </message>
    <message>
        <source>%1 AAC frames</source>
        <translation>%1 AAC फ़्रेम</translation>
    </message>
    <message>
        <source>its %1 sound is not rebuilt, and %2 of %3 picture units could not be told apart from that sound</source>
        <translation>इसकी %1 ध्वनि दोबारा नहीं बनाई जाती, और %3 में से %2 तस्वीर इकाइयाँ उस ध्वनि से अलग नहीं की जा सकीं</translation>
    </message>
    <message>
        <source>%1 of %2 picture units do not fit the reference (other camera or settings)</source>
        <translation>%2 में से %1 तस्वीर इकाइयाँ संदर्भ से मेल नहीं खातीं (अलग कैमरा या सेटिंग)</translation>
    </message>
    <message>
        <source>%1 ends with %2 bytes that are no box</source>
        <translation>%1 के अंत में %2 बाइट्स हैं जो कोई बॉक्स नहीं हैं</translation>
    </message>
    <message>
        <source>a 64-bit box size past the end of %1</source>
        <translation>%1 के अंत से आगे तक का 64-बिट बॉक्स आकार</translation>
    </message>
    <message>
        <source>a picture of more than 4 GiB was found</source>
        <translation>4 GiB से बड़ी एक तस्वीर मिली</translation>
    </message>
    <message>
        <source>a stretch left out lasts too long for its track's time table</source>
        <translation>छोड़ा गया एक हिस्सा अपने ट्रैक की समय तालिका के लिए बहुत लंबा है</translation>
    </message>
    <message>
        <source>box '%1' at %2 has size %3, which does not fit in %4</source>
        <translation>%2 पर बॉक्स '%1' का आकार %3 है, जो %4 में नहीं समाता</translation>
    </message>
    <message>
        <source>box '%1' at %2 is too short</source>
        <translation>%2 पर बॉक्स '%1' बहुत छोटा है</translation>
    </message>
    <message>
        <source>box '%1' holds %2 bytes for %3 entries</source>
        <translation>बॉक्स '%1' में %3 प्रविष्टियों के लिए %2 बाइट्स हैं</translation>
    </message>
    <message>
        <source>boxes nested too deep</source>
        <translation>बॉक्स बहुत गहराई तक नेस्ट किए गए हैं</translation>
    </message>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>ffmpeg शुरू नहीं किया जा सका</translation>
    </message>
    <message>
        <source>ffmpeg did not finish in time</source>
        <translation>ffmpeg समय पर पूरा नहीं हुआ</translation>
    </message>
    <message>
        <source>ffmpeg failed: %1</source>
        <translation>ffmpeg विफल रहा: %1</translation>
    </message>
    <message>
        <source>ffmpeg was not found at %1</source>
        <translation>%1 पर ffmpeg नहीं मिला</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output</source>
        <translation>ffmpeg ने कोई आउटपुट नहीं लिखा</translation>
    </message>
    <message>
        <source>its fragments' tables cannot be read</source>
        <translation>इसके फ़्रैगमेंट की तालिकाएँ पढ़ी नहीं जा सकतीं</translation>
    </message>
    <message>
        <source>its sample tables do not agree: %1</source>
        <translation>इसकी सैंपल तालिकाएँ आपस में मेल नहीं खातीं: %1</translation>
    </message>
    <message>
        <source>its tables lead to zeroed bytes</source>
        <translation>इसकी तालिकाएँ शून्य किए गए बाइट्स की ओर ले जाती हैं</translation>
    </message>
    <message>
        <source>its tables list samples inside the movie box</source>
        <translation>इसकी तालिकाएँ मूवी बॉक्स के भीतर के सैंपल बताती हैं</translation>
    </message>
    <message>
        <source>its tables list samples past the end of the file</source>
        <translation>इसकी तालिकाएँ फ़ाइल के अंत से आगे के सैंपल बताती हैं</translation>
    </message>
    <message>
        <source>its tracks list the same bytes</source>
        <translation>इसके ट्रैक एक ही बाइट्स बताते हैं</translation>
    </message>
    <message>
        <source>its video chunk %1 (at byte %2) lies in zeroed bytes</source>
        <translation>इसका वीडियो चंक %1 (बाइट %2 पर) शून्य किए गए बाइट्स में है</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file (no key picture among the units found)</source>
        <translation>क्षतिग्रस्त फ़ाइल में संदर्भ वीडियो जैसा कोई %1 वीडियो नहीं मिला (मिली इकाइयों में कोई की तस्वीर नहीं)</translation>
    </message>
    <message>
        <source>no media data box</source>
        <translation>कोई मीडिया डेटा बॉक्स नहीं</translation>
    </message>
    <message>
        <source>no movie box</source>
        <translation>कोई मूवी बॉक्स नहीं</translation>
    </message>
    <message>
        <source>none of the recording's video decodes: its pictures lie in wiped bytes (zeros) or need a key picture that does</source>
        <translation>रिकॉर्डिंग का कोई वीडियो डिकोड नहीं होता: इसकी तस्वीरें मिटाए गए बाइट्स (शून्य) में हैं या ऐसी की तस्वीर पर निर्भर हैं जो वहाँ है</translation>
    </message>
    <message>
        <source>the %1 track has a time scale of 0</source>
        <translation>%1 ट्रैक का टाइम स्केल 0 है</translation>
    </message>
    <message>
        <source>the %1 track lacks one of its sample tables</source>
        <translation>%1 ट्रैक में उसकी एक सैंपल तालिका नहीं है</translation>
    </message>
    <message>
        <source>the %1 track's chunk %2 (%3 bytes at %4) lies outside the media data</source>
        <translation>%1 ट्रैक का चंक %2 (%4 पर %3 बाइट्स) मीडिया डेटा के बाहर है</translation>
    </message>
    <message>
        <source>the %1 track's chunks hold %2 samples, its size table %3</source>
        <translation>%1 ट्रैक के चंक में %2 सैंपल हैं, उसकी आकार तालिका में %3</translation>
    </message>
    <message>
        <source>the %1 track's composition offsets cover %2 samples of %3</source>
        <translation>%1 ट्रैक के कंपोज़िशन ऑफ़सेट %3 में से %2 सैंपल को कवर करते हैं</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk entries are out of order</source>
        <translation>%1 ट्रैक की सैंपल-से-चंक प्रविष्टियाँ क्रम से बाहर हैं</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk table maps %2 of its %3 chunks</source>
        <translation>%1 ट्रैक की सैंपल-से-चंक तालिका उसके %3 में से %2 चंक बताती है</translation>
    </message>
    <message>
        <source>the %1 track's time-to-sample table covers %2 samples of %3</source>
        <translation>%1 ट्रैक की समय-से-सैंपल तालिका %3 में से %2 सैंपल को कवर करती है</translation>
    </message>
    <message>
        <source>the bytes of its sound's samples are not known</source>
        <translation>इसकी ध्वनि के सैंपल के बाइट्स ज्ञात नहीं हैं</translation>
    </message>
    <message>
        <source>the chunk offset box holds %1 bytes for %2 chunks</source>
        <translation>चंक ऑफ़सेट बॉक्स में %2 चंक के लिए %1 बाइट्स हैं</translation>
    </message>
    <message>
        <source>the composition offsets do not match the video samples</source>
        <translation>कंपोज़िशन ऑफ़सेट वीडियो सैंपल से मेल नहीं खाते</translation>
    </message>
    <message>
        <source>the damaged file cannot be read at byte %1</source>
        <translation>क्षतिग्रस्त फ़ाइल बाइट %1 पर पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>the log cannot be read</source>
        <translation>लॉग पढ़ा नहीं जा सकता</translation>
    </message>
    <message>
        <source>the media data box is larger than its size field can say</source>
        <translation>मीडिया डेटा बॉक्स उसके आकार फ़ील्ड की सीमा से बड़ा है</translation>
    </message>
    <message>
        <source>the movie box made from its tables is not sound: %1</source>
        <translation>इसकी तालिकाओं से बना मूवी बॉक्स सही नहीं है: %1</translation>
    </message>
    <message>
        <source>the rebuilt file cannot be read</source>
        <translation>दोबारा बनाई गई फ़ाइल पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>the rebuilt movie box is not sound: %1</source>
        <translation>दोबारा बनाया गया मूवी बॉक्स सही नहीं है: %1</translation>
    </message>
    <message>
        <source>the reference video's NAL length fields are not 4 bytes long</source>
        <translation>संदर्भ वीडियो के NAL लंबाई फ़ील्ड 4 बाइट्स के नहीं हैं</translation>
    </message>
    <message>
        <source>the reference video's media data holds no NAL units</source>
        <translation>संदर्भ वीडियो के मीडिया डेटा में कोई NAL इकाई नहीं है</translation>
    </message>
    <message>
        <source>the reference video's sound (AAC) cannot be told apart from the pictures of its codec (%1)</source>
        <translation>संदर्भ वीडियो की ध्वनि (AAC) उसके कोडेक (%1) की तस्वीरों से अलग नहीं की जा सकती</translation>
    </message>
    <message>
        <source>the sample video has %1 sound tracks, whose frames this rebuild cannot tell apart</source>
        <translation>नमूना वीडियो में %1 ध्वनि ट्रैक हैं, जिनके फ़्रेम यह पुनर्निर्माण अलग नहीं कर सकता</translation>
    </message>
    <message>
        <source>the sample video has no AVI video stream header</source>
        <translation>नमूना वीडियो में AVI वीडियो स्ट्रीम हेडर नहीं है</translation>
    </message>
    <message>
        <source>the sample video has no Matroska track list</source>
        <translation>नमूना वीडियो में Matroska ट्रैक सूची नहीं है</translation>
    </message>
    <message>
        <source>the sample video has no usable ASF header</source>
        <translation>नमूना वीडियो में इस्तेमाल लायक ASF हेडर नहीं है</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for these streams</source>
        <translation>नमूना वीडियो में इन स्ट्रीम के लिए डिकोडर सेटअप नहीं है</translation>
    </message>
    <message>
        <source>the sample video holds no sequence header</source>
        <translation>नमूना वीडियो में सीक्वेंस हेडर नहीं है</translation>
    </message>
    <message>
        <source>the sample video's sound description gives no frame size</source>
        <translation>नमूना वीडियो का ध्वनि विवरण फ़्रेम आकार नहीं बताता</translation>
    </message>
    <message>
        <source>the sample-to-chunk box holds %1 bytes for %2 entries</source>
        <translation>सैंपल-से-चंक बॉक्स में %2 प्रविष्टियों के लिए %1 बाइट्स हैं</translation>
    </message>
    <message>
        <source>the size table lists %1 samples but holds fewer</source>
        <translation>आकार तालिका %1 सैंपल बताती है पर उसमें कम हैं</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's video decodes: its media data is damaged</source>
        <translation>मूवी बॉक्स कॉपी हो गया, पर रिकॉर्डिंग का कोई वीडियो डिकोड नहीं होता: इसका मीडिया डेटा क्षतिग्रस्त है</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's sound decodes: its media data is damaged</source>
        <translation>मूवी बॉक्स कॉपी हो गया, पर रिकॉर्डिंग की कोई ध्वनि डिकोड नहीं होती: इसका मीडिया डेटा क्षतिग्रस्त है</translation>
    </message>
    <message>
        <source>the video's decoder set-up (its parameter sets) was lost</source>
        <translation>वीडियो का डिकोडर सेटअप (उसके पैरामीटर सेट) खो गया</translation>
    </message>
    <message>
        <source>the tables were lost and the streams' kinds cannot be read</source>
        <translation>तालिकाएँ खो गईं और स्ट्रीम के प्रकार पढ़े नहीं जा सकते</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 और %2</translation>
    </message>
</context>
<context>
    <name>corvidane::AdvancedRepairDlg</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>और जानें</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>उन्नत सुधार</translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation>बहुत खराब वीडियो सुधारने के लिए यह विकल्प इस्तेमाल करें। </translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation>उसी डिवाइस से शूट किया गया उसी फ़ॉर्मैट का नमूना वीडियो जोड़ने के लिए 'आगे' पर क्लिक करें।</translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation>सुधार के दौरान नमूना और खराब वीडियो में कोई बदलाव नहीं होता।</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>सुधारें</translation>
    </message>
</context>
<context>
    <name>corvidane::BackConfirmDlg</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>इससे सुधार के परिणाम मिट जाएँगे।
क्या आप पिछली स्क्रीन पर जाना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>क्या आप वाकई बाहर निकलना चाहते हैं?</translation>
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
    <name>corvidane::InfoMessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Files already added to list will be skipped.</source>
        <translation>सूची में पहले से जोड़ी गई फ़ाइलें छोड़ दी जाएँगी।</translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation>Veltran Corvidane पहले से चल रहा है।</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation>फ़ाइल जोड़ें</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation>नमूना वीडियो जोड़ें:</translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation>एक ही फ़ॉर्मैट की सभी फ़ाइलों पर लागू करें।</translation>
    </message>
    <message>
        <source>Sample video</source>
        <translation>नमूना वीडियो</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceRepairedDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation>वीडियो फ़ाइल सफलतापूर्वक सुधारी गई!</translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation>सुधारी गई फ़ाइल को मूल स्थान पर सहेजें।</translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation>फ़ाइल को अपनी पसंद के स्थान पर सहेजें।</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>गंतव्य फ़ोल्डर</translation>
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
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>corvidane::StopDlg</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>क्या आप वर्तमान प्रक्रिया रोकना चाहते हैं?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>इस स्थिति से प्रक्रिया फिर शुरू नहीं हो सकती। सभी बदलाव हटा दिए जाएँगे। </translation>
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
    <name>corvidane::VideoRepairWindow</name>
    <message>
        <source>Add File</source>
        <translation>फ़ाइल जोड़ें</translation>
    </message>
    <message>
        <source>Veltran Corvidane</source>
        <translation>Veltran Corvidane</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation>वीडियो फ़ाइलों की सूची</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>कुल प्रगति</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>संदर्भ फ़ाइल क्या है?</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>सुधारी गई फ़ाइलें स्रोत फ़ाइल के स्थान पर सहेजी जाएँगी।</translation>
    </message>
    <message>
        <source>To change location</source>
        <translation>स्थान बदलने के लिए</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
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
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>भाषाएँ</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>और टूल</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>मेनू</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>छोटा करें</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>बड़ा करें</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>वीडियो जोड़ें</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>सुधारी गई फ़ाइलें सहेजें</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>सुधारें</translation>
    </message>
    <message>
        <source>Repair Photo</source>
        <translation>फ़ोटो सुधारें</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>फ़ोटो वापस पाएँ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文(简体)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Portuguese Brazil</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <source>Repair Process Completed</source>
        <translation>सुधार प्रक्रिया पूरी हुई</translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation>सुधारे गए सभी वीडियो सहेजने के लिए 'सुधारी गई फ़ाइलें सहेजें' पर क्लिक करें। देखने के लिए कार्रवाई कॉलम में 'पूर्वावलोकन' पर क्लिक करें। </translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation>उन्नत सुधार चल रहा है</translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation>उन्नत सुधार पूरा होने तक प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation>चुने गए वीडियो सुधारे जा रहे हैं</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>वीडियो की संख्या और फ़ाइल के आकार के अनुसार इसमें कुछ समय लग सकता है। प्रक्रिया पूरी होने तक प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>सुधारने के लिए अपने खराब वीडियो जोड़ें</translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation>अपने वीडियो सुधारें</translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>खराब वीडियो सुधारने के लिए 'सुधारें' पर क्लिक करें। वीडियो की संख्या और आकार के अनुसार इसमें समय लग सकता है</translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation>सुधार के परिणाम</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>पूरा हुआ</translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>आंशिक रूप से ठीक किया गया</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation>कार्रवाई बाकी</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>रोका गया</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>कतार में</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>प्रक्रिया में</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>प्रोग्राम शुरू नहीं हो सका: %1</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> फ़ाइल नाम</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> पथ</translation>
    </message>
    <message>
        <source> Size (MB)</source>
        <translation> आकार (MB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> बदलने की तारीख</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> बनाने की तारीख</translation>
    </message>
    <message>
        <source>  Path</source>
        <translation>  पथ</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> स्थिति</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> कार्रवाई</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>उन्नत सुधार</translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation>सुधारा जा रहा है: </translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation>सुधार प्रक्रिया पूरी हुई।
परिणाम देखने के लिए 'स्थिति' कॉलम देखें।</translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation>वर्तमान फ़ाइल प्रोसेस होने के बाद यह प्रक्रिया रुक जाएगी।</translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation>क्या आप प्रक्रिया रोकना चाहते हैं?</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>क्या आप वर्तमान प्रक्रिया रोकना चाहते हैं?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>इस स्थिति से प्रक्रिया फिर शुरू नहीं हो सकती। सभी बदलाव हटा दिए जाएँगे। </translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>यह वीडियो बहुत खराब है। सहेजने से पहले उन्नत सुधार चलाएँ।</translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation>फ़ाइल खाली है, इसलिए सुधारने के लिए कोई वीडियो नहीं है।</translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation>यह मान्य वीडियो फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation>यह वीडियो बहुत खराब है और सुधारा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation>कोई वीडियो प्लेयर नहीं मिला। सुधारे गए वीडियो का पूर्वावलोकन करने के लिए mpv या ffplay इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>वीडियो प्लेयर शुरू नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation>सुधारी गई फ़ाइलें सहेजी जा रही हैं, प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation>कोई सुधारी गई फ़ाइल नहीं चुनी गई, इसलिए कुछ भी सहेजा नहीं गया।</translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation>सुधारी गई फ़ाइलें सफलतापूर्वक सहेजी गईं।</translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation>ये सुधारी गई फ़ाइलें सहेजी नहीं जा सकीं: %1</translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>एप्लिकेशन चल रहा है! 
बाहर निकलने के लिए वर्तमान प्रक्रिया रोकें।</translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation>कृपया प्रतीक्षा करें, सुधारी गई फ़ाइलें सहेजी जा रही हैं।</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>क्या आप बाहर निकलने से पहले बहुत खराब फ़ाइलों पर उन्नत सुधार चलाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>क्या आप वाकई बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>क्या आप यह पेज छोड़ने से पहले बहुत खराब वीडियो पर उन्नत सुधार चलाना चाहते हैं?</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>इससे सुधार के परिणाम मिट जाएँगे।
क्या आप पिछली स्क्रीन पर जाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>खाली फ़ाइल</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>फ़ाइल नहीं मिली</translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation>वीडियो अब उस स्थान पर नहीं है जहाँ से इसे जोड़ा गया था, इसलिए मरम्मत के लिए कुछ नहीं है।</translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation>वीडियो नहीं</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>सुधारा नहीं गया: %1</translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation>सुधार विफल रहा: %1</translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation>%2 में से %1 वीडियो का सुधार विफल रहा।
कारण देखने के लिए 'स्थिति' कॉलम देखें।</translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation>सुधार रोका गया</translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation>'स्थिति' कॉलम दिखाता है कि हर वीडियो का क्या हुआ। रुकने से पहले सुधारे गए वीडियो सहेजने के लिए 'सुधारी गई फ़ाइलें सहेजें' पर क्लिक करें।</translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation>उन्नत सुधार विफल रहा</translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation>नमूना वीडियो से मदद नहीं मिली: कारण हर उस वीडियो के नीचे दिया है जिसे सुधारा नहीं जा सका। उसी कैमरे और सेटिंग से रिकॉर्ड किया गया नमूना मदद कर सकता है।</translation>
    </message>
</context>
<context>
    <name>corvidane::repairFinishDialog</name>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source> Repair process completed.</source>
        <translation> सुधार प्रक्रिया पूरी हुई।</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>संदर्भ फ़ाइल क्या है?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>corvidane::CopyThread</name>
    <message>
        <source>a file of that name exists and was kept</source>
        <translation>इस नाम की फ़ाइल पहले से है और उसे रखा गया</translation>
    </message>
    <message>
        <source>the repaired copy cannot be read</source>
        <translation>मरम्मत की गई प्रति पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>the destination is full</source>
        <translation>गंतव्य भरा हुआ है</translation>
    </message>
    <message>
        <source>the copy failed</source>
        <translation>प्रतिलिपि विफल रही</translation>
    </message>
</context>
</TS>
