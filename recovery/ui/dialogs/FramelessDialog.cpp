#include "recovery/ui/dialogs/FramelessDialog.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/KeyboardFocus.h"
#include "recovery/ui/dialogs/WindowShape.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {


// One flag for every draggable dialog; only the user-interface thread uses it.
bool g_dragging = false;

QString FlatSheet(const char* colour)
{
    return QStringLiteral("background: qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 %1, stop:1 %1);")
        .arg(QLatin1String(colour));
}

QString ButtonSheet(const QString& folder, const char* normal, const char* hover, const char* colour)
{
    const QString c = QLatin1String(colour);
    const QString n = QStringLiteral(":/images/Res/%1/%2").arg(folder, QLatin1String(normal));
    const QString h = QStringLiteral(":/images/Res/%1/%2").arg(folder, QLatin1String(hover));
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px;color:%1;border-radius: 0px;}"
                          "QPushButton{border-image: url(%2);color:%1}"
                          "QPushButton:hover { border-image: url(%3);color:%1}"
                          "QPushButton:pressed { border-image: url(%3);color:%1}"
                          "QPushButton:checked { border-image: url(%3);color:%1}")
        .arg(c, n, h);
}

QString ThemeFolderName()
{
    switch (gApp.nThemeCode) {
    case kVibrant: return QStringLiteral("Rainbow");
    case kDark: return QStringLiteral("Dark");
    case kLight: return QStringLiteral("Light");
    default: return QString();
    }
}

} // namespace

bool IsPointInScaledWidget(const QWidget* widget, const QPoint& point)
{
    return QRect(0, 0, ScaledPixels(widget->width()), ScaledPixels(widget->height())).contains(point);
}

bool IsPointInWidget(const QWidget* widget, const QPoint& point)
{
    return QRect(0, 0, widget->width(), widget->height()).contains(point);
}

bool IsPointInDialogTitleBar(const QWidget*, const QPoint& point)
{
    return QRect(0, 0, ScaledPixels(800), ScaledPixels(30)).contains(point);
}

void CenterWidgetInRect(QWidget* widget, const QRect& rect)
{
    if (!widget)
        return;
    widget->move(rect.left() + (rect.width() - widget->width()) / 2,
                 rect.top() + (rect.height() - widget->height()) / 2);
}

int ScaledPixels(int value)
{
    return int(float(value) * gApp.fScaleFactor);
}

void SetFormPalette(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, colour);
        palette.setColor(group, QPalette::Window, colour);
    }
    widget->setPalette(palette);
}

DialogGeometry::Language CurrentInterfaceLanguage()
{
    using namespace DialogGeometry;
    const struct {
        uint8_t set;
        Language language;
    } order[] = {{gApp.bLangDE, German},   {gApp.bLangFR, French},  {gApp.bLangIT, Italian},
                 {gApp.bLangES, Spanish},  {gApp.bLangJA, Japanese}, {gApp.bLangCN, Chinese},
                 {gApp.bLangKO, Korean},   {gApp.bLangDU, Dutch},    {gApp.bLangBR, BrazilianPortuguese},
                 {gApp.bLangHI, Hindi}};
    for (const auto& entry : order)
        if (entry.set)
            return entry.language;
    return English;
}

QString InterfaceLanguageCode()
{
    using namespace DialogGeometry;
    switch (CurrentInterfaceLanguage()) {
    case German: return QStringLiteral("DE");
    case French: return QStringLiteral("FR");
    case Italian: return QStringLiteral("IT");
    case Spanish: return QStringLiteral("ES");
    case Japanese: return QStringLiteral("JA");
    case Chinese: return QStringLiteral("CN");
    case Korean: return QStringLiteral("KO");
    case Dutch: return QStringLiteral("DU");
    case BrazilianPortuguese: return QStringLiteral("BR");
    case Hindi: return QStringLiteral("HI");
    default: return QStringLiteral("EN");
    }
}

namespace DialogTheme {

QString ImageFolder()
{
    const QString folder = ThemeFolderName();
    return folder.isEmpty() ? QString() : QStringLiteral(":/images/Res/%1/").arg(folder);
}

QString PrimaryButtonSheet()
{
    const QString folder = ThemeFolderName();
    if (folder.isEmpty())
        return QString();
    // A disabled button (Save before a folder is chosen) takes a muted face
    // and text; the rule comes last so that it wins over hover and pressed.
    const char* disabledText = gApp.nThemeCode == kLight ? "#8A909C" : gApp.nThemeCode == kDark ? "#8C8C8C" : "#C2C8DC";
    return ButtonSheet(folder, "img_ActiveButton.png", "img_ActiveButtonHover.png",
                       gApp.nThemeCode == kLight ? "#FFFFFF" : "#000000") +
           QStringLiteral("QPushButton:disabled { border-image: url(:/images/Res/%1/img_ActiveButtonDisabled.png);"
                          "color:%2}")
               .arg(folder, QLatin1String(disabledText));
}

QString SecondaryButtonSheet()
{
    const QString folder = ThemeFolderName();
    if (folder.isEmpty())
        return QString();
    return ButtonSheet(folder, "img_BackPage.png", "img_BackPageHover.png", "#FFFFFF");
}

QString BackgroundSheet(int pageId)
{
    switch (gApp.nThemeCode) {
    case kVibrant: return PageTheme::GetPageBackgroundStyle(pageId);
    case kDark: return FlatSheet("#3A3A3A");
    case kLight: return FlatSheet("#F6F7F9");
    default: return QString();
    }
}

QString TextAreaSheet(int pageId)
{
    switch (gApp.nThemeCode) {
    case kVibrant:
    case kDark:
        return PageTheme::GetPageScrollBarStyle(pageId)
               + QStringLiteral("QTextEdit{background-color: transparent; border: 0px;color:#FFFFFF}");
    case kLight:
        return PageTheme::GetPageScrollBarStyle(pageId)
               + QStringLiteral("QTextEdit{background-color: transparent; border: 0px;color:#000000}");
    default: return QString();
    }
}

QString DialogSheet(int pageId)
{
    return PageTheme::GetPageBorderStyle(pageId, false)
           + QStringLiteral("border-top-left-radius: 10px;border-top-right-radius: 10px;"
                            "border-bottom-left-radius: 10px;border-bottom-right-radius: 10px;");
}

int TitleGrey()
{
    switch (gApp.nThemeCode) {
    case kVibrant:
    case kDark: return 255;
    case kLight: return 60;
    default: return 0;
    }
}

void SetLabelGrey(QLabel* label)
{
    const int grey = gApp.nThemeCode == kDark || gApp.nThemeCode == kVibrant ? 255 : 0;
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
    label->setPalette(palette);
}

} // namespace DialogTheme

FramelessDialog::FramelessDialog(int pageId, DragArea dragArea, const DialogGeometry::DialogLayout* geometry,
                                 QWidget* parent)
    : QDialog(parent), m_nPageId(pageId), m_dragArea(dragArea), m_geometry(geometry)
{
    m_pBackgroundFrame = new QFrame(this);
    m_pBackgroundFrame->setObjectName(QStringLiteral("m_pBackgroundFrame"));
    m_pBackgroundFrame->setFrameShape(QFrame::NoFrame);
    m_pTitleLabel = new QLabel(m_pBackgroundFrame);
    m_pTitleLabel->setObjectName(QStringLiteral("m_pTitleLabel"));
}

bool FramelessDialog::IsDragging()
{
    return g_dragging;
}

void FramelessDialog::SetTitle(const QString& title)
{
    m_strTitle = title;
    if (m_pTitleText)
        m_pTitleText->setText(title);
    // The title strip is a label: the dialog is named after it (without a
    // title, after the window title).
    setAccessibleName(title);
}

void FramelessDialog::ApplyLanguageGeometry()
{
    if (!m_geometry)
        return;
    using namespace DialogGeometry;
    const LanguageLayout& row = RowFor(*m_geometry, CurrentInterfaceLanguage());
    const auto px = [this](int value) { return m_geometry->scaled ? ScaledPixels(value) : value; };
    setFixedSize(px(row.width), px(row.height));
    ApplyLayoutRow(this, *m_geometry, row);
}

void ApplyLayoutRow(QWidget* root, const DialogGeometry::DialogLayout& table,
                    const DialogGeometry::LanguageLayout& row)
{
    using namespace DialogGeometry;
    const auto px = [&table](int value) { return table.scaled ? ScaledPixels(value) : value; };
    for (size_t i = 0; i < row.widgetCount; ++i) {
        const WidgetRect& r = row.widgets[i];
        auto* widget = root->findChild<QWidget*>(QLatin1String(r.objectName));
        if (!widget)
            continue;
        const QRect scaled(px(r.x), px(r.y), px(r.w), px(r.h));
        switch (r.fit) {
        case Fit::Place: widget->setGeometry(scaled); break;
        case Fit::PlaceAndFix:
            widget->setFixedSize(scaled.size());
            widget->setGeometry(scaled);
            break;
        case Fit::FixedSizeOnly: widget->setFixedSize(scaled.size()); break;
        }
    }
}

void FramelessDialog::SetupTitleBar()
{
    m_pTitleText = new QLabel(m_pTitleLabel);
    m_pTitleText->setObjectName(QStringLiteral("m_pTitleText"));
    m_pTitleText->setFixedHeight(30);
    m_pTitleText->setAlignment(Qt::AlignCenter);
    m_pTitleText->setFont(QFont(QStringLiteral("Roboto"), 10));
    m_pTitleText->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = m_pTitleText->palette();
    const QColor grey(DialogTheme::TitleGrey(), DialogTheme::TitleGrey(), DialogTheme::TitleGrey());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, grey);
    m_pTitleText->setPalette(palette);
    m_pTitleText->setText(m_strTitle);
    setAccessibleName(m_strTitle);
    auto* grid = new QGridLayout(m_pTitleLabel);
    grid->setColumnStretch(0, 1);
    grid->addWidget(m_pTitleText, 0, 1);
    grid->setColumnStretch(2, 1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_pTitleLabel->setScaledContents(true);
}

void FramelessDialog::FinishFrame()
{
    setWindowTitle(gApp.nProductCode == 16 ? tr("Veltran Data Recovery") : tr("Veltran Zudev Ororudod"));
    // The rounded corners show what lies under them (the dialog's face
    // colour at their rim where no compositor runs).
    WindowShape::MakeSeeThrough(this);
    setStyleSheet(DialogTheme::DialogSheet(m_nPageId));
}

void FramelessDialog::SetThemePicture(QLabel* label, const QString& fileName)
{
    const QString folder = DialogTheme::ImageFolder();
    if (folder.isEmpty()) {
        label->clear();
        return;
    }
    label->setPixmap(QPixmap(folder + fileName));
    label->setScaledContents(true);
}

bool FramelessDialog::InDragArea(const QPoint& point) const
{
    switch (m_dragArea) {
    case DragArea::ScaledWidget: return IsPointInScaledWidget(this, point);
    case DragArea::Widget: return IsPointInWidget(this, point);
    case DragArea::DialogTitleBar: return IsPointInDialogTitleBar(this, point);
    }
    return false;
}

void FramelessDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        g_dragging = false;
        if (InDragArea(event->pos())) {
            g_dragging = true;
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        }
    }
    QDialog::mousePressEvent(event);
}

void FramelessDialog::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    if (g_dragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
    }
}

void FramelessDialog::mouseReleaseEvent(QMouseEvent* event)
{
    QDialog::mouseReleaseEvent(event);
    g_dragging = false;
}

void FramelessDialog::SetKeyButtons(const QList<QAbstractButton*>& escape, const QList<QPushButton*>& buttons,
                                    const QList<QPushButton*>& defaults)
{
    m_keysAnswer = true;
    m_defaultButtons.clear();
    for (QPushButton* b : defaults)
        m_defaultButtons << b;
    m_escapeButtons.clear();
    for (QAbstractButton* b : escape)
        m_escapeButtons << b;
    for (QPushButton* b : buttons)
        b->setFocusPolicy(Qt::StrongFocus);
    KeyboardFocus::Install(); // the focused button shows its frame
}

QAbstractButton* FramelessDialog::EscapeButton() const
{
    for (const QPointer<QAbstractButton>& b : m_escapeButtons)
        if (b && b->isVisibleTo(this) && b->isEnabled())
            return b;
    return nullptr;
}

QPushButton* FramelessDialog::DefaultButton() const
{
    for (const QPointer<QPushButton>& b : m_defaultButtons)
        if (b && b->isVisibleTo(this) && b->isEnabled())
            return b;
    return nullptr;
}

// A dialog without key buttons closes on no key: Escape goes on unhandled,
// every other key is taken here, and the dialog's own key handling (Escape
// rejects, Enter presses the default button) never runs. One with them
// answers Escape with its Cancel or Close button (not by a bare reject, so
// that the caller reads the answer the button gives) and Return with the
// focused push button, else with its default button: never with another
// button than the one that shows the focus (a button that is no auto-default
// would leave Qt's default button to answer for it).
void FramelessDialog::keyPressEvent(QKeyEvent* event)
{
    if (m_keysAnswer && !(event->modifiers() & ~Qt::KeypadModifier)) {
        if (event->key() == Qt::Key_Escape) {
            if (QAbstractButton* b = EscapeButton()) {
                b->click();
                event->accept();
                return;
            }
        } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            auto* focused = qobject_cast<QPushButton*>(focusWidget());
            if (focused && isAncestorOf(focused) && focused->isVisible() && focused->isEnabled()) {
                if (!event->isAutoRepeat())
                    focused->click();
            } else if (QPushButton* b = DefaultButton()) {
                if (!event->isAutoRepeat())
                    b->click();
            } else {
                QDialog::keyPressEvent(event);
            }
            event->accept();
            return;
        }
    }
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

void FramelessDialog::showEvent(QShowEvent* event)
{
    QWidget* focus = QApplication::focusWidget();
    m_focusBefore = focus && !isAncestorOf(focus) ? focus : nullptr;
    QDialog::showEvent(event);
}

void FramelessDialog::done(int result)
{
    if (QApplication::activeWindow() == this) {
        QWidget* back = m_focusBefore && m_focusBefore->isVisible() ? m_focusBefore.data() : nullptr;
        QWidget* owner = back ? back->window() : parentWidget() ? parentWidget()->window() : nullptr;
        if (owner && owner->isVisible()) {
            owner->activateWindow();
            if (back)
                back->setFocus(Qt::OtherFocusReason);
        }
    }
    QDialog::done(result);
}

void FramelessDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        if (m_pTitleText)
            m_pTitleText->setText(m_strTitle);
        ApplyLanguageGeometry();
    }
    QDialog::changeEvent(event);
}

#include "moc_FramelessDialog.cpp"
