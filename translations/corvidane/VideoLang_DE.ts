<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="de">
<context>
    <name>corvidane::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the path is a folder, not a video</source>
        <translation>der Pfad ist ein Ordner, kein Video</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>der Pfad ist keine normale Datei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is too large for the memory available</source>
        <translation>die Datei ist zu groß für den verfügbaren Speicher</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file cannot be read at byte %1: %2</source>
        <translation>die Datei kann bei Byte %1 nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file is not a video: %1</source>
        <translation>die Datei ist kein Video: %1</translation>
    </message>
    <message>
        <source>nothing in it belongs to a video</source>
        <translation>nichts darin gehört zu einem Video</translation>
    </message>
    <message>
        <source>nothing in it belongs to an AVI file</source>
        <translation>nichts darin gehört zu einer AVI-Datei</translation>
    </message>
    <message>
        <source>no box of an MP4 or QuickTime file was found</source>
        <translation>keine Box einer MP4- oder QuickTime-Datei gefunden</translation>
    </message>
    <message>
        <source>its movie box lists no video or sound track</source>
        <translation>seine Movie-Box nennt keine Video- oder Tonspur</translation>
    </message>
    <message>
        <source>the movie box is missing</source>
        <translation>die Movie-Box fehlt</translation>
    </message>
    <message>
        <source>needs a reference video</source>
        <translation>ein Referenzvideo ist nötig</translation>
    </message>
    <message>
        <source>no movie box and no media data were found</source>
        <translation>weder Movie-Box noch Mediendaten gefunden</translation>
    </message>
    <message>
        <source>the sample video cannot be used: %1</source>
        <translation>das Beispielvideo ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>the repair of this container is not available in this version</source>
        <translation>die Reparatur dieses Containers ist in dieser Version nicht verfügbar</translation>
    </message>
    <message>
        <source>the work folder cannot be written</source>
        <translation>in den Arbeitsordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>the log cannot be written</source>
        <translation>das Protokoll kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>die reparierte Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no video data was found</source>
        <translation>keine Videodaten gefunden</translation>
    </message>
    <message>
        <source>no video frames were found in the file</source>
        <translation>keine Videobilder in der Datei gefunden</translation>
    </message>
    <message>
        <source>no video packets were found in the file</source>
        <translation>keine Videopakete in der Datei gefunden</translation>
    </message>
    <message>
        <source>no sequence header survived</source>
        <translation>kein Sequenz-Header ist erhalten</translation>
    </message>
    <message>
        <source>no video stream header survived</source>
        <translation>kein Header eines Videostreams ist erhalten</translation>
    </message>
    <message>
        <source>the track list did not survive</source>
        <translation>die Spurliste ist nicht erhalten</translation>
    </message>
    <message>
        <source>the ASF header did not survive</source>
        <translation>der ASF-Header ist nicht erhalten</translation>
    </message>
    <message>
        <source>the decoder set-up of the streams was lost</source>
        <translation>die Decoder-Einstellungen der Streams sind verloren</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>die beschädigte Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>none of the recording's samples survives: they lie in wiped bytes (zeros)</source>
        <translation>keines der Samples der Aufnahme ist erhalten: sie liegen in gelöschten Bytes (Nullen)</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB, more than one AVI can hold</source>
        <translation>die reparierte Datei würde 4 GiB überschreiten, mehr als eine AVI-Datei fasst</translation>
    </message>
    <message>
        <source>the reference video has no movie box</source>
        <translation>das Referenzvideo hat keine Movie-Box</translation>
    </message>
    <message>
        <source>the reference video has no video track</source>
        <translation>das Referenzvideo hat keine Videospur</translation>
    </message>
    <message>
        <source>the sample video gives no frame rate</source>
        <translation>das Beispielvideo nennt keine Bildrate</translation>
    </message>
    <message>
        <source>no data packets were found in the file</source>
        <translation>keine Datenpakete in der Datei gefunden</translation>
    </message>
    <message>
        <source>no clusters of media data were found in the file</source>
        <translation>keine Cluster mit Mediendaten in der Datei gefunden</translation>
    </message>
    <message>
        <source>no transport packets of audio or video were found in the file</source>
        <translation>keine Transportpakete mit Audio oder Video in der Datei gefunden</translation>
    </message>
    <message>
        <source>no whole unit of audio or video was found in the file</source>
        <translation>keine vollständige Audio- oder Videoeinheit in der Datei gefunden</translation>
    </message>
    <message>
        <source>no video tags were found in the file</source>
        <translation>keine Video-Tags in der Datei gefunden</translation>
    </message>
    <message>
        <source>the repaired copy is missing or empty</source>
        <translation>die reparierte Kopie fehlt oder ist leer</translation>
    </message>
    <message>
        <source>the repair of this video did not start</source>
        <translation>die Reparatur dieses Videos hat nicht begonnen</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>es wurde kein Grund genannt</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file</source>
        <translation>in der beschädigten Datei wurde kein %1-Video wie das des Referenzvideos gefunden</translation>
    </message>
    <message>
        <source>no video of the reference video's codec (%1) was found in the damaged file</source>
        <translation>in der beschädigten Datei wurde kein Video im Codec des Referenzvideos (%1) gefunden</translation>
    </message>
    <message>
        <source>its pictures do not fit the sample's settings (other camera or settings)</source>
        <translation>seine Bilder passen nicht zu den Einstellungen des Beispiels (andere Kamera oder Einstellungen)</translation>
    </message>
    <message>
        <source>its movie box cannot be read</source>
        <translation>seine Movie-Box ist nicht lesbar</translation>
    </message>
    <message>
        <source>its sample tables cannot be read</source>
        <translation>seine Sample-Tabellen sind nicht lesbar</translation>
    </message>
    <message>
        <source>the reference video carries no decoder set-up</source>
        <translation>das Referenzvideo enthält keine Decoder-Einstellungen</translation>
    </message>
    <message>
        <source>the reference video's codec (%1) cannot guide this rebuild</source>
        <translation>der Codec des Referenzvideos (%1) kann diesen Neuaufbau nicht leiten</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for this video</source>
        <translation>das Beispielvideo enthält keine Decoder-Einstellungen für dieses Video</translation>
    </message>
    <message>
        <source>the sample video has no video sample description</source>
        <translation>das Beispielvideo hat keine Beschreibung der Videosamples</translation>
    </message>
    <message>
        <source>the rebuilt movie holds no samples</source>
        <translation>der neu aufgebaute Film enthält keine Samples</translation>
    </message>
    <message>
        <source>the movie cannot be written</source>
        <translation>der Film kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no video samples were found</source>
        <translation>keine Videosamples gefunden</translation>
    </message>
    <message>
        <source>no complete picture follows the sequence header</source>
        <translation>auf den Sequenz-Header folgt kein vollständiges Bild</translation>
    </message>
    <message>
        <source>none of the recording's video decodes</source>
        <translation>kein Bild der Aufnahme lässt sich decodieren</translation>
    </message>
    <message>
        <source>none of the recording's video decodes, even with the sample video</source>
        <translation>kein Bild der Aufnahme lässt sich decodieren, auch nicht mit dem Beispielvideo</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes</source>
        <translation>kein Ton der Aufnahme lässt sich decodieren</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes, even with the sample video</source>
        <translation>kein Ton der Aufnahme lässt sich decodieren, auch nicht mit dem Beispielvideo</translation>
    </message>
    <message>
        <source>Repaired without %1: %2</source>
        <translation>Repariert ohne %1: %2</translation>
    </message>
    <message>
        <source>its sound</source>
        <translation>seinen Ton</translation>
    </message>
    <message>
        <source>its second sound track</source>
        <translation>seine zweite Tonspur</translation>
    </message>
    <message>
        <source>its sound track %1</source>
        <translation>seine Tonspur %1</translation>
    </message>
    <message>
        <source>its video track %1</source>
        <translation>seine Videospur %1</translation>
    </message>
    <message>
        <source>its chapters</source>
        <translation>seine Kapitel</translation>
    </message>
    <message>
        <source>its subtitles</source>
        <translation>seine Untertitel</translation>
    </message>
    <message>
        <source>its time code</source>
        <translation>seinen Timecode</translation>
    </message>
    <message>
        <source>its telemetry</source>
        <translation>seine Telemetrie</translation>
    </message>
    <message>
        <source>its metadata</source>
        <translation>seine Metadaten</translation>
    </message>
    <message>
        <source>its %1 track</source>
        <translation>seine %1-Spur</translation>
    </message>
    <message>
        <source>%1 sound is not rebuilt</source>
        <translation>der %1-Ton wird nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>the %1 sound of sound track %2 is not rebuilt</source>
        <translation>der %1-Ton der Tonspur %2 wird nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>a further video track is not rebuilt</source>
        <translation>eine weitere Videospur wird nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>a chapter track (%1) is not rebuilt</source>
        <translation>eine Kapitelspur (%1) wird nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>a subtitle track (%1) is not rebuilt</source>
        <translation>eine Untertitelspur (%1) wird nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>a time code track is not rebuilt</source>
        <translation>eine Timecode-Spur wird nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>a camera telemetry track (gpmd) is not rebuilt</source>
        <translation>eine Telemetriespur der Kamera (gpmd) wird nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>a metadata track (%1) is not rebuilt</source>
        <translation>eine Metadatenspur (%1) wird nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>a %1 track is not rebuilt</source>
        <translation>eine %1-Spur wird nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>their samples all lay in wiped bytes</source>
        <translation>alle ihre Samples lagen in gelöschten Bytes</translation>
    </message>
    <message>
        <source>Repaired, but the movie cannot be read back</source>
        <translation>Repariert, aber der Film lässt sich nicht zurücklesen</translation>
    </message>
    <message>
        <source>Repaired, but the rebuilt movie cannot be read back</source>
        <translation>Repariert, aber der wiederhergestellte Film lässt sich nicht zurücklesen</translation>
    </message>
    <message>
        <source>Repaired, but its first %1 pictures decode with %2 errors</source>
        <translation>Repariert, aber seine ersten %1 Bilder werden mit %2 Fehlern decodiert</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its sound frames do not decode</source>
        <translation>Repariert, aber %1 seiner Tonframes lassen sich nicht decodieren</translation>
    </message>
    <message>
        <source>Repaired, but the %1 pictures checked (its first seconds, its last ones and those beside each place it was joined) decode with %2 errors</source>
        <translation>Repariert, aber die %1 geprüften Bilder (die ersten Sekunden, die letzten und die an jeder Nahtstelle) werden mit %2 Fehlern decodiert</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped bytes its pictures resume at an I picture that is no IDR picture (an open group of pictures): players may leave out or misplace some of the pictures after it</source>
        <translation>Repariert, aber nach den gelöschten Bytes setzen seine Bilder mit einem I-Bild fort, das kein IDR-Bild ist (eine offene Bildgruppe): Player können einige der folgenden Bilder auslassen oder falsch einordnen</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped stretch at byte %1 its pictures are left out up to the next IDR picture: its groups of pictures are open (I pictures that are no IDR picture)</source>
        <translation>Repariert, aber nach dem gelöschten Abschnitt bei Byte %1 fehlen seine Bilder bis zum nächsten IDR-Bild: seine Bildgruppen sind offen (I-Bilder, die keine IDR-Bilder sind)</translation>
    </message>
    <message>
        <source>Repaired, but its sound after the wiped stretch at byte %1 plays early by the time the stretch took</source>
        <translation>Repariert, aber sein Ton nach dem gelöschten Abschnitt bei Byte %1 läuft um die Dauer des Abschnitts zu früh</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, from %3 s to %4 s</source>
        <translation>Repariert, aber %1 seiner %2 Bilder fehlen, von %3 s bis %4 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>Repariert, aber %1 seiner %2 Bilder fehlen, in %3 Abschnitten von %4 s bis %5 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s</source>
        <translation>Repariert, aber %1 seiner %2 Tonrahmen fehlen, von %3 s bis %4 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>Repariert, aber %1 seiner %2 Tonrahmen fehlen, in %3 Abschnitten von %4 s bis %5 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its pictures are shown at other times than in the recording, the first at %2 s</source>
        <translation>Repariert, aber %1 seiner Bilder werden zu anderen Zeiten gezeigt als in der Aufnahme, das erste bei %2 s</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s early against its pictures from %2 s on</source>
        <translation>Repariert, aber sein Ton läuft ab %2 s um %1 s zu früh gegenüber seinen Bildern</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s late against its pictures from %2 s on</source>
        <translation>Repariert, aber sein Ton läuft ab %2 s um %1 s zu spät gegenüber seinen Bildern</translation>
    </message>
    <message>
        <source>Repaired, but about %1 pictures were lost in wiped stretches from %2 s on (the time they took is estimated)</source>
        <translation>Repariert, aber etwa %1 Bilder gingen ab %2 s in gelöschten Abschnitten verloren (ihre Dauer ist geschätzt)</translation>
    </message>
    <message>
        <source>Repaired, but the sound of its first %1 s was lost with its head (the time it took is estimated)</source>
        <translation>Repariert, aber der Ton seiner ersten %1 s ging mit seinem Anfang verloren (seine Dauer ist geschätzt)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its camera stored them</source>
        <translation>Repariert, aber wann sein Ton nach seinen Bildern beginnt (%1 s), ist daraus geschätzt, wie seine Kamera sie gespeichert hat</translation>
    </message>
    <message>
        <source>Repaired, but pictures before the place it was cut at were left out (%1 NAL units)</source>
        <translation>Repariert, aber Bilder vor der Stelle, an der es abgeschnitten wurde, wurden ausgelassen (%1 NAL-Einheiten)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (at least %1 s) is estimated from the sample video, cut from another place of the recording</source>
        <translation>Repariert, aber wann sein Ton nach seinen Bildern beginnt (mindestens %1 s), ist aus dem Mustervideo geschätzt, das an einer anderen Stelle der Aufnahme herausgeschnitten wurde</translation>
    </message>
    <message>
        <source>Repaired, but the time the wiped stretch at byte %1 took is estimated (its pictures come at a varying rate): what follows it plays in step, but may play early or late</source>
        <translation>Repariert, aber die Dauer des gelöschten Abschnitts bei Byte %1 ist geschätzt (seine Bilder kommen in wechselndem Takt): was folgt, läuft synchron, kann aber zu früh oder zu spät laufen</translation>
    </message>
    <message>
        <source>Repaired, but the time of its sound after the wiped stretch at byte %1, where its media data ends, is estimated: the stretch may have taken sound before it</source>
        <translation>Repariert, aber der Zeitpunkt seines Tons nach dem gelöschten Abschnitt bei Byte %1, wo seine Mediendaten enden, ist geschätzt: der Abschnitt kann Ton davor mitgenommen haben</translation>
    </message>
    <message>
        <source>Repaired, but from %1 s on the time of each picture is estimated (its pictures come at a varying rate)</source>
        <translation>Repariert, aber ab %1 s ist der Zeitpunkt jedes Bildes geschätzt (seine Bilder kommen in wechselndem Takt)</translation>
    </message>
    <message>
        <source>Repaired, but %1 bytes of its media data from byte %2 on, after a wiped stretch, were left out (no picture was found in them)</source>
        <translation>Repariert, aber %1 Bytes seiner Mediendaten ab Byte %2, nach einem gelöschten Abschnitt, wurden ausgelassen (darin wurde kein Bild gefunden)</translation>
    </message>
    <message>
        <source>Repaired, but about %1 of its sound frames from byte %2 on, after a wiped stretch, were left out (they could not be told apart)</source>
        <translation>Repariert, aber etwa %1 seiner Tonframes ab Byte %2, nach einem gelöschten Abschnitt, wurden ausgelassen (sie ließen sich nicht voneinander unterscheiden)</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it plays as silence there</source>
        <translation>Repariert, aber sein Ton lag ab %1 s für %2 s in gelöschten Bytes (Nullen): dort wird er als Stille abgespielt</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) up to %1 s, from %2 s or later: it plays as silence from %2 s to %1 s</source>
        <translation>Repariert, aber sein Ton lag bis %1 s in gelöschten Bytes (Nullen), ab %2 s oder später: von %2 s bis %1 s wird er als Stille abgespielt</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s, up to %2 s or earlier: it plays as silence from %1 s to %2 s</source>
        <translation>Repariert, aber sein Ton lag ab %1 s in gelöschten Bytes (Nullen), bis %2 s oder früher: von %1 s bis %2 s wird er als Stille abgespielt</translation>
    </message>
    <message>
        <source>Repaired, but the end of its sound lay in wiped bytes (zeros) from %1 s for about %2 s: it plays as silence there, and the sound after it at a time estimated from its pictures</source>
        <translation>Repariert, aber das Ende seines Tons lag ab %1 s für etwa %2 s in gelöschten Bytes (Nullen): dort wird er als Stille abgespielt, und der Ton danach zu einer aus seinen Bildern geschätzten Zeit</translation>
    </message>
    <message>
        <source>Repaired, but its sound from %1 s for about %2 s was lost with a wiped stretch: it plays as silence there, and the sound after it in step with its pictures</source>
        <translation>Repariert, aber sein Ton ab %1 s für etwa %2 s ging mit einem gelöschten Abschnitt verloren: dort wird er als Stille abgespielt, und der Ton danach im Takt mit seinen Bildern</translation>
    </message>
    <message>
        <source>Repaired, but its sound from 0.00 s to %1 s was lost in a wiped stretch (the time it took is estimated from how its camera stored it)</source>
        <translation>Repariert, aber sein Ton von 0.00 s bis %1 s ging in einem gelöschten Abschnitt verloren (die Zeit, die er einnahm, ist daraus geschätzt, wie seine Kamera ihn gespeichert hat)</translation>
    </message>
    <message>
        <source>Repaired, but the last %1 bytes of its media data, the start of a picture or of a sound frame that the cut went through, were left out</source>
        <translation>Repariert, aber die letzten %1 Bytes seiner Mediendaten, der Anfang eines Bildes oder eines Tonframes, durch den der Schnitt ging, wurden ausgelassen</translation>
    </message>
    <message>
        <source>its PCM sound does not fit the sample video's sound track (%1: other sound tracks or channels)</source>
        <translation>sein PCM-Ton passt nicht zur Tonspur des Beispielvideos (%1: andere Tonspuren oder Kanäle)</translation>
    </message>
    <message>
        <source>Repaired, but its first run of %1 pictures is one short of its camera's chunks: the picture after them (about %2 s) was taken for sound and is lost, and pictures after it may be shown at other times</source>
        <translation>Repariert, aber seine erste Folge von %1 Bildern ist um eins kürzer als die Blöcke seiner Kamera: das Bild danach (bei etwa %2 s) wurde für Ton gehalten und fehlt, und die Bilder danach können zu anderen Zeiten gezeigt werden</translation>
    </message>
    <message>
        <source>%1 s of sound by the sample's format beside %2 s of pictures</source>
        <translation>%1 s Ton nach dem Format des Beispiels neben %2 s Bildern</translation>
    </message>
    <message>
        <source>what is kept of it (%1) is the encoder's delay before its first sound, which plays nothing</source>
        <translation>was davon erhalten ist (%1), ist die Verzögerung des Encoders vor seinem ersten Ton, die nichts abspielt</translation>
    </message>
    <message>
        <source>one AAC frame</source>
        <translation>ein AAC-Frame</translation>
    </message>
    <message>
        <source>%1 AAC frames</source>
        <translation>%1 AAC-Frames</translation>
    </message>
    <message>
        <source>its %1 sound is not rebuilt, and %2 of %3 picture units could not be told apart from that sound</source>
        <translation>sein %1-Ton wird nicht wiederhergestellt, und %2 von %3 Bildeinheiten ließen sich nicht von diesem Ton unterscheiden</translation>
    </message>
    <message>
        <source>%1 of %2 picture units do not fit the reference (other camera or settings)</source>
        <translation>%1 von %2 Bildeinheiten passen nicht zur Referenz (andere Kamera oder Einstellungen)</translation>
    </message>
    <message>
        <source>%1 ends with %2 bytes that are no box</source>
        <translation>%1 endet mit %2 Bytes, die keine Box sind</translation>
    </message>
    <message>
        <source>a 64-bit box size past the end of %1</source>
        <translation>eine 64-Bit-Boxgröße über das Ende von %1 hinaus</translation>
    </message>
    <message>
        <source>a picture of more than 4 GiB was found</source>
        <translation>ein Bild von mehr als 4 GiB wurde gefunden</translation>
    </message>
    <message>
        <source>a stretch left out lasts too long for its track's time table</source>
        <translation>ein ausgelassener Abschnitt dauert zu lange für die Zeittabelle seiner Spur</translation>
    </message>
    <message>
        <source>box '%1' at %2 has size %3, which does not fit in %4</source>
        <translation>Box '%1' bei %2 hat die Größe %3, die nicht in %4 passt</translation>
    </message>
    <message>
        <source>box '%1' at %2 is too short</source>
        <translation>Box '%1' bei %2 ist zu kurz</translation>
    </message>
    <message>
        <source>box '%1' holds %2 bytes for %3 entries</source>
        <translation>Box '%1' enthält %2 Bytes für %3 Einträge</translation>
    </message>
    <message>
        <source>boxes nested too deep</source>
        <translation>zu tief verschachtelte Boxen</translation>
    </message>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>ffmpeg konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>ffmpeg did not finish in time</source>
        <translation>ffmpeg wurde nicht rechtzeitig fertig</translation>
    </message>
    <message>
        <source>ffmpeg failed: %1</source>
        <translation>ffmpeg ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>ffmpeg was not found at %1</source>
        <translation>ffmpeg wurde unter %1 nicht gefunden</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output</source>
        <translation>ffmpeg hat keine Ausgabe geschrieben</translation>
    </message>
    <message>
        <source>its fragments' tables cannot be read</source>
        <translation>die Tabellen seiner Fragmente lassen sich nicht lesen</translation>
    </message>
    <message>
        <source>its sample tables do not agree: %1</source>
        <translation>seine Sample-Tabellen widersprechen sich: %1</translation>
    </message>
    <message>
        <source>its tables lead to zeroed bytes</source>
        <translation>seine Tabellen führen zu genullten Bytes</translation>
    </message>
    <message>
        <source>its tables list samples inside the movie box</source>
        <translation>seine Tabellen nennen Samples innerhalb der Movie-Box</translation>
    </message>
    <message>
        <source>its tables list samples past the end of the file</source>
        <translation>seine Tabellen nennen Samples hinter dem Dateiende</translation>
    </message>
    <message>
        <source>its tracks list the same bytes</source>
        <translation>seine Spuren nennen dieselben Bytes</translation>
    </message>
    <message>
        <source>its video chunk %1 (at byte %2) lies in zeroed bytes</source>
        <translation>sein Video-Chunk %1 (bei Byte %2) liegt in genullten Bytes</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file (no key picture among the units found)</source>
        <translation>in der beschädigten Datei wurde kein %1-Video wie das des Referenzvideos gefunden (kein Schlüsselbild unter den gefundenen Einheiten)</translation>
    </message>
    <message>
        <source>no media data box</source>
        <translation>keine Mediendaten-Box</translation>
    </message>
    <message>
        <source>no movie box</source>
        <translation>keine Movie-Box</translation>
    </message>
    <message>
        <source>none of the recording's video decodes: its pictures lie in wiped bytes (zeros) or need a key picture that does</source>
        <translation>kein Video der Aufnahme lässt sich decodieren: seine Bilder liegen in gelöschten Bytes (Nullen) oder brauchen ein Schlüsselbild, das dort liegt</translation>
    </message>
    <message>
        <source>the %1 track has a time scale of 0</source>
        <translation>die %1-Spur hat eine Zeitskala von 0</translation>
    </message>
    <message>
        <source>the %1 track lacks one of its sample tables</source>
        <translation>der %1-Spur fehlt eine ihrer Sample-Tabellen</translation>
    </message>
    <message>
        <source>the %1 track's chunk %2 (%3 bytes at %4) lies outside the media data</source>
        <translation>Chunk %2 der %1-Spur (%3 Bytes bei %4) liegt außerhalb der Mediendaten</translation>
    </message>
    <message>
        <source>the %1 track's chunks hold %2 samples, its size table %3</source>
        <translation>die Chunks der %1-Spur enthalten %2 Samples, ihre Größentabelle %3</translation>
    </message>
    <message>
        <source>the %1 track's composition offsets cover %2 samples of %3</source>
        <translation>die Kompositionsversätze der %1-Spur decken %2 von %3 Samples ab</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk entries are out of order</source>
        <translation>die Sample-zu-Chunk-Einträge der %1-Spur sind nicht in Reihenfolge</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk table maps %2 of its %3 chunks</source>
        <translation>die Sample-zu-Chunk-Tabelle der %1-Spur erfasst %2 ihrer %3 Chunks</translation>
    </message>
    <message>
        <source>the %1 track's time-to-sample table covers %2 samples of %3</source>
        <translation>die Zeit-zu-Sample-Tabelle der %1-Spur deckt %2 von %3 Samples ab</translation>
    </message>
    <message>
        <source>the bytes of its sound's samples are not known</source>
        <translation>die Bytes seiner Ton-Samples sind nicht bekannt</translation>
    </message>
    <message>
        <source>the chunk offset box holds %1 bytes for %2 chunks</source>
        <translation>die Chunk-Offset-Box enthält %1 Bytes für %2 Chunks</translation>
    </message>
    <message>
        <source>the composition offsets do not match the video samples</source>
        <translation>die Kompositionsversätze passen nicht zu den Video-Samples</translation>
    </message>
    <message>
        <source>the damaged file cannot be read at byte %1</source>
        <translation>die beschädigte Datei lässt sich bei Byte %1 nicht lesen</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the log cannot be read</source>
        <translation>das Protokoll lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the media data box is larger than its size field can say</source>
        <translation>die Mediendaten-Box ist größer, als ihr Größenfeld angeben kann</translation>
    </message>
    <message>
        <source>the movie box made from its tables is not sound: %1</source>
        <translation>die aus seinen Tabellen gebaute Movie-Box ist nicht einwandfrei: %1</translation>
    </message>
    <message>
        <source>the rebuilt file cannot be read</source>
        <translation>die wiederhergestellte Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the rebuilt movie box is not sound: %1</source>
        <translation>die wiederhergestellte Movie-Box ist nicht einwandfrei: %1</translation>
    </message>
    <message>
        <source>the reference video's NAL length fields are not 4 bytes long</source>
        <translation>die NAL-Längenfelder des Referenzvideos sind nicht 4 Bytes lang</translation>
    </message>
    <message>
        <source>the reference video's media data holds no NAL units</source>
        <translation>die Mediendaten des Referenzvideos enthalten keine NAL-Einheiten</translation>
    </message>
    <message>
        <source>the reference video's sound (AAC) cannot be told apart from the pictures of its codec (%1)</source>
        <translation>der Ton des Referenzvideos (AAC) lässt sich nicht von den Bildern seines Codecs (%1) unterscheiden</translation>
    </message>
    <message>
        <source>the sample video has %1 sound tracks, whose frames this rebuild cannot tell apart</source>
        <translation>das Beispielvideo hat %1 Tonspuren, deren Frames diese Wiederherstellung nicht unterscheiden kann</translation>
    </message>
    <message>
        <source>the sample video has no AVI video stream header</source>
        <translation>das Beispielvideo hat keinen AVI-Videostream-Header</translation>
    </message>
    <message>
        <source>the sample video has no Matroska track list</source>
        <translation>das Beispielvideo hat keine Matroska-Spurliste</translation>
    </message>
    <message>
        <source>the sample video has no usable ASF header</source>
        <translation>das Beispielvideo hat keinen brauchbaren ASF-Header</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for these streams</source>
        <translation>das Beispielvideo enthält keine Decoder-Einrichtung für diese Streams</translation>
    </message>
    <message>
        <source>the sample video holds no sequence header</source>
        <translation>das Beispielvideo enthält keinen Sequenz-Header</translation>
    </message>
    <message>
        <source>the sample video's sound description gives no frame size</source>
        <translation>die Tonbeschreibung des Beispielvideos nennt keine Framegröße</translation>
    </message>
    <message>
        <source>the sample-to-chunk box holds %1 bytes for %2 entries</source>
        <translation>die Sample-zu-Chunk-Box enthält %1 Bytes für %2 Einträge</translation>
    </message>
    <message>
        <source>the size table lists %1 samples but holds fewer</source>
        <translation>die Größentabelle nennt %1 Samples, enthält aber weniger</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's video decodes: its media data is damaged</source>
        <translation>die Movie-Box wurde kopiert, aber kein Video der Aufnahme lässt sich decodieren: ihre Mediendaten sind beschädigt</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's sound decodes: its media data is damaged</source>
        <translation>die Movie-Box wurde kopiert, aber kein Ton der Aufnahme lässt sich decodieren: ihre Mediendaten sind beschädigt</translation>
    </message>
    <message>
        <source>the video's decoder set-up (its parameter sets) was lost</source>
        <translation>die Decoder-Einrichtung des Videos (seine Parametersätze) ging verloren</translation>
    </message>
    <message>
        <source>the tables were lost and the streams' kinds cannot be read</source>
        <translation>die Tabellen gingen verloren, und die Art der Streams lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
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
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Erweiterte Reparatur</translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation>Mit dieser Option reparieren Sie stark beschädigte Videos. </translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation>Klicken Sie auf „Weiter“, um ein Beispielvideo desselben Formats hinzuzufügen, das mit demselben Gerät aufgenommen wurde.</translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation>Das Beispielvideo und das beschädigte Video bleiben bei der Reparatur unverändert.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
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
        <translation>Dadurch werden die Reparaturergebnisse gelöscht.
Möchten Sie zur vorherigen Seite zurückkehren?</translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>corvidane::InfoMessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Files already added to list will be skipped.</source>
        <translation>Bereits hinzugefügte Dateien werden übersprungen.</translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation>Veltran Corvidane läuft bereits.</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation>Beispielvideo hinzufügen:</translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation>Auf alle Dateien desselben Formats anwenden.</translation>
    </message>
    <message>
        <source>Sample video</source>
        <translation>Beispielvideo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceRepairedDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation>Videodatei erfolgreich repariert!</translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation>Reparierte Datei am Quellort speichern.</translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation>Datei an einem anderen Ort speichern.</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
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
        <translation>Möchten Sie den laufenden Vorgang anhalten?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Der Vorgang kann danach nicht fortgesetzt werden. Alle Änderungen gehen verloren. </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>corvidane::VideoRepairWindow</name>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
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
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation>Liste der Videodateien</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>Was ist eine Referenzdatei?</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Hier klicken,</translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>Reparierte Dateien werden am Speicherort der Quelldatei gespeichert.</translation>
    </message>
    <message>
        <source>To change location</source>
        <translation>um den Speicherort zu ändern</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Weitere Programme</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>Videos hinzufügen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Reparierte Dateien speichern</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Repair Photo</source>
        <translation>Foto reparieren</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Foto wiederherstellen</translation>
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
        <translation>Reparatur abgeschlossen</translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation>Klicken Sie auf „Reparierte Dateien speichern“, um die reparierten Videos zu speichern. Mit „Vorschau“ in der Spalte Aktion sehen Sie sie sich an. </translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation>Erweiterte Reparatur läuft</translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation>Bitte warten Sie, während die erweiterte Reparatur läuft.</translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation>Ausgewählte Videos werden repariert</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>Je nach Anzahl und Größe der Videos kann dies eine Weile dauern. Bitte warten Sie, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>Beschädigte Videos zur Reparatur hinzufügen</translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation>Videos reparieren</translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>Klicken Sie auf „Reparieren“, um beschädigte Videos zu reparieren. Je nach Anzahl und Größe der Videos kann dies dauern</translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation>Reparaturergebnisse</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>Teilweise repariert</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation>Aktion erforderlich</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Das Programm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Dateiname</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Pfad</translation>
    </message>
    <message>
        <source> Size (MB)</source>
        <translation> Größe (MB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Geändert am</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Erstellt am</translation>
    </message>
    <message>
        <source>  Path</source>
        <translation>  Pfad</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> Status</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> Aktion</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Erweiterte Reparatur</translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation>Repariert wird </translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation>Reparatur abgeschlossen.
Das Ergebnis steht in der Spalte „Status“.</translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation>Der Vorgang wird nach der aktuellen Datei beendet.</translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation>Möchten Sie den Vorgang anhalten?</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang anhalten?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Der Vorgang kann danach nicht fortgesetzt werden. Alle Änderungen gehen verloren. </translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>Dieses Video ist stark beschädigt. Führen Sie vor dem Speichern die erweiterte Reparatur aus.</translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation>Die Datei ist leer, es gibt kein Video zu reparieren.</translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation>Dies ist keine gültige Videodatei.</translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation>Dieses Video ist stark beschädigt und kann nicht repariert werden.</translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation>Es wurde kein Videoplayer gefunden. Installieren Sie mpv oder ffplay, um reparierte Videos anzusehen.</translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>Der Videoplayer konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation>Bitte warten, die reparierten Dateien werden gespeichert.</translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation>Es wurde keine reparierte Datei ausgewählt, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation>Reparierte Dateien erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation>Diese reparierten Dateien konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>Anwendung läuft! 
Beenden Sie den laufenden Vorgang, um das Programm zu schließen.</translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation>Bitte warten Sie, während die reparierten Dateien gespeichert werden.</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>Möchten Sie vor dem Beenden die erweiterte Reparatur der stark beschädigten Dateien ausführen?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>Möchten Sie vor dem Verlassen dieser Seite die erweiterte Reparatur des stark beschädigten Videos ausführen?</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Dadurch werden die Reparaturergebnisse gelöscht.
Möchten Sie zur vorherigen Seite zurückkehren?</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Leere Datei</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation>Das Video befindet sich nicht mehr dort, wo es hinzugefügt wurde; es gibt nichts zu reparieren.</translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation>Kein Video</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>Nicht repariert: %1</translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation>Die Reparatur ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation>Die Reparatur ist bei %1 von %2 Videos fehlgeschlagen.
Den Grund zeigt die Spalte „Status“.</translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation>Reparatur angehalten</translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation>Die Spalte „Status“ zeigt, was aus jedem Video wurde. Klicken Sie auf „Reparierte Dateien speichern“, um die vor dem Anhalten reparierten Videos zu speichern.</translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation>Erweiterte Reparatur fehlgeschlagen</translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation>Das Beispielvideo hat nicht geholfen: Der Grund steht unter jedem nicht reparierten Video. Ein Beispiel, das mit derselben Kamera und denselben Einstellungen aufgenommen wurde, kann helfen.</translation>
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
        <translation> Reparatur abgeschlossen.</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>Was ist eine Referenzdatei?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>corvidane::CopyThread</name>
    <message>
        <source>a file of that name exists and was kept</source>
        <translation>eine Datei dieses Namens ist vorhanden und wurde behalten</translation>
    </message>
    <message>
        <source>the repaired copy cannot be read</source>
        <translation>die reparierte Kopie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the destination is full</source>
        <translation>das Ziel ist voll</translation>
    </message>
    <message>
        <source>the copy failed</source>
        <translation>das Kopieren ist fehlgeschlagen</translation>
    </message>
</context>
</TS>
