/*
 * Shows four checkable tiles and keeps them in step with the choice bytes in gApp. A click reaches
 * a slot that reads the tile's new state, writes the bytes, brings the other tiles and their marks
 * into line, and finally tells the window through m_nextEnabler whether anything is chosen.
 * Separately, m_threadLoad signals the start and end of a drive refresh, which show and hide a
 * wait dialog. Pictures and text colours follow gApp.nThemeCode as it is when the setters run, so
 * they must be called again after a theme change. InitPage has to create the tiles before those
 * setters are used.
 */
#include "recovery/ui/home/WhatToRecoverWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/HomeLooks.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/home/SourceTileTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/widgets/PageFrame.h"

#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

using namespace HomeLooks;

namespace {

// Indexes of the choice bytes.
constexpr size_t kAllData = 0, kVideos = 3, kAudio = 4, kPhotos = 5;

// The picture follows the theme; under an unknown theme the path is empty and the tile keeps the
// icon it had.
void SetMark(CustomWhatToRecoverButton* tile, const char* image)
{
    const QString path = SourceTiles::ThemedImage("Res", gApp.nThemeCode, QLatin1String(image));
    if (!path.isEmpty())
        tile->m_pCheckButton->setIcon(QIcon(path));
}

// The checked state lives twice, in the tile and in its inner check button. Setting just one would
// leave the two telling different things.
void SetOn(CustomWhatToRecoverButton* tile, bool on)
{
    tile->setChecked(on);
    tile->m_pCheckButton->setChecked(on);
}

// Margins and spacing are zero so that the gaps on the page come from the explicit row and column
// sizes in InitPage. The grid has no parent yet; it gets its owner when it is added to another
// layout or installed on a widget.
QGridLayout* Grid()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

} // namespace

// QMainWindow makes itself a window even when it has a parent. Replacing the flags with the
// frameless hint alone drops that window type, so the page is embedded in its parent. The refresh
// signals are connected after InitPage; nothing here starts the thread, so no signal can come
// before the slots are ready.
WhatToRecoverWdgt::WhatToRecoverWdgt(QWidget* parent) : QMainWindow(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WhatToRecoverWidget"));
    resize(1050, 553);
    setMinimumSize(1050, 553);
    // A child of its page from the start: made a child at the end, it would
    // be moved into the window again and every part would take its look
    // once more.
    setWindowFlags(Qt::FramelessWindowHint);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);
    setWindowTitle(QString());
    InitPage();
    connect(&m_threadLoad, &QThreadLoad::OnRefreshing, this, &WhatToRecoverWdgt::OnDriveRefreshingStart);
    connect(&m_threadLoad, &QThreadLoad::OnLoading, this, &WhatToRecoverWdgt::OnDriveRefreshingEnd);
}

WhatToRecoverWdgt::~WhatToRecoverWdgt() = default;

void WhatToRecoverWdgt::InitPage()
{
    // The widgets are made without a parent and get one when the layouts that hold them are
    // installed on a widget.
    m_pWhatToRecoverLabel = new QLabel;
    const QString sheet = QStringLiteral("QPushButton{background-color: transparent; border: 0px}");
    m_pEverythingButton = new CustomWhatToRecoverButton;
    m_pVideosButton = new CustomWhatToRecoverButton;
    m_pAudioButton = new CustomWhatToRecoverButton;
    m_pPhotosButton = new CustomWhatToRecoverButton;
    for (CustomWhatToRecoverButton* tile : {m_pEverythingButton, m_pVideosButton, m_pAudioButton, m_pPhotosButton}) {
        tile->setStyleSheet(sheet);
        tile->setCheckable(true);
        tile->m_pCheckButton->setCheckable(true);
        // The tiles must be checked before UpdateSelectionIcons runs below, since it chooses the
        // mark from isChecked.
        SetOn(tile, true);
        // Reached by Tab, pressed by Space and Return.
        tile->setFocusPolicy(Qt::TabFocus);
        tile->m_pCheckButton->setFocusPolicy(Qt::TabFocus);
    }
    // Bytes 0, 3, 4 and 5 belong to the four tiles and match their checked state; bytes 1 and 2
    // have no tile here and start at 0. Building the page therefore resets an earlier choice.
    gApp.bDataTypeChoice = {1, 0, 0, 1, 1, 1};
    UpdateSelectionIcons();

    struct Wiring {
        CustomWhatToRecoverButton* tile;
        void (WhatToRecoverWdgt::*click)();
        const char* onImage;
    };
    const Wiring wiring[] = {{m_pEverythingButton, &WhatToRecoverWdgt::OnEverythingButtonClicked, nullptr},
                             {m_pVideosButton, &WhatToRecoverWdgt::OnVideosButtonClicked, nullptr},
                             {m_pAudioButton, &WhatToRecoverWdgt::OnAudioButtonClicked, nullptr},
                             {m_pPhotosButton, &WhatToRecoverWdgt::OnPhotosButtonClicked, nullptr}};
    for (const Wiring& w : wiring) {
        CustomWhatToRecoverButton* tile = w.tile;
        // The tile and its inner button both report presses, so a press on either part reaches
        // OnButtonPressed.
        connect(tile->m_pCheckButton, &MyButton::MousePressed, this, &WhatToRecoverWdgt::OnButtonPressed);
        connect(tile, &CustomWhatToRecoverButton::MousePressed, this, &WhatToRecoverWdgt::OnButtonPressed);
        connect(tile, &CustomWhatToRecoverButton::OnItemClicked, this, w.click);
        // The hover lambdas read the state when the pointer moves, not when they are connected, so
        // they show the right mark after another tile has changed this one. Passing this as
        // context ends the connection with the page.
        connect(tile, &CustomWhatToRecoverButton::OnMouseEnter, this,
                [tile] { SetMark(tile, tile->isChecked() ? "img_SelectHover.png" : "img_UnselectHover.png"); });
        connect(tile, &CustomWhatToRecoverButton::OnMouseLeave, this,
                [tile] { SetMark(tile, tile->isChecked() ? "img_Select.png" : "img_Unselect.png"); });
    }

    m_pWhatToRecoverLabel->setFont(Roboto(16));
    m_pWhatToRecoverLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pWhatToRecoverLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pWhatToRecoverLabel->setAlignment(Qt::AlignCenter);
    m_pRecoverEverythingLabel = new QLabel;
    m_pCustomizeScanLabel = new QLabel;
    for (QLabel* heading : {m_pRecoverEverythingLabel, m_pCustomizeScanLabel}) {
        heading->setFont(Roboto(12));
        heading->setFixedHeight(Sc(30));
        heading->setAlignment(Qt::AlignCenter);
        heading->setAttribute(Qt::WA_TranslucentBackground);
    }
    for (CustomWhatToRecoverButton* tile : {m_pEverythingButton, m_pVideosButton, m_pAudioButton, m_pPhotosButton}) {
        tile->m_pTextLabel->setFont(Roboto(10));
        tile->m_pTextLabel->setAttribute(Qt::WA_TranslucentBackground);
    }
    // Needs the labels and tiles from above, so it must stay below the creation of both headings.
    Retranslate();

    QGridLayout* title = Grid();
    title->addWidget(m_pWhatToRecoverLabel, 0, 0);
    // The empty second column takes the spare width, which keeps the title at its own width on the
    // left. The grids below use the same device.
    title->setColumnStretch(1, 1);
    SetTileImages();
    SetTextPalette();
    QGridLayout* heading1 = Grid();
    heading1->addWidget(m_pRecoverEverythingLabel, 0, 0);
    heading1->setColumnStretch(1, 1);
    QGridLayout* everything = Grid();
    everything->addWidget(m_pEverythingButton, 0, 0);
    everything->setColumnStretch(1, 1);
    QGridLayout* everythingBlock = Grid();
    everythingBlock->addLayout(heading1, 0, 0);
    everythingBlock->setRowMinimumHeight(1, Sc(20));
    everythingBlock->addLayout(everything, 2, 0);
    QGridLayout* heading2 = Grid();
    heading2->addWidget(m_pCustomizeScanLabel, 0, 0);
    heading2->setColumnStretch(1, 1);
    // Tiles stand in columns 0, 2 and 4 with scaled gaps in 1 and 3, in the order Photos, Audio,
    // Videos; column 5 takes the remaining width.
    QGridLayout* groups = Grid();
    groups->addWidget(m_pPhotosButton, 0, 0);
    groups->setColumnMinimumWidth(1, Sc(20));
    groups->addWidget(m_pAudioButton, 0, 2);
    groups->setColumnMinimumWidth(3, Sc(20));
    groups->addWidget(m_pVideosButton, 0, 4);
    groups->setColumnStretch(5, 1);
    QGridLayout* groupBlock = Grid();
    groupBlock->addLayout(heading2, 0, 0);
    groupBlock->setRowMinimumHeight(1, Sc(20));
    groupBlock->addLayout(groups, 2, 0);
    groupBlock->setRowMinimumHeight(3, Sc(20));
    // Odd rows 1, 3 and 5 hold the title and the two blocks, even rows 0 to 6 are gaps, and row 7
    // absorbs the extra height so that the content stays at the top.
    QGridLayout* content = Grid();
    content->setRowMinimumHeight(0, Sc(30));
    content->addLayout(title, 1, 0);
    content->setRowMinimumHeight(2, Sc(30));
    content->addLayout(everythingBlock, 3, 0);
    content->setRowMinimumHeight(4, Sc(30));
    content->addLayout(groupBlock, 5, 0);
    content->setRowMinimumHeight(6, Sc(150));
    content->setRowStretch(7, 1);

    const pageframe::Parts parts = pageframe::Frame(this, content, {}, {nullptr, false});
    m_pSpacerLabel = parts.spacer;
    m_pBackgroundLabel = parts.background;
}

// Sets texts alone and leaves choices and marks as they are, so it can run again at a language
// change.
void WhatToRecoverWdgt::Retranslate()
{
    m_pWhatToRecoverLabel->setText(tr("What To Recover"));
    m_pRecoverEverythingLabel->setText(tr("Recover Everything"));
    m_pCustomizeScanLabel->setText(tr("Customize Your Scan"));
    m_pEverythingButton->m_pTextLabel->setText(tr("All Data"));
    m_pVideosButton->m_pTextLabel->setText(tr("Videos"));
    m_pAudioButton->m_pTextLabel->setText(tr("Audio"));
    m_pPhotosButton->m_pTextLabel->setText(tr("Photos"));
}

void WhatToRecoverWdgt::SetTileImages()
{
    const struct {
        CustomWhatToRecoverButton* tile;
        const char* image;
    } rows[] = {{m_pEverythingButton, "img_Everything.png"},
                {m_pPhotosButton, "img_PhotoScan.png"},
                {m_pAudioButton, "img_AudioScan.png"},
                {m_pVideosButton, "img_VideoScan.png"}};
    for (const auto& row : rows) {
        // An unknown theme gives an empty path, and the tile then keeps its former picture instead
        // of losing it.
        const QString path = SourceTiles::ThemedImage("Res", gApp.nThemeCode, QLatin1String(row.image));
        if (!path.isEmpty())
            row.tile->m_pIconLabel->setPixmap(QPixmap(path));
    }
}

// Uses the marks without hover, even for a tile under the pointer; the next enter event brings the
// hover mark back.
void WhatToRecoverWdgt::UpdateSelectionIcons()
{
    for (CustomWhatToRecoverButton* tile : {m_pEverythingButton, m_pVideosButton, m_pAudioButton, m_pPhotosButton})
        SetMark(tile, tile->isChecked() ? "img_Select.png" : "img_Unselect.png");
}

void WhatToRecoverWdgt::SetTextPalette()
{
    int heading = 0, tileText = 0;
    switch (gApp.nThemeCode) {
    case 3: case 2: heading = tileText = 255; break;
    case 1: heading = 19; tileText = 0; break;
    // Leaves before a label is touched, so an unknown theme keeps the present colours.
    default: return;
    }
    for (QLabel* label : {m_pWhatToRecoverLabel, m_pRecoverEverythingLabel, m_pCustomizeScanLabel})
        SetGrey(label, heading, false);
    for (CustomWhatToRecoverButton* tile : {m_pEverythingButton, m_pVideosButton, m_pAudioButton, m_pPhotosButton})
        SetGrey(tile->m_pTextLabel, tileText, true);
}

void WhatToRecoverWdgt::OnEverythingButtonClicked()
{
    // The state is read as the result of the click, so the signal has to come after the tile has
    // toggled.
    const bool on = m_pEverythingButton->isChecked();
    const uint8_t value = on ? 1 : 0;
    // The groups copy All Data in both directions. Switching it off clears four bytes, and
    // UpdateNextButton then reports that nothing is chosen.
    for (size_t index : {kAllData, kVideos, kAudio, kPhotos})
        gApp.bDataTypeChoice[index] = value;
    for (CustomWhatToRecoverButton* tile : {m_pVideosButton, m_pAudioButton, m_pPhotosButton}) {
        SetOn(tile, on);
        SetMark(tile, on ? "img_Select.png" : "img_Unselect.png");
    }
    // The pointer is still on the All Data tile.
    SetMark(m_pEverythingButton, on ? "img_Select.png" : "img_UnselectHover.png");
    UpdateNextButton();
}

// Keeps All Data equal to "three groups chosen". With everything on, a click on Audio clears byte
// 4 and with it byte 0, unchecks All Data and leaves bytes 3 and 5 at 1, so Next stays enabled. A
// second click on Audio sets byte 4, and All Data comes back on.
void WhatToRecoverWdgt::OnGroupClicked(CustomWhatToRecoverButton* tile, size_t index)
{
    const bool on = tile->isChecked();
    // Has to be written before the three groups are compared, or All Data would follow the state
    // before the click.
    gApp.bDataTypeChoice[index] = on ? 1 : 0;
    const bool all = gApp.bDataTypeChoice[kVideos] && gApp.bDataTypeChoice[kAudio] && gApp.bDataTypeChoice[kPhotos];
    gApp.bDataTypeChoice[kAllData] = all ? 1 : 0;
    SetOn(m_pEverythingButton, all);
    SetMark(tile, on ? "img_Select.png" : "img_Unselect.png");
    SetMark(m_pEverythingButton, all ? "img_Select.png" : "img_Unselect.png");
    UpdateNextButton();
}

void WhatToRecoverWdgt::OnVideosButtonClicked()
{
    OnGroupClicked(m_pVideosButton, kVideos);
}

void WhatToRecoverWdgt::OnAudioButtonClicked()
{
    OnGroupClicked(m_pAudioButton, kAudio);
}

void WhatToRecoverWdgt::OnPhotosButtonClicked()
{
    OnGroupClicked(m_pPhotosButton, kPhotos);
}

void WhatToRecoverWdgt::UpdateNextButton()
{
    const bool any = gApp.bDataTypeChoice[kAllData] || gApp.bDataTypeChoice[kVideos] || gApp.bDataTypeChoice[kAudio]
                  || gApp.bDataTypeChoice[kPhotos];
    // Calling an empty std::function throws, and a click may come before an enabler is set.
    // InitPage does not report either, so the window first hears from this page at a click.
    if (m_nextEnabler)
        m_nextEnabler(any);
}

void WhatToRecoverWdgt::OnButtonPressed()
{
    RaiseOpenPopups();
}

void WhatToRecoverWdgt::OnDriveRefresh()
{
    // A request is dropped, not queued, while the page is hidden or a run is still going.
    if (isVisible() && !m_threadLoad.isRunning())
        m_threadLoad.start(QThread::InheritPriority);
}

void WhatToRecoverWdgt::OnDriveRefreshingStart()
{
    // The page may have been left between the start of the thread and this signal; no dialog is
    // then shown over another page.
    if (!isVisible())
        return;
    // The previous dialog is passed in and the returned one kept for OnDriveRefreshingEnd. Without
    // a centre provider the dialog is placed by the window's geometry.
    m_pRefreshDlg = ShowRefreshWait(m_pRefreshDlg, this, m_centre ? m_centre() : window()->geometry(),
                                    tr("Refreshing drive list, Please wait..."), tr("Refreshing drive"));
}

void WhatToRecoverWdgt::OnDriveRefreshingEnd()
{
    // A dialog is closed even when the page was left meanwhile.
    if (m_pRefreshDlg) {
        // The dialog is hidden, not deleted, so the pointer stays usable for the next refresh. It
        // is a QPointer and turns null if the dialog is destroyed elsewhere, which the test above
        // covers.
        m_pRefreshDlg->StopAnimation();
        m_pRefreshDlg->hide();
    }
}

void WhatToRecoverWdgt::keyPressEvent(QKeyEvent* event)
{
    // The base class comes first because its handler sets the accepted flag itself and would undo
    // the decision below. Space is then left to the parent widget, while other keys stop here.
    QMainWindow::keyPressEvent(event);
    if (event->key() == Qt::Key_Space)
        event->ignore();
    else
        event->accept();
}

void WhatToRecoverWdgt::changeEvent(QEvent* event)
{
    // m_pPhotosButton is null until InitPage has made the tiles, so an earlier language change
    // goes to the base class alone and no text is set on missing labels.
    if (event->type() == QEvent::LanguageChange && m_pPhotosButton) {
        setWindowTitle(QString());
        Retranslate();
    }
    QMainWindow::changeEvent(event);
}

#include "moc_WhatToRecoverWdgt.cpp"
