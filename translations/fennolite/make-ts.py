#!/usr/bin/env python3
"""Writes the photo repair program's catalogues PhotoLang_<CODE>.ts.

Run from the repository:  python3 translations/fennolite/make-ts.py
It asks lupdate for the texts of photo_repair/app and photo_repair/engine,
names each context as the program looks it up at run time (the window
classes live in the namespace fennolite), and fills in the translations
below; a text without one stays unfinished and shows in English.
"""
import html
import os
import re
import subprocess
import tempfile

from reason_texts import REASONS

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PLAIN_CONTEXTS = {"QRepairThread", "QObject", "SaveRepaired"}
LANGS = {"EN": "en", "DE": "de", "FR": "fr", "IT": "it", "ES": "es", "JA": "ja", "CN": "zh_CN", "KO": "ko",
         "DU": "nl", "BR": "pt_BR", "HI": "hi"}

# source -> {code: translation}
T = {
    "Yes": dict(DE="Ja", FR="Oui", IT="Sì", ES="Sí", DU="Ja", BR="Sim", JA="はい", CN="是", KO="예", HI="हाँ"),
    "No": dict(DE="Nein", FR="Non", IT="No", ES="No", DU="Nee", BR="Não", JA="いいえ", CN="否", KO="아니요", HI="नहीं"),
    "OK": dict(DE="OK", FR="OK", IT="OK", ES="Aceptar", DU="OK", BR="OK", JA="OK", CN="确定", KO="확인", HI="ठीक है"),
    "Cancel": dict(DE="Abbrechen", FR="Annuler", IT="Annulla", ES="Cancelar", DU="Annuleren", BR="Cancelar",
                   JA="キャンセル", CN="取消", KO="취소", HI="रद्द करें"),
    "Next": dict(DE="Weiter", FR="Suivant", IT="Avanti", ES="Siguiente", DU="Volgende", BR="Avançar", JA="次へ",
                 CN="下一步", KO="다음", HI="आगे"),
    "Back": dict(DE="Zurück", FR="Retour", IT="Indietro", ES="Atrás", DU="Terug", BR="Voltar", JA="戻る", CN="返回",
                 KO="뒤로", HI="वापस"),
    "Exit": dict(DE="Beenden", FR="Quitter", IT="Esci", ES="Salir", DU="Afsluiten", BR="Sair", JA="終了", CN="退出",
                 KO="종료", HI="बाहर निकलें"),
    "Stop": dict(DE="Stopp", FR="Arrêter", IT="Interrompi", ES="Detener", DU="Stoppen", BR="Parar", JA="停止",
                 CN="停止", KO="중지", HI="रोकें"),
    "Stop Repair": dict(DE="Reparatur stoppen", FR="Arrêter la réparation", IT="Interrompi riparazione",
                        ES="Detener reparación", DU="Reparatie stoppen", BR="Parar reparo", JA="修復の停止",
                        CN="停止修复", KO="복구 중지", HI="मरम्मत रोकें"),
    "Repair": dict(DE="Reparieren", FR="Réparer", IT="Ripara", ES="Reparar", DU="Repareren", BR="Reparar", JA="修復",
                   CN="修复", KO="복구", HI="मरम्मत"),
    "Browse": dict(DE="Durchsuchen", FR="Parcourir", IT="Sfoglia", ES="Examinar", DU="Bladeren", BR="Procurar",
                   JA="参照", CN="浏览", KO="찾아보기", HI="ब्राउज़ करें"),
    "About": dict(DE="Info", FR="À propos", IT="Informazioni", ES="Acerca de", DU="Over", BR="Sobre", JA="バージョン情報",
                  CN="关于", KO="정보", HI="परिचय"),
    "Help": dict(DE="Hilfe", FR="Aide", IT="Guida", ES="Ayuda", DU="Help", BR="Ajuda", JA="ヘルプ", CN="帮助", KO="도움말",
                 HI="सहायता"),
    "Update": dict(DE="Aktualisieren", FR="Mise à jour", IT="Aggiorna", ES="Actualizar", DU="Bijwerken",
                   BR="Atualizar", JA="更新", CN="更新", KO="업데이트", HI="अपडेट"),
    "Language": dict(DE="Sprache", FR="Langue", IT="Lingua", ES="Idioma", DU="Taal", BR="Idioma", JA="言語", CN="语言",
                     KO="언어", HI="भाषा"),
    "Menu": dict(DE="Menü", FR="Menu", IT="Menu", ES="Menú", DU="Menu", BR="Menu", JA="メニュー", CN="菜单", KO="메뉴",
                 HI="मेनू"),
    "Minimize": dict(DE="Minimieren", FR="Réduire", IT="Riduci a icona", ES="Minimizar", DU="Minimaliseren",
                     BR="Minimizar", JA="最小化", CN="最小化", KO="최소화", HI="छोटा करें"),
    "Close": dict(DE="Schließen", FR="Fermer", IT="Chiudi", ES="Cerrar", DU="Sluiten", BR="Fechar", JA="閉じる",
                  CN="关闭", KO="닫기", HI="बंद करें"),
    "Select All": dict(DE="Alle auswählen", FR="Tout sélectionner", IT="Seleziona tutto", ES="Seleccionar todo",
                       DU="Alles selecteren", BR="Selecionar tudo", JA="すべて選択", CN="全选", KO="모두 선택",
                       HI="सभी चुनें"),
    "Show Thumbnail": dict(DE="Miniaturansicht zeigen", FR="Afficher la miniature", IT="Mostra miniatura",
                           ES="Mostrar miniatura", DU="Miniatuur tonen", BR="Mostrar miniatura", JA="サムネイルを表示",
                           CN="显示缩略图", KO="축소판 표시", HI="थंबनेल दिखाएँ"),
    "Save Repaired Files": dict(DE="Reparierte Dateien speichern", FR="Enregistrer les fichiers réparés",
                                IT="Salva file riparati", ES="Guardar archivos reparados",
                                DU="Gerepareerde bestanden opslaan", BR="Salvar arquivos reparados",
                                JA="修復したファイルを保存", CN="保存修复的文件", KO="복구된 파일 저장",
                                HI="मरम्मत की गई फ़ाइलें सहेजें"),
    " File Name": dict(DE=" Dateiname", FR=" Nom du fichier", IT=" Nome file", ES=" Nombre de archivo",
                       DU=" Bestandsnaam", BR=" Nome do arquivo", JA=" ファイル名", CN=" 文件名", KO=" 파일 이름",
                       HI=" फ़ाइल का नाम"),
    " Type": dict(DE=" Typ", FR=" Type", IT=" Tipo", ES=" Tipo", DU=" Type", BR=" Tipo", JA=" 種類", CN=" 类型",
                  KO=" 유형", HI=" प्रकार"),
    " Resolution": dict(DE=" Auflösung", FR=" Résolution", IT=" Risoluzione", ES=" Resolución", DU=" Resolutie",
                        BR=" Resolução", JA=" 解像度", CN=" 分辨率", KO=" 해상도", HI=" रिज़ॉल्यूशन"),
    "Repaired": dict(DE="Repariert", FR="Réparé", IT="Riparato", ES="Reparado", DU="Gerepareerd", BR="Reparado",
                     JA="修復済み", CN="已修复", KO="복구됨", HI="मरम्मत हुई"),
    "Thumbnail": dict(DE="Miniatur", FR="Miniature", IT="Miniatura", ES="Miniatura", DU="Miniatuur", BR="Miniatura",
                      JA="サムネイル", CN="缩略图", KO="축소판", HI="थंबनेल"),
    "Extracted": dict(DE="Extrahiert", FR="Extrait", IT="Estratto", ES="Extraído", DU="Geëxtraheerd", BR="Extraído",
                      JA="抽出済み", CN="已提取", KO="추출됨", HI="निकाला गया"),
    "Repairing file ": dict(DE="Repariere Datei ", FR="Réparation du fichier ", IT="Riparazione del file ",
                            ES="Reparando archivo ", DU="Bestand repareren ", BR="Reparando arquivo ",
                            JA="修復中のファイル ", CN="正在修复文件 ", KO="복구 중인 파일 ", HI="फ़ाइल की मरम्मत "),
    "of": dict(DE="von", FR="sur", IT="di", ES="de", DU="van", BR="de", JA="/", CN="/", KO="/", HI="में से"),
    "Advance Repair": dict(DE="Erweiterte Reparatur", FR="Réparation avancée", IT="Riparazione avanzata",
                           ES="Reparación avanzada", DU="Geavanceerd herstel", BR="Reparo avançado", JA="高度な修復",
                           CN="高级修复", KO="고급 복구", HI="उन्नत मरम्मत"),
    "Aborted": dict(DE="Abgebrochen", FR="Interrompu", IT="Interrotto", ES="Cancelado", DU="Afgebroken",
                    BR="Interrompido", JA="中止", CN="已中止", KO="중단됨", HI="रद्द"),
    "Repair Complete": dict(DE="Reparatur abgeschlossen", FR="Réparation terminée", IT="Riparazione completata",
                            ES="Reparación completada", DU="Reparatie voltooid", BR="Reparo concluído",
                            JA="修復完了", CN="修复完成", KO="복구 완료", HI="मरम्मत पूर्ण"),
    "Repair process completed.": dict(DE="Reparatur abgeschlossen.", FR="Réparation terminée.",
                                      IT="Riparazione completata.", ES="Reparación completada.",
                                      DU="Reparatie voltooid.", BR="Reparo concluído.", JA="修復が完了しました。",
                                      CN="修复已完成。", KO="복구가 완료되었습니다.", HI="मरम्मत पूरी हुई।"),
    "Repairing selected photos": dict(DE="Ausgewählte Fotos werden repariert", FR="Réparation des photos choisies",
                                      IT="Riparazione delle foto selezionate", ES="Reparando las fotos elegidas",
                                      DU="Geselecteerde foto's worden gerepareerd",
                                      BR="Reparando as fotos selecionadas", JA="選択した写真を修復中",
                                      CN="正在修复所选照片", KO="선택한 사진 복구 중", HI="चुनी गई फ़ोटो की मरम्मत"),
    "Saving Complete": dict(DE="Speichern abgeschlossen", FR="Enregistrement terminé", IT="Salvataggio completato",
                            ES="Guardado completado", DU="Opslaan voltooid", BR="Salvamento concluído",
                            JA="保存完了", CN="保存完成", KO="저장 완료", HI="सहेजना पूर्ण"),
    "Image(s) saved successfully.": dict(DE="Bild(er) erfolgreich gespeichert.",
                                         FR="Image(s) enregistrée(s).", IT="Immagini salvate.",
                                         ES="Imágenes guardadas.", DU="Afbeelding(en) opgeslagen.",
                                         BR="Imagem(ns) salva(s).", JA="画像を保存しました。", CN="图像已保存。",
                                         KO="이미지를 저장했습니다.", HI="छवियाँ सहेजी गईं।"),
    "Click here": dict(DE="Hier klicken", FR="Cliquez ici", IT="Fai clic qui", ES="Haga clic aquí", DU="Klik hier",
                       BR="Clique aqui", JA="ここをクリック", CN="单击此处", KO="여기를 클릭", HI="यहाँ क्लिक करें"),
    "to open containing folder.": dict(DE="um den Ordner zu öffnen.", FR="pour ouvrir le dossier.",
                                       IT="per aprire la cartella.", ES="para abrir la carpeta.",
                                       DU="om de map te openen.", BR="para abrir a pasta.", JA="フォルダーを開く",
                                       CN="打开所在文件夹。", KO="폴더 열기", HI="फ़ोल्डर खोलने के लिए।"),
    "File Exists": dict(DE="Datei vorhanden", FR="Le fichier existe", IT="Il file esiste", ES="El archivo existe",
                        DU="Bestand bestaat", BR="O arquivo existe", JA="ファイルが存在します", CN="文件已存在",
                        KO="파일이 있습니다", HI="फ़ाइल मौजूद है"),
    "File Name :": dict(DE="Dateiname :", FR="Nom du fichier :", IT="Nome file :", ES="Nombre :", DU="Bestandsnaam :",
                        BR="Nome :", JA="ファイル名 :", CN="文件名 :", KO="파일 이름 :", HI="फ़ाइल नाम :"),
    "Rename to :": dict(DE="Umbenennen in :", FR="Renommer en :", IT="Rinomina in :", ES="Renombrar a :",
                        DU="Hernoemen naar :", BR="Renomear para :", JA="新しい名前 :", CN="重命名为 :",
                        KO="새 이름 :", HI="नया नाम :"),
    "Rename": dict(DE="Umbenennen", FR="Renommer", IT="Rinomina", ES="Renombrar", DU="Hernoemen", BR="Renomear",
                   JA="名前の変更", CN="重命名", KO="이름 바꾸기", HI="नाम बदलें"),
    "Rename All": dict(DE="Alle umbenennen", FR="Tout renommer", IT="Rinomina tutti", ES="Renombrar todo",
                       DU="Alles hernoemen", BR="Renomear todos", JA="すべて名前変更", CN="全部重命名",
                       KO="모두 이름 바꾸기", HI="सभी का नाम बदलें"),
    "Overwrite": dict(DE="Überschreiben", FR="Remplacer", IT="Sovrascrivi", ES="Sobrescribir", DU="Overschrijven",
                      BR="Substituir", JA="上書き", CN="覆盖", KO="덮어쓰기", HI="बदलें"),
    "Overwrite All": dict(DE="Alle überschreiben", FR="Tout remplacer", IT="Sovrascrivi tutti", ES="Sobrescribir todo",
                          DU="Alles overschrijven", BR="Substituir todos", JA="すべて上書き", CN="全部覆盖",
                          KO="모두 덮어쓰기", HI="सभी बदलें"),
    "Skip": dict(DE="Überspringen", FR="Ignorer", IT="Salta", ES="Omitir", DU="Overslaan", BR="Ignorar", JA="スキップ",
                 CN="跳过", KO="건너뛰기", HI="छोड़ें"),
    "Skip All": dict(DE="Alle überspringen", FR="Tout ignorer", IT="Salta tutti", ES="Omitir todo", DU="Alles overslaan",
                     BR="Ignorar todos", JA="すべてスキップ", CN="全部跳过", KO="모두 건너뛰기", HI="सभी छोड़ें"),
    "Select Folder": dict(DE="Ordner auswählen", FR="Choisir un dossier", IT="Seleziona cartella",
                          ES="Seleccionar carpeta", DU="Map selecteren", BR="Selecionar pasta", JA="フォルダーの選択",
                          CN="选择文件夹", KO="폴더 선택", HI="फ़ोल्डर चुनें"),
    "Are you sure you want to exit?": dict(DE="Möchten Sie das Programm wirklich beenden?",
                                           FR="Voulez-vous vraiment quitter ?", IT="Uscire davvero?",
                                           ES="¿Seguro que desea salir?", DU="Weet u zeker dat u wilt afsluiten?",
                                           BR="Deseja mesmo sair?", JA="終了しますか?", CN="确定要退出吗？",
                                           KO="종료하시겠습니까?", HI="क्या आप बाहर निकलना चाहते हैं?"),
    "Do you want to stop the current process?": dict(DE="Möchten Sie den laufenden Vorgang stoppen?",
                                                     FR="Voulez-vous arrêter le processus en cours ?",
                                                     IT="Interrompere il processo in corso?",
                                                     ES="¿Desea detener el proceso actual?",
                                                     DU="Wilt u het huidige proces stoppen?",
                                                     BR="Deseja parar o processo atual?", JA="現在の処理を停止しますか?",
                                                     CN="要停止当前过程吗？", KO="현재 작업을 중지하시겠습니까?",
                                                     HI="क्या आप वर्तमान प्रक्रिया रोकना चाहते हैं?"),
    "English": dict(DE="Englisch", FR="Anglais", IT="Inglese", ES="Inglés", DU="Engels", BR="Inglês", JA="英語",
                    CN="英语", KO="영어", HI="अंग्रेज़ी"),
    "German": dict(DE="Deutsch", FR="Allemand", IT="Tedesco", ES="Alemán", DU="Duits", BR="Alemão", JA="ドイツ語",
                   CN="德语", KO="독일어", HI="जर्मन"),
    "French": dict(DE="Französisch", FR="Français", IT="Francese", ES="Francés", DU="Frans", BR="Francês", JA="フランス語",
                   CN="法语", KO="프랑스어", HI="फ़्रेंच"),
    "Italian": dict(DE="Italienisch", FR="Italien", IT="Italiano", ES="Italiano", DU="Italiaans", BR="Italiano",
                    JA="イタリア語", CN="意大利语", KO="이탈리아어", HI="इतालवी"),
    "Spanish": dict(DE="Spanisch", FR="Espagnol", IT="Spagnolo", ES="Español", DU="Spaans", BR="Espanhol", JA="スペイン語",
                    CN="西班牙语", KO="스페인어", HI="स्पैनिश"),
    "Japanese": dict(DE="Japanisch", FR="Japonais", IT="Giapponese", ES="Japonés", DU="Japans", BR="Japonês",
                     JA="日本語", CN="日语", KO="일본어", HI="जापानी"),
    "Chinese": dict(DE="Chinesisch", FR="Chinois", IT="Cinese", ES="Chino", DU="Chinees", BR="Chinês", JA="中国語",
                    CN="中文", KO="중국어", HI="चीनी"),
    "Korean": dict(DE="Koreanisch", FR="Coréen", IT="Coreano", ES="Coreano", DU="Koreaans", BR="Coreano", JA="韓国語",
                   CN="韩语", KO="한국어", HI="कोरियाई"),
    "Dutch": dict(DE="Niederländisch", FR="Néerlandais", IT="Olandese", ES="Neerlandés", DU="Nederlands",
                  BR="Holandês", JA="オランダ語", CN="荷兰语", KO="네덜란드어", HI="डच"),
    "Portuguese Brazil": dict(DE="Portugiesisch (Brasilien)", FR="Portugais (Brésil)", IT="Portoghese (Brasile)",
                              ES="Portugués (Brasil)", DU="Portugees (Brazilië)", BR="Português (Brasil)",
                              JA="ポルトガル語 (ブラジル)", CN="葡萄牙语（巴西）", KO="포르투갈어(브라질)",
                              HI="पुर्तगाली (ब्राज़ील)"),
    "Hindi": dict(DE="Hindi", FR="Hindi", IT="Hindi", ES="Hindi", DU="Hindi", BR="Hindi", JA="ヒンディー語",
                  CN="印地语", KO="힌디어", HI="हिन्दी"),
}

T.update({
    "This action will clear repair results.\nDo you want to go back to previous screen?": dict(
        DE="Dadurch werden die Reparaturergebnisse gelöscht.\nMöchten Sie zum vorherigen Bildschirm zurückkehren?",
        FR="Cette action efface les résultats de la réparation.\nVoulez-vous revenir à l'écran précédent ?",
        IT="Questa azione cancella i risultati della riparazione.\nTornare alla schermata precedente?",
        ES="Esta acción borrará los resultados de la reparación.\n¿Desea volver a la pantalla anterior?",
        DU="Hiermee worden de reparatieresultaten gewist.\nWilt u teruggaan naar het vorige scherm?",
        BR="Esta ação apagará os resultados do reparo.\nDeseja voltar para a tela anterior?"),
    "You can't resume the process from this point. All the changes will be discarded.": dict(
        DE="Der Vorgang kann danach nicht fortgesetzt werden. Alle Änderungen gehen verloren.",
        FR="Le processus ne pourra pas reprendre. Toutes les modifications seront perdues.",
        IT="Il processo non potrà riprendere da questo punto. Tutte le modifiche andranno perse.",
        ES="No podrá reanudar el proceso desde este punto. Se descartarán todos los cambios.",
        DU="Het proces kan hierna niet worden hervat. Alle wijzigingen gaan verloren.",
        BR="Não será possível retomar o processo a partir daqui. Todas as alterações serão descartadas."),
    "Click on the 'Save Repaired Files' to save all your repaired photos. Click the file to preview it. ": dict(
        DE="Klicken Sie auf 'Reparierte Dateien speichern', um Ihre reparierten Fotos zu speichern. Klicken Sie auf "
           "eine Datei, um sie anzusehen. ",
        FR="Cliquez sur 'Enregistrer les fichiers réparés' pour enregistrer vos photos réparées. Cliquez sur un "
           "fichier pour l'afficher. ",
        IT="Fai clic su 'Salva file riparati' per salvare le foto riparate. Fai clic su un file per vederne "
           "l'anteprima. ",
        ES="Haga clic en 'Guardar archivos reparados' para guardar las fotos reparadas. Haga clic en un archivo para "
           "verlo. ",
        DU="Klik op 'Gerepareerde bestanden opslaan' om uw gerepareerde foto's op te slaan. Klik op een bestand om "
           "het te bekijken. ",
        BR="Clique em 'Salvar arquivos reparados' para salvar as fotos reparadas. Clique em um arquivo para "
           "visualizá-lo. "),
    "This may take a while, depending on the number of photos and their file size. Please wait while the process is "
    "completed.": dict(
        DE="Dies kann je nach Anzahl und Größe der Fotos eine Weile dauern. Bitte warten Sie, bis der Vorgang "
           "abgeschlossen ist.",
        FR="Cela peut prendre un moment selon le nombre et la taille des photos. Veuillez patienter jusqu'à la fin.",
        IT="L'operazione può richiedere tempo, secondo il numero e le dimensioni delle foto. Attendere il "
           "completamento.",
        ES="Esto puede tardar según el número de fotos y su tamaño. Espere a que termine el proceso.",
        DU="Dit kan even duren, afhankelijk van het aantal foto's en hun grootte. Wacht tot het proces is voltooid.",
        BR="Isso pode demorar, conforme o número de fotos e o tamanho delas. Aguarde a conclusão do processo."),
    "Click a repaired file to preview it.": dict(
        DE="Klicken Sie auf eine reparierte Datei, um sie anzusehen.",
        FR="Cliquez sur un fichier réparé pour l'afficher.", IT="Fai clic su un file riparato per vederlo.",
        ES="Haga clic en un archivo reparado para verlo.", DU="Klik op een gerepareerd bestand om het te bekijken.",
        BR="Clique em um arquivo reparado para visualizá-lo.", JA="修復したファイルをクリックすると表示されます。",
        CN="单击修复的文件即可预览。", KO="복구된 파일을 클릭하면 미리 볼 수 있습니다.",
        HI="पूर्वावलोकन के लिए मरम्मत की गई फ़ाइल पर क्लिक करें।"),
    "The preview of this HEIC file is not supported.": dict(
        DE="Für diese HEIC-Datei gibt es keine Vorschau.", FR="L'aperçu de ce fichier HEIC n'est pas pris en charge.",
        IT="L'anteprima di questo file HEIC non è supportata.",
        ES="La vista previa de este archivo HEIC no es compatible.",
        DU="Een voorbeeld van dit HEIC-bestand wordt niet ondersteund.",
        BR="A visualização deste arquivo HEIC não é compatível."),
    "Repair process completed.\n\nThumbnails are listed as 'filename_Tx' if available.\nThumbnails are small sized "
    "images of large JPEGs.": dict(
        DE="Reparatur abgeschlossen.\n\nMiniaturen erscheinen als 'Dateiname_Tx', sofern vorhanden.\nMiniaturen "
           "sind kleine Bilder großer JPEGs.",
        FR="Réparation terminée.\n\nLes miniatures sont nommées 'nomfichier_Tx' si elles existent.\nCe sont de "
           "petites images des grands JPEG.",
        IT="Riparazione completata.\n\nLe miniature sono elencate come 'nomefile_Tx', se presenti.\nSono piccole "
           "immagini dei JPEG grandi.",
        ES="Reparación completada.\n\nLas miniaturas aparecen como 'nombre_Tx' si existen.\nSon imágenes pequeñas "
           "de JPEG grandes.",
        DU="Reparatie voltooid.\n\nMiniaturen staan als 'bestandsnaam_Tx' in de lijst, indien aanwezig.\nHet zijn "
           "kleine afbeeldingen van grote JPEG's.",
        BR="Reparo concluído.\n\nAs miniaturas aparecem como 'nomearquivo_Tx', se houver.\nSão imagens pequenas "
           "de JPEGs grandes."),
    "Apply to all JPEG of same format.": dict(
        DE="Auf alle JPEGs desselben Formats anwenden.", FR="Appliquer à tous les JPEG du même format.",
        IT="Applica a tutti i JPEG dello stesso formato.", ES="Aplicar a todos los JPEG del mismo formato.",
        DU="Toepassen op alle JPEG's van hetzelfde formaat.", BR="Aplicar a todos os JPEGs do mesmo formato."),
    "Add a sample JPEG:": dict(DE="Beispiel-JPEG hinzufügen:", FR="Ajouter un JPEG d'exemple :",
                               IT="Aggiungi un JPEG di esempio:", ES="Añadir un JPEG de muestra:",
                               DU="Voorbeeld-JPEG toevoegen:", BR="Adicionar um JPEG de exemplo:"),
    "Add a sample HEIC :": dict(DE="Beispiel-HEIC hinzufügen:", FR="Ajouter un HEIC d'exemple :",
                                IT="Aggiungi un HEIC di esempio:", ES="Añadir un HEIC de muestra:",
                                DU="Voorbeeld-HEIC toevoegen:", BR="Adicionar um HEIC de exemplo:"),
    "Saving": dict(DE="Speichern", FR="Enregistrement", IT="Salvataggio", ES="Guardado", DU="Opslaan",
                   BR="Salvamento", JA="保存", CN="保存", KO="저장", HI="सहेजना"),
    "%1 of %2 image(s) could not be saved:": dict(
        DE="%1 von %2 Bild(ern) konnten nicht gespeichert werden:",
        FR="%1 image(s) sur %2 n'ont pas pu être enregistrée(s) :",
        IT="Impossibile salvare %1 immagini su %2:", ES="No se pudieron guardar %1 de %2 imágenes:",
        DU="%1 van %2 afbeelding(en) konden niet worden opgeslagen:",
        BR="Não foi possível salvar %1 de %2 imagem(ns):"),
    "Advance Repair\n\nUse this option to repair severely damaged JPEG. \nClick Next to add a 'sample JPEG' of the "
    "same format,\nshot using the same device.The sample and the damaged JPEGs remain unchanged during repair "
    "process.": dict(
        DE="Erweiterte Reparatur\n\nMit dieser Option reparieren Sie stark beschädigte JPEGs.\nKlicken Sie auf "
           "Weiter, um ein 'Beispiel-JPEG' desselben Formats hinzuzufügen,\naufgenommen mit demselben Gerät. Das "
           "Beispiel und die beschädigten JPEGs bleiben unverändert.",
        FR="Réparation avancée\n\nCette option répare les JPEG très endommagés.\nCliquez sur Suivant pour ajouter "
           "un 'JPEG d'exemple' du même format,\npris avec le même appareil. L'exemple et les JPEG endommagés ne "
           "sont pas modifiés.",
        IT="Riparazione avanzata\n\nUsa questa opzione per riparare JPEG gravemente danneggiati.\nFai clic su "
           "Avanti per aggiungere un 'JPEG di esempio' dello stesso formato,\nscattato con lo stesso dispositivo. "
           "L'esempio e i JPEG danneggiati restano invariati.",
        ES="Reparación avanzada\n\nUse esta opción para reparar JPEG muy dañados.\nHaga clic en Siguiente para "
           "añadir un 'JPEG de muestra' del mismo formato,\ntomado con el mismo dispositivo. La muestra y los JPEG "
           "dañados no se modifican.",
        DU="Geavanceerd herstel\n\nHiermee herstelt u zwaar beschadigde JPEG's.\nKlik op Volgende om een "
           "'voorbeeld-JPEG' van hetzelfde formaat toe te voegen,\ngemaakt met hetzelfde apparaat. Het voorbeeld "
           "en de beschadigde JPEG's blijven ongewijzigd.",
        BR="Reparo avançado\n\nUse esta opção para reparar JPEGs muito danificados.\nClique em Avançar para "
           "adicionar um 'JPEG de exemplo' do mesmo formato,\nfeito com o mesmo dispositivo. O exemplo e os JPEGs "
           "danificados não são alterados."),
})


# The start page, the folder-exists question, the More Tools menu and the
# sibling programs' messages.
T.update({
    "Add": dict(DE="Hinzufügen", FR="Ajouter", IT="Aggiungi", ES="Añadir", DU="Toevoegen", BR="Adicionar",
                JA="追加", CN="添加", KO="추가", HI="जोड़ें"),
    "Remove": dict(DE="Entfernen", FR="Supprimer", IT="Rimuovi", ES="Quitar", DU="Verwijderen", BR="Remover",
                   JA="削除", CN="移除", KO="제거", HI="हटाएँ"),
    "Add File": dict(DE="Datei hinzufügen", FR="Ajouter un fichier", IT="Aggiungi file", ES="Añadir archivo",
                     DU="Bestand toevoegen", BR="Adicionar arquivo", JA="ファイルを追加", CN="添加文件",
                     KO="파일 추가", HI="फ़ाइल जोड़ें"),
    "Add the photos you want to repair.": dict(
        DE="Fügen Sie die Fotos hinzu, die Sie reparieren möchten.",
        FR="Ajoutez les photos que vous voulez réparer.", IT="Aggiungi le foto che vuoi riparare.",
        ES="Añada las fotos que desea reparar.", DU="Voeg de foto's toe die u wilt repareren.",
        BR="Adicione as fotos que deseja reparar.", JA="修復する写真を追加してください。", CN="添加要修复的照片。",
        KO="복구할 사진을 추가하세요.", HI="वे फ़ोटो जोड़ें जिनकी आप मरम्मत करना चाहते हैं।"),
    "Photos to repair": dict(DE="Zu reparierende Fotos", FR="Photos à réparer", IT="Foto da riparare",
                             ES="Fotos para reparar", DU="Te repareren foto's", BR="Fotos para reparar",
                             JA="修復する写真", CN="要修复的照片", KO="복구할 사진", HI="मरम्मत के लिए फ़ोटो"),
    "Select Images": dict(DE="Bilder auswählen", FR="Sélectionner des images", IT="Seleziona immagini",
                          ES="Seleccionar imágenes", DU="Afbeeldingen selecteren", BR="Selecionar imagens",
                          JA="画像の選択", CN="选择图像", KO="이미지 선택", HI="छवियाँ चुनें"),
    "Images": dict(DE="Bilder", FR="Images", IT="Immagini", ES="Imágenes", DU="Afbeeldingen", BR="Imagens",
                   JA="画像", CN="图像", KO="이미지", HI="छवियाँ"),
    " Path": dict(DE=" Pfad", FR=" Chemin", IT=" Percorso", ES=" Ruta", DU=" Pad", BR=" Caminho", JA=" パス",
                  CN=" 路径", KO=" 경로", HI=" पथ"),
    " Size (KB)": dict(DE=" Größe (KB)", FR=" Taille (Ko)", IT=" Dimensione (KB)", ES=" Tamaño (KB)",
                       DU=" Grootte (KB)", BR=" Tamanho (KB)", JA=" サイズ (KB)", CN=" 大小 (KB)", KO=" 크기(KB)",
                       HI=" आकार (KB)"),
    " Modified Date": dict(DE=" Änderungsdatum", FR=" Date de modification", IT=" Data di modifica",
                           ES=" Fecha de modificación", DU=" Wijzigingsdatum", BR=" Data de modificação",
                           JA=" 更新日時", CN=" 修改日期", KO=" 수정한 날짜", HI=" संशोधन तिथि"),
    " Created Date": dict(DE=" Erstellungsdatum", FR=" Date de création", IT=" Data di creazione",
                          ES=" Fecha de creación", DU=" Aanmaakdatum", BR=" Data de criação", JA=" 作成日時",
                          CN=" 创建日期", KO=" 만든 날짜", HI=" निर्माण तिथि"),
    "Already added files": dict(DE="Bereits hinzugefügte Dateien", FR="Fichiers déjà ajoutés",
                                IT="File già aggiunti", ES="Archivos ya añadidos", DU="Al toegevoegde bestanden",
                                BR="Arquivos já adicionados", JA="追加済みのファイル", CN="已添加的文件",
                                KO="이미 추가된 파일", HI="पहले से जोड़ी गई फ़ाइलें"),
    "File name already added to list.": dict(
        DE="Diese Datei ist bereits in der Liste.", FR="Ce fichier est déjà dans la liste.",
        IT="Il file è già nell'elenco.", ES="El archivo ya está en la lista.", DU="Dit bestand staat al in de lijst.",
        BR="O arquivo já está na lista.", JA="このファイルは既に一覧にあります。", CN="该文件已在列表中。",
        KO="이 파일은 이미 목록에 있습니다.", HI="यह फ़ाइल पहले से सूची में है।"),
    "More Tools": dict(DE="Weitere Programme", FR="Autres outils", IT="Altri strumenti", ES="Más herramientas",
                       DU="Meer hulpmiddelen", BR="Mais ferramentas", JA="その他のツール", CN="更多工具",
                       KO="추가 도구", HI="और टूल"),
    "Folder Exists": dict(DE="Ordner vorhanden", FR="Le dossier existe", IT="La cartella esiste",
                          ES="La carpeta existe", DU="Map bestaat al", BR="A pasta existe", JA="フォルダーが存在します",
                          CN="文件夹已存在", KO="폴더가 있습니다", HI="फ़ोल्डर मौजूद है"),
    "Folder Name : ": dict(DE="Ordnername : ", FR="Nom du dossier : ", IT="Nome cartella : ",
                           ES="Nombre de carpeta : ", DU="Mapnaam : ", BR="Nome da pasta : ", JA="フォルダー名 : ",
                           CN="文件夹名称 : ", KO="폴더 이름 : ", HI="फ़ोल्डर का नाम : "),
    "Folder Name": dict(DE="Ordnername", FR="Nom du dossier", IT="Nome cartella", ES="Nombre de carpeta",
                        DU="Mapnaam", BR="Nome da pasta", JA="フォルダー名", CN="文件夹名称", KO="폴더 이름",
                        HI="फ़ोल्डर का नाम"),
    "Rename to : ": dict(DE="Umbenennen in : ", FR="Renommer en : ", IT="Rinomina in : ", ES="Cambiar a : ",
                         DU="Hernoemen naar : ", BR="Renomear para : ", JA="新しい名前 : ", CN="重命名为 : ",
                         KO="새 이름 : ", HI="नया नाम : "),
    "Rename to": dict(DE="Umbenennen in", FR="Renommer en", IT="Rinomina in", ES="Cambiar a", DU="Hernoemen naar",
                      BR="Renomear para", JA="新しい名前", CN="重命名为", KO="새 이름", HI="नया नाम"),
    "Recover Data": dict(DE="Daten wiederherstellen", FR="Récupérer des données", IT="Recupera dati",
                         ES="Recuperar datos", DU="Gegevens herstellen", BR="Recuperar dados", JA="データの復元",
                         CN="恢复数据", KO="데이터 복구", HI="डेटा पुनर्प्राप्त करें"),
    "Recover Photo": dict(DE="Fotos wiederherstellen", FR="Récupérer des photos", IT="Recupera foto",
                          ES="Recuperar fotos", DU="Foto's herstellen", BR="Recuperar fotos", JA="写真の復元",
                          CN="恢复照片", KO="사진 복구", HI="फ़ोटो पुनर्प्राप्त करें"),
    "Repair Video": dict(DE="Videos reparieren", FR="Réparer des vidéos", IT="Ripara video", ES="Reparar vídeos",
                         DU="Video's repareren", BR="Reparar vídeos", JA="動画の修復", CN="修复视频", KO="동영상 복구",
                         HI="वीडियो की मरम्मत"),
    "Monitor Drive": dict(DE="Laufwerk überwachen", FR="Surveiller le disque", IT="Monitora unità",
                          ES="Supervisar unidad", DU="Schijf bewaken", BR="Monitorar unidade", JA="ドライブの監視",
                          CN="监控驱动器", KO="드라이브 모니터링", HI="ड्राइव की निगरानी"),
    "%1 is not installed in %2.": dict(
        DE="%1 ist in %2 nicht installiert.", FR="%1 n'est pas installé dans %2.", IT="%1 non è installato in %2.",
        ES="%1 no está instalado en %2.", DU="%1 is niet geïnstalleerd in %2.", BR="%1 não está instalado em %2.",
        JA="%1 は %2 にインストールされていません。", CN="%2 中未安装 %1。", KO="%1이(가) %2에 설치되어 있지 않습니다.",
        HI="%1 %2 में इंस्टॉल नहीं है।"),
    "%1 could not be started.": dict(
        DE="%1 konnte nicht gestartet werden.", FR="Impossible de démarrer %1.", IT="Impossibile avviare %1.",
        ES="No se pudo iniciar %1.", DU="%1 kon niet worden gestart.", BR="Não foi possível iniciar %1.",
        JA="%1 を起動できませんでした。", CN="无法启动 %1。", KO="%1을(를) 시작할 수 없습니다.",
        HI="%1 शुरू नहीं हो सका।"),
    "The repaired photos are not saved yet. Do you want to leave them and start %1?": dict(
        DE="Die reparierten Fotos sind noch nicht gespeichert. Möchten Sie sie verwerfen und %1 starten?",
        FR="Les photos réparées ne sont pas encore enregistrées. Voulez-vous les abandonner et démarrer %1 ?",
        IT="Le foto riparate non sono ancora salvate. Vuoi abbandonarle e avviare %1?",
        ES="Las fotos reparadas aún no se han guardado. ¿Desea dejarlas e iniciar %1?",
        DU="De gerepareerde foto's zijn nog niet opgeslagen. Wilt u ze achterlaten en %1 starten?",
        BR="As fotos reparadas ainda não foram salvas. Deseja deixá-las e iniciar %1?",
        JA="修復した写真はまだ保存されていません。保存せずに %1 を起動しますか?",
        CN="修复的照片尚未保存。是否放弃这些照片并启动 %1?",
        KO="복구된 사진이 아직 저장되지 않았습니다. 저장하지 않고 %1을(를) 시작하시겠습니까?",
        HI="मरम्मत की गई फ़ोटो अभी सहेजी नहीं गई हैं। क्या आप उन्हें छोड़कर %1 शुरू करना चाहते हैं?"),
    "Preview": dict(DE="Vorschau", FR="Aperçu", IT="Anteprima", ES="Vista previa", DU="Voorbeeld", BR="Visualização",
                    JA="プレビュー", CN="预览", KO="미리 보기", HI="पूर्वावलोकन"),
    "Progress": dict(DE="Fortschritt", FR="Progression", IT="Avanzamento", ES="Progreso", DU="Voortgang",
                     BR="Progresso", JA="進行状況", CN="进度", KO="진행률", HI="प्रगति"),
    "Repaired photos": dict(DE="Reparierte Fotos", FR="Photos réparées", IT="Foto riparate", ES="Fotos reparadas",
                            DU="Gerepareerde foto's", BR="Fotos reparadas", JA="修復した写真", CN="修复的照片",
                            KO="복구된 사진", HI="मरम्मत की गई फ़ोटो"),
    "Sample file": dict(DE="Beispieldatei", FR="Fichier d'exemple", IT="File di esempio", ES="Archivo de muestra",
                        DU="Voorbeeldbestand", BR="Arquivo de exemplo", JA="サンプルファイル", CN="示例文件",
                        KO="샘플 파일", HI="नमूना फ़ाइल"),
    "Open the saved folder": dict(DE="Gespeicherten Ordner öffnen", FR="Ouvrir le dossier enregistré",
                                  IT="Apri la cartella salvata", ES="Abrir la carpeta guardada",
                                  DU="Opgeslagen map openen", BR="Abrir a pasta salva", JA="保存先フォルダーを開く",
                                  CN="打开保存的文件夹", KO="저장된 폴더 열기", HI="सहेजा गया फ़ोल्डर खोलें"),
    "Downloading Files": dict(DE="Dateien werden heruntergeladen", FR="Téléchargement des fichiers",
                              IT="Download dei file", ES="Descargando archivos", DU="Bestanden downloaden",
                              BR="Baixando arquivos", JA="ファイルをダウンロード中", CN="正在下载文件",
                              KO="파일 다운로드 중", HI="फ़ाइलें डाउनलोड हो रही हैं"),
    "Downloading under progress...": dict(DE="Download läuft...", FR="Téléchargement en cours...",
                                          IT="Download in corso...", ES="Descarga en curso...",
                                          DU="Bezig met downloaden...", BR="Download em andamento...",
                                          JA="ダウンロード中...", CN="正在下载...", KO="다운로드 중...",
                                          HI="डाउनलोड हो रहा है..."),
    "Download progress": dict(DE="Downloadfortschritt", FR="Progression du téléchargement",
                              IT="Avanzamento del download", ES="Progreso de la descarga", DU="Downloadvoortgang",
                              BR="Progresso do download", JA="ダウンロードの進行状況", CN="下载进度",
                              KO="다운로드 진행률", HI="डाउनलोड प्रगति"),
    "Update details": dict(DE="Details zum Update", FR="Détails de la mise à jour", IT="Dettagli dell'aggiornamento",
                           ES="Detalles de la actualización", DU="Details van de update",
                           BR="Detalhes da atualização", JA="更新の詳細", CN="更新详情", KO="업데이트 세부 정보",
                           HI="अपडेट का विवरण"),
    "Update successfully installed": dict(
        DE="Update erfolgreich installiert", FR="Mise à jour installée", IT="Aggiornamento installato",
        ES="Actualización instalada", DU="Update geïnstalleerd", BR="Atualização instalada",
        JA="更新をインストールしました", CN="更新已成功安装", KO="업데이트를 설치했습니다",
        HI="अपडेट सफलतापूर्वक इंस्टॉल हुआ"),
    "The update is checked for its signature before it is installed.": dict(
        DE="Die Signatur des Updates wird vor der Installation geprüft.",
        FR="La signature de la mise à jour est vérifiée avant son installation.",
        IT="La firma dell'aggiornamento viene verificata prima dell'installazione.",
        ES="La firma de la actualización se comprueba antes de instalarla.",
        DU="De handtekening van de update wordt vóór de installatie gecontroleerd.",
        BR="A assinatura da atualização é verificada antes da instalação.",
        JA="更新はインストール前に署名が確認されます。", CN="更新在安装前会校验其签名。",
        KO="업데이트는 설치 전에 서명을 확인합니다.", HI="इंस्टॉल करने से पहले अपडेट के हस्ताक्षर की जाँच की जाती है।"),
    "Row action of %1": dict(DE="Zeilenaktion von %1", FR="Action de la ligne %1", IT="Azione della riga %1",
                             ES="Acción de la fila %1", DU="Rijactie van %1", BR="Ação da linha %1",
                             JA="%1 の行の操作", CN="%1 的行操作", KO="%1 행 작업", HI="%1 की पंक्ति क्रिया"),
})

# The long texts of the results screen and its dialogs in Japanese, Chinese,
# Korean and Hindi.
LONG = {
    "This action will clear repair results.\nDo you want to go back to previous screen?": dict(
        JA="この操作で修復結果は消去されます。\n前の画面に戻りますか?",
        CN="此操作将清除修复结果。\n是否返回上一个屏幕?",
        KO="이 작업을 하면 복구 결과가 지워집니다.\n이전 화면으로 돌아가시겠습니까?",
        HI="इससे मरम्मत के परिणाम मिट जाएँगे।\nक्या आप पिछली स्क्रीन पर लौटना चाहते हैं?"),
    "You can't resume the process from this point. All the changes will be discarded.": dict(
        JA="この時点から処理を再開することはできません。すべての変更は破棄されます。",
        CN="无法从此处继续该过程。所有更改都将被丢弃。",
        KO="이 시점부터 작업을 다시 시작할 수 없습니다. 모든 변경 내용이 취소됩니다.",
        HI="इस बिंदु से प्रक्रिया फिर से शुरू नहीं की जा सकती। सभी परिवर्तन छोड़ दिए जाएँगे।"),
    "Click on the 'Save Repaired Files' to save all your repaired photos. Click the file to preview it. ": dict(
        JA="「修復したファイルを保存」をクリックすると、修復したすべての写真を保存します。ファイルをクリックするとプレビューします。 ",
        CN="单击“保存修复的文件”可保存所有修复的照片。单击文件可预览。 ",
        KO="'복구된 파일 저장'을 클릭하면 복구된 사진을 모두 저장합니다. 파일을 클릭하면 미리 볼 수 있습니다. ",
        HI="मरम्मत की गई सभी फ़ोटो सहेजने के लिए 'मरम्मत की गई फ़ाइलें सहेजें' पर क्लिक करें। पूर्वावलोकन के लिए फ़ाइल पर क्लिक करें। "),
    "This may take a while, depending on the number of photos and their file size. Please wait while the process is completed.": dict(
        JA="写真の数とファイルサイズによっては時間がかかります。処理が完了するまでお待ちください。",
        CN="根据照片的数量和文件大小，这可能需要一些时间。请等待该过程完成。",
        KO="사진 수와 파일 크기에 따라 시간이 걸릴 수 있습니다. 작업이 끝날 때까지 기다려 주세요.",
        HI="फ़ोटो की संख्या और उनके आकार के अनुसार इसमें कुछ समय लग सकता है। कृपया प्रक्रिया पूरी होने तक प्रतीक्षा करें।"),
    "The preview of this HEIC file is not supported.": dict(
        JA="この HEIC ファイルのプレビューには対応していません。", CN="不支持预览此 HEIC 文件。",
        KO="이 HEIC 파일은 미리 볼 수 없습니다.", HI="इस HEIC फ़ाइल का पूर्वावलोकन समर्थित नहीं है।"),
    "Repair process completed.\n\nThumbnails are listed as 'filename_Tx' if available.\nThumbnails are small sized images of large JPEGs.": dict(
        JA="修復が完了しました。\n\nサムネイルがある場合は「ファイル名_Tx」として表示されます。\nサムネイルは大きな JPEG の縮小画像です。",
        CN="修复已完成。\n\n如有缩略图，将以“文件名_Tx”列出。\n缩略图是大型 JPEG 的小尺寸图像。",
        KO="복구가 완료되었습니다.\n\n축소판이 있으면 '파일이름_Tx'로 표시됩니다.\n축소판은 큰 JPEG의 작은 이미지입니다.",
        HI="मरम्मत पूरी हुई।\n\nथंबनेल उपलब्ध हों तो 'फ़ाइलनाम_Tx' के रूप में दिखते हैं।\nथंबनेल बड़ी JPEG फ़ाइलों की छोटी छवियाँ हैं।"),
    "Apply to all JPEG of same format.": dict(
        JA="同じ形式のすべての JPEG に適用する。", CN="应用于所有相同格式的 JPEG。",
        KO="같은 형식의 모든 JPEG에 적용합니다.", HI="एक ही फ़ॉर्मेट की सभी JPEG पर लागू करें।"),
    "Add a sample JPEG:": dict(JA="サンプル JPEG を追加:", CN="添加示例 JPEG:", KO="샘플 JPEG 추가:",
                               HI="नमूना JPEG जोड़ें:"),
    "Add a sample HEIC :": dict(JA="サンプル HEIC を追加 :", CN="添加示例 HEIC :", KO="샘플 HEIC 추가 :",
                                HI="नमूना HEIC जोड़ें :"),
    "%1 of %2 image(s) could not be saved:": dict(
        JA="%2 枚中 %1 枚の画像を保存できませんでした:", CN="%2 张图像中有 %1 张无法保存:",
        KO="이미지 %2개 중 %1개를 저장할 수 없습니다:", HI="%2 में से %1 छवि(याँ) सहेजी नहीं जा सकीं:"),
    "Advance Repair\n\nUse this option to repair severely damaged JPEG. \nClick Next to add a 'sample JPEG' of the same format,\nshot using the same device.The sample and the damaged JPEGs remain unchanged during repair process.": dict(
        JA="高度な修復\n\nひどく破損した JPEG を修復するにはこのオプションを使用します。\n[次へ] をクリックして、同じ機器で撮影した\n同じ形式の「サンプル JPEG」を追加します。修復中、サンプルと破損した JPEG は変更されません。",
        CN="高级修复\n\n使用此选项修复严重损坏的 JPEG。\n单击“下一步”添加使用同一设备拍摄的\n相同格式的“示例 JPEG”。修复过程中，示例和损坏的 JPEG 均保持不变。",
        KO="고급 복구\n\n심하게 손상된 JPEG를 복구하려면 이 옵션을 사용하세요.\n[다음]을 클릭하여 같은 기기로 촬영한\n같은 형식의 '샘플 JPEG'를 추가하세요. 복구하는 동안 샘플과 손상된 JPEG는 바뀌지 않습니다.",
        HI="उन्नत मरम्मत\n\nबुरी तरह क्षतिग्रस्त JPEG की मरम्मत के लिए यह विकल्प चुनें।\nउसी उपकरण से लिए गए उसी फ़ॉर्मेट के 'नमूना JPEG' को जोड़ने के लिए\nआगे पर क्लिक करें। मरम्मत के दौरान नमूना और क्षतिग्रस्त JPEG नहीं बदलते।"),
}
for source, done in LONG.items():
    T.setdefault(source, {}).update(done)

# Stop keeps what was repaired, and its end says it stopped.
T["You can't resume the process from this point. Photos already repaired are kept."] = dict(
    DE="Der Vorgang kann danach nicht fortgesetzt werden. Bereits reparierte Fotos bleiben erhalten.",
    FR="Le processus ne pourra pas reprendre. Les photos déjà réparées sont conservées.",
    IT="Il processo non potrà riprendere da questo punto. Le foto già riparate restano.",
    ES="No podrá reanudar el proceso desde este punto. Las fotos ya reparadas se conservan.",
    DU="Het proces kan hierna niet worden hervat. Al gerepareerde foto's blijven bewaard.",
    BR="Não será possível retomar o processo a partir daqui. As fotos já reparadas são mantidas.",
    JA="この時点から処理を再開することはできません。修復済みの写真は残ります。",
    CN="无法从此处继续该过程。已修复的照片会保留。",
    KO="이 시점부터 작업을 다시 시작할 수 없습니다. 이미 복구된 사진은 유지됩니다.",
    HI="इस बिंदु से प्रक्रिया फिर से शुरू नहीं की जा सकती। पहले से ठीक की गई फ़ोटो बनी रहेंगी।")
T["Repair Stopped"] = dict(DE="Reparatur gestoppt", FR="Réparation arrêtée", IT="Riparazione interrotta",
                           ES="Reparación detenida", DU="Reparatie gestopt", BR="Reparo interrompido",
                           JA="修復の停止", CN="修复已停止", KO="복구 중지됨", HI="मरम्मत रोकी गई")
T["Repair process stopped."] = dict(DE="Reparatur gestoppt.", FR="Réparation arrêtée.", IT="Riparazione interrotta.",
                                    ES="Reparación detenida.", DU="Reparatie gestopt.", BR="Reparo interrompido.",
                                    JA="修復を停止しました。", CN="修复已停止。", KO="복구가 중지되었습니다.",
                                    HI="मरम्मत रोक दी गई।")
T["Repair process stopped.\n\nThe photos repaired before the stop are listed and can be saved."] = dict(
    DE="Reparatur gestoppt.\n\nDie vor dem Stopp reparierten Fotos sind aufgelistet und können gespeichert werden.",
    FR="Réparation arrêtée.\n\nLes photos réparées avant l'arrêt sont listées et peuvent être enregistrées.",
    IT="Riparazione interrotta.\n\nLe foto riparate prima dell'interruzione sono elencate e si possono salvare.",
    ES="Reparación detenida.\n\nLas fotos reparadas antes de detenerla aparecen en la lista y se pueden guardar.",
    DU="Reparatie gestopt.\n\nDe foto's die vóór het stoppen zijn gerepareerd, staan in de lijst en kunnen worden "
       "opgeslagen.",
    BR="Reparo interrompido.\n\nAs fotos reparadas antes da interrupção estão listadas e podem ser salvas.",
    JA="修復を停止しました。\n\n停止前に修復した写真は一覧に表示され、保存できます。",
    CN="修复已停止。\n\n停止前修复的照片已列出，可以保存。",
    KO="복구가 중지되었습니다.\n\n중지 전에 복구된 사진이 목록에 있으며 저장할 수 있습니다.",
    HI="मरम्मत रोक दी गई।\n\nरोकने से पहले ठीक की गई फ़ोटो सूची में हैं और सहेजी जा सकती हैं।")

# The line under the product name on the start page.
T["Repair damaged photos"] = dict(
    DE="Beschädigte Fotos reparieren", FR="Réparer les photos endommagées", IT="Ripara le foto danneggiate",
    ES="Repare fotos dañadas", DU="Beschadigde foto's repareren", BR="Repare fotos danificadas",
    JA="破損した写真を修復", CN="修复损坏的照片", KO="손상된 사진 복구", HI="क्षतिग्रस्त फ़ोटो की मरम्मत करें")

# The HEIC introduction of the sample repair: the capture layout's name and a
# quote stand between its two parts.
HEIC_FIRST = ("Advance Repair\n\nUse this option to repair severely damaged HEIC image. \nClick Next to add a ' "
              "sample HEIC image")
HEIC_SECOND = " of the same format.The sample and the damaged HEIC remain unchanged during repair process."
T[HEIC_FIRST] = dict(
    DE="Erweiterte Reparatur\n\nMit dieser Option reparieren Sie stark beschädigte HEIC-Bilder.\nKlicken Sie auf "
       "Weiter, um ein 'Beispiel-HEIC-Bild",
    FR="Réparation avancée\n\nCette option répare les images HEIC très endommagées.\nCliquez sur Suivant pour "
       "ajouter une 'image HEIC d'exemple",
    IT="Riparazione avanzata\n\nUsa questa opzione per riparare immagini HEIC gravemente danneggiate.\nFai clic "
       "su Avanti per aggiungere una 'foto HEIC di esempio",
    ES="Reparación avanzada\n\nUse esta opción para reparar imágenes HEIC muy dañadas.\nHaga clic en Siguiente "
       "para añadir una 'imagen HEIC de muestra",
    DU="Geavanceerde reparatie\n\nGebruik deze optie om zwaar beschadigde HEIC-afbeeldingen te repareren.\nKlik "
       "op Volgende om een 'voorbeeld-HEIC-afbeelding",
    BR="Reparo avançado\n\nUse esta opção para reparar imagens HEIC muito danificadas.\nClique em Avançar para "
       "adicionar uma 'imagem HEIC de exemplo",
    JA="高度な修復\n\nひどく破損した HEIC 画像を修復するにはこのオプションを使用します。\n[次へ] をクリックして、同じ形式の ' サンプル HEIC 画像",
    CN="高级修复\n\n使用此选项修复严重损坏的 HEIC 图像。\n单击“下一步”添加相同格式的 ' 示例 HEIC 图像",
    KO="고급 복구\n\n심하게 손상된 HEIC 이미지를 복구하려면 이 옵션을 사용하세요.\n[다음]을 클릭하여 같은 형식의 ' 샘플 HEIC 이미지",
    HI="उन्नत मरम्मत\n\nबुरी तरह क्षतिग्रस्त HEIC छवि की मरम्मत के लिए यह विकल्प चुनें।\nउसी फ़ॉर्मेट की ' नमूना HEIC छवि")
T[HEIC_SECOND] = dict(
    DE=" desselben Formats hinzuzufügen. Das Beispiel und das beschädigte HEIC bleiben unverändert.",
    FR=" du même format. L'exemple et le HEIC endommagé ne sont pas modifiés.",
    IT=" dello stesso formato. L'esempio e l'HEIC danneggiato restano invariati.",
    ES=" del mismo formato. La muestra y el HEIC dañado no se modifican.",
    DU=" van hetzelfde formaat toe te voegen. Het voorbeeld en de beschadigde HEIC blijven ongewijzigd.",
    BR=" do mesmo formato. O exemplo e o HEIC danificado não são alterados.",
    JA=" を追加します。修復中、サンプルと破損した HEIC は変更されません。",
    CN="。修复过程中，示例和损坏的 HEIC 均保持不变。",
    KO="를 추가하세요. 복구하는 동안 샘플과 손상된 HEIC는 바뀌지 않습니다.",
    HI=" जोड़ने के लिए आगे पर क्लिक करें। मरम्मत के दौरान नमूना और क्षतिग्रस्त HEIC नहीं बदलते।")


# What a photo's row says after a pass, and the end of a sample repair
# that repaired nothing.
T["Empty file"] = dict(DE="Leere Datei", FR="Fichier vide", IT="File vuoto", ES="Archivo vacío", DU="Leeg bestand",
                       BR="Arquivo vazio", JA="空のファイル", CN="空文件", KO="빈 파일", HI="खाली फ़ाइल")
T["Not a photo"] = dict(DE="Kein Foto", FR="Pas une photo", IT="Non è una foto", ES="No es una foto", DU="Geen foto",
                        BR="Não é uma foto", JA="写真ではありません", CN="不是照片", KO="사진이 아님",
                        HI="फ़ोटो नहीं है")
T["Not repaired"] = dict(DE="Nicht repariert", FR="Non réparé", IT="Non riparato", ES="No reparado",
                         DU="Niet gerepareerd", BR="Não reparado", JA="修復されていません", CN="未修复",
                         KO="복구되지 않음", HI="ठीक नहीं हुई")
T["Not repaired: %1"] = {code: text + ("：%1" if code == "CN" else ": %1")
                         for code, text in T["Not repaired"].items()}
T["Repaired: %1"] = dict(DE="Repariert: %1", FR="Réparé: %1", IT="Riparato: %1", ES="Reparado: %1",
                         DU="Gerepareerd: %1", BR="Reparado: %1", JA="修復済み: %1", CN="已修复: %1", KO="복구됨: %1",
                         HI="मरम्मत हुई: %1")
T["Not changed: %1"] = dict(DE="Nicht geändert: %1", FR="Non modifié : %1", IT="Non modificato: %1",
                            ES="Sin cambios: %1", DU="Niet gewijzigd: %1", BR="Não alterado: %1", JA="変更なし: %1",
                            CN="未更改：%1", KO="변경 없음: %1", HI="बदला नहीं गया: %1")
T["Repaired: the lower %1 % is lost"] = dict(
    DE="Repariert: das untere %1 % fehlt", FR="Réparé : les %1 % inférieurs sont perdus",
    IT="Riparato: il %1 % inferiore è perso", ES="Reparado: se ha perdido el %1 % inferior",
    DU="Gerepareerd: de onderste %1 % ontbreekt", BR="Reparado: os %1 % inferiores foram perdidos",
    JA="修復済み: 下部 %1 % が失われています", CN="已修复：下部 %1 % 已丢失", KO="복구됨: 아래쪽 %1 %가 손실됨",
    HI="मरम्मत हुई: नीचे का %1 % खो गया है")
T["Repair Failed"] = dict(DE="Reparatur fehlgeschlagen", FR="Échec de la réparation", IT="Riparazione non riuscita",
                          ES="Error en la reparación", DU="Reparatie mislukt", BR="Falha no reparo",
                          JA="修復の失敗", CN="修复失败", KO="복구 실패", HI="मरम्मत विफल")
T["Repair with the sample failed."] = dict(
    DE="Die Reparatur mit dem Beispiel ist fehlgeschlagen.", FR="La réparation avec l'exemple a échoué.",
    IT="La riparazione con l'esempio non è riuscita.", ES="La reparación con la muestra ha fallado.",
    DU="Reparatie met het voorbeeld is mislukt.", BR="O reparo com o exemplo falhou.",
    JA="サンプルによる修復に失敗しました。", CN="使用示例修复失败。", KO="샘플로 복구하지 못했습니다.",
    HI="नमूने से मरम्मत विफल रही।")
T["Repair with the sample failed for %1 of %2 photos."] = dict(
    DE="Die Reparatur mit dem Beispiel ist bei %1 von %2 Fotos fehlgeschlagen.",
    FR="La réparation avec l'exemple a échoué pour %1 photo(s) sur %2.",
    IT="La riparazione con l'esempio non è riuscita per %1 foto su %2.",
    ES="La reparación con la muestra ha fallado en %1 de %2 fotos.",
    DU="Reparatie met het voorbeeld is mislukt voor %1 van %2 foto's.",
    BR="O reparo com o exemplo falhou em %1 de %2 fotos.",
    JA="サンプルによる修復は %2 枚中 %1 枚で失敗しました。", CN="使用示例修复 %2 张照片中有 %1 张失败。",
    KO="샘플로 복구하지 못한 사진: %2장 중 %1장", HI="नमूने से मरम्मत %2 में से %1 फ़ोटो के लिए विफल रही।")


# The update's closing words, around the program's name (twice).
T["Update of Veltran Fennolite  downloaded and installed successfully."] = dict(
    DE="Das Update von Veltran Fennolite wurde heruntergeladen und installiert.",
    FR="La mise à jour de Veltran Fennolite a été téléchargée et installée.",
    IT="L'aggiornamento di Veltran Fennolite è stato scaricato e installato.",
    ES="La actualización de Veltran Fennolite se ha descargado e instalado.",
    DU="De update van Veltran Fennolite is gedownload en geïnstalleerd.",
    BR="A atualização do Veltran Fennolite foi baixada e instalada.",
    JA="Veltran Fennolite の更新をダウンロードしてインストールしました。",
    CN="Veltran Fennolite 的更新已成功下载并安装。", KO="Veltran Fennolite 업데이트를 다운로드하여 설치했습니다.",
    HI="Veltran Fennolite का अपडेट डाउनलोड और इंस्टॉल हो गया है।")
T["Click on OK and restart "] = dict(
    DE="Klicken Sie auf OK und starten Sie ", FR="Cliquez sur OK et redémarrez ", IT="Fai clic su OK e riavvia ",
    ES="Haga clic en Aceptar y reinicie ", DU="Klik op OK en start ", BR="Clique em OK e reinicie o ",
    JA="[OK] をクリックして ", CN="单击“确定”并重新启动 ", KO="[확인]을 클릭하고 ", HI="ठीक है पर क्लिक करें और ")
T[" to run updated "] = dict(
    DE=" neu; danach läuft das aktualisierte ", FR=" pour utiliser la version à jour de ",
    IT=" per usare la versione aggiornata di ", ES=" para usar la versión actualizada de ",
    DU=" opnieuw voor de bijgewerkte versie van ", BR=" para usar a versão atualizada do ",
    JA=" を再起動すると、更新後の ", CN=" 以运行更新后的 ", KO="을(를) 다시 시작하여 업데이트된 ",
    HI=" फिर शुरू करके अपडेट किया गया ")

# The engine's reasons, phrase by phrase.
for phrase, texts in REASONS.items():
    T.setdefault(phrase, texts)

# The program's name stays as it is in every language, as does a rich text
# that holds no words.
for kept in ("Veltran Fennolite", "Veltran Fennolite ", "<html><head/><body><p><br/></p></body></html>"):
    T[kept] = {code: kept for code in LANGS if code != "EN"}

# A rich text of one paragraph takes the translation of its words.
RICH_PARAGRAPH = re.compile(r"^(<html><head/><body><p>)(.*)(</p></body></html>)$", re.S)


def Translation(plain, code):
    done = T.get(plain, {}).get(code)
    if done is None:
        rich = RICH_PARAGRAPH.match(plain)
        words = T.get(rich.group(2), {}).get(code) if rich else None
        if words:
            done = rich.group(1) + html.escape(words, quote=False) + rich.group(3)
    return done


def main():
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "all.ts")
        subprocess.run(["lupdate", "-silent", "-no-obsolete", "-locations", "none",
                        os.path.join(ROOT, "photo_repair/app"), os.path.join(ROOT, "photo_repair/engine"),
                        "-ts", ts], check=True, stderr=subprocess.DEVNULL)
        text = open(ts, encoding="utf-8").read()
    contexts = {}
    for body in re.findall(r"<context>(.*?)</context>", text, re.S):
        name = html.unescape(re.search(r"<name>(.*?)</name>", body).group(1))
        if "::" not in name and name not in PLAIN_CONTEXTS:
            name = "fennolite::" + name
        for source in re.findall(r"<source>(.*?)</source>", body, re.S):
            contexts.setdefault(name, [])
            if source not in contexts[name]:
                contexts[name].append(source)
    for code, lang in LANGS.items():
        out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
               '<TS version="2.1" sourcelanguage="en" language="%s">' % lang]
        for name in sorted(contexts):
            out.append("<context>")
            out.append("    <name>%s</name>" % html.escape(name, quote=False))
            for source in contexts[name]:
                plain = html.unescape(source)
                done = Translation(plain, code)
                out.append("    <message>")
                out.append("        <source>%s</source>" % source)
                if done:
                    out.append("        <translation>%s</translation>" % html.escape(done, quote=False))
                else:
                    out.append('        <translation type="unfinished"></translation>')
                out.append("    </message>")
            out.append("</context>")
        out.append("</TS>")
        with open(os.path.join(HERE, "PhotoLang_%s.ts" % code), "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
