// fennolite-gallery OUTDIR: every window and dialog of the photo repair
// program, and the shared dialogs it shows, rendered offscreen at the scales
// 1.0, 1.25 and 1.75 in the eleven languages, as <name>-<scale>-<lang>.png.
// Each picture is checked: not of one colour, every visible child inside its
// window, every visible control with an accessible name. Exit code 1 when a
// check fails (the failures are listed).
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
#include "repair_common/about/AboutDlg.h"
#include "repair_common/update/UpdateDialogs.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <functional>

namespace {

// The pictures are written with zlib's fastest level (Qt's PNG quality 80):
// a seventh of a run went into the default level's compression.
constexpr int kFastPng = 80;

QStringList g_failures;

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
        if (!child->isVisibleTo(w))
            continue;
        const QRect r(child->mapTo(w, QPoint(0, 0)), child->size());
        if (!inside.contains(r))
            g_failures << name + QStringLiteral(": ") + child->objectName() + QStringLiteral(" is cut off");
        const bool control = qobject_cast<QAbstractButton*>(child) || qobject_cast<QTreeWidget*>(child)
                             || qobject_cast<QLineEdit*>(child) || qobject_cast<QAbstractSlider*>(child)
                             || qobject_cast<QProgressBar*>(child) || qobject_cast<QTextEdit*>(child);
        if (control && child->accessibleName().isEmpty())
            g_failures << name + QStringLiteral(": ") + child->objectName() + QStringLiteral(" has no accessible name");
        // A control or a text must not lie under another widget.
        const auto* text = qobject_cast<QLabel*>(child);
        if (control || (text && !text->text().isEmpty())) {
            QWidget* top = w->childAt(r.center());
            if (top && top != child && !child->isAncestorOf(top))
                g_failures << name + QStringLiteral(": ") + child->objectName() + QStringLiteral(" is covered by ")
                                  + top->objectName();
        }
    }
}

void Render(QWidget* w, const QString& out, const QString& name, float scale, const QString& lang)
{
    w->show();
    QApplication::processEvents();
    const QString file = QStringLiteral("%1-%2-%3.png").arg(name, QString::number(double(scale), 'f', 2), lang);
    const QImage img = w->grab().toImage();
    if (img.isNull() || OneColour(img))
        g_failures << file + QStringLiteral(": empty or of one colour");
    Check(w, file);
    if (!img.save(out + QLatin1Char('/') + file, "PNG", kFastPng))
        g_failures << file + QStringLiteral(": not written");
    w->hide();
}

QByteArray MakeJpeg(int w, int h, int hue)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, QColor::fromHsv((hue + x / 4) % 360, 160 + (y % 64), 200).rgb());
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return data;
}

// The JPEG with its quantization tables cut out: the engine cannot repair
// it alone (lost Huffman tables it takes to be the standard ones).
QByteArray WithoutQuantizationTables(const QByteArray& d)
{
    QByteArray out = d;
    QVector<QPair<int, int>> dqt;
    int p = 2;
    while (p + 4 <= d.size() && uchar(d[p]) == 0xFF && uchar(d[p + 1]) != 0xDA) {
        const int len = (uchar(d[p + 2]) << 8) | uchar(d[p + 3]);
        if (uchar(d[p + 1]) == 0xDB)
            dqt.append({p, len + 2});
        p += len + 2;
    }
    for (int i = dqt.size() - 1; i >= 0; --i)
        out.remove(dqt[i].first, dqt[i].second);
    return out;
}

// Runs a pass over PHOTOS in W; STOPFIRST stops it at its first row.
bool RunPass(fennolite::BrowseRepairDlg& w, const QStringList& photos, const QString& work, bool stopFirst)
{
    fennolite::RepairRun* run = w.repairRun;
    run->SetWorkFolder(work);
    run->showMessage = [](const QString&, const QString&, bool) {};
    w.choosePhotos = [photos](QWidget*) { return photos; };
    w.AddFilesProcess();
    if (stopFirst) {
        QRepairThread& thread = run->Thread();
        QObject::connect(
            &thread, &QRepairThread::ShowProgressLabel, &thread, [&thread](const QString&, const QString&) {
                thread.RequestStop();
            },
            Qt::DirectConnection);
    }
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

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    fennolite::SetProgramFont();
    if (argc < 2) {
        std::fprintf(stderr, "usage: fennolite-gallery OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir photos;
    QStringList paths;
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
        const QString c = photos.filePath(QStringLiteral("DSC_0420.NEF"));
        QFile fa(a), fb(b);
        fa.open(QIODevice::WriteOnly);
        fa.write(photo);
        fb.open(QIODevice::WriteOnly);
        fb.write(WithoutQuantizationTables(MakeJpeg(320, 240, 20)));
        repairPhotos << a << b << c;
    }
    static const char* const kLanguages[] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};
    fennolite::LanguageSwitcher::Instance()->programFolder = QStringLiteral(AG_PHOTO_TRANSLATIONS);
    int count = 0;
    for (float scale : {1.0f, 1.25f, 1.75f}) {
        g_fWindowScale = scale;
        for (int type = 0; type < 11; ++type) {
            const QString lang = QString::fromLatin1(kLanguages[type]);
            fennolite::LanguageSwitcher::Instance()->Switch(type);
            QCoreApplication::sendPostedEvents();
            {
                fennolite::BrowseRepairDlg w(scale, lang);
                w.ask = [](const QString&, const QString&, bool) { return true; };
                Render(&w, out, QStringLiteral("main-start"), scale, lang);
                w.choosePhotos = [&paths](QWidget*) { return paths; };
                w.AddFilesProcess();
                w.photoList->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
                w.OnRepairItemClicked(nullptr, 0);
                Render(&w, out, QStringLiteral("main-photos"), scale, lang);
            }
            {
                fennolite::CloseApplicationDlg exitDlg(scale, nullptr);
                Render(&exitDlg, out, QStringLiteral("exit-question"), scale, lang);
                fennolite::repairFinishDialog notice(scale, lang, nullptr);
                notice.ShowMessage(QStringLiteral("Already added files"),
                                   QStringLiteral("IMG_0001.JPG\nFile name already added to list."));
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
                if (!RunPass(w, repairPhotos, work.filePath(QStringLiteral("RepairedFiles")), false))
                    g_failures << QStringLiteral("results-done: the pass did not end");
                QTreeWidget* list = w.repairPage->repairList;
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
                sample.Reset(QStringLiteral("HEIC"));
                Render(&sample, out, QStringLiteral("sample-heic"), scale, lang);
                fennolite::AdvancedRepairDlg intro(scale, &sample, nullptr);
                intro.label->setText(QCoreApplication::translate(
                    "fennolite::BrowseRepairDlg",
                    "Advance Repair\n\nUse this option to repair severely damaged JPEG. \nClick Next to add a "
                    "'sample JPEG' of the same format,\nshot using the same device.The sample and the damaged JPEGs "
                    "remain unchanged during repair process."));
                Render(&intro, out, QStringLiteral("sample-introduction"), scale, lang);
                intro.label->setText(fennolite::HeicIntroduction(fennolite::CaptureLayoutLabel(48)));
                Render(&intro, out, QStringLiteral("sample-introduction-heic"), scale, lang);
                fennolite::repairFinishDialog failed(scale, lang, nullptr);
                failed.ShowMessage(QStringLiteral("Saving"), QStringLiteral("1 of 3 image(s) could not be saved:\n"
                                                                             "IMG_2040.JPG: the destination is full"));
                Render(&failed, out, QStringLiteral("message-save-failed"), scale, lang);
            }
            count += 19;
        }
    }
    for (const QString& f : g_failures)
        std::fprintf(stderr, "%s\n", f.toLocal8Bit().constData());
    std::printf("%d pictures in %s, %d problems\n", count, out.toLocal8Bit().constData(), int(g_failures.size()));
    return g_failures.isEmpty() ? 0 : 1;
}
