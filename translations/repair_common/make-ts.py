#!/usr/bin/env python3
"""Writes the catalogues RepairCommon_<CODE>.ts of what both repair programs
share (the About box and the update check, offer and download windows).

Run from the repository:  python3 translations/repair_common/make-ts.py
It asks lupdate for the texts of repair_common, names each context as the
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
}


def main():
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "all.ts")
        subprocess.run(["lupdate", "-silent", "-no-obsolete", "-locations", "none",
                        os.path.join(ROOT, "repair_common"), "-ts", ts],
                       check=True, stderr=subprocess.DEVNULL)
        text = open(ts, encoding="utf-8").read()
    contexts = {}
    for body in re.findall(r"<context>(.*?)</context>", text, re.S):
        name = html.unescape(re.search(r"<name>(.*?)</name>", body).group(1))
        if "::" not in name:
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
