<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="es">
<context>
    <name>corvidane::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the path is a folder, not a video</source>
        <translation>la ruta es una carpeta, no un vídeo</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>la ruta no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is too large for the memory available</source>
        <translation>el archivo es demasiado grande para la memoria disponible</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>the file cannot be read at byte %1: %2</source>
        <translation>no se puede leer el archivo en el byte %1: %2</translation>
    </message>
    <message>
        <source>the file is not a video: %1</source>
        <translation>el archivo no es un vídeo: %1</translation>
    </message>
    <message>
        <source>nothing in it belongs to a video</source>
        <translation>nada en él pertenece a un vídeo</translation>
    </message>
    <message>
        <source>nothing in it belongs to an AVI file</source>
        <translation>nada en él pertenece a un archivo AVI</translation>
    </message>
    <message>
        <source>no box of an MP4 or QuickTime file was found</source>
        <translation>no se encontró ninguna caja de un archivo MP4 o QuickTime</translation>
    </message>
    <message>
        <source>its movie box lists no video or sound track</source>
        <translation>su caja movie no incluye pistas de vídeo ni de sonido</translation>
    </message>
    <message>
        <source>the movie box is missing</source>
        <translation>falta la caja movie</translation>
    </message>
    <message>
        <source>needs a reference video</source>
        <translation>necesita un vídeo de referencia</translation>
    </message>
    <message>
        <source>no movie box and no media data were found</source>
        <translation>no se encontraron ni caja movie ni datos multimedia</translation>
    </message>
    <message>
        <source>the sample video cannot be used: %1</source>
        <translation>no se puede usar el vídeo de muestra: %1</translation>
    </message>
    <message>
        <source>the repair of this container is not available in this version</source>
        <translation>la reparación de este contenedor no está disponible en esta versión</translation>
    </message>
    <message>
        <source>the work folder cannot be written</source>
        <translation>no se puede escribir en la carpeta de trabajo</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>the log cannot be written</source>
        <translation>no se puede escribir el registro</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>no se pudo escribir el archivo reparado</translation>
    </message>
    <message>
        <source>no video data was found</source>
        <translation>no se encontraron datos de vídeo</translation>
    </message>
    <message>
        <source>no video frames were found in the file</source>
        <translation>no se encontraron fotogramas de vídeo en el archivo</translation>
    </message>
    <message>
        <source>no video packets were found in the file</source>
        <translation>no se encontraron paquetes de vídeo en el archivo</translation>
    </message>
    <message>
        <source>no sequence header survived</source>
        <translation>no se conservó ningún encabezado de secuencia</translation>
    </message>
    <message>
        <source>no video stream header survived</source>
        <translation>no se conservó ningún encabezado de flujo de vídeo</translation>
    </message>
    <message>
        <source>the track list did not survive</source>
        <translation>la lista de pistas no se conservó</translation>
    </message>
    <message>
        <source>the ASF header did not survive</source>
        <translation>el encabezado ASF no se conservó</translation>
    </message>
    <message>
        <source>the decoder set-up of the streams was lost</source>
        <translation>se perdió la configuración del decodificador de los flujos</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>no se puede leer el archivo dañado</translation>
    </message>
    <message>
        <source>none of the recording's samples survives: they lie in wiped bytes (zeros)</source>
        <translation>no se conservó ninguna muestra de la grabación: están en bytes borrados (ceros)</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB, more than one AVI can hold</source>
        <translation>el archivo reparado superaría 4 GiB, más de lo que admite un AVI</translation>
    </message>
    <message>
        <source>the reference video has no movie box</source>
        <translation>el vídeo de referencia no tiene caja movie</translation>
    </message>
    <message>
        <source>the reference video has no video track</source>
        <translation>el vídeo de referencia no tiene pista de vídeo</translation>
    </message>
    <message>
        <source>the sample video gives no frame rate</source>
        <translation>el vídeo de muestra no indica la velocidad de fotogramas</translation>
    </message>
    <message>
        <source>no data packets were found in the file</source>
        <translation>no se encontraron paquetes de datos en el archivo</translation>
    </message>
    <message>
        <source>no clusters of media data were found in the file</source>
        <translation>no se encontraron clústeres de datos multimedia en el archivo</translation>
    </message>
    <message>
        <source>no transport packets of audio or video were found in the file</source>
        <translation>no se encontraron paquetes de transporte de audio o vídeo en el archivo</translation>
    </message>
    <message>
        <source>no whole unit of audio or video was found in the file</source>
        <translation>no se encontró ninguna unidad completa de audio o vídeo en el archivo</translation>
    </message>
    <message>
        <source>no video tags were found in the file</source>
        <translation>no se encontraron etiquetas de vídeo en el archivo</translation>
    </message>
    <message>
        <source>the repaired copy is missing or empty</source>
        <translation>la copia reparada falta o está vacía</translation>
    </message>
    <message>
        <source>the repair of this video did not start</source>
        <translation>la reparación de este vídeo no comenzó</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>no se indicó ningún motivo</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file</source>
        <translation>no se encontró en el archivo dañado ningún vídeo %1 como el del vídeo de referencia</translation>
    </message>
    <message>
        <source>no video of the reference video's codec (%1) was found in the damaged file</source>
        <translation>no se encontró en el archivo dañado ningún vídeo con el códec del vídeo de referencia (%1)</translation>
    </message>
    <message>
        <source>its pictures do not fit the sample's settings (other camera or settings)</source>
        <translation>sus imágenes no coinciden con los ajustes de la muestra (otra cámara u otros ajustes)</translation>
    </message>
    <message>
        <source>its movie box cannot be read</source>
        <translation>su caja movie no se puede leer</translation>
    </message>
    <message>
        <source>its sample tables cannot be read</source>
        <translation>sus tablas de muestras no se pueden leer</translation>
    </message>
    <message>
        <source>the reference video carries no decoder set-up</source>
        <translation>el vídeo de referencia no contiene configuración del decodificador</translation>
    </message>
    <message>
        <source>the reference video's codec (%1) cannot guide this rebuild</source>
        <translation>el códec del vídeo de referencia (%1) no puede guiar esta reconstrucción</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for this video</source>
        <translation>el vídeo de muestra no contiene configuración del decodificador para este vídeo</translation>
    </message>
    <message>
        <source>the sample video has no video sample description</source>
        <translation>el vídeo de muestra no tiene descripción de las muestras de vídeo</translation>
    </message>
    <message>
        <source>the rebuilt movie holds no samples</source>
        <translation>la película reconstruida no contiene muestras</translation>
    </message>
    <message>
        <source>the movie cannot be written</source>
        <translation>no se puede escribir la película</translation>
    </message>
    <message>
        <source>no video samples were found</source>
        <translation>no se encontraron muestras de vídeo</translation>
    </message>
    <message>
        <source>no complete picture follows the sequence header</source>
        <translation>ninguna imagen completa sigue al encabezado de secuencia</translation>
    </message>
    <message>
        <source>none of the recording's video decodes</source>
        <translation>ninguna imagen de la grabación se decodifica</translation>
    </message>
    <message>
        <source>none of the recording's video decodes, even with the sample video</source>
        <translation>ninguna imagen de la grabación se decodifica, ni siquiera con el vídeo de muestra</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes</source>
        <translation>ningún sonido de la grabación se decodifica</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes, even with the sample video</source>
        <translation>ningún sonido de la grabación se decodifica, ni siquiera con el vídeo de muestra</translation>
    </message>
    <message>
        <source>Repaired without %1: %2</source>
        <translation>Reparado sin %1: %2</translation>
    </message>
    <message>
        <source>its sound</source>
        <translation>su sonido</translation>
    </message>
    <message>
        <source>its second sound track</source>
        <translation>su segunda pista de sonido</translation>
    </message>
    <message>
        <source>its sound track %1</source>
        <translation>su pista de sonido %1</translation>
    </message>
    <message>
        <source>its video track %1</source>
        <translation>su pista de vídeo %1</translation>
    </message>
    <message>
        <source>its chapters</source>
        <translation>sus capítulos</translation>
    </message>
    <message>
        <source>its subtitles</source>
        <translation>sus subtítulos</translation>
    </message>
    <message>
        <source>its time code</source>
        <translation>su código de tiempo</translation>
    </message>
    <message>
        <source>its telemetry</source>
        <translation>su telemetría</translation>
    </message>
    <message>
        <source>its metadata</source>
        <translation>sus metadatos</translation>
    </message>
    <message>
        <source>its %1 track</source>
        <translation>su pista %1</translation>
    </message>
    <message>
        <source>%1 sound is not rebuilt</source>
        <translation>el sonido %1 no se reconstruye</translation>
    </message>
    <message>
        <source>the %1 sound of sound track %2 is not rebuilt</source>
        <translation>el sonido %1 de la pista de sonido %2 no se reconstruye</translation>
    </message>
    <message>
        <source>a further video track is not rebuilt</source>
        <translation>una pista de vídeo adicional no se reconstruye</translation>
    </message>
    <message>
        <source>a chapter track (%1) is not rebuilt</source>
        <translation>una pista de capítulos (%1) no se reconstruye</translation>
    </message>
    <message>
        <source>a subtitle track (%1) is not rebuilt</source>
        <translation>una pista de subtítulos (%1) no se reconstruye</translation>
    </message>
    <message>
        <source>a time code track is not rebuilt</source>
        <translation>una pista de código de tiempo no se reconstruye</translation>
    </message>
    <message>
        <source>a camera telemetry track (gpmd) is not rebuilt</source>
        <translation>una pista de telemetría de la cámara (gpmd) no se reconstruye</translation>
    </message>
    <message>
        <source>a metadata track (%1) is not rebuilt</source>
        <translation>una pista de metadatos (%1) no se reconstruye</translation>
    </message>
    <message>
        <source>a %1 track is not rebuilt</source>
        <translation>una pista %1 no se reconstruye</translation>
    </message>
    <message>
        <source>their samples all lay in wiped bytes</source>
        <translation>todas sus muestras estaban en bytes borrados</translation>
    </message>
    <message>
        <source>Repaired, but the movie cannot be read back</source>
        <translation>Reparado, pero la película no se puede volver a leer</translation>
    </message>
    <message>
        <source>Repaired, but the rebuilt movie cannot be read back</source>
        <translation>Reparado, pero la película reconstruida no se puede volver a leer</translation>
    </message>
    <message>
        <source>Repaired, but its first %1 pictures decode with %2 errors</source>
        <translation>Reparado, pero sus primeras %1 imágenes se decodifican con %2 errores</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its sound frames do not decode</source>
        <translation>Reparado, pero %1 de sus tramas de sonido no se decodifican</translation>
    </message>
    <message>
        <source>Repaired, but the %1 pictures checked (its first seconds, its last ones and those beside each place it was joined) decode with %2 errors</source>
        <translation>Reparado, pero las %1 imágenes comprobadas (los primeros segundos, los últimos y las de junto a cada unión) se decodifican con %2 errores</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped bytes its pictures resume at an I picture that is no IDR picture (an open group of pictures): players may leave out or misplace some of the pictures after it</source>
        <translation>Reparado, pero tras los bytes borrados sus imágenes se reanudan en una imagen I que no es IDR (un grupo de imágenes abierto): los reproductores pueden omitir o descolocar algunas imágenes siguientes</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped stretch at byte %1 its pictures are left out up to the next IDR picture: its groups of pictures are open (I pictures that are no IDR picture)</source>
        <translation>Reparado, pero tras el tramo borrado en el byte %1 sus imágenes se omiten hasta la siguiente imagen IDR: sus grupos de imágenes son abiertos (imágenes I que no son IDR)</translation>
    </message>
    <message>
        <source>Repaired, but its sound after the wiped stretch at byte %1 plays early by the time the stretch took</source>
        <translation>Reparado, pero su sonido tras el tramo borrado en el byte %1 suena adelantado lo que duraba el tramo</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, from %3 s to %4 s</source>
        <translation>Reparado, pero se han perdido %1 de sus %2 imágenes, de %3 s a %4 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>Reparado, pero se han perdido %1 de sus %2 imágenes, en %3 tramos de %4 s a %5 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s</source>
        <translation>Reparado, pero se han perdido %1 de sus %2 tramas de sonido, de %3 s a %4 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>Reparado, pero se han perdido %1 de sus %2 tramas de sonido, en %3 tramos de %4 s a %5 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its pictures are shown at other times than in the recording, the first at %2 s</source>
        <translation>Reparado, pero %1 de sus imágenes se muestran en otros momentos que en la grabación, la primera a los %2 s</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s early against its pictures from %2 s on</source>
        <translation>Reparado, pero su sonido se reproduce %1 s antes que sus imágenes a partir de %2 s</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s late against its pictures from %2 s on</source>
        <translation>Reparado, pero su sonido se reproduce %1 s después que sus imágenes a partir de %2 s</translation>
    </message>
    <message>
        <source>Repaired, but about %1 pictures were lost in wiped stretches from %2 s on (the time they took is estimated)</source>
        <translation>Reparado, pero se perdieron unas %1 imágenes en tramos borrados a partir de %2 s (su duración es estimada)</translation>
    </message>
    <message>
        <source>Repaired, but the sound of its first %1 s was lost with its head (the time it took is estimated)</source>
        <translation>Reparado, pero el sonido de sus primeros %1 s se perdió con su inicio (su duración es estimada)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its camera stored them</source>
        <translation>Reparado, pero el momento en que su sonido empieza tras sus imágenes (%1 s) se estima por cómo su cámara los guardó</translation>
    </message>
    <message>
        <source>Repaired, but pictures before the place it was cut at were left out (%1 NAL units)</source>
        <translation>Reparado, pero se omitieron imágenes anteriores al punto en que se cortó (%1 unidades NAL)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (at least %1 s) is estimated from the sample video, cut from another place of the recording</source>
        <translation>Reparado, pero el momento en que su sonido empieza tras sus imágenes (al menos %1 s) se estima a partir del vídeo de muestra, cortado de otro punto de la grabación</translation>
    </message>
    <message>
        <source>Repaired, but the time the wiped stretch at byte %1 took is estimated (its pictures come at a varying rate): what follows it plays in step, but may play early or late</source>
        <translation>Reparado, pero lo que duraba el tramo borrado en el byte %1 es una estimación (sus imágenes llegan a un ritmo variable): lo que sigue suena sincronizado, pero puede ir adelantado o retrasado</translation>
    </message>
    <message>
        <source>Repaired, but the time of its sound after the wiped stretch at byte %1, where its media data ends, is estimated: the stretch may have taken sound before it</source>
        <translation>Reparado, pero el momento de su sonido tras el tramo borrado en el byte %1, donde terminan sus datos multimedia, es una estimación: el tramo puede haberse llevado sonido anterior</translation>
    </message>
    <message>
        <source>Repaired, but from %1 s on the time of each picture is estimated (its pictures come at a varying rate)</source>
        <translation>Reparado, pero desde %1 s el momento de cada imagen es una estimación (sus imágenes llegan a un ritmo variable)</translation>
    </message>
    <message>
        <source>Repaired, but %1 bytes of its media data from byte %2 on, after a wiped stretch, were left out (no picture was found in them)</source>
        <translation>Reparado, pero %1 bytes de sus datos multimedia desde el byte %2, tras un tramo borrado, se han dejado fuera (no se encontró ninguna imagen en ellos)</translation>
    </message>
    <message>
        <source>Repaired, but about %1 of its sound frames from byte %2 on, after a wiped stretch, were left out (they could not be told apart)</source>
        <translation>Reparado, pero unos %1 de sus fotogramas de sonido desde el byte %2, tras un tramo borrado, se han dejado fuera (no se pudieron distinguir)</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it plays as silence there</source>
        <translation>Reparado, pero su sonido estaba en bytes borrados (ceros) desde %1 s durante %2 s: ahí se reproduce como silencio</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) up to %1 s, from %2 s or later: it plays as silence from %2 s to %1 s</source>
        <translation>Reparado, pero su sonido estaba en bytes borrados (ceros) hasta %1 s, desde %2 s o más tarde: se reproduce como silencio de %2 s a %1 s</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s, up to %2 s or earlier: it plays as silence from %1 s to %2 s</source>
        <translation>Reparado, pero su sonido estaba en bytes borrados (ceros) desde %1 s, hasta %2 s o antes: se reproduce como silencio de %1 s a %2 s</translation>
    </message>
    <message>
        <source>Repaired, but the end of its sound lay in wiped bytes (zeros) from %1 s for about %2 s: it plays as silence there, and the sound after it at a time estimated from its pictures</source>
        <translation>Reparado, pero el final de su sonido estaba en bytes borrados (ceros) desde %1 s durante unos %2 s: ahí se reproduce como silencio, y el sonido posterior en un momento estimado a partir de sus imágenes</translation>
    </message>
    <message>
        <source>Repaired, but its sound from %1 s for about %2 s was lost with a wiped stretch: it plays as silence there, and the sound after it in step with its pictures</source>
        <translation>Reparado, pero su sonido desde %1 s durante unos %2 s se perdió con un tramo borrado: ahí se reproduce como silencio, y el sonido posterior sincronizado con sus imágenes</translation>
    </message>
    <message>
        <source>Repaired, but its sound from 0.00 s to %1 s was lost in a wiped stretch (the time it took is estimated from how its camera stored it)</source>
        <translation>Reparado, pero su sonido de 0.00 s a %1 s se perdió en un tramo borrado (el tiempo que ocupaba se estima por cómo su cámara lo guardó)</translation>
    </message>
    <message>
        <source>Repaired, but the last %1 bytes of its media data, the start of a picture or of a sound frame that the cut went through, were left out</source>
        <translation>Reparado, pero los últimos %1 bytes de sus datos multimedia, el comienzo de una imagen o de un fotograma de sonido que el corte atravesó, se han dejado fuera</translation>
    </message>
    <message>
        <source>its PCM sound does not fit the sample video's sound track (%1: other sound tracks or channels)</source>
        <translation>su sonido PCM no encaja con la pista de sonido del vídeo de muestra (%1: otras pistas de sonido o canales)</translation>
    </message>
    <message>
        <source>Repaired, but its first run of %1 pictures is one short of its camera's chunks: the picture after them (about %2 s) was taken for sound and is lost, and pictures after it may be shown at other times</source>
        <translation>Reparado, pero su primera serie de %1 imágenes tiene una menos que los bloques de su cámara: la imagen siguiente (hacia %2 s) se tomó por sonido y se ha perdido, y las imágenes posteriores pueden mostrarse en otros momentos</translation>
    </message>
    <message>
        <source>%1 s of sound by the sample's format beside %2 s of pictures</source>
        <translation>%1 s de sonido según el formato de la muestra frente a %2 s de imágenes</translation>
    </message>
    <message>
        <source>what is kept of it (%1) is the encoder's delay before its first sound, which plays nothing</source>
        <translation>lo que se conserva (%1) es el retardo del codificador antes de su primer sonido, que no reproduce nada</translation>
    </message>
    <message>
        <source>one AAC frame</source>
        <translation>una trama AAC</translation>
    </message>
    <message>
        <source>%1 AAC frames</source>
        <translation>%1 tramas AAC</translation>
    </message>
    <message>
        <source>its %1 sound is not rebuilt, and %2 of %3 picture units could not be told apart from that sound</source>
        <translation>su sonido %1 no se reconstruye, y %2 de %3 unidades de imagen no pudieron distinguirse de ese sonido</translation>
    </message>
    <message>
        <source>%1 of %2 picture units do not fit the reference (other camera or settings)</source>
        <translation>%1 de %2 unidades de imagen no encajan con la referencia (otra cámara u otros ajustes)</translation>
    </message>
    <message>
        <source>%1 ends with %2 bytes that are no box</source>
        <translation>%1 termina con %2 bytes que no forman una caja</translation>
    </message>
    <message>
        <source>a 64-bit box size past the end of %1</source>
        <translation>un tamaño de caja de 64 bits más allá del final de %1</translation>
    </message>
    <message>
        <source>a picture of more than 4 GiB was found</source>
        <translation>se encontró una imagen de más de 4 GiB</translation>
    </message>
    <message>
        <source>a stretch left out lasts too long for its track's time table</source>
        <translation>un tramo omitido dura demasiado para la tabla de tiempos de su pista</translation>
    </message>
    <message>
        <source>box '%1' at %2 has size %3, which does not fit in %4</source>
        <translation>la caja '%1' en %2 tiene tamaño %3, que no cabe en %4</translation>
    </message>
    <message>
        <source>box '%1' at %2 is too short</source>
        <translation>la caja '%1' en %2 es demasiado corta</translation>
    </message>
    <message>
        <source>box '%1' holds %2 bytes for %3 entries</source>
        <translation>la caja '%1' contiene %2 bytes para %3 entradas</translation>
    </message>
    <message>
        <source>boxes nested too deep</source>
        <translation>cajas anidadas demasiado</translation>
    </message>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>no se pudo iniciar ffmpeg</translation>
    </message>
    <message>
        <source>ffmpeg did not finish in time</source>
        <translation>ffmpeg no terminó a tiempo</translation>
    </message>
    <message>
        <source>ffmpeg failed: %1</source>
        <translation>ffmpeg falló: %1</translation>
    </message>
    <message>
        <source>ffmpeg was not found at %1</source>
        <translation>no se encontró ffmpeg en %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output</source>
        <translation>ffmpeg no escribió ninguna salida</translation>
    </message>
    <message>
        <source>its fragments' tables cannot be read</source>
        <translation>las tablas de sus fragmentos no se pueden leer</translation>
    </message>
    <message>
        <source>its sample tables do not agree: %1</source>
        <translation>sus tablas de muestras no concuerdan: %1</translation>
    </message>
    <message>
        <source>its tables lead to zeroed bytes</source>
        <translation>sus tablas llevan a bytes puestos a cero</translation>
    </message>
    <message>
        <source>its tables list samples inside the movie box</source>
        <translation>sus tablas enumeran muestras dentro de la caja de la película</translation>
    </message>
    <message>
        <source>its tables list samples past the end of the file</source>
        <translation>sus tablas enumeran muestras más allá del final del archivo</translation>
    </message>
    <message>
        <source>its tracks list the same bytes</source>
        <translation>sus pistas enumeran los mismos bytes</translation>
    </message>
    <message>
        <source>its video chunk %1 (at byte %2) lies in zeroed bytes</source>
        <translation>su bloque de vídeo %1 (en el byte %2) está en bytes puestos a cero</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file (no key picture among the units found)</source>
        <translation>no se encontró en el archivo dañado ningún vídeo %1 como el del vídeo de referencia (ninguna imagen clave entre las unidades halladas)</translation>
    </message>
    <message>
        <source>no media data box</source>
        <translation>ninguna caja de datos multimedia</translation>
    </message>
    <message>
        <source>no movie box</source>
        <translation>ninguna caja de película</translation>
    </message>
    <message>
        <source>none of the recording's video decodes: its pictures lie in wiped bytes (zeros) or need a key picture that does</source>
        <translation>ningún vídeo de la grabación se decodifica: sus imágenes están en bytes borrados (ceros) o necesitan una imagen clave que lo está</translation>
    </message>
    <message>
        <source>the %1 track has a time scale of 0</source>
        <translation>la pista %1 tiene una escala de tiempo de 0</translation>
    </message>
    <message>
        <source>the %1 track lacks one of its sample tables</source>
        <translation>a la pista %1 le falta una de sus tablas de muestras</translation>
    </message>
    <message>
        <source>the %1 track's chunk %2 (%3 bytes at %4) lies outside the media data</source>
        <translation>el bloque %2 de la pista %1 (%3 bytes en %4) está fuera de los datos multimedia</translation>
    </message>
    <message>
        <source>the %1 track's chunks hold %2 samples, its size table %3</source>
        <translation>los bloques de la pista %1 contienen %2 muestras, su tabla de tamaños %3</translation>
    </message>
    <message>
        <source>the %1 track's composition offsets cover %2 samples of %3</source>
        <translation>los desplazamientos de composición de la pista %1 cubren %2 de %3 muestras</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk entries are out of order</source>
        <translation>las entradas muestra-bloque de la pista %1 están desordenadas</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk table maps %2 of its %3 chunks</source>
        <translation>la tabla muestra-bloque de la pista %1 asigna %2 de sus %3 bloques</translation>
    </message>
    <message>
        <source>the %1 track's time-to-sample table covers %2 samples of %3</source>
        <translation>la tabla tiempo-muestra de la pista %1 cubre %2 de %3 muestras</translation>
    </message>
    <message>
        <source>the bytes of its sound's samples are not known</source>
        <translation>no se conocen los bytes de las muestras de su sonido</translation>
    </message>
    <message>
        <source>the chunk offset box holds %1 bytes for %2 chunks</source>
        <translation>la caja de desplazamientos de bloques contiene %1 bytes para %2 bloques</translation>
    </message>
    <message>
        <source>the composition offsets do not match the video samples</source>
        <translation>los desplazamientos de composición no coinciden con las muestras de vídeo</translation>
    </message>
    <message>
        <source>the damaged file cannot be read at byte %1</source>
        <translation>el archivo dañado no se puede leer en el byte %1</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>the log cannot be read</source>
        <translation>el registro no se puede leer</translation>
    </message>
    <message>
        <source>the media data box is larger than its size field can say</source>
        <translation>la caja de datos multimedia es mayor de lo que su campo de tamaño puede indicar</translation>
    </message>
    <message>
        <source>the movie box made from its tables is not sound: %1</source>
        <translation>la caja de película creada a partir de sus tablas no es íntegra: %1</translation>
    </message>
    <message>
        <source>the rebuilt file cannot be read</source>
        <translation>el archivo reconstruido no se puede leer</translation>
    </message>
    <message>
        <source>the rebuilt movie box is not sound: %1</source>
        <translation>la caja de película reconstruida no es íntegra: %1</translation>
    </message>
    <message>
        <source>the reference video's NAL length fields are not 4 bytes long</source>
        <translation>los campos de longitud NAL del vídeo de referencia no tienen 4 bytes</translation>
    </message>
    <message>
        <source>the reference video's media data holds no NAL units</source>
        <translation>los datos multimedia del vídeo de referencia no contienen unidades NAL</translation>
    </message>
    <message>
        <source>the reference video's sound (AAC) cannot be told apart from the pictures of its codec (%1)</source>
        <translation>el sonido del vídeo de referencia (AAC) no se puede distinguir de las imágenes de su códec (%1)</translation>
    </message>
    <message>
        <source>the sample video has %1 sound tracks, whose frames this rebuild cannot tell apart</source>
        <translation>el vídeo de muestra tiene %1 pistas de sonido, cuyos fotogramas esta reconstrucción no puede distinguir</translation>
    </message>
    <message>
        <source>the sample video has no AVI video stream header</source>
        <translation>el vídeo de muestra no tiene cabecera de flujo de vídeo AVI</translation>
    </message>
    <message>
        <source>the sample video has no Matroska track list</source>
        <translation>el vídeo de muestra no tiene lista de pistas Matroska</translation>
    </message>
    <message>
        <source>the sample video has no usable ASF header</source>
        <translation>el vídeo de muestra no tiene una cabecera ASF utilizable</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for these streams</source>
        <translation>el vídeo de muestra no contiene configuración del decodificador para estos flujos</translation>
    </message>
    <message>
        <source>the sample video holds no sequence header</source>
        <translation>el vídeo de muestra no contiene cabecera de secuencia</translation>
    </message>
    <message>
        <source>the sample video's sound description gives no frame size</source>
        <translation>la descripción de sonido del vídeo de muestra no indica el tamaño de trama</translation>
    </message>
    <message>
        <source>the sample-to-chunk box holds %1 bytes for %2 entries</source>
        <translation>la caja muestra-bloque contiene %1 bytes para %2 entradas</translation>
    </message>
    <message>
        <source>the size table lists %1 samples but holds fewer</source>
        <translation>la tabla de tamaños indica %1 muestras pero contiene menos</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's video decodes: its media data is damaged</source>
        <translation>la caja de la película se copió, pero ningún vídeo de la grabación se decodifica: sus datos multimedia están dañados</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's sound decodes: its media data is damaged</source>
        <translation>la caja de la película se copió, pero ningún sonido de la grabación se decodifica: sus datos multimedia están dañados</translation>
    </message>
    <message>
        <source>the video's decoder set-up (its parameter sets) was lost</source>
        <translation>se perdió la configuración del decodificador del vídeo (sus conjuntos de parámetros)</translation>
    </message>
    <message>
        <source>the tables were lost and the streams' kinds cannot be read</source>
        <translation>se perdieron las tablas y no se pueden leer los tipos de los flujos</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Reparación avanzada</translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation>Use esta opción para reparar videos muy dañados. </translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation>Haga clic en «Siguiente» para agregar un video de muestra del mismo formato, grabado con el mismo dispositivo.</translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation>El video de muestra y el video dañado no se modifican durante la reparación.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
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
        <translation>Esta acción borrará los resultados de la reparación.
¿Desea volver a la pantalla anterior?</translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Files already added to list will be skipped.</source>
        <translation>Se omitirán los archivos que ya estén en la lista.</translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation>Veltran Corvidane ya se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation>Agregar archivo</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation>Agregar un video de muestra:</translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation>Aplicar a todos los archivos del mismo formato.</translation>
    </message>
    <message>
        <source>Sample video</source>
        <translation>Video de muestra</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceRepairedDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation>¡Archivo de video reparado correctamente!</translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation>Guardar el archivo reparado en la ubicación de origen.</translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation>Guardar el archivo en otra ubicación.</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>¿Desea detener el proceso actual?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>El proceso no podrá continuar desde este punto. Se perderán todos los cambios. </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Agregar archivo</translation>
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
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation>Lista de archivos de video</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>¿Qué es un archivo de referencia?</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Haga clic aquí</translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>Los archivos reparados se guardarán en la ubicación del archivo de origen.</translation>
    </message>
    <message>
        <source>To change location</source>
        <translation>para cambiar la ubicación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>Agregar videos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Guardar archivos reparados</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Repair Photo</source>
        <translation>Reparar foto</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>Recuperar foto</translation>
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
        <translation>Reparación completada</translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation>Haga clic en «Guardar archivos reparados» para guardar sus videos. Haga clic en «Vista previa» en la columna Acción para verlos. </translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation>Reparación avanzada en curso</translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation>Espere mientras se realiza la reparación avanzada.</translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation>Reparando los videos seleccionados</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>Esto puede tardar un rato, según la cantidad de videos y su tamaño. Espere a que termine el proceso.</translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>Agregue los videos dañados para repararlos</translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation>Repare sus videos</translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>Haga clic en «Reparar» para reparar los videos dañados. Puede tardar según la cantidad y el tamaño de los videos</translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation>Resultados de la reparación</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>Reparado en parte</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation>Acción pendiente</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>No se pudo iniciar el programa: %1</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nombre de archivo</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Ruta</translation>
    </message>
    <message>
        <source> Size (MB)</source>
        <translation> Tamaño (MB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Fecha de modificación</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Fecha de creación</translation>
    </message>
    <message>
        <source>  Path</source>
        <translation>  Ruta</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> Estado</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> Acción</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Reparación avanzada</translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation>Reparando </translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation>Reparación completada.
Consulte la columna «Estado» para ver el resultado.</translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation>El proceso se detendrá después de procesar el archivo actual.</translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation>¿Desea detener el proceso?</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>¿Desea detener el proceso actual?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>El proceso no podrá continuar desde este punto. Se perderán todos los cambios. </translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>Este video está muy dañado. Ejecute la reparación avanzada antes de guardarlo.</translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation>El archivo está vacío; no hay ningún video que reparar.</translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation>No es un archivo de video válido.</translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation>Este video está muy dañado y no se puede reparar.</translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation>No se encontró ningún reproductor de video. Instale mpv o ffplay para ver los videos reparados.</translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>No se pudo iniciar el reproductor de video: %1</translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation>Espere mientras se guardan los archivos reparados.</translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation>No se seleccionó ningún archivo reparado, por lo que no se guardó nada.</translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation>Archivos reparados guardados correctamente.</translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation>No se pudieron guardar estos archivos reparados: %1</translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>¡La aplicación está en ejecución! 
Detenga el proceso actual para salir.</translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation>Espere mientras se guardan los archivos reparados.</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>¿Desea ejecutar la reparación avanzada de los archivos muy dañados antes de salir?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>¿Desea ejecutar la reparación avanzada del video muy dañado antes de salir de esta página?</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Esta acción borrará los resultados de la reparación.
¿Desea volver a la pantalla anterior?</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Archivo vacío</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Falta el archivo</translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation>El vídeo ya no está donde se añadió, así que no hay nada que reparar.</translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation>No es un video</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>No reparado: %1</translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation>La reparación falló: %1</translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation>La reparación falló en %1 de %2 videos.
Consulte la columna «Estado» para ver el motivo.</translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation>Reparación detenida</translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation>La columna «Estado» muestra qué pasó con cada video. Haga clic en «Guardar archivos reparados» para guardar los videos reparados antes de la detención.</translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation>Falló la reparación avanzada</translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation>El video de muestra no sirvió: el motivo aparece debajo de cada video no reparado. Puede servir una muestra grabada con la misma cámara y los mismos ajustes.</translation>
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
        <translation> Reparación completada.</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>¿Qué es un archivo de referencia?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>corvidane::CopyThread</name>
    <message>
        <source>a file of that name exists and was kept</source>
        <translation>existe un archivo con ese nombre y se ha conservado</translation>
    </message>
    <message>
        <source>the repaired copy cannot be read</source>
        <translation>no se puede leer la copia reparada</translation>
    </message>
    <message>
        <source>the destination is full</source>
        <translation>el destino está lleno</translation>
    </message>
    <message>
        <source>the copy failed</source>
        <translation>la copia ha fallado</translation>
    </message>
</context>
</TS>
