/*
 * Lays out the Create Image page on top of the tile page it derives from, words and colours it,
 * and turns the chosen source into a checked path for the image file. The constructor builds the
 * widgets first, and the palette, pictures and texts are then applied to them; each of these steps
 * can run again later. For the destination, GetImageSavePath reads the source and segment from
 * gApp, takes a path from a chooser and passes it to CheckImageDestination, which explains a
 * refusal to the user. An empty path tells the caller to stop.
 */
#include "recovery/ui/imaging/CreateImageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/imaging/ImageDestination.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/home/SourceTileTables.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/imaging/SegmentRange.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QStandardPaths>

using namespace imagingui;
using namespace SourceTiles;

// The base constructor has already made the two lists and the segment button. CreateWidgets must
// come next, because ApplyPalette and Retranslate use its labels without a null check. ApplyImages
// also makes the first tiles. The flags set at the end replace the window type QMainWindow gives
// itself, so a page with a parent sits inside it instead of opening as a separate window.
CreateImageWdgt::CreateImageWdgt(QWidget* parent) : DriveTilePage("CreateImageWidget", 5, parent)
{
    CreateWidgets();
    ApplyPalette();
    ApplyScrollBarStyle();
    ApplyImages();
    Retranslate();
    setWindowFlags(Qt::FramelessWindowHint);
}

// One column of rows: the title, the volumes with their heading, then the disks with theirs. Rows
// 0, 2, 4, 7 and 10 are fixed gaps, and row 9 takes the spare height so the lists stay at the top.
// In the volume heading the stretched middle column pushes the segment button to the right edge.
void CreateImageWdgt::CreateWidgets()
{
    m_pPageTitleLabel = NewLabel("PageTitleLabel", 30, 16);
    m_pPageTitleLabel->setAlignment(Qt::AlignCenter);
    m_pVolumesLabel = NewLabel("VolumesLabel", 24, 12);
    m_pDisksLabel = NewLabel("DisksLabel", 24, 12);

    auto* title = new QGridLayout;
    title->addWidget(m_pPageTitleLabel, 0, 0);
    title->setColumnStretch(1, 1);
    auto* volumeHead = new QGridLayout;
    volumeHead->addWidget(m_pVolumesLabel, 0, 0, Qt::AlignLeft);
    volumeHead->setColumnStretch(1, 1);
    volumeHead->addWidget(m_pSegmentButton, 0, 2, Qt::AlignRight);

    auto* content = new QGridLayout;
    content->setRowMinimumHeight(0, Sc(30));
    content->addLayout(title, 1, 0);
    content->setRowMinimumHeight(2, Sc(30));
    content->addLayout(volumeHead, 3, 0);
    content->setRowMinimumHeight(4, Sc(10));
    content->addWidget(m_pVolumeList, 5, 0, Qt::AlignLeft);
    content->addWidget(m_pDisksLabel, 6, 0, Qt::AlignLeft);
    content->setRowMinimumHeight(7, Sc(10));
    content->addWidget(m_pDiskList, 8, 0, Qt::AlignLeft);
    content->setRowStretch(9, 1);
    content->setRowMinimumHeight(10, Sc(40));
    SetContent(content, {title, volumeHead});
}

void CreateImageWdgt::Retranslate()
{
    setWindowTitle(QString());
    m_pPageTitleLabel->setText(tr("Create Image"));
    m_pDisksLabel->setText(tr("Physical Disks"));
    m_pVolumesLabel->setText(tr("Connected Drives"));
    // The accessible names are read back from the labels, so these lines must follow the setText
    // calls or they would keep the previous language.
    m_pDiskList->setAccessibleName(m_pDisksLabel->text());
    m_pVolumeList->setAccessibleName(m_pVolumesLabel->text());
    m_pSegmentButton->m_pTextLabel->setText(tr("Select Disk Segment"));
    m_pSegmentButton->setAccessibleName(tr("Select Disk Segment"));
}

void CreateImageWdgt::changeEvent(QEvent* event)
{
    // The label is null until CreateWidgets has run; a language change before that has nothing to
    // reword.
    if (event->type() == QEvent::LanguageChange && m_pPageTitleLabel)
        Retranslate();
    QMainWindow::changeEvent(event);
}

void CreateImageWdgt::ApplyPalette()
{
    // Light text (255) for themes 2 and 3, near black (19) for theme 1, black for any other code.
    const int grey = gApp.nThemeCode == 3 || gApp.nThemeCode == 2 ? 255 : gApp.nThemeCode == 1 ? 19 : 0;
    for (QLabel* l : {m_pPageTitleLabel, m_pDisksLabel, m_pVolumesLabel, m_pSegmentButton->m_pTextLabel})
        SetTextGrey(l, grey);
}

// Refilling the tiles gives them pictures of the current theme, but it also replaces each tile
// widget, so no tile pointer may be kept across this call.
void CreateImageWdgt::ApplyImages()
{
    const QString picture = ThemedImage("Res", gApp.nThemeCode, QStringLiteral("img_AdvancedSettings.png"));
    m_pSegmentButton->m_pImageLabel->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
    FillTiles();
}

bool CreateImageWdgt::CheckSourceSelected()
{
    return CheckChosen(tr("Choose a source to create an image."));
}

// ---- Destination -------------------------------------------------------------------------------

QString CreateImageWdgt::GetImageSavePath()
{
    // Call CheckSourceSelected first: it closes the segment dialog, and the sector count below
    // relies on the segment being in sectors. Without a source the result is empty and no message
    // appears.
    const DriveNode* source = gApp.pSelectedDrive;
    if (!source)
        return QString();
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        desktop = QDir::homePath();
    const QString proposed =
        desktop + QLatin1Char('/')
        + diskimage::DefaultImageName(source, QDateTime::currentDateTime(), gApp.InterfaceLocale());
    // A chooser that was set takes precedence over both dialogs; cancelling leaves the path empty.
    QString chosen;
    if (m_choose)
        chosen = m_choose(proposed);
    else if (OwnFileDialog::PlatformDialogs())
        chosen =
            QFileDialog::getSaveFileName(this, tr("Creating Media Image to Save"), proposed, QStringLiteral("(*.img)"));
    else
        chosen = OwnFileDialog::SaveFileName(tr("Creating Media Image to Save"), proposed, QStringLiteral("(*.img)"));
    const QString path = diskimage::FinishImagePath(chosen);
    if (path.isEmpty())
        return QString();
    // Measured on the finished path, so an appended suffix counts towards the limit.
    if (path.size() > diskimage::kMaxImagePathLength) {
        Notify(tr("Check File Path"), tr("Exceeded limit of file name or file location.") + QLatin1Char('\n')
                                          + tr("Please use short file name or file location to create image."));
        return QString();
    }
    // The difference is signed. A segment that ends before it starts is passed on as 0; cast
    // directly, -5 would become 18446744073709551611 sectors.
    const int64_t count = segment::EndOf(gApp.nSegmentLastSector) - gApp.nSegmentFirstSector;
    if (!CheckImageDestination(path, source, count > 0 ? uint64_t(count) : 0))
        return QString();
    return path;
}

bool CreateImageWdgt::CheckImageDestination(const QString& path, const DriveNode* source, uint64_t sectors)
{
    const diskimage::ImageDestinationCheck check = diskimage::CheckImageDestination(path, source, sectors);
    // Accepted is the one verdict that returns true; the others show a message first. A value
    // outside the listed cases reaches the final return and is refused without one.
    switch (check.verdict) {
    case DestinationVerdict::Accepted: return true;
    case DestinationVerdict::OnSource:
        Notify(
            tr("Invalid Destination"),
            source && IsDiskKind(source->kind)
                ? tr("You are trying to save the image on the disk being imaged. Select a different disk to proceed.")
                : tr("You are trying to save the image on the same partition. Select a different partition to "
                     "proceed."));
        return false;
    case DestinationVerdict::InsufficientSpace:
        // The sizes are unsigned but the formatter is given a signed number, so each is capped at
        // INT64_MAX to keep a huge value from showing as negative.
        Notify(tr("Insufficient Space"),
               tr("Insufficient space at selected destination path.") + QLatin1Char('\n') + tr("Required Space: ")
                   + gApp.FormatLargeSize(int64_t(std::min<uint64_t>(check.requiredBytes, INT64_MAX)))
                   + QStringLiteral(", ") + tr("Available Space: ")
                   + gApp.FormatLargeSize(int64_t(std::min<uint64_t>(check.availableBytes, INT64_MAX))));
        return false;
    case DestinationVerdict::Missing:
    case DestinationVerdict::NotWritable:
        Notify(tr("Invalid Destination"), tr("The selected folder cannot be written. Select a different folder."));
        return false;
    }
    return false;
}

#include "moc_CreateImageWdgt.cpp"
