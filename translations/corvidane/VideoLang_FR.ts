<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="fr">
<context>
    <name>corvidane::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n'existe pas</translation>
    </message>
    <message>
        <source>the path is a folder, not a video</source>
        <translation>le chemin est un dossier, pas une vidéo</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>le chemin n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is too large for the memory available</source>
        <translation>le fichier est trop volumineux pour la mémoire disponible</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>le fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>the file cannot be read at byte %1: %2</source>
        <translation>le fichier ne peut pas être lu à l'octet %1 : %2</translation>
    </message>
    <message>
        <source>the file is not a video: %1</source>
        <translation>le fichier n'est pas une vidéo : %1</translation>
    </message>
    <message>
        <source>nothing in it belongs to a video</source>
        <translation>rien dans le fichier n'appartient à une vidéo</translation>
    </message>
    <message>
        <source>nothing in it belongs to an AVI file</source>
        <translation>rien dans le fichier n'appartient à un fichier AVI</translation>
    </message>
    <message>
        <source>no box of an MP4 or QuickTime file was found</source>
        <translation>aucune boîte de fichier MP4 ou QuickTime trouvée</translation>
    </message>
    <message>
        <source>its movie box lists no video or sound track</source>
        <translation>sa boîte movie ne liste aucune piste vidéo ou son</translation>
    </message>
    <message>
        <source>the movie box is missing</source>
        <translation>la boîte movie est absente</translation>
    </message>
    <message>
        <source>needs a reference video</source>
        <translation>une vidéo de référence est nécessaire</translation>
    </message>
    <message>
        <source>no movie box and no media data were found</source>
        <translation>ni boîte movie ni données média trouvées</translation>
    </message>
    <message>
        <source>the sample video cannot be used: %1</source>
        <translation>la vidéo d'exemple est inutilisable : %1</translation>
    </message>
    <message>
        <source>the repair of this container is not available in this version</source>
        <translation>la réparation de ce conteneur n'est pas disponible dans cette version</translation>
    </message>
    <message>
        <source>the work folder cannot be written</source>
        <translation>le dossier de travail n'est pas accessible en écriture</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>the log cannot be written</source>
        <translation>le journal ne peut pas être écrit</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>le fichier réparé n'a pas pu être écrit</translation>
    </message>
    <message>
        <source>no video data was found</source>
        <translation>aucune donnée vidéo trouvée</translation>
    </message>
    <message>
        <source>no video frames were found in the file</source>
        <translation>aucune image vidéo trouvée dans le fichier</translation>
    </message>
    <message>
        <source>no video packets were found in the file</source>
        <translation>aucun paquet vidéo trouvé dans le fichier</translation>
    </message>
    <message>
        <source>no sequence header survived</source>
        <translation>aucun en-tête de séquence n'a survécu</translation>
    </message>
    <message>
        <source>no video stream header survived</source>
        <translation>aucun en-tête de flux vidéo n'a survécu</translation>
    </message>
    <message>
        <source>the track list did not survive</source>
        <translation>la liste des pistes n'a pas survécu</translation>
    </message>
    <message>
        <source>the ASF header did not survive</source>
        <translation>l'en-tête ASF n'a pas survécu</translation>
    </message>
    <message>
        <source>the decoder set-up of the streams was lost</source>
        <translation>la configuration du décodeur des flux a été perdue</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>le fichier endommagé ne peut pas être lu</translation>
    </message>
    <message>
        <source>none of the recording's samples survives: they lie in wiped bytes (zeros)</source>
        <translation>aucun échantillon de l'enregistrement n'a survécu : ils se trouvent dans des octets effacés (zéros)</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB, more than one AVI can hold</source>
        <translation>le fichier réparé dépasserait 4 Gio, plus qu'un AVI ne peut contenir</translation>
    </message>
    <message>
        <source>the reference video has no movie box</source>
        <translation>la vidéo de référence n'a pas de boîte movie</translation>
    </message>
    <message>
        <source>the reference video has no video track</source>
        <translation>la vidéo de référence n'a pas de piste vidéo</translation>
    </message>
    <message>
        <source>the sample video gives no frame rate</source>
        <translation>la vidéo d'exemple n'indique pas de fréquence d'images</translation>
    </message>
    <message>
        <source>no data packets were found in the file</source>
        <translation>aucun paquet de données trouvé dans le fichier</translation>
    </message>
    <message>
        <source>no clusters of media data were found in the file</source>
        <translation>aucun cluster de données média trouvé dans le fichier</translation>
    </message>
    <message>
        <source>no transport packets of audio or video were found in the file</source>
        <translation>aucun paquet de transport audio ou vidéo trouvé dans le fichier</translation>
    </message>
    <message>
        <source>no whole unit of audio or video was found in the file</source>
        <translation>aucune unité complète audio ou vidéo trouvée dans le fichier</translation>
    </message>
    <message>
        <source>no video tags were found in the file</source>
        <translation>aucune balise vidéo trouvée dans le fichier</translation>
    </message>
    <message>
        <source>the repaired copy is missing or empty</source>
        <translation>la copie réparée est absente ou vide</translation>
    </message>
    <message>
        <source>the repair of this video did not start</source>
        <translation>la réparation de cette vidéo n'a pas commencé</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>aucune raison n'a été donnée</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file</source>
        <translation>aucune vidéo %1 comme celle de la vidéo de référence n'a été trouvée dans le fichier endommagé</translation>
    </message>
    <message>
        <source>no video of the reference video's codec (%1) was found in the damaged file</source>
        <translation>aucune vidéo au codec de la vidéo de référence (%1) n'a été trouvée dans le fichier endommagé</translation>
    </message>
    <message>
        <source>its pictures do not fit the sample's settings (other camera or settings)</source>
        <translation>ses images ne correspondent pas aux réglages de l'exemple (autre caméra ou autres réglages)</translation>
    </message>
    <message>
        <source>its movie box cannot be read</source>
        <translation>sa boîte movie est illisible</translation>
    </message>
    <message>
        <source>its sample tables cannot be read</source>
        <translation>ses tables d'échantillons sont illisibles</translation>
    </message>
    <message>
        <source>the reference video carries no decoder set-up</source>
        <translation>la vidéo de référence ne contient pas de configuration du décodeur</translation>
    </message>
    <message>
        <source>the reference video's codec (%1) cannot guide this rebuild</source>
        <translation>le codec de la vidéo de référence (%1) ne peut pas guider cette reconstruction</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for this video</source>
        <translation>la vidéo d'exemple ne contient pas de configuration du décodeur pour cette vidéo</translation>
    </message>
    <message>
        <source>the sample video has no video sample description</source>
        <translation>la vidéo d'exemple n'a pas de description des échantillons vidéo</translation>
    </message>
    <message>
        <source>the rebuilt movie holds no samples</source>
        <translation>le film reconstruit ne contient aucun échantillon</translation>
    </message>
    <message>
        <source>the movie cannot be written</source>
        <translation>le film ne peut pas être écrit</translation>
    </message>
    <message>
        <source>no video samples were found</source>
        <translation>aucun échantillon vidéo trouvé</translation>
    </message>
    <message>
        <source>no complete picture follows the sequence header</source>
        <translation>aucune image complète ne suit l'en-tête de séquence</translation>
    </message>
    <message>
        <source>none of the recording's video decodes</source>
        <translation>aucune image de l'enregistrement ne se décode</translation>
    </message>
    <message>
        <source>none of the recording's video decodes, even with the sample video</source>
        <translation>aucune image de l'enregistrement ne se décode, même avec la vidéo d'exemple</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes</source>
        <translation>aucun son de l'enregistrement ne se décode</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes, even with the sample video</source>
        <translation>aucun son de l'enregistrement ne se décode, même avec la vidéo d'exemple</translation>
    </message>
    <message>
        <source>Repaired without %1: %2</source>
        <translation>Réparé sans %1 : %2</translation>
    </message>
    <message>
        <source>its sound</source>
        <translation>son son</translation>
    </message>
    <message>
        <source>its second sound track</source>
        <translation>sa deuxième piste son</translation>
    </message>
    <message>
        <source>its sound track %1</source>
        <translation>sa piste son %1</translation>
    </message>
    <message>
        <source>its video track %1</source>
        <translation>sa piste vidéo %1</translation>
    </message>
    <message>
        <source>its chapters</source>
        <translation>ses chapitres</translation>
    </message>
    <message>
        <source>its subtitles</source>
        <translation>ses sous-titres</translation>
    </message>
    <message>
        <source>its time code</source>
        <translation>son code temporel</translation>
    </message>
    <message>
        <source>its telemetry</source>
        <translation>sa télémétrie</translation>
    </message>
    <message>
        <source>its metadata</source>
        <translation>ses métadonnées</translation>
    </message>
    <message>
        <source>its %1 track</source>
        <translation>sa piste %1</translation>
    </message>
    <message>
        <source>%1 sound is not rebuilt</source>
        <translation>le son %1 n'est pas reconstruit</translation>
    </message>
    <message>
        <source>the %1 sound of sound track %2 is not rebuilt</source>
        <translation>le son %1 de la piste son %2 n'est pas reconstruit</translation>
    </message>
    <message>
        <source>a further video track is not rebuilt</source>
        <translation>une piste vidéo supplémentaire n'est pas reconstruite</translation>
    </message>
    <message>
        <source>a chapter track (%1) is not rebuilt</source>
        <translation>une piste de chapitres (%1) n'est pas reconstruite</translation>
    </message>
    <message>
        <source>a subtitle track (%1) is not rebuilt</source>
        <translation>une piste de sous-titres (%1) n'est pas reconstruite</translation>
    </message>
    <message>
        <source>a time code track is not rebuilt</source>
        <translation>une piste de code temporel n'est pas reconstruite</translation>
    </message>
    <message>
        <source>a camera telemetry track (gpmd) is not rebuilt</source>
        <translation>une piste de télémétrie de la caméra (gpmd) n'est pas reconstruite</translation>
    </message>
    <message>
        <source>a metadata track (%1) is not rebuilt</source>
        <translation>une piste de métadonnées (%1) n'est pas reconstruite</translation>
    </message>
    <message>
        <source>a %1 track is not rebuilt</source>
        <translation>une piste %1 n'est pas reconstruite</translation>
    </message>
    <message>
        <source>their samples all lay in wiped bytes</source>
        <translation>tous leurs échantillons se trouvaient dans des octets effacés</translation>
    </message>
    <message>
        <source>Repaired, but the movie cannot be read back</source>
        <translation>Réparé, mais le film ne peut pas être relu</translation>
    </message>
    <message>
        <source>Repaired, but the rebuilt movie cannot be read back</source>
        <translation>Réparé, mais le film reconstruit ne peut pas être relu</translation>
    </message>
    <message>
        <source>Repaired, but its first %1 pictures decode with %2 errors</source>
        <translation>Réparé, mais ses %1 premières images se décodent avec %2 erreurs</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its sound frames do not decode</source>
        <translation>Réparé, mais %1 de ses trames de son ne se décodent pas</translation>
    </message>
    <message>
        <source>Repaired, but the %1 pictures checked (its first seconds, its last ones and those beside each place it was joined) decode with %2 errors</source>
        <translation>Réparé, mais les %1 images vérifiées (les premières secondes, les dernières et celles voisines de chaque jointure) se décodent avec %2 erreurs</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped bytes its pictures resume at an I picture that is no IDR picture (an open group of pictures): players may leave out or misplace some of the pictures after it</source>
        <translation>Réparé, mais après les octets effacés ses images reprennent sur une image I qui n'est pas une image IDR (un groupe d'images ouvert) : les lecteurs peuvent omettre ou mal placer certaines des images suivantes</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped stretch at byte %1 its pictures are left out up to the next IDR picture: its groups of pictures are open (I pictures that are no IDR picture)</source>
        <translation>Réparé, mais après la zone effacée à l'octet %1 ses images sont omises jusqu'à l'image IDR suivante : ses groupes d'images sont ouverts (images I qui ne sont pas des images IDR)</translation>
    </message>
    <message>
        <source>Repaired, but its sound after the wiped stretch at byte %1 plays early by the time the stretch took</source>
        <translation>Réparé, mais son son après la zone effacée à l'octet %1 est joué en avance de la durée de cette zone</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, from %3 s to %4 s</source>
        <translation>Réparé, mais %1 de ses %2 images sont perdues, de %3 s à %4 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>Réparé, mais %1 de ses %2 images sont perdues, en %3 passages de %4 s à %5 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s</source>
        <translation>Réparé, mais %1 de ses %2 trames de son sont perdues, de %3 s à %4 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>Réparé, mais %1 de ses %2 trames de son sont perdues, en %3 passages de %4 s à %5 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its pictures are shown at other times than in the recording, the first at %2 s</source>
        <translation>Réparé, mais %1 de ses images sont montrées à d'autres moments que dans l'enregistrement, la première à %2 s</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s early against its pictures from %2 s on</source>
        <translation>Réparé, mais son son est joué %1 s trop tôt par rapport à ses images à partir de %2 s</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s late against its pictures from %2 s on</source>
        <translation>Réparé, mais son son est joué %1 s trop tard par rapport à ses images à partir de %2 s</translation>
    </message>
    <message>
        <source>Repaired, but about %1 pictures were lost in wiped stretches from %2 s on (the time they took is estimated)</source>
        <translation>Réparé, mais environ %1 images ont été perdues dans des passages effacés à partir de %2 s (leur durée est estimée)</translation>
    </message>
    <message>
        <source>Repaired, but the sound of its first %1 s was lost with its head (the time it took is estimated)</source>
        <translation>Réparé, mais le son de ses %1 premières secondes a été perdu avec son début (sa durée est estimée)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its camera stored them</source>
        <translation>Réparé, mais le moment où son son commence après ses images (%1 s) est estimé d’après la façon dont sa caméra les a enregistrés</translation>
    </message>
    <message>
        <source>Repaired, but pictures before the place it was cut at were left out (%1 NAL units)</source>
        <translation>Réparé, mais des images avant l'endroit où il a été coupé ont été omises (%1 unités NAL)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (at least %1 s) is estimated from the sample video, cut from another place of the recording</source>
        <translation>Réparé, mais le moment où son son commence après ses images (au moins %1 s) est estimé d’après la vidéo modèle, coupée à un autre endroit de l’enregistrement</translation>
    </message>
    <message>
        <source>Repaired, but the time the wiped stretch at byte %1 took is estimated (its pictures come at a varying rate): what follows it plays in step, but may play early or late</source>
        <translation>Réparé, mais la durée de la zone effacée à l'octet %1 est estimée (ses images arrivent à une cadence variable) : la suite est jouée en synchronisation, mais peut l'être en avance ou en retard</translation>
    </message>
    <message>
        <source>Repaired, but the time of its sound after the wiped stretch at byte %1, where its media data ends, is estimated: the stretch may have taken sound before it</source>
        <translation>Réparé, mais le moment de son son après la zone effacée à l'octet %1, où finissent ses données média, est estimé : la zone a pu emporter du son avant lui</translation>
    </message>
    <message>
        <source>Repaired, but from %1 s on the time of each picture is estimated (its pictures come at a varying rate)</source>
        <translation>Réparé, mais à partir de %1 s le moment de chaque image est estimé (ses images arrivent à une cadence variable)</translation>
    </message>
    <message>
        <source>Repaired, but %1 bytes of its media data from byte %2 on, after a wiped stretch, were left out (no picture was found in them)</source>
        <translation>Réparé, mais %1 octets de ses données multimédia à partir de l'octet %2, après une zone effacée, ont été laissés de côté (aucune image n'y a été trouvée)</translation>
    </message>
    <message>
        <source>Repaired, but about %1 of its sound frames from byte %2 on, after a wiped stretch, were left out (they could not be told apart)</source>
        <translation>Réparé, mais environ %1 de ses trames de son à partir de l'octet %2, après une zone effacée, ont été laissées de côté (elles n'ont pas pu être distinguées)</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it plays as silence there</source>
        <translation>Réparé, mais son son se trouvait dans des octets effacés (zéros) à partir de %1 s pendant %2 s : il y est joué comme du silence</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) up to %1 s, from %2 s or later: it plays as silence from %2 s to %1 s</source>
        <translation>Réparé, mais son son se trouvait dans des octets effacés (zéros) jusqu'à %1 s, à partir de %2 s ou plus tard : il est joué comme du silence de %2 s à %1 s</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s, up to %2 s or earlier: it plays as silence from %1 s to %2 s</source>
        <translation>Réparé, mais son son se trouvait dans des octets effacés (zéros) à partir de %1 s, jusqu'à %2 s ou plus tôt : il est joué comme du silence de %1 s à %2 s</translation>
    </message>
    <message>
        <source>Repaired, but the end of its sound lay in wiped bytes (zeros) from %1 s for about %2 s: it plays as silence there, and the sound after it at a time estimated from its pictures</source>
        <translation>Réparé, mais la fin de son son se trouvait dans des octets effacés (zéros) à partir de %1 s pendant environ %2 s : il y est joué comme du silence, et le son qui suit à un moment estimé d'après ses images</translation>
    </message>
    <message>
        <source>Repaired, but its sound from %1 s for about %2 s was lost with a wiped stretch: it plays as silence there, and the sound after it in step with its pictures</source>
        <translation>Réparé, mais son son à partir de %1 s pendant environ %2 s a été perdu avec une plage effacée : il y est joué comme du silence, et le son qui suit en phase avec ses images</translation>
    </message>
    <message>
        <source>Repaired, but its sound from 0.00 s to %1 s was lost in a wiped stretch (the time it took is estimated from how its camera stored it)</source>
        <translation>Réparé, mais son son de 0.00 s à %1 s a été perdu dans une plage effacée (le temps qu’il occupait est estimé d’après la façon dont sa caméra l’a enregistré)</translation>
    </message>
    <message>
        <source>Repaired, but the last %1 bytes of its media data, the start of a picture or of a sound frame that the cut went through, were left out</source>
        <translation>Réparé, mais les %1 derniers octets de ses données multimédia, le début d'une image ou d'une trame sonore que la coupure a traversée, ont été laissés de côté</translation>
    </message>
    <message>
        <source>its PCM sound does not fit the sample video's sound track (%1: other sound tracks or channels)</source>
        <translation>son son PCM ne correspond pas à la piste son de la vidéo d'exemple (%1 : autres pistes son ou canaux)</translation>
    </message>
    <message>
        <source>Repaired, but its first run of %1 pictures is one short of its camera's chunks: the picture after them (about %2 s) was taken for sound and is lost, and pictures after it may be shown at other times</source>
        <translation>Réparée, mais sa première série de %1 images a une image de moins que les blocs de sa caméra : l'image qui la suit (vers %2 s) a été prise pour du son et est perdue, et les images suivantes peuvent s'afficher à d'autres moments</translation>
    </message>
    <message>
        <source>%1 s of sound by the sample's format beside %2 s of pictures</source>
        <translation>%1 s de son selon le format de l'exemple pour %2 s d'images</translation>
    </message>
    <message>
        <source>what is kept of it (%1) is the encoder's delay before its first sound, which plays nothing</source>
        <translation>ce qui en reste (%1) est le délai de l'encodeur avant son premier son, qui ne joue rien</translation>
    </message>
    <message>
        <source>one AAC frame</source>
        <translation>une trame AAC</translation>
    </message>
    <message>
        <source>%1 AAC frames</source>
        <translation>%1 trames AAC</translation>
    </message>
    <message>
        <source>its %1 sound is not rebuilt, and %2 of %3 picture units could not be told apart from that sound</source>
        <translation>son son %1 n'est pas reconstruit, et %2 des %3 unités d'image n'ont pas pu être distinguées de ce son</translation>
    </message>
    <message>
        <source>%1 of %2 picture units do not fit the reference (other camera or settings)</source>
        <translation>%1 des %2 unités d'image ne correspondent pas à la référence (autre caméra ou autres réglages)</translation>
    </message>
    <message>
        <source>%1 ends with %2 bytes that are no box</source>
        <translation>%1 se termine par %2 octets qui ne forment pas une boîte</translation>
    </message>
    <message>
        <source>a 64-bit box size past the end of %1</source>
        <translation>une taille de boîte sur 64 bits au-delà de la fin de %1</translation>
    </message>
    <message>
        <source>a picture of more than 4 GiB was found</source>
        <translation>une image de plus de 4 Gio a été trouvée</translation>
    </message>
    <message>
        <source>a stretch left out lasts too long for its track's time table</source>
        <translation>une zone omise dure trop longtemps pour la table des temps de sa piste</translation>
    </message>
    <message>
        <source>box '%1' at %2 has size %3, which does not fit in %4</source>
        <translation>la boîte '%1' à %2 a une taille de %3, qui ne tient pas dans %4</translation>
    </message>
    <message>
        <source>box '%1' at %2 is too short</source>
        <translation>la boîte '%1' à %2 est trop courte</translation>
    </message>
    <message>
        <source>box '%1' holds %2 bytes for %3 entries</source>
        <translation>la boîte '%1' contient %2 octets pour %3 entrées</translation>
    </message>
    <message>
        <source>boxes nested too deep</source>
        <translation>boîtes imbriquées trop profondément</translation>
    </message>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>ffmpeg n'a pas pu être lancé</translation>
    </message>
    <message>
        <source>ffmpeg did not finish in time</source>
        <translation>ffmpeg n'a pas terminé à temps</translation>
    </message>
    <message>
        <source>ffmpeg failed: %1</source>
        <translation>ffmpeg a échoué : %1</translation>
    </message>
    <message>
        <source>ffmpeg was not found at %1</source>
        <translation>ffmpeg est introuvable à %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output</source>
        <translation>ffmpeg n'a rien écrit</translation>
    </message>
    <message>
        <source>its fragments' tables cannot be read</source>
        <translation>les tables de ses fragments sont illisibles</translation>
    </message>
    <message>
        <source>its sample tables do not agree: %1</source>
        <translation>ses tables d'échantillons ne concordent pas : %1</translation>
    </message>
    <message>
        <source>its tables lead to zeroed bytes</source>
        <translation>ses tables mènent à des octets mis à zéro</translation>
    </message>
    <message>
        <source>its tables list samples inside the movie box</source>
        <translation>ses tables désignent des échantillons à l'intérieur de la boîte du film</translation>
    </message>
    <message>
        <source>its tables list samples past the end of the file</source>
        <translation>ses tables désignent des échantillons au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>its tracks list the same bytes</source>
        <translation>ses pistes désignent les mêmes octets</translation>
    </message>
    <message>
        <source>its video chunk %1 (at byte %2) lies in zeroed bytes</source>
        <translation>son bloc vidéo %1 (à l'octet %2) se trouve dans des octets mis à zéro</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file (no key picture among the units found)</source>
        <translation>aucune vidéo %1 comme celle de la vidéo de référence n'a été trouvée dans le fichier endommagé (aucune image clé parmi les unités trouvées)</translation>
    </message>
    <message>
        <source>no media data box</source>
        <translation>aucune boîte de données média</translation>
    </message>
    <message>
        <source>no movie box</source>
        <translation>aucune boîte de film</translation>
    </message>
    <message>
        <source>none of the recording's video decodes: its pictures lie in wiped bytes (zeros) or need a key picture that does</source>
        <translation>aucune vidéo de l'enregistrement ne se décode : ses images se trouvent dans des octets effacés (zéros) ou dépendent d'une image clé qui s'y trouve</translation>
    </message>
    <message>
        <source>the %1 track has a time scale of 0</source>
        <translation>la piste %1 a une échelle de temps de 0</translation>
    </message>
    <message>
        <source>the %1 track lacks one of its sample tables</source>
        <translation>il manque à la piste %1 une de ses tables d'échantillons</translation>
    </message>
    <message>
        <source>the %1 track's chunk %2 (%3 bytes at %4) lies outside the media data</source>
        <translation>le bloc %2 de la piste %1 (%3 octets à %4) se trouve hors des données média</translation>
    </message>
    <message>
        <source>the %1 track's chunks hold %2 samples, its size table %3</source>
        <translation>les blocs de la piste %1 contiennent %2 échantillons, sa table des tailles %3</translation>
    </message>
    <message>
        <source>the %1 track's composition offsets cover %2 samples of %3</source>
        <translation>les décalages de composition de la piste %1 couvrent %2 échantillons sur %3</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk entries are out of order</source>
        <translation>les entrées échantillon-bloc de la piste %1 sont dans le désordre</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk table maps %2 of its %3 chunks</source>
        <translation>la table échantillon-bloc de la piste %1 couvre %2 de ses %3 blocs</translation>
    </message>
    <message>
        <source>the %1 track's time-to-sample table covers %2 samples of %3</source>
        <translation>la table temps-échantillon de la piste %1 couvre %2 échantillons sur %3</translation>
    </message>
    <message>
        <source>the bytes of its sound's samples are not known</source>
        <translation>les octets des échantillons de son son ne sont pas connus</translation>
    </message>
    <message>
        <source>the chunk offset box holds %1 bytes for %2 chunks</source>
        <translation>la boîte des positions de blocs contient %1 octets pour %2 blocs</translation>
    </message>
    <message>
        <source>the composition offsets do not match the video samples</source>
        <translation>les décalages de composition ne correspondent pas aux échantillons vidéo</translation>
    </message>
    <message>
        <source>the damaged file cannot be read at byte %1</source>
        <translation>le fichier endommagé est illisible à l'octet %1</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier est illisible</translation>
    </message>
    <message>
        <source>the log cannot be read</source>
        <translation>le journal est illisible</translation>
    </message>
    <message>
        <source>the media data box is larger than its size field can say</source>
        <translation>la boîte de données média est plus grande que ce que son champ de taille peut indiquer</translation>
    </message>
    <message>
        <source>the movie box made from its tables is not sound: %1</source>
        <translation>la boîte de film construite à partir de ses tables n'est pas saine : %1</translation>
    </message>
    <message>
        <source>the rebuilt file cannot be read</source>
        <translation>le fichier reconstruit est illisible</translation>
    </message>
    <message>
        <source>the rebuilt movie box is not sound: %1</source>
        <translation>la boîte de film reconstruite n'est pas saine : %1</translation>
    </message>
    <message>
        <source>the reference video's NAL length fields are not 4 bytes long</source>
        <translation>les champs de longueur NAL de la vidéo de référence ne font pas 4 octets</translation>
    </message>
    <message>
        <source>the reference video's media data holds no NAL units</source>
        <translation>les données média de la vidéo de référence ne contiennent aucune unité NAL</translation>
    </message>
    <message>
        <source>the reference video's sound (AAC) cannot be told apart from the pictures of its codec (%1)</source>
        <translation>le son de la vidéo de référence (AAC) ne peut pas être distingué des images de son codec (%1)</translation>
    </message>
    <message>
        <source>the sample video has %1 sound tracks, whose frames this rebuild cannot tell apart</source>
        <translation>la vidéo d'exemple a %1 pistes son, dont cette reconstruction ne peut pas distinguer les trames</translation>
    </message>
    <message>
        <source>the sample video has no AVI video stream header</source>
        <translation>la vidéo d'exemple n'a pas d'en-tête de flux vidéo AVI</translation>
    </message>
    <message>
        <source>the sample video has no Matroska track list</source>
        <translation>la vidéo d'exemple n'a pas de liste de pistes Matroska</translation>
    </message>
    <message>
        <source>the sample video has no usable ASF header</source>
        <translation>la vidéo d'exemple n'a pas d'en-tête ASF utilisable</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for these streams</source>
        <translation>la vidéo d'exemple ne contient aucun paramétrage de décodeur pour ces flux</translation>
    </message>
    <message>
        <source>the sample video holds no sequence header</source>
        <translation>la vidéo d'exemple ne contient aucun en-tête de séquence</translation>
    </message>
    <message>
        <source>the sample video's sound description gives no frame size</source>
        <translation>la description du son de la vidéo d'exemple ne donne pas de taille de trame</translation>
    </message>
    <message>
        <source>the sample-to-chunk box holds %1 bytes for %2 entries</source>
        <translation>la boîte échantillon-bloc contient %1 octets pour %2 entrées</translation>
    </message>
    <message>
        <source>the size table lists %1 samples but holds fewer</source>
        <translation>la table des tailles annonce %1 échantillons mais en contient moins</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's video decodes: its media data is damaged</source>
        <translation>la boîte du film a été copiée, mais aucune vidéo de l'enregistrement ne se décode : ses données média sont endommagées</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's sound decodes: its media data is damaged</source>
        <translation>la boîte du film a été copiée, mais aucun son de l'enregistrement ne se décode : ses données média sont endommagées</translation>
    </message>
    <message>
        <source>the video's decoder set-up (its parameter sets) was lost</source>
        <translation>le paramétrage du décodeur de la vidéo (ses jeux de paramètres) a été perdu</translation>
    </message>
    <message>
        <source>the tables were lost and the streams' kinds cannot be read</source>
        <translation>les tables ont été perdues et la nature des flux est illisible</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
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
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Réparation avancée</translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation>Utilisez cette option pour réparer les vidéos gravement endommagées. </translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation>Cliquez sur « Suivant » pour ajouter une vidéo exemple du même format, filmée avec le même appareil.</translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation>La vidéo exemple et la vidéo endommagée restent inchangées pendant la réparation.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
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
        <translation>Cette action effacera les résultats de la réparation.
Voulez-vous revenir à l’écran précédent ?</translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>corvidane::InfoMessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
        <translation>Les fichiers déjà ajoutés à la liste seront ignorés.</translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation>Veltran Corvidane est déjà en cours d’exécution.</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation>Ajouter une vidéo exemple :</translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation>Appliquer à tous les fichiers du même format.</translation>
    </message>
    <message>
        <source>Sample video</source>
        <translation>Vidéo exemple</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceRepairedDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation>Fichier vidéo réparé avec succès !</translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation>Enregistrer le fichier réparé à l’emplacement source.</translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation>Enregistrer le fichier à un autre emplacement.</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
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
        <translation>Voulez-vous arrêter le processus en cours ?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Le processus ne pourra pas reprendre à partir de ce point. Toutes les modifications seront perdues. </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>corvidane::VideoRepairWindow</name>
    <message>
        <source>Add File</source>
        <translation>Ajouter un fichier</translation>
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
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation>Liste des fichiers vidéo</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Progression globale</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>Qu’est-ce qu’un fichier de référence ?</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Cliquez ici</translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>Les fichiers réparés seront enregistrés à l'emplacement du fichier source.</translation>
    </message>
    <message>
        <source>To change location</source>
        <translation>pour changer d'emplacement</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Autres outils</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>Ajouter des vidéos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Enregistrer les fichiers</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Repair Photo</source>
        <translation>Réparer une photo</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Récupérer une photo</translation>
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
        <translation>Réparation terminée</translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation>Cliquez sur « Enregistrer les fichiers réparés » pour enregistrer vos vidéos réparées. Cliquez sur « Aperçu » dans la colonne Action pour les visionner. </translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation>Réparation avancée en cours</translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation>Veuillez patienter pendant la réparation avancée.</translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation>Réparation des vidéos sélectionnées</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>Selon le nombre de vidéos et leur taille, cela peut prendre un moment. Veuillez patienter jusqu’à la fin du processus.</translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>Ajoutez vos vidéos corrompues à réparer</translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation>Réparez vos vidéos</translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>Cliquez sur « Réparer » pour réparer les vidéos corrompues. Selon le nombre et la taille des vidéos, cela peut prendre du temps</translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation>Résultats de la réparation</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>Réparé en partie</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation>Action requise</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Impossible de lancer le programme : %1</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nom du fichier</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Chemin</translation>
    </message>
    <message>
        <source> Size (MB)</source>
        <translation> Taille (Mo)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Modifié le</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Créé le</translation>
    </message>
    <message>
        <source>  Path</source>
        <translation>  Chemin</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> État</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> Action</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Réparation avancée</translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation>Réparation de </translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation>Réparation terminée.
Consultez la colonne « État » pour voir le résultat.</translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation>Le processus s'arrêtera après le traitement du fichier en cours.</translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation>Voulez-vous arrêter le processus ?</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Voulez-vous arrêter le processus en cours ?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Le processus ne pourra pas reprendre à partir de ce point. Toutes les modifications seront perdues. </translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>Cette vidéo est gravement endommagée. Lancez la réparation avancée avant de l’enregistrer.</translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation>Le fichier est vide : il n’y a aucune vidéo à réparer.</translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation>Ce n'est pas un fichier vidéo valide.</translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation>Cette vidéo est gravement corrompue et ne peut pas être réparée.</translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation>Aucun lecteur vidéo trouvé. Installez mpv ou ffplay pour prévisualiser les vidéos réparées.</translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>Impossible de lancer le lecteur vidéo : %1</translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation>Veuillez patienter pendant l’enregistrement des fichiers réparés.</translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation>Aucun fichier réparé n'a été sélectionné : rien n'a été enregistré.</translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation>Fichiers réparés enregistrés avec succès.</translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation>Ces fichiers réparés n'ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>Application en cours d'exécution ! 
Arrêtez le processus en cours pour quitter.</translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation>Veuillez patienter pendant l'enregistrement des fichiers réparés.</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>Voulez-vous lancer la réparation avancée des fichiers gravement corrompus avant de quitter ?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>Voulez-vous lancer la réparation avancée de la vidéo gravement corrompue avant de quitter cette page ?</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Cette action effacera les résultats de la réparation.
Voulez-vous revenir à l’écran précédent ?</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Fichier vide</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation>La vidéo n’est plus à l’endroit d’où elle a été ajoutée ; il n’y a rien à réparer.</translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation>Pas une vidéo</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>Non réparé : %1</translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation>La réparation a échoué : %1</translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation>La réparation a échoué pour %1 vidéos sur %2.
Consultez la colonne « État » pour en voir la raison.</translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation>Réparation arrêtée</translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation>La colonne « État » indique ce qu’il est advenu de chaque vidéo. Cliquez sur « Enregistrer les fichiers » pour enregistrer les vidéos réparées avant l’arrêt.</translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation>Échec de la réparation avancée</translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation>La vidéo exemple n’a pas suffi : la raison figure sous chaque vidéo non réparée. Un exemple filmé avec la même caméra et les mêmes réglages peut aider.</translation>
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
        <translation> Réparation terminée.</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>Qu’est-ce qu’un fichier de référence ?</translation>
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
        <translation>un fichier de ce nom existe et a été conservé</translation>
    </message>
    <message>
        <source>the repaired copy cannot be read</source>
        <translation>la copie réparée ne peut pas être lue</translation>
    </message>
    <message>
        <source>the destination is full</source>
        <translation>la destination est pleine</translation>
    </message>
    <message>
        <source>the copy failed</source>
        <translation>la copie a échoué</translation>
    </message>
</context>
</TS>
