// corvidane-gallery OUTDIR [--keys]: every window and dialog of the video
// repair program rendered offscreen at the scales 1.0, 1.25 and 1.75 in the
// eleven languages, as <name>-<scale>-<lang>.png. Each picture is checked:
// not of one colour, every visible child inside its window, every visible
// control with an accessible name. With --keys the same windows are built at
// scale 1.5 in English, German and Japanese (or English and the languages
// that AG_KEYS_LANGUAGES names, "fr,ko,hi") and walked by the keyboard
// instead (tests/support/KeyboardCheck.h), their texts compared with the
// English window's. Exit code 1 when a check fails (the failures are listed).
#include "platform/Settings.h"
#include "recovery/update/UpdateEngine.h"
#include "repair_common/about/AboutDlg.h"
#include "repair_common/update/UpdateDialogs.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairScale.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "video_repair/app/CorvidaneState.h"
#include "video_repair/app/VideoDialogs.h"
#include "video_repair/app/VideoRepairWindow.h"
#include "video_repair/app/WindowParts.h"
#include "tests/support/KeyboardCheck.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QProcess>
#include <QSemaphore>
#include <QtEndian>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <functional>

using namespace corvidane;

namespace {

// The pictures are written with zlib's fastest level (Qt's PNG quality 80):
// a seventh of a run went into the default level's compression.
constexpr int kFastPng = 80;

QStringList g_failures;

// The keyboard check instead of the pictures; the English texts of each
// window, to compare the other languages' with.
bool g_keys = false;
QHash<QString, QHash<QString, QString>> g_englishTexts;

void Keys(QWidget* w, const QString& name, const QString& lang)
{
    AgTest::KeyCheckPage page;
    page.program = QStringLiteral("Corvidane");
    page.page = name;
    page.language = lang.toLower();
    page.window = true;
    page.dialog = !name.startsWith(QLatin1String("main-"));
    const QHash<QString, QString> texts = AgTest::VisibleTexts(w);
    const QString root = QStringLiteral(AG_SOURCE_DIR "/translations/");
    if (lang == QLatin1String("EN"))
        g_englishTexts.insert(name, texts);
    else
        g_failures << AgTest::EnglishLeft(
            g_englishTexts.value(name), texts,
            AgTest::KeptSources({root + QStringLiteral("corvidane/VideoLang_%1.ts").arg(lang),
                                 root + QStringLiteral("repair_common/RepairCommon_%1.ts").arg(lang)}),
            {QStringLiteral("Veltran"), QStringLiteral("Corvidane"), QSysInfo::prettyProductName(),
             QString::fromLocal8Bit(strerror(EROFS))},
            page);
    g_failures << AgTest::KeyboardFindings(w, page);
}

bool OneColour(const QImage& img)
{
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (img.pixel(x, y) != first)
                return false;
    return true;
}

void Check(QWidget* w, const QString& name)
{
    const QRect inside(QPoint(0, 0), w->size());
    for (QWidget* child : w->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(w) || child->isWindow())
            continue;
        // Inside the list's viewport (a cell's widget and what it holds) the
        // list scrolls; the list itself must fit.
        bool scrolled = false;
        for (QWidget* p = child->parentWidget(); p && p != w && !scrolled; p = p->parentWidget()) {
            auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
            scrolled = area && area->viewport() == p;
        }
        if (scrolled) {
            // A link in a list's cell shows its whole text in the list.
            auto* b = qobject_cast<QPushButton*>(child);
            QWidget* viewport = child->parentWidget();
            while (viewport && !qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()))
                viewport = viewport->parentWidget();
            if (b && viewport && !b->text().isEmpty()) {
                const QRect shown = QRect(b->mapTo(viewport, QPoint(0, 0)), b->size()).intersected(viewport->rect());
                if (b->fontMetrics().horizontalAdvance(b->text()) > shown.width())
                    g_failures << name + QStringLiteral(": the text of the link \"") + b->text()
                                      + QStringLiteral("\" is cut off");
            }
            continue;
        }
        const QRect r(child->mapTo(w, QPoint(0, 0)), child->size());
        if (!inside.contains(r))
            g_failures << name + QStringLiteral(": ") + child->objectName() + QStringLiteral(" is cut off");
        const bool control = qobject_cast<QAbstractButton*>(child) || qobject_cast<QTreeWidget*>(child)
                             || qobject_cast<QTextEdit*>(child);
        if (control && child->accessibleName().isEmpty())
            g_failures << name + QStringLiteral(": ") + child->objectName() + QStringLiteral(" has no accessible name");
        // A text that does not fit its label or button.
        if (auto* b = qobject_cast<QPushButton*>(child)) {
            if (!b->text().isEmpty() && b->fontMetrics().horizontalAdvance(b->text()) > b->width())
                g_failures << name + QStringLiteral(": the text of ") + child->objectName()
                                  + QStringLiteral(" is cut off");
        }
        // A list caption wider than its column (painted on the header's viewport).
        if (auto* list = qobject_cast<QTreeWidget*>(child); list && !list->header()->isHidden()) {
            QHeaderView* header = list->header();
            const QFontMetrics metrics(header->viewport()->font());
            // A date whole in its cell (the list keeps a margin on each side
            // of a cell's text).
            const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            static const QRegularExpression kTime(QStringLiteral("\\d:\\d\\d"));
            for (int r = 0; r < list->topLevelItemCount(); ++r)
                for (int c = 0; c < header->count(); ++c) {
                    const QString text = list->topLevelItem(r)->text(c);
                    if (!header->isSectionHidden(c) && kTime.match(text).hasMatch()
                        && QFontMetrics(list->font()).horizontalAdvance(text) > header->sectionSize(c) - margin)
                        g_failures << name + QStringLiteral(": the date \"") + text + QStringLiteral("\" of ")
                                          + child->objectName() + QStringLiteral(" is cut off");
                }
            // The captions whole in the header's height too (its sections
            // keep a margin of a pixel above and below).
            if (header->height() < metrics.height() + 2)
                g_failures << name + QStringLiteral(": the captions of ") + child->objectName()
                                  + QStringLiteral(" are cut at the bottom (%1 of %2 pixels)")
                                        .arg(header->height())
                                        .arg(metrics.height() + 2);
            const int margins = 2 + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i)
                    && metrics.horizontalAdvance(list->headerItem()->text(i)) + margins > header->sectionSize(i))
                    g_failures << name + QStringLiteral(": the caption \"") + list->headerItem()->text(i)
                                      + QStringLiteral("\" of ") + child->objectName() + QStringLiteral(" is cut off");
        }
        if (auto* l = qobject_cast<QLabel*>(child)) {
            if (!l->wordWrap() && l->textFormat() != Qt::RichText && !l->text().isEmpty() && !l->text().contains('<')
                && l->fontMetrics().horizontalAdvance(l->text()) > l->width() + 2)
                g_failures << name + QStringLiteral(": the text of ") + child->objectName()
                                  + QStringLiteral(" is cut off");
            // A wrapped text: its lines fit the label's height.
            if (l->wordWrap() && !l->text().isEmpty() && !Qt::mightBeRichText(l->text())) {
                const QRect room = l->contentsRect();
                if (l->heightForWidth(room.width()) > room.height())
                    g_failures << name + QStringLiteral(": the wrapped text of ") + child->objectName()
                                      + QStringLiteral(" is cut off");
            }
        }
    }
}

void Render(QWidget* w, const QString& out, const QString& name, float scale, const QString& lang)
{
    w->show();
    QApplication::processEvents();
    const QString file = QStringLiteral("%1-%2-%3.png").arg(name, QString::number(double(scale), 'f', 2), lang);
    if (g_keys) {
        // The layout's checks at this scale too, then the keyboard's.
        Check(w, file);
        Keys(w, name, lang);
        w->hide();
        return;
    }
    const QImage img = w->grab().toImage();
    if (img.isNull() || OneColour(img))
        g_failures << file + QStringLiteral(": empty or of one colour");
    Check(w, file);
    if (!img.save(out + QLatin1Char('/') + file, "PNG", kFastPng))
        g_failures << file + QStringLiteral(": not written");
    w->hide();
}

// Waits (serving events) until done() holds, at most two minutes; a failure
// named what otherwise.
bool WaitFor(const std::function<bool()>& done, const QString& what)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!done())
        g_failures << what;
    return done();
}

QByteArray LittleEndian(std::initializer_list<quint32> words)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    for (quint32 w : words)
        s << w;
    return out;
}

QByteArray Chunk(const char* id, const QByteArray& data)
{
    QByteArray c = QByteArray(id, 4) + LittleEndian({quint32(data.size())}) + data;
    if (data.size() & 1)
        c += '\0';
    return c;
}

QByteArray List(const char* kind, const QByteArray& data)
{
    return Chunk("LIST", QByteArray(kind, 4) + data);
}

// An AVI recording whose index is gone: twelve Motion-JPEG frames after its
// stream header, no idx1. The engine rebuilds it.
QByteArray IndexlessAvi()
{
    const quint32 frames = 12, width = 64, height = 48;
    // A picture that decodes (the repair checks that its copy plays).
    QImage picture(int(width), int(height), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    QByteArray frame;
    QBuffer buffer(&frame);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPG", 80))
        g_failures << QStringLiteral("the AVI's picture cannot be coded as JPEG");
    const QByteArray avih = LittleEndian({40000, 0, 0, 0x10, frames, 0, 1, 0, width, height, 0, 0, 0, 0});
    const QByteArray strh =
        QByteArray("vidsMJPG")
        + LittleEndian({0, 0, 0, 1, 25, 0, frames, quint32(frame.size()), 0xffffffffu, 0, 0, width | height << 16});
    const QByteArray strf = LittleEndian({40, width, height, 1 | 24u << 16}) + QByteArray("MJPG")
                            + LittleEndian({width * height * 3, 0, 0, 0, 0});
    QByteArray movi;
    for (quint32 i = 0; i < frames; ++i)
        movi += Chunk("00dc", frame);
    const QByteArray body =
        QByteArray("AVI ") + List("hdrl", Chunk("avih", avih) + List("strl", Chunk("strh", strh) + Chunk("strf", strf)))
        + List("movi", movi);
    return Chunk("RIFF", body);
}

// An MP4 recording whose movie box is gone: its media data (noise here)
// await a repair with a sample video.
QByteArray MovieBoxlessMp4()
{
    QByteArray data(200000, '\0');
    quint32 x = 2463534242u;
    for (char& c : data) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    QByteArray mdat = QByteArray(4, '\0') + "mdat" + data;
    qToBigEndian<quint32>(quint32(mdat.size()), mdat.data());
    return QByteArray::fromHex("00000014") + "ftypisom" + QByteArray::fromHex("00000200") + "isom" + mdat;
}

// The rows of a run that ended: each says what became of its video, and only
// a row with a repaired copy stays ticked.
void CheckEndedRows(const VideoRepairWindow& w, const QString& name, float scale, const QString& lang)
{
    const QString file = QStringLiteral("%1-%2-%3.png").arg(name, QString::number(double(scale), 'f', 2), lang);
    for (int i = 0; i < w.m_pRepairList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = w.m_pRepairList->topLevelItem(i);
        if (row->text(8).trimmed().isEmpty())
            g_failures << file + QStringLiteral(": row %1 has no status").arg(i);
        if (row->checkState(0) == Qt::Checked && w.m_lstRowRecords.value(i).strCopyPath.isEmpty())
            g_failures << file + QStringLiteral(": row %1 is ticked without a repaired copy").arg(i);
        // The status whole in its column (the list keeps a margin on each side of a cell's text).
        const QTreeWidget* list = w.m_pRepairList;
        const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        const int room = list->header()->sectionSize(8) - margin;
        if (QFontMetrics(list->font()).horizontalAdvance(row->text(8)) > room)
            g_failures << file + QStringLiteral(": the status \"%1\" of row %2 is cut off").arg(row->text(8)).arg(i);
    }
}

void SetLanguage(int code)
{
    auto settings = platform::OpenRegistryKey(g_strSettingsRoot);
    settings->setValue(QStringLiteral("LanguageType"), code);
    platform::SyncSettings(*settings);
    SetLanguageFlags(code);
    InstallLanguage(code);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: corvidane-gallery OUTDIR [--keys]\n");
        return 2;
    }
    // Each scale in a process of its own, with the font DPI that start-up
    // gives that scale, so that the texts have the size the program shows.
    g_keys = QLatin1String(argv[argc - 1]) == QLatin1String("--keys");
    if (argc == 2 || (argc == 3 && g_keys)) {
        QCoreApplication parent(argc, argv);
        int failed = 0;
        const std::vector<const char*> scales =
            g_keys ? std::vector<const char*>{"1.5"} : std::vector<const char*>{"1.0", "1.25", "1.75"};
        for (const char* scale : scales) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_FONT_DPI"), repair::FontDpiText(QString::fromLatin1(scale).toFloat()));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            QStringList childArgs{QString::fromLocal8Bit(argv[1]), QString::fromLatin1(scale)};
            if (g_keys)
                childArgs << QStringLiteral("--keys");
            child.start(QCoreApplication::applicationFilePath(), childArgs);
            if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
                ++failed;
        }
        return failed ? 1 : 0;
    }
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
    QApplication app(argc, argv);
    const float onlyScale = QString::fromLocal8Bit(argv[2]).toFloat();
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    g_strSettingsRoot = QString::fromLatin1(kSettingsRoot);
    // The translations lie beside the program.
    g_strProgramFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin");
    // The videos of the pictures: a recording whose index is gone (it is
    // repaired), one whose movie box is gone (it awaits a sample), a text
    // left out of the run, a text named as a video and an empty file.
    QTemporaryDir videos;
    QByteArray text;
    for (int i = 0; i < 600; ++i)
        text += QByteArray::number(i * 7919) + "not a video ";
    const std::pair<const char*, QByteArray> files[] = {
        {"birthday party in the garden with a long name.avi", IndexlessAvi()},
        {"GOPR0042.MP4", MovieBoxlessMp4()},
        {"clip.MTS", text},
        {"notes.mp4", text},
        {"empty.mov", QByteArray()},
    };
    QStringList paths;
    for (const auto& [name, bytes] : files) {
        QFile f(videos.filePath(QString::fromLatin1(name)));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            g_failures << f.fileName() + QStringLiteral(": not written");
        paths << f.fileName();
    }
    int count = 0;
    for (float scale : {onlyScale}) {
        g_fDpiScale = scale;
        const std::vector<int> languages =
            g_keys ? AgTest::KeyCheckLanguageTypes() : std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int code : languages) {
            SetLanguage(code);
            const QString lang = repair::LanguageCodeOfType(code);
            {
                VideoRepairWindow w;
                QString finished;
                std::function<void(QDialog*)> onDialog;
                w.runDialog = [&](QDialog* d) {
                    finished += d->objectName();
                    if (onDialog)
                        onDialog(d);
                    return 0;
                };
                Answer answer = Answer::Dismissed;
                w.ask = [&answer](QuestionDialog*) { return answer; };
                const auto runEnded = [&w] { return !w.RepairThread().isRunning() && w.m_pRepairList->isEnabled(); };
                Render(&w, out, QStringLiteral("main-start"), scale, lang);
                w.chooseVideos = [&paths](QWidget*) { return paths; };
                w.OnAddMOVFile();
                w.m_pVideoList->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
                w.OnItemClicked(nullptr, 0);
                Render(&w, out, QStringLiteral("main-list"), scale, lang);

                // A run under way: the engine waits at its second video
                // until the picture is taken, and is then stopped.
                QSemaphore go;
                std::atomic<bool> second{false};
                std::atomic<bool> held{false};
                const QMetaObject::Connection named = QObject::connect(
                    &w.RepairThread(), &ThreadVideoRepair::FileNamelabel, &w.RepairThread(),
                    [&](const QString& name) { second = name == QLatin1String("GOPR0042.MP4"); }, Qt::DirectConnection);
                const QMetaObject::Connection hold = QObject::connect(
                    &w.RepairThread(), &ThreadVideoRepair::SetProgressBarRange, &w.RepairThread(),
                    [&](unsigned long) {
                        if (second && !held) {
                            held = true;
                            go.acquire();
                        }
                    },
                    Qt::DirectConnection);
                w.OnRepairMOVFiles();
                if (WaitFor([&] { return held && w.FileNameLabl->text().contains(QLatin1String("GOPR0042")); },
                            QStringLiteral("main-repairing: the second video was not taken up")))
                    Render(&w, out, QStringLiteral("main-repairing"), scale, lang);
                answer = Answer::Yes;
                w.OnStop();
                answer = Answer::Dismissed;
                go.release();
                QObject::disconnect(hold);
                QObject::disconnect(named);
                WaitFor(runEnded, QStringLiteral("main-aborted: the run did not stop"));
                Render(&w, out, QStringLiteral("main-aborted"), scale, lang);
                CheckEndedRows(w, QStringLiteral("main-aborted"), scale, lang);

                // Back, and the whole run.
                answer = Answer::Yes;
                w.OnBackBtnClicked();
                answer = Answer::Dismissed;
                finished.clear();
                w.OnRepairMOVFiles();
                WaitFor([&] { return finished.contains(QLatin1String("repairFinishDialog")) && runEnded(); },
                        QStringLiteral("main-results: the run did not end"));
                Render(&w, out, QStringLiteral("main-results"), scale, lang);
                CheckEndedRows(w, QStringLiteral("main-results"), scale, lang);
                // The same run where the repaired copy lacks its sound: the
                // row says it is repaired in part, with what it lacks below.
                {
                    const QString missing = QStringLiteral("Repaired without its sound: AC-3 sound is not rebuilt");
                    int repaired = 0;
                    while (repaired + 1 < w.m_pRepairList->topLevelItemCount()
                           && w.m_pRepairList->topLevelItem(repaired)->text(corvidane::kOutcome) != QLatin1String("1"))
                        ++repaired;
                    w.m_lstRowRecords[repaired].strMissing = missing;
                    QEvent retranslate(QEvent::LanguageChange);
                    QCoreApplication::sendEvent(&w, &retranslate);
                    Render(&w, out, QStringLiteral("main-results-partial"), scale, lang);
                    CheckEndedRows(w, QStringLiteral("main-results-partial"), scale, lang);
                    const QTreeWidgetItem* row = w.m_pRepairList->topLevelItem(repaired);
                    const QString partly =
                        QCoreApplication::translate("corvidane::VideoRepairWindow", "Partly repaired");
                    // (What it lacks in the window's language, phrase by phrase.)
                    if (row->text(8) != partly || row->childCount() != 1
                        || row->child(0)->text(0) != corvidane::TranslatedReason(missing))
                        g_failures
                            << QStringLiteral("main-results-partial-%1: the row reads \"%2\"").arg(lang, row->text(8));
                    w.m_lstRowRecords[repaired].strMissing.clear();
                    QCoreApplication::sendEvent(&w, &retranslate);
                }
                // The window under its dialogs for the keyboard check: the
                // focus goes back to it after each.
                if (g_keys)
                    w.show();
                Render(w.m_pStopDlg, out, QStringLiteral("stop-question"), scale, lang);
                Render(w.m_pCloseDlg, out, QStringLiteral("exit-question"), scale, lang);
                Render(w.m_pBackConfirmDlg, out, QStringLiteral("back-question"), scale, lang);
                w.m_pRepairFinishDlg->repairedLabl->setText(QCoreApplication::translate(
                    "corvidane::VideoRepairWindow",
                    "Repair process completed.\nCheck 'Status' column to view the repair outcome."));
                Render(w.m_pRepairFinishDlg, out, QStringLiteral("repair-finished"), scale, lang);
                // The advanced repair of the MP4 with a sample that cannot
                // serve (an AVI): it fails and says why.
                onDialog = [&paths](QDialog* d) {
                    if (auto* intro = qobject_cast<AdvancedRepairDlg*>(d)) {
                        intro->OnclickedNextDialog();
                    } else if (auto* ref = qobject_cast<ReferenceFileDlg*>(d)) {
                        ref->chooseReference = [&paths](QWidget*) { return paths.first(); };
                        ref->OnBrowseRefrenceFile();
                        ref->RefRepairBtn->click();
                    }
                };
                finished.clear();
                w.OnClickPreviewBtn(1);
                WaitFor([&] { return finished.contains(QLatin1String("repairFinishDialog")) && runEnded(); },
                        QStringLiteral("main-advanced-failed: the advanced repair did not end"));
                onDialog = nullptr;
                Render(&w, out, QStringLiteral("main-advanced-failed"), scale, lang);
                CheckEndedRows(w, QStringLiteral("main-advanced-failed"), scale, lang);
                Render(w.m_pRepairFinishDlg, out, QStringLiteral("repair-failed"), scale, lang);
                Render(w.m_pRefRepairedDlg, out, QStringLiteral("message"), scale, lang);
                // Help where no program opens its page: the address to open by hand.
                w.openUrl = [](const QUrl&) { return false; };
                w.OpenHelp();
                Render(w.m_pInfoDlg, out, QStringLiteral("help-not-opened"), scale, lang);
                Render(w.m_pReferenceFileDlg, out, QStringLiteral("reference-file"), scale, lang);
                Render(w.m_pSaveDlg, out, QStringLiteral("save"), scale, lang);
                AdvancedRepairDlg advanced(nullptr, paths.first());
                Render(&advanced, out, QStringLiteral("advanced-repair"), scale, lang);
                InfoMessageDlg info;
                info.SetMessage(QObject::tr("Files already added to list will be skipped."));
                Render(&info, out, QStringLiteral("info"), scale, lang);
                InfoMessageDlg failed;
                failed.SetWarning(true);
                failed.SetMessage(QCoreApplication::translate("corvidane::VideoRepairWindow",
                                                              "These repaired files could not be saved: %1")
                                      .arg(QStringLiteral("cut60.avi: ") + QString::fromLocal8Bit(strerror(EROFS))));
                Render(&failed, out, QStringLiteral("save-failed"), scale, lang);
            }
            update::UpdateFindings found;
            found.minorFound = true;
            found.minorVersion = QStringLiteral("6.0.1.0");
            {
                repair::QShowUpdate offer(QStringLiteral("Veltran Corvidane"), found, lang, 602, nullptr);
                Render(&offer, out, QStringLiteral("update-offer"), scale, lang);
            }
            {
                repair::QDownloadApp download(602, nullptr);
                download.OnStarted();
                download.OnProgress(3 * 1048576, 10 * 1048576);
                Render(&download, out, QStringLiteral("update-download"), scale, lang);
            }
            {
                repair::AboutDlg about(
                    {QStringLiteral("Veltran Corvidane"), QString::fromLatin1(kVersion), g_strSettingsRoot}, lang);
                Render(&about, out, QStringLiteral("about"), scale, lang);
            }
            count += 20;
        }
    }
    for (const QString& f : g_failures)
        std::fprintf(stderr, "%s\n", f.toLocal8Bit().constData());
    std::fprintf(stderr, "%d pictures, %d problems\n", count, int(g_failures.size()));
    return g_failures.isEmpty() ? 0 : 1;
}
