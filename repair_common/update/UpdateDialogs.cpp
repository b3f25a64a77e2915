/*
 * Leads the user from an update check to the installer: a found update opens the offer, an
 * accepted offer opens the progress dialog and starts the download, and a verified download goes
 * to the install step. UpdateFlow moves on by the engine's signals, while the dialogs show state
 * and send back accept, reject or cancelRequested. Layout comes from tables whose rows are matched
 * to child widgets by object name, so the names in the tables and in the constructors must agree.
 * A run ends in finished(), unless the install step succeeds and the program quits instead.
 */
#include "repair_common/update/UpdateDialogs.h"

#include "platform/gui/Screen.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

namespace repair {

namespace {

// Each row holds x, y, width and height before scaling. The first row places the frame in the
// dialog; the others are positions inside that frame.
constexpr OfferGeometry kOfferEN = {{{"CentralFrame", 0, 42, 490, 357},
                                     {"CancelButton", 380, 300, 91, 31},
                                     {"UpdateButton", 276, 300, 91, 31},
                                     {"label", 150, 10, 321, 54},
                                     {"label_2", 0, 0, 140, 355},
                                     {"label_4", 30, 300, 151, 29},
                                     {"textEdit", 150, 70, 322, 181}}};
constexpr OfferGeometry kOfferDE = {{{"CentralFrame", 0, 42, 490, 357},
                                     {"CancelButton", 380, 300, 91, 31},
                                     {"UpdateButton", 276, 300, 91, 31},
                                     {"label", 150, 10, 321, 54},
                                     {"label_2", 0, 0, 140, 355},
                                     {"label_4", 30, 288, 151, 51},
                                     {"textEdit", 150, 70, 322, 181}}};
// The wider Update button grows to the left: 246 + 121 = 367, the same right edge as 276 + 91 in
// the other tables, so the gap of 13 before Cancel at 380 stays.
constexpr OfferGeometry kOfferIT = {{{"CentralFrame", 0, 42, 490, 357},
                                     {"CancelButton", 380, 300, 91, 31},
                                     {"UpdateButton", 246, 300, 121, 31},
                                     {"label", 150, 10, 321, 54},
                                     {"label_2", 0, 0, 140, 355},
                                     {"label_4", 30, 286, 151, 51},
                                     {"textEdit", 150, 70, 322, 181}}};

const char* const kButtonSheet =
    "QPushButton{background:#0a7d28;color:white;border:1px solid #08651f;border-radius:3px;}"
    "QPushButton:hover{background:#0c9130;}QPushButton:pressed{background:#08651f;}";
const char* const kQuietButtonSheet =
    "QPushButton{background:#f4f4f4;color:black;border:1px solid #a0a0a0;border-radius:3px;}"
    "QPushButton:hover{background:#e8e8e8;}QPushButton:pressed{background:#dcdcdc;}";

} // namespace

// The coloured side panel has no row here, so QDownloadApp places it by itself.
const DownloadGeometry kDownloadGeometry = {{{"CentralFrame", 0, 42, 490, 358},
                                             {"DownLoadLabel", 150, 43, 330, 25},
                                             {"InfoLabel", 150, 86, 330, 48},
                                             {"ExeDownLoadProgressBar", 150, 144, 321, 20},
                                             {"TimeElapsedLabel", 150, 213, 330, 32},
                                             {"DownLoadProgressLabel", 150, 295, 230, 20},
                                             {"CancelButton", 390, 291, 81, 28}}};

// The comparison is case-sensitive: "DE" finds its table, while "de", like an unknown code, gets
// the English one. The reference stays valid because the tables are constants of static lifetime.
const OfferGeometry& OfferGeometryFor(const QString& code)
{
    if (code == QLatin1String("DE") || code == QLatin1String("FR") || code == QLatin1String("ES"))
        return kOfferDE;
    if (code == QLatin1String("IT"))
        return kOfferIT;
    return kOfferEN;
}

// The minor update wins when both were found. With minorFound and the version "8.1" the result is
// "A new minor update 8.1 is available. Click Update to proceed further."; with neither flag it is
// empty. The spaces at the joins belong to the translated pieces, so a translation has to keep
// them.
QString OfferSentence(const update::UpdateFindings& f)
{
    QString head;
    if (f.minorFound)
        head = QShowUpdate::tr("A new minor update ") + f.minorVersion;
    else if (f.majorFound)
        head = QShowUpdate::tr("A new major release ") + f.majorVersion;
    else
        return QString();
    return head + QShowUpdate::tr(" is available. Click Update to proceed further.");
}

UpdateDialogBase::UpdateDialogBase(int stripWidth, QWidget* parent) : QDialog(parent), m_stripWidth(stripWidth)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(Scaled(kUpdateDialogWidth), Scaled(kUpdateDialogHeight));
    setStyleSheet(QStringLiteral("QDialog{background:#fefefe;border:1px solid #969696;}") + FocusSheet());
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("TitleLabel"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(repair::RobotoFont(10, QFont::Bold));
    // The inset of one pixel at the left, top and right leaves the dialog's border visible.
    m_title->setGeometry(1, 1, Scaled(kUpdateDialogWidth) - 2, Scaled(30));
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("TitleLine"));
    line->setGeometry(1, Scaled(30) + 1, Scaled(kUpdateDialogWidth) - 2, 1);
    line->setStyleSheet(QStringLiteral("background:#c8c8c8;"));
    m_central = new QFrame(this);
    m_central->setObjectName(QStringLiteral("CentralFrame"));
}

// For a form that brings its own parts: size, style sheet, title and central frame are not set
// here. Such a form must set m_central before it calls ApplyRows, which searches that frame for
// the rows after the first.
UpdateDialogBase::UpdateDialogBase(OwnForm, int stripWidth, QWidget* parent) : QDialog(parent), m_stripWidth(stripWidth)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
}

// Row 0 goes to m_central whatever its name; later rows are looked up by object name among the
// frame's descendants, and a name without a widget is skipped silently. The widgets must therefore
// be created and named before the call, or they keep their default place.
void UpdateDialogBase::ApplyRows(const GeometryRow* rows, int count)
{
    for (int i = 0; i < count; ++i) {
        const GeometryRow& r = rows[i];
        QWidget* w = i == 0 ? m_central : m_central->findChild<QWidget*>(QString::fromLatin1(r.object));
        if (!w)
            continue;
        w->setGeometry(Scaled(r.x), Scaled(r.y), Scaled(r.w), Scaled(r.h));
        w->setFixedSize(Scaled(r.w), Scaled(r.h));
    }
}

void UpdateDialogBase::keyPressEvent(QKeyEvent* event)
{
    // Escape is Cancel; Return ends the dialog only on the button that has
    // the focus (the button's own press).
    if (event->key() == Qt::Key_Escape)
        reject();
    // The event is not handed to QDialog, whose own handling would click the default button on
    // Return.
    event->accept();
}

void UpdateDialogBase::mousePressEvent(QMouseEvent* event)
{
    if (!StartTitleStripDrag(this, event, m_stripWidth))
        QDialog::mousePressEvent(event);
}

QShowUpdate::QShowUpdate(const QString& productName, const update::UpdateFindings& findings,
                         const QString& languageCode, int stripWidth, QWidget* parent)
    : UpdateDialogBase(stripWidth, parent)
{
    setObjectName(QStringLiteral("ShowUpdateAvail"));
    setWindowTitle(productName);
    m_title->setText(tr("Update"));
    auto* side = new QLabel(m_central);
    side->setObjectName(QStringLiteral("label_2"));
    side->setStyleSheet(
        QStringLiteral("background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #2f8f4e,stop:1 #16583a);"));
    label = new QLabel(m_central);
    label->setObjectName(QStringLiteral("label"));
    label->setFont(repair::RobotoFont(10, QFont::Bold));
    label->setWordWrap(true);
    // As plain text, a "<" in the product name is shown as it is and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(productName);
    auto* note = new QLabel(m_central);
    note->setObjectName(QStringLiteral("label_4"));
    textEdit = new QTextEdit(m_central);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setReadOnly(true);
    textEdit->setFont(repair::RobotoFont(10));
    textEdit->setAccessibleName(tr("Update details"));
    textEdit->setPlainText(OfferSentence(findings));
    UpdateButton = new QPushButton(tr("Update"), m_central);
    UpdateButton->setObjectName(QStringLiteral("UpdateButton"));
    CancelButton = new QPushButton(tr("Cancel"), m_central);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton* b : {UpdateButton, CancelButton}) {
        b->setFont(repair::RobotoFont(10));
        b->setAccessibleName(b->text());
    }
    UpdateButton->setStyleSheet(QString::fromLatin1(kButtonSheet));
    CancelButton->setStyleSheet(QString::fromLatin1(kQuietButtonSheet));
    const OfferGeometry& table = OfferGeometryFor(languageCode);
    ApplyRows(table.data(), int(table.size()));
    // Update makes exec() return Accepted, on which UpdateFlow starts the download; Cancel and
    // Escape reject, which ends the run.
    connect(UpdateButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QDownloadApp::QDownloadApp(int stripWidth, QWidget* parent) : UpdateDialogBase(stripWidth, parent)
{
    setObjectName(QStringLiteral("DownloadUpdate"));
    setWindowTitle(tr("Software Update"));
    m_title->setText(tr("Update"));
    DownLoadLabel = new QLabel(tr("Downloading Files"), m_central);
    DownLoadLabel->setObjectName(QStringLiteral("DownLoadLabel"));
    DownLoadLabel->setFont(repair::RobotoFont(10, QFont::Bold));
    InfoLabel = new QLabel(m_central);
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setWordWrap(true);
    InfoLabel->setText(tr("The update is checked for its signature before it is installed."));
    ExeDownLoadProgressBar = new QProgressBar(m_central);
    ExeDownLoadProgressBar->setObjectName(QStringLiteral("ExeDownLoadProgressBar"));
    ExeDownLoadProgressBar->setTextVisible(false);
    // Qt shows a range of 0 to 0 as a busy bar. It stays so until OnProgress gets a total above
    // zero.
    ExeDownLoadProgressBar->setRange(0, 0);
    ExeDownLoadProgressBar->setAccessibleName(tr("Download progress"));
    ExeDownLoadProgressBar->setStyleSheet(QStringLiteral(
        "QProgressBar:horizontal{border: 1px solid gray; border-radius: 3px; background: white;padding: 0px;}"
        "QProgressBar::chunk:horizontal{background-color: rgb(1,169,26);margin-right: 0px;width: 1px}"));
    TimeElapsedLabel = new QLabel(m_central);
    TimeElapsedLabel->setObjectName(QStringLiteral("TimeElapsedLabel"));
    TimeElapsedLabel->setWordWrap(true);
    DownLoadProgressLabel = new QLabel(tr("Downloading under progress..."), m_central);
    DownLoadProgressLabel->setObjectName(QStringLiteral("DownLoadProgressLabel"));
    CancelButton = new QPushButton(tr("Cancel"), m_central);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAccessibleName(CancelButton->text());
    CancelButton->setStyleSheet(QString::fromLatin1(kQuietButtonSheet));
    CancelButton->setFont(repair::RobotoFont(9));
    for (QLabel* l : {InfoLabel, TimeElapsedLabel, DownLoadProgressLabel})
        l->setFont(repair::RobotoFont(9));
    auto* side = new QLabel(m_central);
    side->setObjectName(QStringLiteral("label"));
    side->setGeometry(0, 0, Scaled(140), Scaled(358));
    side->setStyleSheet(
        QStringLiteral("background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #2f8f4e,stop:1 #16583a);"));
    // Created last, the panel would lie on top of its siblings; lowering it puts it behind them.
    side->lower();
    ApplyRows(kDownloadGeometry.data(), int(kDownloadGeometry.size()));
    // The button only asks for the cancel and leaves the dialog open; UpdateFlow closes it when
    // the engine reports the end of the download.
    connect(CancelButton, &QPushButton::clicked, this, &QDownloadApp::cancelRequested);
    // Fills the time and amount line before anything has arrived: the clock is not running yet, so
    // it shows 0 sec and 0.00 MB, and the total of 0 leaves the bar busy.
    OnProgress(0, 0);
}

void QDownloadApp::reject()
{
    // Escape cancels the download as Cancel does.
    emit cancelRequested();
    // Unlike the button, this also closes the dialog at once, without waiting for the engine's
    // report.
    UpdateDialogBase::reject();
}

// Until this is called m_elapsed is invalid and OnProgress shows 0 seconds.
void QDownloadApp::OnStarted()
{
    m_elapsed.start();
}

// Without a known total the bar is left alone, but time and amount still advance. After 4 seconds
// and 3145728 bytes the line shows 4 sec and 3.00 MB, and the rate is 768.0 KB/sec.
void QDownloadApp::OnProgress(qint64 received, qint64 total)
{
    // The added 1 keeps the maximum above zero for totals under 1 KiB, where 0 to 0 would mean a
    // busy bar. A total of 10485760 gives the range 0 to 10241, and 5242880 bytes received set the
    // value 5120.
    if (total > 0) {
        // The bar counts in KiB so that any size fits its range.
        ExeDownLoadProgressBar->setRange(0, int(std::min<qint64>(total / 1024 + 1, INT_MAX)));
        ExeDownLoadProgressBar->setValue(int(std::min<qint64>(received / 1024, INT_MAX)));
    }
    const qint64 seconds = m_elapsed.isValid() ? m_elapsed.elapsed() / 1000 : 0;
    TimeElapsedLabel->setText(tr("Time Elapsed: ") + QString::number(seconds) + tr(" sec ") + QStringLiteral("(")
                              + QString::number(double(received) / 1048576.0, 'f', 2) + tr(" MB copied) "));
    // The constructor here creates no such label, so the rate is written only where one has been
    // set. During the first second the rate is shown as 0.0, which avoids a division by zero.
    if (TransferRateLabel) {
        const double kbPerSecond = seconds > 0 ? double(received) / 1024.0 / double(seconds) : 0.0;
        TransferRateLabel->setText(tr("Transfer Rate: ") + QString::number(kbPerSecond, 'f', 1) + tr(" KB/sec"));
    }
}

UpdateFlow::UpdateFlow(const update::UpdateProgram& program, const QString& productName, QWidget* window,
                       QObject* parent)
    : QObject(parent), m_engine(program), m_productName(productName), m_window(window)
{
    // The result decides how OnDownloaded ends: true quits the program, false shows a message. Any
    // replacement has to keep that meaning.
    install = [](const update::InstallStep& step) {
        return step.openFolder ? platform::OpenLocalFolder(step.folder) : update::RunInstallCommand(step);
    };
    quit = [] { QCoreApplication::quit(); };
    message = [this](const QString& text) {
        const std::unique_ptr<QMessageBox> box = MessageBox(text);
        box->exec();
    };
    // Language and strip width are read when the offer is made, so values set after construction
    // count. The new dialog belongs to the caller, and OnChecked deletes it.
    makeOffer = [this](const update::UpdateFindings& findings, QWidget* parent) {
        return new QShowUpdate(m_productName, findings, m_languageCode, m_stripWidth, parent);
    };
    makeDownload = [this](QWidget* parent) { return new QDownloadApp(m_stripWidth, parent); };
    connect(&m_engine, &update::UpdateEngine::checkFinished, this, &UpdateFlow::OnChecked);
    connect(&m_engine, &update::UpdateEngine::downloadFinished, this, &UpdateFlow::OnDownloaded);
}

// The engine gets the code as well as the next offer; an offer already open keeps its texts and
// layout.
void UpdateFlow::SetLanguageCode(const QString& code)
{
    m_languageCode = code;
    m_engine.SetLanguageCode(code);
}

// The caller owns the box and runs it. With a window the box is centred over it; with a null
// window its place is left to Qt.
std::unique_ptr<QMessageBox> UpdateFlow::MessageBox(const QString& text) const
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, m_productName, text, QMessageBox::Ok, m_window);
    box->button(QMessageBox::Ok)->setAccessibleName(tr("OK"));
    StartFocusFrame();
    if (m_window)
        CenterWidgetInRect(box.get(), m_window->geometry());
    return box;
}

// When the engine declines, nothing is shown and this call emits no finished(), so a caller must
// not wait for one on its account.
void UpdateFlow::Start(bool askedByUser)
{
    if (!m_engine.CheckForUpdate(askedByUser))
        return; // a check or download is under way already
}

void UpdateFlow::Message(const QString& text)
{
    message(text);
}

// A check the user did not ask for stays silent when it finds nothing or fails, but finished() is
// emitted all the same. After an accepted offer finished() is left to OnDownloaded.
void UpdateFlow::OnChecked(const update::CheckResult& result)
{
    if (result.status == update::CheckStatus::NoUpdate) {
        if (result.askedByUser)
            Message(tr("No update available."));
        emit finished();
        return;
    }
    if (result.status == update::CheckStatus::Failed) {
        if (result.askedByUser)
            Message(tr("The update check failed.") + QStringLiteral("\n\n") + result.error);
        emit finished();
        return;
    }
    const std::unique_ptr<QShowUpdate> offer(makeOffer(result.findings, m_window));
    if (m_window)
        CenterWidgetInRect(offer.get(), m_window->geometry());
    // exec() runs an event loop of its own, so the function waits here for the answer while other
    // events are still handled.
    if (offer->exec() != QDialog::Accepted) {
        emit finished();
        return;
    }
    m_download = makeDownload(m_window);
    m_download->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_download, &QDownloadApp::cancelRequested, &m_engine, &update::UpdateEngine::Cancel);
    connect(&m_engine, &update::UpdateEngine::downloadProgress, m_download, &QDownloadApp::OnProgress);
    // The dialog deletes itself once closed, by Escape or by OnDownloaded. Clearing the pointer
    // then keeps OnDownloaded from using a dead dialog.
    connect(m_download, &QObject::destroyed, this, [this] { m_download = nullptr; });
    if (m_window)
        CenterWidgetInRect(m_download, m_window->geometry());
    // The clock starts and the signals are connected before the download does, so the first
    // progress report already finds both in place.
    m_download->OnStarted();
    m_download->show();
    m_engine.StartDownload();
}

// A cancelled download ends without a message. A started install step quits without finished(); a
// step that could not start, or a failed download, shows its message first and then emits
// finished().
void UpdateFlow::OnDownloaded(const update::DownloadResult& result)
{
    // The pointer is null when Escape has already closed the dialog and its deletion has run.
    if (m_download)
        m_download->close();
    if (result.status == update::DownloadStatus::Cancelled) {
        emit finished();
        return;
    }
    if (result.status == update::DownloadStatus::Verified) {
        const update::InstallStep step = update::PlanInstallStep(m_engine.Settings(), result.path);
        if (install(step)) {
            quit();
            return;
        }
        Message(tr("Update failed \n\n The downloaded update could not be started."));
        emit finished();
        return;
    }
    Message(tr("Update failed \n\n ") + result.error);
    emit finished();
}

} // namespace repair

#include "moc_UpdateDialogs.cpp"
