<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="zh_CN">
<context>
    <name>corvidane::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>the path is a folder, not a video</source>
        <translation>该路径是文件夹，不是视频</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>该路径不是常规文件</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the file is too large for the memory available</source>
        <translation>文件太大，可用内存不足</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>无法读取文件: %1</translation>
    </message>
    <message>
        <source>the file cannot be read at byte %1: %2</source>
        <translation>无法在字节 %1 处读取文件: %2</translation>
    </message>
    <message>
        <source>the file is not a video: %1</source>
        <translation>该文件不是视频: %1</translation>
    </message>
    <message>
        <source>nothing in it belongs to a video</source>
        <translation>其中没有任何属于视频的内容</translation>
    </message>
    <message>
        <source>nothing in it belongs to an AVI file</source>
        <translation>其中没有任何属于 AVI 文件的内容</translation>
    </message>
    <message>
        <source>no box of an MP4 or QuickTime file was found</source>
        <translation>未找到 MP4 或 QuickTime 文件的框</translation>
    </message>
    <message>
        <source>its movie box lists no video or sound track</source>
        <translation>其 movie 框未列出视频或音频轨道</translation>
    </message>
    <message>
        <source>the movie box is missing</source>
        <translation>缺少 movie 框</translation>
    </message>
    <message>
        <source>needs a reference video</source>
        <translation>需要参考视频</translation>
    </message>
    <message>
        <source>no movie box and no media data were found</source>
        <translation>未找到 movie 框和媒体数据</translation>
    </message>
    <message>
        <source>the sample video cannot be used: %1</source>
        <translation>无法使用示例视频: %1</translation>
    </message>
    <message>
        <source>the repair of this container is not available in this version</source>
        <translation>此版本不支持修复此容器</translation>
    </message>
    <message>
        <source>the work folder cannot be written</source>
        <translation>无法写入工作文件夹</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>the log cannot be written</source>
        <translation>无法写入日志</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>无法写入修复后的文件</translation>
    </message>
    <message>
        <source>no video data was found</source>
        <translation>未找到视频数据</translation>
    </message>
    <message>
        <source>no video frames were found in the file</source>
        <translation>文件中未找到视频帧</translation>
    </message>
    <message>
        <source>no video packets were found in the file</source>
        <translation>文件中未找到视频数据包</translation>
    </message>
    <message>
        <source>no sequence header survived</source>
        <translation>没有保留下来的序列头</translation>
    </message>
    <message>
        <source>no video stream header survived</source>
        <translation>没有保留下来的视频流头</translation>
    </message>
    <message>
        <source>the track list did not survive</source>
        <translation>轨道列表未保留下来</translation>
    </message>
    <message>
        <source>the ASF header did not survive</source>
        <translation>ASF 头未保留下来</translation>
    </message>
    <message>
        <source>the decoder set-up of the streams was lost</source>
        <translation>流的解码器设置已丢失</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>无法读取损坏的文件</translation>
    </message>
    <message>
        <source>none of the recording's samples survives: they lie in wiped bytes (zeros)</source>
        <translation>录制的样本均未保留: 它们位于已擦除的字节(零)中</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB, more than one AVI can hold</source>
        <translation>修复后的文件将超过 4 GiB，超出单个 AVI 的容量</translation>
    </message>
    <message>
        <source>the reference video has no movie box</source>
        <translation>参考视频没有 movie 框</translation>
    </message>
    <message>
        <source>the reference video has no video track</source>
        <translation>参考视频没有视频轨道</translation>
    </message>
    <message>
        <source>the sample video gives no frame rate</source>
        <translation>示例视频未给出帧率</translation>
    </message>
    <message>
        <source>no data packets were found in the file</source>
        <translation>文件中未找到数据包</translation>
    </message>
    <message>
        <source>no clusters of media data were found in the file</source>
        <translation>文件中未找到媒体数据簇</translation>
    </message>
    <message>
        <source>no transport packets of audio or video were found in the file</source>
        <translation>文件中未找到音频或视频传输包</translation>
    </message>
    <message>
        <source>no whole unit of audio or video was found in the file</source>
        <translation>文件中未找到完整的音频或视频单元</translation>
    </message>
    <message>
        <source>no video tags were found in the file</source>
        <translation>文件中未找到视频标签</translation>
    </message>
    <message>
        <source>the repaired copy is missing or empty</source>
        <translation>修复后的副本缺失或为空</translation>
    </message>
    <message>
        <source>the repair of this video did not start</source>
        <translation>此视频的修复未开始</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>未给出原因</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file</source>
        <translation>在损坏的文件中未找到与参考视频相同的 %1 视频</translation>
    </message>
    <message>
        <source>no video of the reference video's codec (%1) was found in the damaged file</source>
        <translation>在损坏的文件中未找到参考视频编解码器 (%1) 的视频</translation>
    </message>
    <message>
        <source>its pictures do not fit the sample's settings (other camera or settings)</source>
        <translation>其画面与示例的设置不符(其他相机或设置)</translation>
    </message>
    <message>
        <source>its movie box cannot be read</source>
        <translation>无法读取其 movie 框</translation>
    </message>
    <message>
        <source>its sample tables cannot be read</source>
        <translation>无法读取其样本表</translation>
    </message>
    <message>
        <source>the reference video carries no decoder set-up</source>
        <translation>参考视频不含解码器设置</translation>
    </message>
    <message>
        <source>the reference video's codec (%1) cannot guide this rebuild</source>
        <translation>参考视频的编解码器 (%1) 无法指导此次重建</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for this video</source>
        <translation>示例视频不含此视频的解码器设置</translation>
    </message>
    <message>
        <source>the sample video has no video sample description</source>
        <translation>示例视频没有视频样本描述</translation>
    </message>
    <message>
        <source>the rebuilt movie holds no samples</source>
        <translation>重建的影片不含任何样本</translation>
    </message>
    <message>
        <source>the movie cannot be written</source>
        <translation>无法写入影片</translation>
    </message>
    <message>
        <source>no video samples were found</source>
        <translation>未找到视频样本</translation>
    </message>
    <message>
        <source>no complete picture follows the sequence header</source>
        <translation>序列头之后没有完整的画面</translation>
    </message>
    <message>
        <source>none of the recording's video decodes</source>
        <translation>录制的视频均无法解码</translation>
    </message>
    <message>
        <source>none of the recording's video decodes, even with the sample video</source>
        <translation>即使使用示例视频，录制的视频也均无法解码</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes</source>
        <translation>录制的音频均无法解码</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes, even with the sample video</source>
        <translation>即使使用示例视频，录制的音频也均无法解码</translation>
    </message>
    <message>
        <source>Repaired without %1: %2</source>
        <translation>已修复，但缺少%1: %2</translation>
    </message>
    <message>
        <source>its sound</source>
        <translation>其声音</translation>
    </message>
    <message>
        <source>its second sound track</source>
        <translation>其第二条音轨</translation>
    </message>
    <message>
        <source>its sound track %1</source>
        <translation>其音轨 %1</translation>
    </message>
    <message>
        <source>its video track %1</source>
        <translation>其视频轨 %1</translation>
    </message>
    <message>
        <source>its chapters</source>
        <translation>其章节</translation>
    </message>
    <message>
        <source>its subtitles</source>
        <translation>其字幕</translation>
    </message>
    <message>
        <source>its time code</source>
        <translation>其时间码</translation>
    </message>
    <message>
        <source>its telemetry</source>
        <translation>其遥测数据</translation>
    </message>
    <message>
        <source>its metadata</source>
        <translation>其元数据</translation>
    </message>
    <message>
        <source>its %1 track</source>
        <translation>其 %1 轨道</translation>
    </message>
    <message>
        <source>%1 sound is not rebuilt</source>
        <translation>%1 声音未重建</translation>
    </message>
    <message>
        <source>the %1 sound of sound track %2 is not rebuilt</source>
        <translation>音轨 %2 的 %1 声音未重建</translation>
    </message>
    <message>
        <source>a further video track is not rebuilt</source>
        <translation>另一条视频轨未重建</translation>
    </message>
    <message>
        <source>a chapter track (%1) is not rebuilt</source>
        <translation>章节轨道 (%1) 未重建</translation>
    </message>
    <message>
        <source>a subtitle track (%1) is not rebuilt</source>
        <translation>字幕轨道 (%1) 未重建</translation>
    </message>
    <message>
        <source>a time code track is not rebuilt</source>
        <translation>时间码轨道未重建</translation>
    </message>
    <message>
        <source>a camera telemetry track (gpmd) is not rebuilt</source>
        <translation>相机遥测轨道 (gpmd) 未重建</translation>
    </message>
    <message>
        <source>a metadata track (%1) is not rebuilt</source>
        <translation>元数据轨道 (%1) 未重建</translation>
    </message>
    <message>
        <source>a %1 track is not rebuilt</source>
        <translation>%1 轨道未重建</translation>
    </message>
    <message>
        <source>their samples all lay in wiped bytes</source>
        <translation>其所有样本都位于被擦除的字节中</translation>
    </message>
    <message>
        <source>Repaired, but the movie cannot be read back</source>
        <translation>已修复，但无法回读影片</translation>
    </message>
    <message>
        <source>Repaired, but the rebuilt movie cannot be read back</source>
        <translation>已修复，但无法回读重建的影片</translation>
    </message>
    <message>
        <source>Repaired, but its first %1 pictures decode with %2 errors</source>
        <translation>已修复，但其前 %1 帧画面解码时出现 %2 个错误</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its sound frames do not decode</source>
        <translation>已修复，但其中 %1 个声音帧无法解码</translation>
    </message>
    <message>
        <source>Repaired, but the %1 pictures checked (its first seconds, its last ones and those beside each place it was joined) decode with %2 errors</source>
        <translation>已修复，但检查的 %1 帧画面（开头几秒、结尾几秒以及每个拼接处附近的画面）解码时出现 %2 个错误</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped bytes its pictures resume at an I picture that is no IDR picture (an open group of pictures): players may leave out or misplace some of the pictures after it</source>
        <translation>已修复，但在被擦除的字节之后，画面从一个非 IDR 的 I 帧重新开始（开放式画面组）：播放器可能会漏掉或错放其后的部分画面</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped stretch at byte %1 its pictures are left out up to the next IDR picture: its groups of pictures are open (I pictures that are no IDR picture)</source>
        <translation>已修复，但在字节 %1 处的被擦除区段之后，直到下一个 IDR 帧之前的画面都被略去：其画面组是开放式的（非 IDR 的 I 帧）</translation>
    </message>
    <message>
        <source>Repaired, but its sound after the wiped stretch at byte %1 plays early by the time the stretch took</source>
        <translation>已修复，但字节 %1 处被擦除区段之后的声音会提前播放，提前量为该区段的时长</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, from %3 s to %4 s</source>
        <translation>已修复，但其 %2 幅画面中有 %1 幅丢失，从 %3 秒到 %4 秒</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>已修复，但其 %2 幅画面中有 %1 幅丢失，分布在 %3 段中，从 %4 秒到 %5 秒</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s</source>
        <translation>已修复，但其 %2 个声音帧中有 %1 个丢失，从 %3 秒到 %4 秒</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>已修复，但其 %2 个声音帧中有 %1 个丢失，分布在 %3 段中，从 %4 秒到 %5 秒</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its pictures are shown at other times than in the recording, the first at %2 s</source>
        <translation>已修复，但其 %1 幅画面的显示时间与录制时不同，第一幅在 %2 秒</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s early against its pictures from %2 s on</source>
        <translation>已修复，但从 %2 秒起其声音比画面早 %1 秒播放</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s late against its pictures from %2 s on</source>
        <translation>已修复，但从 %2 秒起其声音比画面晚 %1 秒播放</translation>
    </message>
    <message>
        <source>Repaired, but about %1 pictures were lost in wiped stretches from %2 s on (the time they took is estimated)</source>
        <translation>已修复，但从 %2 秒起约有 %1 幅画面在被擦除的区段中丢失（其时长为估计值）</translation>
    </message>
    <message>
        <source>Repaired, but the sound of its first %1 s was lost with its head (the time it took is estimated)</source>
        <translation>已修复，但其开头前 %1 秒的声音随文件头一起丢失（其时长为估计值）</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its camera stored them</source>
        <translation>已修复，但其声音在画面之后开始的时间（%1 秒）是根据摄像机的存储方式估计的</translation>
    </message>
    <message>
        <source>Repaired, but pictures before the place it was cut at were left out (%1 NAL units)</source>
        <translation>已修复，但截断位置之前的画面被略去（%1 个 NAL 单元）</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (at least %1 s) is estimated from the sample video, cut from another place of the recording</source>
        <translation>已修复，但其声音在画面之后开始的时间（至少 %1 秒）是根据从录像另一处截取的样本视频估计的</translation>
    </message>
    <message>
        <source>Repaired, but the time the wiped stretch at byte %1 took is estimated (its pictures come at a varying rate): what follows it plays in step, but may play early or late</source>
        <translation>已修复，但字节 %1 处被擦除区段的时长是估计的（其画面的帧率不固定）：其后的内容音画同步，但可能提前或延后播放</translation>
    </message>
    <message>
        <source>Repaired, but the time of its sound after the wiped stretch at byte %1, where its media data ends, is estimated: the stretch may have taken sound before it</source>
        <translation>已修复，但字节 %1 处被擦除区段（其媒体数据在此结束）之后声音的时间是估计的：该区段可能带走了其前面的声音</translation>
    </message>
    <message>
        <source>Repaired, but from %1 s on the time of each picture is estimated (its pictures come at a varying rate)</source>
        <translation>已修复，但从 %1 秒起每个画面的时间是估计的（其画面的帧率不固定）</translation>
    </message>
    <message>
        <source>Repaired, but %1 bytes of its media data from byte %2 on, after a wiped stretch, were left out (no picture was found in them)</source>
        <translation>已修复，但其媒体数据中从字节 %2 起、位于一段被擦除区域之后的 %1 字节被略去（其中未找到画面）</translation>
    </message>
    <message>
        <source>Repaired, but about %1 of its sound frames from byte %2 on, after a wiped stretch, were left out (they could not be told apart)</source>
        <translation>已修复，但其从字节 %2 起、位于一段被擦除区域之后的约 %1 个声音帧被略去（无法将它们区分开）</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it plays as silence there</source>
        <translation>已修复，但其声音从 %1 秒起有 %2 秒位于被擦除的字节（零）中：该处播放为静音</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) up to %1 s, from %2 s or later: it plays as silence from %2 s to %1 s</source>
        <translation>已修复，但其声音直到 %1 秒位于被擦除的字节（零）中，始于 %2 秒或更晚：从 %2 秒到 %1 秒播放为静音</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s, up to %2 s or earlier: it plays as silence from %1 s to %2 s</source>
        <translation>已修复，但其声音从 %1 秒起位于被擦除的字节（零）中，止于 %2 秒或更早：从 %1 秒到 %2 秒播放为静音</translation>
    </message>
    <message>
        <source>Repaired, but the end of its sound lay in wiped bytes (zeros) from %1 s for about %2 s: it plays as silence there, and the sound after it at a time estimated from its pictures</source>
        <translation>已修复，但其声音的结尾从 %1 秒起约 %2 秒位于被擦除的字节（零）中：该处播放为静音，之后的声音按其画面估计的时间播放</translation>
    </message>
    <message>
        <source>Repaired, but its sound from %1 s for about %2 s was lost with a wiped stretch: it plays as silence there, and the sound after it in step with its pictures</source>
        <translation>已修复，但其声音从 %1 秒起约 %2 秒随一段被擦除的数据丢失：该处播放为静音，之后的声音与其画面同步</translation>
    </message>
    <message>
        <source>Repaired, but its sound from 0.00 s to %1 s was lost in a wiped stretch (the time it took is estimated from how its camera stored it)</source>
        <translation>已修复，但其声音从 0.00 秒到 %1 秒在一段被擦除的数据中丢失（其所占时间是根据摄像机的存储方式估计的）</translation>
    </message>
    <message>
        <source>Repaired, but the last %1 bytes of its media data, the start of a picture or of a sound frame that the cut went through, were left out</source>
        <translation>已修复，但其媒体数据的最后 %1 字节（截断处经过的一个画面或一个声音帧的开头）被略去</translation>
    </message>
    <message>
        <source>its PCM sound does not fit the sample video's sound track (%1: other sound tracks or channels)</source>
        <translation>其 PCM 声音与示例视频的音轨不符（%1：音轨或声道不同）</translation>
    </message>
    <message>
        <source>Repaired, but its first run of %1 pictures is one short of its camera's chunks: the picture after them (about %2 s) was taken for sound and is lost, and pictures after it may be shown at other times</source>
        <translation>已修复，但其最初的 %1 幅画面比相机的块少一幅：其后的画面（约 %2 秒处）被当作声音而丢失，之后的画面可能在其他时间显示</translation>
    </message>
    <message>
        <source>%1 s of sound by the sample's format beside %2 s of pictures</source>
        <translation>按示例格式为 %1 秒声音，而画面为 %2 秒</translation>
    </message>
    <message>
        <source>what is kept of it (%1) is the encoder's delay before its first sound, which plays nothing</source>
        <translation>保留的部分（%1）是首个声音之前的编码器延迟，不播放任何内容</translation>
    </message>
    <message>
        <source>one AAC frame</source>
        <translation>一个 AAC 帧</translation>
    </message>
    <message>
        <source>%1 AAC frames</source>
        <translation>%1 个 AAC 帧</translation>
    </message>
    <message>
        <source>its %1 sound is not rebuilt, and %2 of %3 picture units could not be told apart from that sound</source>
        <translation>其 %1 声音未重建，且 %3 个画面单元中有 %2 个无法与该声音区分</translation>
    </message>
    <message>
        <source>%1 of %2 picture units do not fit the reference (other camera or settings)</source>
        <translation>%2 个画面单元中有 %1 个与参考视频不符（相机或设置不同）</translation>
    </message>
    <message>
        <source>%1 ends with %2 bytes that are no box</source>
        <translation>%1 末尾有 %2 个字节不构成 box</translation>
    </message>
    <message>
        <source>a 64-bit box size past the end of %1</source>
        <translation>一个 64 位 box 大小超出了 %1 的末尾</translation>
    </message>
    <message>
        <source>a picture of more than 4 GiB was found</source>
        <translation>发现了一个超过 4 GiB 的画面</translation>
    </message>
    <message>
        <source>a stretch left out lasts too long for its track's time table</source>
        <translation>略去的一段时长超出了其轨道时间表的范围</translation>
    </message>
    <message>
        <source>box '%1' at %2 has size %3, which does not fit in %4</source>
        <translation>位于 %2 的 box '%1' 大小为 %3，超出了 %4</translation>
    </message>
    <message>
        <source>box '%1' at %2 is too short</source>
        <translation>位于 %2 的 box '%1' 太短</translation>
    </message>
    <message>
        <source>box '%1' holds %2 bytes for %3 entries</source>
        <translation>box '%1' 为 %3 个条目只含 %2 个字节</translation>
    </message>
    <message>
        <source>boxes nested too deep</source>
        <translation>box 嵌套过深</translation>
    </message>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>无法启动 ffmpeg</translation>
    </message>
    <message>
        <source>ffmpeg did not finish in time</source>
        <translation>ffmpeg 未能按时完成</translation>
    </message>
    <message>
        <source>ffmpeg failed: %1</source>
        <translation>ffmpeg 失败: %1</translation>
    </message>
    <message>
        <source>ffmpeg was not found at %1</source>
        <translation>在 %1 未找到 ffmpeg</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output</source>
        <translation>ffmpeg 没有写出任何输出</translation>
    </message>
    <message>
        <source>its fragments' tables cannot be read</source>
        <translation>无法读取其片段的表</translation>
    </message>
    <message>
        <source>its sample tables do not agree: %1</source>
        <translation>其样本表互不一致: %1</translation>
    </message>
    <message>
        <source>its tables lead to zeroed bytes</source>
        <translation>其表指向被清零的字节</translation>
    </message>
    <message>
        <source>its tables list samples inside the movie box</source>
        <translation>其表列出的样本位于影片 box 内</translation>
    </message>
    <message>
        <source>its tables list samples past the end of the file</source>
        <translation>其表列出的样本超出了文件末尾</translation>
    </message>
    <message>
        <source>its tracks list the same bytes</source>
        <translation>其多条轨道列出了相同的字节</translation>
    </message>
    <message>
        <source>its video chunk %1 (at byte %2) lies in zeroed bytes</source>
        <translation>其视频块 %1（位于字节 %2）处在被清零的字节中</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file (no key picture among the units found)</source>
        <translation>在损坏的文件中未找到与参考视频相同的 %1 视频（找到的单元中没有关键帧）</translation>
    </message>
    <message>
        <source>no media data box</source>
        <translation>没有媒体数据 box</translation>
    </message>
    <message>
        <source>no movie box</source>
        <translation>没有影片 box</translation>
    </message>
    <message>
        <source>none of the recording's video decodes: its pictures lie in wiped bytes (zeros) or need a key picture that does</source>
        <translation>录像中的视频都无法解码：其画面位于被擦除的字节（零）中，或依赖于位于其中的关键帧</translation>
    </message>
    <message>
        <source>the %1 track has a time scale of 0</source>
        <translation>%1 轨道的时间刻度为 0</translation>
    </message>
    <message>
        <source>the %1 track lacks one of its sample tables</source>
        <translation>%1 轨道缺少一个样本表</translation>
    </message>
    <message>
        <source>the %1 track's chunk %2 (%3 bytes at %4) lies outside the media data</source>
        <translation>%1 轨道的块 %2（位于 %4 的 %3 个字节）在媒体数据之外</translation>
    </message>
    <message>
        <source>the %1 track's chunks hold %2 samples, its size table %3</source>
        <translation>%1 轨道的块含 %2 个样本，其大小表为 %3 个</translation>
    </message>
    <message>
        <source>the %1 track's composition offsets cover %2 samples of %3</source>
        <translation>%1 轨道的合成偏移只覆盖了 %3 个样本中的 %2 个</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk entries are out of order</source>
        <translation>%1 轨道的样本到块条目顺序错乱</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk table maps %2 of its %3 chunks</source>
        <translation>%1 轨道的样本到块表只映射了其 %3 个块中的 %2 个</translation>
    </message>
    <message>
        <source>the %1 track's time-to-sample table covers %2 samples of %3</source>
        <translation>%1 轨道的时间到样本表只覆盖了 %3 个样本中的 %2 个</translation>
    </message>
    <message>
        <source>the bytes of its sound's samples are not known</source>
        <translation>其声音样本的字节未知</translation>
    </message>
    <message>
        <source>the chunk offset box holds %1 bytes for %2 chunks</source>
        <translation>块偏移 box 为 %2 个块只含 %1 个字节</translation>
    </message>
    <message>
        <source>the composition offsets do not match the video samples</source>
        <translation>合成偏移与视频样本不符</translation>
    </message>
    <message>
        <source>the damaged file cannot be read at byte %1</source>
        <translation>无法在字节 %1 处读取损坏的文件</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取该文件</translation>
    </message>
    <message>
        <source>the log cannot be read</source>
        <translation>无法读取日志</translation>
    </message>
    <message>
        <source>the media data box is larger than its size field can say</source>
        <translation>媒体数据 box 大于其大小字段所能表示的值</translation>
    </message>
    <message>
        <source>the movie box made from its tables is not sound: %1</source>
        <translation>由其表生成的影片 box 不完好: %1</translation>
    </message>
    <message>
        <source>the rebuilt file cannot be read</source>
        <translation>无法读取重建的文件</translation>
    </message>
    <message>
        <source>the rebuilt movie box is not sound: %1</source>
        <translation>重建的影片 box 不完好: %1</translation>
    </message>
    <message>
        <source>the reference video's NAL length fields are not 4 bytes long</source>
        <translation>参考视频的 NAL 长度字段不是 4 个字节</translation>
    </message>
    <message>
        <source>the reference video's media data holds no NAL units</source>
        <translation>参考视频的媒体数据中没有 NAL 单元</translation>
    </message>
    <message>
        <source>the reference video's sound (AAC) cannot be told apart from the pictures of its codec (%1)</source>
        <translation>参考视频的声音 (AAC) 无法与其编解码器 (%1) 的画面区分</translation>
    </message>
    <message>
        <source>the sample video has %1 sound tracks, whose frames this rebuild cannot tell apart</source>
        <translation>示例视频有 %1 条音轨，本次重建无法区分它们的帧</translation>
    </message>
    <message>
        <source>the sample video has no AVI video stream header</source>
        <translation>示例视频没有 AVI 视频流头</translation>
    </message>
    <message>
        <source>the sample video has no Matroska track list</source>
        <translation>示例视频没有 Matroska 轨道列表</translation>
    </message>
    <message>
        <source>the sample video has no usable ASF header</source>
        <translation>示例视频没有可用的 ASF 头</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for these streams</source>
        <translation>示例视频中没有这些流的解码器设置</translation>
    </message>
    <message>
        <source>the sample video holds no sequence header</source>
        <translation>示例视频中没有序列头</translation>
    </message>
    <message>
        <source>the sample video's sound description gives no frame size</source>
        <translation>示例视频的声音描述未给出帧大小</translation>
    </message>
    <message>
        <source>the sample-to-chunk box holds %1 bytes for %2 entries</source>
        <translation>样本到块 box 为 %2 个条目只含 %1 个字节</translation>
    </message>
    <message>
        <source>the size table lists %1 samples but holds fewer</source>
        <translation>大小表列出 %1 个样本，但实际所含更少</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's video decodes: its media data is damaged</source>
        <translation>影片 box 已复制，但录像中的视频都无法解码：其媒体数据已损坏</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's sound decodes: its media data is damaged</source>
        <translation>影片 box 已复制，但录像中的声音都无法解码：其媒体数据已损坏</translation>
    </message>
    <message>
        <source>the video's decoder set-up (its parameter sets) was lost</source>
        <translation>视频的解码器设置（其参数集）已丢失</translation>
    </message>
    <message>
        <source>the tables were lost and the streams' kinds cannot be read</source>
        <translation>表已丢失，无法读出各流的类型</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1和%2</translation>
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
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>了解详情</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>高级修复</translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation>使用此选项修复严重损坏的视频。</translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation>单击“下一步”添加一个使用同一设备拍摄的相同格式的样本视频。</translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation>修复过程中样本视频和损坏的视频都不会被更改。</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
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
        <translation>此操作将清除修复结果。
要返回上一个屏幕吗？</translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>corvidane::InfoMessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Files already added to list will be skipped.</source>
        <translation>已添加到列表的文件将被跳过。</translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation>Veltran Corvidane 已在运行。</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation>添加样本视频：</translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation>应用于所有相同格式的文件。</translation>
    </message>
    <message>
        <source>Sample video</source>
        <translation>样本视频</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceRepairedDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation>视频文件修复成功！</translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation>将修复的文件保存在源位置。</translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation>将文件保存到自定义位置。</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>要停止当前处理吗？</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>无法从此处继续处理。所有更改都将被放弃。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>corvidane::VideoRepairWindow</name>
    <message>
        <source>Add File</source>
        <translation>添加文件</translation>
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
        <translation>全选</translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation>视频文件列表</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>总体进度</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>什么是参考文件？</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>单击此处</translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>修复的文件将保存到源文件所在位置。</translation>
    </message>
    <message>
        <source>To change location</source>
        <translation>以更改位置</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>添加视频</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>保存修复的文件</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Repair Photo</source>
        <translation>修复照片</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>恢复照片</translation>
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
        <translation>修复完成</translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation>单击“保存修复的文件”以保存所有修复的视频。单击“操作”列中的“预览”可预览修复的视频。</translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation>正在进行高级修复</translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation>请等待高级修复完成。</translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation>正在修复所选视频</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>根据视频的数量和文件大小，这可能需要一些时间。请等待处理完成。</translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>添加要修复的损坏视频</translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation>修复您的视频</translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>单击“修复”以修复损坏的视频。根据视频的数量和大小，这可能需要一些时间</translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation>修复结果</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>部分修复</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation>等待操作</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>排队中</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>无法启动程序：%1</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> 文件名</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> 路径</translation>
    </message>
    <message>
        <source> Size (MB)</source>
        <translation> 大小 (MB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> 修改日期</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> 创建日期</translation>
    </message>
    <message>
        <source>  Path</source>
        <translation>  路径</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> 状态</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> 操作</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>高级修复</translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation>正在修复 </translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation>修复完成。
请在“状态”列中查看修复结果。</translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation>处理完当前文件后，此过程将停止。</translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation>要停止处理吗？</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>要停止当前处理吗？</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>无法从此处继续处理。所有更改都将被放弃。</translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>此视频严重损坏。请在保存前运行高级修复。</translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation>该文件为空，没有可修复的视频。</translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation>这不是有效的视频文件。</translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation>此视频严重损坏，无法修复。</translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation>未找到视频播放器。请安装 mpv 或 ffplay 以预览修复的视频。</translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>无法启动视频播放器：%1</translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation>正在保存修复的文件，请稍候。</translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation>未选择任何修复的文件，因此未保存任何内容。</translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation>修复的文件已成功保存。</translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation>无法保存以下修复的文件：%1</translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>应用程序正在运行！ 
请先停止当前处理再退出。</translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation>正在保存修复的文件，请稍候。</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>退出前要对严重损坏的文件运行高级修复吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>离开此页面前要对严重损坏的视频运行高级修复吗？</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>此操作将清除修复结果。
要返回上一个屏幕吗？</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>空文件</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>文件丢失</translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation>视频已不在添加时的位置，因此没有可修复的内容。</translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation>不是视频</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>未修复：%1</translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation>修复失败：%1</translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation>%2 个视频中有 %1 个修复失败。
请在“状态”列中查看原因。</translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation>修复已停止</translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation>“状态”列显示每个视频的结果。单击“保存修复的文件”可保存停止前已修复的视频。</translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation>高级修复失败</translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation>样本视频未能帮助修复：原因显示在每个未修复的视频下方。使用同一相机、相同设置录制的样本可能会有帮助。</translation>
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
        <translation> 修复完成。</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>什么是参考文件？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>corvidane::CopyThread</name>
    <message>
        <source>a file of that name exists and was kept</source>
        <translation>已存在同名文件，已保留该文件</translation>
    </message>
    <message>
        <source>the repaired copy cannot be read</source>
        <translation>无法读取修复后的副本</translation>
    </message>
    <message>
        <source>the destination is full</source>
        <translation>目标位置已满</translation>
    </message>
    <message>
        <source>the copy failed</source>
        <translation>复制失败</translation>
    </message>
</context>
</TS>
