<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="pt_BR">
<context>
    <name>corvidane::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>the path is a folder, not a video</source>
        <translation>o caminho é uma pasta, não um vídeo</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>o caminho não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file is too large for the memory available</source>
        <translation>o arquivo é grande demais para a memória disponível</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>the file cannot be read at byte %1: %2</source>
        <translation>não é possível ler o arquivo no byte %1: %2</translation>
    </message>
    <message>
        <source>the file is not a video: %1</source>
        <translation>o arquivo não é um vídeo: %1</translation>
    </message>
    <message>
        <source>nothing in it belongs to a video</source>
        <translation>nada nele pertence a um vídeo</translation>
    </message>
    <message>
        <source>nothing in it belongs to an AVI file</source>
        <translation>nada nele pertence a um arquivo AVI</translation>
    </message>
    <message>
        <source>no box of an MP4 or QuickTime file was found</source>
        <translation>nenhuma caixa de arquivo MP4 ou QuickTime foi encontrada</translation>
    </message>
    <message>
        <source>its movie box lists no video or sound track</source>
        <translation>sua caixa movie não lista faixa de vídeo nem de som</translation>
    </message>
    <message>
        <source>the movie box is missing</source>
        <translation>a caixa movie está ausente</translation>
    </message>
    <message>
        <source>needs a reference video</source>
        <translation>precisa de um vídeo de referência</translation>
    </message>
    <message>
        <source>no movie box and no media data were found</source>
        <translation>não foram encontrados caixa movie nem dados de mídia</translation>
    </message>
    <message>
        <source>the sample video cannot be used: %1</source>
        <translation>o vídeo de exemplo não pode ser usado: %1</translation>
    </message>
    <message>
        <source>the repair of this container is not available in this version</source>
        <translation>o reparo deste contêiner não está disponível nesta versão</translation>
    </message>
    <message>
        <source>the work folder cannot be written</source>
        <translation>não é possível gravar na pasta de trabalho</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>the log cannot be written</source>
        <translation>não é possível gravar o registro</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>não foi possível gravar o arquivo reparado</translation>
    </message>
    <message>
        <source>no video data was found</source>
        <translation>nenhum dado de vídeo foi encontrado</translation>
    </message>
    <message>
        <source>no video frames were found in the file</source>
        <translation>nenhum quadro de vídeo foi encontrado no arquivo</translation>
    </message>
    <message>
        <source>no video packets were found in the file</source>
        <translation>nenhum pacote de vídeo foi encontrado no arquivo</translation>
    </message>
    <message>
        <source>no sequence header survived</source>
        <translation>nenhum cabeçalho de sequência sobreviveu</translation>
    </message>
    <message>
        <source>no video stream header survived</source>
        <translation>nenhum cabeçalho de fluxo de vídeo sobreviveu</translation>
    </message>
    <message>
        <source>the track list did not survive</source>
        <translation>a lista de faixas não sobreviveu</translation>
    </message>
    <message>
        <source>the ASF header did not survive</source>
        <translation>o cabeçalho ASF não sobreviveu</translation>
    </message>
    <message>
        <source>the decoder set-up of the streams was lost</source>
        <translation>a configuração do decodificador dos fluxos foi perdida</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>não é possível ler o arquivo danificado</translation>
    </message>
    <message>
        <source>none of the recording's samples survives: they lie in wiped bytes (zeros)</source>
        <translation>nenhuma amostra da gravação sobreviveu: elas estão em bytes apagados (zeros)</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB, more than one AVI can hold</source>
        <translation>o arquivo reparado passaria de 4 GiB, mais do que um AVI comporta</translation>
    </message>
    <message>
        <source>the reference video has no movie box</source>
        <translation>o vídeo de referência não tem caixa movie</translation>
    </message>
    <message>
        <source>the reference video has no video track</source>
        <translation>o vídeo de referência não tem faixa de vídeo</translation>
    </message>
    <message>
        <source>the sample video gives no frame rate</source>
        <translation>o vídeo de exemplo não informa a taxa de quadros</translation>
    </message>
    <message>
        <source>no data packets were found in the file</source>
        <translation>nenhum pacote de dados foi encontrado no arquivo</translation>
    </message>
    <message>
        <source>no clusters of media data were found in the file</source>
        <translation>nenhum cluster de dados de mídia foi encontrado no arquivo</translation>
    </message>
    <message>
        <source>no transport packets of audio or video were found in the file</source>
        <translation>nenhum pacote de transporte de áudio ou vídeo foi encontrado no arquivo</translation>
    </message>
    <message>
        <source>no whole unit of audio or video was found in the file</source>
        <translation>nenhuma unidade completa de áudio ou vídeo foi encontrada no arquivo</translation>
    </message>
    <message>
        <source>no video tags were found in the file</source>
        <translation>nenhuma tag de vídeo foi encontrada no arquivo</translation>
    </message>
    <message>
        <source>the repaired copy is missing or empty</source>
        <translation>a cópia reparada está ausente ou vazia</translation>
    </message>
    <message>
        <source>the repair of this video did not start</source>
        <translation>o reparo deste vídeo não começou</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>nenhum motivo foi informado</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file</source>
        <translation>nenhum vídeo %1 como o do vídeo de referência foi encontrado no arquivo danificado</translation>
    </message>
    <message>
        <source>no video of the reference video's codec (%1) was found in the damaged file</source>
        <translation>nenhum vídeo com o codec do vídeo de referência (%1) foi encontrado no arquivo danificado</translation>
    </message>
    <message>
        <source>its pictures do not fit the sample's settings (other camera or settings)</source>
        <translation>suas imagens não correspondem às configurações do exemplo (outra câmera ou configuração)</translation>
    </message>
    <message>
        <source>its movie box cannot be read</source>
        <translation>sua caixa movie não pode ser lida</translation>
    </message>
    <message>
        <source>its sample tables cannot be read</source>
        <translation>suas tabelas de amostras não podem ser lidas</translation>
    </message>
    <message>
        <source>the reference video carries no decoder set-up</source>
        <translation>o vídeo de referência não traz configuração do decodificador</translation>
    </message>
    <message>
        <source>the reference video's codec (%1) cannot guide this rebuild</source>
        <translation>o codec do vídeo de referência (%1) não pode guiar esta reconstrução</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for this video</source>
        <translation>o vídeo de exemplo não traz configuração do decodificador para este vídeo</translation>
    </message>
    <message>
        <source>the sample video has no video sample description</source>
        <translation>o vídeo de exemplo não tem descrição das amostras de vídeo</translation>
    </message>
    <message>
        <source>the rebuilt movie holds no samples</source>
        <translation>o filme reconstruído não contém amostras</translation>
    </message>
    <message>
        <source>the movie cannot be written</source>
        <translation>não é possível gravar o filme</translation>
    </message>
    <message>
        <source>no video samples were found</source>
        <translation>nenhuma amostra de vídeo foi encontrada</translation>
    </message>
    <message>
        <source>no complete picture follows the sequence header</source>
        <translation>nenhuma imagem completa segue o cabeçalho de sequência</translation>
    </message>
    <message>
        <source>none of the recording's video decodes</source>
        <translation>nenhuma imagem da gravação pode ser decodificada</translation>
    </message>
    <message>
        <source>none of the recording's video decodes, even with the sample video</source>
        <translation>nenhuma imagem da gravação pode ser decodificada, nem com o vídeo de exemplo</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes</source>
        <translation>nenhum som da gravação pode ser decodificado</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes, even with the sample video</source>
        <translation>nenhum som da gravação pode ser decodificado, nem com o vídeo de exemplo</translation>
    </message>
    <message>
        <source>Repaired without %1: %2</source>
        <translation>Reparado sem %1: %2</translation>
    </message>
    <message>
        <source>its sound</source>
        <translation>seu som</translation>
    </message>
    <message>
        <source>its second sound track</source>
        <translation>sua segunda faixa de som</translation>
    </message>
    <message>
        <source>its sound track %1</source>
        <translation>sua faixa de som %1</translation>
    </message>
    <message>
        <source>its video track %1</source>
        <translation>sua faixa de vídeo %1</translation>
    </message>
    <message>
        <source>its chapters</source>
        <translation>seus capítulos</translation>
    </message>
    <message>
        <source>its subtitles</source>
        <translation>suas legendas</translation>
    </message>
    <message>
        <source>its time code</source>
        <translation>seu código de tempo</translation>
    </message>
    <message>
        <source>its telemetry</source>
        <translation>sua telemetria</translation>
    </message>
    <message>
        <source>its metadata</source>
        <translation>seus metadados</translation>
    </message>
    <message>
        <source>its %1 track</source>
        <translation>sua faixa %1</translation>
    </message>
    <message>
        <source>%1 sound is not rebuilt</source>
        <translation>o som %1 não é reconstruído</translation>
    </message>
    <message>
        <source>the %1 sound of sound track %2 is not rebuilt</source>
        <translation>o som %1 da faixa de som %2 não é reconstruído</translation>
    </message>
    <message>
        <source>a further video track is not rebuilt</source>
        <translation>uma faixa de vídeo adicional não é reconstruída</translation>
    </message>
    <message>
        <source>a chapter track (%1) is not rebuilt</source>
        <translation>uma faixa de capítulos (%1) não é reconstruída</translation>
    </message>
    <message>
        <source>a subtitle track (%1) is not rebuilt</source>
        <translation>uma faixa de legendas (%1) não é reconstruída</translation>
    </message>
    <message>
        <source>a time code track is not rebuilt</source>
        <translation>uma faixa de código de tempo não é reconstruída</translation>
    </message>
    <message>
        <source>a camera telemetry track (gpmd) is not rebuilt</source>
        <translation>uma faixa de telemetria da câmera (gpmd) não é reconstruída</translation>
    </message>
    <message>
        <source>a metadata track (%1) is not rebuilt</source>
        <translation>uma faixa de metadados (%1) não é reconstruída</translation>
    </message>
    <message>
        <source>a %1 track is not rebuilt</source>
        <translation>uma faixa %1 não é reconstruída</translation>
    </message>
    <message>
        <source>their samples all lay in wiped bytes</source>
        <translation>todas as suas amostras estavam em bytes apagados</translation>
    </message>
    <message>
        <source>Repaired, but the movie cannot be read back</source>
        <translation>Reparado, mas o filme não pode ser relido</translation>
    </message>
    <message>
        <source>Repaired, but the rebuilt movie cannot be read back</source>
        <translation>Reparado, mas o filme reconstruído não pode ser relido</translation>
    </message>
    <message>
        <source>Repaired, but its first %1 pictures decode with %2 errors</source>
        <translation>Reparado, mas suas primeiras %1 imagens são decodificadas com %2 erros</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its sound frames do not decode</source>
        <translation>Reparado, mas %1 dos seus quadros de som não são decodificados</translation>
    </message>
    <message>
        <source>Repaired, but the %1 pictures checked (its first seconds, its last ones and those beside each place it was joined) decode with %2 errors</source>
        <translation>Reparado, mas as %1 imagens verificadas (os primeiros segundos, os últimos e as vizinhas de cada ponto de junção) são decodificadas com %2 erros</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped bytes its pictures resume at an I picture that is no IDR picture (an open group of pictures): players may leave out or misplace some of the pictures after it</source>
        <translation>Reparado, mas após os bytes apagados suas imagens recomeçam num quadro I que não é IDR (um grupo de imagens aberto): os players podem omitir ou deslocar algumas imagens seguintes</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped stretch at byte %1 its pictures are left out up to the next IDR picture: its groups of pictures are open (I pictures that are no IDR picture)</source>
        <translation>Reparado, mas após o trecho apagado no byte %1 suas imagens são omitidas até a próxima imagem IDR: seus grupos de imagens são abertos (quadros I que não são IDR)</translation>
    </message>
    <message>
        <source>Repaired, but its sound after the wiped stretch at byte %1 plays early by the time the stretch took</source>
        <translation>Reparado, mas seu som após o trecho apagado no byte %1 toca adiantado pelo tempo que o trecho durava</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, from %3 s to %4 s</source>
        <translation>Reparado, mas %1 de suas %2 imagens foram perdidas, de %3 s a %4 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>Reparado, mas %1 de suas %2 imagens foram perdidas, em %3 trechos de %4 s a %5 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s</source>
        <translation>Reparado, mas %1 de seus %2 quadros de som foram perdidos, de %3 s a %4 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>Reparado, mas %1 de seus %2 quadros de som foram perdidos, em %3 trechos de %4 s a %5 s</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its pictures are shown at other times than in the recording, the first at %2 s</source>
        <translation>Reparado, mas %1 de suas imagens são exibidas em outros momentos que na gravação, a primeira em %2 s</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s early against its pictures from %2 s on</source>
        <translation>Reparado, mas seu som toca %1 s adiantado em relação às imagens a partir de %2 s</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s late against its pictures from %2 s on</source>
        <translation>Reparado, mas seu som toca %1 s atrasado em relação às imagens a partir de %2 s</translation>
    </message>
    <message>
        <source>Repaired, but about %1 pictures were lost in wiped stretches from %2 s on (the time they took is estimated)</source>
        <translation>Reparado, mas cerca de %1 imagens foram perdidas em trechos apagados a partir de %2 s (sua duração é estimada)</translation>
    </message>
    <message>
        <source>Repaired, but the sound of its first %1 s was lost with its head (the time it took is estimated)</source>
        <translation>Reparado, mas o som dos seus primeiros %1 s se perdeu com o início (a duração é estimada)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its camera stored them</source>
        <translation>Reparado, mas o momento em que o som começa após as imagens (%1 s) é estimado pela forma como a câmera os gravou</translation>
    </message>
    <message>
        <source>Repaired, but pictures before the place it was cut at were left out (%1 NAL units)</source>
        <translation>Reparado, mas imagens antes do ponto em que foi cortado foram deixadas de fora (%1 unidades NAL)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (at least %1 s) is estimated from the sample video, cut from another place of the recording</source>
        <translation>Reparado, mas o momento em que seu som começa após suas imagens (pelo menos %1 s) é estimado a partir do vídeo de amostra, cortado de outro ponto da gravação</translation>
    </message>
    <message>
        <source>Repaired, but the time the wiped stretch at byte %1 took is estimated (its pictures come at a varying rate): what follows it plays in step, but may play early or late</source>
        <translation>Reparado, mas o tempo que o trecho apagado no byte %1 durava é estimado (suas imagens vêm a uma taxa variável): o que vem depois toca em sincronia, mas pode tocar adiantado ou atrasado</translation>
    </message>
    <message>
        <source>Repaired, but the time of its sound after the wiped stretch at byte %1, where its media data ends, is estimated: the stretch may have taken sound before it</source>
        <translation>Reparado, mas o momento do seu som após o trecho apagado no byte %1, onde terminam seus dados de mídia, é estimado: o trecho pode ter levado som antes dele</translation>
    </message>
    <message>
        <source>Repaired, but from %1 s on the time of each picture is estimated (its pictures come at a varying rate)</source>
        <translation>Reparado, mas a partir de %1 s o momento de cada imagem é estimado (suas imagens vêm a uma taxa variável)</translation>
    </message>
    <message>
        <source>Repaired, but %1 bytes of its media data from byte %2 on, after a wiped stretch, were left out (no picture was found in them)</source>
        <translation>Reparado, mas %1 bytes dos seus dados de mídia a partir do byte %2, depois de um trecho apagado, foram deixados de fora (nenhuma imagem foi encontrada neles)</translation>
    </message>
    <message>
        <source>Repaired, but about %1 of its sound frames from byte %2 on, after a wiped stretch, were left out (they could not be told apart)</source>
        <translation>Reparado, mas cerca de %1 dos seus quadros de som a partir do byte %2, depois de um trecho apagado, foram deixados de fora (não puderam ser distinguidos)</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it plays as silence there</source>
        <translation>Reparado, mas seu som estava em bytes apagados (zeros) a partir de %1 s por %2 s: ali ele é reproduzido como silêncio</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) up to %1 s, from %2 s or later: it plays as silence from %2 s to %1 s</source>
        <translation>Reparado, mas seu som estava em bytes apagados (zeros) até %1 s, a partir de %2 s ou depois: é reproduzido como silêncio de %2 s a %1 s</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s, up to %2 s or earlier: it plays as silence from %1 s to %2 s</source>
        <translation>Reparado, mas seu som estava em bytes apagados (zeros) a partir de %1 s, até %2 s ou antes: é reproduzido como silêncio de %1 s a %2 s</translation>
    </message>
    <message>
        <source>Repaired, but the end of its sound lay in wiped bytes (zeros) from %1 s for about %2 s: it plays as silence there, and the sound after it at a time estimated from its pictures</source>
        <translation>Reparado, mas o fim do seu som estava em bytes apagados (zeros) a partir de %1 s por cerca de %2 s: ali ele é reproduzido como silêncio, e o som depois dele num momento estimado a partir das suas imagens</translation>
    </message>
    <message>
        <source>Repaired, but its sound from %1 s for about %2 s was lost with a wiped stretch: it plays as silence there, and the sound after it in step with its pictures</source>
        <translation>Reparado, mas o seu som a partir de %1 s por cerca de %2 s se perdeu com um trecho apagado: ali ele é reproduzido como silêncio, e o som depois dele em sincronia com as suas imagens</translation>
    </message>
    <message>
        <source>Repaired, but its sound from 0.00 s to %1 s was lost in a wiped stretch (the time it took is estimated from how its camera stored it)</source>
        <translation>Reparado, mas o seu som de 0.00 s a %1 s se perdeu em um trecho apagado (o tempo que ele ocupou é estimado pela forma como a câmera o gravou)</translation>
    </message>
    <message>
        <source>Repaired, but the last %1 bytes of its media data, the start of a picture or of a sound frame that the cut went through, were left out</source>
        <translation>Reparado, mas os últimos %1 bytes dos seus dados de mídia, o início de uma imagem ou de um quadro de som que o corte atravessou, foram deixados de fora</translation>
    </message>
    <message>
        <source>its PCM sound does not fit the sample video's sound track (%1: other sound tracks or channels)</source>
        <translation>seu som PCM não combina com a faixa de som do vídeo de exemplo (%1: outras faixas de som ou canais)</translation>
    </message>
    <message>
        <source>Repaired, but its first run of %1 pictures is one short of its camera's chunks: the picture after them (about %2 s) was taken for sound and is lost, and pictures after it may be shown at other times</source>
        <translation>Reparado, mas sua primeira série de %1 imagens tem uma a menos que os blocos da câmera: a imagem seguinte (por volta de %2 s) foi tomada por som e se perdeu, e as imagens depois dela podem ser mostradas em outros momentos</translation>
    </message>
    <message>
        <source>%1 s of sound by the sample's format beside %2 s of pictures</source>
        <translation>%1 s de som pelo formato do exemplo ao lado de %2 s de imagens</translation>
    </message>
    <message>
        <source>what is kept of it (%1) is the encoder's delay before its first sound, which plays nothing</source>
        <translation>o que resta dele (%1) é o atraso do codificador antes do seu primeiro som, que não reproduz nada</translation>
    </message>
    <message>
        <source>one AAC frame</source>
        <translation>um quadro AAC</translation>
    </message>
    <message>
        <source>%1 AAC frames</source>
        <translation>%1 quadros AAC</translation>
    </message>
    <message>
        <source>its %1 sound is not rebuilt, and %2 of %3 picture units could not be told apart from that sound</source>
        <translation>seu som %1 não é reconstruído, e %2 de %3 unidades de imagem não puderam ser distinguidas desse som</translation>
    </message>
    <message>
        <source>%1 of %2 picture units do not fit the reference (other camera or settings)</source>
        <translation>%1 de %2 unidades de imagem não combinam com a referência (outra câmera ou configuração)</translation>
    </message>
    <message>
        <source>%1 ends with %2 bytes that are no box</source>
        <translation>%1 termina com %2 bytes que não formam uma caixa</translation>
    </message>
    <message>
        <source>a 64-bit box size past the end of %1</source>
        <translation>um tamanho de caixa de 64 bits além do fim de %1</translation>
    </message>
    <message>
        <source>a picture of more than 4 GiB was found</source>
        <translation>foi encontrada uma imagem de mais de 4 GiB</translation>
    </message>
    <message>
        <source>a stretch left out lasts too long for its track's time table</source>
        <translation>um trecho omitido dura demais para a tabela de tempos de sua faixa</translation>
    </message>
    <message>
        <source>box '%1' at %2 has size %3, which does not fit in %4</source>
        <translation>a caixa '%1' em %2 tem tamanho %3, que não cabe em %4</translation>
    </message>
    <message>
        <source>box '%1' at %2 is too short</source>
        <translation>a caixa '%1' em %2 é curta demais</translation>
    </message>
    <message>
        <source>box '%1' holds %2 bytes for %3 entries</source>
        <translation>a caixa '%1' contém %2 bytes para %3 entradas</translation>
    </message>
    <message>
        <source>boxes nested too deep</source>
        <translation>caixas aninhadas profundamente demais</translation>
    </message>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>não foi possível iniciar o ffmpeg</translation>
    </message>
    <message>
        <source>ffmpeg did not finish in time</source>
        <translation>o ffmpeg não terminou a tempo</translation>
    </message>
    <message>
        <source>ffmpeg failed: %1</source>
        <translation>o ffmpeg falhou: %1</translation>
    </message>
    <message>
        <source>ffmpeg was not found at %1</source>
        <translation>o ffmpeg não foi encontrado em %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output</source>
        <translation>o ffmpeg não gravou nenhuma saída</translation>
    </message>
    <message>
        <source>its fragments' tables cannot be read</source>
        <translation>as tabelas de seus fragmentos não podem ser lidas</translation>
    </message>
    <message>
        <source>its sample tables do not agree: %1</source>
        <translation>suas tabelas de amostras não concordam: %1</translation>
    </message>
    <message>
        <source>its tables lead to zeroed bytes</source>
        <translation>suas tabelas levam a bytes zerados</translation>
    </message>
    <message>
        <source>its tables list samples inside the movie box</source>
        <translation>suas tabelas listam amostras dentro da caixa do filme</translation>
    </message>
    <message>
        <source>its tables list samples past the end of the file</source>
        <translation>suas tabelas listam amostras além do fim do arquivo</translation>
    </message>
    <message>
        <source>its tracks list the same bytes</source>
        <translation>suas faixas listam os mesmos bytes</translation>
    </message>
    <message>
        <source>its video chunk %1 (at byte %2) lies in zeroed bytes</source>
        <translation>seu bloco de vídeo %1 (no byte %2) está em bytes zerados</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file (no key picture among the units found)</source>
        <translation>nenhum vídeo %1 como o do vídeo de referência foi encontrado no arquivo danificado (nenhuma imagem-chave entre as unidades encontradas)</translation>
    </message>
    <message>
        <source>no media data box</source>
        <translation>nenhuma caixa de dados de mídia</translation>
    </message>
    <message>
        <source>no movie box</source>
        <translation>nenhuma caixa de filme</translation>
    </message>
    <message>
        <source>none of the recording's video decodes: its pictures lie in wiped bytes (zeros) or need a key picture that does</source>
        <translation>nenhum vídeo da gravação é decodificado: suas imagens estão em bytes apagados (zeros) ou dependem de uma imagem-chave que está</translation>
    </message>
    <message>
        <source>the %1 track has a time scale of 0</source>
        <translation>a faixa %1 tem escala de tempo 0</translation>
    </message>
    <message>
        <source>the %1 track lacks one of its sample tables</source>
        <translation>falta uma das tabelas de amostras da faixa %1</translation>
    </message>
    <message>
        <source>the %1 track's chunk %2 (%3 bytes at %4) lies outside the media data</source>
        <translation>o bloco %2 da faixa %1 (%3 bytes em %4) fica fora dos dados de mídia</translation>
    </message>
    <message>
        <source>the %1 track's chunks hold %2 samples, its size table %3</source>
        <translation>os blocos da faixa %1 contêm %2 amostras, sua tabela de tamanhos %3</translation>
    </message>
    <message>
        <source>the %1 track's composition offsets cover %2 samples of %3</source>
        <translation>os deslocamentos de composição da faixa %1 cobrem %2 de %3 amostras</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk entries are out of order</source>
        <translation>as entradas amostra-bloco da faixa %1 estão fora de ordem</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk table maps %2 of its %3 chunks</source>
        <translation>a tabela amostra-bloco da faixa %1 mapeia %2 de seus %3 blocos</translation>
    </message>
    <message>
        <source>the %1 track's time-to-sample table covers %2 samples of %3</source>
        <translation>a tabela tempo-amostra da faixa %1 cobre %2 de %3 amostras</translation>
    </message>
    <message>
        <source>the bytes of its sound's samples are not known</source>
        <translation>os bytes das amostras de seu som não são conhecidos</translation>
    </message>
    <message>
        <source>the chunk offset box holds %1 bytes for %2 chunks</source>
        <translation>a caixa de deslocamentos de blocos contém %1 bytes para %2 blocos</translation>
    </message>
    <message>
        <source>the composition offsets do not match the video samples</source>
        <translation>os deslocamentos de composição não correspondem às amostras de vídeo</translation>
    </message>
    <message>
        <source>the damaged file cannot be read at byte %1</source>
        <translation>o arquivo danificado não pode ser lido no byte %1</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>the log cannot be read</source>
        <translation>o log não pode ser lido</translation>
    </message>
    <message>
        <source>the media data box is larger than its size field can say</source>
        <translation>a caixa de dados de mídia é maior do que seu campo de tamanho pode indicar</translation>
    </message>
    <message>
        <source>the movie box made from its tables is not sound: %1</source>
        <translation>a caixa de filme feita a partir de suas tabelas não é íntegra: %1</translation>
    </message>
    <message>
        <source>the rebuilt file cannot be read</source>
        <translation>o arquivo reconstruído não pode ser lido</translation>
    </message>
    <message>
        <source>the rebuilt movie box is not sound: %1</source>
        <translation>a caixa de filme reconstruída não é íntegra: %1</translation>
    </message>
    <message>
        <source>the reference video's NAL length fields are not 4 bytes long</source>
        <translation>os campos de comprimento NAL do vídeo de referência não têm 4 bytes</translation>
    </message>
    <message>
        <source>the reference video's media data holds no NAL units</source>
        <translation>os dados de mídia do vídeo de referência não contêm unidades NAL</translation>
    </message>
    <message>
        <source>the reference video's sound (AAC) cannot be told apart from the pictures of its codec (%1)</source>
        <translation>o som do vídeo de referência (AAC) não pode ser distinguido das imagens de seu codec (%1)</translation>
    </message>
    <message>
        <source>the sample video has %1 sound tracks, whose frames this rebuild cannot tell apart</source>
        <translation>o vídeo de exemplo tem %1 faixas de som, cujos quadros esta reconstrução não consegue distinguir</translation>
    </message>
    <message>
        <source>the sample video has no AVI video stream header</source>
        <translation>o vídeo de exemplo não tem cabeçalho de fluxo de vídeo AVI</translation>
    </message>
    <message>
        <source>the sample video has no Matroska track list</source>
        <translation>o vídeo de exemplo não tem lista de faixas Matroska</translation>
    </message>
    <message>
        <source>the sample video has no usable ASF header</source>
        <translation>o vídeo de exemplo não tem cabeçalho ASF utilizável</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for these streams</source>
        <translation>o vídeo de exemplo não contém configuração de decodificador para estes fluxos</translation>
    </message>
    <message>
        <source>the sample video holds no sequence header</source>
        <translation>o vídeo de exemplo não contém cabeçalho de sequência</translation>
    </message>
    <message>
        <source>the sample video's sound description gives no frame size</source>
        <translation>a descrição de som do vídeo de exemplo não informa o tamanho do quadro</translation>
    </message>
    <message>
        <source>the sample-to-chunk box holds %1 bytes for %2 entries</source>
        <translation>a caixa amostra-bloco contém %1 bytes para %2 entradas</translation>
    </message>
    <message>
        <source>the size table lists %1 samples but holds fewer</source>
        <translation>a tabela de tamanhos lista %1 amostras, mas contém menos</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's video decodes: its media data is damaged</source>
        <translation>a caixa do filme foi copiada, mas nenhum vídeo da gravação é decodificado: seus dados de mídia estão danificados</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's sound decodes: its media data is damaged</source>
        <translation>a caixa do filme foi copiada, mas nenhum som da gravação é decodificado: seus dados de mídia estão danificados</translation>
    </message>
    <message>
        <source>the video's decoder set-up (its parameter sets) was lost</source>
        <translation>a configuração do decodificador do vídeo (seus conjuntos de parâmetros) foi perdida</translation>
    </message>
    <message>
        <source>the tables were lost and the streams' kinds cannot be read</source>
        <translation>as tabelas foram perdidas e os tipos dos fluxos não podem ser lidos</translation>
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
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Reparo avançado</translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation>Use esta opção para reparar vídeos muito danificados. </translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation>Clique em “Avançar” para adicionar um vídeo de amostra do mesmo formato, gravado com o mesmo aparelho.</translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation>O vídeo de amostra e o vídeo danificado não são alterados durante o reparo.</translation>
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
        <translation>Esta ação apagará os resultados do reparo.
Deseja voltar à tela anterior?</translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>corvidane::InfoMessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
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
        <translation>Os arquivos já adicionados à lista serão ignorados.</translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation>O Veltran Corvidane já está em execução.</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation>Adicionar um vídeo de amostra:</translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation>Aplicar a todos os arquivos do mesmo formato.</translation>
    </message>
    <message>
        <source>Sample video</source>
        <translation>Vídeo de amostra</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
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
        <translation>Arquivo de vídeo reparado com sucesso!</translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation>Salvar o arquivo reparado no local de origem.</translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation>Salvar o arquivo em outro local.</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Deseja parar o processo atual?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Não será possível retomar o processo a partir deste ponto. Todas as alterações serão descartadas. </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>corvidane::VideoRepairWindow</name>
    <message>
        <source>Add File</source>
        <translation>Adicionar arquivo</translation>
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
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation>Lista de arquivos de vídeo</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Progresso geral</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>O que é um arquivo de referência?</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>Clique aqui</translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>Os arquivos reparados serão salvos no local do arquivo de origem.</translation>
    </message>
    <message>
        <source>To change location</source>
        <translation>para alterar o local</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Mais ferramentas</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Adicionar vídeos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>Salvar arquivos reparados</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Reparo concluído</translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation>Clique em “Salvar arquivos reparados” para salvar seus vídeos reparados. Clique em “Visualizar” na coluna Ação para assisti-los. </translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation>Reparo avançado em andamento</translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation>Aguarde enquanto o reparo avançado é executado.</translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation>Reparando os vídeos selecionados</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>Isso pode demorar, dependendo da quantidade de vídeos e do tamanho deles. Aguarde a conclusão do processo.</translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>Adicione os vídeos corrompidos para reparar</translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation>Repare seus vídeos</translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>Clique em “Reparar” para corrigir os vídeos corrompidos. Isso pode demorar, dependendo da quantidade e do tamanho dos vídeos</translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation>Resultados do reparo</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>Reparado em parte</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation>Aguardando ação</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>Não foi possível iniciar o programa: %1</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> Nome do arquivo</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> Caminho</translation>
    </message>
    <message>
        <source> Size (MB)</source>
        <translation> Tamanho (MB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> Modificado em</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> Criado em</translation>
    </message>
    <message>
        <source>  Path</source>
        <translation>  Caminho</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> Status</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> Ação</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>Reparo avançado</translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation>Reparando </translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation>Reparo concluído.
Veja o resultado na coluna “Status”.</translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation>O processo será interrompido após o processamento do arquivo atual.</translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation>Deseja parar o processo?</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Deseja parar o processo atual?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>Não será possível retomar o processo a partir deste ponto. Todas as alterações serão descartadas. </translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>Este vídeo está muito danificado. Execute o reparo avançado antes de salvá-lo.</translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation>O arquivo está vazio; não há vídeo para reparar.</translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation>Não é um arquivo de vídeo válido.</translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation>Este vídeo está muito corrompido e não pode ser reparado.</translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation>Nenhum player de vídeo encontrado. Instale o mpv ou o ffplay para visualizar os vídeos reparados.</translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>Não foi possível iniciar o player de vídeo: %1</translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation>Aguarde enquanto os arquivos reparados são salvos.</translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation>Nenhum arquivo reparado foi selecionado, então nada foi salvo.</translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation>Arquivos reparados salvos com sucesso.</translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation>Não foi possível salvar estes arquivos reparados: %1</translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>Aplicativo em execução! 
Interrompa o processo atual para sair.</translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation>Aguarde enquanto os arquivos reparados são salvos.</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>Deseja executar o reparo avançado dos arquivos muito corrompidos antes de sair?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>Deseja executar o reparo avançado do vídeo muito corrompido antes de sair desta página?</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>Esta ação apagará os resultados do reparo.
Deseja voltar à tela anterior?</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>Arquivo vazio</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>Arquivo ausente</translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation>O vídeo não está mais onde foi adicionado, então não há nada para reparar.</translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation>Não é um vídeo</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>Não reparado: %1</translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation>O reparo falhou: %1</translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation>O reparo falhou em %1 de %2 vídeos.
Veja o motivo na coluna “Status”.</translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation>Reparo interrompido</translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation>A coluna “Status” mostra o que aconteceu com cada vídeo. Clique em “Salvar arquivos reparados” para salvar os vídeos reparados antes da interrupção.</translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation>Falha no reparo avançado</translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation>O vídeo de amostra não ajudou: o motivo aparece abaixo de cada vídeo não reparado. Uma amostra gravada com a mesma câmera e as mesmas configurações pode ajudar.</translation>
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
        <translation> Reparo concluído.</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>O que é um arquivo de referência?</translation>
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
        <translation>já existe um arquivo com esse nome e ele foi mantido</translation>
    </message>
    <message>
        <source>the repaired copy cannot be read</source>
        <translation>a cópia reparada não pode ser lida</translation>
    </message>
    <message>
        <source>the destination is full</source>
        <translation>o destino está cheio</translation>
    </message>
    <message>
        <source>the copy failed</source>
        <translation>a cópia falhou</translation>
    </message>
</context>
</TS>
