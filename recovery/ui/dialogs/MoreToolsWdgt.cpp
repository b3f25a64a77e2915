/*
 * Shows a frameless panel of tool tiles, and on a click shrinks the panel away before starting the
 * chosen tool. The constructor builds the tiles from one table, and ShowToolGroups decides by
 * product which are shown and then has them placed. A click does not act at once: it stores the
 * tool and starts a timer, whose ticks reduce the panel until it closes, hands the keyboard back
 * and runs the stored action. That action opens a document or starts another program, and in the
 * second case this one quits. While the panel is shown, a filter on the whole application also
 * lets it take Escape and Tab from the windows beneath it.
 */
#include "recovery/ui/dialogs/MoreToolsWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/app/ShellHelpers.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/WindowShape.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

// One row per tile: the Qt object names of its three widgets, the tool it stands for and the point
// size of its button font. Texts and clicks find a tile by tool, but ApplyGeometry goes by
// position and treats the first three rows apart from the rest, so the row order matters.
struct TileForm {
    const char* box;
    const char* button;
    const char* label;
    int tool;
    int buttonPoints;
};

// The tiles in the order of the form; the six after Video Repair take the
// tile places in this order when they are shown.
constexpr TileForm kTileForms[MoreToolsWdgt::kTileCount] = {
    {"DriveMonitorGroupBox", "DriveMonitorButton", "DriveMonitorLabel", MoreToolsWdgt::kDriveMonitor, 10},
    {"PhotoRepairGroupBox", "PhotoRepairButton", "PhotoRepairLabel", MoreToolsWdgt::kPhotoRepair, 10},
    {"VideoRepairGroupBox", "VideoRepairButton", "VideoRepairLabel", MoreToolsWdgt::kVideoRepair, 10},
    {"ExtractorBackUpWindowsGroupBox", "ExtractorforWindowsBackupButton", "ExtractorforWindowsBackupLabel",
     MoreToolsWdgt::kExtractorBackup, 9},
    {"iPhoneRecoveryGroupBox", "iPhoneRecoveryButton", "iPhoneRecoveryLabel", MoreToolsWdgt::kIPhoneRecovery, 9},
    {"AndroidRecoveryGroupBox", "AndroidRecoveryButton", "AndroidRecoveryLabel", MoreToolsWdgt::kAndroidRecovery,
     9},
    {"WindowsPasswordRecoveryGroupBox", "WindowsPasswordRecoveryButton", "WindowsPasswordRecoveryLabel",
     MoreToolsWdgt::kWindowsPassword, 9},
    {"ServerPasswordGroupBox", "ServerPasswordButton", "ServerPasswordLabel", MoreToolsWdgt::kServerPassword, 9},
    {"RemoteImagingGroupBox", "RemoteImagingButton", "RemoteImagingLabel", MoreToolsWdgt::kRemoteImaging, 9},
};

// Frame and tile gradients (top, bottom) under Vibrant, by page id.
struct PageGradients {
    // An initializer_list merely refers to its numbers. The arrays behind this table last as long
    // as the table; a row built inside a function must not outlive that function.
    std::initializer_list<int> pages;
    const char* frameTop;
    const char* frameBottom;
    const char* tileTop;
    const char* tileBottom;
};
// Pages may share a row, as 2, 10 and 11 do. A page id listed nowhere, such as 16, gets no new
// colours.
const PageGradients kVibrantGradients[] = {
    {{1}, "#614877", "#2F3262", "#6A5E8E", "#54507E"},
    {{2, 10, 11}, "#297070", "#2B3162", "#48788C", "#435E7F"},
    {{3}, "#2894A5", "#1D2C57", "#27879B", "#254C68"},
    {{4}, "#97587A", "#3B3161", "#A46688", "#4B3651"},
    {{5, 12}, "#819473", "#30699F", "#98B286", "#5894CC"},
    {{6}, "#916DC5", "#292A48", "#8C6FB8", "#343154"},
    {{7}, "#3D598B", "#2B3062", "#526697", "#4A5487"},
    {{8}, "#8E4647", "#2D3061", "#895D70", "#695275"},
    {{9}, "#5475B8", "#282C51", "#7693D4", "#374D81"},
    {{13, 14}, "#5E7442", "#363E29", "#A0AF89", "#414E2C"},
    {{15, 20, 27, 28}, "#1E659B", "#002947", "#2478B7", "#003B68"},
    {{17}, "#3C8B86", "#17554E", "#68B5B0", "#1D605B"},
    {{18}, "#8981B5", "#6381B5", "#A49CD2", "#5875AB"},
    {{19}, "#89AF77", "#296050", "#9EC48B", "#2D6452"},
    {{23}, "#6E493F", "#2C4747", "#8A5C4E", "#324340"},
};

// The gradient sheet of one widget kind; the selector keeps it off the
// texts and buttons inside.
QString GradientSheet(const char* selector, const char* top, const char* bottom)
{
    // For "QGroupBox", "#4A4A4A" and "#202020" this gives a QGroupBox rule running from #4A4A4A at
    // the top to #202020 at the bottom; x1 and x2 are equal, so the colour changes vertically.
    return QStringLiteral("%1{border:0px;background-color: qlineargradient( x1:0 y1:0, x2:0 y2:1, stop:0 %2, "
                          "stop:1 %3);}")
        .arg(QLatin1String(selector), QLatin1String(top), QLatin1String(bottom));
}

// Names the picture folder of the theme. Theme 3, the one with the Vibrant gradients above, uses
// the folder Rainbow. An empty result tells SetButtonStyle that there is no picture to use.
QString MoreToolsWdgtThemeFolder()
{
    switch (gApp.nThemeCode) {
    case 3: return QStringLiteral("Rainbow");
    case 2: return QStringLiteral("Dark");
    case 1: return QStringLiteral("Light");
    default: return QString();
    }
}

} // namespace

MoreToolsWdgt::MoreToolsWdgt(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MoreToolsWdgt"));
    resize(kFullWidth, 550);
    centralwidget = new QWidget(this);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    OptionsFrame = new QFrame(centralwidget);
    OptionsFrame->setObjectName(QStringLiteral("OptionsFrame"));
    OptionsFrame->setMinimumSize(kFullWidth, 550);
    OptionsFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    OptionsFrame->setFrameShape(QFrame::NoFrame);
    CloseButton = new QPushButton(OptionsFrame);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setFont(QFont(QStringLiteral("Roboto"), 10));
    label = new QLabel(OptionsFrame);
    label->setObjectName(QStringLiteral("label"));
    frame = new QFrame(OptionsFrame);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    // m_tiles and kTileForms share their index, so tile i takes its names, tool and font size from
    // row i. The later calls look tiles up by tool and use the result unchecked, so this loop must
    // come before them.
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        const TileForm& form = kTileForms[i];
        Tile& tile = m_tiles[i];
        tile.tool = form.tool;
        tile.box = new QGroupBox(OptionsFrame);
        tile.box->setObjectName(QLatin1String(form.box));
        tile.box->setTitle(QString());
        tile.button = new QPushButton(tile.box);
        tile.button->setObjectName(QLatin1String(form.button));
        tile.button->setFont(QFont(QStringLiteral("Roboto"), form.buttonPoints));
        tile.label = new QLabel(tile.box);
        tile.label->setObjectName(QLatin1String(form.label));
        tile.label->setWordWrap(true);
        tile.label->setFont(QFont(QStringLiteral("Roboto"), 10));
    }
    setCentralWidget(centralwidget);
    RetranslateUi();

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    WindowShape::MakeSeeThrough(this); // its rounded corners
    // A sheet without a selector applies to the child widgets too. This is how OptionsFrame gets
    // its rounded corners, since its own gradient sheet sets no radius.
    setStyleSheet(QStringLiteral("border: 0px;border-top-left-radius: 10px;border-top-right-radius: 10px;"
                                 "border-bottom-left-radius: 10px;border-bottom-right-radius: 10px;"));
    // This first placing happens before the shown tiles are decided; ShowToolGroups at the end of
    // the constructor places them again.
    ApplyGeometry();
    // The button filters serve the mouse presses handled in eventFilter. Keys meant for other
    // windows come through the application-wide filter, which showEvent installs.
    CloseButton->installEventFilter(this);
    for (const Tile& tile : m_tiles)
        tile.button->installEventFilter(this);
    SetButtonStyle();
    for (const Tile& tile : m_tiles) {
        tile.box->setAttribute(Qt::WA_TranslucentBackground);
        tile.label->setAttribute(Qt::WA_TranslucentBackground);
    }
    label->setAttribute(Qt::WA_TranslucentBackground);
    frame->setAttribute(Qt::WA_TranslucentBackground);
    SetTextPalette();
    label->setFont(QFont(QStringLiteral("Roboto"), 12));

    // A repeating timer: it ticks until OnOptionsTimer stops it at the end of the shrinking.
    m_closingTimer = new QTimer(this);
    m_closingTimer->setInterval(kStepMs);
    connect(m_closingTimer, &QTimer::timeout, this, &MoreToolsWdgt::OnOptionsTimer);
    connect(CloseButton, &QPushButton::clicked, this, &MoreToolsWdgt::OnClose);
    // The panel can be closed without this button, since Escape leads to OnClose as well.
    CloseButton->hide();
    connect(TileButton(kDriveMonitor), &QPushButton::clicked, this, &MoreToolsWdgt::OnDriveMonitor);
    connect(TileButton(kPhotoRepair), &QPushButton::clicked, this, &MoreToolsWdgt::OnPhotoRepair);
    connect(TileButton(kVideoRepair), &QPushButton::clicked, this, &MoreToolsWdgt::OnVideoRepair);
    connect(TileButton(kExtractorBackup), &QPushButton::clicked, this, &MoreToolsWdgt::OnExtractorBackup);
    connect(TileButton(kIPhoneRecovery), &QPushButton::clicked, this, &MoreToolsWdgt::OniPhoneRecovery);
    connect(TileButton(kAndroidRecovery), &QPushButton::clicked, this, &MoreToolsWdgt::OnAndroidRecovery);
    connect(TileButton(kWindowsPassword), &QPushButton::clicked, this, &MoreToolsWdgt::OnWindowsPassword);
    connect(TileButton(kServerPassword), &QPushButton::clicked, this, &MoreToolsWdgt::OnServerPassword);
    connect(TileButton(kRemoteImaging), &QPushButton::clicked, this, &MoreToolsWdgt::OnRemoteImaging);
    ShowToolGroups();
}

// Like the two lookups after it, this searches by tool id, not by position, and gives null for an
// id that has no tile.
QGroupBox* MoreToolsWdgt::TileBox(int tool) const
{
    for (const Tile& tile : m_tiles)
        if (tile.tool == tool)
            return tile.box;
    return nullptr;
}

QPushButton* MoreToolsWdgt::TileButton(int tool) const
{
    for (const Tile& tile : m_tiles)
        if (tile.tool == tool)
            return tile.button;
    return nullptr;
}

QLabel* MoreToolsWdgt::TileLabel(int tool) const
{
    for (const Tile& tile : m_tiles)
        if (tile.tool == tool)
            return tile.label;
    return nullptr;
}

// The names are used in tile labels, accessible names and error messages. An unknown id gives an
// empty name.
QString MoreToolsWdgt::ToolName(int tool) const
{
    switch (tool) {
    case kDriveMonitor: return tr("Drive Monitor");
    case kPhotoRepair: return tr("Photo Repair");
    case kVideoRepair: return tr("Video Repair");
    case kExtractorBackup: return tr("Veltran Backup Extractor");
    case kIPhoneRecovery: return tr("Veltran iOS Examiner");
    case kAndroidRecovery: return tr("Veltran Android Examiner");
    case kWindowsPassword: return tr("Veltran Windows Password Recovery");
    case kServerPassword: return tr("Veltran Server Password Recovery");
    case kRemoteImaging: return tr("Veltran Remote Imaging");
    default: return QString();
    }
}

// Runs in the constructor and again on a language change, so whatever text it sets must be
// complete each time, the accessible names included.
void MoreToolsWdgt::RetranslateUi()
{
    CloseButton->setText(tr("Close"));
    label->setText(tr("More Tools"));
    setAccessibleName(label->text());
    TileButton(kDriveMonitor)->setText(tr("Drive Monitor"));
    TileButton(kPhotoRepair)->setText(tr("Photo Repair"));
    TileButton(kVideoRepair)->setText(tr("Video Repair"));
    TileLabel(kDriveMonitor)->setText(tr("<html><head/><body><p>Check the health of your disk.</p></body></html>"));
    TileLabel(kPhotoRepair)->setText(tr("<html><head/><body><p>Repair corrupt photos.</p></body></html>"));
    TileLabel(kVideoRepair)->setText(tr("<html><head/><body><p>Repair corrupt videos.</p></body></html>"));
    const QString productParagraph = QStringLiteral(
        "<html><head/><body><p><span style=\" font-family:'Calibri','sans-serif'; font-size:11pt;\">%1</span></p>"
        "</body></html>");
    // The names are escaped before they go into the rich text, so that a character such as & or <
    // in a translation is shown and not read as markup.
    for (int tool : {kExtractorBackup, kIPhoneRecovery, kAndroidRecovery, kWindowsPassword, kServerPassword}) {
        TileButton(tool)->setText(tr("Start Now"));
        TileLabel(tool)->setText(productParagraph.arg(ToolName(tool).toHtmlEscaped()));
    }
    TileButton(kRemoteImaging)->setText(tr("Start Now"));
    TileLabel(kRemoteImaging)->setText(QStringLiteral("<html><head/><body><p>%1</p></body></html>")
                                           .arg(ToolName(kRemoteImaging).toHtmlEscaped()));
    // A button that reads its tool's name is named so; a "Start Now" one
    // says what it starts.
    for (const Tile& tile : m_tiles)
        tile.button->setAccessibleName(tile.button->text() == ToolName(tile.tool)
                                           ? tile.button->text()
                                           : tile.button->text() + QStringLiteral(": ") + ToolName(tile.tool));
}

// The placing at the end depends on which boxes are hidden, so it has to follow the loop.
void MoreToolsWdgt::ShowToolGroups()
{
    const bool dataRecovery = gApp.nProductCode == kProductDataRecovery;
    for (const Tile& tile : m_tiles) {
        // Photo Repair and Video Repair are shown for each product, Drive Monitor for the
        // data-recovery product alone; the six other tiles are hidden.
        bool shown = tile.tool == kPhotoRepair || tile.tool == kVideoRepair;
        if (tile.tool == kDriveMonitor)
            shown = dataRecovery;
        tile.box->setVisible(shown);
        tile.button->setVisible(shown);
        tile.label->setVisible(shown);
    }
    ApplyGeometry();
}

void MoreToolsWdgt::ApplyGeometry()
{
    using namespace DialogGeometry;
    const DialogLayout& table = kMoreToolsWdgt;
    // The layout row goes first, so the moves at the end override the tile positions it may have
    // set.
    ApplyLayoutRow(this, table, RowFor(table, CurrentInterfaceLanguage()));

    // Tile places: the shown "Start Now" tiles take places 1 to 6 in the
    // form's order; otherwise Drive Monitor (data-recovery product only),
    // Photo Repair and Video Repair fill the first places.
    QList<QGroupBox*> order;
    // isHidden() reports the tile's own setting. isVisible() would also be false while the panel
    // itself is not on screen, as during the constructor.
    bool startNowShown = false;
    for (size_t i = 3; i < m_tiles.size(); ++i)
        startNowShown = startNowShown || !m_tiles[i].box->isHidden();
    if (startNowShown) {
        // One shown tile is enough for all six to be given places; a hidden one among them leaves
        // its place empty.
        for (size_t i = 3; i < m_tiles.size(); ++i)
            order << m_tiles[i].box;
    } else {
        // Without Drive Monitor the list starts with Photo Repair, which then moves to the first
        // place, so no gap is left.
        if (gApp.nProductCode == kProductDataRecovery)
            order << TileBox(kDriveMonitor);
        order << TileBox(kPhotoRepair) << TileBox(kVideoRepair);
    }
    // The limit of 6 keeps the index within the six tile places whatever the length of the list.
    for (int i = 0; i < order.size() && i < 6; ++i)
        order[i]->move(ScaledPixels(kMoreToolsSlots[i].x), ScaledPixels(kMoreToolsSlots[i].y));
}

// Reads the theme when called, so it has to be called again for a new theme to reach the buttons.
// Without a picture folder the tile buttons get an empty sheet, which removes one set before.
void MoreToolsWdgt::SetButtonStyle()
{
    const QString folder = MoreToolsWdgtThemeFolder();
    QString sheet;
    if (!folder.isEmpty()) {
        const QString colour = gApp.nThemeCode == 1 ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF");
        const QString image = QStringLiteral(":/images/Res/%1/img_Button.png").arg(folder);
        // Both values are filled in by one arg() call, which replaces each occurrence of %1 and
        // %2. Pressed and checked use the same picture and colour as the normal state, so the
        // button does not change its look.
        sheet = QStringLiteral("QPushButton{background-color: transparent; border: 0px;color:%1;border-radius: 5px;}"
                               "QPushButton{border-image: url(%2);color:%1}"
                               "QPushButton:pressed { border-image: url(%2);color:%1}"
                               "QPushButton:checked { border-image: url(%2);color:%1}")
                    .arg(colour, image);
    }
    for (const Tile& tile : m_tiles)
        tile.button->setStyleSheet(sheet);
    CloseButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
}

void MoreToolsWdgt::SetTextPalette()
{
    // Theme 1 gets dark grey text, the others white. The disabled group is set as well, so a
    // disabled label keeps the same colour.
    const QColor colour = gApp.nThemeCode == 1 ? QColor(80, 80, 80) : QColor(255, 255, 255);
    QList<QLabel*> labels{label};
    for (const Tile& tile : m_tiles)
        labels << tile.label;
    for (QLabel* text : labels) {
        QPalette palette = text->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, colour);
        text->setPalette(palette);
    }
}

// The constructor sets no gradients, so the caller has to pass the page id here, and again when
// the page or the theme changes. The page matters under theme 3 alone; themes 1 and 2 use fixed
// colours.
void MoreToolsWdgt::SetBackgroundForPage(int pageId)
{
    const char *frameTop = nullptr, *frameBottom = nullptr, *tileTop = nullptr, *tileBottom = nullptr;
    switch (gApp.nThemeCode) {
    case 2: frameTop = "#343434", frameBottom = "#141414", tileTop = "#4A4A4A", tileBottom = "#202020"; break;
    case 1: frameTop = "#F2F2F2", frameBottom = "#D9D9D9", tileTop = "#F2F2F2", tileBottom = "#C4C4C4"; break;
    case 3:
        // Page 10 matches the row {2, 10, 11} and gets #297070 to #2B3162 for the frame. The
        // search runs on after a match, which does no harm because no page id appears twice.
        for (const PageGradients& row : kVibrantGradients)
            for (int page : row.pages)
                if (page == pageId) {
                    frameTop = row.frameTop, frameBottom = row.frameBottom;
                    tileTop = row.tileTop, tileBottom = row.tileBottom;
                }
        break;
    default: break;
    }
    // The four colours are set together, so testing one is enough. With no match, the sheets set
    // earlier stay in place.
    if (!frameTop)
        return;
    // The object name is needed in the selector: QLabel derives from QFrame, so a plain QFrame
    // rule would paint the gradient behind the labels too.
    OptionsFrame->setStyleSheet(GradientSheet("QFrame#OptionsFrame", frameTop, frameBottom));
    for (const Tile& tile : m_tiles)
        tile.box->setStyleSheet(GradientSheet("QGroupBox", tileTop, tileBottom));
}

// ---- Closing ---------------------------------------------------------------------------

void MoreToolsWdgt::CloseAndRunTool(int tool)
{
    // Shrinking starts from the full scaled size, not from the current one. Another call during
    // the closing starts it over and replaces the stored tool, which is why the Escape handlers
    // first check whether the timer is active.
    m_currentWidth = ScaledPixels(kFullWidth);
    m_currentHeight = ScaledPixels(kFullHeight);
    m_pendingAction = tool;
    m_closingTimer->start(kStepMs);
}

void MoreToolsWdgt::OnClose()
{
    // Takes the same shrinking path as a tool, but RunAction does nothing for this value.
    CloseAndRunTool(kCloseOnly);
}

void MoreToolsWdgt::OnDriveMonitor()
{
    // The same product test that decides whether the tile is shown.
    if (gApp.nProductCode == kProductDataRecovery)
        CloseAndRunTool(kDriveMonitor);
}

void MoreToolsWdgt::OnVideoRepair() { CloseAndRunTool(kVideoRepair); }
void MoreToolsWdgt::OnPhotoRepair() { CloseAndRunTool(kPhotoRepair); }
void MoreToolsWdgt::OnExtractorBackup() { CloseAndRunTool(kExtractorBackup); }
void MoreToolsWdgt::OniPhoneRecovery() { CloseAndRunTool(kIPhoneRecovery); }
void MoreToolsWdgt::OnAndroidRecovery() { CloseAndRunTool(kAndroidRecovery); }
void MoreToolsWdgt::OnWindowsPassword() { CloseAndRunTool(kWindowsPassword); }
void MoreToolsWdgt::OnServerPassword() { CloseAndRunTool(kServerPassword); }
void MoreToolsWdgt::OnRemoteImaging() { CloseAndRunTool(kRemoteImaging); }

QWidget* MoreToolsWdgt::MainWindow() const
{
    // The panel is a window of its own, so its own window() would be the panel itself; the search
    // has to start at the parent. Without a parent the result is null, which the callers test for.
    return parentWidget() ? parentWidget()->window() : nullptr;
}

void MoreToolsWdgt::OnOptionsTimer()
{
    const float scale = gApp.fScaleFactor;
    // The step grows with the scale, so closing takes about the same number of ticks on a scaled
    // screen. The width and height are cut to whole pixels on each tick.
    m_currentWidth = int(float(m_currentWidth) - float(kStepPixels) * scale);
    m_currentHeight = int(float(m_currentHeight) - float(kStepPixels) * scale);
    int right = 0, top = 0;
    if (const QWidget* main = MainWindow()) {
        // The main window's position is read anew on each tick, so the shrinking panel follows it
        // when it moves.
        right = main->x() + main->width();
        top = int(float(main->y()) + 10.0f * scale);
    } else {
        // The margin added here is taken off again by move(), which keeps the right edge still. At
        // scale 1, x 300 and width 400 give right 710; with a new width of 380 the panel moves to
        // 320, and its edge is at 700 as before.
        right = x() + width() + int(10.0f * scale);
        top = y();
    }
    // The height alone decides when the shrinking ends; the width is held at 0 in case it runs out
    // first.
    if (m_currentHeight > 0) {
        const int width = qMax(m_currentWidth, 0);
        setFixedSize(width, m_currentHeight);
        OptionsFrame->setFixedSize(width, m_currentHeight);
        // With the main window at x 100, 1000 wide, scale 1.5 and a panel width of 400, right is
        // 1100 and the panel moves to 1100 - 400 - 15 = 685.
        move(int(float(right - width) - 10.0f * scale), top);
        return;
    }
    setFixedSize(0, 0);
    OptionsFrame->setFixedSize(0, 0);
    move(int(float(right) - 10.0f * scale), top);
    // Has to be read before close(), since a closed panel is no longer the active window.
    const bool active = QApplication::activeWindow() == this;
    close();
    // The timer is stopped before the action runs: the action may open a modal box, whose event
    // loop would otherwise deliver further ticks.
    m_closingTimer->stop();
    HandFocusBack(active);
    // The stored action is taken out and reset before it runs, so it cannot be carried out a
    // second time by a later close.
    const int action = m_pendingAction;
    m_pendingAction = kCloseOnly;
    RunAction(action);
}

// The two password tools open a document in the program folder; every other tool is a program to
// start.
void MoreToolsWdgt::RunAction(int action)
{
    switch (action) {
    case kCloseOnly: return;
    case kWindowsPassword: OpenDocument(QStringLiteral("Windows_Password.pdf"), action); return;
    case kServerPassword: OpenDocument(QStringLiteral("Server_Password.pdf"), action); return;
    default: StartProgram(action); return;
    }
}

// The program starts first; only when it runs does the recovery program hide
// its window and quit, so that a missing program leaves it usable.
void MoreToolsWdgt::StartProgram(int tool)
{
    if (!LaunchSiblingTool(kSiblingKindRepair, tool)) {
        ReportMissing(tr("%1 could not be started. It is not installed in the folder of this program.")
                          .arg(ToolName(tool)));
        return;
    }
    if (QWidget* main = MainWindow())
        main->hide();
    // exit() tells the event loop to stop and then returns, so the callers above still finish
    // normally before the program ends.
    QCoreApplication::exit(0);
}

void MoreToolsWdgt::OpenDocument(const QString& fileName, int tool)
{
    // The folder stored at application level is preferred; when it is empty, the folder of the
    // running executable is used.
    const QString folder = gApp.strAppDir.isEmpty() ? QCoreApplication::applicationDirPath() : gApp.strAppDir;
    const QString path = folder + QLatin1Char('/') + fileName;
    // isFile() is false for a missing path and for a directory of that name, so both lead to the
    // message.
    if (!QFileInfo(path).isFile()) {
        ReportMissing(tr("The document of %1 could not be found in the folder of this program.").arg(ToolName(tool)));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MoreToolsWdgt::ReportMissing(const QString& text)
{
    QWidget* main = MainWindow();
    QRect rect = main ? main->geometry() : QRect();
    // Without a main window, or with an empty one, the box is centred on the free area of the
    // primary screen. If there is no screen either, the rectangle stays empty.
    if (rect.isEmpty())
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            rect = screen->availableGeometry();
    ShowSmallMessage(kMessageIconWarning, tr("More Tools"), text, 1, rect, main);
}

// ---- Events ----------------------------------------------------------------------------

bool MoreToolsWdgt::eventFilter(QObject* watched, QEvent* event)
{
    // Keys come first, and a key taken here is swallowed. Mouse presses fall through to the false
    // at the end, so the pressed button still receives its click.
    if (TakeKeyOfWindowBelow(watched, event))
        return true;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        bool ours = watched == CloseButton;
        for (const Tile& tile : m_tiles)
            ours = ours || watched == tile.button;
        if (ours && (button == Qt::LeftButton || button == Qt::RightButton))
            RaiseOpenPopups();
    }
    return false;
}

// The keys of a window under the panel: while the panel shows, Escape closes
// it and Tab or Shift+Tab takes the keyboard into it, also where the window
// system left the focus in the main window (or a tool window beside it) when
// the panel opened. The keys of a dialog over them stay the dialog's.
bool MoreToolsWdgt::TakeKeyOfWindowBelow(QObject* watched, QEvent* event)
{
    // The application filter sees events of all windows, so anything but a key press is let
    // through at once, as are keys pressed while the panel is hidden or a modal dialog is open.
    if (event->type() != QEvent::KeyPress || !isVisible() || QApplication::activeModalWidget())
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys typed in the panel itself go to its own handlers. An unhandled key is also offered to
    // the parents of the focused control, and the filter sees it each time; just the control with
    // the focus or a window counts here.
    if (!widget || widget->window() == this || (!widget->isWindow() && !widget->hasFocus()))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is dropped, so a key from the keypad is treated alike. Escape with Ctrl, Alt
    // or Shift is not taken.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Escape && !modifiers) {
        // During the closing the key is still swallowed, so a second Escape does not reach the
        // window below.
        if (!m_closingTimer->isActive())
            OnClose();
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Shift+Tab may arrive as Backtab or as Tab with the Shift flag; both choose the last
        // tile, plain Tab the first.
        TakeFocus(key->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        return true;
    }
    return false;
}

// The window is activated first, because a control receives the keyboard only in the active
// window. With no tile shown, the panel is activated and raised and the focus inside it is left
// alone.
void MoreToolsWdgt::TakeFocus(bool first)
{
    activateWindow();
    raise();
    QList<QPushButton*> shown;
    for (const Tile& tile : m_tiles)
        if (!tile.box->isHidden() && !tile.button->isHidden())
            shown << tile.button;
    if (!shown.isEmpty())
        (first ? shown.first() : shown.last())->setFocus(first ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// The keyboard goes back to the control that had it when the panel opened,
// else to the main window.
void MoreToolsWdgt::HandFocusBack(bool wasActive)
{
    // If the panel was not active and another window of the program is, the user has moved on, and
    // the focus is left there.
    if (!wasActive && QApplication::activeWindow())
        return;
    // The remembered control is used only if it is still visible; otherwise its window is not
    // raised either, and the main window takes over.
    QWidget* back = m_focusBefore && m_focusBefore->isVisible() ? m_focusBefore.data() : nullptr;
    QWidget* owner = back ? back->window() : MainWindow();
    if (!owner || !owner->isVisible())
        return;
    owner->activateWindow();
    if (back)
        back->setFocus(Qt::OtherFocusReason);
}

void MoreToolsWdgt::showEvent(QShowEvent* event)
{
    // The focus has to be noted before TakeFocus moves it. A control inside the panel is not
    // remembered, since it could not take the keyboard once the panel is closed.
    QWidget* focus = QApplication::focusWidget();
    m_focusBefore = focus && focus->window() != this ? focus : nullptr;
    // Installed on showing and removed on hiding, so a hidden panel does not look at the keys of
    // the whole program. Installing it twice leaves one entry, as Qt moves an existing filter
    // instead of adding another.
    qApp->installEventFilter(this);
    QMainWindow::showEvent(event);
    // The first tile has the keyboard when the panel opens.
    TakeFocus(true);
}

void MoreToolsWdgt::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QMainWindow::hideEvent(event);
}

// Escape closes the panel (once: a closing panel is left to close); Tab walks
// its tiles' buttons. Space goes on unhandled.
void MoreToolsWdgt::keyPressEvent(QKeyEvent* event)
{
    // The base handler marks the key as ignored, so it has to run before the lines below settle
    // whether the key is accepted.
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
        if (!m_closingTimer->isActive())
            OnClose();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space)
        event->ignore();
    else
        event->accept();
}

void MoreToolsWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        // The layout row is chosen by language, so new texts need a new geometry too.
        ApplyGeometry();
    }
    QWidget::changeEvent(event);
}

void MoreToolsWdgt::changeAlwaysOnTop(Qt::ApplicationState state)
{
    // The show() at the end would otherwise open a panel that is closed.
    if (!isVisible())
        return;
    setUpdatesEnabled(false);
    // Stays on top only while the program is active, so the panel does not cover other programs.
    // Changing a window flag hides the window, hence the show() below; the hide and show handlers
    // therefore run too, and the first tile takes the keyboard again.
    setWindowFlag(Qt::WindowStaysOnTopHint, state == Qt::ApplicationActive);
    setUpdatesEnabled(true);
    show();
}

#include "moc_MoreToolsWdgt.cpp"
