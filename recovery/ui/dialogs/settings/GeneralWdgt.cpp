/*
 * Builds the general settings page and keeps its check boxes and combo boxes in step with two
 * settings stores, one for the user and one for the product. The constructor makes the parts,
 * fills the combos and lays the page out; LoadSettings then reads the stored values into the boxes
 * and has to run before the user can change anything, because SaveSettings writes the whole page
 * after any single change. While code sets the boxes, the counter m_settingBoxes is above zero and
 * their handlers stay silent. Theme, scale factor, product code and the small-partition limit are
 * shared with the program through gApp.
 */
#include "recovery/ui/dialogs/settings/GeneralWdgt.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/PickListCombo.h"
#include "recovery/ui/dialogs/PopupRowDelegate.h"
#include "recovery/ui/dialogs/settings/GeneralWdgtTables.h"
#include "recovery/ui/startup/Startup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <iterator>
#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNetworkConfigurationManager>
#include <QPixmap>
#include <QScopeGuard>
#include <QSettings>
#include <QStyledItemDelegate>

namespace {

// Language names of the combo, in "LanguageType" order; not translated.
const char* const kLanguageNames[kLanguageCount] = {
    "English", "German", "French", "Italian", "Spanish", "Japanese",
    "Chinese", "Korean", "Dutch", "Portuguese Brazil", "Hindi",
};

// Theme combo rows: the text, the "ThemeType" it stores and the theme code.
struct ThemeChoice {
    const char* text;
    // Number kept under kThemeType in the product store; InitSettings turns it back into a combo
    // row.
    int themeType;
    // Number held in gApp.nThemeCode while the program runs; the colour tables are looked up by
    // it.
    uint8_t themeCode;
};
// The two numberings run in opposite directions: Light is 3 in the store but 1 in gApp.nThemeCode.
// The order here is the order of the combo rows, and InitSettings has the same order written into
// its index expression, so a moved or added row needs a change there too.
constexpr ThemeChoice kThemeChoices[] = {{"Vibrant", 1, 3}, {"Dark", 2, 2}, {"Light", 3, 1}};

constexpr uint8_t kProductDataRecoveryCode = kProductDataRecovery;

// Shared by all pages and null until SetUpdateCheckerFactory is called; while it is null,
// RunAutoUpdateCheck makes no checker.
GeneralWdgt::UpdateCheckerFactory g_updateCheckerFactory = nullptr;


// Sets the text colour through the palette and leaves the other roles of the widget's palette as
// they are.
void SetWindowTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // All three groups get the colour, so the text looks the same when the window loses focus or
    // the widget is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Fades a widget as a whole through a graphics effect. An effect that is already there is used
// again, so repeated calls, as LoadSettings makes for the separators, change the opacity without
// building a new effect.
void SetOpacity(QWidget* widget, qreal opacity)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        // The widget owns its effect from here on and deletes it, so nothing has to be kept or
        // freed by the caller.
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

// A leave event and a repaint, so that a combo does not stay drawn hovered
// after its list has closed.
void ReleaseHover(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    // sendEvent delivers the event before it returns, which is why an event on the stack is
    // enough; postEvent would need one on the heap.
    QCoreApplication::sendEvent(widget, &leave);
    widget->repaint();
}

// Closes the tools launcher of the main window when it is open.
void CloseMoreToolsPopup()
{
    // The launcher is found by its class name and closed by the name of its method, so this code
    // needs no header of it. Both names are plain strings: renaming the class or OnClose would
    // still compile, but the popup would stay open.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
        if (widget->isVisible() && widget->inherits("MoreToolsWdgt"))
            QMetaObject::invokeMethod(widget, "OnClose");
}

QFont Roboto(int pointSize)
{
    QFont font(QStringLiteral("Roboto"), pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

// The order of the steps matters: SetupForm makes the widgets that the connections need,
// InitSettings fills the combos and makes their line edits, and the geometry is applied last, to a
// frame that already sits in the page's layout.
GeneralWdgt::GeneralWdgt(QWidget* parent) : QMainWindow(parent)
{
    // A child of its page from the start: made a child at the end, it would
    // be moved into the window again and every part would take its look
    // once more.
    setWindowFlags(Qt::FramelessWindowHint);
    SetupForm();

    // activated is emitted for a choice by the user and not for setCurrentIndex, so the combos can
    // be filled and set from code without saving anything. That is why they need no check of
    // m_settingBoxes, unlike the boxes below.
    connect(ProductThemeComboBox, QOverload<int>::of(&QComboBox::activated), this,
            &GeneralWdgt::OnCurrentIndexChanged);
    connect(LanguagesComboBox, QOverload<int>::of(&QComboBox::activated), this,
            &GeneralWdgt::OnCurrentLanguagesChanged);
    connect(PartitionHideComboBox, QOverload<int>::of(&QComboBox::activated), this,
            &GeneralWdgt::OnPartitionHideChanged);
    // Every change of a box by the user is kept, whatever made it: a toggle
    // through assistive technology clicks nothing, so the boxes are followed
    // by their state, not by their clicks.
    const auto follow = [this](QCheckBox* box, void (GeneralWdgt::*handler)(bool)) {
        // toggled is emitted for setChecked from code as well. The counter tells the two apart:
        // above zero the page itself is setting the boxes, and a save would write values that are
        // half loaded.
        connect(box, &QCheckBox::toggled, this, [this, handler](bool on) {
            if (m_settingBoxes == 0)
                (this->*handler)(on);
        });
    };
    follow(SoftwareUpdateCheckBox, &GeneralWdgt::OnClicked);
    follow(SkipBadSectorsCheckBox, &GeneralWdgt::OnSkipBadSectorsChange);
    follow(ThumbPreviewCheckBox, &GeneralWdgt::OnThumbPreviewChange);
    follow(ThumbConvertCheckBox, &GeneralWdgt::OnThumbConvertChange);
    follow(FullVersionCheckBox, &GeneralWdgt::OnFullVersionChange);
    follow(HidePartitionCheckBox, &GeneralWdgt::OnHidePartitionsChange);
    follow(DPICheckBox, &GeneralWdgt::OnClickedResizeAppforDPI);

    ++m_settingBoxes;
    InitSettings();
    --m_settingBoxes;
    BuildLayout();
    ApplyLanguageGeometry();

    // The page follows every theme change of the program, its own included.
    connect(&gApp, &GlobalApp::ThemeChanged, this, [this] {
        SetTextPalette();
        SetSeparatorImages();
        SetComboBoxStyle();
    });
}

// Static, so one factory serves all pages; it takes effect at the next RunAutoUpdateCheck.
void GeneralWdgt::SetUpdateCheckerFactory(UpdateCheckerFactory factory)
{
    g_updateCheckerFactory = factory;
}

// The boxes that get the style sheet, the translucent background and the event filter. A new check
// box has to be added here, or it stays unstyled and a press on it does not raise open popups.
QList<QCheckBox*> GeneralWdgt::CheckBoxes() const
{
    return {DPICheckBox,         ThumbPreviewCheckBox,   ThumbConvertCheckBox, FullVersionCheckBox,
            SkipBadSectorsCheckBox, SoftwareUpdateCheckBox, HidePartitionCheckBox};
}

// The combos that are styled and whose lists eventFilter closes when they lose the focus. A new
// combo belongs here and also needs its own SetupCombo call.
QList<QComboBox*> GeneralWdgt::ComboBoxes() const
{
    return {LanguagesComboBox, ProductThemeComboBox, PartitionHideComboBox};
}

// The order counts: SetSeparatorImages picks the picture by the position in this list, not by the
// name of the label.
QList<QLabel*> GeneralWdgt::Separators() const
{
    return {Line1, Line2, Line3, Line4, Line5, Line6};
}

QList<QLabel*> GeneralWdgt::Descriptions() const
{
    return {DPILabel, ThumbPreviewLabel, ThumbConvertLabel, HidePartitionLabel};
}

// Makes the widgets with their object names and first states, without positions.
// ApplyLanguageGeometry finds the parts of the frame by these names, so a name changed here has to
// change in the geometry tables as well.
void GeneralWdgt::SetupForm()
{
    setObjectName(QStringLiteral("GeneralWidget"));
    resize(1050, 553);
    setMinimumSize(1050, 553);

    // The parts are made inside the central widget whose layout holds them:
    // moved there from the page, each would take its look once more.
    m_pCentralLabel = new QLabel(this);
    m_pCentralLabel->setObjectName(QStringLiteral("m_pCentralLabel"));
    m_pCentralLabel->setScaledContents(true);
    m_pCentralLabel->setAttribute(Qt::WA_TranslucentBackground);

    frame = new QFrame(m_pCentralLabel);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);

    // The helpers take the member pointer by reference and fill it in, so each call below both
    // creates a widget and sets its member.
    const auto checkBox = [this](QCheckBox*& box, const char* name, bool checked) {
        box = new QCheckBox(frame);
        box->setObjectName(QLatin1String(name));
        box->setFont(Roboto(10));
        // This state is a placeholder until LoadSettings reads the store. It is set before the
        // constructor connects toggled, so it saves nothing.
        box->setChecked(checked);
    };
    const auto description = [this](QLabel*& label, const char* name) {
        label = new QLabel(frame);
        label->setObjectName(QLatin1String(name));
        label->setFont(Roboto(9));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
    };
    const auto separator = [this](QLabel*& label, const char* name) {
        label = new QLabel(frame);
        label->setObjectName(QLatin1String(name));
        label->setFrameShape(QFrame::Box);
    };
    const auto caption = [this](QLabel*& label, const char* name) {
        label = new QLabel(frame);
        label->setObjectName(QLatin1String(name));
        label->setFont(Roboto(10));
    };
    const auto comboBox = [this](QComboBox*& combo, const char* name) {
        combo = new QComboBox(frame);
        combo->setObjectName(QLatin1String(name));
        combo->setFont(Roboto(10));
    };

    checkBox(DPICheckBox, "DPICheckBox", false);
    description(DPILabel, "DPILabel");
    separator(Line6, "Line6");
    checkBox(ThumbPreviewCheckBox, "ThumbPreviewCheckBox", true);
    description(ThumbPreviewLabel, "ThumbPreviewLabel");
    checkBox(ThumbConvertCheckBox, "ThumbConvertCheckBox", true);
    description(ThumbConvertLabel, "ThumbConvertLabel");
    checkBox(FullVersionCheckBox, "FullVersionCheckBox", true);
    separator(Line1, "Line1");
    checkBox(SkipBadSectorsCheckBox, "SkipBadSectorsCheckBox", false);
    separator(Line2, "Line2");
    checkBox(SoftwareUpdateCheckBox, "SoftwareUpdateCheckBox", true);
    separator(Line3, "Line3");
    caption(LanguagesLabel, "LanguagesLabel");
    comboBox(LanguagesComboBox, "LanguagesComboBox");
    separator(Line4, "Line4");
    caption(ProductThemeLabel, "ProductThemeLabel");
    comboBox(ProductThemeComboBox, "ProductThemeComboBox");
    separator(Line5, "Line5");
    checkBox(HidePartitionCheckBox, "HidePartitionCheckBox", true);
    comboBox(PartitionHideComboBox, "PartitionHideComboBox");
    description(HidePartitionLabel, "HidePartitionLabel");

    m_pTitleLabel = new QLabel(m_pCentralLabel);
    m_pTitleLabel->setObjectName(QStringLiteral("m_pTitleLabel"));
    RetranslateForm();
}

void GeneralWdgt::RetranslateForm()
{
    // This lambda hides the member tr() inside the function: the texts of the form are looked up
    // in the context "GeneralWidget", while the title below names GeneralWdgt::tr to get the
    // context of the class. A text moved from one to the other loses its translation.
    const auto tr = [](const char* text) { return QCoreApplication::translate("GeneralWidget", text); };
    setWindowTitle(QString());
    DPICheckBox->setText(tr("Set application scaling as per system DPI"));
    DPILabel->setText(tr("The application will be scaled as per the DPI chosen in your system. Recommended while "
                         "using bigger monitors."));
    ThumbPreviewCheckBox->setText(tr("Show file preview instead of file icon"));
    ThumbPreviewLabel->setText(tr("This will show preview of files in thumbnail view instead of associated file "
                                  "icon. This may result in slower performance."));
    ThumbConvertCheckBox->setText(tr("Preview raw formats/corrupt files in safe mode"));
    ThumbConvertLabel->setText(tr("This option shows preview of raw formats/corrupt files in safe mode. It takes "
                                  "some additional time in processing."));
    FullVersionCheckBox->setText(tr("Show message before displaying preview of large files"));
    SkipBadSectorsCheckBox->setText(tr("Skip bad blocks while creating drive image"));
    SoftwareUpdateCheckBox->setText(tr("Check for updates automatically"));
    LanguagesLabel->setText(tr("Select language"));
    ProductThemeLabel->setText(tr("Change theme"));
    HidePartitionCheckBox->setText(tr("Hide partitions with size less than or equals to"));
    HidePartitionLabel->setText(tr("While searching for lost/deleted partitions, a number of small size "
                                   "lost/deleted partitions are listed."));
    m_pTitleLabel->setText(GeneralWdgt::tr("General"));
    NameComboFields();
}

// Each combo box and its field are named by the caption beside them.
void GeneralWdgt::NameComboFields()
{
    const struct {
        QComboBox* combo;
        QString name;
    } rows[] = {{LanguagesComboBox, LanguagesLabel->text()},
                {ProductThemeComboBox, ProductThemeLabel->text()},
                {PartitionHideComboBox, HidePartitionCheckBox->text()}};
    for (const auto& row : rows) {
        row.combo->setAccessibleName(row.name);
        // A combo has a line edit only once it is editable. The first call comes from SetupForm,
        // before SetupCombo has run, so the field may be null; InitSettings calls this again when
        // the fields exist.
        if (QLineEdit* field = row.combo->lineEdit())
            field->setAccessibleName(row.name);
    }
}

// Writes the defaults, prepares the combos and fills their rows. Apart from the settings found
// missing, the check boxes keep their first states here; their stored values come with
// LoadSettings.
void GeneralWdgt::InitSettings()
{
    // The missing keys are noted before WriteGeneralDefaults runs, because afterwards a default
    // just written could not be told from a value the user had stored.
    bool hideMissing = false, skipMissing = false, dpiMissing = false;
    {
        auto user = OpenGeneralStore(SettingsStore::User);
        auto product = OpenGeneralStore(SettingsStore::Product);
        hideMissing = !user->contains(QLatin1String(settingkey::kHideSmallDisk));
        skipMissing = !user->contains(QLatin1String(settingkey::kSkipBadSectorsInImaging));
        dpiMissing = !product->contains(QLatin1String(settingkey::kResizeAppforDPI));
    }
    WriteGeneralDefaults(kAtConstruction);
    if (hideMissing) {
        HidePartitionCheckBox->setChecked(true);
        PartitionHideComboBox->setEnabled(true);
    }
    if (skipMissing)
        SkipBadSectorsCheckBox->setChecked(false);
    SkipBadSectorsCheckBox->setEnabled(true);
    if (dpiMissing)
        DPICheckBox->setChecked(true);

    // The combos are set up before their rows are added, and NameComboFields follows at once
    // because the line edits exist from here on.
    SetupCombo(PartitionHideComboBox, SLOT(OnPartitionHideComboSelectionChanged()));
    SetupCombo(LanguagesComboBox, SLOT(OnLanguagesComboSelectionChanged()));
    SetupCombo(ProductThemeComboBox, SLOT(OnProductThemeComboSelectionChanged()));
    NameComboFields();
    SetComboBoxStyle();
    for (QCheckBox* box : CheckBoxes())
        box->installEventFilter(this);

    // Zero means that no size limit is in force. LoadSettings sets the real value through
    // ShowStoredSize when the hiding is switched on.
    gApp.nSmallDiskSectors = 0;
    FillSizeCombo();

    for (const ThemeChoice& choice : kThemeChoices)
        ProductThemeComboBox->addItem(QLatin1String(choice.text));
    for (const char* name : kLanguageNames)
        LanguagesComboBox->addItem(QLatin1String(name));
    TranslateNameCombos();
    const int themeType = ReadGeneralSetting(settingkey::kThemeType).toInt();
    // Turns the stored type into a combo row: 2 gives row 1 (Dark), 3 gives row 2 (Light), and 1
    // or any other value gives row 0 (Vibrant).
    ProductThemeComboBox->setCurrentIndex(themeType == 2 ? 1 : themeType == 3 ? 2 : 0);

    // The construction defaults have made any stored value a row of the table.
    LanguagesComboBox->setCurrentIndex(ReadGeneralSetting(settingkey::kLanguageType).toInt());

    for (QLabel* label : Descriptions())
        SetOpacity(label, 0.6);
}

// Gives a combo its frameless popup, its row delegate and a line edit, and watches both the combo
// and its list. The slot is passed as a SLOT() string, so it has to be declared as a slot; a wrong
// name shows up at run time, not when compiling.
void GeneralWdgt::SetupCombo(QComboBox* combo, const char* selectionSlot)
{
    QAbstractItemView* view = combo->view();
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The list sits in a popup window of its own. The frame, the shadow and the background are
    // taken from that window, since they would show around the rounded corners that the list gets
    // from its style sheet.
    QWidget* popup = view->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    // setItemDelegate does not take ownership, so the view is made the parent and deletes the
    // delegate with itself.
    view->setItemDelegate(new PopupRowDelegate(view));

    // Has to come before the connection below, which needs the line edit of the combo.
    MakePickListCombo(combo, Qt::AlignHCenter | Qt::AlignBottom);
    connect(combo->lineEdit(), SIGNAL(selectionChanged()), this, selectionSlot);

    // eventFilter uses the combo for mouse presses and the view for the loss of focus, so both are
    // watched.
    combo->installEventFilter(this);
    view->installEventFilter(this);
}

// Changes the texts in place, which keeps the chosen rows. The source is the English table and not
// the text on show, so one language can follow another without going back to English first.
void GeneralWdgt::TranslateNameCombos()
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("GeneralWidget", text); };
    for (int i = 0; i < ProductThemeComboBox->count() && i < int(std::size(kThemeChoices)); ++i)
        ProductThemeComboBox->setItemText(i, tr(kThemeChoices[i].text));
    for (int i = 0; i < LanguagesComboBox->count() && i < kLanguageCount; ++i)
        LanguagesComboBox->setItemText(i, tr(kLanguageNames[i]));
}

// Row i of the combo is entry i of the size table. Clearing drops the chosen row, so a caller that
// refills the combo has to select a row again, as changeEvent does. The texts go through the
// member tr(), and SaveSettings compares with the same call.
void GeneralWdgt::FillSizeCombo()
{
    PartitionHideComboBox->clear();
    for (int i = 0; i < kSmallDiskSizeCount; ++i)
        PartitionHideComboBox->addItem(tr(SmallDiskSizeText(i)));
}

// Selects the row of the stored size and sets gApp.nSmallDiskSectors to match. If the stored text
// is not in the table, the row and the sector count stay as they were.
void GeneralWdgt::ShowStoredSize()
{
    auto user = OpenGeneralStore(SettingsStore::User);
    // The English text exactly: another text (or letter case) changes nothing.
    const QString stored = user->value(QLatin1String(settingkey::kSmallDiskSize)).toString();
    for (int i = 0; i < kSmallDiskSizeCount; ++i) {
        if (stored == QLatin1String(SmallDiskSizeText(i))) {
            PartitionHideComboBox->setCurrentIndex(i);
            gApp.nSmallDiskSectors = SmallDiskSectorsOf(stored);
            return;
        }
    }
}

void GeneralWdgt::BuildLayout()
{
    const float s = gApp.fScaleFactor;
    // Scales a length and drops the fraction: at a factor of 1.25, px(30) is 37 (from 37.5) and
    // px(1) is 1.
    const auto px = [s](int value) { return int(float(value) * s); };

    setAttribute(Qt::WA_TranslucentBackground);
    frame->setAttribute(Qt::WA_TranslucentBackground);
    for (QCheckBox* box : CheckBoxes())
        box->setAttribute(Qt::WA_TranslucentBackground);
    // Finds the labels inside the frame. The title is a child of the central label instead, so it
    // gets the attribute separately below.
    for (QLabel* label : frame->findChildren<QLabel*>())
        label->setAttribute(Qt::WA_TranslucentBackground);

    m_pTitleLabel->setFont(QFont(QStringLiteral("Roboto"), 16));
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    // The title takes no mouse events, so a press on it goes to the widget underneath.
    m_pTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTextPalette();
    for (QLabel* label : Descriptions())
        SetOpacity(label, 0.6);

    m_pSpacerLabel = new QLabel(m_pCentralLabel);
    m_pSpacerLabel->setObjectName(QStringLiteral("m_pSpacerLabel"));
    m_pSpacerLabel->setFixedWidth(px(30));
    m_pSpacerLabel->setFixedHeight(px(1));
    // A layout gives a hidden widget no room, so column 1 of the page grid is empty while this
    // label is hidden; the left margin comes from the minimum width of column 0.
    m_pSpacerLabel->hide();

    auto* titleGrid = new QGridLayout;
    titleGrid->setContentsMargins(0, 0, 0, 0);
    titleGrid->setSpacing(0);
    titleGrid->addWidget(m_pTitleLabel, 0, 0);
    // The empty second column takes the spare width and holds the title at the left.
    titleGrid->setColumnStretch(1, 1);

    auto* contentGrid = new QGridLayout;
    contentGrid->setContentsMargins(0, 0, 0, 0);
    contentGrid->setSpacing(0);
    contentGrid->setRowMinimumHeight(0, px(30));
    contentGrid->addLayout(titleGrid, 1, 0);
    contentGrid->setRowMinimumHeight(2, px(30));
    contentGrid->addWidget(frame, 3, 0);
    contentGrid->setRowMinimumHeight(4, px(60));
    // The empty last row takes the spare height, so a taller window adds room below the frame and
    // does not pull the title and the frame apart.
    contentGrid->setRowStretch(5, 1);

    auto* pageGrid = new QGridLayout(m_pCentralLabel);
    pageGrid->setContentsMargins(0, 0, 0, 0);
    pageGrid->setSpacing(0);
    pageGrid->setColumnMinimumWidth(0, px(260));
    pageGrid->addWidget(m_pSpacerLabel, 0, 1);
    pageGrid->addLayout(contentGrid, 0, 2);
    pageGrid->setColumnMinimumWidth(3, px(40));
    setCentralWidget(m_pCentralLabel);
}

// Places the parts of the frame by the table row of the current language. The frame has no layout,
// so these rectangles hold until the next call; changeEvent calls this again because another
// language can have another row.
void GeneralWdgt::ApplyLanguageGeometry()
{
    using namespace DialogGeometry;
    const DialogLayout& table = gApp.nProductCode == kProductDataRecoveryCode ? GeneralPageTables::kGeneralWdgtDataRecovery
                                                                              : GeneralPageTables::kGeneralWdgt;
    const LanguageLayout& row = RowFor(table, CurrentInterfaceLanguage());
    // The page grid sees the frame as a single item and knows nothing of the parts placed by hand,
    // so the minimum size is what reserves the room for them.
    frame->setMinimumSize(ScaledPixels(row.width), ScaledPixels(row.height));
    for (size_t i = 0; i < row.widgetCount; ++i) {
        const WidgetRect& r = row.widgets[i];
        // A name in the table without a widget in the frame is passed over without a message.
        if (auto* widget = frame->findChild<QWidget*>(QLatin1String(r.objectName)))
            widget->setGeometry(ScaledPixels(r.x), ScaledPixels(r.y), ScaledPixels(r.w), ScaledPixels(r.h));
    }
}

// Colours the title, the two captions and the descriptions for gApp.nThemeCode, with black when
// the theme has no entry. The check boxes are left out: their text colour is part of the sheet set
// in SetComboBoxStyle.
void GeneralWdgt::SetTextPalette()
{
    const GeneralPageTables::ThemeColours* theme = GeneralPageTables::ThemeColoursOf(gApp.nThemeCode);
    const QColor caption = theme ? QColor(QRgb(theme->captionRgb)) : QColor(Qt::black);
    const QColor description = theme ? QColor(QRgb(theme->descriptionRgb)) : QColor(Qt::black);
    for (QLabel* label : {m_pTitleLabel, LanguagesLabel, ProductThemeLabel})
        SetWindowTextColour(label, caption);
    for (QLabel* label : Descriptions())
        SetWindowTextColour(label, description);
}

// Despite its name it styles the check boxes too. A theme code without colours clears all the
// sheets, so nothing of the earlier theme remains.
void GeneralWdgt::SetComboBoxStyle()
{
    const GeneralPageTables::ThemeColours* theme = GeneralPageTables::ThemeColoursOf(gApp.nThemeCode);
    if (!theme) {
        for (QComboBox* combo : ComboBoxes()) {
            combo->setStyleSheet(QString());
            combo->view()->setStyleSheet(QString());
        }
        for (QCheckBox* box : CheckBoxes())
            box->setStyleSheet(QString());
        return;
    }
    const float s = gApp.fScaleFactor;
    const QString folder = QStringLiteral(":/images/Res/%1/").arg(QLatin1String(theme->folder));
    const QString text = QLatin1String(theme->comboText);
    // A template used twice, for the normal and the hover arrow: %1 is the image folder, %2 the
    // picture, %3 and %4 the size.
    const QString dropDown = QStringLiteral("{subcontrol-origin: padding;subcontrol-position: top right;"
                                            "image: url(%1%2);width: %3px;height: %4px;"
                                            "border-top-right-radius: 4px;border-bottom-right-radius: 4px;}");
    // The .arg() call belongs to the first literal alone, as it binds tighter than +. Markers in a
    // piece added after it are not replaced by it, so a new coloured rule has to go inside the
    // first literal.
    const QString comboSheet =
        QStringLiteral("QComboBox{background-color:transparent;color:%1;}"
                       "QComboBox::item{background-color:#FFFFFF;color:#000000;}"
                       "QComboBox {border: 1px solid %2;border-radius: 4px;}"
                       // the keyboard's place, in the lists' selection colour
                       "QComboBox:focus{border: 1px solid #01A9FF;}")
            .arg(text, QLatin1String(theme->comboBorder)) +
        QStringLiteral("QComboBox::drop-down ") +
        dropDown.arg(folder, QStringLiteral("img_GeneralCombo.png"), ScaledSizeText(s, 24), ScaledSizeText(s, 20)) +
        QStringLiteral("QComboBox::drop-down:hover ") +
        dropDown.arg(folder, QStringLiteral("img_GeneralComboHover.png"), ScaledSizeText(s, 24),
                     ScaledSizeText(s, 20));
    const QString listSheet =
        (gApp.nThemeCode == 1
             ? QStringLiteral("QListView{border: 1px solid #444444;border-radius:2px;color:black;"
                              "selection-background-color: rgb(1,169,255);background-color: white;margin: 0px;}")
             : QStringLiteral("QListView{border-radius:2px;color:black;"
                              "selection-background-color: rgb(1,169,255);background-color: white;margin: 0px;}")) +
        gApp.strStyleSheets[79]; // the light scroll bars of drop-down lists
    for (QComboBox* combo : ComboBoxes()) {
        combo->setStyleSheet(comboSheet);
        combo->view()->setStyleSheet(listSheet);
    }

    const QString check = QLatin1String(theme->checkText);
    // Two literals with their own .arg() calls: %1 is the indicator size in the first and the text
    // colour in the second.
    const QString checkSheet =
        QStringLiteral("QCheckBox::indicator { width: %1px; height:%1px;}").arg(ScaledSizeText(s, 16)) +
        QStringLiteral("QCheckBox{background-color: transparent; border: 0px;spacing: 10px;color:%1;}"
                       "QCheckBox::indicator:checked {image: url(%2img_Select.png);color:%1;}"
                       "QCheckBox::indicator:checked:disabled {image: url(%2img_SelectDisabled.png);color:%1;}"
                       "QCheckBox::indicator:unchecked {image: url(%2img_Unselect.png);color:%1;}"
                       "QCheckBox::indicator:unchecked:disabled {image: url(%2img_UnselectDisabled.png);color:%1;}")
            .arg(check, folder);
    for (QCheckBox* box : CheckBoxes())
        box->setStyleSheet(checkSheet);
}

void GeneralWdgt::SetSeparatorImages()
{
    // With an empty folder the labels are cleared, so no picture of an earlier theme is left on
    // them.
    const QString folder = DialogTheme::ImageFolder();
    const QList<QLabel*> lines = Separators();
    for (int i = 0; i < lines.size(); ++i) {
        if (folder.isEmpty()) {
            lines[i]->clear();
            continue;
        }
        // Line6 (the last) repeats the first picture.
        const int picture = i < 5 ? i + 1 : 1;
        lines[i]->setPixmap(QPixmap(folder + QStringLiteral("img_GeneralSep%1.png").arg(picture)));
    }
}

// Brings the page in line with the stores and can be called again at any time; it overwrites what
// the boxes show.
void GeneralWdgt::LoadSettings()
{
    ++m_settingBoxes;
    // The guard lowers the counter on any way out of the function. A counter rather than a flag
    // lets such sections nest: an inner one that ends does not switch the handlers on for the
    // outer one.
    const auto done = qScopeGuard([this] { --m_settingBoxes; });
    for (QLabel* line : Separators()) {
        line->setScaledContents(true);
        SetOpacity(line, 0.2);
    }
    SetSeparatorImages();
    // Stays 0 when the hiding is off; otherwise ShowStoredSize below puts the stored limit back.
    gApp.nSmallDiskSectors = 0;

    WriteGeneralDefaults(kAtLoad);
    if (ReadGeneralSetting(settingkey::kHideSmallDisk).toBool()) {
        HidePartitionCheckBox->setChecked(true);
        PartitionHideComboBox->setEnabled(true);
        ShowStoredSize();
    } else {
        HidePartitionCheckBox->setChecked(false);
        PartitionHideComboBox->setEnabled(false);
    }
    SoftwareUpdateCheckBox->setChecked(ReadGeneralSetting(settingkey::kCheckForAutoUpdate).toBool());
    ThumbPreviewCheckBox->setChecked(ReadGeneralSetting(settingkey::kShowThumbPreview).toBool());
    SkipBadSectorsCheckBox->setChecked(ReadGeneralSetting(settingkey::kSkipBadSectorsInImaging).toBool());
    SkipBadSectorsCheckBox->setEnabled(true);
    // The store keeps the opposite of the box: a stored "do not ask again" of true leaves "Show
    // message" unchecked. SaveSettings inverts it in the same way.
    FullVersionCheckBox->setChecked(!ReadGeneralSetting(settingkey::kFullDonotAskAgain).toBool());
    DPICheckBox->setChecked(ReadGeneralSetting(settingkey::kResizeAppforDPI).toBool());
    ThumbConvertCheckBox->setChecked(ReadGeneralSetting(settingkey::kCovertThumbPreview).toBool());

    // Only the data-recovery product offers the lost-partition search.
    const bool partitionRow = gApp.nProductCode == kProductDataRecoveryCode;
    // The row is merely hidden for other products; its state is still loaded above and still
    // written by SaveSettings.
    HidePartitionCheckBox->setVisible(partitionRow);
    PartitionHideComboBox->setVisible(partitionRow);
    HidePartitionLabel->setVisible(partitionRow);
}

// Writes the state of the whole page, whichever box was changed, and returns whether both stores
// took it. On a failure it has already told the user, so the handlers can ignore the result.
bool GeneralWdgt::SaveSettings()
{
    // Cleared first, so that an unchecked box, or a shown text that matches no row, leaves no
    // limit in force.
    gApp.nSmallDiskSectors = 0;
    auto user = OpenGeneralStore(SettingsStore::User);
    auto product = OpenGeneralStore(SettingsStore::Product);
    const auto key = [](const char* name) { return QString::fromLatin1(name); };

    if (HidePartitionCheckBox->isChecked()) {
        user->setValue(key(settingkey::kHideSmallDisk), true);
        const QString shown = PartitionHideComboBox->currentText();
        for (int i = 0; i < kSmallDiskSizeCount; ++i) {
            // The shown text is translated, but the English one is stored. That way ShowStoredSize
            // finds the size again after a change of language.
            if (shown == tr(SmallDiskSizeText(i))) {
                user->setValue(key(settingkey::kSmallDiskSize), QLatin1String(SmallDiskSizeText(i)));
                gApp.nSmallDiskSectors = SmallDiskSectorsOf(QLatin1String(SmallDiskSizeText(i)));
                break;
            }
        }
    } else {
        user->setValue(key(settingkey::kHideSmallDisk), false);
    }
    user->setValue(key(settingkey::kCheckForAutoUpdate), SoftwareUpdateCheckBox->isChecked());
    user->setValue(key(settingkey::kShowThumbPreview), ThumbPreviewCheckBox->isChecked());
    user->setValue(key(settingkey::kSkipBadSectorsInImaging), SkipBadSectorsCheckBox->isChecked());
    product->setValue(key(settingkey::kResizeAppforDPI), DPICheckBox->isChecked());
    user->setValue(key(settingkey::kFullDonotAskAgain), !FullVersionCheckBox->isChecked());
    // The page has no box for this setting; each save switches it off.
    user->setValue(key(settingkey::kShowPreviewDuringScanning), false);
    user->setValue(key(settingkey::kCovertThumbPreview), ThumbConvertCheckBox->isChecked());
    // setValue may only change the copy in memory. sync() writes it out, and status() can report a
    // failed write only after that.
    user->sync();
    product->sync();
    if (user->status() == QSettings::NoError && product->status() == QSettings::NoError)
        return true;
    // An unwritable store keeps its old values while the page already shows
    // the new ones: say so rather than pretend the change was kept.
    QWidget* owner = window();
    ShowSmallMessage(kMessageIconWarning, tr("Settings"),
                     tr("The settings could not be saved. The change lasts until the program closes."), 1,
                     owner->geometry(), owner);
    return false;
}

// Returns true when the setting and the network allow a check, even if no factory is set and no
// checker was made. The setting is read from the store, not from the box.
bool GeneralWdgt::RunAutoUpdateCheck()
{
    if (!ReadGeneralSetting(settingkey::kCheckForAutoUpdate).toBool())
        return false;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QNetworkConfigurationManager manager;
    const QNetworkConfiguration configuration = manager.defaultConfiguration();
    // One matching state bit is enough, so a configuration that is known but not active counts as
    // usable; isOnline() is asked when neither bit is set.
    const bool usable = (configuration.state() & (QNetworkConfiguration::Defined | QNetworkConfiguration::Discovered)) ||
                        manager.isOnline();
    QT_WARNING_POP
    if (!usable)
        return false;
    if (g_updateCheckerFactory) {
        QObject* checker = g_updateCheckerFactory(this);
        // The factory may return an object of any kind; if it is a widget, it is hidden so that
        // the automatic check opens no window.
        if (auto* widget = qobject_cast<QWidget*>(checker))
            widget->hide();
    }
    return true;
}

void GeneralWdgt::SwitchLanguage(int index)
{
    // Guards the language table against a row that does not exist, such as the -1 of a combo
    // without a selection.
    if (index < 0 || index >= kLanguageCount)
        return;
    // For a choice made in the combo this changes nothing; for another caller it brings the combo
    // along. It does not emit activated, so OnCurrentLanguagesChanged is not entered again.
    LanguagesComboBox->setCurrentIndex(index);
    // Flags, the product store, the sibling programs' keys and the translators.
    SwitchInterfaceLanguage(index);
}

void GeneralWdgt::OnCurrentIndexChanged(int)
{
    CloseMoreToolsPopup();
    const QString text = ProductThemeComboBox->currentText();
    for (const ThemeChoice& choice : kThemeChoices) {
        if (text == QLatin1String(choice.text)) {
            auto product = OpenGeneralStore(SettingsStore::Product);
            product->setValue(QLatin1String(settingkey::kThemeType), choice.themeType);
            product->sync();
            gApp.nThemeCode = choice.themeCode;
            break;
        }
    }
    // The listeners, this page among them, read gApp.nThemeCode when they redraw, so the new code
    // has to be in place before the signal.
    emit gApp.ThemeChanged();
    SaveSettings();
    ReleaseHover(ProductThemeComboBox);
}

void GeneralWdgt::OnCurrentLanguagesChanged(int index)
{
    CloseMoreToolsPopup();
    SwitchLanguage(index);
    SaveSettings();
    ReleaseHover(LanguagesComboBox);
}

void GeneralWdgt::OnPartitionHideChanged(int)
{
    CloseMoreToolsPopup();
    SaveSettings();
    ReleaseHover(PartitionHideComboBox);
}

void GeneralWdgt::OnClicked(bool)
{
    SaveSettings();
}

void GeneralWdgt::OnSkipBadSectorsChange(bool)
{
    SaveSettings();
}

void GeneralWdgt::OnThumbPreviewChange(bool)
{
    SaveSettings();
}

void GeneralWdgt::OnThumbConvertChange(bool)
{
    SaveSettings();
}

void GeneralWdgt::OnFullVersionChange(bool)
{
    SaveSettings();
}

void GeneralWdgt::OnHidePartitionsChange(bool)
{
    // The size can be chosen only while the hiding is on. The combo keeps its row when disabled,
    // so switching the box on again saves the same size.
    PartitionHideComboBox->setEnabled(HidePartitionCheckBox->isChecked());
    SaveSettings();
}

void GeneralWdgt::OnButtonPressed()
{
    RaiseOpenPopups();
}

void GeneralWdgt::OnPartitionHideComboSelectionChanged()
{
    // Removes a selection as soon as it is made, so the field looks like a plain label. deselect()
    // emits selectionChanged once more, but with nothing left to deselect the second call ends the
    // chain.
    PartitionHideComboBox->lineEdit()->deselect();
}

void GeneralWdgt::OnLanguagesComboSelectionChanged()
{
    LanguagesComboBox->lineEdit()->deselect();
}

void GeneralWdgt::OnProductThemeComboSelectionChanged()
{
    ProductThemeComboBox->lineEdit()->deselect();
}

void GeneralWdgt::OnClickedResizeAppforDPI(bool)
{
    // Saved before the message opens, so the choice does not depend on how long the message stays
    // up.
    SaveSettings();
    // The new scaling applies at the next start.
    QWidget* owner = window();
    ShowSmallMessage(kMessageIconInformation, tr("Restart app"), tr("Restart app to let the changes take effect."), 1,
                     owner->geometry(), owner);
}

// Watches the boxes, the combos and the lists of the combos. It returns false throughout, so the
// widgets still handle their events as usual.
bool GeneralWdgt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The cast gives null for any other kind of object, and the lists hold no null, so a press
        // on a list view does not count as ours.
        const bool ours = CheckBoxes().contains(qobject_cast<QCheckBox*>(watched)) ||
                          ComboBoxes().contains(qobject_cast<QComboBox*>(watched));
        if (ours && watched && (press->button() == Qt::LeftButton || press->button() == Qt::RightButton))
            RaiseOpenPopups();
    } else if (event->type() == QEvent::FocusOut) {
        for (QComboBox* combo : ComboBoxes()) {
            // A list that loses the focus while it is open is closed here, and its combo is then
            // told that the mouse has left. The visibility check skips lists that are already
            // closed.
            if (watched == combo->view() && combo->view()->isVisible()) {
                combo->hidePopup();
                ReleaseHover(combo);
            }
        }
    }
    return false;
}

// Renews the texts, the rows and the geometry after a change of language, then passes the event on
// to the base class.
void GeneralWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Without this the setChecked calls below would run SaveSettings in the middle of the
        // change, while the size combo may not show the stored size yet.
        ++m_settingBoxes;
        const auto done = qScopeGuard([this] { --m_settingBoxes; });
        RetranslateForm();
        TranslateNameCombos();
        // The refill loses the chosen size, so both branches below select a row again.
        FillSizeCombo();
        if (ReadGeneralSetting(settingkey::kHideSmallDisk).toBool()) {
            HidePartitionCheckBox->setChecked(true);
            PartitionHideComboBox->setEnabled(true);
            ShowStoredSize();
        } else {
            // With the hiding off the size goes back to row 2, on the page and in the store alike,
            // so a size chosen earlier does not outlast a change of language.
            PartitionHideComboBox->setCurrentIndex(2);
            auto user = OpenGeneralStore(SettingsStore::User);
            user->setValue(QLatin1String(settingkey::kSmallDiskSize), QLatin1String(SmallDiskSizeText(2)));
            user->sync();
            HidePartitionCheckBox->setChecked(false);
            PartitionHideComboBox->setEnabled(false);
        }
        ApplyLanguageGeometry();
    }
    QMainWindow::changeEvent(event);
}

#include "moc_GeneralWdgt.cpp"
