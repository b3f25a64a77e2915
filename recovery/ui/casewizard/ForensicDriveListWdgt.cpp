#include "recovery/ui/casewizard/ForensicDriveListWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/home/SourceTileTables.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

using namespace imagingui;
using namespace SourceTiles;

namespace {

void SetupList(CustomListWidget* list)
{
    list->setAutoFillBackground(true);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->setContentsMargins(0, 0, 0, 0);
}

// The label of a list with the list under it, as one section.
QGridLayout* Section(QLabel* label, CustomListWidget* list)
{
    auto* listGrid = new QGridLayout;
    listGrid->addWidget(list, 0, 0);
    listGrid->setColumnMinimumWidth(0, Sc(762));
    listGrid->setColumnStretch(0, 1);
    listGrid->setRowStretch(0, 1);
    auto* section = new QGridLayout;
    section->addWidget(label, 0, 0, Qt::AlignLeft);
    section->setRowMinimumHeight(1, Sc(10));
    section->addLayout(listGrid, 2, 0, Qt::AlignLeft);
    auto* outer = new QGridLayout;
    outer->addLayout(section, 0, 0);
    outer->setColumnStretch(0, 1);
    for (QGridLayout* g : {listGrid, section, outer}) {
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(0);
    }
    return outer;
}

} // namespace

ForensicDriveListWdgt::ForensicDriveListWdgt(QWidget* parent) : DriveTilePage("ForensicDriveListWidget", 23, parent)
{
    CreateWidgets();
    ApplyPalette();
    ApplyScrollBarStyle();
    ApplyImages();
    Retranslate();
    setWindowFlags(Qt::FramelessWindowHint);
}

void ForensicDriveListWdgt::CreateWidgets()
{
    m_pCaseTitleLabel = NewLabel("CaseTitleLabel", 30, 16);
    m_pCaseTitleLabel->setAlignment(Qt::AlignCenter);
    m_pDescriptionLabel = NewLabel("DescriptionLabel", 30, 10);
    m_pDescriptionLabel->setWordWrap(true);
    m_pConnectedDrivesLabel = NewLabel("ConnectedDrivesLabel", 24, 12);
    m_pConnectedDrivesLabel->setAlignment(Qt::AlignCenter);
    m_pPhysicalDisksLabel = NewLabel("PhysicalDisksLabel", 24, 12);
    m_pPhysicalDisksLabel->setAlignment(Qt::AlignCenter);
    SetupList(m_pVolumeList);
    SetupList(m_pDiskList);
    m_pSegmentButton->setStyleSheet(
        QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 1px;}"));
    SetSegmentButtonSize();

    auto* title = new QGridLayout;
    title->addWidget(m_pCaseTitleLabel, 0, 0);
    title->setColumnStretch(1, 1);
    auto* buttonRow = new QGridLayout;
    buttonRow->addWidget(m_pSegmentButton, 0, 0, Qt::AlignLeft);
    buttonRow->setRowMinimumHeight(0, Sc(30));
    buttonRow->setColumnStretch(1, 1);

    auto* content = new QGridLayout;
    content->setRowMinimumHeight(0, Sc(30));
    content->addLayout(title, 1, 0);
    content->setRowMinimumHeight(2, Sc(10));
    content->addWidget(m_pDescriptionLabel, 3, 0);
    content->setRowMinimumHeight(4, Sc(10));
    content->addLayout(Section(m_pConnectedDrivesLabel, m_pVolumeList), 5, 0);
    content->addLayout(Section(m_pPhysicalDisksLabel, m_pDiskList), 6, 0);
    content->setRowStretch(7, 1);
    content->addLayout(buttonRow, 8, 0);
    content->setRowMinimumHeight(9, Sc(40));

    SetContent(content, {title, buttonRow});
}

void ForensicDriveListWdgt::SetSegmentButtonSize()
{
    int width = 180;
    if (gApp.bLangDE)
        width = 236;
    else if (gApp.bLangFR || gApp.bLangIT || gApp.bLangES)
        width = 246;
    else if (gApp.bLangJA)
        width = 200;
    else if (gApp.bLangDU)
        width = 236;
    else if (gApp.bLangBR)
        width = 246;
    else if (gApp.bLangHI)
        width = 200;
    // Never narrower than its caption in the font we ship.
    const int text =
        m_pSegmentButton->m_pTextLabel->fontMetrics().horizontalAdvance(m_pSegmentButton->m_pTextLabel->text())
        + Sc(40);
    m_pSegmentButton->setFixedSize(std::max(Sc(width), text), Sc(30));
}

void ForensicDriveListWdgt::Retranslate()
{
    setWindowTitle(QString());
    m_pCaseTitleLabel->setText(tr("Create New Case"));
    m_pDescriptionLabel->setText(tr("Select evidence drive to create a new case."));
    m_pConnectedDrivesLabel->setText(tr("Connected Drives"));
    m_pPhysicalDisksLabel->setText(tr("Physical Disks"));
    m_pVolumeList->setAccessibleName(m_pConnectedDrivesLabel->text());
    m_pDiskList->setAccessibleName(m_pPhysicalDisksLabel->text());
    m_pSegmentButton->m_pTextLabel->setText(tr("Select Disk Segment"));
    m_pSegmentButton->setAccessibleName(tr("Select Disk Segment"));
    SetSegmentButtonSize();
}

void ForensicDriveListWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pCaseTitleLabel)
        Retranslate();
    QMainWindow::changeEvent(event);
}

void ForensicDriveListWdgt::ApplyPalette()
{
    const int grey = gApp.nThemeCode == 3 || gApp.nThemeCode == 2 ? 255 : 19;
    for (QLabel* l : {m_pCaseTitleLabel, m_pDescriptionLabel, m_pConnectedDrivesLabel, m_pPhysicalDisksLabel})
        SetTextGrey(l, grey);
}

void ForensicDriveListWdgt::ApplyImages()
{
    const QString picture = ThemedImage("Res", gApp.nThemeCode, QStringLiteral("img_AdvancedSettings.png"));
    m_pSegmentButton->m_pImageLabel->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
    SetTextGrey(m_pSegmentButton->m_pTextLabel, gApp.nThemeCode == 3 || gApp.nThemeCode == 2 ? 255 : 0);
}

bool ForensicDriveListWdgt::CheckSourceSelected()
{
    return CheckChosen(tr("Choose an evidence to create case."));
}

#include "moc_ForensicDriveListWdgt.cpp"
