<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ko">
<context>
    <name>corvidane::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>the path is a folder, not a video</source>
        <translation>경로가 비디오가 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>경로가 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>the file is too large for the memory available</source>
        <translation>파일이 사용 가능한 메모리에 비해 너무 큽니다</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the file cannot be read at byte %1: %2</source>
        <translation>바이트 %1에서 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the file is not a video: %1</source>
        <translation>파일이 비디오가 아닙니다: %1</translation>
    </message>
    <message>
        <source>nothing in it belongs to a video</source>
        <translation>비디오에 속하는 내용이 없습니다</translation>
    </message>
    <message>
        <source>nothing in it belongs to an AVI file</source>
        <translation>AVI 파일에 속하는 내용이 없습니다</translation>
    </message>
    <message>
        <source>no box of an MP4 or QuickTime file was found</source>
        <translation>MP4 또는 QuickTime 파일의 박스를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>its movie box lists no video or sound track</source>
        <translation>무비 박스에 비디오나 사운드 트랙이 없습니다</translation>
    </message>
    <message>
        <source>the movie box is missing</source>
        <translation>무비 박스가 없습니다</translation>
    </message>
    <message>
        <source>needs a reference video</source>
        <translation>참조 비디오가 필요합니다</translation>
    </message>
    <message>
        <source>no movie box and no media data were found</source>
        <translation>무비 박스와 미디어 데이터를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>the sample video cannot be used: %1</source>
        <translation>샘플 비디오를 사용할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the repair of this container is not available in this version</source>
        <translation>이 버전에서는 이 컨테이너를 복구할 수 없습니다</translation>
    </message>
    <message>
        <source>the work folder cannot be written</source>
        <translation>작업 폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>the log cannot be written</source>
        <translation>로그를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>복구한 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>no video data was found</source>
        <translation>비디오 데이터를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>no video frames were found in the file</source>
        <translation>파일에서 비디오 프레임을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>no video packets were found in the file</source>
        <translation>파일에서 비디오 패킷을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>no sequence header survived</source>
        <translation>시퀀스 헤더가 남아 있지 않습니다</translation>
    </message>
    <message>
        <source>no video stream header survived</source>
        <translation>비디오 스트림 헤더가 남아 있지 않습니다</translation>
    </message>
    <message>
        <source>the track list did not survive</source>
        <translation>트랙 목록이 남아 있지 않습니다</translation>
    </message>
    <message>
        <source>the ASF header did not survive</source>
        <translation>ASF 헤더가 남아 있지 않습니다</translation>
    </message>
    <message>
        <source>the decoder set-up of the streams was lost</source>
        <translation>스트림의 디코더 설정이 손실되었습니다</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>손상된 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>none of the recording's samples survives: they lie in wiped bytes (zeros)</source>
        <translation>녹화의 샘플이 남아 있지 않습니다: 지워진 바이트(0)에 있습니다</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB, more than one AVI can hold</source>
        <translation>복구한 파일이 4GiB를 넘어 AVI 하나에 담을 수 없습니다</translation>
    </message>
    <message>
        <source>the reference video has no movie box</source>
        <translation>참조 비디오에 무비 박스가 없습니다</translation>
    </message>
    <message>
        <source>the reference video has no video track</source>
        <translation>참조 비디오에 비디오 트랙이 없습니다</translation>
    </message>
    <message>
        <source>the sample video gives no frame rate</source>
        <translation>샘플 비디오에 프레임 속도가 없습니다</translation>
    </message>
    <message>
        <source>no data packets were found in the file</source>
        <translation>파일에서 데이터 패킷을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>no clusters of media data were found in the file</source>
        <translation>파일에서 미디어 데이터 클러스터를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>no transport packets of audio or video were found in the file</source>
        <translation>파일에서 오디오나 비디오 전송 패킷을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>no whole unit of audio or video was found in the file</source>
        <translation>파일에서 완전한 오디오나 비디오 단위를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>no video tags were found in the file</source>
        <translation>파일에서 비디오 태그를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>the repaired copy is missing or empty</source>
        <translation>복구한 사본이 없거나 비어 있습니다</translation>
    </message>
    <message>
        <source>the repair of this video did not start</source>
        <translation>이 비디오의 복구가 시작되지 않았습니다</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>이유가 제공되지 않았습니다</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file</source>
        <translation>손상된 파일에서 참조 비디오와 같은 %1 비디오를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>no video of the reference video's codec (%1) was found in the damaged file</source>
        <translation>손상된 파일에서 참조 비디오 코덱(%1)의 비디오를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>its pictures do not fit the sample's settings (other camera or settings)</source>
        <translation>영상이 샘플의 설정과 맞지 않습니다(다른 카메라 또는 설정)</translation>
    </message>
    <message>
        <source>its movie box cannot be read</source>
        <translation>무비 박스를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>its sample tables cannot be read</source>
        <translation>샘플 테이블을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the reference video carries no decoder set-up</source>
        <translation>참조 비디오에 디코더 설정이 없습니다</translation>
    </message>
    <message>
        <source>the reference video's codec (%1) cannot guide this rebuild</source>
        <translation>참조 비디오의 코덱(%1)으로는 이 재구성을 할 수 없습니다</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for this video</source>
        <translation>샘플 비디오에 이 비디오용 디코더 설정이 없습니다</translation>
    </message>
    <message>
        <source>the sample video has no video sample description</source>
        <translation>샘플 비디오에 비디오 샘플 설명이 없습니다</translation>
    </message>
    <message>
        <source>the rebuilt movie holds no samples</source>
        <translation>재구성한 동영상에 샘플이 없습니다</translation>
    </message>
    <message>
        <source>the movie cannot be written</source>
        <translation>동영상을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>no video samples were found</source>
        <translation>비디오 샘플을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>no complete picture follows the sequence header</source>
        <translation>시퀀스 헤더 뒤에 완전한 영상이 없습니다</translation>
    </message>
    <message>
        <source>none of the recording's video decodes</source>
        <translation>녹화의 비디오를 하나도 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>none of the recording's video decodes, even with the sample video</source>
        <translation>샘플 비디오로도 녹화의 비디오를 하나도 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes</source>
        <translation>녹화의 사운드를 하나도 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes, even with the sample video</source>
        <translation>샘플 비디오로도 녹화의 사운드를 하나도 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>Repaired without %1: %2</source>
        <translation>%1 없이 복구됨: %2</translation>
    </message>
    <message>
        <source>its sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>its second sound track</source>
        <translation>두 번째 오디오 트랙</translation>
    </message>
    <message>
        <source>its sound track %1</source>
        <translation>오디오 트랙 %1</translation>
    </message>
    <message>
        <source>its video track %1</source>
        <translation>비디오 트랙 %1</translation>
    </message>
    <message>
        <source>its chapters</source>
        <translation>챕터</translation>
    </message>
    <message>
        <source>its subtitles</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>its time code</source>
        <translation>타임코드</translation>
    </message>
    <message>
        <source>its telemetry</source>
        <translation>텔레메트리</translation>
    </message>
    <message>
        <source>its metadata</source>
        <translation>메타데이터</translation>
    </message>
    <message>
        <source>its %1 track</source>
        <translation>%1 트랙</translation>
    </message>
    <message>
        <source>%1 sound is not rebuilt</source>
        <translation>%1 소리는 다시 만들어지지 않습니다</translation>
    </message>
    <message>
        <source>the %1 sound of sound track %2 is not rebuilt</source>
        <translation>오디오 트랙 %2의 %1 소리는 다시 만들어지지 않습니다</translation>
    </message>
    <message>
        <source>a further video track is not rebuilt</source>
        <translation>추가 비디오 트랙은 다시 만들어지지 않습니다</translation>
    </message>
    <message>
        <source>a chapter track (%1) is not rebuilt</source>
        <translation>챕터 트랙(%1)은 다시 만들어지지 않습니다</translation>
    </message>
    <message>
        <source>a subtitle track (%1) is not rebuilt</source>
        <translation>자막 트랙(%1)은 다시 만들어지지 않습니다</translation>
    </message>
    <message>
        <source>a time code track is not rebuilt</source>
        <translation>타임코드 트랙은 다시 만들어지지 않습니다</translation>
    </message>
    <message>
        <source>a camera telemetry track (gpmd) is not rebuilt</source>
        <translation>카메라 텔레메트리 트랙(gpmd)은 다시 만들어지지 않습니다</translation>
    </message>
    <message>
        <source>a metadata track (%1) is not rebuilt</source>
        <translation>메타데이터 트랙(%1)은 다시 만들어지지 않습니다</translation>
    </message>
    <message>
        <source>a %1 track is not rebuilt</source>
        <translation>%1 트랙은 다시 만들어지지 않습니다</translation>
    </message>
    <message>
        <source>their samples all lay in wiped bytes</source>
        <translation>그 샘플은 모두 지워진 바이트에 있었습니다</translation>
    </message>
    <message>
        <source>Repaired, but the movie cannot be read back</source>
        <translation>복구되었지만 동영상을 다시 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Repaired, but the rebuilt movie cannot be read back</source>
        <translation>복구되었지만 다시 만든 동영상을 다시 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Repaired, but its first %1 pictures decode with %2 errors</source>
        <translation>복구되었지만 처음 %1개의 화면이 %2개의 오류와 함께 디코딩됩니다</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its sound frames do not decode</source>
        <translation>복구되었지만 소리 프레임 중 %1개가 디코딩되지 않습니다</translation>
    </message>
    <message>
        <source>Repaired, but the %1 pictures checked (its first seconds, its last ones and those beside each place it was joined) decode with %2 errors</source>
        <translation>복구되었지만 확인한 %1개의 화면(처음 몇 초, 마지막 몇 초, 각 이음매 주변)이 %2개의 오류와 함께 디코딩됩니다</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped bytes its pictures resume at an I picture that is no IDR picture (an open group of pictures): players may leave out or misplace some of the pictures after it</source>
        <translation>복구되었지만 지워진 바이트 뒤에서 화면이 IDR이 아닌 I 화면(열린 GOP)에서 다시 시작합니다: 플레이어가 그 뒤의 일부 화면을 건너뛰거나 잘못 배치할 수 있습니다</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped stretch at byte %1 its pictures are left out up to the next IDR picture: its groups of pictures are open (I pictures that are no IDR picture)</source>
        <translation>복구되었지만 바이트 %1의 지워진 구간 뒤부터 다음 IDR 화면까지의 화면은 빠집니다: GOP가 열려 있습니다(IDR이 아닌 I 화면)</translation>
    </message>
    <message>
        <source>Repaired, but its sound after the wiped stretch at byte %1 plays early by the time the stretch took</source>
        <translation>복구되었지만 바이트 %1의 지워진 구간 뒤의 소리가 그 구간의 길이만큼 일찍 재생됩니다</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, from %3 s to %4 s</source>
        <translation>복구되었지만 %2개 화면 중 %1개가 손실되었습니다(%3초부터 %4초까지)</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>복구되었지만 %2개 화면 중 %1개가 손실되었습니다(%3개 구간, %4초부터 %5초까지)</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s</source>
        <translation>복구되었지만 %2개 소리 프레임 중 %1개가 손실되었습니다(%3초부터 %4초까지)</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>복구되었지만 %2개 소리 프레임 중 %1개가 손실되었습니다(%3개 구간, %4초부터 %5초까지)</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its pictures are shown at other times than in the recording, the first at %2 s</source>
        <translation>복구되었지만 %1개 화면이 녹화와 다른 시간에 표시됩니다(첫 화면 %2초)</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s early against its pictures from %2 s on</source>
        <translation>복구되었지만 %2초부터 소리가 화면보다 %1초 빨리 재생됩니다</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s late against its pictures from %2 s on</source>
        <translation>복구되었지만 %2초부터 소리가 화면보다 %1초 늦게 재생됩니다</translation>
    </message>
    <message>
        <source>Repaired, but about %1 pictures were lost in wiped stretches from %2 s on (the time they took is estimated)</source>
        <translation>복구되었지만 %2초부터 지워진 구간에서 약 %1개 화면이 손실되었습니다(그 시간은 추정값입니다)</translation>
    </message>
    <message>
        <source>Repaired, but the sound of its first %1 s was lost with its head (the time it took is estimated)</source>
        <translation>복구되었지만 앞부분과 함께 처음 %1초의 소리가 손실되었습니다(그 길이는 추정값입니다)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its camera stored them</source>
        <translation>복구되었지만 소리가 영상 뒤에 시작되는 시각(%1초)은 카메라가 저장한 방식으로 추정한 값입니다</translation>
    </message>
    <message>
        <source>Repaired, but pictures before the place it was cut at were left out (%1 NAL units)</source>
        <translation>복구했지만 잘린 위치 앞의 화면이 빠졌습니다(NAL 단위 %1개)</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (at least %1 s) is estimated from the sample video, cut from another place of the recording</source>
        <translation>복구했지만 화면 뒤에 소리가 시작되는 시점(최소 %1초)은 녹화의 다른 곳에서 잘라 낸 샘플 비디오로 추정한 것입니다</translation>
    </message>
    <message>
        <source>Repaired, but the time the wiped stretch at byte %1 took is estimated (its pictures come at a varying rate): what follows it plays in step, but may play early or late</source>
        <translation>복구되었지만 바이트 %1의 지워진 구간의 길이는 추정값입니다(영상이 일정하지 않은 속도로 기록됨): 그 뒤는 영상과 소리가 맞춰 재생되지만 일찍 또는 늦게 재생될 수 있습니다</translation>
    </message>
    <message>
        <source>Repaired, but the time of its sound after the wiped stretch at byte %1, where its media data ends, is estimated: the stretch may have taken sound before it</source>
        <translation>복구되었지만 미디어 데이터가 끝나는 바이트 %1의 지워진 구간 뒤 소리의 시간은 추정값입니다: 그 구간이 그 앞의 소리를 가져갔을 수 있습니다</translation>
    </message>
    <message>
        <source>Repaired, but from %1 s on the time of each picture is estimated (its pictures come at a varying rate)</source>
        <translation>복구되었지만 %1초부터 각 영상의 시각은 추정값입니다(영상이 일정하지 않은 속도로 기록됨)</translation>
    </message>
    <message>
        <source>Repaired, but %1 bytes of its media data from byte %2 on, after a wiped stretch, were left out (no picture was found in them)</source>
        <translation>복구되었지만 지워진 구간 뒤 바이트 %2부터의 미디어 데이터 %1바이트는 제외되었습니다(그 안에서 영상을 찾지 못함)</translation>
    </message>
    <message>
        <source>Repaired, but about %1 of its sound frames from byte %2 on, after a wiped stretch, were left out (they could not be told apart)</source>
        <translation>복구되었지만 지워진 구간 뒤 바이트 %2부터의 소리 프레임 약 %1개는 제외되었습니다(서로 구별할 수 없음)</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it plays as silence there</source>
        <translation>복구되었지만 소리가 %1초부터 %2초 동안 지워진 바이트(0)에 있었습니다: 그 부분은 무음으로 재생됩니다</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) up to %1 s, from %2 s or later: it plays as silence from %2 s to %1 s</source>
        <translation>복구되었지만 소리가 %2초 이후의 어느 시점부터 %1초까지 지워진 바이트(0)에 있었습니다: %2초부터 %1초까지 무음으로 재생됩니다</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s, up to %2 s or earlier: it plays as silence from %1 s to %2 s</source>
        <translation>복구되었지만 소리가 %1초부터 %2초 이전의 어느 시점까지 지워진 바이트(0)에 있었습니다: %1초부터 %2초까지 무음으로 재생됩니다</translation>
    </message>
    <message>
        <source>Repaired, but the end of its sound lay in wiped bytes (zeros) from %1 s for about %2 s: it plays as silence there, and the sound after it at a time estimated from its pictures</source>
        <translation>복구되었지만 소리의 끝부분이 %1초부터 약 %2초 동안 지워진 바이트(0)에 있었습니다: 그 부분은 무음으로 재생되고, 그 뒤의 소리는 영상으로 추정한 시간에 재생됩니다</translation>
    </message>
    <message>
        <source>Repaired, but its sound from %1 s for about %2 s was lost with a wiped stretch: it plays as silence there, and the sound after it in step with its pictures</source>
        <translation>복구되었지만 %1초부터 약 %2초 동안의 소리가 지워진 구간과 함께 손실되었습니다: 그 부분은 무음으로 재생되고, 그 뒤의 소리는 영상과 맞춰 재생됩니다</translation>
    </message>
    <message>
        <source>Repaired, but its sound from 0.00 s to %1 s was lost in a wiped stretch (the time it took is estimated from how its camera stored it)</source>
        <translation>복구되었지만 0.00초부터 %1초까지의 소리가 지워진 구간에서 손실되었습니다(그 시간은 카메라가 저장한 방식으로 추정한 값입니다)</translation>
    </message>
    <message>
        <source>Repaired, but the last %1 bytes of its media data, the start of a picture or of a sound frame that the cut went through, were left out</source>
        <translation>복구되었지만 미디어 데이터의 마지막 %1바이트(잘림이 지나간 영상 또는 소리 프레임의 시작 부분)는 제외되었습니다</translation>
    </message>
    <message>
        <source>its PCM sound does not fit the sample video's sound track (%1: other sound tracks or channels)</source>
        <translation>PCM 소리가 샘플 비디오의 오디오 트랙과 맞지 않습니다(%1: 다른 오디오 트랙 또는 채널)</translation>
    </message>
    <message>
        <source>Repaired, but its first run of %1 pictures is one short of its camera's chunks: the picture after them (about %2 s) was taken for sound and is lost, and pictures after it may be shown at other times</source>
        <translation>복구되었지만 처음 %1개 화면의 묶음이 카메라의 청크보다 하나 적습니다: 그다음 화면(약 %2초)이 소리로 간주되어 손실되었고, 그 뒤의 화면은 다른 시간에 표시될 수 있습니다</translation>
    </message>
    <message>
        <source>%1 s of sound by the sample's format beside %2 s of pictures</source>
        <translation>샘플 형식으로 소리 %1초, 화면 %2초</translation>
    </message>
    <message>
        <source>what is kept of it (%1) is the encoder's delay before its first sound, which plays nothing</source>
        <translation>남아 있는 부분(%1)은 첫 소리 앞의 인코더 지연으로, 아무것도 재생되지 않습니다</translation>
    </message>
    <message>
        <source>one AAC frame</source>
        <translation>AAC 프레임 1개</translation>
    </message>
    <message>
        <source>%1 AAC frames</source>
        <translation>AAC 프레임 %1개</translation>
    </message>
    <message>
        <source>its %1 sound is not rebuilt, and %2 of %3 picture units could not be told apart from that sound</source>
        <translation>%1 소리는 다시 만들어지지 않으며, 화면 단위 %3개 중 %2개를 그 소리와 구별할 수 없었습니다</translation>
    </message>
    <message>
        <source>%1 of %2 picture units do not fit the reference (other camera or settings)</source>
        <translation>화면 단위 %2개 중 %1개가 참조와 맞지 않습니다(다른 카메라 또는 설정)</translation>
    </message>
    <message>
        <source>%1 ends with %2 bytes that are no box</source>
        <translation>%1의 끝에 박스가 아닌 %2바이트가 있습니다</translation>
    </message>
    <message>
        <source>a 64-bit box size past the end of %1</source>
        <translation>%1의 끝을 넘는 64비트 박스 크기</translation>
    </message>
    <message>
        <source>a picture of more than 4 GiB was found</source>
        <translation>4GiB가 넘는 화면이 발견되었습니다</translation>
    </message>
    <message>
        <source>a stretch left out lasts too long for its track's time table</source>
        <translation>빠진 구간이 트랙의 시간 표에 비해 너무 깁니다</translation>
    </message>
    <message>
        <source>box '%1' at %2 has size %3, which does not fit in %4</source>
        <translation>%2의 박스 '%1' 크기 %3은(는) %4에 들어가지 않습니다</translation>
    </message>
    <message>
        <source>box '%1' at %2 is too short</source>
        <translation>%2의 박스 '%1'이(가) 너무 짧습니다</translation>
    </message>
    <message>
        <source>box '%1' holds %2 bytes for %3 entries</source>
        <translation>박스 '%1'에는 항목 %3개에 대해 %2바이트가 있습니다</translation>
    </message>
    <message>
        <source>boxes nested too deep</source>
        <translation>박스가 너무 깊이 중첩되어 있습니다</translation>
    </message>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>ffmpeg를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>ffmpeg did not finish in time</source>
        <translation>ffmpeg가 제시간에 끝나지 않았습니다</translation>
    </message>
    <message>
        <source>ffmpeg failed: %1</source>
        <translation>ffmpeg 실패: %1</translation>
    </message>
    <message>
        <source>ffmpeg was not found at %1</source>
        <translation>%1에서 ffmpeg를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output</source>
        <translation>ffmpeg가 아무 출력도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>its fragments' tables cannot be read</source>
        <translation>조각의 표를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>its sample tables do not agree: %1</source>
        <translation>샘플 표가 서로 맞지 않습니다: %1</translation>
    </message>
    <message>
        <source>its tables lead to zeroed bytes</source>
        <translation>표가 0으로 지워진 바이트를 가리킵니다</translation>
    </message>
    <message>
        <source>its tables list samples inside the movie box</source>
        <translation>표가 동영상 박스 안의 샘플을 가리킵니다</translation>
    </message>
    <message>
        <source>its tables list samples past the end of the file</source>
        <translation>표가 파일 끝을 넘어선 샘플을 가리킵니다</translation>
    </message>
    <message>
        <source>its tracks list the same bytes</source>
        <translation>여러 트랙이 같은 바이트를 가리킵니다</translation>
    </message>
    <message>
        <source>its video chunk %1 (at byte %2) lies in zeroed bytes</source>
        <translation>비디오 청크 %1(바이트 %2)이 0으로 지워진 바이트에 있습니다</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file (no key picture among the units found)</source>
        <translation>손상된 파일에서 참조 비디오와 같은 %1 비디오를 찾지 못했습니다(찾은 단위 중 키 화면이 없음)</translation>
    </message>
    <message>
        <source>no media data box</source>
        <translation>미디어 데이터 박스가 없습니다</translation>
    </message>
    <message>
        <source>no movie box</source>
        <translation>동영상 박스가 없습니다</translation>
    </message>
    <message>
        <source>none of the recording's video decodes: its pictures lie in wiped bytes (zeros) or need a key picture that does</source>
        <translation>녹화의 비디오를 하나도 디코딩할 수 없습니다: 화면이 지워진 바이트(0)에 있거나 그곳에 있는 키 화면이 필요합니다</translation>
    </message>
    <message>
        <source>the %1 track has a time scale of 0</source>
        <translation>%1 트랙의 시간 척도가 0입니다</translation>
    </message>
    <message>
        <source>the %1 track lacks one of its sample tables</source>
        <translation>%1 트랙에 샘플 표 하나가 없습니다</translation>
    </message>
    <message>
        <source>the %1 track's chunk %2 (%3 bytes at %4) lies outside the media data</source>
        <translation>%1 트랙의 청크 %2(%4의 %3바이트)가 미디어 데이터 밖에 있습니다</translation>
    </message>
    <message>
        <source>the %1 track's chunks hold %2 samples, its size table %3</source>
        <translation>%1 트랙의 청크에는 샘플 %2개, 크기 표에는 %3개가 있습니다</translation>
    </message>
    <message>
        <source>the %1 track's composition offsets cover %2 samples of %3</source>
        <translation>%1 트랙의 구성 오프셋은 샘플 %3개 중 %2개만 다룹니다</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk entries are out of order</source>
        <translation>%1 트랙의 샘플-청크 항목 순서가 어긋나 있습니다</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk table maps %2 of its %3 chunks</source>
        <translation>%1 트랙의 샘플-청크 표는 청크 %3개 중 %2개만 대응시킵니다</translation>
    </message>
    <message>
        <source>the %1 track's time-to-sample table covers %2 samples of %3</source>
        <translation>%1 트랙의 시간-샘플 표는 샘플 %3개 중 %2개만 다룹니다</translation>
    </message>
    <message>
        <source>the bytes of its sound's samples are not known</source>
        <translation>소리 샘플의 바이트를 알 수 없습니다</translation>
    </message>
    <message>
        <source>the chunk offset box holds %1 bytes for %2 chunks</source>
        <translation>청크 오프셋 박스에는 청크 %2개에 대해 %1바이트가 있습니다</translation>
    </message>
    <message>
        <source>the composition offsets do not match the video samples</source>
        <translation>구성 오프셋이 비디오 샘플과 맞지 않습니다</translation>
    </message>
    <message>
        <source>the damaged file cannot be read at byte %1</source>
        <translation>손상된 파일을 바이트 %1에서 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the log cannot be read</source>
        <translation>로그를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the media data box is larger than its size field can say</source>
        <translation>미디어 데이터 박스가 크기 필드로 나타낼 수 있는 것보다 큽니다</translation>
    </message>
    <message>
        <source>the movie box made from its tables is not sound: %1</source>
        <translation>표로 만든 동영상 박스가 온전하지 않습니다: %1</translation>
    </message>
    <message>
        <source>the rebuilt file cannot be read</source>
        <translation>다시 만든 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the rebuilt movie box is not sound: %1</source>
        <translation>다시 만든 동영상 박스가 온전하지 않습니다: %1</translation>
    </message>
    <message>
        <source>the reference video's NAL length fields are not 4 bytes long</source>
        <translation>참조 비디오의 NAL 길이 필드가 4바이트가 아닙니다</translation>
    </message>
    <message>
        <source>the reference video's media data holds no NAL units</source>
        <translation>참조 비디오의 미디어 데이터에 NAL 단위가 없습니다</translation>
    </message>
    <message>
        <source>the reference video's sound (AAC) cannot be told apart from the pictures of its codec (%1)</source>
        <translation>참조 비디오의 소리(AAC)를 그 코덱(%1)의 화면과 구별할 수 없습니다</translation>
    </message>
    <message>
        <source>the sample video has %1 sound tracks, whose frames this rebuild cannot tell apart</source>
        <translation>샘플 비디오에 오디오 트랙이 %1개 있어 이번 재구성으로는 그 프레임을 구별할 수 없습니다</translation>
    </message>
    <message>
        <source>the sample video has no AVI video stream header</source>
        <translation>샘플 비디오에 AVI 비디오 스트림 헤더가 없습니다</translation>
    </message>
    <message>
        <source>the sample video has no Matroska track list</source>
        <translation>샘플 비디오에 Matroska 트랙 목록이 없습니다</translation>
    </message>
    <message>
        <source>the sample video has no usable ASF header</source>
        <translation>샘플 비디오에 쓸 수 있는 ASF 헤더가 없습니다</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for these streams</source>
        <translation>샘플 비디오에 이 스트림들의 디코더 설정이 없습니다</translation>
    </message>
    <message>
        <source>the sample video holds no sequence header</source>
        <translation>샘플 비디오에 시퀀스 헤더가 없습니다</translation>
    </message>
    <message>
        <source>the sample video's sound description gives no frame size</source>
        <translation>샘플 비디오의 소리 설명에 프레임 크기가 없습니다</translation>
    </message>
    <message>
        <source>the sample-to-chunk box holds %1 bytes for %2 entries</source>
        <translation>샘플-청크 박스에는 항목 %2개에 대해 %1바이트가 있습니다</translation>
    </message>
    <message>
        <source>the size table lists %1 samples but holds fewer</source>
        <translation>크기 표는 샘플 %1개를 나열하지만 그보다 적게 담고 있습니다</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's video decodes: its media data is damaged</source>
        <translation>동영상 박스는 복사했지만 녹화의 비디오를 하나도 디코딩할 수 없습니다: 미디어 데이터가 손상되었습니다</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's sound decodes: its media data is damaged</source>
        <translation>동영상 박스는 복사했지만 녹화의 소리를 하나도 디코딩할 수 없습니다: 미디어 데이터가 손상되었습니다</translation>
    </message>
    <message>
        <source>the video's decoder set-up (its parameter sets) was lost</source>
        <translation>비디오의 디코더 설정(파라미터 세트)이 손실되었습니다</translation>
    </message>
    <message>
        <source>the tables were lost and the streams' kinds cannot be read</source>
        <translation>표가 손실되어 스트림의 종류를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 및 %2</translation>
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
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>고급 복구</translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation>이 옵션으로 심하게 손상된 동영상을 복구합니다. </translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation>'다음'을 클릭하여 같은 기기로 촬영한 같은 형식의 샘플 동영상을 추가하세요.</translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation>복구하는 동안 샘플 동영상과 손상된 동영상은 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>복구</translation>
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
        <translation>복구 결과가 지워집니다.
이전 화면으로 돌아가시겠습니까?</translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>corvidane::InfoMessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Files already added to list will be skipped.</source>
        <translation>목록에 이미 추가된 파일은 건너뜁니다.</translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation>Veltran Corvidane이(가) 이미 실행 중입니다.</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation>샘플 동영상 추가:</translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation>같은 형식의 모든 파일에 적용합니다.</translation>
    </message>
    <message>
        <source>Sample video</source>
        <translation>샘플 동영상</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceRepairedDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation>동영상 파일을 복구했습니다!</translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation>복구된 파일을 원본 위치에 저장합니다.</translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation>파일을 다른 위치에 저장합니다.</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>대상 폴더</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>현재 작업을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>이 시점부터 작업을 다시 시작할 수 없습니다. 모든 변경 사항이 취소됩니다. </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>corvidane::VideoRepairWindow</name>
    <message>
        <source>Add File</source>
        <translation>파일 추가</translation>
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
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation>동영상 파일 목록</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>전체 진행률</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>참조 파일이란?</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>여기를 클릭</translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>복구된 파일은 원본 파일 위치에 저장됩니다.</translation>
    </message>
    <message>
        <source>To change location</source>
        <translation>하여 위치 변경</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>기타 도구</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>동영상 추가</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>복구된 파일 저장</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Repair Photo</source>
        <translation>사진 복구</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>사진 되살리기</translation>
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
        <translation>복구 완료</translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation>'복구된 파일 저장'을 클릭하여 복구된 동영상을 저장하세요. 작업 열의 '미리 보기'로 확인할 수 있습니다. </translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation>고급 복구 실행 중</translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation>고급 복구가 끝날 때까지 기다려 주세요.</translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation>선택한 동영상을 복구하는 중</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>동영상의 수와 파일 크기에 따라 시간이 걸릴 수 있습니다. 작업이 끝날 때까지 기다려 주세요.</translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>복구할 손상된 동영상 추가</translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation>동영상 복구</translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>'복구'를 클릭하여 손상된 동영상을 복구합니다. 동영상의 수와 크기에 따라 시간이 걸릴 수 있습니다</translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation>복구 결과</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>일부 복구됨</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation>작업 필요</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>프로그램을 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> 파일 이름</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> 경로</translation>
    </message>
    <message>
        <source> Size (MB)</source>
        <translation> 크기(MB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> 수정한 날짜</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> 만든 날짜</translation>
    </message>
    <message>
        <source>  Path</source>
        <translation>  경로</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> 상태</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> 작업</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>고급 복구</translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation>복구 중: </translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation>복구가 완료되었습니다.
'상태' 열에서 결과를 확인하세요.</translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation>현재 파일을 처리한 후 이 작업이 중지됩니다.</translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation>작업을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>현재 작업을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>이 시점부터 작업을 다시 시작할 수 없습니다. 모든 변경 사항이 취소됩니다. </translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>이 동영상은 심하게 손상되었습니다. 저장하기 전에 고급 복구를 실행하세요.</translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation>파일이 비어 있어 복구할 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation>유효한 동영상 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation>이 동영상은 심하게 손상되어 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation>동영상 플레이어를 찾을 수 없습니다. 복구된 동영상을 미리 보려면 mpv 또는 ffplay를 설치하십시오.</translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>동영상 플레이어를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation>복구된 파일을 저장하는 중입니다. 기다려 주세요.</translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation>선택한 복구 파일이 없어 아무것도 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation>복구된 파일을 저장했습니다.</translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation>다음 복구 파일을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>응용 프로그램이 실행 중입니다! 
종료하려면 현재 작업을 중지하십시오.</translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation>복구된 파일을 저장하는 동안 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>종료하기 전에 심하게 손상된 파일의 고급 복구를 실행하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>이 페이지를 떠나기 전에 심하게 손상된 동영상의 고급 복구를 실행하시겠습니까?</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>복구 결과가 지워집니다.
이전 화면으로 돌아가시겠습니까?</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>빈 파일</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>파일 없음</translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation>동영상이 추가한 위치에 더 이상 없으므로 복구할 것이 없습니다.</translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation>동영상 아님</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>복구되지 않음: %1</translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation>복구 실패: %1</translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation>동영상 %2개 중 %1개를 복구하지 못했습니다.
'상태' 열에서 이유를 확인하세요.</translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation>복구 중지됨</translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation>'상태' 열에서 각 동영상의 결과를 확인할 수 있습니다. 중지 전에 복구된 동영상은 '복구된 파일 저장'을 클릭하여 저장하세요.</translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation>고급 복구 실패</translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation>샘플 동영상으로 복구하지 못했습니다. 이유는 복구되지 않은 각 동영상 아래에 표시됩니다. 같은 카메라와 설정으로 촬영한 샘플이 도움이 될 수 있습니다.</translation>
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
        <translation> 복구가 완료되었습니다.</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>참조 파일이란?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>corvidane::CopyThread</name>
    <message>
        <source>a file of that name exists and was kept</source>
        <translation>같은 이름의 파일이 있어 그대로 두었습니다</translation>
    </message>
    <message>
        <source>the repaired copy cannot be read</source>
        <translation>복구된 사본을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the destination is full</source>
        <translation>대상 위치가 가득 찼습니다</translation>
    </message>
    <message>
        <source>the copy failed</source>
        <translation>복사하지 못했습니다</translation>
    </message>
</context>
</TS>
