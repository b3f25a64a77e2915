/*
 * Shows a PDF manual one page at a time, as a picture in a scroll area with step buttons and a
 * page counter. OpenHelpDocument picks the file and OpenDocument starts it at page 1; from there
 * every page change goes through ShowPdfPagePreview, which loads the document when its path is not
 * the loaded one, draws the page and updates the counter. m_strDocumentPath is the document asked
 * for, m_strLoadedPath the one whose page count is known, and a page count of 0 means that nothing
 * is open. The step buttons are not refreshed by the drawing, so the methods that change the page
 * call UpdateStepButtons after it.
 */
#include "recovery/ui/dialogs/RL_HelpDialog.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ViewerGeometry.h"
#include "recovery/ui/theme/StyleSheets.h"

#include "recovery/preview/PdfPages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

// The media-control picture folder of the theme (empty under an unknown code).
QString PlayerFolder()
{
    switch (gApp.nThemeCode) {
    case 3: return QStringLiteral(":/images/Player/Vibrant/");
    case 2: return QStringLiteral(":/images/Player/Dark/");
    case 1: return QStringLiteral(":/images/Player/Light/");
    default: return QString();
    }
}

// Builds the sheet of a step button from a picture name: "img_Forward" under the dark theme gives
// :/images/Player/Dark/img_Forward.png, and img_ForwardDisabled.png for the disabled state.
// Hovering and pressing keep the normal picture. Under an unknown theme the sheet is empty.
QString StepButtonSheet(const char* picture)
{
    const QString folder = PlayerFolder();
    if (folder.isEmpty())
        return QString();
    const QString normal = folder + QLatin1String(picture) + QStringLiteral(".png");
    const QString disabled = folder + QLatin1String(picture) + QStringLiteral("Disabled.png");
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 0px;}"
                          "QPushButton{border-image: url(%1)}"
                          "QPushButton:hover { border-image: url(%1)}"
                          "QPushButton:pressed { border-image: url(%1);}"
                          "QPushButton:disabled { border-image: url(%2);}")
        .arg(normal, disabled);
}

// Grey level of the title and the page counter: white on the two dark themes, a dark grey of 80 on
// the light one, black under an unknown code.
int TextGrey()
{
    switch (gApp.nThemeCode) {
    case 2:
    case 3: return 255;
    case 1: return 80;
    default: return 0;
    }
}

// The folder set in the program's globals comes first; Qt's folder of the executable is used while
// that one is empty.
QString ProgramFolder()
{
    return gApp.strAppDir.isEmpty() ? QCoreApplication::applicationDirPath() : gApp.strAppDir;
}

} // namespace

RL_HelpDialog::RL_HelpDialog(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::DialogTitleBar, &DialogGeometry::kRL_HelpDialog, parent)
{
    setObjectName(QStringLiteral("RLHelpDlg"));
    setWindowIcon(QIcon(QStringLiteral(":/images/img_AboutLogo.png")));
    SetFormPalette(this, QColor(245, 245, 245, 254));
    setAutoFillBackground(true);
    m_pBackgroundFrame->setFrameShape(QFrame::Box);
    m_pTitleLabel->setFont(QFont(QStringLiteral("Roboto")));

    CentralFrame = new QFrame(m_pBackgroundFrame);
    CentralFrame->setObjectName(QStringLiteral("CentralFrame"));
    CentralFrame->setFrameShape(QFrame::StyledPanel);
    CentralFrame->setFrameShadow(QFrame::Raised);
    m_pPDfViewFrame = new QFrame(CentralFrame);
    m_pPDfViewFrame->setObjectName(QStringLiteral("m_pPDfViewFrame"));
    m_pPDfViewFrame->setFrameShape(QFrame::StyledPanel);
    m_pPDfViewFrame->setFrameShadow(QFrame::Raised);
    m_pPreviousButton = new QPushButton(CentralFrame);
    m_pPreviousButton->setObjectName(QStringLiteral("m_pPreviousButton"));
    m_pPdfPagecountLabel = new QLabel(CentralFrame);
    m_pPdfPagecountLabel->setObjectName(QStringLiteral("m_pPdfPagecountLabel"));
    m_pNextButton = new QPushButton(CentralFrame);
    m_pNextButton->setObjectName(QStringLiteral("m_pNextButton"));
    CloseButton = new QPushButton(CentralFrame);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setFont(QFont(QStringLiteral("Roboto"), 10));
    CloseButton->setFocusPolicy(Qt::TabFocus);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // Runs before InitViewer has made the scroll area, which is why RetranslateUi tests for it.
    // The buttons and the counter label it uses unchecked must be made above.
    RetranslateUi();

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ApplyLanguageGeometry();
    InitViewer();
    // Has to follow InitViewer, because it also styles the page label made there.
    SetTextPalette();
    m_strTitle = tr("Help");
    SetupTitleBar();
    const QString background = DialogTheme::BackgroundSheet(m_nPageId);
    m_pBackgroundFrame->setStyleSheet(background);
    m_pTitleLabel->setStyleSheet(background);
    m_pTitleLabel->raise();
    FinishFrame();
}

RL_HelpDialog::~RL_HelpDialog() = default;

void RL_HelpDialog::InitViewer()
{
    CloseButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    m_pPreviousButton->setStyleSheet(StepButtonSheet("img_Backward"));
    m_pNextButton->setStyleSheet(StepButtonSheet("img_Forward"));
    m_pPdfPagecountLabel->setFont(QFont(QStringLiteral("Roboto"), 9));
    m_pPdfPagecountLabel->setAlignment(Qt::AlignCenter);

    m_pScrollArea = new QScrollArea(m_pPDfViewFrame);
    m_pScrollArea->setObjectName(QStringLiteral("m_pScrollArea"));
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    // Made without a parent: setWidget below hands it to the scroll area, which then owns and
    // deletes it.
    m_pPageView = new QLabel;
    m_pPageView->setObjectName(QStringLiteral("m_pPageView"));
    m_pPageView->setAlignment(Qt::AlignCenter);
    m_pPageView->setWordWrap(true);
    m_pPageView->setFont(QFont(QStringLiteral("Roboto"), 10));
    m_pScrollArea->setWidget(m_pPageView);
    // Lets the label grow to the size of the area, so that a short message or a small page stands
    // in the middle; a page larger than the area is still scrolled.
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setAutoFillBackground(true);
    // Its own border rule, so that the dialog's rounded border does not reach it.
    m_pScrollArea->setStyleSheet(QStringLiteral("QScrollArea{border: 0px;}"));
    if (gApp.nThemeCode >= 1 && gApp.nThemeCode <= 3) {
        const QString bars = PageTheme::GetPageScrollBarStyle(m_nPageId);
        m_pScrollArea->verticalScrollBar()->setStyleSheet(bars);
        m_pScrollArea->horizontalScrollBar()->setStyleSheet(bars);
    }

    auto* grid = new QGridLayout(m_pPDfViewFrame);
    grid->addWidget(m_pScrollArea, 0, 0);
    // Row 1 holds no widget and does not stretch: it keeps a strip of 5 scaled pixels free below
    // the page.
    grid->setRowMinimumHeight(1, ScaledPixels(5));
    grid->setRowStretch(1, 0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    connect(m_pPreviousButton, &QPushButton::clicked, this, &RL_HelpDialog::ShowPDFPreviousPage);
    connect(m_pNextButton, &QPushButton::clicked, this, &RL_HelpDialog::ShowPDFNextPage);

    // Tab walks the page area, Previous, Next and Close in reading order;
    // Close has the focus first and Escape closes the viewer. The page area
    // shows the focus frame and scrolls by the arrow and page keys (which
    // reach it from the buttons too, through keyPressEvent).
    m_pScrollArea->setFocusPolicy(Qt::StrongFocus);
    // The translation in the constructor ran before the area existed, so its name is set here the
    // first time.
    m_pScrollArea->setAccessibleName(tr("Help page"));
    SetKeyButtons({CloseButton}, {m_pPreviousButton, m_pNextButton, CloseButton});
    QWidget::setTabOrder(m_pScrollArea, m_pPreviousButton);
    QWidget::setTabOrder(m_pPreviousButton, m_pNextButton);
    QWidget::setTabOrder(m_pNextButton, CloseButton);
    CloseButton->setDefault(true);
}

// Scrolls the page by keys that the focused widget did not use and that have come up to the
// dialog. Everything else goes to the base class.
void RL_HelpDialog::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is ignored, so Page Down on the keypad scrolls too. With any other modifier
    // the switch sees 0, which matches no case: Ctrl+End, for example, is left to the base class.
    switch (event->modifiers() & ~Qt::KeypadModifier ? 0 : event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (m_pScrollArea && m_pScrollArea->isVisible()) {
            QApplication::sendEvent(m_pScrollArea->verticalScrollBar(), event);
            // Marks the key as used whatever the scroll bar did with it, so it does not travel
            // further.
            event->accept();
            return;
        }
        break;
    default: break;
    }
    FramelessDialog::keyPressEvent(event);
}

void RL_HelpDialog::SetTextPalette()
{
    const QColor grey(TextGrey(), TextGrey(), TextGrey());
    for (QLabel* label : {m_pTitleLabel, m_pPdfPagecountLabel}) {
        QPalette palette = label->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, grey);
        label->setPalette(palette);
        label->setAttribute(Qt::WA_TranslucentBackground);
    }
    for (QWidget* w : {static_cast<QWidget*>(CentralFrame), static_cast<QWidget*>(m_pPDfViewFrame)})
        w->setStyleSheet(QStringLiteral("border: 0px;"));
    // The page area's message wears the counter's colour, readable on the
    // dialog face of every theme (its own sheet would hide a palette colour).
    m_pPageView->setStyleSheet(QStringLiteral("border: 0px;color:%1;").arg(grey.name()));
}

void RL_HelpDialog::RetranslateUi()
{
    CloseButton->setText(tr("Close"));
    m_pPreviousButton->setAccessibleName(tr("Previous Page"));
    m_pNextButton->setAccessibleName(tr("Next Page"));
    if (m_pScrollArea) // made after the first translation
        m_pScrollArea->setAccessibleName(tr("Help page"));
    m_strTitle = tr("Help");
    // The counter's words are translated too; the page shown stays.
    UpdateCounter();
}

// Puts the interface language's code into the file name: the code EN gives RL_HelpPro_EN.pdf.
QString RL_HelpDialog::HelpDocumentName()
{
    return QStringLiteral("RL_HelpPro_%1.pdf").arg(InterfaceLanguageCode());
}

void RL_HelpDialog::OpenHelpDocument()
{
    // A language without a manual of its own gets the English one.
    const QDir folder(ProgramFolder());
    QString path = folder.filePath(HelpDocumentName());
    // When the English manual is absent too, the path stays that of the chosen language, and the
    // message shown later names that file.
    if (!QFileInfo(path).isFile() && QFileInfo(folder.filePath(QStringLiteral("RL_HelpPro_EN.pdf"))).isFile())
        path = folder.filePath(QStringLiteral("RL_HelpPro_EN.pdf"));
    OpenDocument(path);
}

// Starts a document at its first page and tells whether it has pages. On failure the window still
// shows a message in place of the page, so a caller may ignore the result.
bool RL_HelpDialog::OpenDocument(const QString& path)
{
    for (QWidget* w : {static_cast<QWidget*>(m_pPDfViewFrame), static_cast<QWidget*>(m_pPreviousButton),
                       static_cast<QWidget*>(m_pNextButton), static_cast<QWidget*>(m_pPdfPagecountLabel),
                       static_cast<QWidget*>(m_pPageView)})
        w->show();
    // Hidden while the document is read; ShowPdfPagePreview shows it again on each of its ways
    // out.
    m_pScrollArea->hide();
    m_strDocumentPath = path;
    m_nCurrentPage = 1;
    ShowPdfPagePreview(m_strDocumentPath);
    UpdateStepButtons();
    return m_nPageCount > 0;
}

// Reads the page count and remembers the path, without drawing a page. `unavailable` must point to
// a string; it stays untouched when the path is no regular file and otherwise takes the renderer's
// text.
bool RL_HelpDialog::LoadDocument(const QString& path, QString* unavailable)
{
    // Forgotten first, so that after a failure no earlier document counts as loaded and the next
    // attempt reads the file again.
    m_strLoadedPath.clear();
    m_nPageCount = 0;
    // Only a regular file: opening a named pipe would wait for a writer.
    if (!QFileInfo(path).isFile())
        return false;
    // Page 0: the page count alone.
    const preview::PdfPageImage document = preview::RenderPdfPageImage(path, 0, kPageDpi, kMaxPageSide);
    *unavailable = document.unavailable;
    if (!document.loaded || document.pageCount <= 0)
        return false;
    // Set together with the path, and not before the checks have passed: a non-empty
    // m_strLoadedPath therefore goes with at least one page.
    m_nPageCount = unsigned(document.pageCount);
    m_strLoadedPath = path;
    return true;
}

void RL_HelpDialog::ShowMessage(const QString& text)
{
    m_pPageView->setPixmap(QPixmap());
    m_pPageView->setText(text);
}

void RL_HelpDialog::ShowPdfPagePreview(const QString& strFileName)
{
    QString unavailable;
    // LoadDocument runs when nothing is loaded or another file is asked for; stepping through one
    // document skips it. The test for an empty path is needed because an empty file name would
    // equal it and pass for a loaded document.
    if ((m_strLoadedPath.isEmpty() || strFileName != m_strLoadedPath) && !LoadDocument(strFileName, &unavailable)) {
        QString message = tr("The help document %1 is missing or cannot be read.").arg(QDir::toNativeSeparators(strFileName));
        // The renderer's own reason, when it gave one, goes on a second line.
        if (!unavailable.isEmpty())
            message += QLatin1Char('\n') + unavailable;
        ShowMessage(message);
        m_pScrollArea->show();
        UpdateCounter();
        return;
    }
    // The count is at least 1 here, so the bounds are in order. Page 7 of a document with 3 pages
    // becomes page 3.
    m_nCurrentPage = std::clamp(m_nCurrentPage, 1u, m_nPageCount);

    // A page of enormous size would need a picture of gigabytes at the usual
    // resolution: such a page is drawn smaller.
    const QImage image = preview::RenderPdfPageImage(m_strLoadedPath, int(m_nCurrentPage), kPageDpi, kMaxPageSide).image;
    // A page that cannot be drawn does not close the document: the count stays, and the user can
    // step on to the next page.
    if (image.isNull()) {
        ShowMessage(tr("Help page not found."));
    } else {
        m_pPageView->setText(QString());
        m_pPageView->setPixmap(QPixmap::fromImage(image));
    }
    m_pPageView->setAlignment(Qt::AlignCenter);
    m_pScrollArea->show();
    m_pPageView->show();
    // Each page begins at its top, however far down the one before was scrolled.
    m_pScrollArea->verticalScrollBar()->setValue(0);
    UpdateCounter();
}

void RL_HelpDialog::UpdateCounter()
{
    if (!m_nPageCount) {
        m_pPdfPagecountLabel->clear();
        return;
    }
    // Page 3 of 12 reads "3 of 12". The blanks belong to the translated text, so a translation has
    // to keep them.
    m_pPdfPagecountLabel->setText(QString::number(m_nCurrentPage) + tr(" of ") + QString::number(m_nPageCount));
}

// Previous is enabled after the first page, Next before the last one; both
// are disabled while no document is open.
void RL_HelpDialog::UpdateStepButtons()
{
    // With no document the count is 0 and with a single page it is 1; the first test turns both
    // buttons off in either case.
    m_pPreviousButton->setEnabled(m_nPageCount > 1 && m_nCurrentPage > 1);
    m_pNextButton->setEnabled(m_nPageCount > 1 && m_nCurrentPage < m_nPageCount);
}

void RL_HelpDialog::ShowPDFNextPage()
{
    // Without a document the page is 1 and the count 0, so nothing happens. On the last page the
    // number stays as well.
    if (m_nCurrentPage < m_nPageCount) {
        ++m_nCurrentPage;
        ShowPdfPagePreview(m_strDocumentPath);
    }
    // Called after the drawing, which may have limited the page number or, after a failed load,
    // set the count to 0.
    UpdateStepButtons();
}

void RL_HelpDialog::ShowPDFPreviousPage()
{
    // The page number is unsigned and starts at 1, so it must not be lowered from there: 0 is the
    // renderer's request for the page count alone.
    if (m_nCurrentPage > 1 && m_nPageCount > 0) {
        --m_nCurrentPage;
        ShowPdfPagePreview(m_strDocumentPath);
    }
    UpdateStepButtons();
}

#include "moc_RL_HelpDialog.cpp"
