#!/usr/bin/env python3
"""Writes the catalogues RepairCommon_<CODE>.ts of what both repair programs
share (the About box and the update check, offer and download windows).

Run from the repository:  python3 translations/repair_common/make-ts.py
It asks lupdate for the texts of repair_common and of the update engine
(recovery/update, whose reasons the update windows show), names each context as the
programs look it up at run time (the classes live in the namespace repair),
and fills in the translations below. Both programs compile these catalogues
into their own; a text without a translation makes the script fail, so that
no language is left with English words in these windows.
"""
import html
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LANGS = {"DE": "de", "FR": "fr", "IT": "it", "ES": "es", "JA": "ja", "CN": "zh_CN", "KO": "ko",
         "DU": "nl", "BR": "pt_BR", "HI": "hi"}

# source -> {code: translation}
T = {
    "About": dict(DE="Info", FR="À propos", IT="Informazioni", ES="Acerca de", DU="Over", BR="Sobre",
                  JA="バージョン情報", CN="关于", KO="정보", HI="परिचय"),
    "Product Information": dict(DE="Produktinformationen", FR="Informations sur le produit",
                                IT="Dati del prodotto", ES="Información del producto",
                                DU="Productinformatie", BR="Informações do produto", JA="製品情報", CN="产品信息",
                                KO="제품 정보", HI="उत्पाद जानकारी"),
    "Version": dict(DE="Version", FR="Version", IT="Versione", ES="Versión", DU="Versie", BR="Versão",
                    JA="バージョン", CN="版本", KO="버전", HI="संस्करण"),
    "System Information": dict(DE="Systeminformationen", FR="Informations système", IT="Dati di sistema",
                               ES="Información del sistema", DU="Systeeminformatie", BR="Informações do sistema",
                               JA="システム情報", CN="系统信息", KO="시스템 정보", HI="सिस्टम जानकारी"),
    "O. S.": dict(DE="BS", FR="SE", IT="SO", ES="SO", DU="OS", BR="SO", JA="OS", CN="操作系统",
                  KO="OS", HI="ओएस"),
    "View User License": dict(DE="Lizenzvertrag anzeigen", FR="Afficher la licence", IT="Visualizza licenza",
                              ES="Ver licencia", DU="Licentie bekijken", BR="Ver licença", JA="使用許諾を表示",
                              CN="查看许可协议", KO="사용권 계약 보기", HI="लाइसेंस देखें"),
    "Close": dict(DE="Schließen", FR="Fermer", IT="Chiudi", ES="Cerrar", DU="Sluiten", BR="Fechar", JA="閉じる",
                  CN="关闭", KO="닫기", HI="बंद करें"),
    "Copyright \u00a9 Veltran. All rights reserved.": dict(
        DE="Copyright \u00a9 Veltran. Alle Rechte vorbehalten.",
        FR="Copyright \u00a9 Veltran. Tous droits réservés.",
        IT="Copyright \u00a9 Veltran. Tutti i diritti riservati.",
        ES="Copyright \u00a9 Veltran. Todos los derechos reservados.",
        DU="Copyright \u00a9 Veltran. Alle rechten voorbehouden.",
        BR="Copyright \u00a9 Veltran. Todos os direitos reservados.",
        JA="Copyright \u00a9 Veltran. 無断転載を禁じます。",
        CN="Copyright \u00a9 Veltran。保留所有权利。",
        KO="Copyright \u00a9 Veltran. 모든 권리 보유.",
        HI="कॉपीराइट \u00a9 Veltran. सर्वाधिकार सुरक्षित।"),
    "Software Update": dict(DE="Software-Update", FR="Mise à jour du logiciel", IT="Aggiornamento software",
                            ES="Actualización de software", DU="Software-update", BR="Atualização de software",
                            JA="ソフトウェアの更新", CN="软件更新", KO="소프트웨어 업데이트", HI="सॉफ़्टवेयर अपडेट"),
    "Update": dict(DE="Aktualisieren", FR="Mise à jour", IT="Aggiorna", ES="Actualizar", DU="Bijwerken",
                   BR="Atualizar", JA="更新", CN="更新", KO="업데이트", HI="अपडेट"),
    "Downloading Files": dict(DE="Dateien werden heruntergeladen", FR="Téléchargement des fichiers",
                              IT="Download dei file", ES="Descargando archivos", DU="Bestanden downloaden",
                              BR="Baixando arquivos", JA="ファイルをダウンロード中", CN="正在下载文件",
                              KO="파일 다운로드 중", HI="फ़ाइलें डाउनलोड हो रही हैं"),
    "The update is checked for its signature before it is installed.": dict(
        DE="Die Signatur des Updates wird vor der Installation geprüft.",
        FR="La signature de la mise à jour est vérifiée avant son installation.",
        IT="La firma dell'aggiornamento viene verificata prima dell'installazione.",
        ES="La firma de la actualización se comprueba antes de instalarla.",
        DU="De handtekening van de update wordt gecontroleerd voordat deze wordt geïnstalleerd.",
        BR="A assinatura da atualização é verificada antes da instalação.",
        JA="更新はインストール前に署名が確認されます。",
        CN="更新在安装前会检查其签名。",
        KO="업데이트는 설치 전에 서명이 확인됩니다.",
        HI="अपडेट को इंस्टॉल करने से पहले उसके हस्ताक्षर की जाँच की जाती है।"),
    "Download progress": dict(DE="Download-Fortschritt", FR="Progression du téléchargement",
                              IT="Avanzamento del download", ES="Progreso de la descarga", DU="Downloadvoortgang",
                              BR="Progresso do download", JA="ダウンロードの進行状況", CN="下载进度",
                              KO="다운로드 진행률", HI="डाउनलोड प्रगति"),
    "Downloading under progress...": dict(DE="Download läuft...", FR="Téléchargement en cours...",
                                          IT="Download in corso...", ES="Descarga en curso...",
                                          DU="Bezig met downloaden...", BR="Download em andamento...",
                                          JA="ダウンロード中...", CN="正在下载...", KO="다운로드 중...",
                                          HI="डाउनलोड जारी है..."),
    "Cancel": dict(DE="Abbrechen", FR="Annuler", IT="Annulla", ES="Cancelar", DU="Annuleren", BR="Cancelar",
                   JA="キャンセル", CN="取消", KO="취소", HI="रद्द करें"),
    "Time Elapsed: ": dict(DE="Verstrichene Zeit: ", FR="Temps écoulé : ", IT="Tempo trascorso: ",
                           ES="Tiempo transcurrido: ", DU="Verstreken tijd: ", BR="Tempo decorrido: ",
                           JA="経過時間: ", CN="已用时间：", KO="경과 시간: ", HI="बीता समय: "),
    " sec ": dict(DE=" s ", FR=" s ", IT=" s ", ES=" s ", DU=" s ", BR=" s ", JA=" 秒 ", CN=" 秒 ", KO=" 초 ",
                  HI=" सेकंड "),
    " MB copied) ": dict(DE=" MB kopiert) ", FR=" MB copiés) ", IT=" MB copiati) ", ES=" MB copiados) ",
                         DU=" MB gekopieerd) ", BR=" MB copiados) ", JA=" MB コピー済み) ", CN=" MB 已复制) ",
                         KO=" MB 복사됨) ", HI=" MB कॉपी हुए) "),
    "Transfer Rate: ": dict(DE="Übertragungsrate: ", FR="Débit : ", IT="Velocità di trasferimento: ",
                            ES="Velocidad de transferencia: ", DU="Overdrachtssnelheid: ",
                            BR="Taxa de transferência: ", JA="転送速度: ", CN="传输速率：", KO="전송 속도: ",
                            HI="स्थानांतरण दर: "),
    " KB/sec": dict(DE=" KB/s", FR=" KB/s", IT=" KB/s", ES=" KB/s", DU=" KB/s", BR=" KB/s", JA=" KB/秒",
                    CN=" KB/秒", KO=" KB/초", HI=" KB/सेकंड"),
    "A new minor update ": dict(DE="Ein neues kleines Update ", FR="Une nouvelle mise à jour mineure ",
                                IT="Un nuovo aggiornamento minore ", ES="Una nueva actualización menor ",
                                DU="Een nieuwe kleine update ", BR="Uma nova atualização secundária ",
                                JA="新しいマイナーアップデート ", CN="新的次要更新 ", KO="새 마이너 업데이트 ",
                                HI="एक नया छोटा अपडेट "),
    "A new major release ": dict(DE="Eine neue Hauptversion ", FR="Une nouvelle version majeure ",
                                 IT="Una nuova versione principale ", ES="Una nueva versión principal ",
                                 DU="Een nieuwe hoofdversie ", BR="Uma nova versão principal ",
                                 JA="新しいメジャーリリース ", CN="新的主要版本 ", KO="새 메이저 릴리스 ",
                                 HI="एक नई प्रमुख रिलीज़ "),
    " is available. Click Update to proceed further.": dict(
        DE=" ist verfügbar. Klicken Sie auf „Aktualisieren“, um fortzufahren.",
        FR=" est disponible. Cliquez sur Mise à jour pour continuer.",
        IT=" è disponibile. Fare clic su Aggiorna per continuare.",
        ES=" está disponible. Haga clic en Actualizar para continuar.",
        DU=" is beschikbaar. Klik op Bijwerken om verder te gaan.",
        BR=" está disponível. Clique em Atualizar para continuar.",
        JA=" が利用可能です。続行するには [更新] をクリックしてください。",
        CN=" 可用。单击“更新”继续。",
        KO=" 을(를) 사용할 수 있습니다. 계속하려면 업데이트를 클릭하십시오.",
        HI=" उपलब्ध है। आगे बढ़ने के लिए अपडेट पर क्लिक करें।"),
    "Update details": dict(DE="Update-Details", FR="Détails de la mise à jour", IT="Dettagli aggiornamento",
                           ES="Detalles de la actualización", DU="Updatedetails", BR="Detalhes da atualização",
                           JA="更新の詳細", CN="更新详情", KO="업데이트 세부 정보", HI="अपडेट विवरण"),
    "OK": dict(DE="OK", FR="OK", IT="OK", ES="Aceptar", DU="OK", BR="OK", JA="OK", CN="确定", KO="확인",
               HI="ठीक है"),
    "No update available.": dict(DE="Kein Update verfügbar.", FR="Aucune mise à jour disponible.",
                                 IT="Nessun aggiornamento disponibile.", ES="No hay actualizaciones disponibles.",
                                 DU="Geen update beschikbaar.", BR="Nenhuma atualização disponível.",
                                 JA="利用可能な更新はありません。", CN="没有可用的更新。",
                                 KO="사용 가능한 업데이트가 없습니다.", HI="कोई अपडेट उपलब्ध नहीं है।"),
    "The update check failed.": dict(DE="Die Suche nach Updates ist fehlgeschlagen.",
                                     FR="La recherche de mises à jour a échoué.",
                                     IT="Il controllo degli aggiornamenti non è riuscito.",
                                     ES="La búsqueda de actualizaciones ha fallado.",
                                     DU="Het zoeken naar updates is mislukt.",
                                     BR="A verificação de atualizações falhou.", JA="更新の確認に失敗しました。",
                                     CN="检查更新失败。", KO="업데이트 확인에 실패했습니다.",
                                     HI="अपडेट की जाँच विफल रही।"),
    "Update failed \n\n The downloaded update could not be started.": dict(
        DE="Update fehlgeschlagen \n\n Das heruntergeladene Update konnte nicht gestartet werden.",
        FR="Échec de la mise à jour \n\n La mise à jour téléchargée n'a pas pu être lancée.",
        IT="Aggiornamento non riuscito \n\n Impossibile avviare l'aggiornamento scaricato.",
        ES="Error de actualización \n\n No se pudo iniciar la actualización descargada.",
        DU="Update mislukt \n\n De gedownloade update kon niet worden gestart.",
        BR="Falha na atualização \n\n Não foi possível iniciar a atualização baixada.",
        JA="更新に失敗しました \n\n ダウンロードした更新を開始できませんでした。",
        CN="更新失败 \n\n 无法启动下载的更新。",
        KO="업데이트 실패 \n\n 다운로드한 업데이트를 시작할 수 없습니다.",
        HI="अपडेट विफल \n\n डाउनलोड किया गया अपडेट शुरू नहीं हो सका।"),
    "Update failed \n\n ": dict(DE="Update fehlgeschlagen \n\n ", FR="Échec de la mise à jour \n\n ",
                                IT="Aggiornamento non riuscito \n\n ", ES="Error de actualización \n\n ",
                                DU="Update mislukt \n\n ", BR="Falha na atualização \n\n ",
                                JA="更新に失敗しました \n\n ", CN="更新失败 \n\n ", KO="업데이트 실패 \n\n ",
                                HI="अपडेट विफल \n\n "),
    "No program on this computer could open it. Open it by hand:\n%1": dict(
        DE="Kein Programm auf diesem Computer konnte es öffnen. Öffnen Sie es von Hand:\n%1",
        FR="Aucun programme de cet ordinateur n'a pu l'ouvrir. Ouvrez-le vous-même :\n%1",
        IT="Nessun programma di questo computer è riuscito ad aprirlo. Aprilo a mano:\n%1",
        ES="Ningún programa de este equipo pudo abrirlo. Ábralo a mano:\n%1",
        DU="Geen programma op deze computer kon het openen. Open het zelf:\n%1",
        BR="Nenhum programa deste computador conseguiu abri-lo. Abra-o manualmente:\n%1",
        JA="このコンピューターのプログラムでは開けませんでした。手動で開いてください:\n%1",
        CN="此计算机上没有程序能打开它。请手动打开：\n%1",
        KO="이 컴퓨터의 어떤 프로그램도 열 수 없습니다. 직접 여십시오:\n%1",
        HI="इस कंप्यूटर का कोई प्रोग्राम इसे नहीं खोल सका। इसे स्वयं खोलें:\n%1"),
    "The licence agreement is not in the program's folder:\n%1": dict(
        DE="Der Lizenzvertrag ist nicht im Ordner des Programms:\n%1",
        FR="Le contrat de licence n'est pas dans le dossier du programme :\n%1",
        IT="Il contratto di licenza non è nella cartella del programma:\n%1",
        ES="El contrato de licencia no está en la carpeta del programa:\n%1",
        DU="De licentieovereenkomst staat niet in de map van het programma:\n%1",
        BR="O contrato de licença não está na pasta do programa:\n%1",
        JA="使用許諾契約書がプログラムのフォルダーにありません:\n%1",
        CN="许可协议不在程序的文件夹中：\n%1",
        KO="사용권 계약서가 프로그램 폴더에 없습니다:\n%1",
        HI="लाइसेंस अनुबंध प्रोग्राम के फ़ोल्डर में नहीं है:\n%1"),
    # The update engine's reasons (recovery/update), shown after "The update check failed."
    "No update address is configured.": dict(
        DE="Es ist keine Update-Adresse eingerichtet.", FR="Aucune adresse de mise à jour n'est configurée.",
        IT="Nessun indirizzo di aggiornamento è configurato.", ES="No hay ninguna dirección de actualización configurada.",
        DU="Er is geen update-adres ingesteld.", BR="Nenhum endereço de atualização está configurado.",
        JA="更新先のアドレスが設定されていません。", CN="未配置更新地址。", KO="업데이트 주소가 구성되어 있지 않습니다.",
        HI="कोई अपडेट पता कॉन्फ़िगर नहीं है।"),
    "The update address is not a secure (https) address.": dict(
        DE="Die Update-Adresse ist keine sichere (https-)Adresse.",
        FR="L'adresse de mise à jour n'est pas une adresse sécurisée (https).",
        IT="L'indirizzo di aggiornamento non è un indirizzo sicuro (https).",
        ES="La dirección de actualización no es una dirección segura (https).",
        DU="Het update-adres is geen beveiligd (https-)adres.",
        BR="O endereço de atualização não é um endereço seguro (https).",
        JA="更新先のアドレスが安全な (https) アドレスではありません。", CN="更新地址不是安全的 (https) 地址。",
        KO="업데이트 주소가 안전한 (https) 주소가 아닙니다.", HI="अपडेट पता सुरक्षित (https) पता नहीं है।"),
    "The installed version is not known.": dict(
        DE="Die installierte Version ist nicht bekannt.", FR="La version installée n'est pas connue.",
        IT="La versione installata non è nota.", ES="No se conoce la versión instalada.",
        DU="De geïnstalleerde versie is niet bekend.", BR="A versão instalada não é conhecida.",
        JA="インストールされているバージョンが不明です。", CN="已安装的版本未知。", KO="설치된 버전을 알 수 없습니다.",
        HI="इंस्टॉल किया गया संस्करण ज्ञात नहीं है।"),
    "The installation holds no key to check the update with.": dict(
        DE="Die Installation enthält keinen Schlüssel zum Prüfen des Updates.",
        FR="L'installation ne contient aucune clé pour vérifier la mise à jour.",
        IT="L'installazione non contiene alcuna chiave per verificare l'aggiornamento.",
        ES="La instalación no contiene ninguna clave para comprobar la actualización.",
        DU="De installatie bevat geen sleutel om de update mee te controleren.",
        BR="A instalação não contém nenhuma chave para verificar a atualização.",
        JA="インストールに更新を確認するための鍵がありません。", CN="安装中没有用于检查更新的密钥。",
        KO="설치에 업데이트를 확인할 키가 없습니다.", HI="इंस्टॉलेशन में अपडेट जाँचने के लिए कोई कुंजी नहीं है।"),
    "The download folder %1 could not be prepared.": dict(
        DE="Der Download-Ordner %1 konnte nicht vorbereitet werden.",
        FR="Le dossier de téléchargement %1 n'a pas pu être préparé.",
        IT="Non è stato possibile preparare la cartella di download %1.",
        ES="No se pudo preparar la carpeta de descarga %1.",
        DU="De downloadmap %1 kon niet worden voorbereid.",
        BR="Não foi possível preparar a pasta de download %1.",
        JA="ダウンロード フォルダー %1 を準備できませんでした。", CN="无法准备下载文件夹 %1。",
        KO="다운로드 폴더 %1을(를) 준비할 수 없습니다.", HI="डाउनलोड फ़ोल्डर %1 तैयार नहीं किया जा सका।"),
    "The version information on the server is empty.": dict(
        DE="Die Versionsangaben auf dem Server sind leer.", FR="Les informations de version sur le serveur sont vides.",
        IT="Le informazioni sulla versione sul server sono vuote.",
        ES="La información de versión del servidor está vacía.",
        DU="De versie-informatie op de server is leeg.", BR="As informações de versão no servidor estão vazias.",
        JA="サーバーのバージョン情報が空です。", CN="服务器上的版本信息为空。", KO="서버의 버전 정보가 비어 있습니다.",
        HI="सर्वर पर संस्करण जानकारी खाली है।"),
    "Update failed due to partial download.": dict(
        DE="Das Update ist fehlgeschlagen, weil der Download unvollständig ist.",
        FR="La mise à jour a échoué : téléchargement partiel.",
        IT="Aggiornamento non riuscito: download parziale.",
        ES="La actualización falló por una descarga parcial.",
        DU="Update mislukt door een gedeeltelijke download.",
        BR="A atualização falhou devido a um download parcial.",
        JA="ダウンロードが不完全なため更新に失敗しました。", CN="由于下载不完整，更新失败。",
        KO="다운로드가 불완전하여 업데이트에 실패했습니다.", HI="आंशिक डाउनलोड के कारण अपडेट विफल हुआ।"),
    "The downloaded update is not signed by the publisher.": dict(
        DE="Das heruntergeladene Update ist nicht vom Herausgeber signiert.",
        FR="La mise à jour téléchargée n'est pas signée par l'éditeur.",
        IT="L'aggiornamento scaricato non è firmato dall'editore.",
        ES="La actualización descargada no está firmada por el editor.",
        DU="De gedownloade update is niet door de uitgever ondertekend.",
        BR="A atualização baixada não é assinada pelo editor.",
        JA="ダウンロードした更新は発行元の署名がありません。", CN="下载的更新未经发布者签名。",
        KO="다운로드한 업데이트에 게시자의 서명이 없습니다.", HI="डाउनलोड किया गया अपडेट प्रकाशक द्वारा हस्ताक्षरित नहीं है।"),
    "Cancelled.": dict(DE="Abgebrochen.", FR="Annulé.", IT="Annullato.", ES="Cancelado.", DU="Geannuleerd.",
                       BR="Cancelado.", JA="キャンセルされました。", CN="已取消。", KO="취소되었습니다.",
                       HI="रद्द किया गया।"),
    "The server did not answer in time.": dict(
        DE="Der Server hat nicht rechtzeitig geantwortet.", FR="Le serveur n'a pas répondu à temps.",
        IT="Il server non ha risposto in tempo.", ES="El servidor no respondió a tiempo.",
        DU="De server antwoordde niet op tijd.", BR="O servidor não respondeu a tempo.",
        JA="サーバーが時間内に応答しませんでした。", CN="服务器未及时响应。", KO="서버가 제때 응답하지 않았습니다.",
        HI="सर्वर ने समय पर उत्तर नहीं दिया।"),
    "The server redirected to an address that is not allowed.": dict(
        DE="Der Server hat auf eine nicht zulässige Adresse umgeleitet.",
        FR="Le serveur a redirigé vers une adresse non autorisée.",
        IT="Il server ha reindirizzato a un indirizzo non consentito.",
        ES="El servidor redirigió a una dirección no permitida.",
        DU="De server verwees door naar een adres dat niet is toegestaan.",
        BR="O servidor redirecionou para um endereço não permitido.",
        JA="サーバーが許可されていないアドレスにリダイレクトしました。", CN="服务器重定向到了不允许的地址。",
        KO="서버가 허용되지 않은 주소로 리디렉션했습니다.", HI="सर्वर ने ऐसे पते पर भेजा जो अनुमत नहीं है।"),
    "The server sent more data than expected.": dict(
        DE="Der Server hat mehr Daten als erwartet gesendet.", FR="Le serveur a envoyé plus de données que prévu.",
        IT="Il server ha inviato più dati del previsto.", ES="El servidor envió más datos de los esperados.",
        DU="De server stuurde meer gegevens dan verwacht.", BR="O servidor enviou mais dados do que o esperado.",
        JA="サーバーから予想以上のデータが送られました。", CN="服务器发送的数据超出预期。",
        KO="서버가 예상보다 많은 데이터를 보냈습니다.", HI="सर्वर ने अपेक्षा से अधिक डेटा भेजा।"),
    "The download could not be written: %1": dict(
        DE="Der Download konnte nicht geschrieben werden: %1", FR="Le téléchargement n'a pas pu être écrit : %1",
        IT="Non è stato possibile scrivere il download: %1", ES="No se pudo escribir la descarga: %1",
        DU="De download kon niet worden geschreven: %1", BR="Não foi possível gravar o download: %1",
        JA="ダウンロードを書き込めませんでした: %1", CN="无法写入下载内容：%1", KO="다운로드를 쓸 수 없습니다: %1",
        HI="डाउनलोड लिखा नहीं जा सका: %1"),
    "The server answered with status %1.": dict(
        DE="Der Server hat mit dem Status %1 geantwortet.", FR="Le serveur a répondu avec le statut %1.",
        IT="Il server ha risposto con lo stato %1.", ES="El servidor respondió con el estado %1.",
        DU="De server antwoordde met status %1.", BR="O servidor respondeu com o status %1.",
        JA="サーバーがステータス %1 で応答しました。", CN="服务器返回状态 %1。", KO="서버가 상태 %1(으)로 응답했습니다.",
        HI="सर्वर ने स्थिति %1 के साथ उत्तर दिया।"),
    "The download is incomplete.": dict(
        DE="Der Download ist unvollständig.", FR="Le téléchargement est incomplet.", IT="Il download è incompleto.",
        ES="La descarga está incompleta.", DU="De download is onvolledig.", BR="O download está incompleto.",
        JA="ダウンロードが不完全です。", CN="下载不完整。", KO="다운로드가 완료되지 않았습니다.", HI="डाउनलोड अधूरा है।"),
}


def main():
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "all.ts")
        subprocess.run(["lupdate", "-silent", "-no-obsolete", "-locations", "none",
                        os.path.join(ROOT, "repair_common"), os.path.join(ROOT, "recovery", "update"), "-ts", ts],
                       check=True, stderr=subprocess.DEVNULL)
        text = open(ts, encoding="utf-8").read()
    contexts = {}
    for body in re.findall(r"<context>(.*?)</context>", text, re.S):
        name = html.unescape(re.search(r"<name>(.*?)</name>", body).group(1))
        if name in ("UpdateEngine", "TransferWorker"):
            name = "update::" + name  # the engine's classes (recovery/update)
        elif "::" not in name:
            name = "repair::" + name
        for source in re.findall(r"<source>(.*?)</source>", body, re.S):
            contexts.setdefault(name, [])
            if source not in contexts[name]:
                contexts[name].append(source)
    missing = sorted({html.unescape(s) for sources in contexts.values() for s in sources
                      if set(LANGS) - set(T.get(html.unescape(s), {}))})
    if missing:
        sys.exit("texts without a translation in every language: %r" % missing)
    for code, lang in LANGS.items():
        out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
               '<TS version="2.1" sourcelanguage="en" language="%s">' % lang]
        for name in sorted(contexts):
            out.append("<context>")
            out.append("    <name>%s</name>" % html.escape(name, quote=False))
            for source in contexts[name]:
                done = T[html.unescape(source)][code]
                out.append("    <message>")
                out.append("        <source>%s</source>" % source)
                out.append("        <translation>%s</translation>" % html.escape(done, quote=False))
                out.append("    </message>")
            out.append("</context>")
        out.append("</TS>")
        with open(os.path.join(HERE, "RepairCommon_%s.ts" % code), "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
