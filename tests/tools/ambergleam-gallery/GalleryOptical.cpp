// Gallery page of an optical disc in the folder tree: the drive, two
// sessions with a track each, ISO 9660, Joliet, UDF and HFS root folders,
// folders of a file system, a deleted folder and audio tracks.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/OpticalRecords.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QTreeWidgetItemIterator>

namespace {

// Adds one structural node of the disc. A null name is passed on as a null pointer, meaning no
// name, which differs from an empty one. The record and the UTF-16 text are valid only during the
// call.
void Structure(ScanResultPageWdgt& page, uint8_t kind, uint8_t number, const QString& name = QString(),
               uint8_t fsKind = 0)
{
    FoundFileRecord rec{};
    rec.bAttributes = kFoundAttrFolder;
    rec.bReaderFlags = fsKind;
    page.AddOpticalSessionItem(&rec, kind, number,
                               name.isNull() ? nullptr : reinterpret_cast<const char16_t*>(name.utf16()));
}

// Adds one file system entry, tied into the tree by its own id and its parent's id. The record
// starts zeroed, so whatever is not set here is 0.
void AddEntry(ScanResultPageWdgt& page, uint32_t id, uint32_t parent, const QString& name, uint8_t attributes,
              bool deleted = false)
{
    FoundFileRecord rec{};
    rec.dwOwnId = id;
    rec.dwParentId = parent;
    rec.bAttributes = attributes;
    rec.bFlags = deleted ? kFoundDeleted : 0;
    rec.bReaderFlags = 1;
    page.AddOpticalFolderItem(&rec, reinterpret_cast<const char16_t*>(name.utf16()));
}

std::unique_ptr<QWidget> OpticalTree(const GalleryContext& c)
{
    { ScrollBarStyleSheet sheets; }
    auto page = std::make_unique<ScanResultPageWdgt>();
    page->resize(int(1100 * gApp.fScaleFactor), int(620 * gApp.fScaleFactor));
    page->OnInitScanningPage();
    page->m_pLeftPane->show();
    FreeFoundList();
    // Filled in before AddOpticalDriveItem, which takes no arguments and so can get the disc's
    // description only from shared state.
    CurrentOpticalDisc() = {QStringLiteral("HL-DT-ST DVDRAM GH24NSD1"), QStringLiteral("HOLIDAY_2019"), true, false};
    page->AddOpticalDriveItem();
    Structure(*page, 1, 1);
    Structure(*page, 101, 1);
    Structure(*page, 201, 0, QStringLiteral("HOLIDAY_2019"), 1);
    Structure(*page, 201, 0, QStringLiteral("Holiday 2019"), 2);
    AddEntry(*page, 500, 202, c.german ? QStringLiteral("Bilder") : QStringLiteral("Pictures"), kFoundAttrFolder);
    // Its parent 500 is the Pictures folder added just before: a parent goes in ahead of its
    // children.
    AddEntry(*page, 501, 500, QStringLiteral("Venice"), kFoundAttrFolder);
    AddEntry(*page, 502, 202, c.german ? QStringLiteral("Alte Entwürfe") : QStringLiteral("Old drafts"),
             kFoundAttrFolder, true);
    // The second session starts here; its track, root folders and entries follow it, as for the
    // first.
    Structure(*page, 1, 2);
    Structure(*page, 101, 2);
    Structure(*page, 201, 0, QStringLiteral("UDF Volume"), 3);
    Structure(*page, 201, 0, QStringLiteral("Mac Volume"), 4);
    // Carries an attribute other than the folder one, unlike the entries around it.
    AddEntry(*page, 510, 203, QStringLiteral("Track 01.wav"), 0x40);
    AddEntry(*page, 511, 203, QStringLiteral("Videos"), kFoundAttrFolder);
    // Opens every node, so that nested entries such as Venice show in the picture.
    for (QTreeWidgetItemIterator it(page->pFolderTree); *it; ++it)
        (*it)->setExpanded(true);
    page->pFolderTree->show();
    // The found list is shared by the whole program; it is freed before the build and again here,
    // so that pages built later do not start with this one's state.
    FreeFoundList();
    return page;
}

static const GalleryPageList kOpticalPages({
    {"resulttrees-optical", OpticalTree},
});

} // namespace
