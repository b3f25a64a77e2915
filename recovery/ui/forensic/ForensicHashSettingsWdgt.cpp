/*
 * Builds the forensic settings page, an algorithm panel above four sections of which one is open
 * at a time, and keeps its choices in the settings store and in gApp. The constructor makes the
 * widgets, writes missing defaults, loads the stored values into the widgets and then connects the
 * signals. After that the widgets hold the current state: an option slot adjusts the boxes that
 * depend on it and calls SaveOptions, which rewrites the whole set of options from the widgets.
 * The algorithm choice and the tag names wait for their own buttons instead. m_chosen mirrors the
 * algorithm choice last stored, and the Apply button shows while the boxes differ from it.
 */
#include "recovery/ui/forensic/ForensicHashSettingsWdgt.h"

#include "platform/Settings.h"
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/widgets/PageFrame.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

using imagingui::Roboto;
using imagingui::Sc;

namespace {

// Longest tag name OnTagSave accepts, in QString units: 30 passes and 31 is refused. The refusal
// text there spells the number out, so change both together.
constexpr int kMaxTagLength = 30;
// Indexed by tag number minus one, so the tag stored as "Tag1Name" has the first icon. The order
// has to stay in step with the stored names.
constexpr const char* kTagIcons[7] = {"img_Red",    "img_Blue",   "img_Cyan",      "img_Green",
                                      "img_Purple", "img_Orange", "img_LightGreen"};
// The five-by-three order of the boxes on the page, by catalogue id.
constexpr int kBoxOrder[15] = {1, 2, 3, 4, 5, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
// Unscaled column and row positions inside TopFrame. Place applies the scale, so scaled numbers
// here would be scaled twice.
constexpr int kBoxX[5] = {20, 130, 260, 390, 520};
constexpr int kBoxY[3] = {65, 95, 125};

// These values index SectionFrames, ExpandButtons, m_sectionTitles, kSectionHeights and the name
// arrays in BuildLayout. Reordering them means reordering all of those.
enum Section {
    kGenerate = 0,
    kSaveHash = 1,
    kTagging = 2,
    kReport = 3
};
// Unscaled heights by Section. The save-hash section is taller because its path row reaches down
// to 181 (y 159 plus height 22).
constexpr int kSectionHeights[4] = {160, 190, 160, 160};

bool Has(QSettings& s, const char* key)
{
    return s.contains(QLatin1String(key));
}
bool Bool(QSettings& s, const char* key)
{
    return s.value(QLatin1String(key)).toBool();
}
void Put(QSettings& s, const char* key, const QVariant& v)
{
    s.setValue(QLatin1String(key), v);
}

// Disables the widget and fades it to 60 percent, or restores both. The opacity effect is made on
// the first call and reused afterwards; the widget owns it, so nothing here has to free it.
void SetDimmed(QWidget* w, bool dimmed)
{
    w->setEnabled(!dimmed);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(w);
        w->setGraphicsEffect(effect);
    }
    effect->setOpacity(dimmed ? 0.6 : 1.0);
}

// Sets the same colour for all three palette groups, so the text does not change when the window
// loses focus or the widget is disabled.
void ForensicHashSettingsWdgtSetTextColour(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, QPalette::WindowText, c);
    w->setPalette(pal);
}

// Takes unscaled page coordinates relative to the widget's parent and scales all four. It
// dereferences the widget, so a null pointer must not reach it.
void Place(QWidget* w, int x, int y, int width, int height)
{
    w->setGeometry(Sc(x), Sc(y), Sc(width), Sc(height));
}

} // namespace

// The order of the calls matters: the widgets must exist before anything styles or fills them, and
// the defaults must be stored before LoadSettings reads them, because its own fallbacks differ for
// some keys.
ForensicHashSettingsWdgt::ForensicHashSettingsWdgt(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("ForensicSettingsWidget"));
    resize(1050, 555);
    setMinimumSize(1050, 553);
    // A child of its page from the start: made a child at the end, it would
    // be moved into the window again and every part would take its look
    // once more.
    setWindowFlags(Qt::FramelessWindowHint);
    BuildLayout();
    WriteDefaultSettings();
    ApplyImages();
    // The separator pixmaps are stretched to the fixed size that ApplyGeometry gives the labels,
    // then faded to a thin, faint line.
    for (QLabel* sep : m_separators) {
        sep->setScaledContents(true);
        auto* effect = new QGraphicsOpacityEffect(sep);
        effect->setOpacity(0.2);
        sep->setGraphicsEffect(effect);
    }
    // The filter sees mouse presses on the boxes before the boxes do; eventFilter uses that to
    // bring open popups to the front.
    for (QCheckBox* box : m_algorithmBoxes)
        box->installEventFilter(this);
    for (QCheckBox* box :
         {SavingHashCheckBox, ScanningProgressHashCheckBox, SystemFilesHashCheckBox, ExportHashCheckBox,
          SaveHashInLogCheckBox, PreviewInReportCheckBox, EvidenceInReportCheckBox})
        box->installEventFilter(this);
    // Filling the widgets before connecting them keeps loading apart from the slots. LoadSettings
    // does its own saving at the end.
    LoadSettings();
    ConnectSignals();
    ApplyGeometry();
}

// Translated at the moment of the call, and callers store the result as plain text. A name stored
// as "Category 3" therefore stays as it is after a language change, until the user resets or edits
// it.
QString ForensicHashSettingsWdgt::DefaultTagName(int tag)
{
    return tr("Category %1").arg(tag);
}

// Finds a box by catalogue id, because m_algorithmBoxes follows the catalogue's order and not the
// ids. Returns null for an unknown id; ApplyGeometry passes the result straight to Place, so each
// id in kBoxOrder must be in the catalogue.
QCheckBox* ForensicHashSettingsWdgt::AlgorithmBox(int id) const
{
    for (size_t i = 0; i < forensic::kHashCatalogue.size(); ++i)
        if (forensic::kHashCatalogue[i].id == id)
            return m_algorithmBoxes[i];
    return nullptr;
}

// ---- Building ---------------------------------------------------------------------------

void ForensicHashSettingsWdgt::BuildLayout()
{
    // Description labels wrap and are drawn at 60 percent opacity; they share the text colour of
    // the headings, so the fading is what sets them apart.
    auto label = [](QWidget* parent, int points, bool description) {
        auto* l = new QLabel(parent);
        l->setFont(Roboto(points));
        l->setAttribute(Qt::WA_TranslucentBackground);
        if (description) {
            l->setWordWrap(true);
            auto* effect = new QGraphicsOpacityEffect(l);
            effect->setOpacity(0.6);
            l->setGraphicsEffect(effect);
        }
        return l;
    };
    auto check = [](QWidget* parent, const char* name) {
        auto* box = new QCheckBox(parent);
        box->setObjectName(QLatin1String(name));
        box->setFont(Roboto(10));
        box->setAttribute(Qt::WA_TranslucentBackground);
        return box;
    };
    auto button = [](QWidget* parent, const char* name) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        QFont f = Roboto(9);
        f.setUnderline(false);
        b->setFont(f);
        return b;
    };
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setAttribute(Qt::WA_TranslucentBackground);
    auto frame = [this](const char* name) {
        auto* f = new QFrame(m_pFrame);
        f->setObjectName(QLatin1String(name));
        f->setAttribute(Qt::WA_TranslucentBackground);
        return f;
    };

    // Algorithms.
    TopFrame = frame("TopFrame");
    m_pSelectHashAlgoLabel = label(TopFrame, 10, false);
    m_pSelectHashAlgoLabel->setObjectName(QStringLiteral("SelectHashAlgoLabel"));
    QLabel* algoDesc = label(TopFrame, 9, true);
    algoDesc->setObjectName(QStringLiteral("SelectHashAlgoDescLabel"));
    // m_descriptions is addressed by position in Retranslate and ApplyGeometry, so the order of
    // these appends is fixed: 0 algorithms, 1 scanning, 2 saving, 3 system files, 4 log, 5 HTML
    // export, 6 tagging. A label inserted in between would shift texts and places.
    m_descriptions << algoDesc;
    for (size_t i = 0; i < forensic::kHashCatalogue.size(); ++i) {
        m_algorithmBoxes[i] = check(TopFrame, forensic::kHashCatalogue[i].checkBox);
        // The caption is the catalogue key, the same string the choice is stored under. It is not
        // translated, which is why Retranslate leaves these boxes alone.
        m_algorithmBoxes[i]->setText(QLatin1String(forensic::kHashCatalogue[i].key));
    }
    SaveChangesButton = button(TopFrame, "SaveChangesButton");

    // Generate, save hash, tagging, report.
    const char* frames[4] = {"GenerateHashFrame", "SaveHashFrame", "TaggingFrame", "ReportFrame"};
    const char* expand[4] = {"GenerateHashExpandBtn", "SaveHashExpandBtn", "TaggingExpandBtn", "ReportExpandBtn"};
    const char* titles[4] = {"GenerateHashOptionsLabel", "SaveHashOptionsLabel", "TaggingOptionsLabel",
                             "ReportOptionsLabel"};
    for (int s = 0; s < 4; ++s) {
        SectionFrames[size_t(s)] = frame(frames[s]);
        // The expand button and the title are children of the outer frame, not of the section's
        // own frame, so they stay visible while the section is hidden.
        ExpandButtons[size_t(s)] = new QPushButton(m_pFrame);
        ExpandButtons[size_t(s)]->setObjectName(QLatin1String(expand[s]));
        // Checked stands for open: the style sheet shows the "less" image for a checked button,
        // and OpenSection keeps the state in step.
        ExpandButtons[size_t(s)]->setCheckable(true);
        m_sectionTitles[size_t(s)] = label(m_pFrame, 10, false);
        m_sectionTitles[size_t(s)]->setObjectName(QLatin1String(titles[s]));
    }
    QFrame* gen = SectionFrames[kGenerate];
    ScanningProgressHashCheckBox = check(gen, "ScanningProgressHashCheckBox");
    SavingHashCheckBox = check(gen, "SavingHashCheckBox");
    SystemFilesHashCheckBox = check(gen, "SystemFilesHashCheckBox");
    const char* genDescs[3] = {"HashScanningProgressLabel", "HashSavingProgressLabel", "SystemFilesHashDescLabel"};
    for (const char* name : genDescs) {
        QLabel* l = label(gen, 9, true);
        l->setObjectName(QLatin1String(name));
        m_descriptions << l;
    }
    QFrame* save = SectionFrames[kSaveHash];
    SaveHashInLogCheckBox = check(save, "SaveHashInLogCheckBox");
    ExportHashCheckBox = check(save, "ExportHashCheckBox");
    for (const char* name : {"SaveHashInLogDescLabel", "ExportHashDescLabel"}) {
        QLabel* l = label(save, 9, true);
        l->setObjectName(QLatin1String(name));
        m_descriptions << l;
    }
    // Both radio buttons have the same parent, so Qt makes them exclusive: checking one in
    // LoadSettings clears the other without further code.
    DefaultRadioButton = new QRadioButton(save);
    DefaultRadioButton->setObjectName(QStringLiteral("DefaultRadioButton"));
    CustomRadioButton = new QRadioButton(save);
    CustomRadioButton->setObjectName(QStringLiteral("CustomRadioButton"));
    for (QRadioButton* r : {DefaultRadioButton, CustomRadioButton})
        r->setFont(Roboto(9));
    PathLineEdit = new QLineEdit(save);
    PathLineEdit->setObjectName(QStringLiteral("PathLineEdit"));
    // Read-only, so the path changes through the folder dialog, the location slots or loading, and
    // no edit signal has to be watched.
    PathLineEdit->setReadOnly(true);
    PathLineEdit->setFont(Roboto(9));
    SelectPathButton = button(save, "SelectPathButton");
    QFrame* tags = SectionFrames[kTagging];
    m_pTaggingDescLabel = label(tags, 9, true);
    m_pTaggingDescLabel->setObjectName(QStringLiteral("TaggingDescLabel"));
    m_descriptions << m_pTaggingDescLabel;
    for (int t = 0; t < 7; ++t) {
        m_tagIcons[size_t(t)] = label(tags, 9, false);
        m_tagIcons[size_t(t)]->setObjectName(QStringLiteral("Tag%1PixLabel").arg(t + 1));
        m_tagIcons[size_t(t)]->setScaledContents(true);
        TagLineEdits[size_t(t)] = new QLineEdit(tags);
        TagLineEdits[size_t(t)]->setObjectName(QStringLiteral("Tag%1LineEdit").arg(t + 1));
        TagLineEdits[size_t(t)]->setFont(Roboto(9));
    }
    TagSaveButton = button(tags, "TagSaveButton");
    TagResetButton = button(tags, "TagResetButton");
    QFrame* report = SectionFrames[kReport];
    PreviewInReportCheckBox = check(report, "PreviewInReportCheckBox");
    EvidenceInReportCheckBox = check(report, "EvidenceInReportCheckBox");
    for (int i = 0; i < 5; ++i) {
        m_separators[size_t(i)] = new QLabel(m_pFrame);
        m_separators[size_t(i)]->setObjectName(QStringLiteral("HashLine%1").arg(i + 1));
    }
    // TitleLabel does not exist yet at this point. Retranslate tests for that, and the title gets
    // its text separately a few lines below.
    Retranslate();
    ApplyCheckBoxStyle();

    // Made after the widgets that Retranslate and ApplyGeometry touch. changeEvent relies on this:
    // a TitleLabel that is set means the others can be used too. Keep it last among them.
    TitleLabel = label(this, 16, false);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    TitleLabel->setAlignment(Qt::AlignCenter);
    TitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    TitleLabel->setText(tr("Forensic Settings"));
    ApplyPalette();

    // The section grid: the algorithms, then separator, header and frame of
    // each section, 5 x scale between rows.
    auto* grid = new QGridLayout(m_pFrame);
    // Counts grid rows, gap rows included. TopFrame takes row 0 and each section takes six rows
    // (gap, separator, gap, header, gap, frame), so the first section fills rows 1 to 6 and the
    // last separator ends up in row 26.
    int row = 0;
    auto add = [&](QWidget* w) {
        // The first widget gets no gap above it. Gaps are empty rows with a minimum height, since
        // the grid's own spacing is set to 0.
        if (row > 0)
            grid->setRowMinimumHeight(row++, Sc(5));
        grid->addWidget(w, row++, 0, Qt::AlignLeft);
    };
    // Puts the expand button and the title side by side in a small grid of their own; the
    // stretched third column keeps them together at the left.
    auto addHeader = [&](int s) {
        auto* header = new QGridLayout;
        header->setContentsMargins(0, 0, 0, 0);
        header->setSpacing(Sc(6));
        header->addWidget(ExpandButtons[size_t(s)], 0, 0);
        header->addWidget(m_sectionTitles[size_t(s)], 0, 1);
        header->setColumnStretch(2, 1);
        grid->setRowMinimumHeight(row++, Sc(5));
        grid->addLayout(header, row++, 0);
    };
    add(TopFrame);
    for (int s = 0; s < 4; ++s) {
        add(m_separators[size_t(s)]);
        addHeader(s);
        add(SectionFrames[size_t(s)]);
    }
    add(m_separators[4]);
    // After the last add, row is the first unused one (27). It takes the spare height, so the
    // sections stay at the top when the closed ones give up their space.
    grid->setRowStretch(row, 1);
    // An empty second column takes the spare width, which keeps the fixed-width frames at the
    // left.
    grid->setColumnStretch(1, 1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    auto* inner = new QGridLayout;
    inner->setRowMinimumHeight(0, Sc(30));
    inner->addWidget(TitleLabel, 1, 0);
    inner->setRowMinimumHeight(2, Sc(20));
    inner->addWidget(m_pFrame, 3, 0);
    inner->setRowMinimumHeight(4, Sc(30));
    inner->setRowStretch(5, 1);
    const pageframe::Parts parts = pageframe::Frame(this, inner, {}, {"BackgroundLabel", true});
    MaximizedSpacerLabel = parts.spacer;
    m_pBackground = parts.background;
    ApplyGeometry();
    // Sets the starting state in which one section is open. The sections all start out visible, so
    // without this call they would be shown together.
    OpenSection(kGenerate);
}

// Sizes the frames for the grid and places their contents by hand, as the sections have no layout
// inside. Sizes come from the current scale on each call, so it can be repeated; changeEvent does
// so after a language change.
void ForensicHashSettingsWdgt::ApplyGeometry()
{
    m_pFrame->setMinimumSize(Sc(731), Sc(400));
    TopFrame->setFixedSize(Sc(731), Sc(170));
    for (int s = 0; s < 4; ++s) {
        SectionFrames[size_t(s)]->setFixedSize(Sc(731), Sc(kSectionHeights[s]));
        ExpandButtons[size_t(s)]->setFixedSize(Sc(16), Sc(16));
    }
    // At a scale below 1 the height could round down to 0 and the line would vanish, hence the
    // minimum of one pixel.
    for (QLabel* sep : m_separators)
        sep->setFixedSize(Sc(730), std::max(1, Sc(1)));
    Place(m_pSelectHashAlgoLabel, 0, 1, 571, 18);
    Place(m_descriptions[0], 0, 20, 721, 36);
    // Fills the boxes row by row, five to a row. For k = 5 the id is 7, in column 0 and row 1, so
    // it sits at (20, 95); k = 6 puts id 6 beside it at (130, 95). Id 13 gets 106 instead of 100
    // units of width.
    for (int k = 0; k < 15; ++k) {
        QCheckBox* box = AlgorithmBox(kBoxOrder[k]);
        Place(box, kBoxX[k % 5], kBoxY[k / 5], kBoxOrder[k] == 13 ? 106 : 100, 20);
    }
    Place(SaveChangesButton, 635, 145, 81, 20);
    Place(ScanningProgressHashCheckBox, 20, 12, 691, 20);
    Place(m_descriptions[1], 40, 30, 671, 24);
    Place(SavingHashCheckBox, 20, 66, 701, 20);
    Place(m_descriptions[2], 40, 84, 671, 24);
    Place(SystemFilesHashCheckBox, 20, 122, 651, 20);
    Place(m_descriptions[3], 40, 140, 671, 24);
    Place(SaveHashInLogCheckBox, 20, 10, 651, 20);
    Place(m_descriptions[4], 40, 30, 651, 24);
    Place(ExportHashCheckBox, 20, 61, 251, 20);
    Place(m_descriptions[5], 40, 81, 541, 24);
    Place(DefaultRadioButton, 40, 108, 531, 20);
    Place(CustomRadioButton, 40, 135, 491, 20);
    Place(PathLineEdit, 40, 159, 580, 22);
    Place(SelectPathButton, 632, 160, 92, 20);
    Place(m_pTaggingDescLabel, 20, 10, 691, 20);
    // Three tags to a row. For t = 4 the column is 1 and the row is 1, which puts the icon at
    // (260, 70) and its field at (290, 70); t = 6 starts the third row on its own.
    const int iconX[3] = {20, 260, 490}, editX[3] = {50, 290, 520}, rowY[3] = {40, 70, 100};
    for (int t = 0; t < 7; ++t) {
        Place(m_tagIcons[size_t(t)], iconX[t % 3], rowY[t / 3], 20, 20);
        Place(TagLineEdits[size_t(t)], editX[t % 3], rowY[t / 3], 180, 20);
    }
    Place(TagSaveButton, 514, 130, 111, 20);
    Place(TagResetButton, 635, 130, 81, 20);
    Place(PreviewInReportCheckBox, 20, 16, 691, 20);
    Place(EvidenceInReportCheckBox, 20, 46, 691, 20);
}

// Sets each translated text again, so it serves both the first build and a language change. It
// leaves the tag fields' contents alone, since those are the user's data.
void ForensicHashSettingsWdgt::Retranslate()
{
    setWindowTitle(QString());
    m_pSelectHashAlgoLabel->setText(tr("Select Hash Algorithms"));
    PathLineEdit->setAccessibleName(tr("Hash list folder"));
    m_descriptions[0]->setText(tr("<html><head/><body><p>Hash values will be calculated using the selected algorithms. "
                                  "Choose any two algorithms and click 'Apply'.</p></body></html>"));
    m_sectionTitles[kGenerate]->setText(tr("Generate Hash Options"));
    m_sectionTitles[kSaveHash]->setText(tr("Save Hash Options"));
    m_sectionTitles[kTagging]->setText(tr("Tagging Options"));
    m_sectionTitles[kReport]->setText(tr("Report Options"));
    ScanningProgressHashCheckBox->setText(tr("Generate hash of files while scanning"));
    m_descriptions[1]->setText(
        tr("<html><head/><body><p>Additional time will be required to calculate the hash of files.</p></body></html>"));
    SavingHashCheckBox->setText(tr("Generate hash of files while saving"));
    m_descriptions[2]->setText(tr(
        "<html><head/><body><p>Saving hash values along with files will require additional time.</p></body></html>"));
    SystemFilesHashCheckBox->setText(tr("Don't calculate hash of system files"));
    m_descriptions[3]->setText(tr("<html><head/><body><p>This will save time since hash calculation of system files "
                                  "will be skipped.</p></body></html>"));
    SaveHashInLogCheckBox->setText(tr("Save the hash value of each file individually"));
    m_descriptions[4]->setText(
        tr("<html><head/><body><p>The hash value of each file will be saved in the same location.</p></body></html>"));
    ExportHashCheckBox->setText(tr("Export hash in HTML "));
    m_descriptions[5]->setText(
        tr("<html><head/><body><p>Hash values will be saved with the file list as HTML.</p></body></html>"));
    DefaultRadioButton->setText(tr("Save HTML in the #Root folder of recovered data"));
    CustomRadioButton->setText(tr("Choose different location to save HTML"));
    SelectPathButton->setText(tr("Browse"));
    m_pTaggingDescLabel->setText(tr("Change the name of tagging as per your own choice.."));
    PreviewInReportCheckBox->setText(tr("Include photo preview in the report"));
    EvidenceInReportCheckBox->setText(tr("Prompt for evidence details if unavailable before report save"));
    SaveChangesButton->setText(tr("Apply"));
    TagSaveButton->setText(tr("Save Changes"));
    TagResetButton->setText(tr("Reset"));
    // QT_TR_NOOP marks the literals for the translation tools, because tr() in the loop below gets
    // a variable the tools cannot read. The buttons show just an image, so this name is what
    // assistive software can announce.
    const char* expandNames[4] = {QT_TR_NOOP("Generate Hash Options"), QT_TR_NOOP("Save Hash Options"),
                                  QT_TR_NOOP("Tagging Options"), QT_TR_NOOP("Report Options")};
    for (int s = 0; s < 4; ++s)
        ExpandButtons[size_t(s)]->setAccessibleName(tr(expandNames[s]));
    for (int t = 0; t < 7; ++t)
        TagLineEdits[size_t(t)]->setAccessibleName(tr("Name of tag %1").arg(t + 1));
    // Null during the first call from BuildLayout, which runs before the title is made.
    if (TitleLabel)
        TitleLabel->setText(tr("Forensic Settings"));
}

// Connects clicked and not toggled: clicked comes from the user, while setChecked does not emit
// it. The slots and LoadSettings can therefore change one another's boxes without setting off
// further slots or saves.
void ForensicHashSettingsWdgt::ConnectSignals()
{
    connect(SystemFilesHashCheckBox, &QCheckBox::clicked, this, &ForensicHashSettingsWdgt::SystemFilesHashClicked);
    connect(ScanningProgressHashCheckBox, &QCheckBox::clicked, this, &ForensicHashSettingsWdgt::HashOnScanningClicked);
    connect(SavingHashCheckBox, &QCheckBox::clicked, this, &ForensicHashSettingsWdgt::HashOnSavingClicked);
    for (QCheckBox* box : m_algorithmBoxes)
        connect(box, &QCheckBox::clicked, this, &ForensicHashSettingsWdgt::OnAlgorithmClicked);
    connect(SaveHashInLogCheckBox, &QCheckBox::clicked, this, &ForensicHashSettingsWdgt::SaveHashInLogCheckBoxClicked);
    connect(ExportHashCheckBox, &QCheckBox::clicked, this, &ForensicHashSettingsWdgt::ExportHashCheckBoxClicked);
    connect(ExpandButtons[kSaveHash], &QPushButton::clicked, this, &ForensicHashSettingsWdgt::OnSaveHashExpand);
    connect(ExpandButtons[kTagging], &QPushButton::clicked, this, &ForensicHashSettingsWdgt::OnTagExpand);
    connect(TagResetButton, &QPushButton::clicked, this, &ForensicHashSettingsWdgt::OnTagReset);
    connect(TagSaveButton, &QPushButton::clicked, this, &ForensicHashSettingsWdgt::OnTagSave);
    connect(ExpandButtons[kGenerate], &QPushButton::clicked, this, &ForensicHashSettingsWdgt::OnGenerateHashExpand);
    connect(SaveChangesButton, &QPushButton::clicked, this, &ForensicHashSettingsWdgt::OnSaveChangesAlgorithm);
    connect(SelectPathButton, &QPushButton::clicked, this, &ForensicHashSettingsWdgt::OnSelectPathForExportHTML);
    connect(DefaultRadioButton, &QRadioButton::clicked, this, &ForensicHashSettingsWdgt::OnDefaultLocationClicked);
    connect(CustomRadioButton, &QRadioButton::clicked, this, &ForensicHashSettingsWdgt::OnCustomLocationClicked);
    connect(PreviewInReportCheckBox, &QCheckBox::clicked, this,
            &ForensicHashSettingsWdgt::PreviewInReportCheckBoxClicked);
    connect(EvidenceInReportCheckBox, &QCheckBox::clicked, this,
            &ForensicHashSettingsWdgt::EvidenceInReportCheckBoxClicked);
    connect(ExpandButtons[kReport], &QPushButton::clicked, this, &ForensicHashSettingsWdgt::OnReportExpand);
}

// ---- Theme ------------------------------------------------------------------------------

void ForensicHashSettingsWdgt::ApplyPalette()
{
    const bool light = gApp.nThemeCode == 1;
    if (TitleLabel)
        ForensicHashSettingsWdgtSetTextColour(TitleLabel, light ? QColor(0x13, 0x13, 0x13) : QColor(255, 255, 255));
    const QColor text = light ? QColor(0, 0, 0) : QColor(0xDF, 0xDF, 0xDF);
    for (QLabel* l : m_descriptions)
        ForensicHashSettingsWdgtSetTextColour(l, text);
    for (QLabel* l : m_sectionTitles)
        ForensicHashSettingsWdgtSetTextColour(l, text);
    ForensicHashSettingsWdgtSetTextColour(m_pSelectHashAlgoLabel, text);
    ForensicHashSettingsWdgtSetTextColour(SectionFrames[kTagging], text);
}

void ForensicHashSettingsWdgt::ApplyImages()
{
    // An empty folder means there are no theme images, and the separators are then given an empty
    // pixmap. The tag icons do not depend on the theme.
    const QString folder = imagingui::ThemeFolder();
    for (int i = 0; i < 5; ++i) {
        // The first separator uses image 3, the second image 4 and the remaining three image 5.
        const int n = i == 0 ? 3 : i == 1 ? 4 : 5;
        m_separators[size_t(i)]->setPixmap(
            folder.isEmpty() ? QPixmap()
                             : QPixmap(QStringLiteral(":/images/Res/%1/img_GeneralSep%2.png").arg(folder).arg(n)));
    }
    for (int t = 0; t < 7; ++t)
        m_tagIcons[size_t(t)]->setPixmap(
            QPixmap(QStringLiteral(":/images/Forensic/%1.png").arg(QLatin1String(kTagIcons[t]))));
}

// Styles more than the check boxes: the text buttons, line edits, expand buttons and radio buttons
// get their sheets here too, so a theme change has to come through it.
void ForensicHashSettingsWdgt::ApplyCheckBoxStyle()
{
    const QString checks = forensicui::CheckBoxSheet();
    for (QCheckBox* box : m_algorithmBoxes)
        box->setStyleSheet(checks);
    for (QCheckBox* box :
         {SavingHashCheckBox, ScanningProgressHashCheckBox, SystemFilesHashCheckBox, ExportHashCheckBox,
          SaveHashInLogCheckBox, PreviewInReportCheckBox, EvidenceInReportCheckBox})
        box->setStyleSheet(checks);
    const QString folder = imagingui::ThemeFolder();
    // The button sheets below build image paths from the folder name. Without one the text buttons
    // go back to their plain look and the method stops.
    if (folder.isEmpty()) {
        for (QPushButton* b : {SaveChangesButton, SelectPathButton, TagSaveButton, TagResetButton})
            b->setStyleSheet(QString());
        return;
    }
    const QString buttons =
        QStringLiteral("QPushButton{background-color: transparent;border: 0px;border-radius: 0px;color: #FFFFFF;"
                       "border-image: url(:/images/Res/%1/img_BackPage.png);}"
                       "QPushButton:hover,QPushButton:pressed,QPushButton:checked{border-image: "
                       "url(:/images/Res/%1/img_BackPageHover.png);}")
            .arg(folder);
    for (QPushButton* b : {SaveChangesButton, SelectPathButton, TagSaveButton, TagResetButton})
        b->setStyleSheet(buttons);
    const bool light = gApp.nThemeCode == 1;
    const QString border = light                  ? QStringLiteral("#444444")
                           : gApp.nThemeCode == 2 ? QStringLiteral("#6E6E6E")
                                                  : QStringLiteral("#919191");
    const QString text = light ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF");
    PathLineEdit->setStyleSheet(forensicui::LineEditSheet(border, text));
    for (QLineEdit* e : TagLineEdits)
        e->setStyleSheet(forensicui::LineEditSheet(border, text));
    const QString expand =
        QStringLiteral("QPushButton{background-color: transparent;border: 0px;border-image: "
                       "url(:/images/Raid/%1/img_ShowMore.png);}"
                       "QPushButton:hover{border-image: url(:/images/Raid/%1/img_ShowMoreHover.png);}"
                       "QPushButton:pressed{border-image: url(:/images/Raid/%1/img_ShowMorePressed.png);}"
                       "QPushButton:checked{border-image: url(:/images/Raid/%1/img_ShowLess.png);}"
                       "QPushButton:checked:hover{border-image: url(:/images/Raid/%1/img_ShowLessHover.png);}")
            .arg(folder);
    for (QPushButton* b : ExpandButtons)
        b->setStyleSheet(expand);
    // The indicator size keeps its fraction, unlike Sc in the other sizes: a scale of 1.25 gives
    // "17.5" and 1.5 gives "21".
    const QString n = QString::number(double(14.0f * gApp.fScaleFactor), 'g', 6);
    const QString radios =
        QStringLiteral(
            "QRadioButton::indicator{width: %1px;height: %1px;}"
            "QRadioButton{background-color: transparent;border: 0px;spacing: %2px;color: %3;border-radius: 1px;}"
            "QRadioButton::indicator:checked{image: url(:/images/Res/%4/img_RadioButtonOn.png);}"
            "QRadioButton::indicator:unchecked,QRadioButton::indicator:indeterminate{image: "
            "url(:/images/Res/%4/img_RadioButtonOff.png);}")
            .arg(n, QString::number(Sc(10)), text, folder);
    for (QRadioButton* r : {DefaultRadioButton, CustomRadioButton})
        r->setStyleSheet(radios);
}

// Longer or shorter texts are set first and the geometry is applied again after them. The event
// goes on to the base class in either case.
void ForensicHashSettingsWdgt::changeEvent(QEvent* event)
{
    // Change events can arrive while the constructor is still building. A null TitleLabel marks
    // that time, when the widgets Retranslate needs may not exist.
    if (event->type() == QEvent::LanguageChange && TitleLabel) {
        Retranslate();
        ApplyGeometry();
    }
    QMainWindow::changeEvent(event);
}

// Watches left and right presses on the installed boxes, but does not consume them: the base class
// result is returned, so the box still toggles as usual.
bool ForensicHashSettingsWdgt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton || press->button() == Qt::RightButton)
            RaiseOpenPopups();
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Settings ---------------------------------------------------------------------------

void ForensicHashSettingsWdgt::WriteDefaultSettings()
{
    const std::unique_ptr<QSettings> user = OpenGeneralStore(SettingsStore::User);
    QSettings& s = *user;
    if (!Has(s, "HashDuringScanning"))
        Put(s, "HashDuringScanning", false);
    if (!Has(s, "HashDuringSaving"))
        Put(s, "HashDuringSaving", true);
    if (!Has(s, "PreviewInForensicReport"))
        Put(s, "PreviewInForensicReport", false);
    if (!Has(s, "IgnoreSystemFilesHash"))
        Put(s, "IgnoreSystemFilesHash", false);
    if (!Has(s, "SaveHashInLog"))
        Put(s, "SaveHashInLog", false);
    // Each key only where it is missing: a location stored without the
    // switch is kept.
    if (!Has(s, "SaveHashInHTML"))
        Put(s, "SaveHashInHTML", true);
    if (!Has(s, "SaveHashInHTMLLocValue"))
        Put(s, "SaveHashInHTMLLocValue", QStringLiteral("1"));
    if (!Has(s, "HTMLCustomLocPath"))
        Put(s, "HTMLCustomLocPath", QString());
    for (int t = 1; t <= 7; ++t) {
        const QString key = QStringLiteral("Tag%1Name").arg(t);
        if (!s.contains(key))
            s.setValue(key, DefaultTagName(t));
    }
    platform::SyncSettings(s);
    // The evidence switch lives in the product store, which is opened only when a product key is
    // set. SaveOptions and LoadSettings apply the same test.
    if (!gApp.strProductKey.isEmpty()) {
        const std::unique_ptr<QSettings> product = OpenGeneralStore(SettingsStore::Product);
        if (!Has(*product, "EvidenceOnSaving")) {
            Put(*product, "EvidenceOnSaving", true);
            platform::SyncSettings(*product);
        }
    }
    // The algorithm keys: anything but 1 rewritten 0, MD5 and SHA256 when
    // none is chosen.
    gApp.lstHashAlgorithms = forensic::LoadHashAlgorithmChoice();
}

// Fills the widgets from the store, settles values that contradict each other, and then saves the
// result back. The two save calls at the end also bring gApp in line, so the rest of the program
// sees the settled values and not the raw ones.
void ForensicHashSettingsWdgt::LoadSettings()
{
    const std::unique_ptr<QSettings> user = OpenGeneralStore(SettingsStore::User);
    QSettings& s = *user;
    const bool hasScanning = Has(s, "HashDuringScanning"), hasSaving = Has(s, "HashDuringSaving");
    const bool scanning = hasScanning && Bool(s, "HashDuringScanning");
    const bool saving = hasSaving && Bool(s, "HashDuringSaving");
    if (!hasScanning)
        Put(s, "HashDuringScanning", false);
    if (!hasSaving)
        Put(s, "HashDuringSaving", false);
    ScanningProgressHashCheckBox->setChecked(scanning);
    // Each of the two hash options is dimmed while the other is on. With scanning stored as false
    // and saving as true, the scanning box is dimmed and the saving box stays usable; with both
    // false neither is dimmed.
    SetDimmed(ScanningProgressHashCheckBox, !scanning && hasScanning && saving);
    SavingHashCheckBox->setChecked(saving);
    SetDimmed(SavingHashCheckBox, !saving && hasSaving && scanning);
    // Both set by hand: the one while saving wins.
    if (scanning && saving) {
        ScanningProgressHashCheckBox->setChecked(false);
        SetDimmed(ScanningProgressHashCheckBox, true);
    }
    if (!Has(s, "IgnoreSystemFilesHash")) {
        Put(s, "IgnoreSystemFilesHash", false);
        SystemFilesHashCheckBox->setChecked(false);
        SetDimmed(SystemFilesHashCheckBox, true);
    } else {
        const bool ignore = Bool(s, "IgnoreSystemFilesHash");
        // Asks the boxes and not the stored values, since the conflict above may just have cleared
        // one. Skipping system files has a meaning only while files are hashed at all, so
        // otherwise the box is cleared and dimmed.
        const bool generate = ScanningProgressHashCheckBox->isChecked() || SavingHashCheckBox->isChecked();
        SystemFilesHashCheckBox->setChecked(ignore && generate);
        SetDimmed(SystemFilesHashCheckBox, !generate);
    }
    if (!Has(s, "SaveHashInLog"))
        Put(s, "SaveHashInLog", false);
    SaveHashInLogCheckBox->setChecked(Bool(s, "SaveHashInLog"));
    if (!Has(s, "SaveHashInHTML"))
        Put(s, "SaveHashInHTML", true);
    ExportHashCheckBox->setChecked(Bool(s, "SaveHashInHTML"));
    bool number = false;
    // The location is stored as text: "0" when the export is off, "1" for the #Root folder, "2"
    // for a chosen folder. A missing key gives an empty string, which fails the conversion and
    // leaves number false.
    const int location = s.value(QStringLiteral("SaveHashInHTMLLocValue")).toString().toInt(&number, 10);
    const QString custom = s.value(QStringLiteral("HTMLCustomLocPath")).toString();
    // An unreadable value, an export that is off, or a custom location without a folder all show
    // the default choice, with the path field and Browse hidden.
    if (!number || location == 0 || location == 1 || (location == 2 && custom.isEmpty())) {
        DefaultRadioButton->setChecked(true);
        PathLineEdit->clear();
        PathLineEdit->hide();
        SelectPathButton->hide();
    } else if (location == 2) {
        CustomRadioButton->setChecked(true);
        PathLineEdit->setText(custom);
        PathLineEdit->show();
        SelectPathButton->show();
    }
    // A box is checked when its key reads as the number 1. Anything else, such as a missing key,
    // text or 2, counts as not chosen and is rewritten as 0.
    for (size_t i = 0; i < forensic::kHashCatalogue.size(); ++i) {
        const QString key = QLatin1String(forensic::kHashCatalogue[i].key);
        bool ok = false;
        const int v = s.value(key).toInt(&ok);
        m_algorithmBoxes[i]->setChecked(ok && v == 1);
        if (!(ok && v == 1))
            s.setValue(key, 0);
    }
    if (!Has(s, "PreviewInForensicReport"))
        Put(s, "PreviewInForensicReport", true);
    PreviewInReportCheckBox->setChecked(Bool(s, "PreviewInForensicReport"));
    if (!gApp.strProductKey.isEmpty()) {
        const std::unique_ptr<QSettings> product = OpenGeneralStore(SettingsStore::Product);
        if (!Has(*product, "EvidenceOnSaving")) {
            Put(*product, "EvidenceOnSaving", true);
            platform::SyncSettings(*product);
        }
        EvidenceInReportCheckBox->setChecked(Bool(*product, "EvidenceOnSaving"));
    } else {
        // Without a product key there is no store to ask, so the box shows the default.
        // SaveOptions does not store it in that case.
        EvidenceInReportCheckBox->setChecked(true);
    }
    for (int t = 1; t <= 7; ++t) {
        const QString key = QStringLiteral("Tag%1Name").arg(t);
        if (!s.contains(key))
            s.setValue(key, DefaultTagName(t));
        // A key that exists but is empty shows the default name in the field; the stored value
        // stays empty until the user saves or resets the tags.
        const QString name = s.value(key).toString();
        TagLineEdits[size_t(t - 1)]->setText(name.isEmpty() ? DefaultTagName(t) : name);
    }
    platform::SyncSettings(s);
    ApplyImages();
    // Runs after the boxes are set, because it copies them into m_chosen. That makes the loaded
    // choice the baseline which later clicks are compared with.
    SaveAlgorithmChoice();
    SaveOptions();
    // The boxes and m_chosen agree now, so there is nothing to apply.
    ShowApply(false);
}

// Writes the complete set of options from the widgets, whichever one was clicked, and updates the
// matching gApp flags in the same step so that store and running program agree. Callers must bring
// dependent boxes up to date first.
void ForensicHashSettingsWdgt::SaveOptions()
{
    const std::unique_ptr<QSettings> user = OpenGeneralStore(SettingsStore::User);
    QSettings& s = *user;
    const bool scanning = ScanningProgressHashCheckBox->isChecked();
    // Keeps the rule that at most one of the two hash options is stored as on. If both boxes were
    // checked, scanning would be kept and saving dropped.
    const bool saving = SavingHashCheckBox->isChecked() && !scanning;
    // The system files switch is stored as on only together with one of the hash options.
    const bool ignore = SystemFilesHashCheckBox->isChecked() && (scanning || saving);
    Put(s, "HashDuringScanning", scanning);
    gApp.bHashDuringScanning = scanning ? 1 : 0;
    Put(s, "HashDuringSaving", saving);
    gApp.bHashDuringSaving = saving ? 1 : 0;
    Put(s, "IgnoreSystemFilesHash", ignore);
    gApp.bIgnoreSystemFilesHash = ignore ? 1 : 0;
    const bool html = ExportHashCheckBox->isChecked();
    Put(s, "SaveHashInHTML", html);
    if (html) {
        // A custom location counts only once it names a folder: until then
        // the list goes to "#Root" (an empty folder would put it at the
        // file system's root).
        const QString folder = PathLineEdit->text().trimmed();
        // For example, choosing the custom button with an empty field stores "1" and no path; once
        // the dialog returns /mnt/out, the next call stores "2" and that path. Text made up of
        // blanks is trimmed away and counts as empty.
        if (CustomRadioButton->isChecked() && !folder.isEmpty()) {
            Put(s, "SaveHashInHTMLLocValue", QStringLiteral("2"));
            Put(s, "HTMLCustomLocPath", folder);
        } else if (DefaultRadioButton->isChecked() || CustomRadioButton->isChecked()) {
            Put(s, "SaveHashInHTMLLocValue", QStringLiteral("1"));
            Put(s, "HTMLCustomLocPath", QString());
        }
    } else {
        // Turning the export off clears the stored path but not the field on the page. Turning it
        // on again before the page is reloaded therefore stores the same folder once more.
        Put(s, "SaveHashInHTMLLocValue", QStringLiteral("0"));
        Put(s, "HTMLCustomLocPath", QString());
    }
    Put(s, "SaveHashInLog", SaveHashInLogCheckBox->isChecked());
    if (!gApp.strProductKey.isEmpty()) {
        const std::unique_ptr<QSettings> product = OpenGeneralStore(SettingsStore::Product);
        Put(*product, "EvidenceOnSaving", EvidenceInReportCheckBox->isChecked());
        platform::SyncSettings(*product);
    }
    Put(s, "PreviewInForensicReport", PreviewInReportCheckBox->isChecked());
    platform::SyncSettings(s);
}

// Stores the boxes as they stand, without checking how many are chosen; OnSaveChangesAlgorithm
// makes that check before it calls. Also refreshes m_chosen and the list in gApp.
void ForensicHashSettingsWdgt::SaveAlgorithmChoice()
{
    const std::unique_ptr<QSettings> user = OpenGeneralStore(SettingsStore::User);
    for (size_t i = 0; i < forensic::kHashCatalogue.size(); ++i) {
        const auto& row = forensic::kHashCatalogue[i];
        const bool chosen = m_algorithmBoxes[i]->isChecked();
        // Catalogue flags start at 1 while the array starts at 0, so flag 3 goes to slot 2. A flag
        // of 0 would index outside the array.
        m_chosen[size_t(row.flag - 1)] = chosen ? 1 : 0;
        user->setValue(QLatin1String(row.key), chosen ? 1 : 0);
    }
    platform::SyncSettings(*user);
    // The list is built from the flags and not from the boxes, so gApp and m_chosen cannot
    // disagree.
    gApp.lstHashAlgorithms = forensic::ChosenListFromFlags(m_chosen);
}

// Compares with the stored choice and keeps no "touched" mark: ticking a box and unticking it
// again counts as unchanged.
bool ForensicHashSettingsWdgt::IsAlgorithmChoiceChanged() const
{
    for (size_t i = 0; i < forensic::kHashCatalogue.size(); ++i)
        if (m_algorithmBoxes[i]->isChecked() != (m_chosen[size_t(forensic::kHashCatalogue[i].flag - 1)] != 0))
            return true;
    return false;
}

// Hides and disables the button together, so it cannot be triggered while there is nothing to
// apply.
void ForensicHashSettingsWdgt::ShowApply(bool show)
{
    SaveChangesButton->setEnabled(show);
    SaveChangesButton->setVisible(show);
}

// ---- Slots ------------------------------------------------------------------------------

void ForensicHashSettingsWdgt::SystemFilesHashClicked(bool)
{
    SaveOptions();
}

// Qt has already toggled the box when clicked arrives, so isChecked gives the new state. Turning
// it on clears and dims the saving option and frees the system files box; turning it off leaves
// both hash options off and usable, with the system files box dimmed.
void ForensicHashSettingsWdgt::HashOnScanningClicked(bool)
{
    const bool on = ScanningProgressHashCheckBox->isChecked();
    SavingHashCheckBox->setChecked(false);
    SetDimmed(SavingHashCheckBox, on);
    // Cleared on a change in either direction, so the user has to choose it again for the new
    // mode.
    SystemFilesHashCheckBox->setChecked(false);
    SetDimmed(SystemFilesHashCheckBox, !on);
    SaveOptions();
}

// The mirror image of HashOnScanningClicked, with the two hash options changing places. The other
// box is cleared before SaveOptions, where a checked scanning box would win.
void ForensicHashSettingsWdgt::HashOnSavingClicked(bool)
{
    const bool on = SavingHashCheckBox->isChecked();
    ScanningProgressHashCheckBox->setChecked(false);
    SetDimmed(ScanningProgressHashCheckBox, on);
    SystemFilesHashCheckBox->setChecked(false);
    SetDimmed(SystemFilesHashCheckBox, !on);
    SaveOptions();
}

// Stores nothing; a click just decides whether Apply is offered. The choice takes effect in
// OnSaveChangesAlgorithm.
void ForensicHashSettingsWdgt::OnAlgorithmClicked(bool)
{
    ShowApply(IsAlgorithmChoiceChanged());
}

void ForensicHashSettingsWdgt::SaveHashInLogCheckBoxClicked(bool)
{
    SaveOptions();
}

void ForensicHashSettingsWdgt::ExportHashCheckBoxClicked(bool)
{
    SaveOptions();
}

void ForensicHashSettingsWdgt::PreviewInReportCheckBoxClicked(bool)
{
    SaveOptions();
}

void ForensicHashSettingsWdgt::EvidenceInReportCheckBoxClicked(bool)
{
    SaveOptions();
}

// Accepts exactly two algorithms. With any other count it explains why and returns with the stored
// choice unchanged and Apply still showing, so the user can correct the boxes and try again.
void ForensicHashSettingsWdgt::OnSaveChangesAlgorithm()
{
    int count = 0;
    for (QCheckBox* box : m_algorithmBoxes)
        count += box->isChecked() ? 1 : 0;
    const QString title = tr("Hash Algorithm");
    switch (count) {
    case 2:
        // Saving first makes m_chosen equal to the boxes, which is what allows Apply to be hidden
        // on the next line.
        SaveAlgorithmChoice();
        ShowApply(false);
        Notify(title, tr("Hash algorithms marked."),
               tr("The selected hash algorithms are marked and will be used to calculate hash values."));
        break;
    case 0:
        Notify(title, tr("No algorithm selected."), tr("Select any two hash algorithms to calculate the hash values."));
        break;
    case 1:
        Notify(title, tr("One algorithm has been selected."),
               tr("Select any two hash algorithms to calculate the hash values."));
        break;
    default:
        Notify(title, tr("More than two algorithms selected."),
               tr("Select a maximum of two hash algorithms to calculate hash values."));
        break;
    }
}

// Stores all seven names or none: both checks run over the whole set before the first write, so a
// refused name leaves the stored ones as they were.
void ForensicHashSettingsWdgt::OnTagSave()
{
    // This pass covers all fields before any length is looked at, so one empty field is reported
    // even if another is too long. The first hit ends the slot, which gives one notice per click.
    for (QLineEdit* e : TagLineEdits)
        if (e->text().isEmpty()) {
            Notify(tr("Category"), tr("The category text is empty"), tr("Enter a valid category name"));
            return;
        }
    for (QLineEdit* e : TagLineEdits)
        if (e->text().size() > kMaxTagLength) {
            Notify(tr("Category"), tr("Category text exceeds 30 characters"), tr("Enter text under 30 characters"));
            return;
        }
    const std::unique_ptr<QSettings> user = OpenGeneralStore(SettingsStore::User);
    for (int t = 1; t <= 7; ++t)
        user->setValue(QStringLiteral("Tag%1Name").arg(t), TagLineEdits[size_t(t - 1)]->text());
    platform::SyncSettings(*user);
    Notify(tr("Category"), tr("Category name updated"), tr("Category name has been updated successfully"));
}

// Writes the default names to the store and the fields at once, with no need to press Save
// Changes. Unsaved edits in the fields are replaced.
void ForensicHashSettingsWdgt::OnTagReset()
{
    const std::unique_ptr<QSettings> user = OpenGeneralStore(SettingsStore::User);
    for (int t = 1; t <= 7; ++t) {
        user->setValue(QStringLiteral("Tag%1Name").arg(t), DefaultTagName(t));
        TagLineEdits[size_t(t - 1)]->setText(DefaultTagName(t));
    }
    platform::SyncSettings(*user);
    Notify(tr("Category"), tr("Category name reset"), tr("Category name has been reset successfully"));
}

// Gets a folder from one of three sources, then stores it through SaveOptions. The folder counts
// there only if the export is on and the custom location is chosen.
void ForensicHashSettingsWdgt::OnSelectPathForExportHTML()
{
    QString chosen;
    // A chooser that has been set replaces both dialogs. An empty answer from it is treated like a
    // cancelled dialog.
    if (m_chooseFolder) {
        const QStringList answer = m_chooseFolder();
        chosen = answer.isEmpty() ? QString() : answer.first();
    } else if (forensicui::EnglishInterface()) {
        chosen = QFileDialog::getExistingDirectory(this, tr("Choose Location"), QStringLiteral("/home"),
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    } else {
        // The other branch uses Qt's ready-made folder dialog; here the dialog is an object of its
        // own, so that it can be passed to ConfigureOwnFileDialog before it is shown.
        QFileDialog dialog(nullptr, tr("Choose Location"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        forensicui::ConfigureOwnFileDialog(&dialog);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    // Cancelling leaves both the field and the stored location as they were.
    if (chosen.isEmpty())
        return;
    PathLineEdit->setText(chosen);
    SaveOptions();
}

// The path is cleared before saving, so going back to the default forgets the chosen folder.
// Choosing the custom location again starts with an empty field.
void ForensicHashSettingsWdgt::OnDefaultLocationClicked()
{
    SelectPathButton->hide();
    PathLineEdit->clear();
    PathLineEdit->hide();
    SaveOptions();
}

// Shows an empty field and Browse. Because the field is empty, SaveOptions still stores the #Root
// location until a folder has been picked.
void ForensicHashSettingsWdgt::OnCustomLocationClicked()
{
    SelectPathButton->show();
    PathLineEdit->clear();
    PathLineEdit->show();
    SaveOptions();
}

// Opens the section at index (0 to 3) and closes the others. Hidden frames take no space in the
// grid, so the headers below move up.
void ForensicHashSettingsWdgt::OpenSection(int index)
{
    for (int s = 0; s < 4; ++s) {
        const bool open = s == index;
        SectionFrames[size_t(s)]->setVisible(open);
        ExpandButtons[size_t(s)]->setChecked(open);
        // The open section's button is disabled, so a click cannot close it. That is what keeps
        // one section open: the user can switch to another but not close the last.
        ExpandButtons[size_t(s)]->setEnabled(!open);
    }
}

// The click has already toggled the button, so a closed section's button reads as checked here.
// The test ignores a click that would uncheck it; the other three expand slots work the same way.
void ForensicHashSettingsWdgt::OnGenerateHashExpand()
{
    if (ExpandButtons[kGenerate]->isChecked())
        OpenSection(kGenerate);
}

void ForensicHashSettingsWdgt::OnSaveHashExpand()
{
    if (ExpandButtons[kSaveHash]->isChecked())
        OpenSection(kSaveHash);
}

void ForensicHashSettingsWdgt::OnTagExpand()
{
    if (ExpandButtons[kTagging]->isChecked())
        OpenSection(kTagging);
}

void ForensicHashSettingsWdgt::OnReportExpand()
{
    if (ExpandButtons[kReport]->isChecked())
        OpenSection(kReport);
}

// The single way out for this page's notices. When a notifier is set it replaces the message box
// entirely, so the slots run without a window.
void ForensicHashSettingsWdgt::Notify(const QString& title, const QString& heading, const QString& body)
{
    if (m_notify) {
        m_notify(title, heading, body);
        return;
    }
    ShowMediumMessage(kMessageIconInformation, title, heading, body, imagingui::CentreRect(this), this);
}

#include "moc_ForensicHashSettingsWdgt.cpp"
