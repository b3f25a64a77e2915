// The Resume Recovery page inside the main window with two saved scans in
// its list (their files are made here: a header and a second block, which is
// all the list reads of them).
#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/scanthreads/ScanInfoFile.h"
#include "recovery/ui/home/ResumeRecoveryWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"
#include "tests/tools/ambergleam-gallery/GalleryWindows.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cstring>

namespace {

void PutText16(uint8_t* field, size_t bytes, const QString& text)
{
    for (int i = 0; i < text.size() && size_t(i + 1) * 2 < bytes; ++i)
        platform::StoreLE16(field + 2 * i, text.at(i).unicode());
}

// A saved scan of the given size whose list texts are source and date.
QString MakeSavedScan(const QString& folder, const QString& name, const QString& source, const QString& date,
                      qint64 size)
{
    scaninfo::ScanInfoHeader h;
    std::memset(&h, 0, sizeof h);
    h.writerKind = uint8_t(scaninfo::WriterKind::Ntfs);
    h.formatVariant = scaninfo::kScanInfoFormatVariant;
    std::memcpy(h.common.title,
                gApp.nProductCode == kProductDataRecovery ? scaninfo::kScanInfoTitleData
                                                          : scaninfo::kScanInfoTitlePhoto,
                sizeof scaninfo::kScanInfoTitleData);
    std::memcpy(h.common.makerText, scaninfo::kScanInfoMakerText, sizeof scaninfo::kScanInfoMakerText);
    platform::StoreLE32(h.versionData, scaninfo::ScanInfoVersionNumber());
    platform::StoreLE32(h.versionPhoto, scaninfo::ScanInfoVersionNumber());
    h.fileType = scaninfo::kScanInfoFileType;
    scaninfo::ScanInfoSourceBlock b;
    std::memset(&b, 0, sizeof b);
    PutText16(b.dateText, sizeof b.dateText, date);
    PutText16(b.sourceLabel, sizeof b.sourceLabel, source);
    b.fileType = scaninfo::kScanInfoFileType;
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(reinterpret_cast<const char*>(&h), sizeof h);
        file.write(reinterpret_cast<const char*>(&b), sizeof b);
        file.resize(size);
    }
    return path;
}

std::unique_ptr<QWidget> ResumePage(const GalleryContext& c)
{
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(QStringLiteral("ag-gallery-resume"));
    QDir().mkpath(folder);
    const QStringList files{
        MakeSavedScan(folder, c.Text("Holiday photos.DAT", "Urlaubsfotos.DAT"), QStringLiteral("/dev/sdb1"),
                      QStringLiteral("2026-12-14 Mon 18:42:07"), 3 * 1024 * 1024 + 300 * 1024),
        MakeSavedScan(folder, QStringLiteral("QVN Scan ,Thu Dec 17 2026 09-15-33.DAT"),
                      QStringLiteral("/home/user/images/camera-card.img"), QStringLiteral("2026-12-17 Thu 09:15:33"),
                      48 * 1024 * 1024 + 700 * 1024)};
    QSettings store(QStringLiteral("Veltran"), gApp.nProductCode == kProductDataRecovery
                                                   ? QStringLiteral("RuviDozuvadoRidu")
                                                   : QStringLiteral("DadovUzedezazOvav"));
    store.remove(QStringLiteral("SaveScanInformation"));
    store.beginWriteArray(QStringLiteral("SaveScanInformation"));
    for (int i = 0; i < files.size(); ++i) {
        store.setArrayIndex(i);
        store.setValue(QStringLiteral("SaveScanInformation"), files.at(i));
    }
    store.endArray();
    store.sync();

    { ScrollBarStyleSheet sheets; } // the list's sheets, as the start-up builds them
    auto window = GalleryWindowOnPage(ShellTables::kResumeRecovery);
    window->Page(ShellTables::kResumeRecovery)->RunStep(QStringLiteral("LoadSavedScanList"), QString());
    return window;
}

static const GalleryPageList kResumePages({{"ResumeRecoveryPage", ResumePage}});

} // namespace
