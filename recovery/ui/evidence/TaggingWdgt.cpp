/*
 * Builds the tag popup and answers lookups by tag number from one static table, in which tag n
 * sits at index n - 1. The constructor makes the widgets, texts, styles and geometry but does not
 * read the store, so the boxes mean nothing until LoadSettings has run. After that the check boxes
 * are the only record of the choice: CheckedTags and SaveSelection both read them directly. Widget
 * arrays and table share the row index, so a change in row order has to reach both. The store is
 * opened afresh for each operation and no handle is kept.
 */
#include "recovery/ui/evidence/TaggingWdgt.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <memory>

namespace {

// All four texts are string literals, so the pointers the lookups in namespace tags hand out stay
// valid for the whole run and need no freeing.
struct TagRow {
    const char* icon;
    const char* nameKey;
    const char* defaultName;
    const char* chosenKey;
};
// The position in this table is the tag number less one: the bookmark at index 7 is tag 8. Moving
// a row gives its number another picture, name and store key. QT_TRANSLATE_NOOP only marks the
// default names for translation; they are translated where they are used.
const TagRow kTagRows[TaggingWdgt::kRows] = {
    {":/images/Forensic/img_Red.png", "Tag1Name", QT_TRANSLATE_NOOP("TaggingWdgt", "Category 1"), "Tag1Mark"},
    {":/images/Forensic/img_Blue.png", "Tag2Name", QT_TRANSLATE_NOOP("TaggingWdgt", "Category 2"), "Tag2Mark"},
    {":/images/Forensic/img_Cyan.png", "Tag3Name", QT_TRANSLATE_NOOP("TaggingWdgt", "Category 3"), "Tag3Mark"},
    {":/images/Forensic/img_Green.png", "Tag4Name", QT_TRANSLATE_NOOP("TaggingWdgt", "Category 4"), "Tag4Mark"},
    {":/images/Forensic/img_Purple.png", "Tag5Name", QT_TRANSLATE_NOOP("TaggingWdgt", "Category 5"), "Tag5Mark"},
    {":/images/Forensic/img_Orange.png", "Tag6Name", QT_TRANSLATE_NOOP("TaggingWdgt", "Category 6"), "Tag6Mark"},
    {":/images/Forensic/img_LightGreen.png", "Tag7Name", QT_TRANSLATE_NOOP("TaggingWdgt", "Category 7"), "Tag7Mark"},
    {":/images/Forensic/img_Bookmark.png", "BookMarkName", QT_TRANSLATE_NOOP("TaggingWdgt", "Bookmark"), "BookMark"},
};

// Tag 0 and anything above 8 give null, so callers must check before using the row. Tag 8 gives
// index 7, the last one.
const TagRow* RowOf(uint8_t tag)
{
    return tag >= 1 && tag <= TaggingWdgt::kRows ? &kTagRows[tag - 1] : nullptr;
}

// The cast cuts the fraction off: at a factor of 1.25 a height of 245 becomes 306 (from 306.25). A
// line one pixel thick stays at 1 until the factor reaches 2.
int Scaled(int v)
{
    return int(double(v) * double(gApp.fScaleFactor));
}

// An unknown theme code gives an empty folder, which ApplyStyles takes as a sign to leave the
// picture styles out.
QString ThemeFolder()
{
    switch (gApp.nThemeCode) {
    case 1: return QStringLiteral("Light");
    case 2: return QStringLiteral("Dark");
    case 3: return QStringLiteral("Rainbow");
    default: return QString();
    }
}

} // namespace

namespace tags {

const char* IconOf(uint8_t tag)
{
    return RowOf(tag) ? RowOf(tag)->icon : nullptr;
}
const char* NameKeyOf(uint8_t tag)
{
    return RowOf(tag) ? RowOf(tag)->nameKey : nullptr;
}
const char* ChosenKeyOf(uint8_t tag)
{
    return RowOf(tag) ? RowOf(tag)->chosenKey : nullptr;
}

// Only reads, where LoadSettings also writes defaults. A tag outside the range gives an empty text
// before the store is opened; an empty stored name counts as no name.
QString DisplayName(uint8_t tag, const char* context)
{
    const TagRow* row = RowOf(tag);
    if (!row)
        return QString();
    const std::unique_ptr<QSettings> store = OpenGeneralStore(SettingsStore::User);
    const QString stored = store->value(QLatin1String(row->nameKey)).toString();
    return stored.isEmpty() ? QCoreApplication::translate(context, row->defaultName) : stored;
}

} // namespace tags

TaggingWdgt::TaggingWdgt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TaggingWdgt"));
    const QFont roboto8(QStringLiteral("Roboto"), 8);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::NoFrame);
    m_options = new QFrame(m_frame);
    m_options->setObjectName(QStringLiteral("OptionsFrame"));
    m_options->setFrameShape(QFrame::NoFrame);
    m_options->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Both buttons end in accept(). They are checkable, and Qt switches the checked state before
    // it emits clicked, so the state is already right when the dialog closes. Nothing here
    // unchecks them again, so a popup shown a second time still carries the last state.
    auto button = [this, &roboto8](const char* name) {
        auto* b = new QPushButton(m_options);
        b->setObjectName(QLatin1String(name));
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setFont(roboto8);
        connect(b, &QPushButton::clicked, this, &QDialog::accept);
        return b;
    };
    ApplyButton = button("ApplyButton");
    // Rows 0 to 6 get object names starting with "Tag1" to "Tag7", row 7 "BookMark". Tab follows
    // the order in which widgets are made: OK first, then the boxes, then Cancel, which is why the
    // Cancel button comes after this loop.
    for (int r = 0; r < kRows; ++r) {
        const QString base = r < 7 ? QStringLiteral("Tag%1").arg(r + 1) : QStringLiteral("BookMark");
        m_rowFrames[r] = new QFrame(m_options);
        m_rowFrames[r]->setObjectName(base + QStringLiteral("Frame"));
        m_rowFrames[r]->setFrameShape(QFrame::NoFrame);
        m_rowFrames[r]->setAttribute(Qt::WA_TranslucentBackground);
        checkBoxes[r] = new QCheckBox(m_rowFrames[r]);
        checkBoxes[r]->setObjectName(base + QStringLiteral("CheckBox"));
        pixLabels[r] = new QLabel(m_rowFrames[r]);
        pixLabels[r]->setObjectName(base + QStringLiteral("PixLabel"));
        pixLabels[r]->setScaledContents(true);
        pixLabels[r]->setPixmap(QPixmap(QLatin1String(kTagRows[r].icon)));
        pixLabels[r]->setAttribute(Qt::WA_TranslucentBackground);
        textLabels[r] = new QLabel(m_rowFrames[r]);
        textLabels[r]->setObjectName(base + QStringLiteral("TextLabel"));
        textLabels[r]->setFont(roboto8);
        // Names come from the store as free text; as plain text, a name such as <b>x</b> is shown
        // letter by letter and not rendered.
        textLabels[r]->setTextFormat(Qt::PlainText);
        textLabels[r]->setAttribute(Qt::WA_TranslucentBackground);
    }
    CancelButton = button("CancelButton");
    label = new QLabel(m_options);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    label->setFont(roboto8);
    label->setAttribute(Qt::WA_TranslucentBackground);
    const char* lineNames[] = {"lineLabel", "lineLabel2", "lineLabel3"};
    for (int k = 0; k < 3; ++k) {
        m_lines[size_t(k)] = new QLabel(m_options);
        m_lines[size_t(k)]->setObjectName(QLatin1String(lineNames[k]));
        m_lines[size_t(k)]->setScaledContents(true);
        // Each line gets an effect of its own because an effect can serve one widget only, and the
        // widget takes ownership of it.
        auto* effect = new QGraphicsOpacityEffect(m_lines[size_t(k)]);
        effect->setOpacity(0.2);
        m_lines[size_t(k)]->setGraphicsEffect(effect);
    }

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    // Leaves the window transparent outside the frame, so that the 5 pixel rounded corners of its
    // style sheet show.
    setAttribute(Qt::WA_TranslucentBackground);
    // These three reach into the child widgets without null checks, so they run only once all of
    // them exist.
    RetranslateUi();
    ApplyStyles();
    ApplyGeometry();
}

void TaggingWdgt::RetranslateUi()
{
    ApplyButton->setText(tr("OK"));
    CancelButton->setText(tr("Cancel"));
    label->setText(tr("Select Tags"));
    setAccessibleName(tr("Select Tags"));
    // Named by their rows until the store's names are loaded.
    for (int r = 0; r < kRows; ++r)
        if (checkBoxes[size_t(r)]->accessibleName().isEmpty())
            checkBoxes[size_t(r)]->setAccessibleName(tr(kTagRows[r].defaultName));
}

void TaggingWdgt::ApplyStyles()
{
    const QString folder = ThemeFolder();
    const QString colour = gApp.nThemeCode == 1 ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF");
    // One grey level is used for all three colour parts of the text: 255 in theme 3, 171 in theme
    // 2 and 0, black, in the others.
    const int grey = gApp.nThemeCode == 3 ? 255 : gApp.nThemeCode == 2 ? 171 : 0;
    QString face;
    switch (gApp.nThemeCode) {
    case 2: face = QStringLiteral("#3A3A3A"); break;
    case 3: face = QStringLiteral("#3E4E8C"); break;
    default: face = QStringLiteral("#F6F7F9"); break;
    }
    m_frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color:%1;border-radius:5px;}").arg(face));
    for (QLabel* l : textLabels)
        l->setStyleSheet(QStringLiteral("color:rgb(%1,%1,%1);background:transparent;").arg(grey));
    label->setStyleSheet(QStringLiteral("color:rgb(%1,%1,%1);background:transparent;").arg(grey));
    // Where the text is black the lines take level 60 instead of 0; in the other themes they share
    // the grey of the text. The opacity effect then thins them further.
    for (QLabel* l : m_lines)
        l->setStyleSheet(QStringLiteral("background-color:rgb(%1,%1,%1);").arg(grey == 0 ? 60 : grey));
    // Without a theme folder there are no picture paths to build, so buttons and boxes keep
    // whatever style they had, while the frame, texts and lines are already coloured above.
    if (folder.isEmpty())
        return;
    const QString buttons =
        QStringLiteral("QPushButton{background-color:transparent;border:0px;color:%2;border-radius:0px;}"
                       "QPushButton{border-image:url(:/images/Forensic/%1/img_TagButton.png);color:%2}"
                       "QPushButton:hover{border-image:url(:/images/Forensic/%1/img_TagButtonDark.png);color:%2}"
                       "QPushButton:pressed{border-image:url(:/images/Forensic/%1/img_TagButtonDark.png);color:%2}"
                       "QPushButton:checked{border-image:url(:/images/Forensic/%1/img_TagButtonDark.png);color:%2}")
            .arg(folder, colour);
    ApplyButton->setStyleSheet(buttons);
    CancelButton->setStyleSheet(buttons);
    // QString::number writes a dot whatever the locale, as a style sheet needs: a factor of 1.25
    // gives "12.5".
    const QString side = QString::number(10 * double(gApp.fScaleFactor), 'g', 6);
    const QString boxes =
        QStringLiteral(
            "QCheckBox::indicator { width: %1px; height:%1px;}"
            "QCheckBox{background-color: transparent; border: 0px;spacing: 10px;color:%3;}"
            "QCheckBox::indicator:checked {image: url(:/images/Res/%2/img_Select.png);}"
            "QCheckBox::indicator:checked:disabled {image: url(:/images/Res/%2/img_SelectDisabled.png);}"
            "QCheckBox::indicator:unchecked {image: url(:/images/Res/%2/img_Unselect.png);}"
            "QCheckBox::indicator:unchecked:disabled {image: url(:/images/Res/%2/img_UnselectDisabled.png);}")
            .arg(side, folder, colour);
    for (QCheckBox* b : checkBoxes)
        b->setStyleSheet(boxes);
}

void TaggingWdgt::ApplyGeometry()
{
    setFixedSize(Scaled(136), Scaled(245));
    auto place = [](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(Scaled(x), Scaled(y), Scaled(width), Scaled(height));
    };
    // Positions are relative to each widget's parent: the options frame lies in the outer frame,
    // the rows, buttons and lines lie in the options frame, and box, picture and name lie in their
    // row.
    place(m_frame, 0, 0, 136, 245);
    place(m_options, 6, 4, 126, 241);
    place(ApplyButton, 76, 220, 44, 16);
    place(CancelButton, 12, 220, 60, 16);
    place(label, 2, 0, 121, 18);
    place(m_lines[0], 2, 186, 122, 1);
    place(m_lines[1], 2, 19, 122, 1);
    place(m_lines[2], 2, 214, 122, 1);
    // Colour rows are 23 apart: row 6 starts at 24 + 23 * 6 = 162 and ends at 183, just above the
    // line at 186. The bookmark stands apart at 190 and ends at 211, above the line at 214.
    for (int r = 0; r < kRows; ++r) {
        place(m_rowFrames[size_t(r)], 2, r < 7 ? 24 + 23 * r : 190, 122, 21);
        place(checkBoxes[size_t(r)], 4, 4, 12, 12);
        place(pixLabels[size_t(r)], 20, 4, 12, 12);
        place(textLabels[size_t(r)], 36, 2, 84, 16);
    }
}

// The button's rectangle counts from the main window's corner. A window at (100, 50), a button at
// (300, 40) and a factor of 1.5 put the popup at x 400 and y 90 + 150 = 240.
void TaggingWdgt::PlaceNearButton(const QRect& mainWindow, const QRect& button)
{
    move(mainWindow.x() + button.x(), int(double(mainWindow.y() + button.y()) + 100.0 * double(gApp.fScaleFactor)));
}

void TaggingWdgt::LoadSettings()
{
    const std::unique_ptr<QSettings> store = OpenGeneralStore(SettingsStore::User);
    for (int r = 0; r < kRows; ++r) {
        const TagRow& row = kTagRows[r];
        const QString chosen = QLatin1String(row.chosenKey);
        if (store->contains(chosen)) {
            checkBoxes[size_t(r)]->setChecked(store->value(chosen).toBool());
        } else {
            store->setValue(chosen, true);
            checkBoxes[size_t(r)]->setChecked(true);
        }
        const QString nameKey = QLatin1String(row.nameKey);
        const QString fallback = tr(row.defaultName);
        // The default is stored in the language of this moment and from then on counts as a stored
        // name, so a later change of language leaves it as it is. An empty name does exist in the
        // store, so it is not overwritten; only the label falls back.
        if (!store->contains(nameKey))
            store->setValue(nameKey, fallback);
        const QString name = store->value(nameKey).toString();
        textLabels[size_t(r)]->setText(name.isEmpty() ? fallback : name);
        checkBoxes[size_t(r)]->setAccessibleName(textLabels[size_t(r)]->text());
    }
    store->sync();
}

// Unchecked boxes are written as false and not removed, since LoadSettings would turn a missing
// key back into true. Names are left alone.
void TaggingWdgt::SaveSelection() const
{
    const std::unique_ptr<QSettings> store = OpenGeneralStore(SettingsStore::User);
    for (int r = 0; r < kRows; ++r)
        store->setValue(QLatin1String(kTagRows[r].chosenKey), checkBoxes[size_t(r)]->isChecked());
    store->sync();
}

// Boxes 0, 2 and 7 checked give 1, 3 and 8. With nothing checked the list is empty.
QList<uint8_t> TaggingWdgt::CheckedTags() const
{
    QList<uint8_t> out;
    for (int r = 0; r < kRows; ++r)
        if (checkBoxes[size_t(r)]->isChecked())
            out.append(uint8_t(r + 1));
    return out;
}

void TaggingWdgt::keyPressEvent(QKeyEvent* event)
{
    // Return on OK or Cancel presses it, as a click does (neither is an
    // auto-default button, so the dialog would leave the key unanswered).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && (focused == ApplyButton || focused == CancelButton) && focused->isEnabled()) {
            // A held key repeats; the repeats are swallowed here without a click, so that one
            // press toggles the button once.
            if (!event->isAutoRepeat())
                focused->click();
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
    // Escape has rejected the popup above; no button is a default one.
    event->setAccepted(event->key() != Qt::Key_Space);
}

void TaggingWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // LoadSettings has to follow, as RetranslateUi names only boxes that have no name yet. It
        // also sets the boxes back to the stored choice, dropping ticks that were not saved.
        RetranslateUi();
        LoadSettings();
        ApplyGeometry();
    }
    QDialog::changeEvent(event);
}

#include "moc_TaggingWdgt.cpp"
