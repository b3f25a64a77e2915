#include "recovery/ui/update/RecoveryUpdate.h"

#include "platform/gui/Screen.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include <climits>
#include <deque>

namespace {

using namespace DialogGeometry;


// Both windows are 490 x 384 units, times the UI scale factor like the
// program's other dialogs: their fonts follow the scale, so fixed pixels
// would cut the texts off on a larger scale.
constexpr WidgetRect kOfferRect[] = {
    {"m_pBackgroundFrame", 0, 0, 490, 384, Fit::Place},
    {"textEdit", 150, 100, 322, 137, Fit::Place},
    {"UpdateButton", 266, 340, 103, 20, Fit::Place},
    {"CancelButton", 378, 340, 103, 20, Fit::Place},
    {"label", 150, 40, 351, 54, Fit::Place},
    {"label_2", 0, 30, 490, 355, Fit::Place},
    {"label_4", 30, 330, 151, 29, Fit::Place},
    {"m_pTitleLabel", 0, 0, 490, 30, Fit::Place},
};
constexpr WidgetRect kOfferItalian[] = {
    {"m_pBackgroundFrame", 0, 0, 490, 384, Fit::Place},
    {"textEdit", 150, 100, 322, 137, Fit::Place},
    {"UpdateButton", 216, 340, 153, 20, Fit::Place},
    {"CancelButton", 378, 340, 103, 20, Fit::Place},
    {"label", 150, 40, 351, 54, Fit::Place},
    {"label_2", 0, 30, 490, 355, Fit::Place},
    {"label_4", 30, 330, 151, 29, Fit::Place},
    {"m_pTitleLabel", 0, 0, 490, 30, Fit::Place},
};
constexpr LanguageLayout kOfferRows[] = {
    Row(kAllLanguages & ~Italian, 490, 384, kOfferRect),
    Row(Italian, 490, 384, kOfferItalian),
};
constexpr DialogLayout kShowUpdateTable = Table("QShowUpdate", kOfferRows);

// The hidden OK button's place holds Cancel.
constexpr WidgetRect kDownloadRect[] = {
    {"m_pBackgroundFrame", 0, 0, 490, 384, Fit::Place},
    {"label", 0, 30, 490, 354, Fit::Place},
    {"ThirdPageImageLabel", 10, 30, 161, 351, Fit::Place},
    {"TransferRateLabel", 135, 205, 357, 32, Fit::Place},
    {"OkButton", 374, 327, 103, 20, Fit::Place},
    {"CancelButton", 374, 327, 103, 20, Fit::Place},
    {"ExeDownLoadProgressBar", 135, 174, 341, 20, Fit::Place},
    {"TimeElapsedLabel", 135, 243, 357, 32, Fit::Place},
    {"DownLoadLabel", 135, 73, 354, 25, Fit::Place},
    {"RestartLabel", 135, 60, 341, 261, Fit::Place},
    {"DownLoadProgressLabel", 135, 325, 230, 20, Fit::Place},
    {"InfoLabel", 135, 116, 354, 48, Fit::Place},
    {"m_pTitleLabel", 0, 0, 490, 30, Fit::Place},
};
constexpr LanguageLayout kDownloadRows[] = {Row(kAllLanguages, 490, 384, kDownloadRect)};
constexpr DialogLayout kDownloadTable = Table("QDownloadApp", kDownloadRows);

int TextGrey()
{
    return (gApp.nThemeCode == kDark || gApp.nThemeCode == kVibrant) ? 255 : 0;
}

void SetTextColour(QWidget* widget, int grey)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QFont& font, bool wrap)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(font);
    l->setWordWrap(wrap);
    return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(QFont(QStringLiteral("Roboto"), 10));
    return b;
}

QString UpdatePicture()
{
    const QString folder = DialogTheme::ImageFolder();
    if (folder.isEmpty())
        return QString();
    return folder
           + (gApp.nProductCode == kProductDataRecovery ? QStringLiteral("img_DataRecoverySoftwareUpdate.png")
                                                        : QStringLiteral("img_ZudevOrorudodSoftwareUpdate.png"));
}

QString OfferTextAreaSheet(int pageId)
{
    const char* own = nullptr;
    switch (gApp.nThemeCode) {
    case kLight:
        own = "QTextEdit{ background-color: transparent;border:1px solid #444444;border-radius: 4px;color:#000000}";
        break;
    case kDark:
        own = "QTextEdit{ background-color: transparent;border:1px solid #6E6E6E;border-radius: 4px;color:#FFFFFF}";
        break;
    case kVibrant:
        own = "QTextEdit{background-color: transparent; border:1px solid #919191;border-radius: 4px;color:#FFFFFF}";
        break;
    default: return QString();
    }
    return PageTheme::GetPageScrollBarStyle(pageId) + QLatin1String(own);
}

// The main window: the first visible window above the widget that is not
// one of the update's own dialogs.
QWidget* OwnerWindow(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (w->isWindow() && w->isVisible() && !qobject_cast<QDialog*>(w))
            return w;
    return nullptr;
}

QRect OwnerRect(QWidget* widget)
{
    if (QWidget* owner = OwnerWindow(widget))
        return owner->geometry();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The middle of the whole desktop, 50 pixels up; the opener then centres the
// window over the main window.
void MoveToDesktopMiddle(QWidget* widget)
{
    QRect desktop;
    for (QScreen* screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    widget->move((desktop.width() - widget->width()) / 2, (desktop.height() - widget->height()) / 2 - 50);
}

} // namespace

namespace recoveryupdate {

const update::UpdateProgram& CurrentProgram()
{
    struct Entry {
        QByteArray key;
        bool dataRecovery;
        update::UpdateProgram program;
    };
    static std::deque<Entry> entries; // never shrinks: engines keep references
    const QByteArray key =
        gApp.strProductKey.isEmpty() ? QByteArray(update::kAmbergleamUpdate.registryKey) : gApp.strProductKey.toUtf8();
    const bool dataRecovery = gApp.nProductCode == kProductDataRecovery;
    for (const Entry& e : entries)
        if (e.key == key && e.dataRecovery == dataRecovery)
            return e.program;
    entries.push_back({key, dataRecovery, update::kAmbergleamUpdate});
    Entry& e = entries.back();
    e.program.registryKey = e.key.constData();
    if (dataRecovery)
        e.program.versionFileName = update::kDataRecoveryVersionFileName;
    return e.program;
}

namespace {
Hooks DefaultHooks()
{
    Hooks h;
    h.install = [](const update::InstallStep& step) {
        return step.openFolder ? platform::OpenLocalFolder(step.folder) : update::RunInstallCommand(step);
    };
    h.quit = [] { QCoreApplication::quit(); };
    return h;
}
} // namespace

Hooks& CurrentHooks()
{
    static Hooks hooks = DefaultHooks();
    return hooks;
}

void ResetHooks()
{
    CurrentHooks() = DefaultHooks();
}

qint64 GetFolderSize(const QString& path)
{
    const QFileInfo root(path);
    if (!root.isDir() || root.isSymLink())
        return 0;
    qint64 total = 0;
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        if (entry.isDir())
            total += GetFolderSize(entry.absoluteFilePath());
        else
            total += entry.size();
    }
    return total;
}

QString ElapsedText(qint64 elapsedMs, qint64 bytes)
{
    const double megabytes = double(quint32(bytes)) / 1048576.0;
    return QDownloadApp::tr("Time Elapsed: ") + QString::number(elapsedMs / 1000) + QDownloadApp::tr(" sec ")
           + QStringLiteral("(") + QString::number(megabytes, 'f', 2) + QDownloadApp::tr(" MB copied) ");
}

QString OfferText(const update::UpdateFindings& findings)
{
    if (!findings.Any())
        return QString();
    const QString head = findings.minorFound ? QShowUpdate::tr("A new minor update ") + findings.minorVersion
                                             : QShowUpdate::tr("A new major release ") + findings.majorVersion;
    return head + QShowUpdate::tr(" is available. Click Update to proceed further.") + QStringLiteral("\n");
}

QObject* CreateUpdateChecker(QWidget* parent)
{
    return new QCheckUpdate(parent);
}

} // namespace recoveryupdate

// ---- The checker ------------------------------------------------------------------

QCheckUpdate::QCheckUpdate(QWidget* parent) : QDialog(parent), m_engine(recoveryupdate::CurrentProgram())
{
    setObjectName(QStringLiteral("CheckUpdate"));
    setFixedSize(322, 100);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(50, 50, 261, 23);
    progressBar->setRange(0, 0);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(50, 20, 231, 17);
    label->setText(tr("<html><head/><body><p><span style=\" font-family:'Helvetica Neue'; font-size:12pt; "
                      "font-weight:600;\">Checking For Update ...</span></p></body></html>"));
    setWindowTitle(tr("Veltran Data Recovery"));
    setModal(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setVisible(false);

    const recoveryupdate::Hooks& hooks = recoveryupdate::CurrentHooks();
    m_engine.SetLanguageCode(InterfaceLanguageCode());
    m_engine.SetTimeoutMs(hooks.timeoutMs);
    if (!hooks.defaultsPath.isEmpty())
        m_engine.SetDefaultsPath(hooks.defaultsPath);
    // Queued: a check that ends at once (no link) still ends after the
    // constructor has returned.
    connect(&m_engine, &update::UpdateEngine::checkFinished, this, &QCheckUpdate::OnChecked, Qt::QueuedConnection);
    m_engine.CheckForUpdate(false);
}

void QCheckUpdate::OnChecked(const update::CheckResult& result)
{
    m_result = result;
    setVisible(false);
    // A check that finds nothing, or cannot reach the server, says nothing.
    if (result.status != update::CheckStatus::UpdateFound) {
        emit checkEnded(false);
        return;
    }
    m_offer = new QShowUpdate(PageTheme::CurrentPageId(), result.findings, this);
    CenterWidgetInRect(m_offer, OwnerRect(this));
    m_offer->show();
    emit checkEnded(true);
}

// ---- The offer ---------------------------------------------------------------------

QShowUpdate::QShowUpdate(int pageId, const update::UpdateFindings& findings, QWidget* parent)
    : FramelessDialog(pageId, DragArea::Widget, &kShowUpdateTable, parent), m_findings(findings)
{
    setObjectName(QStringLiteral("ShowUpdateAvail"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    m_pBackgroundFrame->setFrameShadow(QFrame::Plain);

    const QFont roboto10(QStringLiteral("Roboto"), 10);
    textEdit = new QTextEdit(m_pBackgroundFrame);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setFont(roboto10);
    textEdit->setFrameShape(QFrame::StyledPanel);
    textEdit->setReadOnly(true);
    label = MakeLabel(m_pBackgroundFrame, "label", QFont(QStringLiteral("Roboto"), 11, QFont::Bold), true);
    label->setTextFormat(Qt::RichText);
    label_2 = MakeLabel(m_pBackgroundFrame, "label_2", roboto10, false);
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_2->setScaledContents(true); // the picture follows the scale as the window does
    label_4 = MakeLabel(m_pBackgroundFrame, "label_4", roboto10, true);
    label_4->setCursor(Qt::PointingHandCursor);
    CancelButton = MakeButton(m_pBackgroundFrame, "CancelButton");
    UpdateButton = MakeButton(m_pBackgroundFrame, "UpdateButton");
    // Bottom to top: the text, the product name, the picture, the buttons, the strip.
    textEdit->lower();
    label->raise();
    label_2->raise();
    label_4->raise();
    CancelButton->raise();
    UpdateButton->raise();
    m_pTitleLabel->raise();
    RetranslateUi();
    ApplyLanguageGeometry();

    connect(UpdateButton, &QPushButton::clicked, this, &QShowUpdate::DownloadApp);
    connect(CancelButton, &QPushButton::clicked, this, &QShowUpdate::CancelDownload);
    SetKeyButtons({CancelButton}, {UpdateButton, CancelButton}, {UpdateButton});
    textEdit->append(recoveryupdate::OfferText(m_findings));

    const int grey = TextGrey();
    for (QLabel* l : {label, label_2, label_4})
        SetTextColour(l, grey);
    SetTitle(tr("Update"));
    SetupTitleBar();
    m_pTitleText->setFixedHeight(ScaledPixels(30));
    m_pBackgroundFrame->setStyleSheet(DialogTheme::BackgroundSheet(pageId));
    m_pTitleLabel->setStyleSheet(DialogTheme::BackgroundSheet(pageId));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    const QString picture = UpdatePicture();
    if (!picture.isEmpty())
        label_2->setPixmap(QPixmap(picture));
    UpdateButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    CancelButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    textEdit->setStyleSheet(OfferTextAreaSheet(pageId));
    MoveToDesktopMiddle(this);
    label_2->setAttribute(Qt::WA_TranslucentBackground);
    for (QLabel* l : {label, label_4, m_pTitleLabel})
        l->setAttribute(Qt::WA_TranslucentBackground);
    FinishFrame();
    label->setText(gApp.nProductCode == kProductDataRecovery ? tr("Veltran Data Recovery")
                                                             : tr("Veltran Zudev Ororudod"));
}

void QShowUpdate::RetranslateUi()
{
    UpdateButton->setText(tr("Update"));
    CancelButton->setText(tr("Cancel"));
    textEdit->setAccessibleName(tr("Message"));
    label->setText(QStringLiteral("<html><head/><body><p><br/></p></body></html>"));
    label_4->clear(); // stays empty
    SetTitle(tr("Update"));
}

void QShowUpdate::DownloadApp()
{
    const QRect owner = OwnerRect(this);
    m_download = new QDownloadApp(PageTheme::CurrentPageId(), this);
    CenterWidgetInRect(m_download, owner);
    hide();
    if (m_download->CurrentState() == QDownloadApp::State::Running
        || m_download->CurrentState() == QDownloadApp::State::Stalled)
        m_download->show();
}

void QShowUpdate::CancelDownload()
{
    hide();
}

// ---- The download ------------------------------------------------------------------

QDownloadApp::QDownloadApp(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::Widget, &kDownloadTable, parent), m_engine(recoveryupdate::CurrentProgram())
{
    setObjectName(QStringLiteral("DownloadUpdate"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    m_pBackgroundFrame->setFrameShadow(QFrame::Plain);

    const QFont helvetica10(QStringLiteral("Helvetica Neue"), 10);
    const QFont roboto10(QStringLiteral("Roboto"), 10);
    label = MakeLabel(m_pBackgroundFrame, "label", helvetica10, false);
    label->setScaledContents(true);
    ThirdPageImageLabel =
        MakeLabel(m_pBackgroundFrame, "ThirdPageImageLabel", QFont(QStringLiteral("Helvetica Neue"), 12), false);
    TransferRateLabel = MakeLabel(m_pBackgroundFrame, "TransferRateLabel", roboto10, true);
    ExeDownLoadProgressBar = new QProgressBar(m_pBackgroundFrame);
    ExeDownLoadProgressBar->setObjectName(QStringLiteral("ExeDownLoadProgressBar"));
    ExeDownLoadProgressBar->setValue(0);
    ExeDownLoadProgressBar->setTextVisible(false);
    TimeElapsedLabel = MakeLabel(m_pBackgroundFrame, "TimeElapsedLabel", roboto10, true);
    QFont heading(QStringLiteral("Roboto"), 11);
    heading.setWeight(75);
    DownLoadLabel = MakeLabel(m_pBackgroundFrame, "DownLoadLabel", heading, false);
    RestartLabel = MakeLabel(m_pBackgroundFrame, "RestartLabel", roboto10, true);
    DownLoadProgressLabel = MakeLabel(m_pBackgroundFrame, "DownLoadProgressLabel", roboto10, false);
    InfoLabel = MakeLabel(m_pBackgroundFrame, "InfoLabel", roboto10, true);
    OkButton = MakeButton(m_pBackgroundFrame, "OkButton");
    CancelButton = MakeButton(m_pBackgroundFrame, "CancelButton");
    m_pTitleLabel->raise();
    RetranslateUi();
    ApplyLanguageGeometry();
    OkButton->hide();
    RestartLabel->hide();
    connect(CancelButton, &QPushButton::clicked, this, &QDownloadApp::OnCancel);
    // While it loads Escape cancels; once done (OK shows) it closes.
    SetKeyButtons({CancelButton, OkButton}, {OkButton, CancelButton});

    const int grey = TextGrey();
    for (QLabel* l : {label, ThirdPageImageLabel, TransferRateLabel, TimeElapsedLabel, DownLoadLabel, RestartLabel,
                      DownLoadProgressLabel, InfoLabel})
        SetTextColour(l, grey);
    SetTitle(tr("Update"));
    SetupTitleBar();
    m_pTitleText->setFixedHeight(ScaledPixels(30));
    m_pBackgroundFrame->setStyleSheet(DialogTheme::BackgroundSheet(pageId));
    m_pTitleLabel->setStyleSheet(DialogTheme::BackgroundSheet(pageId));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    const QString picture = UpdatePicture();
    if (!picture.isEmpty())
        label->setPixmap(QPixmap(picture));
    ExeDownLoadProgressBar->setStyleSheet(QStringLiteral(
        "QProgressBar:horizontal{border: 1px solid gray; border-radius: 2px; background-color:#676767;padding: 0px;}"
        "QProgressBar::chunk:horizontal{background-color: rgb(61,158,255);margin-right: 0px;width: 1px}"));
    CancelButton->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    MoveToDesktopMiddle(this);
    for (QLabel* l : {label, TransferRateLabel, TimeElapsedLabel, ThirdPageImageLabel, RestartLabel, InfoLabel,
                      DownLoadProgressLabel, DownLoadLabel, m_pTitleLabel})
        l->setAttribute(Qt::WA_TranslucentBackground);
    FinishFrame();
    StartDownload();
}

void QDownloadApp::RetranslateUi()
{
    OkButton->setText(tr("OK"));
    CancelButton->setText(tr("Cancel"));
    DownLoadLabel->setText(tr("Downloading Files"));
    RestartLabel->setText(QStringLiteral("<html><head/><body><p><br/></p></body></html>"));
    DownLoadProgressLabel->setText(tr("Downloading under progress..."));
    SetTitle(tr("Update"));
}

void QDownloadApp::StartDownload()
{
    const recoveryupdate::Hooks& hooks = recoveryupdate::CurrentHooks();
    m_engine.SetLanguageCode(InterfaceLanguageCode());
    m_engine.SetTimeoutMs(hooks.timeoutMs);
    if (!hooks.defaultsPath.isEmpty())
        m_engine.SetDefaultsPath(hooks.defaultsPath);
    const update::UpdateSettings settings = m_engine.Settings();
    const QUrl link(settings.link + QString::fromUtf8(m_engine.Program().installerName), QUrl::TolerantMode);
    if (settings.link.isEmpty() || !link.isValid()) {
        // Nothing to download from: the window waits for Cancel.
        m_state = State::Stalled;
        InfoLabel->setText(tr("No download address is set for this language."));
        return;
    }
    m_expectedSize = settings.expectedSize;
    connect(&m_engine, &update::UpdateEngine::downloadFinished, this, &QDownloadApp::OnDownloadFinished);
    OnDownloadStart();
    m_engine.StartDownload();
}

void QDownloadApp::OnDownloadStart()
{
    m_elapsed.restart();
    ExeDownLoadProgressBar->reset();
    ExeDownLoadProgressBar->setMaximum(int(std::min<quint64>(m_expectedSize, quint64(INT_MAX))));
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setInterval(50);
        connect(m_timer, &QTimer::timeout, this, &QDownloadApp::OnTimerLoadSlot);
    }
    m_timer->start();
}

void QDownloadApp::OnTimerLoadSlot()
{
    const qint64 size = recoveryupdate::GetFolderSize(m_engine.DownloadFolder());
    if (size <= ExeDownLoadProgressBar->maximum())
        ExeDownLoadProgressBar->setValue(int(size));
    TimeElapsedLabel->setText(recoveryupdate::ElapsedText(m_elapsed.elapsed(), size));
}

void QDownloadApp::HideProgress()
{
    if (m_timer)
        m_timer->stop();
    InfoLabel->setText(QStringLiteral("      "));
    DownLoadLabel->setText(QStringLiteral("      "));
    for (QWidget* w : std::initializer_list<QWidget*>{InfoLabel, DownLoadLabel, TimeElapsedLabel, TransferRateLabel,
                                                      ExeDownLoadProgressBar})
        w->hide();
    hide();
}

void QDownloadApp::End(State state)
{
    m_state = state;
    emit finished();
}

void QDownloadApp::OnDownloadFinished(const update::DownloadResult& result)
{
    m_result = result;
    QWidget* owner = OwnerWindow(this);
    const QRect rect = OwnerRect(this);
    HideProgress();
    if (result.status == update::DownloadStatus::Cancelled) {
        End(State::Cancelled);
        return;
    }
    if (result.status == update::DownloadStatus::Verified) {
        // The same verified file goes to the install step; the program ends
        // only when that step has started.
        const update::InstallStep step = update::PlanInstallStep(m_engine.Settings(), result.path);
        const recoveryupdate::Hooks& hooks = recoveryupdate::CurrentHooks();
        if (hooks.install && hooks.install(step)) {
            End(State::Started);
            if (hooks.quit)
                hooks.quit();
            return;
        }
        m_result.error = tr("The downloaded update could not be started.");
    }
    End(State::Failed);
    QString text = m_result.timedOut ? tr("The update server did not answer in time.") : m_result.error;
    if (text.isEmpty())
        text = tr("Update failed due to partial download.");
    ShowSmallMessage(kMessageIconInformation, tr("Update failed"), text, 1, rect, owner);
}

void QDownloadApp::OnCancel()
{
    if (m_engine.IsBusy()) {
        m_engine.Cancel(); // the engine answers with a cancelled download
        return;
    }
    HideProgress();
    if (m_state == State::Running || m_state == State::Stalled)
        End(State::Cancelled);
}

void QDownloadApp::closeEvent(QCloseEvent* event)
{
    // Closing the window stops the download; nothing waits for the server.
    OnCancel();
    FramelessDialog::closeEvent(event);
}

#include "moc_RecoveryUpdate.cpp"
