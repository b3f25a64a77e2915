/*
 * Builds clickable tiles for disks, volumes and data types, a round button and wide link tiles,
 * from size tables scaled by ScaledPixels. A tile and its check button mirror each other: a click
 * on either copies the new state to the other and emits OnItemClicked once. Entering a tile shows
 * a hover picture from the theme's folder, and leaving removes or replaces it. Hover, press and
 * click are passed on as signals, with the tile's identifier where it has one. The layouts move
 * icon and text into the frame label, so they are painted over the hover picture.
 */
#include "recovery/ui/widgets/SourceTiles.h"

#include <QCoreApplication>

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/widgets/ControlTables.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

using namespace ControlTables;

// Table sizes are in unscaled units; pixel sizes passed to Qt go through this function or its Size
// overload, which scales width and height separately.
int SourceTilesS(int value)
{
    return ScaledPixels(value);
}

QSize SourceTilesS(const ControlTables::Size& size)
{
    return QSize(SourceTilesS(size.w), SourceTilesS(size.h));
}

bool KnownTheme()
{
    // Guards the use of the theme code as an index into kTileText. A further theme needs this
    // range widened and an entry in that table, together.
    return gApp.nThemeCode >= 1 && gApp.nThemeCode <= 3;
}

// The tile sheet, with the black-on-white tool tip under the three themes.
QString TileSheet()
{
    QString sheet = QLatin1String(kTileSheet);
    if (KnownTheme())
        sheet += QLatin1String(kToolTipSheet);
    return sheet;
}

// Window and button text of every colour group in the theme's tile text colour.
void SetTileTextColour(QWidget* label)
{
    if (!KnownTheme())
        return;
    const Rgb& rgb = kTileText[gApp.nThemeCode];
    const QColor colour(rgb.r, rgb.g, rgb.b);
    QPalette palette = label->palette();
    // All three groups are set so that the text keeps its colour in a disabled tile or an inactive
    // window. ButtonText is set beside WindowText, so the colour holds whichever role the label
    // draws with.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    label->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

ElidedLabel* MakeElidedLabel(QWidget* parent)
{
    auto* label = new ElidedLabel(parent);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QLabel* MakeFrameLabel(QWidget* parent, const ControlTables::Size& size)
{
    // The frame starts without a picture and is transparent; enterEvent gives it one, which the
    // scaled contents stretch to the fixed size.
    QLabel* label = MakeLabel(parent);
    label->setFixedSize(SourceTilesS(size));
    label->setScaledContents(true);
    return label;
}

QLabel* MakeIconLabel(QWidget* parent, const ControlTables::Size& size)
{
    QLabel* label = MakeLabel(parent);
    label->setFixedSize(SourceTilesS(size));
    label->setScaledContents(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The secondary line of a tile, at 60 % opacity.
void MakeSecondary(QLabel* label)
{
    // An effect can serve one widget only, so each secondary label gets its own. The label takes
    // ownership. The effect fades the finished drawing, so the palette colour set before stays as
    // it is.
    auto* effect = new QGraphicsOpacityEffect(label);
    effect->setOpacity(kSecondaryTextOpacity);
    label->setGraphicsEffect(effect);
}

// The button type is a parameter because the disk tile uses a plain QPushButton while the volume
// and data type tiles use MyButton.
template <class Button>
Button* MakeCheckButton(QWidget* parent)
{
    auto* button = new Button(parent);
    button->setFixedSize(SourceTilesS(kCheckButton), SourceTilesS(kCheckButton));
    button->setCheckable(true);
    button->setIconSize(QSize(SourceTilesS(kCheckButton), SourceTilesS(kCheckButton)));
    // Named after its tile ("Select Pictures") by the accessibility interfaces.
    MarkCheckMark(button);
    return button;
}

// A picture of the theme's folder on a label; an unknown theme changes nothing.
void ShowThemePicture(QLabel* label, const char* picture)
{
    // Folder and picture name are joined as they are, so the separator has to come from one of the
    // two.
    const QString folder = DialogTheme::ImageFolder();
    if (!folder.isEmpty())
        label->setPixmap(QPixmap(folder + QLatin1String(picture)));
}

void StartTile(QPushButton* tile, const ControlTables::Size& size)
{
    tile->setFlat(true);
    tile->setFixedSize(SourceTilesS(size));
    // A sheet set on the tile also applies to its child widgets, the labels and the check button
    // included.
    tile->setStyleSheet(TileSheet());
}

// check button | gap | frame label, without margins or spacing.
void LayOutTile(QPushButton* tile, QWidget* checkButton, int gap, QLabel* frame)
{
    auto* grid = new QGridLayout(tile);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(checkButton, 0, 0);
    // Column 1 holds no widget; its minimum width is the gap between check button and frame.
    grid->setColumnMinimumWidth(1, SourceTilesS(gap));
    grid->addWidget(frame, 0, 2);
}

} // namespace

// ---- Physical disk ----------------------------------------------------------------

CustomHardDriveButton::CustomHardDriveButton(QWidget* parent) : QPushButton(parent)
{
    const DiskTile& t = kDiskTile;
    StartTile(this, t.tile);

    // The parent given here is temporary: adding the widgets to the frame label's layout below
    // makes them children of m_pFrameLabel.
    m_pIconLabel = MakeIconLabel(this, t.icon);
    m_pNameLabel = MakeElidedLabel(this);
    m_pNameLabel->setFixedHeight(SourceTilesS(t.textHeight));
    m_pNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    SetTileTextColour(m_pNameLabel);
    m_pDetailLabel = MakeLabel(this);
    m_pDetailLabel->setFixedHeight(SourceTilesS(t.textHeight));
    m_pDetailLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTileTextColour(m_pDetailLabel);
    MakeSecondary(m_pDetailLabel);
    m_pFrameLabel = MakeFrameLabel(this, t.frame);
    m_pCheckButton = MakeCheckButton<QPushButton>(this);
    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setFixedSize(SourceTilesS(t.infoButton), SourceTilesS(t.infoButton));
    m_pInfoButton->setIconSize(QSize(SourceTilesS(t.infoIcon), SourceTilesS(t.infoIcon)));
    m_pInfoButton->setAccessibleName(tr("Drive details"));
    const QString folder = DialogTheme::ImageFolder();
    if (!folder.isEmpty())
        m_pInfoButton->setStyleSheet(QString::fromLatin1(kInfoButtonSheet).arg(folder));

    // Created without a parent; inFrame->addLayout() adopts it and moves the two text labels into
    // the frame label. Row 0 is an empty strip that pushes the name and detail lines down.
    auto* text = new QGridLayout;
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(0);
    text->setRowMinimumHeight(0, SourceTilesS(t.topRow));
    text->addWidget(m_pNameLabel, 1, 0);
    text->addWidget(m_pDetailLabel, 2, 0);

    auto* inFrame = new QGridLayout(m_pFrameLabel);
    inFrame->setContentsMargins(0, 0, SourceTilesS(t.rightMargin), 0);
    inFrame->setSpacing(SourceTilesS(t.spacing));
    inFrame->setColumnMinimumWidth(0, SourceTilesS(t.leftColumn));
    inFrame->addWidget(m_pIconLabel, 0, 1);
    inFrame->setColumnMinimumWidth(2, SourceTilesS(t.iconGap));
    inFrame->addLayout(text, 0, 3);
    // Only the text column stretches, so icon and info button keep their places and the name gets
    // the remaining width.
    inFrame->setColumnStretch(3, 1);
    inFrame->setColumnMinimumWidth(4, SourceTilesS(t.textGap));
    inFrame->addWidget(m_pInfoButton, 0, 5);
    inFrame->setColumnMinimumWidth(6, SourceTilesS(t.rightColumn));

    LayOutTile(this, m_pCheckButton, t.checkGap, m_pFrameLabel);

    // Both clicks are connected because a press on the check button is consumed there and does not
    // become a click of the tile.
    connect(this, &QPushButton::clicked, this, &CustomHardDriveButton::OnCustomHardDriveClicked);
    connect(m_pCheckButton, &QPushButton::clicked, this, &CustomHardDriveButton::OnBtnCustomHardDriveClicked);
    // The check button is a plain push button; its press reaches the page as
    // the tile's MousePressed().
    connect(m_pCheckButton, &QPushButton::pressed, this, &CustomHardDriveButton::OnMousePressed);
}

void CustomHardDriveButton::OnCustomHardDriveClicked()
{
    // Qt has already toggled the tile when clicked arrives, so isChecked() is the new state:
    // clicking an unchecked tile checks the button too. setChecked() does not emit clicked, so the
    // two slots cannot trigger each other. This needs a checkable tile, as any other always
    // reports unchecked.
    m_pCheckButton->setChecked(isChecked());
    emit OnItemClicked(m_strDriveNumber);
}

void CustomHardDriveButton::OnBtnCustomHardDriveClicked()
{
    // The reverse direction: the check button has been toggled by its own click and the tile
    // follows before listeners are told, so they find both in the same state.
    setChecked(m_pCheckButton->isChecked());
    emit OnItemClicked(m_strDriveNumber);
}

void CustomHardDriveButton::OnMousePressed()
{
    // Sent for a press on the check button and without the drive number, which a press on the tile
    // itself passes along.
    emit MousePressed();
}

void CustomHardDriveButton::enterEvent(QEvent* event)
{
    // The picture stays while the pointer moves on to the check or info button: those are children
    // of the tile, and Qt sends the tile no leave event for them.
    ShowThemePicture(m_pFrameLabel, kHoverFramePicture);
    QPushButton::enterEvent(event);
    emit OnMouseEnter(m_strDriveNumber);
}

void CustomHardDriveButton::leaveEvent(QEvent* event)
{
    // clear() removes only the label's own picture; the icon, texts and info button are child
    // widgets and stay. Under an unknown theme there is nothing to remove.
    m_pFrameLabel->clear();
    QPushButton::leaveEvent(event);
    emit OnMouseLeave(m_strDriveNumber);
}

void CustomHardDriveButton::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first, so the button is already down when listeners hear of the press.
    QPushButton::mousePressEvent(event);
    emit MousePressed(m_strDriveNumber);
}

// ---- Volume, optical drive or special entry ----------------------------------------

CustomVolumeButton::CustomVolumeButton(int layout, QWidget* parent) : QPushButton(parent), m_nLayout(layout ? 1 : 0)
{
    const VolumeTile& t = kVolumeTile;
    StartTile(this, t.tile);

    m_pFrameLabel = MakeFrameLabel(this, t.frame);
    m_pCheckButton = MakeCheckButton<MyButton>(this);
    m_pIconLabel = MakeIconLabel(this, t.icon);

    // Either arrangement of the text ends up here as a plain QLayout, so the frame layout below is
    // shared by both.
    QLayout* textBlock = nullptr;
    // The constructor maps every nonzero layout to 1, so 2 also takes the caption branch. Only the
    // labels of the chosen branch are created: name, gap and detail here, title and subtitle in
    // the other. Code that touches them has to look at m_nLayout first.
    if (m_nLayout == 0) {
        m_pNameLabel = MakeElidedLabel(this);
        m_pNameLabel->setFixedHeight(SourceTilesS(t.nameHeight));
        m_pNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetTileTextColour(m_pNameLabel);
        // An empty label of fixed height keeps name and detail apart, as the box layout itself has
        // no spacing.
        m_pGapLabel = MakeLabel(this);
        m_pGapLabel->setFixedHeight(SourceTilesS(t.gapHeight));
        m_pDetailLabel = MakeLabel(this);
        m_pDetailLabel->setFixedHeight(SourceTilesS(t.detailHeight));
        m_pDetailLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetTileTextColour(m_pDetailLabel);
        MakeSecondary(m_pDetailLabel);
        auto* box = new QVBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        box->addWidget(m_pNameLabel);
        box->addWidget(m_pGapLabel);
        box->addWidget(m_pDetailLabel);
        textBlock = box;
    } else {
        m_pTitleLabel = MakeLabel(this);
        m_pTitleLabel->setFixedHeight(SourceTilesS(t.captionHeight));
        // The font size is in points and goes to QFont unscaled; only the label's height passes
        // through SourceTilesS.
        m_pTitleLabel->setFont(QFont(QStringLiteral("Roboto"), t.captionPoint));
        m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetTileTextColour(m_pTitleLabel);
        m_pSubtitleLabel = MakeLabel(this);
        m_pSubtitleLabel->setFixedHeight(SourceTilesS(t.captionHeight));
        m_pSubtitleLabel->setFont(QFont(QStringLiteral("Roboto"), t.subtitlePoint));
        m_pSubtitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetTileTextColour(m_pSubtitleLabel);
        MakeSecondary(m_pSubtitleLabel);
        auto* grid = new QGridLayout;
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        // The empty row 0 lowers the two caption lines inside the frame.
        grid->setRowMinimumHeight(0, SourceTilesS(t.captionTopRow));
        grid->addWidget(m_pTitleLabel, 1, 0);
        grid->addWidget(m_pSubtitleLabel, 2, 0);
        textBlock = grid;
    }

    auto* inFrame = new QGridLayout(m_pFrameLabel);
    inFrame->setContentsMargins(0, 0, SourceTilesS(t.rightMargin), 0);
    inFrame->setSpacing(SourceTilesS(t.spacing));
    inFrame->setColumnMinimumWidth(0, SourceTilesS(t.leftColumn));
    inFrame->addWidget(m_pIconLabel, 0, 1);
    inFrame->setColumnMinimumWidth(2, SourceTilesS(t.iconGap));
    // The text labels, created as children of the tile, become children of the frame label at this
    // call.
    inFrame->addLayout(textBlock, 0, 3);
    inFrame->setColumnStretch(3, 1);
    inFrame->setColumnMinimumWidth(4, SourceTilesS(t.rightColumn));

    LayOutTile(this, m_pCheckButton, t.checkGap, m_pFrameLabel);

    connect(this, &QPushButton::clicked, this, &CustomVolumeButton::OnCustomDriveClicked);
    connect(m_pCheckButton, &QPushButton::clicked, this, &CustomVolumeButton::OnBtnCustomDriveClicked);
}

void CustomVolumeButton::OnCustomDriveClicked()
{
    // As in the disk tile, the state is copied before the signal, and setChecked() emits no second
    // click.
    m_pCheckButton->setChecked(isChecked());
    emit OnItemClicked(m_strDriveId);
}

void CustomVolumeButton::OnBtnCustomDriveClicked()
{
    setChecked(m_pCheckButton->isChecked());
    emit OnItemClicked(m_strDriveId);
}

void CustomVolumeButton::enterEvent(QEvent* event)
{
    ShowThemePicture(m_pFrameLabel, kHoverFramePicture);
    QPushButton::enterEvent(event);
    emit OnMouseEnter(m_strDriveId);
}

void CustomVolumeButton::leaveEvent(QEvent* event)
{
    // Takes away the hover picture only; the tile's check state is neither read nor changed by the
    // pointer.
    m_pFrameLabel->clear();
    QPushButton::leaveEvent(event);
    emit OnMouseLeave(m_strDriveId);
}

void CustomVolumeButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    emit MousePressed(m_strDriveId);
}

// ---- Data type -------------------------------------------------------------------

CustomWhatToRecoverButton::CustomWhatToRecoverButton(QWidget* parent) : QPushButton(parent)
{
    // Unlike disk and volume tiles, this one passes no identifier in its signals, so a receiver
    // has to know which tile it connected to.
    const DataTypeTile& t = kDataTypeTile;
    StartTile(this, t.tile);

    m_pFrameLabel = MakeFrameLabel(this, t.frame);
    m_pCheckButton = MakeCheckButton<MyButton>(this);
    m_pIconLabel = MakeIconLabel(this, t.icon);
    m_pTextLabel = MakeLabel(this);
    m_pTextLabel->setFixedHeight(SourceTilesS(t.textHeight));
    m_pTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTileTextColour(m_pTextLabel);

    auto* inFrame = new QGridLayout(m_pFrameLabel);
    inFrame->setContentsMargins(0, 0, 0, 0);
    inFrame->setSpacing(0);
    inFrame->setColumnMinimumWidth(0, SourceTilesS(t.leftColumn));
    inFrame->addWidget(m_pIconLabel, 0, 1);
    inFrame->setColumnMinimumWidth(2, SourceTilesS(t.iconGap));
    inFrame->addWidget(m_pTextLabel, 0, 3);
    // The text takes all width left after padding, icon and gap.
    inFrame->setColumnStretch(3, 1);

    LayOutTile(this, m_pCheckButton, t.checkGap, m_pFrameLabel);

    connect(this, &QPushButton::clicked, this, &CustomWhatToRecoverButton::OnCustomWhatToRecoverClicked);
    connect(m_pCheckButton, &QPushButton::clicked, this,
            &CustomWhatToRecoverButton::OnBtnCustomWhatToRecoverClicked);
}

void CustomWhatToRecoverButton::OnCustomWhatToRecoverClicked()
{
    // The check button follows the tile's new state before OnItemClicked is emitted, so a receiver
    // may read either of them.
    m_pCheckButton->setChecked(isChecked());
    emit OnItemClicked();
}

void CustomWhatToRecoverButton::OnBtnCustomWhatToRecoverClicked()
{
    setChecked(m_pCheckButton->isChecked());
    emit OnItemClicked();
}

void CustomWhatToRecoverButton::enterEvent(QEvent* event)
{
    ShowThemePicture(m_pFrameLabel, kHoverFramePicture);
    QPushButton::enterEvent(event);
    emit OnMouseEnter();
}

void CustomWhatToRecoverButton::leaveEvent(QEvent* event)
{
    m_pFrameLabel->clear();
    QPushButton::leaveEvent(event);
    emit OnMouseLeave();
}

void CustomWhatToRecoverButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    emit MousePressed();
}

// ---- Round action button --------------------------------------------------------------

CustomRoundButton::CustomRoundButton(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
    setFixedSize(SourceTilesS(kRoundButton), SourceTilesS(kRoundButton));
    // Takes the bare tile sheet, without the tool tip part that TileSheet() adds under a known
    // theme.
    setStyleSheet(QLatin1String(kTileSheet));
    connect(this, &QPushButton::clicked, this, &CustomRoundButton::OnCustomRoundButtonClicked);
}

void CustomRoundButton::OnCustomRoundButtonClicked()
{
    // Uses the id held at the time of the click; a button given another id reports that one from
    // then on.
    emit OnItemClicked(m_nActionId);
}

void CustomRoundButton::enterEvent(QEvent* event)
{
    // Read before the base handler, so the signal names the action the button had when the event
    // arrived, even if the id changes during handling. Leave and press do the same.
    const uint32_t id = m_nActionId;
    QPushButton::enterEvent(event);
    emit OnMouseEnter(id);
}

void CustomRoundButton::leaveEvent(QEvent* event)
{
    const uint32_t id = m_nActionId;
    QPushButton::leaveEvent(event);
    emit OnMouseLeave(id);
}

void CustomRoundButton::mousePressEvent(QMouseEvent* event)
{
    const uint32_t id = m_nActionId;
    QPushButton::mousePressEvent(event);
    emit MousePressed(id);
}

// ---- Wide link tiles --------------------------------------------------------------------

namespace {

// image and text are references to the caller's pointers and are both set here. Neither gets
// content: the picture is set by the hover handlers, the wording is left to the tile's user.
void BuildLinkTile(QPushButton* tile, const LinkTile& t, QLabel*& image, QLabel*& text)
{
    tile->setFlat(true);
    tile->setFixedSize(SourceTilesS(t.tile));
    image = MakeIconLabel(tile, t.image);
    text = MakeLabel(tile);
    text->setFixedHeight(SourceTilesS(t.textHeight));
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTileTextColour(text);
    auto* grid = new QGridLayout(tile);
    // With scaledGrid the table's margin and spacing are scaled like the other sizes; without it
    // they are taken as pixels. At a scale of 2, a spacing of 6 gives 12 in the first case and 6
    // in the second.
    grid->setContentsMargins(0, 0, t.scaledGrid ? SourceTilesS(t.rightMargin) : t.rightMargin, 0);
    grid->setSpacing(t.scaledGrid ? SourceTilesS(t.spacing) : t.spacing);
    grid->addWidget(image, 0, 1);
    grid->setColumnMinimumWidth(2, SourceTilesS(t.gap));
    grid->addWidget(text, 0, 3);
    grid->setColumnStretch(3, 1);
}

} // namespace

LinkTileButton::LinkTileButton(const LinkTile& tile, QWidget* parent) : QPushButton(parent), m_tile(tile)
{
    // m_tile is initialised before this call and stays in use afterwards, as the hover handlers
    // take their two pictures from it.
    BuildLinkTile(this, m_tile, m_pImageLabel, m_pTextLabel);
}

void LinkTileButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    ShowThemePicture(m_pImageLabel, m_tile.hoverPicture);
    emit OnMouseEnter();
}

void LinkTileButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    // The resting picture is put back instead of clearing the label, because here the picture is
    // the tile's own icon and not a hover frame.
    ShowThemePicture(m_pImageLabel, m_tile.picture);
    emit OnMouseLeave();
}

void LinkTileButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    emit MousePressed();
}

CustomAdvancedSettingsButton::CustomAdvancedSettingsButton(QWidget* parent)
    : LinkTileButton(kAdvancedSettingsTile, parent)
{
    // The base class reports hover and press; the click is added here, as the derived tiles
    // declare their own OnItemClicked.
    connect(this, &QPushButton::clicked, this, &CustomAdvancedSettingsButton::OnAdvancedSettingsButtonClicked);
}

void CustomAdvancedSettingsButton::OnAdvancedSettingsButtonClicked()
{
    emit OnItemClicked();
}

CustomVMFindButton::CustomVMFindButton(QWidget* parent) : LinkTileButton(kVMFindTile, parent)
{
    connect(this, &QPushButton::clicked, this, &CustomVMFindButton::OnVMFindButtonClicked);
}

void CustomVMFindButton::OnVMFindButtonClicked()
{
    emit OnItemClicked();
}

// Composes the tool tip for a drive's SMART state. The texts are looked up under the caller's
// context, so translations have to exist there. set must not be null: it is written on every path
// and tells whether the returned text is to be used.
QString SmartHealthToolTip(const char* context, uint8_t smartKnown, uint16_t temperature, uint8_t healthCode,
                           bool* set)
{
    *set = true;
    if (smartKnown == 0)
        return QCoreApplication::translate(context, "SMART: Not Supported");
    // Any value other than 0 or 1 gives an empty text and *set false, so a caller can tell "no
    // statement" from a tip.
    if (smartKnown != 1) {
        *set = false;
        return QString();
    }
    // 0xB0 is the degree sign. With temperature 38 and healthCode 2 the tip reads "Temperature:
    // 38°C", then "Health: Good" on the next line.
    QString tip = QCoreApplication::translate(context, "Temperature: ") + QString::number(temperature) + QChar(0xB0)
                + QStringLiteral("C\n");
    // Only codes 2 and 3 add a health line; with any other code the tip consists of the
    // temperature alone.
    if (healthCode == 2)
        tip += QCoreApplication::translate(context, "Health: Good");
    else if (healthCode == 3)
        tip += QCoreApplication::translate(context, "Health: Bad");
    return tip;
}

#include "moc_SourceTiles.cpp"
