// fennolite-gallery OUTDIR [--keys]: every window and dialog of the photo
// repair program, and the shared dialogs it shows, rendered offscreen at the
// scales 1.0, 1.25 and 1.75 in the eleven languages, as
// <name>-<scale>-<lang>.png. Each picture is checked: not of one colour,
// every visible child inside its window, every visible control with an
// accessible name. With --keys the same windows are built at scale 1.5 in
// English, German and Japanese (or English and the languages that
// AG_KEYS_LANGUAGES names, "fr,ko,hi") and walked by the keyboard instead
// (tests/support/KeyboardCheck.h), their texts compared with the English
// window's. Exit code 1 when a check fails (the failures are listed).
#include "photo_repair/app/BackApplicationDlg.h"
#include "photo_repair/app/BrowseRepairDlg.h"
#include "photo_repair/app/FileExistsDlg.h"
#include "photo_repair/app/FolderExist.h"
#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/app/Languages.h"
#include "photo_repair/app/MessageDialogs.h"
#include "photo_repair/app/PhotoRepairState.h"
#include "photo_repair/app/PhotoUpdateDownload.h"
#include "photo_repair/app/PhotoUpdateOffer.h"
#include "photo_repair/app/RepairDialogs.h"
#include "photo_repair/app/RepairPage.h"
#include "photo_repair/app/RepairRun.h"
#include "photo_repair/app/StopDlg.h"
#include "recovery/update/UpdateEngine.h"
#include "recovery/update/UpdateProgram.h"
#include "repair_common/about/AboutDlg.h"
#include "repair_common/update/UpdateDialogs.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "tests/support/KeyboardCheck.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSysInfo>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// The pictures are written with zlib's fastest level (Qt's PNG quality 80):
// a seventh of a run went into the default level's compression.
constexpr int kFastPng = 80;

// Shared by the checks, the keyboard walk and main: a finding is appended and the run goes on, so
// one run lists the problems of many windows. main prints the list at the end, and a single entry
// makes the exit code 1.
QStringList g_failures;

// The keyboard check instead of the pictures; the English texts of each
// window, to compare the other languages' with.
bool g_keys = false;
// Window name first, then that window's texts as AgTest::VisibleTexts returns them. Keys fills it
// in the English round and reads it in the others, so English has to come first in the list of
// languages: a name not stored yet gives an empty hash to compare with.
QHash<QString, QHash<QString, QString>> g_englishTexts;

// The two translation sources that make up one language, the program's and that of the shared
// dialogs. lang goes into the file names as it is written in kLanguages, in capitals ("DE" gives
// PhotoLang_DE.ts), so a file system that heeds case needs the same spelling.
QStringList CataloguesOf(const QString& lang)
{
    const QString root = QStringLiteral(AG_SOURCE_DIR "/translations/");
    return {root + QStringLiteral("fennolite/PhotoLang_%1.ts").arg(lang),
            root + QStringLiteral("repair_common/RepairCommon_%1.ts").arg(lang)};
}

// Called by Render in place of saving a picture. In English the window's texts are stored under
// its name; in another language they are compared with the stored ones. The keyboard walk follows
// in both cases. The window must be shown when this runs.
void Keys(QWidget* w, const QString& name, const QString& lang)
{
    AgTest::KeyCheckPage page;
    page.program = QStringLiteral("Fennolite");
    page.page = name;
    page.language = lang.toLower();
    page.window = true;
    // The program's main window is told from a dialog by the picture's name alone: "results-done"
    // is no dialog, "saving-complete" is one. A new picture of the main window therefore needs a
    // name that begins with "main-" or "results-".
    page.dialog = !name.startsWith(QLatin1String("main-")) && !name.startsWith(QLatin1String("results-"));
    // Read before the keyboard walk, while the window is still as Render showed it.
    const QHash<QString, QString> texts = AgTest::VisibleTexts(w);
    // Words that may stay the same in a translated window are handed over as exceptions: the
    // product names, the system's own name, and the system's text for a full disk, which the
    // "message-save-failed" dialog shows and no catalogue translates.
    if (lang == QLatin1String("EN"))
        g_englishTexts.insert(name, texts);
    else
        g_failures << AgTest::EnglishLeft(g_englishTexts.value(name), texts, AgTest::KeptSources(CataloguesOf(lang)),
                                          {QStringLiteral("Veltran"), QStringLiteral("Fennolite"),
                                           QSysInfo::prettyProductName(), QString::fromLocal8Bit(strerror(ENOSPC))},
                                          page);
    // The walk is made in English too; just the comparison of texts is skipped there.
    g_failures << AgTest::KeyboardFindings(w, page);
}

// Compares a grid of pixels, every third in both directions, with the top left one. A picture 10
// pixels wide is read at x = 0, 3, 6 and 9, so a mark one or two pixels wide can fall between the
// samples. The image must not be null, since pixel (0, 0) is read first.
bool OneColour(const QImage& img)
{
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            if (img.pixel(x, y) != first)
                return false;
    return true;
}

// Goes through the descendants at any depth, not just the direct children, and adds a line to
// g_failures for each finding. Render calls it after show() and a round of events, because the
// positions count only once the layouts have run.
void Check(QWidget* w, const QString& name)
{
    // In the window's own coordinates, so its place on the screen does not matter.
    const QRect inside(QPoint(0, 0), w->size());
    for (QWidget* child : w->findChildren<QWidget*>()) {
        // Asks whether the child would show when w does, so what lies on a hidden page is left out
        // together with that page.
        if (!child->isVisibleTo(w))
            continue;
        // Mapped to w because a nested child's own position is relative to its parent. Touching
        // the edge is allowed: in a window 400 wide, a child 30 wide at x = 370 ends at 399 and
        // passes, while at x = 380 it ends at 409 and is reported.
        const QRect r(child->mapTo(w, QPoint(0, 0)), child->size());
        if (!inside.contains(r))
            g_failures << name + QStringLiteral(": ") + child->objectName() + QStringLiteral(" is cut off");
        // The casts take subclasses too, so the program's own buttons and sliders count as
        // controls. A QLabel is not among them and needs no accessible name here; it is looked at
        // just for being covered.
        const bool control = qobject_cast<QAbstractButton*>(child) || qobject_cast<QTreeWidget*>(child)
                             || qobject_cast<QLineEdit*>(child) || qobject_cast<QAbstractSlider*>(child)
                             || qobject_cast<QProgressBar*>(child) || qobject_cast<QTextEdit*>(child);
        if (control && child->accessibleName().isEmpty())
            g_failures << name + QStringLiteral(": ") + child->objectName() + QStringLiteral(" has no accessible name");
        // A control or a text must not lie under another widget.
        const auto* text = qobject_cast<QLabel*>(child);
        // A label without text, such as one that holds a picture, may lie under other widgets.
        if (control || (text && !text->text().isEmpty())) {
            // Tests the centre point alone. childAt gives the innermost visible widget there,
            // which for a tree or a text box is its own viewport; isAncestorOf lets such a part of
            // the control pass, and a widget that is not inside the control is reported.
            QWidget* top = w->childAt(r.center());
            if (top && top != child && !child->isAncestorOf(top))
                g_failures << name + QStringLiteral(": ") + child->objectName() + QStringLiteral(" is covered by ")
                                  + top->objectName();
        }
    }
}

// Shows the window, lets it lay itself out, checks it, then saves its picture or walks it by the
// keyboard. The window is hidden again but stays the caller's, so main can change a dialog and
// render it a second time under another name.
void Render(QWidget* w, const QString& out, const QString& name, float scale, const QString& lang)
{
    w->show();
    // Layout requests raised by show() are delivered here; without this the sizes could be
    // measured and grabbed before they are settled.
    QApplication::processEvents();
    // Two decimals, so scale 1.0 gives "main-start-1.00-EN.png". The same text names the window in
    // the failures.
    const QString file = QStringLiteral("%1-%2-%3.png").arg(name, QString::number(double(scale), 'f', 2), lang);
    // No picture is written in this mode; the file name is then just the label of the layout
    // findings.
    if (g_keys) {
        // The layout's checks at this scale too, then the keyboard's.
        Check(w, file);
        Keys(w, name, lang);
        w->hide();
        return;
    }
    // Grabbed before the checks, and they still run when the picture is bad, so one window can
    // give findings of both kinds.
    const QImage img = w->grab().toImage();
    // The null test has to stand first, because OneColour reads a pixel without asking.
    if (img.isNull() || OneColour(img))
        g_failures << file + QStringLiteral(": empty or of one colour");
    Check(w, file);
    if (!img.save(out + QLatin1Char('/') + file, "PNG", kFastPng))
        g_failures << file + QStringLiteral(": not written");
    w->hide();
}

// A photo computed from the pixel positions, so each run repairs the same picture. The hue rises
// by one degree every four pixels: with hue 120 and a width of 640 it runs from 120 to 120 + 159 =
// 279. The saturation goes from 160 to 223 and starts again every 64 rows.
QByteArray MakeJpeg(int w, int h, int hue)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, QColor::fromHsv((hue + x / 4) % 360, 160 + (y % 64), 200).rgb());
    QByteArray data;
    // The buffer writes straight into data, which is why data is declared first and returned
    // afterwards.
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return data;
}

// The JPEG with its quantization tables cut out: the engine cannot repair
// it alone (lost Huffman tables it takes to be the standard ones).
QByteArray WithoutQuantizationTables(const QByteArray& d)
{
    // The cuts are made in a copy, while the offsets below are measured in the untouched d.
    QByteArray out = d;
    // Offset of the segment's marker and the number of bytes to cut from there.
    QVector<QPair<int, int>> dqt;
    // Skips the two bytes of the start-of-image marker, which has no length field.
    int p = 2;
    // Steps from segment to segment as long as a marker and its length fit. It ends at the start
    // of scan (0xDA), since compressed picture data follow there and no longer a chain of
    // segments, and at a byte that is no marker.
    while (p + 4 <= d.size() && uchar(d[p]) == 0xFF && uchar(d[p + 1]) != 0xDA) {
        // The length is big-endian and counts its own two bytes but not the marker's two. With 00
        // 43 it is 67, and the segment takes 69 bytes, hence len + 2 both for the cut and for the
        // step.
        const int len = (uchar(d[p + 2]) << 8) | uchar(d[p + 3]);
        if (uchar(d[p + 1]) == 0xDB)
            dqt.append({p, len + 2});
        p += len + 2;
    }
    // Cut from the last to the first, so that a removal does not shift the offsets still to be
    // used.
    for (int i = dqt.size() - 1; i >= 0; --i)
        out.remove(dqt[i].first, dqt[i].second);
    return out;
}

// Runs a pass over PHOTOS in W; STOPFIRST stops it at its first row.
bool RunPass(fennolite::BrowseRepairDlg& w, const QStringList& photos, const QString& work, bool stopFirst)
{
    // The result is false when the pass does not report its end, or its thread does not finish,
    // within five minutes each; the caller lists that as a failure and renders the window all the
    // same.
    fennolite::RepairRun* run = w.repairRun;
    run->SetWorkFolder(work);
    // Messages of the pass are dropped, since nobody is there to answer a dialog.
    run->showMessage = [](const QString&, const QString&, bool) {};
    // The list is captured by value, because the function object stays in w after this call has
    // returned.
    w.choosePhotos = [photos](QWidget*) { return photos; };
    w.AddFilesProcess();
    if (stopFirst) {
        // The direct connection runs the lambda in the thread that sends the signal, at that very
        // moment, so the stop is requested while the first row is being worked on. A queued one
        // would wait for the main thread's event loop, and the pass might be further on by then.
        QRepairThread& thread = run->Thread();
        QObject::connect(
            &thread, &QRepairThread::ShowProgressLabel, &thread,
            [&thread](const QString&, const QString&) { thread.RequestStop(); }, Qt::DirectConnection);
    }
    // Made before the click, so that a signal sent during the click is counted. wait() takes
    // notice of new signals alone, which is why the count is looked at first.
    QSignalSpy shown(run, &fennolite::RepairRun::passShown);
    w.StartRepairFilesBtnN->click();
    if (!(shown.count() > 0 || shown.wait(300000)))
        return false;
    // The pass's last report is sent before its thread ends, and the page
    // takes the pass as running until the thread has ended (a click on a
    // row then leaves Save disabled): the shot waits for that end, then
    // takes in the reports sent after the last one.
    if (!run->Thread().wait(300000))
        return false;
    QCoreApplication::sendPostedEvents();
    return !run->PassRunning();
}

} // namespace

// For each scale and language the windows are built anew, rendered in a block of their own and
// destroyed before the next block. A failed check does not end the run. The exit code is 2 for a
// wrong command line, 1 with failures and 0 without.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    fennolite::SetProgramFont();
    if (argc < 2 || (argc > 2 && QLatin1String(argv[2]) != QLatin1String("--keys"))) {
        std::fprintf(stderr, "usage: fennolite-gallery OUTDIR [--keys]\n");
        return 2;
    }
    // The count is enough here: a second argument other than --keys has been refused above.
    g_keys = argc > 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    // Holds the input photos for the whole run and is deleted with them when main returns.
    QTemporaryDir photos;
    QStringList paths;
    // Filler bytes, not photos: the "main-photos" picture shows these files in the list and no
    // pass is started on them there. The NEF file is used again below, as the results' photo of a
    // type without output.
    for (const char* name : {"IMG_0001.JPG", "holiday beach sunset with a long name.heic", "DSC_0420.NEF"}) {
        QFile f(photos.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(1500000, 'x'));
        paths << f.fileName();
    }
    // The results screen's photos: one repaired, one the engine cannot
    // repair alone, one of a type without output.
    QStringList repairPhotos;
    {
        const QByteArray photo = MakeJpeg(640, 480, 120);
        const QString a = photos.filePath(QStringLiteral("IMG_2040.JPG"));
        const QString b = photos.filePath(QStringLiteral("IMG_2041 damaged tables.JPG"));
        // Already written by the loop above, so it is not created a second time here.
        const QString c = photos.filePath(QStringLiteral("DSC_0420.NEF"));
        // Both files are closed, and their bytes written out, when this block ends, before any
        // pass reads them.
        QFile fa(a), fb(b);
        fa.open(QIODevice::WriteOnly);
        fa.write(photo);
        fb.open(QIODevice::WriteOnly);
        fb.write(WithoutQuantizationTables(MakeJpeg(320, 240, 20)));
        // The sound photo stays first: its path is also shown as the chosen sample in
        // "sample-jpeg".
        repairPhotos << a << b << c;
    }
    // The position in this table is the number that Switch() takes, so the order is fixed: type 5
    // is "JA", in the switcher and in the picture's name alike.
    static const char* const kLanguages[] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};
    const std::vector<float> scales = g_keys ? std::vector<float>{1.5f} : std::vector<float>{1.0f, 1.25f, 1.75f};
    const std::vector<int> languages =
        g_keys ? AgTest::KeyCheckLanguageTypes() : std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Set before the first Switch() below.
    fennolite::LanguageSwitcher::Instance()->programFolder = QStringLiteral(AG_PHOTO_TRANSLATIONS);
    int count = 0;
    for (float scale : scales) {
        // The windows are handed the scale as an argument as well; the global is set first so that
        // both agree while they are built.
        g_fWindowScale = scale;
        for (int type : languages) {
            const QString lang = QString::fromLatin1(kLanguages[type]);
            // Switched before the windows are built, and the events posted by it are delivered, so
            // that they take their texts in the new language from the start.
            fennolite::LanguageSwitcher::Instance()->Switch(type);
            QCoreApplication::sendPostedEvents();
            {
                fennolite::BrowseRepairDlg w(scale, lang);
                // Questions are answered with yes at once; a real dialog would wait for a click.
                w.ask = [](const QString&, const QString&, bool) { return true; };
                Render(&w, out, QStringLiteral("main-start"), scale, lang);
                w.choosePhotos = [&paths](QWidget*) { return paths; };
                w.AddFilesProcess();
                // One photo of the three is unticked, so the picture shows both states of the box.
                // Changing the box in code is no click, hence the click handler is called by hand
                // afterwards.
                w.photoList->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
                w.OnRepairItemClicked(nullptr, 0);
                Render(&w, out, QStringLiteral("main-photos"), scale, lang);
            }
            {
                fennolite::CloseApplicationDlg exitDlg(scale, nullptr);
                Render(&exitDlg, out, QStringLiteral("exit-question"), scale, lang);
                fennolite::repairFinishDialog notice(scale, lang, nullptr);
                // The texts are looked up in the context of the program's own window, where the
                // catalogues hold them; in another context the lookup would give the English text
                // back.
                notice.ShowMessage(QCoreApplication::translate("fennolite::BrowseRepairDlg", "Already added files"),
                                   QStringLiteral("IMG_0001.JPG\n")
                                       + QCoreApplication::translate("fennolite::BrowseRepairDlg",
                                                                     "File name already added to list."));
                notice.UseInformationIcon();
                Render(&notice, out, QStringLiteral("message-notice"), scale, lang);
            }
            {
                fennolite::BackApplicationDlg backDlg(scale, nullptr);
                Render(&backDlg, out, QStringLiteral("back-question"), scale, lang);
                fennolite::StopDlg stopDlg(scale, lang, nullptr);
                Render(&stopDlg, out, QStringLiteral("stop-question"), scale, lang);
            }
            {
                // The dialog is given no path, so the folder is put into the shared state before
                // it is built.
                g_photoRepair.strSaveParentFolder = photos.path();
                g_photoRepair.strSaveFolderName = QStringLiteral("RepairedFiles");
                fennolite::FolderExist folderDlg(scale, lang);
                Render(&folderDlg, out, QStringLiteral("folder-exists"), scale, lang);
            }
            update::UpdateFindings found;
            found.minorFound = true;
            found.minorVersion = QStringLiteral("8.0.1.0");
            {
                fennolite::QShowUpdate offer(found, scale, lang);
                Render(&offer, out, QStringLiteral("update-offer"), scale, lang);
            }
            {
                fennolite::QDownloadApp download(scale, lang);
                // The download's steps are called by hand, without any transfer: 3 of 10 MiB have
                // arrived, 30 per cent.
                download.OnStarted();
                download.OnProgress(3 * 1048576, 10 * 1048576);
                Render(&download, out, QStringLiteral("update-download"), scale, lang);
            }
            {
                repair::AboutDlg about({QStringLiteral("Veltran Fennolite"), QStringLiteral("8.0.0.0"),
                                        QString::fromLatin1(fennolite::kSettingsRoot)},
                                       lang);
                Render(&about, out, QStringLiteral("about"), scale, lang);
            }
            {
                fennolite::BrowseRepairDlg w(scale, lang);
                w.ask = [](const QString&, const QString&, bool) { return true; };
                w.show();
                QTemporaryDir work;
                // The work folder is a fresh one for this pass, so nothing from an earlier
                // language or scale lies in it.
                if (!RunPass(w, repairPhotos, work.filePath(QStringLiteral("RepairedFiles")), false))
                    g_failures << QStringLiteral("results-done: the pass did not end");
                QTreeWidget* list = w.repairPage->repairList;
                // The photos are the children of the list's top rows. Without such a child nothing
                // is clicked, and the test of the Save button below reports it.
                if (list->topLevelItemCount() > 0 && list->topLevelItem(0)->childCount() > 0)
                    w.repairRun->OnItemClicked(list->topLevelItem(0)->child(0), 0);
                // The shot shows a repaired photo that can be saved.
                if (!w.repairPage->SaveRepairBtn->isEnabled())
                    g_failures << QStringLiteral("results-done-%1-%2: Save is disabled")
                                      .arg(QString::number(double(scale), 'f', 2), lang);
                Render(&w, out, QStringLiteral("results-done"), scale, lang);
            }
            {
                fennolite::BrowseRepairDlg w(scale, lang);
                w.ask = [](const QString&, const QString&, bool) { return true; };
                w.show();
                QTemporaryDir work;
                // The same photos as above, but stopped at the first row, to show the page of an
                // unfinished pass.
                if (!RunPass(w, repairPhotos, work.filePath(QStringLiteral("RepairedFiles")), true))
                    g_failures << QStringLiteral("results-stopped: the pass did not end");
                Render(&w, out, QStringLiteral("results-stopped"), scale, lang);
            }
            {
                fennolite::SavingFinishDlg saved(scale, photos.path(), nullptr);
                Render(&saved, out, QStringLiteral("saving-complete"), scale, lang);
                fennolite::AlreadyExistFileDlg exists(scale, nullptr);
                exists.PrepareForFile(QStringLiteral("IMG_2040.JPG"), photos.path() + QLatin1Char('/'), 3);
                Render(&exists, out, QStringLiteral("file-exists"), scale, lang);
                fennolite::ReferenceFileDlg sample(scale, nullptr);
                sample.Reset(QStringLiteral("JPG"));
                sample.RefPath_Edit->setPlainText(repairPhotos[0]);
                Render(&sample, out, QStringLiteral("sample-jpeg"), scale, lang);
                // The same dialog, set to the other type and rendered again; Render has just
                // hidden it.
                sample.Reset(QStringLiteral("HEIC"));
                Render(&sample, out, QStringLiteral("sample-heic"), scale, lang);
                // Keeps a pointer to sample, which is declared before it and so outlives it.
                fennolite::AdvancedRepairDlg intro(scale, &sample, nullptr);
                // The source text has to match the catalogue's letter by letter, its spelling and
                // spaces included, or the English text is shown.
                intro.label->setText(QCoreApplication::translate(
                    "fennolite::BrowseRepairDlg",
                    "Advance Repair\n\nUse this option to repair severely damaged JPEG. \nClick Next to add a "
                    "'sample JPEG' of the same format,\nshot using the same device.The sample and the damaged JPEGs "
                    "remain unchanged during repair process."));
                Render(&intro, out, QStringLiteral("sample-introduction"), scale, lang);
                intro.label->setText(fennolite::HeicIntroduction(fennolite::CaptureLayoutLabel(48)));
                Render(&intro, out, QStringLiteral("sample-introduction-heic"), scale, lang);
                fennolite::repairFinishDialog failed(scale, lang, nullptr);
                // Reads "1 of 3 image(s)", followed by a file's name and the system's own words
                // for a full disk.
                failed.ShowMessage(
                    QCoreApplication::translate("fennolite::RepairRun", "Saving"),
                    QCoreApplication::translate("fennolite::RepairRun", "%1 of %2 image(s) could not be saved:")
                            .arg(1)
                            .arg(3)
                        + QStringLiteral("\nIMG_2040.JPG: ") + QString::fromLocal8Bit(strerror(ENOSPC)));
                Render(&failed, out, QStringLiteral("message-save-failed"), scale, lang);
            }
            {
                // The update check's failure as the program shows it: no
                // address is configured.
                repair::UpdateFlow flow(update::kFennoliteUpdate, QStringLiteral("Veltran Fennolite"), nullptr);
                flow.Engine().OverrideSettings(update::UpdateSettings());
                QString text;
                // The message is caught as text instead of being shown; the box is built from it
                // further down.
                flow.message = [&text](const QString& t) { text = t; };
                flow.Start(true);
                // The answer may come through the event loop, so events are handled until the text
                // is there, for at most 1000 turns. After that the box is built with whatever text
                // there is.
                for (int i = 0; i < 1000 && text.isEmpty(); ++i)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                const std::unique_ptr<QMessageBox> box = flow.MessageBox(text);
                Render(box.get(), out, QStringLiteral("update-failed"), scale, lang);
            }
            // The number of Render calls in one round, kept by hand: adding or dropping a window
            // means changing it. A full run makes 3 scales x 11 languages x 20 = 660 pictures;
            // with --keys it counts the windows walked.
            count += 20;
        }
    }
    for (const QString& f : g_failures)
        std::fprintf(stderr, "%s\n", f.toLocal8Bit().constData());
    std::printf("%d pictures in %s, %d problems\n", count, out.toLocal8Bit().constData(), int(g_failures.size()));
    return g_failures.isEmpty() ? 0 : 1;
}
