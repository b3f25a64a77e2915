<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en" language="ja">
<context>
    <name>corvidane::Reasons</name>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>the path is a folder, not a video</source>
        <translation>パスはフォルダーで、ビデオではありません</translation>
    </message>
    <message>
        <source>the path is not a regular file</source>
        <translation>パスは通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>the file is too large for the memory available</source>
        <translation>ファイルが大きすぎて使用可能なメモリに収まりません</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>ファイルを読み取れません: %1</translation>
    </message>
    <message>
        <source>the file cannot be read at byte %1: %2</source>
        <translation>ファイルのバイト %1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>the file is not a video: %1</source>
        <translation>ファイルはビデオではありません: %1</translation>
    </message>
    <message>
        <source>nothing in it belongs to a video</source>
        <translation>ビデオに属するデータがありません</translation>
    </message>
    <message>
        <source>nothing in it belongs to an AVI file</source>
        <translation>AVI ファイルに属するデータがありません</translation>
    </message>
    <message>
        <source>no box of an MP4 or QuickTime file was found</source>
        <translation>MP4 または QuickTime ファイルのボックスが見つかりません</translation>
    </message>
    <message>
        <source>its movie box lists no video or sound track</source>
        <translation>ムービー ボックスにビデオ トラックもサウンド トラックもありません</translation>
    </message>
    <message>
        <source>the movie box is missing</source>
        <translation>ムービー ボックスがありません</translation>
    </message>
    <message>
        <source>needs a reference video</source>
        <translation>参照ビデオが必要です</translation>
    </message>
    <message>
        <source>no movie box and no media data were found</source>
        <translation>ムービー ボックスもメディア データも見つかりません</translation>
    </message>
    <message>
        <source>the sample video cannot be used: %1</source>
        <translation>サンプル ビデオを使用できません: %1</translation>
    </message>
    <message>
        <source>the repair of this container is not available in this version</source>
        <translation>このコンテナーの修復はこのバージョンでは使用できません</translation>
    </message>
    <message>
        <source>the work folder cannot be written</source>
        <translation>作業フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>the log cannot be written</source>
        <translation>ログを書き込めません</translation>
    </message>
    <message>
        <source>the repaired file could not be written</source>
        <translation>修復したファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>no video data was found</source>
        <translation>ビデオ データが見つかりません</translation>
    </message>
    <message>
        <source>no video frames were found in the file</source>
        <translation>ファイルにビデオ フレームが見つかりません</translation>
    </message>
    <message>
        <source>no video packets were found in the file</source>
        <translation>ファイルにビデオ パケットが見つかりません</translation>
    </message>
    <message>
        <source>no sequence header survived</source>
        <translation>シーケンス ヘッダーが残っていません</translation>
    </message>
    <message>
        <source>no video stream header survived</source>
        <translation>ビデオ ストリーム ヘッダーが残っていません</translation>
    </message>
    <message>
        <source>the track list did not survive</source>
        <translation>トラック リストが残っていません</translation>
    </message>
    <message>
        <source>the ASF header did not survive</source>
        <translation>ASF ヘッダーが残っていません</translation>
    </message>
    <message>
        <source>the decoder set-up of the streams was lost</source>
        <translation>ストリームのデコーダー設定が失われました</translation>
    </message>
    <message>
        <source>the damaged file cannot be read</source>
        <translation>破損したファイルを読み取れません</translation>
    </message>
    <message>
        <source>none of the recording's samples survives: they lie in wiped bytes (zeros)</source>
        <translation>録画のサンプルは残っていません: 消去されたバイト (ゼロ) にあります</translation>
    </message>
    <message>
        <source>the repaired file would pass 4 GiB, more than one AVI can hold</source>
        <translation>修復したファイルは 4 GiB を超え、1 つの AVI に収まりません</translation>
    </message>
    <message>
        <source>the reference video has no movie box</source>
        <translation>参照ビデオにムービー ボックスがありません</translation>
    </message>
    <message>
        <source>the reference video has no video track</source>
        <translation>参照ビデオにビデオ トラックがありません</translation>
    </message>
    <message>
        <source>the sample video gives no frame rate</source>
        <translation>サンプル ビデオにフレーム レートがありません</translation>
    </message>
    <message>
        <source>no data packets were found in the file</source>
        <translation>ファイルにデータ パケットが見つかりません</translation>
    </message>
    <message>
        <source>no clusters of media data were found in the file</source>
        <translation>ファイルにメディア データのクラスターが見つかりません</translation>
    </message>
    <message>
        <source>no transport packets of audio or video were found in the file</source>
        <translation>ファイルにオーディオまたはビデオのトランスポート パケットが見つかりません</translation>
    </message>
    <message>
        <source>no whole unit of audio or video was found in the file</source>
        <translation>ファイルに完全なオーディオまたはビデオの単位が見つかりません</translation>
    </message>
    <message>
        <source>no video tags were found in the file</source>
        <translation>ファイルにビデオ タグが見つかりません</translation>
    </message>
    <message>
        <source>the repaired copy is missing or empty</source>
        <translation>修復したコピーがないか、空です</translation>
    </message>
    <message>
        <source>the repair of this video did not start</source>
        <translation>このビデオの修復は開始されませんでした</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>理由は示されませんでした</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file</source>
        <translation>破損したファイルに参照ビデオと同じ %1 ビデオが見つかりません</translation>
    </message>
    <message>
        <source>no video of the reference video's codec (%1) was found in the damaged file</source>
        <translation>破損したファイルに参照ビデオのコーデック (%1) のビデオが見つかりません</translation>
    </message>
    <message>
        <source>its pictures do not fit the sample's settings (other camera or settings)</source>
        <translation>画像がサンプルの設定と一致しません (別のカメラまたは設定)</translation>
    </message>
    <message>
        <source>its movie box cannot be read</source>
        <translation>ムービー ボックスを読み取れません</translation>
    </message>
    <message>
        <source>its sample tables cannot be read</source>
        <translation>サンプル テーブルを読み取れません</translation>
    </message>
    <message>
        <source>the reference video carries no decoder set-up</source>
        <translation>参照ビデオにデコーダー設定がありません</translation>
    </message>
    <message>
        <source>the reference video's codec (%1) cannot guide this rebuild</source>
        <translation>参照ビデオのコーデック (%1) ではこの再構築を行えません</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for this video</source>
        <translation>サンプル ビデオにこのビデオ用のデコーダー設定がありません</translation>
    </message>
    <message>
        <source>the sample video has no video sample description</source>
        <translation>サンプル ビデオにビデオ サンプルの記述がありません</translation>
    </message>
    <message>
        <source>the rebuilt movie holds no samples</source>
        <translation>再構築したムービーにサンプルがありません</translation>
    </message>
    <message>
        <source>the movie cannot be written</source>
        <translation>ムービーを書き込めません</translation>
    </message>
    <message>
        <source>no video samples were found</source>
        <translation>ビデオ サンプルが見つかりません</translation>
    </message>
    <message>
        <source>no complete picture follows the sequence header</source>
        <translation>シーケンス ヘッダーの後に完全な画像がありません</translation>
    </message>
    <message>
        <source>none of the recording's video decodes</source>
        <translation>録画の映像はどれもデコードできません</translation>
    </message>
    <message>
        <source>none of the recording's video decodes, even with the sample video</source>
        <translation>サンプル ビデオを使っても、録画の映像はどれもデコードできません</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes</source>
        <translation>録画の音声はどれもデコードできません</translation>
    </message>
    <message>
        <source>none of the recording's sound decodes, even with the sample video</source>
        <translation>サンプル ビデオを使っても、録画の音声はどれもデコードできません</translation>
    </message>
    <message>
        <source>Repaired without %1: %2</source>
        <translation>%1なしで修復されました: %2</translation>
    </message>
    <message>
        <source>its sound</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>its second sound track</source>
        <translation>2 番目の音声トラック</translation>
    </message>
    <message>
        <source>its sound track %1</source>
        <translation>音声トラック %1</translation>
    </message>
    <message>
        <source>its video track %1</source>
        <translation>ビデオ トラック %1</translation>
    </message>
    <message>
        <source>its chapters</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <source>its subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>its time code</source>
        <translation>タイムコード</translation>
    </message>
    <message>
        <source>its telemetry</source>
        <translation>テレメトリ</translation>
    </message>
    <message>
        <source>its metadata</source>
        <translation>メタデータ</translation>
    </message>
    <message>
        <source>its %1 track</source>
        <translation>%1 トラック</translation>
    </message>
    <message>
        <source>%1 sound is not rebuilt</source>
        <translation>%1 音声は再構築されません</translation>
    </message>
    <message>
        <source>the %1 sound of sound track %2 is not rebuilt</source>
        <translation>音声トラック %2 の %1 音声は再構築されません</translation>
    </message>
    <message>
        <source>a further video track is not rebuilt</source>
        <translation>追加のビデオ トラックは再構築されません</translation>
    </message>
    <message>
        <source>a chapter track (%1) is not rebuilt</source>
        <translation>チャプター トラック (%1) は再構築されません</translation>
    </message>
    <message>
        <source>a subtitle track (%1) is not rebuilt</source>
        <translation>字幕トラック (%1) は再構築されません</translation>
    </message>
    <message>
        <source>a time code track is not rebuilt</source>
        <translation>タイムコード トラックは再構築されません</translation>
    </message>
    <message>
        <source>a camera telemetry track (gpmd) is not rebuilt</source>
        <translation>カメラのテレメトリ トラック (gpmd) は再構築されません</translation>
    </message>
    <message>
        <source>a metadata track (%1) is not rebuilt</source>
        <translation>メタデータ トラック (%1) は再構築されません</translation>
    </message>
    <message>
        <source>a %1 track is not rebuilt</source>
        <translation>%1 トラックは再構築されません</translation>
    </message>
    <message>
        <source>their samples all lay in wiped bytes</source>
        <translation>そのサンプルはすべて消去されたバイトにありました</translation>
    </message>
    <message>
        <source>Repaired, but the movie cannot be read back</source>
        <translation>修復されましたが、ムービーを読み戻せません</translation>
    </message>
    <message>
        <source>Repaired, but the rebuilt movie cannot be read back</source>
        <translation>修復されましたが、再構築したムービーを読み戻せません</translation>
    </message>
    <message>
        <source>Repaired, but its first %1 pictures decode with %2 errors</source>
        <translation>修復されましたが、最初の %1 枚の画像のデコードで %2 件のエラーが出ます</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its sound frames do not decode</source>
        <translation>修復されましたが、音声フレームのうち %1 個がデコードできません</translation>
    </message>
    <message>
        <source>Repaired, but the %1 pictures checked (its first seconds, its last ones and those beside each place it was joined) decode with %2 errors</source>
        <translation>修復されましたが、確認した %1 枚の画像 (最初の数秒、最後の数秒、各つなぎ目の前後) のデコードで %2 件のエラーが出ます</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped bytes its pictures resume at an I picture that is no IDR picture (an open group of pictures): players may leave out or misplace some of the pictures after it</source>
        <translation>修復されましたが、消去されたバイトの後は IDR ではない I ピクチャ (オープン GOP) から画像が再開します: プレーヤーはその後の一部の画像を飛ばしたり誤った位置に表示したりすることがあります</translation>
    </message>
    <message>
        <source>Repaired, but after the wiped stretch at byte %1 its pictures are left out up to the next IDR picture: its groups of pictures are open (I pictures that are no IDR picture)</source>
        <translation>修復されましたが、バイト %1 の消去された区間の後、次の IDR ピクチャまでの画像は省かれます: GOP がオープンです (IDR ではない I ピクチャ)</translation>
    </message>
    <message>
        <source>Repaired, but its sound after the wiped stretch at byte %1 plays early by the time the stretch took</source>
        <translation>修復されましたが、バイト %1 の消去された区間の後の音声は、その区間の長さだけ早く再生されます</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, from %3 s to %4 s</source>
        <translation>修復されましたが、%2 枚の画像のうち %1 枚が失われています（%3 秒から %4 秒）</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 pictures are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>修復されましたが、%2 枚の画像のうち %1 枚が失われています（%3 か所、%4 秒から %5 秒）</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s</source>
        <translation>修復されましたが、%2 個の音声フレームのうち %1 個が失われています（%3 秒から %4 秒）</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its %2 sound frames are lost, in %3 stretches from %4 s to %5 s</source>
        <translation>修復されましたが、%2 個の音声フレームのうち %1 個が失われています（%3 か所、%4 秒から %5 秒）</translation>
    </message>
    <message>
        <source>Repaired, but %1 of its pictures are shown at other times than in the recording, the first at %2 s</source>
        <translation>修復されましたが、%1 枚の画像が録画とは異なる時刻に表示されます（最初は %2 秒）</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s early against its pictures from %2 s on</source>
        <translation>修復されましたが、%2 秒以降、音声が画像より %1 秒早く再生されます</translation>
    </message>
    <message>
        <source>Repaired, but its sound plays %1 s late against its pictures from %2 s on</source>
        <translation>修復されましたが、%2 秒以降、音声が画像より %1 秒遅く再生されます</translation>
    </message>
    <message>
        <source>Repaired, but about %1 pictures were lost in wiped stretches from %2 s on (the time they took is estimated)</source>
        <translation>修復されましたが、%2 秒以降の消去された区間で約 %1 枚の画像が失われました（その長さは推定です）</translation>
    </message>
    <message>
        <source>Repaired, but the sound of its first %1 s was lost with its head (the time it took is estimated)</source>
        <translation>修復しましたが、先頭とともに最初の %1 秒の音声が失われました（その長さは推定値です）</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its camera stored them</source>
        <translation>修復しましたが、音声が映像の後に始まる時刻（%1 秒）はカメラの保存の仕方から推定したものです</translation>
    </message>
    <message>
        <source>Repaired, but pictures before the place it was cut at were left out (%1 NAL units)</source>
        <translation>修復しましたが、切断された位置より前の画像が省かれました（NAL ユニット %1 個）</translation>
    </message>
    <message>
        <source>Repaired, but the time its sound starts after its pictures (at least %1 s) is estimated from the sample video, cut from another place of the recording</source>
        <translation>修復しましたが、画像の後に音声が始まる時刻（少なくとも %1 秒）は、録画の別の箇所から切り出されたサンプル動画から推定したものです</translation>
    </message>
    <message>
        <source>Repaired, but the time the wiped stretch at byte %1 took is estimated (its pictures come at a varying rate): what follows it plays in step, but may play early or late</source>
        <translation>修復されましたが、バイト %1 の消去された区間の長さは推定です（映像のフレームレートが一定ではありません）：その後は映像と音声が揃って再生されますが、早すぎたり遅すぎたりすることがあります</translation>
    </message>
    <message>
        <source>Repaired, but the time of its sound after the wiped stretch at byte %1, where its media data ends, is estimated: the stretch may have taken sound before it</source>
        <translation>修復されましたが、バイト %1 の消去された区間（メディアデータの終わり）の後の音声の時刻は推定です：その区間がそれより前の音声を失わせた可能性があります</translation>
    </message>
    <message>
        <source>Repaired, but from %1 s on the time of each picture is estimated (its pictures come at a varying rate)</source>
        <translation>修復されましたが、%1 秒以降の各映像の時刻は推定です（映像のフレームレートが一定ではありません）</translation>
    </message>
    <message>
        <source>Repaired, but %1 bytes of its media data from byte %2 on, after a wiped stretch, were left out (no picture was found in them)</source>
        <translation>修復されましたが、消去された区間の後、バイト %2 以降のメディアデータ %1 バイトは除外されました（その中に映像は見つかりませんでした）</translation>
    </message>
    <message>
        <source>Repaired, but about %1 of its sound frames from byte %2 on, after a wiped stretch, were left out (they could not be told apart)</source>
        <translation>修復されましたが、消去された区間の後、バイト %2 以降の音声フレーム約 %1 個は除外されました（互いに区別できませんでした）</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it plays as silence there</source>
        <translation>修復されましたが、音声は %1 秒から %2 秒間、消去されたバイト（ゼロ）の中にありました：その部分は無音として再生されます</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) up to %1 s, from %2 s or later: it plays as silence from %2 s to %1 s</source>
        <translation>修復されましたが、音声は %2 秒以降のどこかから %1 秒まで、消去されたバイト（ゼロ）の中にありました：%2 秒から %1 秒までは無音として再生されます</translation>
    </message>
    <message>
        <source>Repaired, but its sound lay in wiped bytes (zeros) from %1 s, up to %2 s or earlier: it plays as silence from %1 s to %2 s</source>
        <translation>修復されましたが、音声は %1 秒から %2 秒以前のどこかまで、消去されたバイト（ゼロ）の中にありました：%1 秒から %2 秒までは無音として再生されます</translation>
    </message>
    <message>
        <source>Repaired, but the end of its sound lay in wiped bytes (zeros) from %1 s for about %2 s: it plays as silence there, and the sound after it at a time estimated from its pictures</source>
        <translation>修復されましたが、音声の終わりは %1 秒から約 %2 秒間、消去されたバイト（ゼロ）の中にありました：その部分は無音として再生され、その後の音声は映像から推定した時刻に再生されます</translation>
    </message>
    <message>
        <source>Repaired, but its sound from %1 s for about %2 s was lost with a wiped stretch: it plays as silence there, and the sound after it in step with its pictures</source>
        <translation>修復されましたが、%1 秒から約 %2 秒間の音声は消去された区間とともに失われました：その部分は無音として再生され、その後の音声は映像と同期して再生されます</translation>
    </message>
    <message>
        <source>Repaired, but its sound from 0.00 s to %1 s was lost in a wiped stretch (the time it took is estimated from how its camera stored it)</source>
        <translation>修復されましたが、0.00 秒から %1 秒までの音声は消去された区間で失われました（その時間はカメラの保存の仕方から推定したものです）</translation>
    </message>
    <message>
        <source>Repaired, but the last %1 bytes of its media data, the start of a picture or of a sound frame that the cut went through, were left out</source>
        <translation>修復されましたが、メディアデータの最後の %1 バイト（切断が通った画像または音声フレームの先頭）は除外されました</translation>
    </message>
    <message>
        <source>its PCM sound does not fit the sample video's sound track (%1: other sound tracks or channels)</source>
        <translation>PCM 音声がサンプル ビデオの音声トラックと合いません (%1: 音声トラックまたはチャンネルが異なります)</translation>
    </message>
    <message>
        <source>Repaired, but its first run of %1 pictures is one short of its camera's chunks: the picture after them (about %2 s) was taken for sound and is lost, and pictures after it may be shown at other times</source>
        <translation>修復されましたが、最初の %1 枚の画像の並びがカメラのチャンクより 1 枚少なくなっています: その次の画像 (約 %2 秒) は音声と見なされて失われ、その後の画像は別の時刻に表示される場合があります</translation>
    </message>
    <message>
        <source>%1 s of sound by the sample's format beside %2 s of pictures</source>
        <translation>サンプルの形式で音声 %1 秒、画像 %2 秒</translation>
    </message>
    <message>
        <source>what is kept of it (%1) is the encoder's delay before its first sound, which plays nothing</source>
        <translation>残っている部分 (%1) は最初の音の前のエンコーダー遅延で、何も再生されません</translation>
    </message>
    <message>
        <source>one AAC frame</source>
        <translation>AAC フレーム 1 個</translation>
    </message>
    <message>
        <source>%1 AAC frames</source>
        <translation>AAC フレーム %1 個</translation>
    </message>
    <message>
        <source>its %1 sound is not rebuilt, and %2 of %3 picture units could not be told apart from that sound</source>
        <translation>%1 音声は再構築されず、%3 個中 %2 個の画像単位をその音声と区別できませんでした</translation>
    </message>
    <message>
        <source>%1 of %2 picture units do not fit the reference (other camera or settings)</source>
        <translation>%2 個中 %1 個の画像単位が参照と合いません (別のカメラまたは設定)</translation>
    </message>
    <message>
        <source>%1 ends with %2 bytes that are no box</source>
        <translation>%1 の末尾に box ではない %2 バイトがあります</translation>
    </message>
    <message>
        <source>a 64-bit box size past the end of %1</source>
        <translation>%1 の末尾を越える 64 ビットの box サイズ</translation>
    </message>
    <message>
        <source>a picture of more than 4 GiB was found</source>
        <translation>4 GiB を超える画像が見つかりました</translation>
    </message>
    <message>
        <source>a stretch left out lasts too long for its track's time table</source>
        <translation>省いた区間が長すぎて、そのトラックの時間テーブルに収まりません</translation>
    </message>
    <message>
        <source>box '%1' at %2 has size %3, which does not fit in %4</source>
        <translation>%2 の box '%1' のサイズ %3 は %4 に収まりません</translation>
    </message>
    <message>
        <source>box '%1' at %2 is too short</source>
        <translation>%2 の box '%1' が短すぎます</translation>
    </message>
    <message>
        <source>box '%1' holds %2 bytes for %3 entries</source>
        <translation>box '%1' は %3 個のエントリに対して %2 バイトしかありません</translation>
    </message>
    <message>
        <source>boxes nested too deep</source>
        <translation>box の入れ子が深すぎます</translation>
    </message>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>ffmpeg を起動できませんでした</translation>
    </message>
    <message>
        <source>ffmpeg did not finish in time</source>
        <translation>ffmpeg が時間内に終了しませんでした</translation>
    </message>
    <message>
        <source>ffmpeg failed: %1</source>
        <translation>ffmpeg が失敗しました: %1</translation>
    </message>
    <message>
        <source>ffmpeg was not found at %1</source>
        <translation>%1 に ffmpeg が見つかりません</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output</source>
        <translation>ffmpeg は何も出力しませんでした</translation>
    </message>
    <message>
        <source>its fragments' tables cannot be read</source>
        <translation>フラグメントのテーブルを読み取れません</translation>
    </message>
    <message>
        <source>its sample tables do not agree: %1</source>
        <translation>サンプル テーブルが一致しません: %1</translation>
    </message>
    <message>
        <source>its tables lead to zeroed bytes</source>
        <translation>テーブルがゼロで埋められたバイトを指しています</translation>
    </message>
    <message>
        <source>its tables list samples inside the movie box</source>
        <translation>テーブルがムービー box 内のサンプルを指しています</translation>
    </message>
    <message>
        <source>its tables list samples past the end of the file</source>
        <translation>テーブルがファイルの末尾より後のサンプルを指しています</translation>
    </message>
    <message>
        <source>its tracks list the same bytes</source>
        <translation>複数のトラックが同じバイトを指しています</translation>
    </message>
    <message>
        <source>its video chunk %1 (at byte %2) lies in zeroed bytes</source>
        <translation>ビデオ チャンク %1 (バイト %2) がゼロで埋められたバイトにあります</translation>
    </message>
    <message>
        <source>no %1 video like the reference video's was found in the damaged file (no key picture among the units found)</source>
        <translation>破損したファイルに参照ビデオと同じ %1 ビデオが見つかりませんでした (見つかった単位にキー ピクチャがありません)</translation>
    </message>
    <message>
        <source>no media data box</source>
        <translation>メディア データ box がありません</translation>
    </message>
    <message>
        <source>no movie box</source>
        <translation>ムービー box がありません</translation>
    </message>
    <message>
        <source>none of the recording's video decodes: its pictures lie in wiped bytes (zeros) or need a key picture that does</source>
        <translation>録画のビデオはどれもデコードできません: 画像が消去されたバイト (ゼロ) にあるか、そこにあるキー ピクチャを必要とします</translation>
    </message>
    <message>
        <source>the %1 track has a time scale of 0</source>
        <translation>%1 トラックのタイム スケールが 0 です</translation>
    </message>
    <message>
        <source>the %1 track lacks one of its sample tables</source>
        <translation>%1 トラックにサンプル テーブルの一つがありません</translation>
    </message>
    <message>
        <source>the %1 track's chunk %2 (%3 bytes at %4) lies outside the media data</source>
        <translation>%1 トラックのチャンク %2 (%4 の %3 バイト) がメディア データの外にあります</translation>
    </message>
    <message>
        <source>the %1 track's chunks hold %2 samples, its size table %3</source>
        <translation>%1 トラックのチャンクは %2 サンプル、サイズ テーブルは %3 サンプルです</translation>
    </message>
    <message>
        <source>the %1 track's composition offsets cover %2 samples of %3</source>
        <translation>%1 トラックのコンポジション オフセットは %3 サンプル中 %2 サンプルしか覆っていません</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk entries are out of order</source>
        <translation>%1 トラックのサンプル-チャンク エントリの順序が乱れています</translation>
    </message>
    <message>
        <source>the %1 track's sample-to-chunk table maps %2 of its %3 chunks</source>
        <translation>%1 トラックのサンプル-チャンク テーブルは %3 チャンク中 %2 チャンクしか対応付けていません</translation>
    </message>
    <message>
        <source>the %1 track's time-to-sample table covers %2 samples of %3</source>
        <translation>%1 トラックの時間-サンプル テーブルは %3 サンプル中 %2 サンプルしか覆っていません</translation>
    </message>
    <message>
        <source>the bytes of its sound's samples are not known</source>
        <translation>音声サンプルのバイトが分かりません</translation>
    </message>
    <message>
        <source>the chunk offset box holds %1 bytes for %2 chunks</source>
        <translation>チャンク オフセット box は %2 チャンクに対して %1 バイトしかありません</translation>
    </message>
    <message>
        <source>the composition offsets do not match the video samples</source>
        <translation>コンポジション オフセットがビデオ サンプルと合いません</translation>
    </message>
    <message>
        <source>the damaged file cannot be read at byte %1</source>
        <translation>破損したファイルをバイト %1 で読み取れません</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>the log cannot be read</source>
        <translation>ログを読み取れません</translation>
    </message>
    <message>
        <source>the media data box is larger than its size field can say</source>
        <translation>メディア データ box がサイズ欄で表せる大きさを超えています</translation>
    </message>
    <message>
        <source>the movie box made from its tables is not sound: %1</source>
        <translation>テーブルから作ったムービー box が正しくありません: %1</translation>
    </message>
    <message>
        <source>the rebuilt file cannot be read</source>
        <translation>再構築したファイルを読み取れません</translation>
    </message>
    <message>
        <source>the rebuilt movie box is not sound: %1</source>
        <translation>再構築したムービー box が正しくありません: %1</translation>
    </message>
    <message>
        <source>the reference video's NAL length fields are not 4 bytes long</source>
        <translation>参照ビデオの NAL 長フィールドが 4 バイトではありません</translation>
    </message>
    <message>
        <source>the reference video's media data holds no NAL units</source>
        <translation>参照ビデオのメディア データに NAL ユニットがありません</translation>
    </message>
    <message>
        <source>the reference video's sound (AAC) cannot be told apart from the pictures of its codec (%1)</source>
        <translation>参照ビデオの音声 (AAC) をそのコーデック (%1) の画像と区別できません</translation>
    </message>
    <message>
        <source>the sample video has %1 sound tracks, whose frames this rebuild cannot tell apart</source>
        <translation>サンプル ビデオには音声トラックが %1 本あり、この再構築ではそのフレームを区別できません</translation>
    </message>
    <message>
        <source>the sample video has no AVI video stream header</source>
        <translation>サンプル ビデオに AVI ビデオ ストリーム ヘッダーがありません</translation>
    </message>
    <message>
        <source>the sample video has no Matroska track list</source>
        <translation>サンプル ビデオに Matroska トラック リストがありません</translation>
    </message>
    <message>
        <source>the sample video has no usable ASF header</source>
        <translation>サンプル ビデオに使用できる ASF ヘッダーがありません</translation>
    </message>
    <message>
        <source>the sample video holds no decoder set-up for these streams</source>
        <translation>サンプル ビデオにこれらのストリームのデコーダー設定がありません</translation>
    </message>
    <message>
        <source>the sample video holds no sequence header</source>
        <translation>サンプル ビデオにシーケンス ヘッダーがありません</translation>
    </message>
    <message>
        <source>the sample video's sound description gives no frame size</source>
        <translation>サンプル ビデオの音声記述にフレーム サイズがありません</translation>
    </message>
    <message>
        <source>the sample-to-chunk box holds %1 bytes for %2 entries</source>
        <translation>サンプル-チャンク box は %2 個のエントリに対して %1 バイトしかありません</translation>
    </message>
    <message>
        <source>the size table lists %1 samples but holds fewer</source>
        <translation>サイズ テーブルは %1 サンプルを示していますが、実際はそれより少ないです</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's video decodes: its media data is damaged</source>
        <translation>ムービー box はコピーされましたが、録画のビデオはどれもデコードできません: メディア データが破損しています</translation>
    </message>
    <message>
        <source>the movie box was copied, but none of the recording's sound decodes: its media data is damaged</source>
        <translation>ムービー box はコピーされましたが、録画の音声はどれもデコードできません: メディア データが破損しています</translation>
    </message>
    <message>
        <source>the video's decoder set-up (its parameter sets) was lost</source>
        <translation>ビデオのデコーダー設定 (パラメーター セット) が失われました</translation>
    </message>
    <message>
        <source>the tables were lost and the streams' kinds cannot be read</source>
        <translation>テーブルが失われ、ストリームの種類を読み取れません</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1と%2</translation>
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
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>高度な修復</translation>
    </message>
    <message>
        <source>Use this option to repair severely damaged videos. </source>
        <translation>このオプションで重度に破損した動画を修復します。</translation>
    </message>
    <message>
        <source>Click "Next" to add a 'sample video' of the same format, shot using the same device.</source>
        <translation>［次へ］をクリックして、同じ機器で撮影した同じ形式のサンプル動画を追加します。</translation>
    </message>
    <message>
        <source>The sample and the damaged video remain unchanged during repair process.</source>
        <translation>修復中、サンプル動画と破損した動画は変更されません。</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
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
        <translation>修復結果は消去されます。
前の画面に戻りますか？</translation>
    </message>
</context>
<context>
    <name>corvidane::CloseApplicationDlg</name>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>情報</translation>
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
        <translation>一覧に追加済みのファイルはスキップされます。</translation>
    </message>
    <message>
        <source>Veltran Corvidane is already running.</source>
        <translation>Veltran Corvidane はすでに実行中です。</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceFileDlg</name>
    <message>
        <source>Add File</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Add a sample video:</source>
        <translation>サンプル動画を追加:</translation>
    </message>
    <message>
        <source>Apply to all files of same format.</source>
        <translation>同じ形式のすべてのファイルに適用する。</translation>
    </message>
    <message>
        <source>Sample video</source>
        <translation>サンプル動画</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>corvidane::ReferenceRepairedDlg</name>
    <message>
        <source>Video file repaired successfully!</source>
        <translation>動画ファイルを修復しました！</translation>
    </message>
</context>
<context>
    <name>corvidane::SaveDlgClass</name>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Veltran Corvidane </source>
        <translation>Veltran Corvidane </translation>
    </message>
    <message>
        <source>Save repaired file at source location.</source>
        <translation>修復したファイルを元の場所に保存する。</translation>
    </message>
    <message>
        <source>Save file at custom location.</source>
        <translation>ファイルを別の場所に保存する。</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>現在の処理を停止しますか？</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>ここから処理を再開することはできません。変更はすべて破棄されます。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>corvidane::VideoRepairWindow</name>
    <message>
        <source>Add File</source>
        <translation>ファイルを追加</translation>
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
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>List of video files</source>
        <translation>動画ファイルの一覧</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>全体の進行状況</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>参照ファイルとは？</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>ここをクリック</translation>
    </message>
    <message>
        <source>Repaired files will be saved at the source file location.</source>
        <translation>修復したファイルは元のファイルと同じ場所に保存されます。</translation>
    </message>
    <message>
        <source>To change location</source>
        <translation>して保存場所を変更</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>その他のツール</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>動画を追加</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Save Repaired Files</source>
        <translation>修復したファイルを保存</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>Repair Photo</source>
        <translation>写真を修復</translation>
    </message>
    <message>
        <source>Recover Photo</source>
        <translation>写真を復元</translation>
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
        <translation>修復が完了しました</translation>
    </message>
    <message>
        <source>Click on the 'Save Repaired Files' to save all your repaired videos. Click the 'Preview' under Action column to preview repaired videos. </source>
        <translation>［修復したファイルを保存］をクリックして修復した動画を保存します。操作列の［プレビュー］で確認できます。</translation>
    </message>
    <message>
        <source>Advance Repair Running</source>
        <translation>高度な修復を実行中</translation>
    </message>
    <message>
        <source>Please wait while the 'Advance Repair' process is running.</source>
        <translation>高度な修復が終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>Repairing selected videos</source>
        <translation>選択した動画を修復しています</translation>
    </message>
    <message>
        <source>This may take a while, depending on the number of videos and their file size. Please wait while the process is completed.</source>
        <translation>動画の数とサイズによっては時間がかかります。処理が終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>Add Your Corrupt Videos to Repair</source>
        <translation>修復する破損動画を追加</translation>
    </message>
    <message>
        <source>Repair Your Videos</source>
        <translation>動画を修復</translation>
    </message>
    <message>
        <source>Click 'Repair' button to fix corrupted videos. This may take a while depending on the number of videos and their size</source>
        <translation>［修復］をクリックして破損した動画を修復します。動画の数とサイズによっては時間がかかります</translation>
    </message>
    <message>
        <source>Repair results</source>
        <translation>修復結果</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Partly repaired</source>
        <translation>一部修復済み</translation>
    </message>
    <message>
        <source>Awaiting Action</source>
        <translation>操作が必要</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>The program could not be started: %1</source>
        <translation>プログラムを起動できませんでした: %1</translation>
    </message>
    <message>
        <source> File Name</source>
        <translation> ファイル名</translation>
    </message>
    <message>
        <source> Path</source>
        <translation> パス</translation>
    </message>
    <message>
        <source> Size (MB)</source>
        <translation> サイズ (MB)</translation>
    </message>
    <message>
        <source> Modified Date</source>
        <translation> 更新日時</translation>
    </message>
    <message>
        <source> Created Date</source>
        <translation> 作成日時</translation>
    </message>
    <message>
        <source>  Path</source>
        <translation>  パス</translation>
    </message>
    <message>
        <source> Status</source>
        <translation> 状態</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> 操作</translation>
    </message>
    <message>
        <source>Advance Repair</source>
        <translation>高度な修復</translation>
    </message>
    <message>
        <source>Repairing </source>
        <translation>修復中: </translation>
    </message>
    <message>
        <source>Repair process completed.
Check 'Status' column to view the repair outcome.</source>
        <translation>修復が完了しました。
結果は［状態］列で確認できます。</translation>
    </message>
    <message>
        <source>This process will stop after processing the current file.</source>
        <translation>現在のファイルの処理が終わると、この処理は停止します。</translation>
    </message>
    <message>
        <source>Do you want to stop the process?</source>
        <translation>処理を停止しますか？</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>現在の処理を停止しますか？</translation>
    </message>
    <message>
        <source>You can't resume the process from this point. All the changes will be discarded. </source>
        <translation>ここから処理を再開することはできません。変更はすべて破棄されます。</translation>
    </message>
    <message>
        <source>This video is severely damaged. Run advance repair option to repair it before saving.</source>
        <translation>この動画は重度に破損しています。保存する前に高度な修復を実行してください。</translation>
    </message>
    <message>
        <source>The file is empty, so there is no video to repair.</source>
        <translation>ファイルが空のため、修復する動画がありません。</translation>
    </message>
    <message>
        <source>It is not a valid video file.</source>
        <translation>有効な動画ファイルではありません。</translation>
    </message>
    <message>
        <source>This video is severely corrupted and cannot be repaired.</source>
        <translation>この動画は重度に破損しているため修復できません。</translation>
    </message>
    <message>
        <source>No video player was found. Install mpv or ffplay to preview repaired videos.</source>
        <translation>動画プレーヤーが見つかりません。修復した動画をプレビューするには mpv または ffplay をインストールしてください。</translation>
    </message>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>動画プレーヤーを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>Wait while repaired files are being saved.</source>
        <translation>修復したファイルを保存しています。お待ちください。</translation>
    </message>
    <message>
        <source>No repaired file was selected, so nothing was saved.</source>
        <translation>修復したファイルが選択されていないため、何も保存されませんでした。</translation>
    </message>
    <message>
        <source>Repaired files saved successfully.</source>
        <translation>修復したファイルを保存しました。</translation>
    </message>
    <message>
        <source>These repaired files could not be saved: %1</source>
        <translation>次の修復ファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Application Running! 
Please halt the current process to Exit.</source>
        <translation>アプリケーションの実行中です。 
終了するには現在の処理を停止してください。</translation>
    </message>
    <message>
        <source>Please wait while the repaired files are being saved.</source>
        <translation>修復したファイルを保存しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted files before exiting?</source>
        <translation>終了する前に、重度に破損したファイルの高度な修復を実行しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Do you want to run advance repair on the severely corrupted video before leaving this page?</source>
        <translation>このページを離れる前に、重度に破損した動画の高度な修復を実行しますか？</translation>
    </message>
    <message>
        <source>This action will clear repair results.
Do you want to go back to previous screen?</source>
        <translation>修復結果は消去されます。
前の画面に戻りますか？</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Empty file</source>
        <translation>空のファイル</translation>
    </message>
    <message>
        <source>File missing</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>The video is no longer where it was added from, so there is nothing to repair.</source>
        <translation>動画が追加した場所にもう存在しないため、修復するものがありません。</translation>
    </message>
    <message>
        <source>Not a video</source>
        <translation>動画ではありません</translation>
    </message>
    <message>
        <source>Not repaired: %1</source>
        <translation>修復されませんでした: %1</translation>
    </message>
    <message>
        <source>The repair failed: %1</source>
        <translation>修復に失敗しました: %1</translation>
    </message>
    <message>
        <source>The repair failed for %1 of %2 videos.
Check 'Status' column to see why.</source>
        <translation>%2 本中 %1 本の動画の修復に失敗しました。
理由は［状態］列で確認できます。</translation>
    </message>
    <message>
        <source>Repair Process Stopped</source>
        <translation>修復を停止しました</translation>
    </message>
    <message>
        <source>The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos repaired before the stop.</source>
        <translation>各動画の結果は［状態］列に表示されます。停止前に修復された動画は［修復したファイルを保存］で保存できます。</translation>
    </message>
    <message>
        <source>Advance Repair Failed</source>
        <translation>高度な修復に失敗しました</translation>
    </message>
    <message>
        <source>The sample video did not help: the reason is given below each video that was not repaired. A sample recorded with the same camera and settings may help.</source>
        <translation>サンプル動画では修復できませんでした。理由は修復されなかった各動画の下に表示されています。同じカメラと設定で撮影したサンプルなら修復できる場合があります。</translation>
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
        <translation> 修復が完了しました。</translation>
    </message>
    <message>
        <source>What is a reference file?</source>
        <translation>参照ファイルとは？</translation>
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
        <translation>同じ名前のファイルが存在するため、そのまま残しました</translation>
    </message>
    <message>
        <source>the repaired copy cannot be read</source>
        <translation>修復したコピーを読み取れません</translation>
    </message>
    <message>
        <source>the destination is full</source>
        <translation>保存先がいっぱいです</translation>
    </message>
    <message>
        <source>the copy failed</source>
        <translation>コピーに失敗しました</translation>
    </message>
</context>
</TS>
