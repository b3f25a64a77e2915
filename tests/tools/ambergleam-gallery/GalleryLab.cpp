// Gallery pages of the lab-service offers (each with its partner edition)
// and of the update: the offer, and the download
// while it runs, when no address is set, and its failure message.
#include "platform/Settings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/LabConsultDlgs.h"
#include "recovery/ui/dialogs/LabServiceDlgs.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/update/RecoveryUpdate.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QLabel>
#include <QProgressBar>
#include <QTextEdit>

namespace {

// The product store of the gallery's own home: titles and numbers of both
// languages, no update address.
void FillLabStore()
{
    // The key goes into the global first and the store is then opened from that global, so both
    // name the same place.
    gApp.strProductKey =
        QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Gallery Lab Product");
    auto s = platform::OpenRegistryKey(gApp.strProductKey);
    // Each value is stored under its language code, for example "EN/CallUsNo" and "DE/CallUsNo",
    // so a page drawn in either language finds its numbers.
    for (const char* code : {"EN", "DE"}) {
        const QString c = QLatin1String(code);
        s->setValue(c + QStringLiteral("/CallUsNo"), QStringLiteral("0800 555 0199"));
        s->setValue(c + QStringLiteral("/LabConsultationNo"), QStringLiteral("0800 555 0199"));
        s->setValue(c + QStringLiteral("/WhatsAppNo"), QStringLiteral("0800 555 0142"));
        s->setValue(c + QStringLiteral("/LabServiceCall"), QStringLiteral("0800 555 0199"));
        s->setValue(c + QStringLiteral("/LabServiceCallForRAID"), QStringLiteral("0800 555 0177"));
        // Removing the address, rather than just not setting it, also clears a value already in
        // the store; the download pages depend on there being none.
        s->remove(c + QStringLiteral("/UpdateNewLink"));
    }
    // The values are flushed before the caller constructs its dialog, which is why each factory
    // calls this function first.
    s->sync();
}

// Serves the dialogs that need nothing but the filled store and a constructor argument of 0. Each
// instantiation has the signature of a page factory, so it can stand in the table directly.
template <typename Dialog> std::unique_ptr<QWidget> Lab(const GalleryContext&)
{
    FillLabStore();
    return std::make_unique<Dialog>(0);
}

std::unique_ptr<QWidget> ConsultAtExit(const GalleryContext&)
{
    FillLabStore();
    auto d = std::make_unique<LabConsultDlg>(0);
    WriteExitOfferText(d->textEdit);
    return d;
}

std::unique_ptr<QWidget> ConsultForData(const GalleryContext&)
{
    FillLabStore();
    auto d = std::make_unique<LabConsultDlgForData>(0);
    WriteDataOfferText(d->textEdit);
    return d;
}

// Has its own factory because this constructor takes two arguments, which the template above does
// not pass.
std::unique_ptr<QWidget> BadSectorPartner(const GalleryContext&)
{
    FillLabStore();
    return std::make_unique<LabConsultDlgForBadSectorDataQuenley>(9, nullptr);
}

// The findings are handed straight to the dialog, so the store is not filled here. Only the minor
// update is set; the other fields keep their defaults.
std::unique_ptr<QWidget> UpdateOffer(const GalleryContext&)
{
    update::UpdateFindings findings;
    findings.minorFound = true;
    findings.minorVersion = QStringLiteral("12.3.0.5");
    return std::make_unique<QShowUpdate>(0, findings);
}

std::unique_ptr<QWidget> DownloadRunning(const GalleryContext&)
{
    FillLabStore();
    auto d = std::make_unique<QDownloadApp>(0);
    // As the window looks three seconds into a download of 6 MiB.
    d->InfoLabel->clear();
    // The bar counts bytes: 1572864 of 6291456 is 1.5 of 6 MiB, a quarter. The elapsed text gets
    // the same byte count with 3000 ms, so the two agree (512 KiB a second).
    d->ExeDownLoadProgressBar->setRange(0, 6291456);
    d->ExeDownLoadProgressBar->setValue(1572864);
    d->TimeElapsedLabel->setText(recoveryupdate::ElapsedText(3000, 1572864));
    return d;
}

std::unique_ptr<QWidget> DownloadStalled(const GalleryContext&)
{
    FillLabStore();
    return std::make_unique<QDownloadApp>(0);
}

std::unique_ptr<QWidget> DownloadFailed(const GalleryContext&)
{
    auto box = std::make_unique<ExtendedSmallMessageDlg>(0, kMessageIconInformation);
    // The texts are looked up in the translation context of QDownloadApp, not in one of the
    // gallery's own.
    FillSmallMessage(*box, QDownloadApp::tr("Update failed"),
                     QDownloadApp::tr("Update failed due to partial download."), 1);
    return box;
}

static const GalleryPageList kLabPages({
    {"lab-consult", ConsultAtExit},
    {"lab-consult-partner", Lab<LabConsultDlgQuenley>},
    {"lab-consult-for-data", ConsultForData},
    {"lab-consult-for-data-partner", Lab<LabConsultDlgForDataQuenley>},
    {"lab-service", Lab<LabServiceDlg>},
    {"lab-service-partner", Lab<LabServiceDlgQuenley>},
    {"lab-service-raid", Lab<LabServiceDlgForRAID>},
    {"lab-service-raid-partner", Lab<LabServiceDlgForRAIDQuenley>},
    {"lab-bad-sector-partner", BadSectorPartner},
    {"update-offer", UpdateOffer},
    {"update-download-running", DownloadRunning},
    {"update-download-stalled", DownloadStalled},
    {"update-download-failed", DownloadFailed},
});

} // namespace
