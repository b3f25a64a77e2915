<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="nl">
<context>
    <name>corvidane::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>the path is a folder, not a video</source>
        <translation>het pad is een map, geen video</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>het pad is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the file is too large for the memory available</source>
        <translation>het bestand is te groot voor het beschikbare geheugen</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>het bestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>the file cannot be read at byte %1: %2</source>
        <translation>het bestand kan bij byte %1 niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>the file is not a video: %1</source>
        <translation>het bestand is geen video: %1</translation>
    </message>
    <message>
        <source>nothing in it belongs to a video</source>
        <translation>niets erin hoort bij een video</translation>
    </message>
    <message>
        <source>nothing in it belongs to an AVI file</source>
        <translation>niets erin hoort bij een AVI-bestand</translation>
    </message>
    <message>
        <source>no box of an MP4 or QuickTime file was found</source>
        <translation>geen box van een MP4- of QuickTime-bestand gevonden</translation>
    </message>
    <message>
        <source>its movie box lists no video or sound track</source>
        <translation>de moviebox noemt geen video- of geluidsspoor</translation>
    </message>
    <message>
        <source>the movie box is missing</source>
        <translation>de moviebox ontbreekt</translation>
    </message>
    <message>
        <source>needs a reference video</source>
        <translation>een referentievideo is nodig</translation>
    </message>
    <message>
        <source>no movie box and no media data were found</source>
        <translation>geen moviebox en geen mediagegevens gevonden</translation>
    </message>
    <message>
        <source>the sample video cannot be used: %1</source>
        <translation>de voorbeeldvideo is niet bruikbaar: %1</translation>
    </message>
    <message>
        <source>the repair of this container is not available in this version</source>
        <translation>het repareren van deze container is in deze versie niet beschikbaar</translation>
    </message>
    <message>
        <source>the work folder cannot be written</source>
        <translation>de werkmap is niet beschrijfbaar</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestopt</translation>
    </message>
    <message>
        <source>the log cannot be written</source>
        <translation>het logboek kan niet worden geschreven</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>het gerepareerde bestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>no video data was found</source>
        <translation>geen videogegevens gevonden</translation>
    </message>
    <message>
        <source>no video frames were found in the file</source>
        <translation>geen videoframes in het bestand gevonden</translation>
    </message>
    <message>
        <source>no video packets were found in the file</source>
        <translation>geen videopakketten in het bestand gevonden</translation>
    </message>
    <message>
        <source>no sequence header survived</source>
        <translation>geen sequentieheader is bewaard gebleven</translation>
    </message>
    <message>
        <source>no video stream header survived</source>
        <translation>geen videostreamheader is bewaard gebleven</translation>
    </message>
    <message>
        <source>the track list did not survive</source>
        <translation>de sporenlijst is niet bewaard gebleven</translation>
    </message>
    <message>
        <source>the ASF header did not survive</source>
        <translation>de ASF-header is niet bewaard gebleven</translation>
    </message>
    <message>
        <source>the decoder set-up of the streams was lost</source>
        <translation>de decoderinstellingen van de streams zijn verloren</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>het beschadigde bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>none of the recording's samples survives: they lie in wiped bytes (zeros)</source>
        <translation>geen van de samples van de opname is bewaard: ze liggen in gewiste bytes (nullen)</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB, more than one AVI can hold</source>
        <translation>het gerepareerde bestand zou groter worden dan 4 GiB, meer dan één AVI kan bevatten</translation>
    </message>
    <message>
        <source>the reference video has no movie box</source>
        <translation>de referentievideo heeft geen moviebox</translation>
    </message>
    <message>
        <source>the reference video has no video track</source>
        <translation>de referentievideo heeft geen videospoor</translation>
    </message>
    <message>
        <source>the sample video gives no frame rate</source>
        <translation>de voorbeeldvideo geeft geen framesnelheid</translation>
    </message>
    <message>
        <source>no data packets were found in the file</source>
        <translation>geen datapakketten in het bestand gevonden</translation>
    </message>
    <message>
        <source>no clusters of media data were found in the file</source>
        <translation>geen clusters met mediagegevens in het bestand gevonden</translation>
    </message>
    <message>
        <source>no transport packets of audio or video were found in the file</source>
        <translation>geen transportpakketten met audio of video in het bestand gevonden</translation>
    </message>
    <message>
        <source>no whole unit of audio or video was found in the file</source>
        <translation>geen volledige audio- of video-eenheid in het bestand gevonden</translation>
    </message>
    <message>
        <source>no video tags were found in the file</source>
        <translation>geen videotags in het bestand gevonden</translation>
    </message>
    <message>
        <source>the repaired copy is missing or empty</source>
        <translation>de gerepareerde kopie ontbreekt of is leeg</translation>
    </message>
    <message>
        <source>the repair of this video did not start</source>
        <translation>de reparatie van deze video is niet begonnen</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>er is geen reden gegeven</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file</source>
        <translation>in het beschadigde bestand is geen %1-video zoals die van de referentievideo gevonden</translation>
    </message>
    <message>
        <source>no video of the reference video's codec (%1) was found in the damaged file</source>
        <translation>in het beschadigde bestand is geen video met de codec van de referentievideo (%1) gevonden</translation>
    </message>
    <message>
        <source>its pictures do not fit the sample's settings (other camera or settings)</source>
        <translation>de beelden passen niet bij de instellingen van het voorbeeld (andere camera of instellingen)</translation>
    </message>
    <message>
        <source>its movie box cannot be read</source>
        <translation>de moviebox is onleesbaar</translation>
    </message>
    <message>
        <source>its sample tables cannot be read</source>
        <translation>de sampletabellen zijn onleesbaar</translation>
    </message>
    <message>
        <source>the reference video carries no decoder set-up</source>
        <translation>de referentievideo bevat geen decoderinstellingen</translation>
    </message>
    <message>
        <source>the reference video's codec (%1) cannot guide this rebuild</source>
        <translation>de codec van de referentievideo (%1) kan deze herbouw niet sturen</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for this video</source>
        <translation>de voorbeeldvideo bevat geen decoderinstellingen voor deze video</translation>
    </message>
    <message>
        <source>the sample video has no video sample description</source>
        <translation>de voorbeeldvideo heeft geen beschrijving van de videosamples</translation>
    </message>
    <message>
        <source>the rebuilt movie holds no samples</source>
        <translation>de herbouwde film bevat geen samples</translation>
    </message>
    <message>
        <source>the movie cannot be written</source>
        <translation>de film kan niet worden geschreven</translation>
    </message>
    <message>
        <source>no video samples were found</source>
        <translation>geen videosamples gevonden</translation>
    </message>
    <message>
        <source>no complete picture follows the sequence header</source>
        <translation>na de sequentieheader volgt geen volledig beeld</translation>
    </message>
    <message>
        <source>none of the recording's video decodes</source>
        <translation>geen beeld van de opname is te decoderen</translation>
    </message>
    <message>
        <source>none of the recording's video decodes, even with the sample video</source>
        <translation>geen beeld van de opname is te decoderen, ook niet met de voorbeeldvideo</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes</source>
        <translation>geen geluid van de opname is te decoderen</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes, even with the sample video</source>
        <translation>geen geluid van de opname is te decoderen, ook niet met de voorbeeldvideo</translation>
    </message>
    <message>
        <source>Repaired without %1: %2</source>
        <translation>Gerepareerd zonder %1: %2</translation>
    </message>
    <message>
        <source>its sound</source>
        <translation>het geluid</translation>
    </message>
    <message>
        <source>its second sound track</source>
        <translation>het tweede geluidsspoor</translation>
    </message>
    <message>
        <source>its sound track %1</source>
        <translation>geluidsspoor %1</translation>
    </message>
    <message>
        <source>its video track %1</source>
        <translation>videospoor %1</translation>
    </message>
    <message>
        <source>its chapters</source>
        <translation>de hoofdstukken</translation>
    </message>
    <message>
        <source>its subtitles</source>
        <translation>de ondertitels</translation>
    </message>
    <message>
        <source>its time code</source>
        <translation>de tijdcode</translation>
    </message>
    <message>
        <source>its telemetry</source>
        <translation>de telemetrie</translation>
    </message>
    <message>
        <source>its metadata</source>
        <translation>de metadata</translation>
    </message>
    <message>
        <source>its %1 track</source>
        <translation>het %1-spoor</translation>
    </message>
    <message>
        <source>%1 sound is not rebuilt</source>
        <translation>het %1-geluid wordt niet herbouwd</translation>
    </message>
    <message>
        <source>the %1 sound of sound track %2 is not rebuilt</source>
        <translation>het %1-geluid van geluidsspoor %2 wordt niet herbouwd</translation>
    </message>
    <message>
        <source>a further video track is not rebuilt</source>
        <translation>een extra videospoor wordt niet herbouwd</translation>
    </message>
    <message>
        <source>a chapter track (%1) is not rebuilt</source>
        <translation>een hoofdstukspoor (%1) wordt niet herbouwd</translation>
    </message>
    <message>
        <source>a subtitle track (%1) is not rebuilt</source>
        <translation>een ondertitelspoor (%1) wordt niet herbouwd</translation>
    </message>
    <message>
        <source>a time code track is not rebuilt</source>
        <translation>een tijdcodespoor wordt niet herbouwd</translation>
    </message>
    <message>
        <source>a camera telemetry track (gpmd) is not rebuilt</source>
        <translation>een telemetriespoor van de camera (gpmd) wordt niet herbouwd</translation>
    </message>
    <message>
        <source>a metadata track (%1) is not rebuilt</source>
        <translation>een metadataspoor (%1) wordt niet herbouwd</translation>
    </message>
    <message>
        <source>a %1 track is not rebuilt</source>
        <translation>een %1-spoor wordt niet herbouwd</translation>
    </message>
    <message>
        <source>their samples all lay in wiped bytes</source>
        <translation>al hun samples lagen in gewiste bytes</translation>
    </message>
    <message>
        <source>Repaired, but the movie cannot be read back</source>
        <translation>Gerepareerd, maar de film kan niet worden teruggelezen</translation>
    </message>
    <message>
        <source>Repaired, but the rebuilt movie cannot be read back</source>
        <translation>Gerepareerd, maar de herbouwde film kan niet worden teruggelezen</translation>
    </message>
    <message>
        <source>Repaired, but its first %1 pictures decode with %2 errors</source>
        <translation>Gerepareerd, maar de eerste %1 beelden worden met %2 fouten gedecodeerd</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its sound frames do not decode</source>
        <translation>Gerepareerd, maar %1 van de geluidsframes worden niet gedecodeerd</translation>
    </message>
    <message>
        <source>Repaired, but the %1 pictures checked (its first seconds, its last ones and those beside each place it was joined) decode with %2 errors</source>
        <translation>Gerepareerd, maar de %1 gecontroleerde beelden (de eerste seconden, de laatste en die bij elke naad) worden met %2 fouten gedecodeerd</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped bytes its pictures resume at an I picture that is no IDR picture (an open group of pictures): players may leave out or misplace some of the pictures after it</source>
        <translation>Gerepareerd, maar na de gewiste bytes gaan de beelden verder bij een I-beeld dat geen IDR-beeld is (een open beeldgroep): spelers kunnen enkele volgende beelden weglaten of verkeerd plaatsen</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped stretch at byte %1 its pictures are left out up to the next IDR picture: its groups of pictures are open (I pictures that are no IDR picture)</source>
        <translation>Gerepareerd, maar na het gewiste stuk bij byte %1 zijn de beelden weggelaten tot het volgende IDR-beeld: de beeldgroepen zijn open (I-beelden die geen IDR-beeld zijn)</translation>
    </message>
    <message>
        <source>Repaired, but its sound after the wiped stretch at byte %1 plays early by the time the stretch took</source>
        <translation>Gerepareerd, maar het geluid na het gewiste stuk bij byte %1 speelt te vroeg, zo lang als het stuk duurde</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, from %3 s to %4 s</source>
        <translation>Gerepareerd, maar %1 van de %2 beelden zijn verloren, van %3 s tot %4 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>Gerepareerd, maar %1 van de %2 beelden zijn verloren, in %3 stukken van %4 s tot %5 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s</source>
        <translation>Gerepareerd, maar %1 van de %2 geluidsframes zijn verloren, van %3 s tot %4 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>Gerepareerd, maar %1 van de %2 geluidsframes zijn verloren, in %3 stukken van %4 s tot %5 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its pictures are shown at other times than in the recording, the first at %2 s</source>
        <translation>Gerepareerd, maar %1 van de beelden worden op andere tijden getoond dan in de opname, het eerste op %2 s</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s early against its pictures from %2 s on</source>
        <translation>Gerepareerd, maar het geluid speelt vanaf %2 s %1 s te vroeg ten opzichte van de beelden</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s late against its pictures from %2 s on</source>
        <translation>Gerepareerd, maar het geluid speelt vanaf %2 s %1 s te laat ten opzichte van de beelden</translation>
    </message>
    <message>
        <source>Repaired, but about %1 pictures were lost in wiped stretches from %2 s on (the time they took is estimated)</source>
        <translation>Gerepareerd, maar ongeveer %1 beelden zijn vanaf %2 s verloren in gewiste stukken (hun duur is geschat)</translation>
    </message>
    <message>
        <source>Repaired, but the sound of its first %1 s was lost with its head (the time it took is estimated)</source>
        <translation>Gerepareerd, maar het geluid van de eerste %1 s is met het begin verloren gegaan (de duur is geschat)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its camera stored them</source>
        <translation>Gerepareerd, maar het moment waarop het geluid na de beelden begint (%1 s) is geschat uit hoe de camera ze opsloeg</translation>
    </message>
    <message>
        <source>Repaired, but pictures before the place it was cut at were left out (%1 NAL units)</source>
        <translation>Gerepareerd, maar beelden vóór de plek waar het is afgeknipt, zijn weggelaten (%1 NAL-eenheden)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (at least %1 s) is estimated from the sample video, cut from another place of the recording</source>
        <translation>Gerepareerd, maar wanneer het geluid na de beelden begint (minstens %1 s) is geschat uit de voorbeeldvideo, die uit een andere plek van de opname is geknipt</translation>
    </message>
    <message>
        <source>Repaired, but the time the wiped stretch at byte %1 took is estimated (its pictures come at a varying rate): what follows it plays in step, but may play early or late</source>
        <translation>Gerepareerd, maar de duur van het gewiste stuk bij byte %1 is geschat (de beelden komen in wisselend tempo): wat volgt speelt gelijk op, maar kan te vroeg of te laat spelen</translation>
    </message>
    <message>
        <source>Repaired, but the time of its sound after the wiped stretch at byte %1, where its media data ends, is estimated: the stretch may have taken sound before it</source>
        <translation>Gerepareerd, maar het tijdstip van het geluid na het gewiste stuk bij byte %1, waar de mediagegevens eindigen, is geschat: het stuk kan geluid ervoor hebben meegenomen</translation>
    </message>
    <message>
        <source>Repaired, but from %1 s on the time of each picture is estimated (its pictures come at a varying rate)</source>
        <translation>Gerepareerd, maar vanaf %1 s is het tijdstip van elk beeld geschat (de beelden komen in wisselend tempo)</translation>
    </message>
    <message>
        <source>Repaired, but %1 bytes of its media data from byte %2 on, after a wiped stretch, were left out (no picture was found in them)</source>
        <translation>Gerepareerd, maar %1 bytes van de mediagegevens vanaf byte %2, na een gewist stuk, zijn weggelaten (er werd geen beeld in gevonden)</translation>
    </message>
    <message>
        <source>Repaired, but about %1 of its sound frames from byte %2 on, after a wiped stretch, were left out (they could not be told apart)</source>
        <translation>Gerepareerd, maar ongeveer %1 van de geluidsframes vanaf byte %2, na een gewist stuk, zijn weggelaten (ze waren niet van elkaar te onderscheiden)</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it plays as silence there</source>
        <translation>Gerepareerd, maar het geluid lag vanaf %1 s gedurende %2 s in gewiste bytes (nullen): daar speelt het als stilte</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) up to %1 s, from %2 s or later: it plays as silence from %2 s to %1 s</source>
        <translation>Gerepareerd, maar het geluid lag tot %1 s in gewiste bytes (nullen), vanaf %2 s of later: van %2 s tot %1 s speelt het als stilte</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s, up to %2 s or earlier: it plays as silence from %1 s to %2 s</source>
        <translation>Gerepareerd, maar het geluid lag vanaf %1 s in gewiste bytes (nullen), tot %2 s of eerder: van %1 s tot %2 s speelt het als stilte</translation>
    </message>
    <message>
        <source>Repaired, but the end of its sound lay in wiped bytes (zeros) from %1 s for about %2 s: it plays as silence there, and the sound after it at a time estimated from its pictures</source>
        <translation>Gerepareerd, maar het einde van het geluid lag vanaf %1 s gedurende ongeveer %2 s in gewiste bytes (nullen): daar speelt het als stilte, en het geluid daarna op een tijd geschat uit de beelden</translation>
    </message>
    <message>
        <source>Repaired, but its sound from %1 s for about %2 s was lost with a wiped stretch: it plays as silence there, and the sound after it in step with its pictures</source>
        <translation>Gerepareerd, maar het geluid vanaf %1 s gedurende ongeveer %2 s ging verloren met een gewist stuk: daar speelt het als stilte, en het geluid daarna gelijk met de beelden</translation>
    </message>
    <message>
        <source>Repaired, but its sound from 0.00 s to %1 s was lost in a wiped stretch (the time it took is estimated from how its camera stored it)</source>
        <translation>Gerepareerd, maar het geluid van 0.00 s tot %1 s ging verloren in een gewist stuk (de tijd die het besloeg is geschat uit hoe de camera het opsloeg)</translation>
    </message>
    <message>
        <source>Repaired, but the last %1 bytes of its media data, the start of a picture or of a sound frame that the cut went through, were left out</source>
        <translation>Gerepareerd, maar de laatste %1 bytes van de mediagegevens, het begin van een beeld of van een geluidsframe waar de snede doorheen ging, zijn weggelaten</translation>
    </message>
    <message>
        <source>its PCM sound does not fit the sample video's sound track (%1: other sound tracks or channels)</source>
        <translation>het PCM-geluid past niet bij het geluidsspoor van de voorbeeldvideo (%1: andere geluidssporen of kanalen)</translation>
    </message>
    <message>
        <source>Repaired, but its first run of %1 pictures is one short of its camera's chunks: the picture after them (about %2 s) was taken for sound and is lost, and pictures after it may be shown at other times</source>
        <translation>Gerepareerd, maar de eerste reeks van %1 beelden is er één korter dan de blokken van de camera: het beeld erna (rond %2 s) werd voor geluid gehouden en is verloren, en de beelden daarna kunnen op andere tijden worden getoond</translation>
    </message>
    <message>
        <source>%1 s of sound by the sample's format beside %2 s of pictures</source>
        <translation>%1 s geluid volgens het formaat van het voorbeeld naast %2 s beeld</translation>
    </message>
    <message>
        <source>what is kept of it (%1) is the encoder's delay before its first sound, which plays nothing</source>
        <translation>wat ervan bewaard is (%1) is de vertraging van de encoder vóór het eerste geluid, die niets afspeelt</translation>
    </message>
    <message>
        <source>one AAC frame</source>
        <translation>één AAC-frame</translation>
    </message>
    <message>
        <source>%1 AAC frames</source>
        <translation>%1 AAC-frames</translation>
    </message>
    <message>
        <source>its %1 sound is not rebuilt, and %2 of %3 picture units could not be told apart from that sound</source>
        <translation>het %1-geluid wordt niet herbouwd, en %2 van %3 beeldeenheden konden niet van dat geluid worden onderscheiden</translation>
    </message>
    <message>
        <source>%1 of %2 picture units do not fit the reference (other camera or settings)</source>
        <translation>%1 van %2 beeldeenheden passen niet bij de referentie (andere camera of instellingen)</translation>
    </message>
    <message>
        <source>%1 ends with %2 bytes that are no box</source>
        <translation>%1 eindigt met %2 bytes die geen box zijn</translation>
    </message>
    <message>
        <source>a 64-bit box size past the end of %1</source>
        <translation>een 64-bits boxgrootte voorbij het einde van %1</translation>
    </message>
    <message>
        <source>a picture of more than 4 GiB was found</source>
        <translation>er is een beeld van meer dan 4 GiB gevonden</translation>
    </message>
    <message>
        <source>a stretch left out lasts too long for its track's time table</source>
        <translation>een weggelaten stuk duurt te lang voor de tijdtabel van zijn spoor</translation>
    </message>
    <message>
        <source>box '%1' at %2 has size %3, which does not fit in %4</source>
        <translation>box '%1' op %2 heeft grootte %3, die niet in %4 past</translation>
    </message>
    <message>
        <source>box '%1' at %2 is too short</source>
        <translation>box '%1' op %2 is te kort</translation>
    </message>
    <message>
        <source>box '%1' holds %2 bytes for %3 entries</source>
        <translation>box '%1' bevat %2 bytes voor %3 items</translation>
    </message>
    <message>
        <source>boxes nested too deep</source>
        <translation>te diep geneste boxen</translation>
    </message>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>ffmpeg kon niet worden gestart</translation>
    </message>
    <message>
        <source>ffmpeg did not finish in time</source>
        <translation>ffmpeg was niet op tijd klaar</translation>
    </message>
    <message>
        <source>ffmpeg failed: %1</source>
        <translation>ffmpeg is mislukt: %1</translation>
    </message>
    <message>
        <source>ffmpeg was not found at %1</source>
        <translation>ffmpeg is niet gevonden op %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output</source>
        <translation>ffmpeg heeft geen uitvoer geschreven</translation>
    </message>
    <message>
        <source>its fragments' tables cannot be read</source>
        <translation>de tabellen van de fragmenten kunnen niet worden gelezen</translation>
    </message>
    <message>
        <source>its sample tables do not agree: %1</source>
        <translation>de sampletabellen komen niet overeen: %1</translation>
    </message>
    <message>
        <source>its tables lead to zeroed bytes</source>
        <translation>de tabellen wijzen naar op nul gezette bytes</translation>
    </message>
    <message>
        <source>its tables list samples inside the movie box</source>
        <translation>de tabellen noemen samples binnen de moviebox</translation>
    </message>
    <message>
        <source>its tables list samples past the end of the file</source>
        <translation>de tabellen noemen samples voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>its tracks list the same bytes</source>
        <translation>de sporen noemen dezelfde bytes</translation>
    </message>
    <message>
        <source>its video chunk %1 (at byte %2) lies in zeroed bytes</source>
        <translation>videochunk %1 (op byte %2) ligt in op nul gezette bytes</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file (no key picture among the units found)</source>
        <translation>in het beschadigde bestand is geen %1-video zoals die van de referentievideo gevonden (geen sleutelbeeld onder de gevonden eenheden)</translation>
    </message>
    <message>
        <source>no media data box</source>
        <translation>geen mediadatabox</translation>
    </message>
    <message>
        <source>no movie box</source>
        <translation>geen moviebox</translation>
    </message>
    <message>
        <source>none of the recording's video decodes: its pictures lie in wiped bytes (zeros) or need a key picture that does</source>
        <translation>geen video van de opname is te decoderen: de beelden liggen in gewiste bytes (nullen) of hebben een sleutelbeeld nodig dat daar ligt</translation>
    </message>
    <message>
        <source>the %1 track has a time scale of 0</source>
        <translation>het %1-spoor heeft een tijdschaal van 0</translation>
    </message>
    <message>
        <source>the %1 track lacks one of its sample tables</source>
        <translation>het %1-spoor mist een van zijn sampletabellen</translation>
    </message>
    <message>
        <source>the %1 track's chunk %2 (%3 bytes at %4) lies outside the media data</source>
        <translation>chunk %2 van het %1-spoor (%3 bytes op %4) ligt buiten de mediadata</translation>
    </message>
    <message>
        <source>the %1 track's chunks hold %2 samples, its size table %3</source>
        <translation>de chunks van het %1-spoor bevatten %2 samples, de groottetabel %3</translation>
    </message>
    <message>
        <source>the %1 track's composition offsets cover %2 samples of %3</source>
        <translation>de compositie-offsets van het %1-spoor dekken %2 van %3 samples</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk entries are out of order</source>
        <translation>de sample-naar-chunkitems van het %1-spoor staan niet op volgorde</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk table maps %2 of its %3 chunks</source>
        <translation>de sample-naar-chunktabel van het %1-spoor dekt %2 van zijn %3 chunks</translation>
    </message>
    <message>
        <source>the %1 track's time-to-sample table covers %2 samples of %3</source>
        <translation>de tijd-naar-sampletabel van het %1-spoor dekt %2 van %3 samples</translation>
    </message>
    <message>
        <source>the bytes of its sound's samples are not known</source>
        <translation>de bytes van de geluidssamples zijn niet bekend</translation>
    </message>
    <message>
        <source>the chunk offset box holds %1 bytes for %2 chunks</source>
        <translation>de chunk-offsetbox bevat %1 bytes voor %2 chunks</translation>
    </message>
    <message>
        <source>the composition offsets do not match the video samples</source>
        <translation>de compositie-offsets passen niet bij de videosamples</translation>
    </message>
    <message>
        <source>the damaged file cannot be read at byte %1</source>
        <translation>het beschadigde bestand kan bij byte %1 niet worden gelezen</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the log cannot be read</source>
        <translation>het logboek kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the media data box is larger than its size field can say</source>
        <translation>de mediadatabox is groter dan het groottesveld kan aangeven</translation>
    </message>
    <message>
        <source>the movie box made from its tables is not sound: %1</source>
        <translation>de uit de tabellen gemaakte moviebox is niet in orde: %1</translation>
    </message>
    <message>
        <source>the rebuilt file cannot be read</source>
        <translation>het herbouwde bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the rebuilt movie box is not sound: %1</source>
        <translation>de herbouwde moviebox is niet in orde: %1</translation>
    </message>
    <message>
        <source>the reference video's NAL length fields are not 4 bytes long</source>
        <translation>de NAL-lengtevelden van de referentievideo zijn niet 4 bytes lang</translation>
    </message>
    <message>
        <source>the reference video's media data holds no NAL units</source>
        <translation>de mediadata van de referentievideo bevatten geen NAL-eenheden</translation>
    </message>
    <message>
        <source>the reference video's sound (AAC) cannot be told apart from the pictures of its codec (%1)</source>
        <translation>het geluid van de referentievideo (AAC) is niet te onderscheiden van de beelden van zijn codec (%1)</translation>
    </message>
    <message>
        <source>the sample video has %1 sound tracks, whose frames this rebuild cannot tell apart</source>
        <translation>de voorbeeldvideo heeft %1 geluidssporen, waarvan deze herbouw de frames niet kan onderscheiden</translation>
    </message>
    <message>
        <source>the sample video has no AVI video stream header</source>
        <translation>de voorbeeldvideo heeft geen AVI-videostreamheader</translation>
    </message>
    <message>
        <source>the sample video has no Matroska track list</source>
        <translation>de voorbeeldvideo heeft geen Matroska-sporenlijst</translation>
    </message>
    <message>
        <source>the sample video has no usable ASF header</source>
        <translation>de voorbeeldvideo heeft geen bruikbare ASF-header</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for these streams</source>
        <translation>de voorbeeldvideo bevat geen decoderinstellingen voor deze streams</translation>
    </message>
    <message>
        <source>the sample video holds no sequence header</source>
        <translation>de voorbeeldvideo bevat geen sequentieheader</translation>
    </message>
    <message>
        <source>the sample video's sound description gives no frame size</source>
        <translation>de geluidsbeschrijving van de voorbeeldvideo geeft geen framegrootte</translation>
    </message>
    <message>
        <source>the sample-to-chunk box holds %1 bytes for %2 entries</source>
        <translation>de sample-naar-chunkbox bevat %1 bytes voor %2 items</translation>
    </message>
    <message>
        <source>the size table lists %1 samples but holds fewer</source>
        <translation>de groottetabel noemt %1 samples maar bevat er minder</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's video decodes: its media data is damaged</source>
        <translation>de moviebox is gekopieerd, maar geen video van de opname is te decoderen: de mediadata zijn beschadigd</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's sound decodes: its media data is damaged</source>
        <translation>de moviebox is gekopieerd, maar geen geluid van de opname is te decoderen: de mediadata zijn beschadigd</translation>
    </message>
    <message>
        <source>the video's decoder set-up (its parameter sets) was lost</source>
        <translation>de decoderinstellingen van de video (de parametersets) zijn verloren gegaan</translation>
    </message>
    <message>
        <source>the tables were lost and the streams' kinds cannot be read</source>
        <translation>de tabellen zijn verloren gegaan en de soort van de streams is niet te lezen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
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
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Geavanceerd herstel</translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation>Gebruik deze optie om zwaar beschadigde video’s te herstellen. </translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation>Klik op ‘Volgende’ om een voorbeeldvideo van hetzelfde formaat toe te voegen, opgenomen met hetzelfde apparaat.</translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation>De voorbeeldvideo en de beschadigde video blijven tijdens het herstel ongewijzigd.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Herstellen</translation>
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
        <translation>Hiermee worden de herstelresultaten gewist.
Wilt u teruggaan naar het vorige scherm?</translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>corvidane::InfoMessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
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
        <translation>Bestanden die al in de lijst staan, worden overgeslagen.</translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation>Veltran Corvidane is al actief.</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation>Bestand toevoegen</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation>Voorbeeldvideo toevoegen:</translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation>Toepassen op alle bestanden van hetzelfde formaat.</translation>
    </message>
    <message>
        <source>Sample video</source>
        <translation>Voorbeeldvideo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceRepairedDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation>Videobestand met succes hersteld!</translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation>Hersteld bestand op de bronlocatie opslaan.</translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation>Bestand op een andere locatie opslaan.</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Doelmap</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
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
        <translation>Wilt u het huidige proces stoppen?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Het proces kan vanaf dit punt niet worden hervat. Alle wijzigingen gaan verloren. </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>corvidane::VideoRepairWindow</name>
    <message>
        <source>Add File</source>
        <translation>Bestand toevoegen</translation>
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
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation>Lijst met videobestanden</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Totale voortgang</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>Wat is een referentiebestand?</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Klik hier</translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>Herstelde bestanden worden opgeslagen op de locatie van het bronbestand.</translation>
    </message>
    <message>
        <source>To change location</source>
        <translation>om de locatie te wijzigen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Talen</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Meer hulpmiddelen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>Video’s toevoegen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Herstelde bestanden opslaan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Repair Photo</source>
        <translation>Foto herstellen</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Foto terughalen</translation>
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
        <translation>Herstel voltooid</translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation>Klik op ‘Herstelde bestanden opslaan’ om uw herstelde video’s op te slaan. Klik op ‘Voorbeeld’ in de kolom Actie om ze te bekijken. </translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation>Geavanceerd herstel bezig</translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation>Even geduld, het geavanceerde herstel is bezig.</translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation>Geselecteerde video’s worden hersteld</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>Dit kan even duren, afhankelijk van het aantal video’s en hun grootte. Wacht tot het proces is voltooid.</translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>Voeg beschadigde video’s toe om te herstellen</translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation>Herstel uw video’s</translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>Klik op ‘Herstellen’ om beschadigde video’s te herstellen. Dit kan even duren, afhankelijk van het aantal en de grootte van de video’s</translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation>Herstelresultaten</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>Gedeeltelijk hersteld</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation>Actie vereist</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Afgebroken</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Het programma kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Bestandsnaam</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Pad</translation>
    </message>
    <message>
        <source> Size (MB)</source>
        <translation> Grootte (MB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Gewijzigd op</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Gemaakt op</translation>
    </message>
    <message>
        <source>  Path</source>
        <translation>  Pad</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> Status</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> Actie</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Geavanceerd herstel</translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation>Bezig met herstellen: </translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation>Herstel voltooid.
Bekijk de kolom ‘Status’ voor het resultaat.</translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation>Het proces stopt nadat het huidige bestand is verwerkt.</translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation>Wilt u het proces stoppen?</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Wilt u het huidige proces stoppen?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Het proces kan vanaf dit punt niet worden hervat. Alle wijzigingen gaan verloren. </translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>Deze video is zwaar beschadigd. Voer geavanceerd herstel uit voordat u hem opslaat.</translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation>Het bestand is leeg; er is geen video om te herstellen.</translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation>Dit is geen geldig videobestand.</translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation>Deze video is zwaar beschadigd en kan niet worden hersteld.</translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation>Er is geen videospeler gevonden. Installeer mpv of ffplay om herstelde video's te bekijken.</translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>De videospeler kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation>Even geduld, de herstelde bestanden worden opgeslagen.</translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation>Er is geen hersteld bestand geselecteerd, dus er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation>Herstelde bestanden met succes opgeslagen.</translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation>Deze herstelde bestanden konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>Toepassing actief! 
Stop het huidige proces om af te sluiten.</translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation>Even geduld, de herstelde bestanden worden opgeslagen.</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>Wilt u vóór het afsluiten geavanceerd herstel uitvoeren op de zwaar beschadigde bestanden?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>Wilt u geavanceerd herstel uitvoeren op de zwaar beschadigde video voordat u deze pagina verlaat?</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Hiermee worden de herstelresultaten gewist.
Wilt u teruggaan naar het vorige scherm?</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Leeg bestand</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Bestand ontbreekt</translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation>De video staat niet meer op de plek waar hij is toegevoegd, dus er valt niets te herstellen.</translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation>Geen video</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>Niet hersteld: %1</translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation>Het herstel is mislukt: %1</translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation>Het herstel is mislukt voor %1 van %2 video's.
Bekijk de kolom ‘Status’ voor de reden.</translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation>Herstel gestopt</translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation>De kolom ‘Status’ toont wat er met elke video is gebeurd. Klik op ‘Herstelde bestanden opslaan’ om de video's op te slaan die vóór het stoppen zijn hersteld.</translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation>Geavanceerd herstel mislukt</translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation>De voorbeeldvideo hielp niet: de reden staat onder elke video die niet is hersteld. Een voorbeeld opgenomen met dezelfde camera en instellingen kan helpen.</translation>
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
        <translation> Herstel voltooid.</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>Wat is een referentiebestand?</translation>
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
        <translation>er bestaat een bestand met die naam en het is behouden</translation>
    </message>
    <message>
        <source>the repaired copy cannot be read</source>
        <translation>de gerepareerde kopie kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the destination is full</source>
        <translation>de bestemming is vol</translation>
    </message>
    <message>
        <source>the copy failed</source>
        <translation>het kopiëren is mislukt</translation>
    </message>
</context>
</TS>
