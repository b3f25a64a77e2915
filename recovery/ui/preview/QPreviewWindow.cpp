/*
 * Builds and runs the frameless preview window: its own title bar, a content pane, two help links
 * and the Recover button. The constructor runs the Build steps in turn, and BuildLayout comes last
 * because it arranges the widgets the others made. The kinds of preview share one vertical box in
 * the content pane, and the media player joins it on the first call of MediaPane. Theme, scale
 * factor and the busy flag come from gApp; while the flag is set, both OnClose and closeEvent
 * refuse to close. Paging and recovery are passed on as signals to whoever listens.
 */
#include "recovery/ui/preview/QPreviewWindow.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "platform/Modules.h"
#include "recovery/ui/dialogs/DeletedListDlgs.h"
#include "recovery/ui/preview/PlayerPane.h"
#include "recovery/ui/preview/PreviewWindowTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/PreviewLabel.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QScrollArea>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace PreviewWindowTables;

namespace {

// Scales a design size and cuts off the fraction: at a factor of 1.25, S(45) is 56. Sums therefore
// depend on where they are rounded: S(6) + S(90) is 7 + 112 = 119, while S(96) is 120.
int S(int design)
{
    return int(design * gApp.fScaleFactor);
}

QFont Roboto(int points, bool underline = false)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(points);
    font.setUnderline(underline);
    return font;
}

// Sets the text colour in all three palette groups, so the text does not change when the window
// loses focus or the widget is disabled. The grey runs from 0, black, to 255, white.
void SetTextGrey(QWidget* widget, int grey)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
    widget->setPalette(palette);
}

const char* PreviewFolder(int theme)
{
    return theme == 3 ? "Vibrant" : theme == 2 ? "Dark" : "Light";
}

} // namespace

void Ui::PreviewWindow::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("PreviewWindow"));
    // The unscaled design size; the constructor sets the scaled one once the layout stands.
    window->resize(kWidth, kHeight);
    // A placeholder that BuildLayout replaces with the real frame.
    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    window->setCentralWidget(centralwidget);
    window->setWindowTitle(QString());
    QMetaObject::connectSlotsByName(window);
}

QPreviewWindow::QPreviewWindow(QWidget* parent) : QMainWindow(parent)
{
    setupUi(this);
    // Qt::Window keeps this a top-level window even when it has a parent. Without a system frame
    // there is nothing to drag or close it by, which is why the title bar and the mouse handlers
    // below exist.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    BuildLinks();
    BuildContentPane();
    BuildRecoverButton();
    BuildTitleBar();
    BuildLayout();
    resize(S(kWidth), S(kHeight));
    NameForAssistiveTechnology();
    // By the keyboard: Tab walks the title's buttons, the content, the PDF
    // page buttons, the help links and Recover in reading order; Return or
    // Space presses the focused button and Escape closes the window.
    for (QPushButton* button : std::initializer_list<QPushButton*>{pMaximizeButton, pCloseButton, pFormatsButton,
                                                                   pKnowMoreButton, pPdfPrevButton, pPdfNextButton})
        button->setFocusPolicy(Qt::StrongFocus);
    // Otherwise the text view would keep Tab for itself and the chain below would stop there.
    pTextView->setTabChangesFocus(true);
    // Each call puts its second widget right after its first, so the pairs must run in this order
    // to form one chain. Both widgets of a pair have to be in the same window, and the title's
    // buttons, created without a parent, are so only after BuildTitleBar and BuildLayout.
    setTabOrder(pMaximizeButton, pCloseButton);
    setTabOrder(pCloseButton, pTextView);
    setTabOrder(pTextView, pArchiveTree);
    setTabOrder(pArchiveTree, pPdfPrevButton);
    setTabOrder(pPdfPrevButton, pPdfNextButton);
    setTabOrder(pPdfNextButton, pFormatsButton);
    setTabOrder(pFormatsButton, pKnowMoreButton);
    setTabOrder(pKnowMoreButton, pRecoverButton);
    for (QWidget* w : std::initializer_list<QWidget*>{pTitleLabel, pContentPane, pPreviewLabel, pAuxLabel, pPdfFrame,
                                                      pPdfPageLabel, pPdfImageLabel, pPdfScrollArea})
        w->setAttribute(Qt::WA_TranslucentBackground);
}

QPreviewWindow::~QPreviewWindow()
{
    // The movie is created without a parent, so nothing else frees it; the widgets go with the
    // window that owns them.
    delete pLoadingMovie;
}

// ---- Construction steps ---------------------------------------------------------------

void QPreviewWindow::BuildLinks()
{
    pFormatsButton = new QPushButton(this);
    pKnowMoreButton = new QPushButton(this);
    pFormatsButton->setObjectName(QStringLiteral("FormatsButton"));
    pKnowMoreButton->setObjectName(QStringLiteral("KnowMoreButton"));
    for (QPushButton* link : {pFormatsButton, pKnowMoreButton}) {
        link->setFont(Roboto(9, true));
        link->setCursor(Qt::PointingHandCursor);
        link->setFlat(true);
        // Holds only during construction: the constructor gives both links StrongFocus after the
        // Build steps.
        link->setFocusPolicy(Qt::NoFocus);
        link->setStyleSheet(LinkButtonSheet(gApp.nThemeCode));
        link->hide();
    }
    RetranslateLinks();
    const LinkSizes sizes = LinkSizesFor(CurrentLinkLanguage());
    // Kept unscaled, so that ApplyLinkButtonSizes can scale from the design size each time and
    // rounding does not add up.
    szFormatsButton = sizes.formats;
    szKnowMoreButton = sizes.knowMore;
    ApplyLinkButtonSizes();
    // Move events now arrive with no button held as well, and mouseMoveEvent has to sort those
    // out.
    setMouseTracking(true);
    connect(pFormatsButton, &QPushButton::clicked, this, &QPreviewWindow::OnSupportedFormats);
    connect(pKnowMoreButton, &QPushButton::clicked, this, &QPreviewWindow::OnKnowMore);
}

void QPreviewWindow::RetranslateLinks()
{
    pFormatsButton->setText(tr("List of files you can preview"));
    pFormatsButton->setToolTip(tr("List of files you can preview"));
    pKnowMoreButton->setText(tr("Know More"));
    pKnowMoreButton->setToolTip(tr("Know More"));
}

void QPreviewWindow::ApplyLinkButtonSizes()
{
    // The factor is read at each call. The German formats link, 175 x 24, becomes 262 x 36 at a
    // factor of 1.5, the half pixel being dropped.
    pFormatsButton->setFixedSize(S(szFormatsButton.width()), S(szFormatsButton.height()));
    pKnowMoreButton->setFixedSize(S(szKnowMoreButton.width()), S(szKnowMoreButton.height()));
}

void QPreviewWindow::BuildContentPane()
{
    const int theme = gApp.nThemeCode;
    pContentPane = new QFrame(this);
    pContentPane->setObjectName(QStringLiteral("ContentPane"));
    pLoadingMovie =
        new QMovie(QStringLiteral(":/images/Preview/%1/img_Loading.gif").arg(QLatin1String(PreviewFolder(theme))));

    pPreviewLabel = new CustomPreviewLabel(this);
    pPreviewLabel->setAlignment(Qt::AlignCenter);

    pPdfFrame = new QFrame(this);
    pPdfPrevButton = new QPushButton(pPdfFrame);
    pPdfNextButton = new QPushButton(pPdfFrame);
    pPdfPrevButton->setAccessibleName(tr("Previous Page"));
    pPdfNextButton->setAccessibleName(tr("Next Page"));
    for (QPushButton* button : {pPdfPrevButton, pPdfNextButton})
        button->setFixedSize(S(24), S(24));
    pPdfPrevButton->setStyleSheet(PageButtonSheet(theme, "img_Backward"));
    pPdfNextButton->setStyleSheet(PageButtonSheet(theme, "img_Forward"));
    connect(pPdfPrevButton, &QPushButton::clicked, this, &QPreviewWindow::ShowPDFPreviousPage);
    connect(pPdfNextButton, &QPushButton::clicked, this, &QPreviewWindow::ShowPDFNextPage);
    pPdfPageLabel = new QLabel(pPdfFrame);
    pPdfPageLabel->setFixedSize(S(60), S(24));
    pPdfPageLabel->setFont(Roboto(9));
    pPdfPageLabel->setAlignment(Qt::AlignCenter);
    SetTextGrey(pPdfPageLabel, theme == 1 ? 80 : 255);
    pPdfScrollArea = new QScrollArea(pPdfFrame);
    pPdfScrollArea->setFrameShape(QFrame::NoFrame);
    pPdfScrollArea->setFrameShadow(QFrame::Plain);
    // Needs no parent, since setWidget hands it to the scroll area, which then owns it.
    pPdfImageLabel = new QLabel;
    pPdfScrollArea->setWidget(pPdfImageLabel);
    // Lets the label grow to fill the viewport when the page is smaller than it.
    pPdfScrollArea->setWidgetResizable(true);
    pPdfScrollArea->setAutoFillBackground(true);
    pPdfScrollArea->setStyleSheet(PageTheme::GetPageScrollBarStyle(9));
    // The stretching columns 0 and 6 share the spare width equally and so centre the controls
    // between them. At a factor of 1 those take 24 + 5 + 60 + 5 + 24 = 118 pixels; the gaps of 5
    // are not scaled.
    auto* nav = new QGridLayout;
    nav->setContentsMargins(0, 0, 0, 0);
    nav->setSpacing(0);
    nav->setColumnStretch(0, 1);
    nav->addWidget(pPdfPrevButton, 0, 1);
    nav->setColumnMinimumWidth(2, 5);
    nav->addWidget(pPdfPageLabel, 0, 3);
    nav->setColumnMinimumWidth(4, 5);
    nav->addWidget(pPdfNextButton, 0, 5);
    nav->setColumnStretch(6, 1);
    // Row 0 holds the page and row 2 the controls; rows 1 and 3 are gaps of 5 pixels.
    auto* pdfGrid = new QGridLayout(pPdfFrame);
    pdfGrid->setContentsMargins(0, 0, 0, 0);
    pdfGrid->setSpacing(0);
    pdfGrid->addWidget(pPdfScrollArea, 0, 0);
    pdfGrid->setRowMinimumHeight(1, 5);
    pdfGrid->addLayout(nav, 2, 0);
    pdfGrid->setRowMinimumHeight(3, 5);

    // The colours follow the scroll bar rules, and the text view and the second label share the
    // result. The QTextEdit selector also matches pTextView, because QTextBrowser derives from
    // QTextEdit.
    const QString textSheet = PageTheme::GetPageScrollBarStyle(9) + TextViewSheet(theme);
    pTextView = new QTextBrowser(this);
    pTextView->setReadOnly(true);
    pTextView->setFrameShape(QFrame::NoFrame);
    pTextView->setFrameShadow(QFrame::Plain);
    pTextView->setStyleSheet(textSheet);
    pAuxLabel = new QLabel(this);
    pAuxLabel->setStyleSheet(textSheet);

    pArchiveTree = new MyZipTreeWidget(this);
    pArchiveTree->setColumnCount(5);
    // These add up to 570 pixels and are not scaled; the last column also takes whatever width is
    // left, through setStretchLastSection below.
    const int widths[] = {250, 60, 70, 70, 120};
    for (int c = 0; c < 5; ++c)
        pArchiveTree->setColumnWidth(c, widths[c]);
    pArchiveTree->setFrameShape(QFrame::NoFrame);
    pArchiveTree->setFrameShadow(QFrame::Plain);
    pArchiveTree->setAttribute(Qt::WA_MacShowFocusRect, false);
    pArchiveTree->setAutoFillBackground(true);
    pArchiveTree->setTextElideMode(Qt::ElideMiddle);
    pArchiveTree->setSortingEnabled(true);
    pArchiveTree->sortByColumn(0, Qt::AscendingOrder);
    pArchiveTree->setHeaderLabels({QString(11, QLatin1Char(' ')) + tr("Archive Name"),
                                   QLatin1Char(' ') + tr("Type"), tr("Size"), tr("Packed Size"),
                                   tr("Modification Date")});
    pArchiveTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pArchiveTree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pArchiveTree->header()->setStretchLastSection(true);
    pArchiveTree->header()->setCascadingSectionResizes(false);
    if (QTreeWidgetItem* header = pArchiveTree->headerItem()) {
        // White for themes 2 and 3, dark grey for 1, black for an unknown code.
        const int grey = theme == 3 || theme == 2 ? 255 : theme == 1 ? 60 : 0;
        for (int c = 0; c < 5; ++c) {
            header->setForeground(c, QColor(grey, grey, grey));
            header->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    {
        QPalette palette = pArchiveTree->palette();
        const int text = theme == 3 ? 255 : theme == 2 ? 191 : 60;
        palette.setColor(QPalette::Active, QPalette::WindowText, QColor(text, text, text));
        const QColor highlight = theme == 2 ? QColor(20, 146, 230) : QColor(1, 169, 255);
        palette.setColor(QPalette::Active, QPalette::Highlight, highlight);
        palette.setColor(QPalette::Inactive, QPalette::Highlight, highlight);
        const QColor base = theme == 2 ? QColor(50, 49, 49) : QColor(70, 125, 168);
        const int alt = theme == 3 ? 255 : theme == 2 ? 58 : 251;
        QColor alternate(alt, alt, alt);
        // At a tenth of full opacity the alternate rows only tint the base colour instead of
        // covering it.
        alternate.setAlphaF(0.1);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, base);
            palette.setColor(group, QPalette::Window, base);
            palette.setColor(group, QPalette::AlternateBase, alternate);
        }
        pArchiveTree->setPalette(palette);
        // The theme's tree sheet (header, body, selection) before the scroll bars.
        const size_t treeSheet = theme == 3 ? 102 : theme == 2 ? 100 : 98;
        pArchiveTree->setStyleSheet(gApp.strStyleSheets[treeSheet] + PageTheme::GetPageScrollBarStyle(9));
    }

    auto* box = new QVBoxLayout(pContentPane);
    // Kept so that MediaPane can add the player to this box later.
    m_contentBox = box;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    // Adding a widget to the box also makes it a child of pContentPane, though it was created as a
    // child of the window or, for the player later, of the same window.
    box->addWidget(pPreviewLabel);
    box->addWidget(pTextView);
    box->addWidget(pAuxLabel);
    box->addWidget(pPdfFrame);
    box->addWidget(pArchiveTree);
    // Only pPreviewLabel is left to show at first. A widget hidden explicitly stays hidden when
    // its parent is shown, so the page buttons, page label and scroll area need their own show()
    // besides that of pPdfFrame.
    for (QWidget* w : std::initializer_list<QWidget*>{pTextView, pPdfFrame, pPdfPrevButton, pPdfNextButton,
                                                      pPdfPageLabel, pPdfImageLabel, pPdfScrollArea, pAuxLabel,
                                                      pArchiveTree})
        w->hide();
}

PlayerPane* QPreviewWindow::MediaPane()
{
    // The module is opened on the first call and the pane reused after that. On failure the reason
    // is kept in mediaPaneError and null is returned, so callers must check the result; pPlayer
    // stays null, and the next call tries again.
    if (!pPlayer) {
        QString error;
        const auto newPane = platform::ModuleFunction<media::NewPaneFunction>(mediaModule, media::kPaneEntry, &error);
        if (!newPane) {
            mediaPaneError = error;
            qWarning("The media player is not available: %s", qPrintable(error));
            return nullptr;
        }
        MediaHost host;
        host.theme = gApp.nThemeCode;
        host.scale = gApp.fScaleFactor;
        // A lambda without captures converts to the plain function pointer that MediaHost asks
        // for. The slider class thus stays in the program, and the module sees only a QSlider.
        host.newSeekSlider = [](QWidget* parent) -> QSlider* { return new MySlider(parent); };
        // host lives on the stack and is gone when this block ends, so its address is good for the
        // length of this call only.
        pPlayer = newPane(&host, this);
        mediaPaneError.clear();
        // Hidden before it enters the box, because a layout shows a new widget in a visible parent
        // unless it was hidden explicitly.
        pPlayer->hide();
        // Right after the preview label, which is at index 0, so the player goes to 1 and the
        // other panes move down.
        m_contentBox->insertWidget(m_contentBox->indexOf(pPreviewLabel) + 1, pPlayer);
    }
    return pPlayer;
}

void QPreviewWindow::BuildRecoverButton()
{
    pRecoverButton = new MyButton(this);
    pRecoverButton->setObjectName(QStringLiteral("RecoverButton"));
    pRecoverButton->setFixedSize(S(103), S(20));
    pRecoverButton->setText(tr("Recover"));
    // Roboto 10, smaller where a language's word does not fit the button.
    QFont font = Roboto(10);
    // Tries 10, 9, 8 and 7 points and stops at the first that leaves S(8) free: at a factor of 1
    // the word may take 103 - 8 = 95 pixels. At 7 points the loop ends even if the word is still
    // wider. The text and the fixed size must be set before this, as both are measured here.
    while (font.pointSize() > 7
           && QFontMetrics(font).horizontalAdvance(pRecoverButton->text()) > pRecoverButton->width() - S(8))
        font.setPointSize(font.pointSize() - 1);
    pRecoverButton->setFont(font);
    pRecoverButton->setStyleSheet(RecoverButtonSheet(gApp.nThemeCode));
    connect(pRecoverButton, &QPushButton::clicked, this, &QPreviewWindow::OnRecoverSelectedFile);
}

void QPreviewWindow::BuildTitleBar()
{
    const int theme = gApp.nThemeCode;
    auto* holder = new QLabel;
    // Room for the two buttons of S(45) each. Cutting off fractions cannot make the pair wider
    // than the holder: at 1.5 they take 67 + 67 = 134 of 135 pixels.
    holder->setFixedSize(S(90), S(kTitleHeight));
    auto* holderGrid = new QGridLayout(holder);
    holderGrid->setContentsMargins(0, 0, 0, 0);
    holderGrid->setSpacing(0);
    pMaximizeButton = new MaximizeButton;
    pCloseButton = new CloseTitleButton;
    pMaximizeButton->setAccessibleName(tr("Maximize"));
    pCloseButton->setAccessibleName(tr("Close"));
    holderGrid->addWidget(pMaximizeButton, 0, 0, Qt::AlignCenter);
    holderGrid->addWidget(pCloseButton, 0, 1, Qt::AlignCenter);
    for (QPushButton* button : std::initializer_list<QPushButton*>{pMaximizeButton, pCloseButton}) {
        button->setFixedSize(S(45), S(21));
        // As with the links, the constructor replaces this with StrongFocus at the end.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAttribute(Qt::WA_TranslucentBackground);
    }
    pCloseButton->setFlat(true);
    pMaximizeButton->setStyleSheet(TitleButtonSheet(theme, "img_Maximize"));
    pCloseButton->setStyleSheet(TitleButtonSheet(theme, "img_Close"));
    holder->setAttribute(Qt::WA_TranslucentBackground);
    connect(pMaximizeButton, &QPushButton::clicked, this, &QPreviewWindow::OnMaximized);
    connect(pCloseButton, &QPushButton::clicked, this, &QPreviewWindow::OnClose);

    pTitleLabel = new QLabel;
    pTitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    // The room of the buttons and their margin is taken off on both sides, not just the right, so
    // that the title sits in the middle of the window. At a factor of 1 this is 650 - 2 * 96 = 458
    // pixels. RefreshTitleLabel repeats the sum and must change with it.
    pTitleLabel->setFixedSize(S(kWidth) - 2 * (S(6) + S(90)), S(kTitleHeight));
    pTitleLabel->setAlignment(Qt::AlignCenter);
    pTitleLabel->setFont(Roboto(10));
    SetTextGrey(pTitleLabel, theme == 3 ? 255 : theme == 2 ? 239 : 0);

    auto* titleCell = new QGridLayout;
    titleCell->setContentsMargins(0, 0, 0, 0);
    titleCell->addWidget(pTitleLabel, 0, 0, Qt::AlignCenter);
    auto* holderCell = new QGridLayout;
    holderCell->setContentsMargins(0, 0, 0, 0);
    holderCell->addWidget(holder, 0, 0, Qt::AlignCenter);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // An empty column on the left that balances the buttons and the margin on the right; columns 1
    // and 3 share the rest around the title.
    grid->setColumnMinimumWidth(0, S(kTitleSide));
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->addLayout(titleCell, 0, 2);
    grid->setColumnStretch(3, 1);
    grid->addLayout(holderCell, 0, 6);
    grid->setColumnMinimumWidth(7, S(6));
    grid->setColumnStretch(7, 0);

    pTitleBar = new MyTitleLabel(this);
    pTitleBar->setObjectName(QStringLiteral("PreviewTitleBar"));
    pTitleBar->setFixedHeight(S(kTitleHeight));
    pTitleBar->setScaledContents(true);
    // Setting the layout makes the title label and the button holder children of the bar, which
    // owns them from here on.
    pTitleBar->setLayout(grid);
    connect(pTitleBar, &MyTitleLabel::MouseDoubleClicked, this, &QPreviewWindow::OnDoubleClickedTitle);
}

void QPreviewWindow::BuildLayout()
{
    auto* links = new QGridLayout;
    links->setContentsMargins(0, 0, 0, 0);
    links->setSpacing(0);
    links->addWidget(pFormatsButton, 0, 1, Qt::AlignCenter);
    links->addWidget(pKnowMoreButton, 0, 2, Qt::AlignCenter);

    auto* content = new QGridLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    content->setColumnMinimumWidth(0, S(10));
    content->addWidget(pContentPane, 0, 1);
    content->setColumnMinimumWidth(2, S(10));

    auto* bottom = new QGridLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    bottom->setColumnStretch(0, 1);
    bottom->addLayout(links, 0, 1, Qt::AlignCenter);
    bottom->setColumnMinimumWidth(2, S(20));
    bottom->addWidget(pRecoverButton, 0, 3, Qt::AlignCenter);
    bottom->setColumnMinimumWidth(4, S(10));
    bottom->setRowMinimumHeight(0, S(50));

    // From top to bottom: title bar, gap, content, and the row with links and Recover. Only row 2
    // stretches, so extra height goes to the content.
    auto* outer = new QGridLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(pTitleBar, 0, 0);
    outer->setRowMinimumHeight(1, S(10));
    outer->addLayout(content, 2, 0);
    outer->setRowStretch(2, 1);
    outer->addLayout(bottom, 3, 0);

    pMainFrame = new QFrame;
    pMainFrame->setObjectName(QStringLiteral("PreviewFrame"));
    pMainFrame->setLayout(outer);
    pMainFrame->setFrameShape(QFrame::NoFrame);
    pMainFrame->setFrameShadow(QFrame::Plain);
    SetTextGrey(pMainFrame, 0);
    {
        QPalette palette = pMainFrame->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, QColor(37, 37, 57));
        pMainFrame->setPalette(palette);
    }
    const int theme = gApp.nThemeCode;
    // The table entries are placed between the braces of a rule, so they have to be bare
    // declarations without a selector. Theme 1 takes entries 12 and 13; a code outside 1 to 3 gets
    // plain rounded corners instead.
    if (theme >= 1 && theme <= 3) {
        // The theme's window-frame and title-bar sheets, kept to the two
        // widgets themselves.
        pMainFrame->setStyleSheet(QStringLiteral("#PreviewFrame{") +
                                  gApp.strStyleSheets[size_t(FrameSheetEntry(theme))] + QStringLiteral("}"));
        pTitleBar->setStyleSheet(QStringLiteral("#PreviewTitleBar{") +
                                 gApp.strStyleSheets[size_t(TitleSheetEntry(theme))] + QStringLiteral("}"));
    } else {
        pMainFrame->setStyleSheet(
            QStringLiteral("border: 0px;border-bottom-left-radius: 5px;border-bottom-right-radius: 5px;"));
        pTitleBar->setStyleSheet(
            QStringLiteral("border: 0px;border-top-left-radius: 5px;border-top-right-radius: 5px;"));
    }
    QWidget* old = centralWidget();
    setCentralWidget(pMainFrame);
    // The member has to follow the new frame, because it would otherwise point at the placeholder
    // that Qt is about to delete.
    centralwidget = pMainFrame;
    Q_UNUSED(old); // the form's widget is deleted by setCentralWidget
}

// ---- Operations ---------------------------------------------------------------------------

void QPreviewWindow::SetTitle(const QString& title)
{
    // The visible label keeps its text until RefreshTitleLabel runs, for instance on the next
    // resize.
    strTitle = title;
    NameForAssistiveTechnology();
}

void QPreviewWindow::NameForAssistiveTechnology()
{
    // The window and the pictures it shows are named after the file.
    setAccessibleName(strTitle.isEmpty() ? tr("Preview") : tr("Preview: %1").arg(strTitle));
    // These widgets come from BuildContentPane, so this must not be called before that step.
    pPreviewLabel->setAccessibleName(strTitle);
    pPdfImageLabel->setAccessibleName(strTitle);
    // The panes the keyboard scrolls are named by the kind of preview.
    pPdfScrollArea->setAccessibleName(tr("Document preview"));
    pTextView->setAccessibleName(tr("Text preview"));
}

void QPreviewWindow::PlaceOnRect(const QRect& rect)
{
    // The resize comes first because the line below centres by the current width and height. At a
    // factor of 1 and a rect of 1920 x 1080 at the origin, the window lands at 635, 340. In a rect
    // smaller than the window the offsets turn negative, and it sticks out equally on both sides.
    resize(S(kWidth), S(kHeight));
    move(rect.x() + (rect.width() - width()) / 2, rect.y() + (rect.height() - height()) / 2);
}

void QPreviewWindow::RefreshTitleLabel()
{
    // The real width counts only while maximized; otherwise the design width is used. Maximized to
    // 1920 pixels at a factor of 1, the title gets 1920 - 192 = 1728.
    const int width = (isMaximized() ? this->width() : S(kWidth)) - 2 * (S(6) + S(90));
    // The size is set before the text, which is fitted to the label's new width. A window narrower
    // than its side parts gives 0, not a negative size.
    pTitleLabel->setFixedSize(std::max(width, 0), S(kTitleHeight));
    pTitleLabel->setText(FittedTitle(strTitle, QFontMetrics(pTitleLabel->font()), pTitleLabel->width()));
}

// ---- Slots ---------------------------------------------------------------------------------

void QPreviewWindow::ShowPDFPreviousPage()
{
    // The window does not turn pages itself; whoever handles the signal has to supply the new
    // picture.
    emit PdfPreviousPageRequested();
}

void QPreviewWindow::ShowPDFNextPage()
{
    emit PdfNextPageRequested();
}

void QPreviewWindow::changeAlwaysOnTop(Qt::ApplicationState state)
{
    // The show() at the end would otherwise open a preview that is closed when the program merely
    // gains or loses focus.
    if (!isVisible())
        return;
    // setWindowFlags hides a visible window and may lose its place, so the position is saved here
    // and restored after show(). Updates are off in between to reduce flicker.
    const QPoint position = pos();
    setUpdatesEnabled(false);
    Qt::WindowFlags flags = windowFlags();
    if (state == Qt::ApplicationActive)
        flags |= Qt::WindowStaysOnTopHint;
    else
        flags &= ~Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setUpdatesEnabled(true);
    show();
    move(position);
}

void QPreviewWindow::OnRecoverSelectedFile()
{
    // Closing comes before the signal, so closeEvent has already run when the listeners are
    // called.
    close();
    emit RecoverRequested();
}

void QPreviewWindow::OnMaximized()
{
    // The button moves from under the pointer as the window changes size, so it is sent a Leave
    // event by hand to let it drop its hover look. The repaint draws that at once, before the
    // window changes.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pMaximizeButton, &leave);
    pMaximizeButton->repaint();
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void QPreviewWindow::OnDoubleClickedTitle()
{
    // Hiding keeps the window state, so OnMaximized still sees whether the window was maximized,
    // and showNormal or showMaximized brings it back into view.
    hide();
    OnMaximized();
}

void QPreviewWindow::OnClose()
{
    // Checked before anything else, so that a refused close does not stop the player or restore
    // the window's size.
    if (gApp.bPreviewBusy)
        return;
    // Must be read before hide(), since a hidden window is no longer the active one.
    const bool active = isActiveWindow();
    // Tests the member rather than calling MediaPane, which would load the media module just to
    // close the window.
    if (pPlayer) {
        pPlayer->Stop();
        pPlayer->hide();
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pCloseButton, &leave);
    pCloseButton->repaint();
    // Leaves the maximized state, so the next preview does not start in it.
    showNormal();
    hide();
    close();
    // The keyboard goes back to the control that had it when the preview
    // opened (the row of the file), also where no window manager does.
    if (active && m_focusBefore && m_focusBefore->isVisible()) {
        // The window is activated first, because setFocus takes effect only once its window is
        // active.
        m_focusBefore->window()->activateWindow();
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    }
}

void QPreviewWindow::OnSupportedFormats()
{
    const QString address = FormatsHelpAddress(CurrentLinkLanguage());
    if (address.isEmpty())
        return;
    // A connected listener gets the address in place of the browser. SIGNAL compares by text, so
    // the signature written here must match the declaration, or the count is always 0.
    if (receivers(SIGNAL(HelpAddressRequested(QString))) > 0)
        emit HelpAddressRequested(address);
    else
        QDesktopServices::openUrl(QUrl(address)); // nothing is reported when no browser takes it
}

void QPreviewWindow::OnKnowMore()
{
    // Both links lead to the same page.
    OnSupportedFormats();
}

// ---- Events ---------------------------------------------------------------------------------

void QPreviewWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The offset from the window's corner to the pointer. With the window at 100, 50, a press at
    // 130, 60 stores 30, 10; dragging to 200, 90 then moves the window to 170, 80.
    ptDragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void QPreviewWindow::mouseMoveEvent(QMouseEvent* event)
{
    // With mouse tracking on, moves arrive without a button too; they must not drag the window
    // along.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    move(event->globalPos() - ptDragOffset);
    event->accept();
}

void QPreviewWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A wider or narrower window needs the title fitted again, including after a change to or from
    // maximized.
    RefreshTitleLabel();
}

void QPreviewWindow::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is let through because Enter on the number block carries it. With Shift,
    // Ctrl or Alt held, the keys go to the base class.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && event->key() == Qt::Key_Escape) {
        OnClose();
        event->accept();
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // A push button outside a dialog reacts to Space but not to Return, so the click is made
        // here. If the focus is on something else, such as the archive tree, the key goes on to
        // the base class.
        auto* button = qobject_cast<QAbstractButton*>(focusWidget());
        if (button && button->isVisible() && button->isEnabled()) {
            // Holding the key down clicks once; the repeats are accepted without effect, so they
            // do not travel further.
            if (!event->isAutoRepeat())
                button->click();
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void QPreviewWindow::showEvent(QShowEvent* event)
{
    QWidget* focus = QApplication::focusWidget();
    // This also runs when the window is shown again after a flag change or a double click on the
    // title. The test on the window keeps its own controls from replacing the widget that OnClose
    // gives the focus back to.
    if (focus && focus->window() != this)
        m_focusBefore = focus;
    QMainWindow::showEvent(event);
}

void QPreviewWindow::closeEvent(QCloseEvent* event)
{
    // Catches closing that does not pass through OnClose, such as a request from the window
    // manager or the close() in OnRecoverSelectedFile.
    if (gApp.bPreviewBusy) {
        event->ignore();
        return;
    }
    event->accept();
    QMainWindow::closeEvent(event);
}

void QPreviewWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        RetranslateLinks();
        ApplyLinkButtonSizes();
        NameForAssistiveTechnology();
    }
    // The base class gets each change event, including the language change handled above.
    QMainWindow::changeEvent(event);
}

#include "moc_QPreviewWindow.cpp"
