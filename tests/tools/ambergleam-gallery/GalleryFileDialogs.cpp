// Gallery pages of the program's own file dialog, as the pages open it
// outside English: saving a file and choosing a folder, each with the places
// on its side bar.
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace {

std::unique_ptr<QWidget> OwnDialog(bool folder)
{
    const QDir home(QDir::homePath());
    for (const char* place : {"Desktop", "Downloads", "Documents"})
        home.mkpath(QLatin1String(place));
    auto dialog = std::make_unique<QFileDialog>(
        nullptr, folder ? QCoreApplication::translate("ForensicImageOptionsWdgt", "Choose Location")
                        : QCoreApplication::translate("CreateImageWdgt", "Creating Media Image to Save"));
    if (folder) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly, true);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setNameFilter(QStringLiteral("(*.img)"));
    }
    OwnFileDialog::SetUp(dialog.get());
    if (!folder)
        dialog->selectFile(QStringLiteral("Local Disk (sdb1) FAT32, 7.45 GB.img"));
    dialog->resize(ScaledPixels(640), ScaledPixels(420));
    return dialog;
}

} // namespace

static const GalleryPageList kFileDialogPages({
    {"OwnFileDialog-save", [](const GalleryContext&) { return OwnDialog(false); }},
    {"OwnFileDialog-folder", [](const GalleryContext&) { return OwnDialog(true); }},
});
