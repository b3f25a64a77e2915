/*
 * Runs the search box: typed text is handed to a FoundItemSearch object, whose signals come back
 * to the box's slots. A change of the text zeroes gApp.nSearchCount and puts Find back; a started
 * search raises the count and swaps Find for Find Next, so Enter searches a given text once. The
 * frame and the placeholder follow the mouse: a press on the line edit shows the active frame and
 * hides the word, and a later move over the empty, unfocused field restores both. Searches are
 * refused while gApp.bResultPageBusy is set.
 */
#include "recovery/ui/widgets/SearchBox.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/widgets/MenuTables.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QShortcut>

using namespace MenuTables;

namespace {

QFont SearchBoxFont(int points)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(points);
    return font;
}

QString ButtonSheet(const char* picture)
{
    // A theme code without an entry gives an empty sheet, which SetUpSmallButton takes as a reason
    // to leave the button's look alone.
    const SearchBoxTheme* theme = SearchBoxThemeFor(gApp.nThemeCode);
    if (!theme)
        return QString();
    return QString::fromLatin1(kSearchButtonTemplate).arg(QLatin1String(theme->folder), QLatin1String(picture));
}

void SetUpSmallButton(QPushButton* button, const char* picture)
{
    button->setFixedSize(ScaledPixels(14), ScaledPixels(14));
    // Tab reaches the button but a mouse click does not focus it, so clicking Find leaves the
    // cursor in the line edit.
    button->setFocusPolicy(Qt::TabFocus);
    const QString sheet = ButtonSheet(picture);
    if (!sheet.isEmpty())
        button->setStyleSheet(sheet);
}

} // namespace

// ---- Line edit and clear button ------------------------------------------------

CustomLineEdit::CustomLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // Without tracking, Qt reports moves only while a mouse button is held, and mouseMoveEvent
    // could not reset an idle box.
    setMouseTracking(true);
}

void CustomLineEdit::mousePressEvent(QMouseEvent* event)
{
    // Emitted ahead of the base handler, so the frame has changed and the placeholder is gone
    // before the line edit places its cursor.
    emit OnEditBoxPressed();
    QLineEdit::mousePressEvent(event);
}

void CustomLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    // Losing the focus does not itself restore the resting look; the first mouse move over the
    // empty field does. A field with text keeps its look.
    if (!hasFocus() && text().isEmpty())
        emit OnEditBoxDefault();
    QLineEdit::mouseMoveEvent(event);
}

ClearButton::ClearButton(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::ArrowCursor);
    setToolTip(tr("Clear"));
    setAccessibleName(tr("Clear"));
    setFocusPolicy(Qt::TabFocus);
    // Hidden to match the empty line edit. The explicit hide also makes isHidden() true, which
    // OnFindUsingShortcut tests.
    hide();
}

void ClearButton::textChanged(const QString& text)
{
    setVisible(!text.isEmpty());
}

void ClearButton::changeEvent(QEvent* event)
{
    // tr() is evaluated when called, so both texts have to be set again for a new language. The
    // button does this itself; the box does not retranslate it.
    if (event->type() == QEvent::LanguageChange) {
        setToolTip(tr("Clear"));
        setAccessibleName(tr("Clear"));
    }
    QPushButton::changeEvent(event);
}

// ---- The box ------------------------------------------------------------------------

CustomSearchWidget::CustomSearchWidget(QWidget* parent)
    : QLabel(parent),
      m_lineEdit(new CustomLineEdit(this)),
      m_findButton(new QPushButton(this)),
      m_findNextButton(new QPushButton(this)),
      m_clearButton(new ClearButton(this)),
      m_placeholder(new QLabel(m_lineEdit)),
      m_findShortcut(new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this)),
      m_findNextShortcut(new QShortcut(QKeySequence(QStringLiteral("Ctrl+G")), this))
{
    // Members are initialised in the order of their declaration: m_lineEdit has to stay ahead of
    // m_placeholder, which takes it as parent.
    const SearchBoxTheme* theme = SearchBoxThemeFor(gApp.nThemeCode);

    m_lineEdit->setFrame(false);
    m_lineEdit->setFont(SearchBoxFont(10));
    m_lineEdit->setFocusPolicy(Qt::StrongFocus);
    m_lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_lineEdit->setAttribute(Qt::WA_TranslucentBackground);
    m_lineEdit->setAccessibleName(tr("Search"));
    if (theme)
        m_lineEdit->setStyleSheet(QLatin1String(theme->lineEditSheet));

    SetUpSmallButton(m_findButton, kFindPicture);
    SetUpSmallButton(m_findNextButton, kFindNextPicture);
    m_findNextButton->hide();
    SetUpSmallButton(m_clearButton, kClearPicture);
    SetToolTips();

    // The placeholder lies over the line edit's left end; it is drawn
    // without a background so that the frame of every theme shows through.
    m_placeholder->setFixedSize(ScaledPixels(80), ScaledPixels(19));
    m_placeholder->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_placeholder->setScaledContents(true);
    m_placeholder->setFont(SearchBoxFont(8));
    m_placeholder->setAttribute(Qt::WA_TranslucentBackground);
    // Clicks fall through to the line edit below; otherwise a click on the word would neither
    // focus the field nor hide the placeholder.
    m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetPlaceholderText();
    m_placeholder->show();

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Columns 0, 2, 5 and 7 hold no widget and serve as gaps. Find and Find Next sit side by side
    // in 3 and 4; since a hidden widget takes no room, swapping them looks like one button
    // changing.
    for (int column : {0, 2, 5, 7})
        grid->setColumnMinimumWidth(column, ScaledPixels(5));
    grid->setRowMinimumHeight(0, ScaledPixels(20));
    grid->addWidget(m_lineEdit, 0, 1, Qt::AlignVCenter);
    grid->addWidget(m_findButton, 0, 3, Qt::AlignVCenter);
    grid->addWidget(m_findNextButton, 0, 4, Qt::AlignVCenter);
    grid->addWidget(m_clearButton, 0, 6, Qt::AlignVCenter);

    // With the line edit's policy, a surrounding layout stretches the box as it would a plain line
    // edit.
    setSizePolicy(m_lineEdit->sizePolicy());
    setBackgroundRole(m_lineEdit->backgroundRole());
    setAttribute(Qt::WA_InputMethodEnabled);
    setMouseTracking(true);
    ApplyTheme();

    connect(m_clearButton, &QPushButton::clicked, this, &CustomSearchWidget::OnCustomLineEditClear);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &CustomSearchWidget::OnnCustomLineEditTextChanged);
    connect(m_lineEdit, &QLineEdit::returnPressed, this, &CustomSearchWidget::SearchNow);
    connect(m_lineEdit, &CustomLineEdit::OnEditBoxPressed, this, &CustomSearchWidget::OnCustomLineEditPressed);
    connect(m_lineEdit, &CustomLineEdit::OnEditBoxDefault, this, &CustomSearchWidget::SetEditBoxDefault);
    connect(m_findButton, &QPushButton::clicked, this, &CustomSearchWidget::OnFindText);
    connect(m_findNextButton, &QPushButton::clicked, this, &CustomSearchWidget::OnFindNext);
    connect(m_findShortcut, &QShortcut::activated, this, &CustomSearchWidget::OnFindUsingShortcut);
    connect(m_findNextShortcut, &QShortcut::activated, this, &CustomSearchWidget::OnFindNextUsingShortcut);
}

// m_search dies as a member, before the base class deletes the child widgets, so the search object
// goes while the line edit and buttons still exist.
CustomSearchWidget::~CustomSearchWidget() = default;

void CustomSearchWidget::SetSearchObject(std::unique_ptr<FoundItemSearch> search)
{
    // The previous search object is destroyed here, and its connections end with it. Null is
    // allowed: the box then still swaps its buttons and counts, but searches nothing.
    m_search = std::move(search);
    if (!m_search)
        return;
    connect(m_search.get(), &FoundItemSearch::InfoSignal, this, &CustomSearchWidget::OnInfo);
    connect(m_search.get(), &FoundItemSearch::ClearSearchBox, this, &CustomSearchWidget::OnCustomLineEditClear);
    connect(m_search.get(), &FoundItemSearch::ShowFindNext, this, &CustomSearchWidget::ShowFindNextBtn);
}

void CustomSearchWidget::ApplyTheme()
{
    SetFrame(false);
}

void CustomSearchWidget::SetFrame(bool active)
{
    const SearchBoxTheme* theme = SearchBoxThemeFor(gApp.nThemeCode);
    if (!theme)
        return;
    setStyleSheet(QString::fromLatin1(kSearchFrameTemplate)
                      .arg(QLatin1String(theme->folder),
                           QLatin1String(active ? kActiveFramePicture : kFramePicture)));
}

void CustomSearchWidget::SetPlaceholderText()
{
    // The word in the theme's placeholder colour. Its own sheet keeps the
    // box's frame sheet (a QLabel rule) from reaching it.
    const SearchBoxTheme* theme = SearchBoxThemeFor(gApp.nThemeCode);
    if (theme)
        m_placeholder->setStyleSheet(QStringLiteral("QLabel{background:transparent;border-image:none;border:0px;"
                                                    "color:%1;}")
                                         .arg(QLatin1String(theme->placeholderColour)));
    // A QLabel otherwise guesses the format, and a translation that looks like markup would be
    // rendered as such.
    m_placeholder->setTextFormat(Qt::PlainText);
    m_placeholder->setText(tr("Search"));
}

void CustomSearchWidget::SetToolTips()
{
    m_findButton->setToolTip(tr("Find"));
    m_findButton->setAccessibleName(tr("Find"));
    m_findNextButton->setToolTip(tr("Find Next"));
    m_findNextButton->setAccessibleName(tr("Find Next"));
}

QString CustomSearchWidget::SearchText() const
{
    QString text = m_lineEdit->text();
    // Only the star goes: "*.jpg" becomes ".jpg", while "*" and "a*.jpg" stay as typed.
    if (text.startsWith(QLatin1String("*.")))
        text.remove(0, 1);
    return text;
}

void CustomSearchWidget::OnCustomLineEditPressed()
{
    SetFrame(true);
    m_placeholder->hide();
}

void CustomSearchWidget::SearchNow()
{
    // Enter on a text already searched does nothing; editing the text sets the count back to 0 and
    // makes Enter work again.
    if (gApp.nSearchCount != 0)
        return;
    OnFindText();
}

void CustomSearchWidget::OnnCustomLineEditTextChanged(QString str)
{
    gApp.nSearchCount = 0;
    m_placeholder->setVisible(str.isEmpty());
    m_clearButton->setVisible(!str.isEmpty());
    m_findButton->show();
    m_findNextButton->hide();
}

void CustomSearchWidget::OnCustomLineEditClear()
{
    // When there was text, clear() emits textChanged, so the count, the placeholder and the
    // buttons are reset by OnnCustomLineEditTextChanged. On an empty field it emits nothing.
    m_lineEdit->clear();
    m_lineEdit->setFocus();
}

void CustomSearchWidget::SetEditBoxDefault()
{
    SetFrame(false);
    m_placeholder->show();
}

void CustomSearchWidget::OnFindText()
{
    if (gApp.bResultPageBusy)
        return;
    const QString text = SearchText();
    if (text.isEmpty())
        return;
    // The swap comes before the search: if the search clears the box while it runs, the text
    // change brings Find back, and swapping afterwards would undo that.
    ShowFindNextBtn();
    if (m_search)
        m_search->FindFirst(text);
    ++gApp.nSearchCount;
}

void CustomSearchWidget::OnFindNext()
{
    if (gApp.bResultPageBusy)
        return;
    const QString text = SearchText();
    if (text.isEmpty())
        return;
    ShowFindNextBtn();
    if (m_search)
        m_search->FindNext(text);
}

void CustomSearchWidget::OnFindUsingShortcut()
{
    if (gApp.bResultPageBusy || gApp.bPreviewBusy)
        return;
    // isHidden() reads a button's own state, even while the whole box is not on screen. A shown
    // clear button means there is text, a shown Find Next that a search was started; Ctrl+F leaves
    // the box alone in both cases.
    if (!m_findNextButton->isHidden() || !m_clearButton->isHidden())
        return;
    SetFrame(true);
    m_placeholder->hide();
    m_lineEdit->clear();
    m_lineEdit->setFocus();
}

void CustomSearchWidget::OnFindNextUsingShortcut()
{
    // A hidden Find Next means that no search has been started for the present text, so there is
    // no hit to step on from.
    if (gApp.bResultPageBusy || gApp.bPreviewBusy || m_findNextButton->isHidden())
        return;
    OnFindNext();
    ++gApp.nSearchCount;
}

void CustomSearchWidget::ShowFindNextBtn()
{
    // Find Next takes Find's place, the keyboard's too.
    const bool focused = m_findButton->hasFocus();
    // The focus was read first because Qt takes it away from a widget that gets hidden; read after
    // the swap, it would be lost to keyboard users.
    m_findNextButton->show();
    m_findButton->hide();
    if (focused)
        m_findNextButton->setFocus(Qt::TabFocusReason);
}

void CustomSearchWidget::OnInfo(QString message)
{
    // Never null: a box without a parent is its own window.
    QWidget* over = window();
    ShowSmallMessage(kMessageIconInformation, tr("Find"), message, 3, over->geometry(), over);
}

void CustomSearchWidget::OnClearSearchBox()
{
    m_lineEdit->clear();
}

bool CustomSearchWidget::event(QEvent* event)
{
    // HandleEvent calls the line edit's handler directly. Sent as an ordinary event, one the line
    // edit ignores could be passed up to its parent, this box, and arrive here again.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::InputMethod)
        return m_lineEdit->HandleEvent(event);
    return QLabel::event(event);
}

QVariant CustomSearchWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The box accepts input methods itself (WA_InputMethodEnabled), so questions about the cursor
    // or surrounding text reach it and are answered from the line edit.
    return m_lineEdit->inputMethodQuery(query);
}

void CustomSearchWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Brings back the word alone; the frame is reset by a move over the line edit itself.
    if (!m_lineEdit->hasFocus() && m_lineEdit->text().isEmpty())
        m_placeholder->show();
    QLabel::mouseMoveEvent(event);
}

void CustomSearchWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The placeholder keeps the colour of its theme; only its word and
        // the tool tips are translated again.
        SetPlaceholderText();
        SetToolTips();
        m_lineEdit->setAccessibleName(tr("Search"));
    }
    QLabel::changeEvent(event);
}

#include "moc_SearchBox.cpp"
