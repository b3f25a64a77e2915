// Gallery pages of the shared buttons, tiles, the round gauge, the Deep Scan
// switch and the size editor, each widget in each of its states side by side
// on a face of the theme's page colour.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/KeyboardFocus.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/EditSizeWidget.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// Draws small widgets frozen in fixed states, so that each state can be compared side by side on
// one page. A page function starts from a filled face, parents its widgets to that face, forces a
// state on them by setters or sent events, and returns the face, whose owner thereby owns the
// whole tree. The theme code, the scale factor and the progress colour are read from the shared
// gApp, so theme and scale must be settled before a page is built. The table at the end ties page
// names to these functions.
int S(int value)
{
    return ScaledPixels(value);
}

// The face of a source page in the current theme (Vibrant: the Recover From
// page's colour).
QColor PageColour()
{
    // Code 1 has no case of its own and takes the light default. It is also the one code for which
    // TextColour answers black, so a new theme needs an entry in both functions.
    switch (gApp.nThemeCode) {
    case 3: return QColor(0x4D, 0x85, 0x9B);
    case 2: return QColor(0x3A, 0x3A, 0x3A);
    default: return QColor(0xF6, 0xF7, 0xF9);
    }
}

// This has to stay readable on PageColour. The answer is taken at the moment of the call, so a
// face that is already built keeps the colour it was given.
QColor TextColour()
{
    return gApp.nThemeCode == 1 ? Qt::black : Qt::white;
}

// An invalid colour, which is what the default argument is, stands for the page colour;
// SizeEditors passes white instead. The caller owns the result, and widgets created with the face
// as parent die with it.
std::unique_ptr<QWidget> Face(QColor colour = QColor())
{
    auto face = std::make_unique<QWidget>();
    // Without this, the palette's window colour would not be painted where the face is drawn as a
    // plain child widget.
    face->setAutoFillBackground(true);
    SetFormPalette(face.get(), colour.isValid() ? colour : PageColour());
    // The palette is read back after SetFormPalette, so only the text role changes and the colours
    // just installed are kept.
    QPalette palette = face->palette();
    palette.setColor(QPalette::WindowText, TextColour());
    // Child widgets inherit this palette, which is why Caption sets no colour itself.
    face->setPalette(palette);
    return face;
}

// A caption above a state, in the page's text colour.
QLabel* Caption(QWidget* parent, const QString& text)
{
    // The parent owns the label, but the caller still has to put it into a layout.
    auto* label = new QLabel(text, parent);
    label->setFont(QFont(QStringLiteral("Roboto"), 8));
    return label;
}

// Stand-ins for the pictures that the owning pages give: a disk, a volume, a
// data type, a window button glyph.
QPixmap Glyph(const QString& kind, int side)
{
    // The pixmap is twice the requested side, and no device pixel ratio is set on it: a side of 44
    // gives 88 by 88 real pixels. Callers have to allow for the doubling when they choose a side
    // or an icon size.
    QPixmap pixmap(side * 2, side * 2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // All the shapes below are given on a 44 by 44 canvas, whatever the side. With side 44 the
    // factor is 88 / 44 = 2, so the centre (22, 22) lands on pixel (44, 44); with side 12 it is 24
    // / 44, about 0.55.
    p.scale(side * 2 / 44.0, side * 2 / 44.0);
    const QColor ink = gApp.nThemeCode == 1 ? QColor(0x4A, 0x4A, 0x4A) : QColor(0xE8, 0xE8, 0xE8);
    if (kind == QLatin1String("disk") || kind == QLatin1String("volume")) {
        p.setPen(QPen(ink, 2));
        // Disk and volume share the outline and the small green lamp; the fill alone tells them
        // apart.
        p.setBrush(kind == QLatin1String("disk") ? QColor(0x8A, 0x93, 0xA6) : QColor(0x3F, 0x9B, 0xD6));
        p.drawRoundedRect(QRectF(4, 10, 36, 24), 4, 4);
        p.setBrush(QColor(0x7A, 0xE6, 0x30));
        p.drawEllipse(QPointF(33, 27), 2.5, 2.5);
    } else if (kind == QLatin1String("photo")) {
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(0xFF, 0xBF, 0x6B));
        p.drawRoundedRect(QRectF(5, 8, 34, 28), 4, 4);
        p.setBrush(QColor(0x60, 0xBB, 0x22));
        QPainterPath hill;
        hill.moveTo(7, 34);
        hill.lineTo(18, 20);
        hill.lineTo(27, 30);
        hill.lineTo(31, 25);
        hill.lineTo(37, 34);
        p.drawPath(hill);
    } else if (kind == QLatin1String("round")) {
        p.setPen(QPen(QColor(0xFD, 0x97, 0x11), 3));
        p.setBrush(QColor(0xFF, 0xBF, 0x6B));
        p.drawEllipse(QRectF(3, 3, 38, 38));
        p.setPen(Qt::white);
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(3, 3, 38, 38), Qt::AlignCenter, QStringLiteral("Scan"));
    } else {
        // The window glyphs are strokes without a fill, as no brush has been set on this path.
        p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
        if (kind == QLatin1String("close")) {
            p.drawLine(12, 12, 32, 32);
            p.drawLine(32, 12, 12, 32);
        } else if (kind == QLatin1String("maximize")) {
            p.drawRect(12, 12, 20, 20);
        } else {
            // This is the fallback for any kind not named above, so a misspelt kind shows a dash
            // instead of failing. The minimize button relies on it.
            p.drawLine(12, 30, 32, 30);
        }
    }
    return pixmap;
}

// The mouse over a widget: its enter handling runs.
void Hover(QWidget* widget)
{
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the handler has finished on return. No leave event follows, so the widget keeps its
    // hovered look for the picture.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
}

// What an owner does with the reports of a button: a face of its own that it
// swaps while the mouse is over the button, and a darker one while pressed.
void OwnButtonFace(MouseReportingButton* button)
{
    const QString text = TextColour().name();
    const QString rest = QStringLiteral("QPushButton{background-color: transparent; border: 0px; color: %1;}"
                                        "QPushButton:pressed{border:none; background-color: rgba(0,0,0,60);}")
                             .arg(text);
    // The hover rule is appended to the resting sheet. Being later and equally specific, it
    // replaces just the background, while border and text colour still come from the first rule.
    // The pressed rule is more specific and therefore still wins while the button is down.
    const QString hover = rest + QStringLiteral("QPushButton{background-color: rgba(127,127,127,70);}");
    button->setStyleSheet(rest);
    // The sheets are captured by value because the local strings are gone when the signal arrives.
    // Using the button as context object ends both connections together with it.
    QObject::connect(button, &MouseReportingButton::MouseEnter, button, [button, hover] { button->setStyleSheet(hover); });
    QObject::connect(button, &MouseReportingButton::MouseLeave, button, [button, rest] { button->setStyleSheet(rest); });
}

void SetCheckPictures(QPushButton* check, bool checked)
{
    // Checking a button does not exchange this icon, so callers pass the same condition here as to
    // setChecked; otherwise mark and state would disagree.
    check->setIcon(QIcon(DialogTheme::ImageFolder() + (checked ? QStringLiteral("img_Select.png")
                                                               : QStringLiteral("img_Unselect.png"))));
}

// ---- Buttons ------------------------------------------------------------------------

std::unique_ptr<QWidget> TitleButtons(const GalleryContext& c)
{
    // The grid has the kinds of button as rows and the three states as columns. Row 0 and column 0
    // are kept for captions, hence the row counter starting at 1 and the + 1 on the columns.
    auto face = Face();
    auto* grid = new QGridLayout(face.get());
    const QStringList states{c.Text("normal", "normal"), c.Text("hovered", "Maus darüber"),
                             c.Text("pressed", "gedrückt")};
    for (int i = 0; i < states.size(); ++i)
        grid->addWidget(Caption(face.get(), states[i]), 0, i + 1);
    // The first string does double duty: it selects the class to create and, for the three title
    // bar buttons, the glyph to draw. A new kind therefore needs a branch below, and a shape in
    // Glyph if it carries a picture.
    const struct {
        const char* kind;
        const char* english;
        const char* german;
    } rows[] = {{"close", "Close", "Schließen"}, {"maximize", "Maximize", "Maximieren"},
                {"minimize", "Minimize", "Minimieren"}, {"button", "Button", "Schaltfläche"},
                {"override", "Override button", "Ersatzschaltfläche"}};
    int row = 1;
    for (const auto& r : rows) {
        grid->addWidget(Caption(face.get(), c.Text(r.english, r.german)), row, 0);
        for (int state = 0; state < 3; ++state) {
            // The common base type lets the code after the branches treat the five classes alike.
            MouseReportingButton* button = nullptr;
            const QString kind = QLatin1String(r.kind);
            if (kind == QLatin1String("close"))
                button = new CloseTitleButton(face.get());
            else if (kind == QLatin1String("maximize"))
                button = new MaximizeButton(face.get());
            else if (kind == QLatin1String("minimize"))
                button = new MinimizeButton(face.get());
            else if (kind == QLatin1String("button"))
                button = new MyButton(face.get());
            else
                button = new MyOverrideButton(face.get());
            // These two kinds show text and get a wide face; the others are small squares with a
            // picture.
            if (kind == QLatin1String("button") || kind == QLatin1String("override")) {
                button->setText(c.Text("Browse", "Durchsuchen"));
                button->setFont(QFont(QStringLiteral("Roboto"), 10));
                button->setFixedSize(S(110), S(24));
            } else {
                button->setIcon(Glyph(kind, S(12)));
                button->setFixedSize(S(24), S(24));
            }
            button->setToolTip(c.Text(r.english, r.german));
            // The connections must exist before Hover sends the enter event, or the hovered column
            // would keep the resting sheet.
            OwnButtonFace(button);
            if (state == 1)
                Hover(button);
            // setDown changes the look alone. It emits neither pressed nor clicked, so no action
            // is started.
            if (state == 2)
                button->setDown(true);
            grid->addWidget(button, row, state + 1);
        }
        ++row;
    }
    return face;
}

std::unique_ptr<QWidget> DropLabel(const GalleryContext& c)
{
    auto face = Face();
    auto* column = new QVBoxLayout(face.get());
    auto* label = new MyLabel(face.get());
    label->setText(c.Text("Drop sample files here", "Beispieldateien hier ablegen"));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(S(240), S(60));
    label->setFont(QFont(QStringLiteral("Roboto"), 10));
    // One arg call fills both %1 markers, so frame and text get the same colour.
    label->setStyleSheet(QStringLiteral("QLabel{border: 1px dashed %1; color: %1;}").arg(TextColour().name()));
    column->addWidget(label);
    return face;
}

// ---- Tiles -----------------------------------------------------------------------------

// TARGET as a keyboard user leaves it: reached by Tab, showing the focus
// frame (the gallery ends the frame with a pointer press after the picture).
void ShowKeyboardFocus(QWidget* face, QWidget* target)
{
    // The order counts. The focus tracking must be installed before the Tab press is sent, and the
    // face must be visible and active for setFocus to take effect at once instead of being
    // remembered for later.
    KeyboardFocus::Install();
    face->show();
    QApplication::setActiveWindow(face);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(face, &key);
    // The target is focused explicitly, so the result does not depend on where the Tab press would
    // have moved the focus. The policy admits focus by Tab but not by click, and the reason passed
    // on is the one a real Tab gives.
    target->setFocusPolicy(Qt::TabFocus);
    target->setFocus(Qt::TabFocusReason);
}

// States 2 and 3 are both checked, so the last tile shows the focus frame on top of the checked
// look. Unlike the volume page, this one returns a face that is already shown, because keyboard
// focus needs a visible window.
std::unique_ptr<QWidget> DiskTiles(const GalleryContext& c)
{
    auto face = Face();
    auto* column = new QVBoxLayout(face.get());
    const QStringList states{c.Text("normal", "normal"), c.Text("hovered", "Maus darüber"),
                             c.Text("checked", "ausgewählt"), c.Text("keyboard focus", "Tastaturfokus")};
    QPushButton* focused = nullptr;
    for (int state = 0; state < 4; ++state) {
        column->addWidget(Caption(face.get(), states[state]));
        auto* tile = new CustomHardDriveButton(face.get());
        tile->setCheckable(true);
        // Tile and inner check button hold separate states. Both must be made checkable first,
        // since setChecked has no effect on a button that is not checkable.
        tile->m_pCheckButton->setCheckable(true);
        tile->SetDriveNumber(QStringLiteral("129"));
        tile->m_pIconLabel->setPixmap(Glyph(QStringLiteral("disk"), S(44)));
        tile->m_pNameLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
        tile->m_pNameLabel->SetFullText(QStringLiteral("WDC WD5000AAKX-08U6AA0 (WD-WCC2EZF67432)"));
        tile->m_pDetailLabel->setFont(QFont(QStringLiteral("Roboto"), 9));
        tile->m_pDetailLabel->setText(c.Text("465.76 GB", "465,76 GB"));
        // The checked state is set in three places that have to agree: the tile, its check button
        // and the picture on that button.
        tile->setChecked(state >= 2);
        tile->m_pCheckButton->setChecked(state >= 2);
        SetCheckPictures(tile->m_pCheckButton, state >= 2);
        if (state == 1)
            Hover(tile);
        if (state == 3)
            focused = tile;
        column->addWidget(tile);
    }
    // This waits until the loop has ended, so that the face is shown with all its tiles in place.
    // The pointer is set by then, because the loop always reaches state 3.
    ShowKeyboardFocus(face.get(), focused);
    return face;
}

// The first three tiles use the ordinary layout and the fourth the caption layout, chosen by the
// constructor's first argument. No tile needs focus here, so the face is left unshown.
std::unique_ptr<QWidget> VolumeTiles(const GalleryContext& c)
{
    auto face = Face();
    auto* column = new QVBoxLayout(face.get());
    const QStringList states{c.Text("normal", "normal"), c.Text("hovered", "Maus darüber"),
                             c.Text("checked", "ausgewählt"), c.Text("caption layout", "Überschrift-Anordnung")};
    for (int state = 0; state < 4; ++state) {
        column->addWidget(Caption(face.get(), states[state]));
        auto* tile = new CustomVolumeButton(state == 3 ? 1 : 0, face.get());
        tile->setCheckable(true);
        tile->m_pCheckButton->setCheckable(true);
        tile->SetDriveId(QStringLiteral("3"));
        tile->m_pIconLabel->setPixmap(Glyph(QStringLiteral("volume"), S(44)));
        // The two layouts are filled through different labels: title and subtitle for the caption
        // layout, name and detail for the other.
        if (state == 3) {
            tile->m_pTitleLabel->setText(c.Text("Can't Find Drive", "Laufwerk nicht gefunden"));
            tile->m_pSubtitleLabel->setText(c.Text("Search for lost partitions", "Verlorene Partitionen suchen"));
        } else {
            tile->m_pNameLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
            tile->m_pNameLabel->SetFullText(c.Text("Local Disk (/media/data)", "Lokaler Datenträger (/media/data)"));
            tile->m_pDetailLabel->setFont(QFont(QStringLiteral("Roboto"), 9));
            tile->m_pDetailLabel->setText(c.Text("120.5 GB free of 465.76 GB", "120,5 GB frei von 465,76 GB"));
        }
        // The test is for equality, not >= 2 as on the disk page, so the caption tile in state 3
        // stays unchecked.
        tile->setChecked(state == 2);
        tile->m_pCheckButton->setChecked(state == 2);
        SetCheckPictures(tile->m_pCheckButton, state == 2);
        if (state == 1)
            Hover(tile);
        column->addWidget(tile);
    }
    return face;
}

// This follows the same scheme as DiskTiles, including the focus step at the end, so a change to
// the state numbers must be made in both.
std::unique_ptr<QWidget> DataTypeTiles(const GalleryContext& c)
{
    auto face = Face();
    auto* column = new QVBoxLayout(face.get());
    const QStringList states{c.Text("normal", "normal"), c.Text("hovered", "Maus darüber"),
                             c.Text("checked", "ausgewählt"), c.Text("keyboard focus", "Tastaturfokus")};
    QPushButton* focused = nullptr;
    for (int state = 0; state < 4; ++state) {
        column->addWidget(Caption(face.get(), states[state]));
        auto* tile = new CustomWhatToRecoverButton(face.get());
        tile->setCheckable(true);
        tile->m_pCheckButton->setCheckable(true);
        tile->m_pIconLabel->setPixmap(Glyph(QStringLiteral("photo"), S(43)));
        tile->m_pTextLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
        tile->m_pTextLabel->setText(c.Text("Photos", "Fotos"));
        tile->setChecked(state >= 2);
        tile->m_pCheckButton->setChecked(state >= 2);
        SetCheckPictures(tile->m_pCheckButton, state >= 2);
        if (state == 1)
            Hover(tile);
        if (state == 3)
            focused = tile;
        column->addWidget(tile);
    }
    ShowKeyboardFocus(face.get(), focused);
    return face;
}

// Row 0 holds the captions; below it each kind of button has a row, with the normal state in
// column 0 and the hovered one in column 1.
std::unique_ptr<QWidget> ActionTiles(const GalleryContext& c)
{
    auto face = Face();
    auto* grid = new QGridLayout(face.get());
    grid->addWidget(Caption(face.get(), c.Text("normal", "normal")), 0, 0);
    grid->addWidget(Caption(face.get(), c.Text("hovered", "Maus darüber")), 0, 1);
    for (int state = 0; state < 2; ++state) {
        auto* round = new CustomRoundButton(face.get());
        round->SetActionId(2);
        round->setAccessibleName(c.Text("Scan", "Scannen")); // the action bar names it by its mode
        // The hovered picture is slightly larger. Glyph doubles the side, so 44 becomes 88 and 47
        // becomes 94, the numbers used for the icon size on the next line; change them together.
        round->setIcon(Glyph(QStringLiteral("round"), S(state ? 47 : 44)));
        round->setIconSize(QSize(S(state ? 94 : 88), S(state ? 94 : 88)));
        if (state)
            Hover(round);
        grid->addWidget(round, 1, state);

        auto* advanced = new CustomAdvancedSettingsButton(face.get());
        advanced->m_pTextLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
        advanced->m_pTextLabel->setText(c.Text("Advanced Settings", "Erweiterte Einstellungen"));
        // The leave handler is what gives these buttons their resting picture, so the event goes
        // to both columns. It has to come before Hover, which would otherwise be undone.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(advanced, &leave); // the normal picture
        if (state)
            Hover(advanced);
        grid->addWidget(advanced, 2, state);

        auto* find = new CustomVMFindButton(face.get());
        find->m_pTextLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
        find->m_pTextLabel->setText(c.Text("Find virtual machine disks", "Festplatten virtueller Maschinen finden"));
        QCoreApplication::sendEvent(find, &leave);
        if (state)
            Hover(find);
        grid->addWidget(find, 3, state);
    }
    return face;
}

// ---- Round gauge ---------------------------------------------------------------------

// A gauge that paints with its own progress colour code.
class GalleryGauge : public QRoundProgressBar {
public:
    GalleryGauge(QWidget* parent, uint32_t colourCode) : QRoundProgressBar(parent), m_code(colourCode) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The colour code is a single global shared by all gauges, so it is set again at each
        // paint. Set once at construction, it would leave every gauge with the last code written.
        // After a paint the global holds the code of the gauge painted last.
        gApp.nProgressColour = m_code;
        QRoundProgressBar::paintEvent(event);
    }

private:
    uint32_t m_code;
};

std::unique_ptr<QWidget> ProgressGauges(const GalleryContext& c)
{
    auto face = Face();
    auto* grid = new QGridLayout(face.get());
    // Each entry gives range, value, colour code, colour mode and the two captions. The last one
    // has equal minimum and maximum, which exercises a range of zero width.
    const struct {
        double min, max, value;
        uint32_t code;
        int mode;
        const char* english;
        const char* german;
    } gauges[] = {
        {0, 100, 0, 2, 14, "start", "Beginn"},          {0, 100, 12, 2, 15, "12 %", "12 %"},
        {0, 100, 37, 1, 16, "37 %", "37 %"},           {0, 100, 100, 4, 17, "done", "fertig"},
        {0, 100, 64, 3, 24, "colour 3", "Farbe 3"},    {0, 100, 81, 5, 27, "colour 5", "Farbe 5"},
        {0, 100, 55, 6, 31, "colour 6", "Farbe 6"},    {50, 50, 50, 2, 14, "empty range", "leerer Bereich"},
    };
    int i = 0;
    for (const auto& g : gauges) {
        auto* cell = new QWidget(face.get());
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(Caption(cell, c.Text(g.english, g.german)));
        auto* gauge = new GalleryGauge(cell, g.code);
        gauge->SetColorMode(g.mode);
        gauge->setDecimals(0);
        gauge->setBarStyle(QRoundProgressBar::StyleLine);
        // The pen widths are multiplied directly and not passed through S, so a fraction survives:
        // 14 at a factor of 1.25 is 17.5.
        gauge->setOutlinePenWidth(14 * gApp.fScaleFactor);
        gauge->setDataPenWidth(8 * gApp.fScaleFactor);
        gauge->setFixedSize(S(95), S(95));
        gauge->setRange(g.min, g.max);
        gauge->setValue(g.value);
        SetFormPalette(gauge, PageColour());
        column->addWidget(gauge);
        // Cells fill rows of four: entry 5, the 81 gauge, lands in row 5 / 4 = 1, column 5 % 4 =
        // 1.
        grid->addWidget(cell, i / 4, i % 4);
        ++i;
    }
    return face;
}

// ---- Deep Scan switch ----------------------------------------------------------------

std::unique_ptr<QWidget> DeepScanSwitches(const GalleryContext& c)
{
    auto face = Face();
    auto* grid = new QGridLayout(face.get());
    // 0 and 100 are the two ends of the travel; 45 stops the knob between them, as in the middle
    // of a slide.
    const int values[] = {0, 45, 100};
    const QStringList states{c.Text("off", "aus"), c.Text("sliding", "in Bewegung"), c.Text("on", "ein")};
    // The source pages give the switch its pictures; here a plain drawing of
    // track and knob in the same places.
    const QString sheet = QStringLiteral(
        "QSlider::groove:horizontal{height: %1px; border-radius: %2px; background: #8A93A6;}"
        "QSlider::sub-page:horizontal{border-radius: %2px; background: #3F9BD6;}"
        "QSlider::handle:horizontal{width: %3px; margin: 0px; border-radius: %2px; background: #FFFFFF;"
        "border: 1px solid #6E7688;}")
                              .arg(S(19))
                              .arg(S(9))
                              .arg(S(17));
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(Caption(face.get(), states[i]), 0, i);
        auto* sw = new DeepScanSwitch(face.get());
        // The range comes before the value: a slider's default maximum is 99, so 100 would be cut
        // down to 99 if it were set first.
        sw->setRange(0, 100);
        sw->setOrientation(Qt::Horizontal);
        sw->setFixedSize(S(33), S(19));
        sw->setAttribute(Qt::WA_TranslucentBackground);
        // At a scale of 1 the sheet gives a track 19 high and a knob 17 wide plus a 1 pixel border
        // on both sides, again 19, so the knob is as wide as the track is high. The radius of 9 is
        // about half of that.
        sw->setStyleSheet(sheet);
        sw->setValue(values[i]);
        grid->addWidget(sw, 1, i);
    }
    auto* label = new QLabel(c.Text("Deep Scan", "Tiefenscan"), face.get());
    label->setFont(QFont(QStringLiteral("Roboto"), 10));
    grid->addWidget(label, 1, 3);
    return face;
}

// ---- Size editor -------------------------------------------------------------------------

std::unique_ptr<QWidget> SizeEditors(const GalleryContext& c)
{
    // The editor sits in a row of the file-type table.
    auto face = Face(QColor(Qt::white));
    auto* grid = new QGridLayout(face.get());
    auto* rest = new EditSizeWidget(face.get());
    rest->SetGroupAndRow(6, 12);
    auto* open = new EditSizeWidget(face.get());
    open->SetGroupAndRow(6, 13);
    // The open state is assembled by hand: the pencil is hidden and the field, unit box and two
    // buttons are shown, without a click on the pencil.
    open->m_pEditButton->hide();
    open->SizeField()->setText(QStringLiteral("2048"));
    open->UnitBox()->setCurrentIndex(1);
    // The casts give the list a single element type, which the braces need in order to form a
    // range.
    for (QWidget* w : {static_cast<QWidget*>(open->SizeField()), static_cast<QWidget*>(open->UnitBox()),
                       static_cast<QWidget*>(open->ApplyButton()), static_cast<QWidget*>(open->CancelButton())})
        w->show();
    // A sheet's hover rule follows the real pointer, which the offscreen
    // gallery has not got: the hovered pencil shows its hover picture as the
    // normal one.
    auto* hovered = new EditSizeWidget(face.get());
    QString pencil = hovered->m_pEditButton->styleSheet();
    // 16 is the length of img_EditSize.png, so exactly that name is cut out. Just the first
    // occurrence is replaced, and the step relies on the pencil's sheet containing that name.
    pencil.replace(pencil.indexOf(QLatin1String("img_EditSize.png")), 16, QStringLiteral("img_EditSizeHover.png"));
    hovered->m_pEditButton->setStyleSheet(pencil);
    QPalette black = face->palette();
    // The face is white in each theme here, so captions that inherited white text would vanish in
    // the dark themes.
    black.setColor(QPalette::WindowText, Qt::black);
    const QStringList captions{c.Text("at rest", "Ruhezustand"), c.Text("pencil hovered", "Stift mit Maus darüber"),
                               c.Text("open", "geöffnet")};
    // The order must match the captions above, not the order of creation, in which the open editor
    // came second.
    QWidget* editors[] = {rest, hovered, open};
    for (int i = 0; i < 3; ++i) {
        QLabel* caption = Caption(face.get(), captions[i]);
        caption->setPalette(black);
        grid->addWidget(caption, i, 0);
        grid->addWidget(editors[i], i, 1, Qt::AlignLeft);
    }
    return face;
}

// The table stores functions, not widgets. It is set up during static initialisation, when no
// widget may be created yet; a page is built when its function is called.
const GalleryPageList kButtonsTilesPages({
    {"title-buttons", TitleButtons},
    {"drop-label", DropLabel},
    {"disk-tiles", DiskTiles},
    {"volume-tiles", VolumeTiles},
    {"data-type-tiles", DataTypeTiles},
    {"action-tiles", ActionTiles},
    {"progress-gauge", ProgressGauges},
    {"deep-scan-switch-widget", DeepScanSwitches},
    {"size-editor", SizeEditors},
});

} // namespace
