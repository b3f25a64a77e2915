/*
 * Shows a wait window and lets code on other threads drive it. Each progress slot first checks the
 * calling thread and, when that is not the dialog's own, queues the same call there, so widgets
 * are touched on their own thread. Totals of 64 bits are shifted right until they fit the bar's
 * int range, and later values are shifted by the same amount, so OnProgressRange has to come
 * before the values that belong to it. ShowRefreshWait runs the whole sequence of building,
 * styling and showing for a wait without a bar.
 */
#include "recovery/ui/dialogs/ProgressDlg.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QThread>
#include <limits>

namespace {

// QProgressBar counts in int, so 2147483647 is the largest maximum it can take.
constexpr quint64 kBarRange = quint64(std::numeric_limits<int>::max());

} // namespace

ProgressDlg::ProgressDlg(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::ScaledWidget, &DialogGeometry::kProgressDlg, parent)
{
    setObjectName(QStringLiteral("CleanInfoDlg"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    m_pBackgroundFrame->setFrameShadow(QFrame::Plain);

    InfoLabel = new QLabel(m_pBackgroundFrame);
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
    InfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    InfoLabel->setWordWrap(true);
    MovieLabel = new QLabel(m_pBackgroundFrame);
    MovieLabel->setObjectName(QStringLiteral("MovieLabel"));
    MovieLabel->setAlignment(Qt::AlignCenter);
    // The dialog's border rule would otherwise frame the animation.
    MovieLabel->setStyleSheet(QStringLiteral("QLabel{background: transparent; border: 0px;}"));
    progressBar = new QProgressBar(m_pBackgroundFrame);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    m_pTitleLabel->raise();

    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    SetTextPalette();
    SetupTitleBar();
    // Replaces the message colour SetTextPalette has just set: whichever of the two calls comes
    // last decides it.
    SetInfoGrey(DialogTheme::TitleGrey());
    ApplyFaceSheets(pageId);
    progressBar->setStyleSheet(
        QStringLiteral("QProgressBar:horizontal{border: 1px solid gray; border-radius: 2px; "
                       "background-color:#676767;padding: 0px;}"
                       "QProgressBar::chunk:horizontal{background-color: rgb(61,158,255);margin-right: 0px;width: 1px}"));
    for (QWidget* w : {static_cast<QWidget*>(InfoLabel), static_cast<QWidget*>(MovieLabel),
                       static_cast<QWidget*>(m_pTitleLabel)})
        w->setAttribute(Qt::WA_TranslucentBackground);
    FinishFrame();
}

void ProgressDlg::RetranslateUi()
{
    InfoLabel->clear();
    MovieLabel->clear();
    // The caller's title stays, whether set through SetTitle or the label.
    if (m_pTitleText)
        m_strTitle = m_pTitleText->text();
}

// Sets the grey twice, in the palette and in the label's own sheet, because a colour in a style
// sheet wins over the palette. Changing one without the other would leave the two in disagreement.
void ProgressDlg::SetInfoGrey(int grey)
{
    QPalette palette = InfoLabel->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
    InfoLabel->setPalette(palette);
    InfoLabel->setStyleSheet(
        QStringLiteral("QLabel{background: transparent; border: 0px; color: rgb(%1, %1, %1);}").arg(grey));
}

void ProgressDlg::ApplyFaceSheets(int pageId)
{
    const QString background = DialogTheme::BackgroundSheet(pageId);
    m_pBackgroundFrame->setStyleSheet(background);
    m_pTitleLabel->setStyleSheet(background);
}

void ProgressDlg::StartAnimation()
{
    const QString folder = DialogTheme::ImageFolder();
    QMovie* previous = m_pMovie;
    // An empty file name gives a movie without frames, so the calls below still have a valid
    // object.
    m_pMovie = new QMovie(folder.isEmpty() ? QString() : folder + QStringLiteral("img_Scan.gif"), QByteArray(),
                          this);
    MovieLabel->setMovie(m_pMovie);
    MovieLabel->setScaledContents(true);
    m_pMovie->start();
    // Deleted last, when the label already shows the new movie and no longer refers to this one.
    delete previous;
}

void ProgressDlg::StopAnimation()
{
    // The movie is stopped but kept, and the next StartAnimation releases it. Without a movie the
    // labels are simply cleared.
    if (m_pMovie)
        m_pMovie->stop();
    InfoLabel->clear();
    MovieLabel->clear();
}

void ProgressDlg::SetTextPalette()
{
    SetInfoGrey(gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? 255 : 0);
}

void ProgressDlg::SetPageStyle(int pageId)
{
    // Stored so that later uses of the page number follow the new page too.
    m_nPageId = pageId;
    ApplyFaceSheets(pageId);
    const int grey = DialogTheme::TitleGrey();
    QPalette palette = m_pTitleText->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
    m_pTitleText->setPalette(palette);
    // The message takes the title's grey here; a caller who wants the plain black or white calls
    // SetTextPalette afterwards.
    SetInfoGrey(grey);
}

void ProgressDlg::OnProgressRange(quint64 total)
{
    if (QThread::currentThread() != thread()) {
        // The dialog is the context object, so a call still waiting when the dialog is destroyed
        // is dropped. Calls queued from one thread arrive in the order they were made.
        QMetaObject::invokeMethod(this, [this, total] { OnProgressRange(total); }, Qt::QueuedConnection);
        return;
    }
    m_nothingToDo = total == 0;
    m_shift = 0;
    // Halves the total until it fits. 5,000,000,000 needs two steps (2,500,000,000 is still too
    // large) and gives a maximum of 1,250,000,000; a done count of 2,000,000,000 then becomes
    // 500,000,000, which is 40 percent in both scales.
    while ((total >> m_shift) > kBarRange)
        ++m_shift;
    if (m_nothingToDo) {
        // A range of 0 to 0 would make Qt show a busy indicator, so a full bar is drawn as 1 of 1.
        progressBar->setRange(0, 1);
        progressBar->setValue(1);
        return;
    }
    progressBar->setRange(0, int(total >> m_shift));
    progressBar->setValue(0);
}

void ProgressDlg::OnProgressValue(quint64 done)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, done] { OnProgressValue(done); }, Qt::QueuedConnection);
        return;
    }
    // Past the end (or with nothing to do) the bar stays full.
    const quint64 value = m_nothingToDo ? quint64(progressBar->maximum()) : done >> m_shift;
    // The limit is applied in 64 bits, before the cast, so a large count cannot wrap in int. With
    // a maximum of 100 a count of 130 gives 100. The inner qMax keeps a negative maximum from
    // turning into a huge unsigned number.
    progressBar->setValue(int(qMin(value, quint64(qMax(progressBar->maximum(), 0)))));
}

void ProgressDlg::OnProgressMessage(const QString& text)
{
    if (QThread::currentThread() != thread()) {
        // The text is captured by value, so it outlives the caller's string.
        QMetaObject::invokeMethod(this, [this, text] { OnProgressMessage(text); }, Qt::QueuedConnection);
        return;
    }
    InfoLabel->setText(text);
}

void ProgressDlg::OnWaitFinished()
{
    if (QThread::currentThread() != thread()) {
        // Queued behind the progress calls the same thread made before, so its last message and
        // value are handled before the window hides.
        QMetaObject::invokeMethod(this, [this] { OnWaitFinished(); }, Qt::QueuedConnection);
        return;
    }
    StopAnimation();
    hide();
}

// The new dialog belongs to the page's window. The caller must replace its pointer with the
// returned one, since `earlier` is about to be deleted.
ProgressDlg* ShowRefreshWait(ProgressDlg* earlier, QWidget* page, const QRect& centre, const QString& message,
                             const QString& title)
{
    const int pageId = PageTheme::CurrentPageId();
    if (earlier)
        earlier->deleteLater();
    auto* wait = new ProgressDlg(pageId, page->window());
    CenterWidgetInRect(wait, centre);
    wait->SetPageStyle(pageId);
    wait->progressBar->reset();
    wait->progressBar->hide();
    wait->InfoLabel->setText(message);
    wait->SetTitle(title);
    wait->StartAnimation();
    // Comes after SetPageStyle, which would otherwise leave the message in the title's grey.
    wait->SetTextPalette();
    wait->show();
    return wait;
}

#include "moc_ProgressDlg.cpp"
