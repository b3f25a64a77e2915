<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="it">
<context>
    <name>corvidane::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>the path is a folder, not a video</source>
        <translation>il percorso è una cartella, non un video</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>il percorso non è un file normale</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file is too large for the memory available</source>
        <translation>il file è troppo grande per la memoria disponibile</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>the file cannot be read at byte %1: %2</source>
        <translation>impossibile leggere il file al byte %1: %2</translation>
    </message>
    <message>
        <source>the file is not a video: %1</source>
        <translation>il file non è un video: %1</translation>
    </message>
    <message>
        <source>nothing in it belongs to a video</source>
        <translation>nulla al suo interno appartiene a un video</translation>
    </message>
    <message>
        <source>nothing in it belongs to an AVI file</source>
        <translation>nulla al suo interno appartiene a un file AVI</translation>
    </message>
    <message>
        <source>no box of an MP4 or QuickTime file was found</source>
        <translation>nessun box di un file MP4 o QuickTime trovato</translation>
    </message>
    <message>
        <source>its movie box lists no video or sound track</source>
        <translation>il suo box movie non elenca tracce video o audio</translation>
    </message>
    <message>
        <source>the movie box is missing</source>
        <translation>manca il box movie</translation>
    </message>
    <message>
        <source>needs a reference video</source>
        <translation>serve un video di riferimento</translation>
    </message>
    <message>
        <source>no movie box and no media data were found</source>
        <translation>non sono stati trovati né il box movie né dati multimediali</translation>
    </message>
    <message>
        <source>the sample video cannot be used: %1</source>
        <translation>il video di esempio non è utilizzabile: %1</translation>
    </message>
    <message>
        <source>the repair of this container is not available in this version</source>
        <translation>la riparazione di questo contenitore non è disponibile in questa versione</translation>
    </message>
    <message>
        <source>the work folder cannot be written</source>
        <translation>impossibile scrivere nella cartella di lavoro</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>the log cannot be written</source>
        <translation>impossibile scrivere il registro</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>impossibile scrivere il file riparato</translation>
    </message>
    <message>
        <source>no video data was found</source>
        <translation>nessun dato video trovato</translation>
    </message>
    <message>
        <source>no video frames were found in the file</source>
        <translation>nessun fotogramma video trovato nel file</translation>
    </message>
    <message>
        <source>no video packets were found in the file</source>
        <translation>nessun pacchetto video trovato nel file</translation>
    </message>
    <message>
        <source>no sequence header survived</source>
        <translation>nessuna intestazione di sequenza si è conservata</translation>
    </message>
    <message>
        <source>no video stream header survived</source>
        <translation>nessuna intestazione di flusso video si è conservata</translation>
    </message>
    <message>
        <source>the track list did not survive</source>
        <translation>l'elenco delle tracce non si è conservato</translation>
    </message>
    <message>
        <source>the ASF header did not survive</source>
        <translation>l'intestazione ASF non si è conservata</translation>
    </message>
    <message>
        <source>the decoder set-up of the streams was lost</source>
        <translation>la configurazione del decoder dei flussi è andata persa</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>impossibile leggere il file danneggiato</translation>
    </message>
    <message>
        <source>none of the recording's samples survives: they lie in wiped bytes (zeros)</source>
        <translation>nessun campione della registrazione si è conservato: si trovano in byte cancellati (zeri)</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB, more than one AVI can hold</source>
        <translation>il file riparato supererebbe 4 GiB, più di quanto possa contenere un AVI</translation>
    </message>
    <message>
        <source>the reference video has no movie box</source>
        <translation>il video di riferimento non ha un box movie</translation>
    </message>
    <message>
        <source>the reference video has no video track</source>
        <translation>il video di riferimento non ha una traccia video</translation>
    </message>
    <message>
        <source>the sample video gives no frame rate</source>
        <translation>il video di esempio non indica la frequenza dei fotogrammi</translation>
    </message>
    <message>
        <source>no data packets were found in the file</source>
        <translation>nessun pacchetto di dati trovato nel file</translation>
    </message>
    <message>
        <source>no clusters of media data were found in the file</source>
        <translation>nessun cluster di dati multimediali trovato nel file</translation>
    </message>
    <message>
        <source>no transport packets of audio or video were found in the file</source>
        <translation>nessun pacchetto di trasporto audio o video trovato nel file</translation>
    </message>
    <message>
        <source>no whole unit of audio or video was found in the file</source>
        <translation>nessuna unità audio o video completa trovata nel file</translation>
    </message>
    <message>
        <source>no video tags were found in the file</source>
        <translation>nessun tag video trovato nel file</translation>
    </message>
    <message>
        <source>the repaired copy is missing or empty</source>
        <translation>la copia riparata manca o è vuota</translation>
    </message>
    <message>
        <source>the repair of this video did not start</source>
        <translation>la riparazione di questo video non è iniziata</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>non è stato indicato alcun motivo</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file</source>
        <translation>nel file danneggiato non è stato trovato alcun video %1 come quello del video di riferimento</translation>
    </message>
    <message>
        <source>no video of the reference video's codec (%1) was found in the damaged file</source>
        <translation>nel file danneggiato non è stato trovato alcun video con il codec del video di riferimento (%1)</translation>
    </message>
    <message>
        <source>its pictures do not fit the sample's settings (other camera or settings)</source>
        <translation>le sue immagini non corrispondono alle impostazioni dell'esempio (altra fotocamera o impostazioni)</translation>
    </message>
    <message>
        <source>its movie box cannot be read</source>
        <translation>il suo box movie non è leggibile</translation>
    </message>
    <message>
        <source>its sample tables cannot be read</source>
        <translation>le sue tabelle dei campioni non sono leggibili</translation>
    </message>
    <message>
        <source>the reference video carries no decoder set-up</source>
        <translation>il video di riferimento non contiene la configurazione del decoder</translation>
    </message>
    <message>
        <source>the reference video's codec (%1) cannot guide this rebuild</source>
        <translation>il codec del video di riferimento (%1) non può guidare questa ricostruzione</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for this video</source>
        <translation>il video di esempio non contiene la configurazione del decoder per questo video</translation>
    </message>
    <message>
        <source>the sample video has no video sample description</source>
        <translation>il video di esempio non ha una descrizione dei campioni video</translation>
    </message>
    <message>
        <source>the rebuilt movie holds no samples</source>
        <translation>il filmato ricostruito non contiene campioni</translation>
    </message>
    <message>
        <source>the movie cannot be written</source>
        <translation>impossibile scrivere il filmato</translation>
    </message>
    <message>
        <source>no video samples were found</source>
        <translation>nessun campione video trovato</translation>
    </message>
    <message>
        <source>no complete picture follows the sequence header</source>
        <translation>nessuna immagine completa segue l'intestazione di sequenza</translation>
    </message>
    <message>
        <source>none of the recording's video decodes</source>
        <translation>nessuna immagine della registrazione si decodifica</translation>
    </message>
    <message>
        <source>none of the recording's video decodes, even with the sample video</source>
        <translation>nessuna immagine della registrazione si decodifica, nemmeno con il video di esempio</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes</source>
        <translation>nessun audio della registrazione si decodifica</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes, even with the sample video</source>
        <translation>nessun audio della registrazione si decodifica, nemmeno con il video di esempio</translation>
    </message>
    <message>
        <source>Repaired without %1: %2</source>
        <translation>Riparato senza %1: %2</translation>
    </message>
    <message>
        <source>its sound</source>
        <translation>il suo audio</translation>
    </message>
    <message>
        <source>its second sound track</source>
        <translation>la sua seconda traccia audio</translation>
    </message>
    <message>
        <source>its sound track %1</source>
        <translation>la sua traccia audio %1</translation>
    </message>
    <message>
        <source>its video track %1</source>
        <translation>la sua traccia video %1</translation>
    </message>
    <message>
        <source>its chapters</source>
        <translation>i suoi capitoli</translation>
    </message>
    <message>
        <source>its subtitles</source>
        <translation>i suoi sottotitoli</translation>
    </message>
    <message>
        <source>its time code</source>
        <translation>il suo timecode</translation>
    </message>
    <message>
        <source>its telemetry</source>
        <translation>la sua telemetria</translation>
    </message>
    <message>
        <source>its metadata</source>
        <translation>i suoi metadati</translation>
    </message>
    <message>
        <source>its %1 track</source>
        <translation>la sua traccia %1</translation>
    </message>
    <message>
        <source>%1 sound is not rebuilt</source>
        <translation>l'audio %1 non viene ricostruito</translation>
    </message>
    <message>
        <source>the %1 sound of sound track %2 is not rebuilt</source>
        <translation>l'audio %1 della traccia audio %2 non viene ricostruito</translation>
    </message>
    <message>
        <source>a further video track is not rebuilt</source>
        <translation>un'ulteriore traccia video non viene ricostruita</translation>
    </message>
    <message>
        <source>a chapter track (%1) is not rebuilt</source>
        <translation>una traccia dei capitoli (%1) non viene ricostruita</translation>
    </message>
    <message>
        <source>a subtitle track (%1) is not rebuilt</source>
        <translation>una traccia dei sottotitoli (%1) non viene ricostruita</translation>
    </message>
    <message>
        <source>a time code track is not rebuilt</source>
        <translation>una traccia timecode non viene ricostruita</translation>
    </message>
    <message>
        <source>a camera telemetry track (gpmd) is not rebuilt</source>
        <translation>una traccia di telemetria della fotocamera (gpmd) non viene ricostruita</translation>
    </message>
    <message>
        <source>a metadata track (%1) is not rebuilt</source>
        <translation>una traccia di metadati (%1) non viene ricostruita</translation>
    </message>
    <message>
        <source>a %1 track is not rebuilt</source>
        <translation>una traccia %1 non viene ricostruita</translation>
    </message>
    <message>
        <source>their samples all lay in wiped bytes</source>
        <translation>tutti i loro campioni si trovavano in byte cancellati</translation>
    </message>
    <message>
        <source>Repaired, but the movie cannot be read back</source>
        <translation>Riparato, ma il filmato non può essere riletto</translation>
    </message>
    <message>
        <source>Repaired, but the rebuilt movie cannot be read back</source>
        <translation>Riparato, ma il filmato ricostruito non può essere riletto</translation>
    </message>
    <message>
        <source>Repaired, but its first %1 pictures decode with %2 errors</source>
        <translation>Riparato, ma le sue prime %1 immagini si decodificano con %2 errori</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its sound frames do not decode</source>
        <translation>Riparato, ma %1 dei suoi frame audio non si decodificano</translation>
    </message>
    <message>
        <source>Repaired, but the %1 pictures checked (its first seconds, its last ones and those beside each place it was joined) decode with %2 errors</source>
        <translation>Riparato, ma le %1 immagini controllate (i primi secondi, gli ultimi e quelle vicine a ogni punto di giunzione) si decodificano con %2 errori</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped bytes its pictures resume at an I picture that is no IDR picture (an open group of pictures): players may leave out or misplace some of the pictures after it</source>
        <translation>Riparato, ma dopo i byte cancellati le sue immagini riprendono da un'immagine I che non è IDR (un gruppo di immagini aperto): i lettori possono omettere o collocare male alcune immagini successive</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped stretch at byte %1 its pictures are left out up to the next IDR picture: its groups of pictures are open (I pictures that are no IDR picture)</source>
        <translation>Riparato, ma dopo il tratto cancellato al byte %1 le sue immagini sono omesse fino alla successiva immagine IDR: i suoi gruppi di immagini sono aperti (immagini I che non sono IDR)</translation>
    </message>
    <message>
        <source>Repaired, but its sound after the wiped stretch at byte %1 plays early by the time the stretch took</source>
        <translation>Riparato, ma il suo audio dopo il tratto cancellato al byte %1 è in anticipo della durata del tratto</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, from %3 s to %4 s</source>
        <translation>Riparato, ma %1 delle sue %2 immagini sono perse, da %3 s a %4 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>Riparato, ma %1 delle sue %2 immagini sono perse, in %3 tratti da %4 s a %5 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s</source>
        <translation>Riparato, ma %1 dei suoi %2 frame audio sono persi, da %3 s a %4 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>Riparato, ma %1 dei suoi %2 frame audio sono persi, in %3 tratti da %4 s a %5 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its pictures are shown at other times than in the recording, the first at %2 s</source>
        <translation>Riparato, ma %1 delle sue immagini sono mostrate in momenti diversi rispetto alla registrazione, la prima a %2 s</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s early against its pictures from %2 s on</source>
        <translation>Riparato, ma il suo audio è riprodotto %1 s in anticipo rispetto alle immagini da %2 s in poi</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s late against its pictures from %2 s on</source>
        <translation>Riparato, ma il suo audio è riprodotto %1 s in ritardo rispetto alle immagini da %2 s in poi</translation>
    </message>
    <message>
        <source>Repaired, but about %1 pictures were lost in wiped stretches from %2 s on (the time they took is estimated)</source>
        <translation>Riparato, ma circa %1 immagini sono andate perse in tratti cancellati da %2 s in poi (la loro durata è stimata)</translation>
    </message>
    <message>
        <source>Repaired, but the sound of its first %1 s was lost with its head (the time it took is estimated)</source>
        <translation>Riparato, ma l'audio dei suoi primi %1 s è andato perso con l'inizio (la sua durata è stimata)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its camera stored them</source>
        <translation>Riparato, ma il momento in cui l'audio inizia dopo le immagini (%1 s) è stimato da come la videocamera li ha salvati</translation>
    </message>
    <message>
        <source>Repaired, but pictures before the place it was cut at were left out (%1 NAL units)</source>
        <translation>Riparato, ma alcune immagini prima del punto in cui è stato tagliato sono state tralasciate (%1 unità NAL)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (at least %1 s) is estimated from the sample video, cut from another place of the recording</source>
        <translation>Riparato, ma il momento in cui il suo audio inizia dopo le immagini (almeno %1 s) è stimato dal video campione, tagliato da un altro punto della registrazione</translation>
    </message>
    <message>
        <source>Repaired, but the time the wiped stretch at byte %1 took is estimated (its pictures come at a varying rate): what follows it plays in step, but may play early or late</source>
        <translation>Riparato, ma la durata del tratto cancellato al byte %1 è stimata (le sue immagini arrivano a una cadenza variabile): ciò che segue è sincronizzato, ma può essere in anticipo o in ritardo</translation>
    </message>
    <message>
        <source>Repaired, but the time of its sound after the wiped stretch at byte %1, where its media data ends, is estimated: the stretch may have taken sound before it</source>
        <translation>Riparato, ma il momento del suo suono dopo il tratto cancellato al byte %1, dove finiscono i suoi dati multimediali, è stimato: il tratto può aver preso del suono prima di esso</translation>
    </message>
    <message>
        <source>Repaired, but from %1 s on the time of each picture is estimated (its pictures come at a varying rate)</source>
        <translation>Riparato, ma da %1 s in poi il momento di ogni immagine è stimato (le sue immagini arrivano a una cadenza variabile)</translation>
    </message>
    <message>
        <source>Repaired, but %1 bytes of its media data from byte %2 on, after a wiped stretch, were left out (no picture was found in them)</source>
        <translation>Riparato, ma %1 byte dei suoi dati multimediali dal byte %2 in poi, dopo un tratto cancellato, sono stati tralasciati (non vi è stata trovata alcuna immagine)</translation>
    </message>
    <message>
        <source>Repaired, but about %1 of its sound frames from byte %2 on, after a wiped stretch, were left out (they could not be told apart)</source>
        <translation>Riparato, ma circa %1 dei suoi frame audio dal byte %2 in poi, dopo un tratto cancellato, sono stati tralasciati (non è stato possibile distinguerli)</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it plays as silence there</source>
        <translation>Riparato, ma il suo suono si trovava in byte cancellati (zeri) da %1 s per %2 s: lì viene riprodotto come silenzio</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) up to %1 s, from %2 s or later: it plays as silence from %2 s to %1 s</source>
        <translation>Riparato, ma il suo suono si trovava in byte cancellati (zeri) fino a %1 s, da %2 s o più tardi: viene riprodotto come silenzio da %2 s a %1 s</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s, up to %2 s or earlier: it plays as silence from %1 s to %2 s</source>
        <translation>Riparato, ma il suo suono si trovava in byte cancellati (zeri) da %1 s, fino a %2 s o prima: viene riprodotto come silenzio da %1 s a %2 s</translation>
    </message>
    <message>
        <source>Repaired, but the end of its sound lay in wiped bytes (zeros) from %1 s for about %2 s: it plays as silence there, and the sound after it at a time estimated from its pictures</source>
        <translation>Riparato, ma la fine del suo suono si trovava in byte cancellati (zeri) da %1 s per circa %2 s: lì viene riprodotto come silenzio, e il suono successivo a un momento stimato dalle sue immagini</translation>
    </message>
    <message>
        <source>Repaired, but its sound from %1 s for about %2 s was lost with a wiped stretch: it plays as silence there, and the sound after it in step with its pictures</source>
        <translation>Riparato, ma il suo suono da %1 s per circa %2 s è andato perso con un tratto cancellato: lì viene riprodotto come silenzio, e il suono successivo in sincrono con le sue immagini</translation>
    </message>
    <message>
        <source>Repaired, but its sound from 0.00 s to %1 s was lost in a wiped stretch (the time it took is estimated from how its camera stored it)</source>
        <translation>Riparato, ma il suo suono da 0.00 s a %1 s è andato perso in un tratto cancellato (il tempo che occupava è stimato da come la videocamera lo ha salvato)</translation>
    </message>
    <message>
        <source>Repaired, but the last %1 bytes of its media data, the start of a picture or of a sound frame that the cut went through, were left out</source>
        <translation>Riparato, ma gli ultimi %1 byte dei suoi dati multimediali, l'inizio di un'immagine o di un frame audio attraversato dal taglio, sono stati tralasciati</translation>
    </message>
    <message>
        <source>its PCM sound does not fit the sample video's sound track (%1: other sound tracks or channels)</source>
        <translation>il suo audio PCM non corrisponde alla traccia audio del video di esempio (%1: altre tracce audio o canali)</translation>
    </message>
    <message>
        <source>Repaired, but its first run of %1 pictures is one short of its camera's chunks: the picture after them (about %2 s) was taken for sound and is lost, and pictures after it may be shown at other times</source>
        <translation>Riparato, ma la sua prima serie di %1 immagini ha un'immagine in meno dei blocchi della sua videocamera: l'immagine seguente (a circa %2 s) è stata presa per audio ed è persa, e le immagini dopo di essa possono essere mostrate in altri momenti</translation>
    </message>
    <message>
        <source>%1 s of sound by the sample's format beside %2 s of pictures</source>
        <translation>%1 s di audio secondo il formato dell'esempio contro %2 s di immagini</translation>
    </message>
    <message>
        <source>what is kept of it (%1) is the encoder's delay before its first sound, which plays nothing</source>
        <translation>ciò che ne resta (%1) è il ritardo dell'encoder prima del suo primo suono, che non riproduce nulla</translation>
    </message>
    <message>
        <source>one AAC frame</source>
        <translation>un frame AAC</translation>
    </message>
    <message>
        <source>%1 AAC frames</source>
        <translation>%1 frame AAC</translation>
    </message>
    <message>
        <source>its %1 sound is not rebuilt, and %2 of %3 picture units could not be told apart from that sound</source>
        <translation>il suo audio %1 non viene ricostruito, e %2 di %3 unità di immagine non sono state distinte da quell'audio</translation>
    </message>
    <message>
        <source>%1 of %2 picture units do not fit the reference (other camera or settings)</source>
        <translation>%1 di %2 unità di immagine non corrispondono al riferimento (altra fotocamera o impostazioni)</translation>
    </message>
    <message>
        <source>%1 ends with %2 bytes that are no box</source>
        <translation>%1 termina con %2 byte che non formano un box</translation>
    </message>
    <message>
        <source>a 64-bit box size past the end of %1</source>
        <translation>una dimensione di box a 64 bit oltre la fine di %1</translation>
    </message>
    <message>
        <source>a picture of more than 4 GiB was found</source>
        <translation>è stata trovata un'immagine di oltre 4 GiB</translation>
    </message>
    <message>
        <source>a stretch left out lasts too long for its track's time table</source>
        <translation>un tratto omesso dura troppo per la tabella dei tempi della sua traccia</translation>
    </message>
    <message>
        <source>box '%1' at %2 has size %3, which does not fit in %4</source>
        <translation>il box '%1' a %2 ha dimensione %3, che non rientra in %4</translation>
    </message>
    <message>
        <source>box '%1' at %2 is too short</source>
        <translation>il box '%1' a %2 è troppo corto</translation>
    </message>
    <message>
        <source>box '%1' holds %2 bytes for %3 entries</source>
        <translation>il box '%1' contiene %2 byte per %3 voci</translation>
    </message>
    <message>
        <source>boxes nested too deep</source>
        <translation>box annidati troppo in profondità</translation>
    </message>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>impossibile avviare ffmpeg</translation>
    </message>
    <message>
        <source>ffmpeg did not finish in time</source>
        <translation>ffmpeg non ha finito in tempo</translation>
    </message>
    <message>
        <source>ffmpeg failed: %1</source>
        <translation>ffmpeg non è riuscito: %1</translation>
    </message>
    <message>
        <source>ffmpeg was not found at %1</source>
        <translation>ffmpeg non è stato trovato in %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output</source>
        <translation>ffmpeg non ha scritto alcun output</translation>
    </message>
    <message>
        <source>its fragments' tables cannot be read</source>
        <translation>le tabelle dei suoi frammenti non possono essere lette</translation>
    </message>
    <message>
        <source>its sample tables do not agree: %1</source>
        <translation>le sue tabelle dei campioni non concordano: %1</translation>
    </message>
    <message>
        <source>its tables lead to zeroed bytes</source>
        <translation>le sue tabelle portano a byte azzerati</translation>
    </message>
    <message>
        <source>its tables list samples inside the movie box</source>
        <translation>le sue tabelle elencano campioni all'interno del box del filmato</translation>
    </message>
    <message>
        <source>its tables list samples past the end of the file</source>
        <translation>le sue tabelle elencano campioni oltre la fine del file</translation>
    </message>
    <message>
        <source>its tracks list the same bytes</source>
        <translation>le sue tracce elencano gli stessi byte</translation>
    </message>
    <message>
        <source>its video chunk %1 (at byte %2) lies in zeroed bytes</source>
        <translation>il suo blocco video %1 (al byte %2) si trova in byte azzerati</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file (no key picture among the units found)</source>
        <translation>nel file danneggiato non è stato trovato alcun video %1 come quello del video di riferimento (nessuna immagine chiave tra le unità trovate)</translation>
    </message>
    <message>
        <source>no media data box</source>
        <translation>nessun box di dati multimediali</translation>
    </message>
    <message>
        <source>no movie box</source>
        <translation>nessun box del filmato</translation>
    </message>
    <message>
        <source>none of the recording's video decodes: its pictures lie in wiped bytes (zeros) or need a key picture that does</source>
        <translation>nessun video della registrazione si decodifica: le sue immagini si trovano in byte cancellati (zeri) o richiedono un'immagine chiave che vi si trova</translation>
    </message>
    <message>
        <source>the %1 track has a time scale of 0</source>
        <translation>la traccia %1 ha una scala temporale pari a 0</translation>
    </message>
    <message>
        <source>the %1 track lacks one of its sample tables</source>
        <translation>alla traccia %1 manca una delle sue tabelle dei campioni</translation>
    </message>
    <message>
        <source>the %1 track's chunk %2 (%3 bytes at %4) lies outside the media data</source>
        <translation>il blocco %2 della traccia %1 (%3 byte a %4) si trova fuori dai dati multimediali</translation>
    </message>
    <message>
        <source>the %1 track's chunks hold %2 samples, its size table %3</source>
        <translation>i blocchi della traccia %1 contengono %2 campioni, la sua tabella delle dimensioni %3</translation>
    </message>
    <message>
        <source>the %1 track's composition offsets cover %2 samples of %3</source>
        <translation>gli offset di composizione della traccia %1 coprono %2 campioni su %3</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk entries are out of order</source>
        <translation>le voci campione-blocco della traccia %1 sono fuori ordine</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk table maps %2 of its %3 chunks</source>
        <translation>la tabella campione-blocco della traccia %1 mappa %2 dei suoi %3 blocchi</translation>
    </message>
    <message>
        <source>the %1 track's time-to-sample table covers %2 samples of %3</source>
        <translation>la tabella tempo-campione della traccia %1 copre %2 campioni su %3</translation>
    </message>
    <message>
        <source>the bytes of its sound's samples are not known</source>
        <translation>i byte dei campioni del suo audio non sono noti</translation>
    </message>
    <message>
        <source>the chunk offset box holds %1 bytes for %2 chunks</source>
        <translation>il box degli offset dei blocchi contiene %1 byte per %2 blocchi</translation>
    </message>
    <message>
        <source>the composition offsets do not match the video samples</source>
        <translation>gli offset di composizione non corrispondono ai campioni video</translation>
    </message>
    <message>
        <source>the damaged file cannot be read at byte %1</source>
        <translation>il file danneggiato non può essere letto al byte %1</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>the log cannot be read</source>
        <translation>il registro non può essere letto</translation>
    </message>
    <message>
        <source>the media data box is larger than its size field can say</source>
        <translation>il box dei dati multimediali è più grande di quanto il suo campo dimensione possa indicare</translation>
    </message>
    <message>
        <source>the movie box made from its tables is not sound: %1</source>
        <translation>il box del filmato creato dalle sue tabelle non è integro: %1</translation>
    </message>
    <message>
        <source>the rebuilt file cannot be read</source>
        <translation>il file ricostruito non può essere letto</translation>
    </message>
    <message>
        <source>the rebuilt movie box is not sound: %1</source>
        <translation>il box del filmato ricostruito non è integro: %1</translation>
    </message>
    <message>
        <source>the reference video's NAL length fields are not 4 bytes long</source>
        <translation>i campi di lunghezza NAL del video di riferimento non sono lunghi 4 byte</translation>
    </message>
    <message>
        <source>the reference video's media data holds no NAL units</source>
        <translation>i dati multimediali del video di riferimento non contengono unità NAL</translation>
    </message>
    <message>
        <source>the reference video's sound (AAC) cannot be told apart from the pictures of its codec (%1)</source>
        <translation>l'audio del video di riferimento (AAC) non può essere distinto dalle immagini del suo codec (%1)</translation>
    </message>
    <message>
        <source>the sample video has %1 sound tracks, whose frames this rebuild cannot tell apart</source>
        <translation>il video di esempio ha %1 tracce audio, i cui fotogrammi questa ricostruzione non sa distinguere</translation>
    </message>
    <message>
        <source>the sample video has no AVI video stream header</source>
        <translation>il video di esempio non ha un'intestazione di flusso video AVI</translation>
    </message>
    <message>
        <source>the sample video has no Matroska track list</source>
        <translation>il video di esempio non ha un elenco di tracce Matroska</translation>
    </message>
    <message>
        <source>the sample video has no usable ASF header</source>
        <translation>il video di esempio non ha un'intestazione ASF utilizzabile</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for these streams</source>
        <translation>il video di esempio non contiene la configurazione del decodificatore per questi flussi</translation>
    </message>
    <message>
        <source>the sample video holds no sequence header</source>
        <translation>il video di esempio non contiene un'intestazione di sequenza</translation>
    </message>
    <message>
        <source>the sample video's sound description gives no frame size</source>
        <translation>la descrizione audio del video di esempio non indica la dimensione dei fotogrammi</translation>
    </message>
    <message>
        <source>the sample-to-chunk box holds %1 bytes for %2 entries</source>
        <translation>il box campione-blocco contiene %1 byte per %2 voci</translation>
    </message>
    <message>
        <source>the size table lists %1 samples but holds fewer</source>
        <translation>la tabella delle dimensioni elenca %1 campioni ma ne contiene meno</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's video decodes: its media data is damaged</source>
        <translation>il box del filmato è stato copiato, ma nessun video della registrazione si decodifica: i suoi dati multimediali sono danneggiati</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's sound decodes: its media data is damaged</source>
        <translation>il box del filmato è stato copiato, ma nessun audio della registrazione si decodifica: i suoi dati multimediali sono danneggiati</translation>
    </message>
    <message>
        <source>the video's decoder set-up (its parameter sets) was lost</source>
        <translation>la configurazione del decodificatore del video (i suoi set di parametri) è andata persa</translation>
    </message>
    <message>
        <source>the tables were lost and the streams' kinds cannot be read</source>
        <translation>le tabelle sono andate perse e i tipi dei flussi non possono essere letti</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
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
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Ulteriori informazioni</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Riparazione avanzata</translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation>Usa questa opzione per riparare video gravemente danneggiati. </translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation>Fai clic su «Avanti» per aggiungere un video di esempio dello stesso formato, girato con lo stesso dispositivo.</translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation>Il video di esempio e quello danneggiato restano invariati durante la riparazione.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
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
        <translation>Questa azione cancellerà i risultati della riparazione.
Vuoi tornare alla schermata precedente?</translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>corvidane::InfoMessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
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
        <translation>I file già presenti nell’elenco verranno ignorati.</translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation>Veltran Corvidane è già in esecuzione.</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation>Aggiungi un video di esempio:</translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation>Applica a tutti i file dello stesso formato.</translation>
    </message>
    <message>
        <source>Sample video</source>
        <translation>Video di esempio</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceRepairedDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation>File video riparato correttamente!</translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation>Salva il file riparato nella posizione di origine.</translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation>Salva il file in un’altra posizione.</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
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
        <translation>Vuoi interrompere il processo in corso?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Il processo non potrà riprendere da questo punto. Tutte le modifiche andranno perse. </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>corvidane::VideoRepairWindow</name>
    <message>
        <source>Add File</source>
        <translation>Aggiungi file</translation>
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
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation>Elenco dei file video</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Avanzamento totale</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>Che cos’è un file di riferimento?</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Fai clic qui</translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>I file riparati verranno salvati nella posizione del file di origine.</translation>
    </message>
    <message>
        <source>To change location</source>
        <translation>per cambiare posizione</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>Aggiungi video</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Salva file riparati</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>Repair Photo</source>
        <translation>Ripara foto</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Recupera foto</translation>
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
        <translation>Riparazione completata</translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation>Fai clic su «Salva file riparati» per salvare i video riparati. Fai clic su «Anteprima» nella colonna Azione per vederli. </translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation>Riparazione avanzata in corso</translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation>Attendi il termine della riparazione avanzata.</translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation>Riparazione dei video selezionati</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>L’operazione può richiedere un po’ di tempo, in base al numero e alla dimensione dei video. Attendi il completamento.</translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>Aggiungi i video danneggiati da riparare</translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation>Ripara i tuoi video</translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>Fai clic su «Ripara» per riparare i video danneggiati. L’operazione può richiedere tempo in base al numero e alla dimensione dei video</translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation>Risultati della riparazione</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>Riparato in parte</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation>Azione richiesta</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Impossibile avviare il programma: %1</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nome file</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Percorso</translation>
    </message>
    <message>
        <source> Size (MB)</source>
        <translation> Dimensione (MB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Data modifica</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Data creazione</translation>
    </message>
    <message>
        <source>  Path</source>
        <translation>  Percorso</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> Stato</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> Azione</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Riparazione avanzata</translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation>Riparazione di </translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation>Riparazione completata.
Controlla la colonna «Stato» per l’esito.</translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation>Il processo si interromperà dopo l'elaborazione del file corrente.</translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation>Vuoi interrompere il processo?</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Vuoi interrompere il processo in corso?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Il processo non potrà riprendere da questo punto. Tutte le modifiche andranno perse. </translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>Questo video è gravemente danneggiato. Esegui la riparazione avanzata prima di salvarlo.</translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation>Il file è vuoto, quindi non c'è alcun video da riparare.</translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation>Non è un file video valido.</translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation>Questo video è gravemente danneggiato e non può essere riparato.</translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation>Nessun lettore video trovato. Installa mpv o ffplay per vedere l'anteprima dei video riparati.</translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>Impossibile avviare il lettore video: %1</translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation>Attendi il salvataggio dei file riparati.</translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation>Nessun file riparato selezionato, quindi non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation>File riparati salvati correttamente.</translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation>Impossibile salvare questi file riparati: %1</translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>Applicazione in esecuzione! 
Interrompi il processo in corso per uscire.</translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation>Attendi il salvataggio dei file riparati.</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>Vuoi eseguire la riparazione avanzata dei file gravemente danneggiati prima di uscire?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>Vuoi eseguire la riparazione avanzata del video gravemente danneggiato prima di lasciare questa pagina?</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Questa azione cancellerà i risultati della riparazione.
Vuoi tornare alla schermata precedente?</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>File vuoto</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>File mancante</translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation>Il video non si trova più nella posizione da cui è stato aggiunto, quindi non c’è nulla da riparare.</translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation>Non è un video</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>Non riparato: %1</translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation>Riparazione non riuscita: %1</translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation>Riparazione non riuscita per %1 video su %2.
Controlla la colonna «Stato» per il motivo.</translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation>Riparazione interrotta</translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation>La colonna «Stato» mostra l’esito di ogni video. Fai clic su «Salva file riparati» per salvare i video riparati prima dell’interruzione.</translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation>Riparazione avanzata non riuscita</translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation>Il video di esempio non è servito: il motivo è indicato sotto ogni video non riparato. Può aiutare un esempio girato con la stessa videocamera e le stesse impostazioni.</translation>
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
        <translation> Riparazione completata.</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>Che cos’è un file di riferimento?</translation>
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
        <translation>esiste un file con questo nome ed è stato mantenuto</translation>
    </message>
    <message>
        <source>the repaired copy cannot be read</source>
        <translation>la copia riparata non può essere letta</translation>
    </message>
    <message>
        <source>the destination is full</source>
        <translation>la destinazione è piena</translation>
    </message>
    <message>
        <source>the copy failed</source>
        <translation>la copia non è riuscita</translation>
    </message>
</context>
</TS>
