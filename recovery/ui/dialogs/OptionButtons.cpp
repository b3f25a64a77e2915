#include "recovery/ui/dialogs/OptionButtons.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

const QString kOptionButtonSheet = QStringLiteral("QPushButton{background-color: transparent; border: 0px;}");

} // namespace

int OptionCaptionGrey()
{
    switch (gApp.nThemeCode) {
    case 2:
    case 3: return 255;
    case 1: return 67;
    default: return 0;
    }
}

// ---- OptionButtonBase ---------------------------------------------------------------

OptionButtonBase::OptionButtonBase(QWidget* parent) : QPushButton(parent) {}

void OptionButtonBase::SetCaption(const QString& text)
{
    // A caption longer in the language than its place takes a smaller font
    // (8 points at the least) rather than losing its end; the font the
    // caption had at its first text is the one it starts from.
    if (m_captionPoints <= 0)
        m_captionPoints = m_pTextLabel->font().pointSizeF();
    QFont font = m_pTextLabel->font();
    font.setPointSizeF(m_captionPoints);
    // A caption of fixed width has that; in a row it has the button's width
    // less the picture, the four gaps of LayOutInRow and what their rounding
    // takes.
    const int room = m_pTextLabel->minimumWidth() == m_pTextLabel->maximumWidth()
                         ? m_pTextLabel->maximumWidth()
                         : width() - m_pIconLabel->width() - 4 * ScaledPixels(5) - ScaledPixels(2);
    while (font.pointSizeF() > 8 && QFontMetrics(font, m_pTextLabel).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    m_pTextLabel->setFont(font);
    m_pTextLabel->setText(text);
    setAccessibleName(text);
}

void OptionButtonBase::InitLabels(const OptionButtonGeometry::Shape& shape, Qt::Alignment captionAlignment)
{
    setFlat(true);
    setFixedSize(ScaledPixels(shape.button.w), ScaledPixels(shape.button.h));
    setCheckable(true);
    setChecked(false);
    // Picture buttons: the panel shows the chosen option by its picture and
    // sheet; the platform's pressed panel would hide a light caption.
    setStyleSheet(kOptionButtonSheet);

    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setObjectName(QStringLiteral("m_pIconLabel"));
    m_pIconLabel->setFixedSize(ScaledPixels(shape.picture.w), ScaledPixels(shape.picture.h));
    m_pIconLabel->setScaledContents(true);
    m_pIconLabel->setAlignment(Qt::AlignCenter);

    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setObjectName(QStringLiteral("m_pTextLabel"));
    if (shape.caption.w > 0)
        m_pTextLabel->setFixedSize(ScaledPixels(shape.caption.w), ScaledPixels(shape.caption.h));
    else
        m_pTextLabel->setFixedHeight(ScaledPixels(shape.caption.h));
    m_pTextLabel->setAlignment(captionAlignment);
}

void OptionButtonBase::LayOutInRow()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pIconLabel, 0, 1);
    auto* caption = new QVBoxLayout;
    caption->addWidget(m_pTextLabel);
    grid->addLayout(caption, 0, 3);
    grid->setColumnMinimumWidth(0, ScaledPixels(5));
    grid->setColumnMinimumWidth(2, ScaledPixels(5));
    grid->setColumnStretch(3, 1);
    grid->setContentsMargins(ScaledPixels(5), 0, ScaledPixels(5), 0);
    grid->setSpacing(0);
}

void OptionButtonBase::ApplyCaptionPalette()
{
    const int grey = OptionCaptionGrey();
    QPalette palette = m_pTextLabel->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
        palette.setColor(group, QPalette::ButtonText, QColor(grey, grey, grey));
    }
    m_pTextLabel->setPalette(palette);
}

// ---- CustomOptionButton -----------------------------------------------------------------

CustomOptionButton::CustomOptionButton(QWidget* parent) : OptionButtonBase(parent)
{
    InitLabels(OptionButtonGeometry::kOption, Qt::AlignLeft | Qt::AlignVCenter);
    LayOutInRow();
    connect(this, &QPushButton::clicked, this, &CustomOptionButton::OnCustomOptionButtonClicked);
}

void CustomOptionButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    emit OnMouseEnter();
}

void CustomOptionButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    emit OnMouseLeave();
}

void CustomOptionButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPushButton::mouseDoubleClickEvent(event);
    event->ignore();
}

void CustomOptionButton::OnCustomOptionButtonClicked()
{
    emit OnItemClicked();
}

// ---- OtherMenuButton --------------------------------------------------------------------

OtherMenuButton::OtherMenuButton(QWidget* parent) : OptionButtonBase(parent)
{
    InitLabels(OptionButtonGeometry::kOption, Qt::AlignLeft | Qt::AlignVCenter);
    ApplyCaptionPalette();
    LayOutInRow();
    connect(this, &QPushButton::clicked, this, &OtherMenuButton::OnMenuButtonClicked);
}

void OtherMenuButton::SetTextPalette()
{
    ApplyCaptionPalette();
}

void OtherMenuButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    emit OnMouseEnter();
}

void OtherMenuButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    emit OnMouseLeave();
}

void OtherMenuButton::OnMenuButtonClicked()
{
    emit OnItemClicked();
}

// ---- MenuItemsButton --------------------------------------------------------------------

MenuItemsButton::MenuItemsButton(QWidget* parent) : OptionButtonBase(parent)
{
    InitLabels(OptionButtonGeometry::kMenuItem, Qt::AlignCenter);
    m_pTextLabel->setFont(QFont(QStringLiteral("Roboto"), 9));
    ApplyCaptionPalette();
    setStyleSheet(kOptionButtonSheet +
                  QStringLiteral("QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}"));
    // Picture above caption, both centred, the pair in the vertical middle:
    // 30 + 4 + 25 of the 64 pixels (spacer rows of 10 above, between and
    // below would need 85).
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(m_pIconLabel, 0, Qt::AlignHCenter);
    column->addSpacing(ScaledPixels(4));
    column->addWidget(m_pTextLabel, 0, Qt::AlignHCenter);
    column->addStretch(1);
    setMouseTracking(true);
    connect(this, &QPushButton::clicked, this, &MenuItemsButton::OnMenuItemsButtonClicked);
}

void MenuItemsButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    emit OnMouseEnter(m_nOptionId);
}

void MenuItemsButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    emit OnMouseLeave(m_nOptionId);
}

void MenuItemsButton::OnMenuItemsButtonClicked()
{
    emit OnItemClicked(m_nOptionId);
}

#include "moc_OptionButtons.cpp"
