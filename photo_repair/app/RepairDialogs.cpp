/*
 * Builds the three frameless dialogs around saving and sample-based repair, together with the
 * per-language tables that lay them out. A table function starts from default rows and overwrites
 * a few of them for the codes it knows; FennoliteDialog passes the result on to ApplyRows. Each
 * dialog's constructor makes its widgets first, then calls Retranslate and ApplyLanguageGeometry,
 * and changeEvent repeats that pair when the language changes. The introduction dialog runs the
 * sample dialog from its Next slot and passes it the damaged file's suffix through Reset, which
 * decides the prompt, the check box and later the filter of Browse.
 */
#include "photo_repair/app/RepairDialogs.h"

#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/app/MessageDialogs.h"
#include "photo_repair/app/PhotoRepairState.h"
#include "photo_repair/engine/RepairPassState.h"
#include "repair_common/widgets/Desktop.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

namespace fennolite {

namespace {

// The position of a code here is also its row in kView, kLabel4 and kLabel below, and
// ReferenceFileTable tests that position as a range. Adding or reordering codes means changing
// those arrays, that range and the loop bound in RepairDialogsLanguageIndex together.
const char* const kRepairCodes[10] = {"DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};

// Gives 0 to 9 for a listed code and -1 for anything else, which the table functions take as "keep
// the default rows". The comparison is case-sensitive: "DE" gives 0, "de" gives -1.
int RepairDialogsLanguageIndex(const QString& code)
{
    for (int i = 0; i < 10; ++i)
        if (code == QLatin1String(kRepairCodes[i]))
            return i;
    return -1;
}

// Overwrites the geometry of the rows named WIDGET in place, so the order of the rows stays as it
// was. The name stored is the WIDGET argument and not value.widget, which is why callers can pass
// nullptr there. A name without a row changes nothing. The pointer is kept, not a copy of the
// text, so pass a string literal.
void Replace(DialogTable& t, const char* widget, GeoRow value)
{
    for (GeoRow& r : t.rows)
        if (qstrcmp(r.widget, widget) == 0)
            r = {widget, value.x, value.y, value.w, value.h};
}

} // namespace

// For "BR", index 8, the link becomes 125, 94, 100, 21, the words after it 220, 80, 231, 50, and
// the message moves left from x 150 to 135. An unlisted code gets the default rows unchanged.
DialogTable SavingFinishTable(const QString& code)
{
    DialogTable t{498,
                  174,
                  {{"ViewSavedFiles", 150, 94, 81, 21},
                   {"label_5", 150, 60, 241, 31},
                   {"label_4", 230, 80, 231, 50},
                   {"label_3", 10, 2, 24, 24},
                   {"OkBtn", 395, 140, 90, 26},
                   {"frame", 1, 0, 497, 173},
                   {"label_2", 20, 50, 75, 66},
                   {"label_8", 2, 2, 493, 25},
                   {"lower_barlabel", 2, 135, 494, 37}}};
    // One row per code in the order of kRepairCodes, with the columns x, y, width and height.
    static const int kView[10][4] = {{132, 80, 120, 28}, {132, 80, 120, 28}, {132, 84, 120, 28}, {132, 94, 120, 28},
                                     {145, 94, 105, 28}, {150, 94, 81, 28},  {150, 94, 90, 28},  {125, 94, 100, 21},
                                     {125, 94, 100, 21}, {150, 94, 100, 21}};
    static const int kLabel4[10][4] = {{245, 75, 231, 55}, {245, 75, 231, 55}, {245, 70, 231, 55}, {245, 80, 270, 55},
                                       {250, 80, 250, 65}, {230, 80, 231, 55}, {245, 80, 231, 55}, {210, 80, 231, 50},
                                       {220, 80, 231, 50}, {255, 80, 231, 50}};
    const int i = RepairDialogsLanguageIndex(code);
    if (i >= 0) {
        Replace(t, "ViewSavedFiles", {nullptr, kView[i][0], kView[i][1], kView[i][2], kView[i][3]});
        Replace(t, "label_4", {nullptr, kLabel4[i][0], kLabel4[i][1], kLabel4[i][2], kLabel4[i][3]});
        if (code == QLatin1String("BR"))
            Replace(t, "label_5", {nullptr, 135, 60, 241, 31});
    }
    return t;
}

// The languages differ in the introduction's text box alone. "ES", index 3, gets y 30 and height
// 190, so its text may run down to 220 where the default stops at 200; the band behind the buttons
// starts at 232, and a taller entry has to stay above it.
DialogTable AdvancedRepairTable(const QString& code)
{
    DialogTable t{502,
                  275,
                  {{"frame", 1, 0, 501, 275},
                   {"NextBtn", 290, 240, 90, 26},
                   {"cancle", 393, 240, 90, 26},
                   {"label", 140, 40, 345, 160},
                   {"label_8", 1, 1, 498, 25},
                   {"label_3", 1, 232, 498, 40},
                   {"label_4", 13, 2, 24, 24},
                   {"label_2", 20, 50, 104, 99}}};
    static const int kLabel[10][4] = {
        {140, 30, 345, 180}, {140, 40, 345, 170}, {140, 40, 345, 160}, {140, 30, 345, 190}, {140, 40, 345, 160},
        {140, 40, 345, 160}, {140, 40, 345, 160}, {140, 30, 345, 180}, {140, 30, 345, 180}, {140, 30, 345, 180}};
    const int i = RepairDialogsLanguageIndex(code);
    if (i >= 0)
        Replace(t, "label", {nullptr, kLabel[i][0], kLabel[i][1], kLabel[i][2], kLabel[i][3]});
    return t;
}

DialogTable ReferenceFileTable(const QString& code)
{
    DialogTable t{514,
                  232,
                  {{"RefBrowse_Btn", 401, 80, 101, 25},
                   {"RefRepairBtn", 296, 193, 96, 29},
                   {"cancle", 404, 193, 96, 29},
                   {"frame", 1, 0, 513, 231},
                   {"RefPath_Edit", 30, 80, 351, 22},
                   {"label_3", 1, 185, 510, 45},
                   {"label_4", 10, 2, 24, 24},
                   {"label_8", 1, 1, 511, 25},
                   {"label", 30, 43, 321, 21},
                   {"refe_CheckBox", 30, 140, 20, 27},
                   {"label_2", 55, 140, 351, 27}}};
    const int i = RepairDialogsLanguageIndex(code);
    // Indexes 0 to 6 are DE to KO. They get a check box caption 401 wide instead of 351, ending at
    // 456 in a window of 514; DU, BR, HI and unlisted codes keep the default.
    if (i >= 0 && i <= 6)
        Replace(t, "label_2", {nullptr, 55, 140, 401, 27});
    return t;
}

// Some counts share a name, 35 and 6 for example, so a label cannot be turned back into its count.
// The names are fixed strings that do not pass through tr(), so they stay the same in every
// language.
QString CaptureLayoutLabel(uint32_t slices)
{
    switch (slices) {
    case 48: return QStringLiteral("standard");
    case 40: return QStringLiteral("nine_ratio_Sixteen");
    case 36: return QStringLiteral("square_Iphone_OR_selfieThreeRatioFour_Android");
    case 35:
    case 6: return QStringLiteral("standard_selfie");
    case 28: return QStringLiteral("selfie_nine_ratio_Sixteen");
    case 25: return QStringLiteral("square_selfieIphone_OR_FullPhotoAndroid");
    case 49:
    case 71: return QStringLiteral("Three_RatioFour");
    case 37:
    case 50: return QStringLiteral("one_Ratio_one");
    case 31: return QStringLiteral("selfie_Three_Ratio_Four");
    case 26: return QStringLiteral("selfie_one_ratio_one");
    case 41:
    case 61: return QStringLiteral("Nine_Ratio_Sixteen");
    case 29: return QStringLiteral("selfie_Nine_ratio_Sixteen");
    case 33:
    case 51: return QStringLiteral("FullPhoto");
    case 22: return QStringLiteral("FullPhoto_selfie");
    case 267:
    case 433: return QStringLiteral("High_MP_Camera");
    case 43: return QStringLiteral("selfie_four_ratio_five");
    default: return QString();
    }
}

// m_stripWidth is inherited, so it is assigned in the body; an initialiser list cannot name a base
// class's member. Retranslate and ApplyLanguageGeometry are not called here, because during this
// constructor a virtual call would not reach the derived dialog. The derived constructors make
// both calls once their widgets exist.
FennoliteDialog::FennoliteDialog(float scale, int stripWidth, QWidget* parent) : FramelessMessageBase(scale, parent)
{
    m_stripWidth = stripWidth;
}

void FennoliteDialog::ApplyTable(const DialogTable& table)
{
    ApplyRows(table.width, table.height, table.rows.data(), table.rows.size());
}

void FennoliteDialog::changeEvent(QEvent* event)
{
    // The texts come before the geometry because SavingFinishDlg measures its new link text to
    // place what follows it. In the other order it would be laid out for the old language.
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        ApplyLanguageGeometry();
    }
    FramelessMessageBase::changeEvent(event);
}

// The dialog owns the label as its parent. The name matters: UseChrome and the later findChild
// calls look labels up by it, and the table rows use the same names.
QLabel* FennoliteDialog::AddLabel(const char* name)
{
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The button starts without a caption; the dialog's Retranslate supplies it.
QPushButton* FennoliteDialog::AddButton(const char* name, bool green)
{
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    SetButtonFace(b, green);
    // Reached by Tab, pressed by Space and Return as the window's buttons are.
    b->setAutoDefault(true);
    return b;
}

// Call this after "frame", "label_8" and the two named labels have been made, since they are found
// by object name. The frame is dereferenced below, so a dialog without one would crash here.
void FennoliteDialog::UseChrome(const char* icon, const char* band)
{
    auto* frame = findChild<QLabel*>(QStringLiteral("frame"));
    StyleChrome(frame, findChild<QLabel*>(QString::fromLatin1(icon)), findChild<QLabel*>(QStringLiteral("label_8")),
                findChild<QLabel*>(QString::fromLatin1(band)));
    // The frame is made first, the band after it: the band stays above it.
    frame->lower();
}

// ---- Saving complete ----

SavingFinishDlg::SavingFinishDlg(float scale, const QString& path, QWidget* parent)
    : FennoliteDialog(scale, 498, parent), m_path(path)
{
    setObjectName(QStringLiteral("SavingFinishDlg"));
    AddLabel("frame");
    label_8 = AddLabel("label_8");
    AddLabel("label_3");
    AddLabel("lower_barlabel");
    UseChrome("label_3", "lower_barlabel");
    auto* mark = AddLabel("label_2");
    mark->setAlignment(Qt::AlignCenter);
    // An empty folder name leaves the picture label blank, and the rest of the dialog is laid out
    // as usual.
    const QString folder = StepRuleFolder(scale);
    if (!folder.isEmpty())
        mark->setPixmap(QPixmap(QStringLiteral(":/images/%1/Mark.png").arg(folder)));
    label_5 = AddLabel("label_5");
    label_5->setFont(FormFont(10, 75));
    ViewSavedFiles = AddButton("ViewSavedFiles", false);
    ViewSavedFiles->setFont(FormFont(10, QFont::Normal, true));
    ViewSavedFiles->setStyleSheet(QStringLiteral("QPushButton{border:none;color:#0a5bd3;text-align:left;}"));
    ViewSavedFiles->setCursor(Qt::PointingHandCursor);
    auto* after = AddLabel("label_4");
    after->setFont(FormFont(10));
    after->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    after->setWordWrap(true);
    OkBtn = AddButton("OkBtn", true);
    OkBtn->setDefault(true);
    repair::ChainTabOrder({ViewSavedFiles, OkBtn});
    // Both calls dereference the widgets made above and the second also measures text in their
    // fonts, so they stay behind all creation and setFont calls.
    Retranslate();
    ApplyLanguageGeometry();
    connect(ViewSavedFiles, &QPushButton::clicked, this, &SavingFinishDlg::ShowDestPath);
    // OK zeroes the copy counter in the shared pass state before it closes the box, so whoever
    // continues after the dialog already finds it at 0.
    connect(OkBtn, &QPushButton::clicked, this, [this] {
        PassState().nCopyCounter = 0;
        close();
    });
}

void SavingFinishDlg::Retranslate()
{
    setWindowTitle(tr("Saving Complete"));
    label_8->setText(tr("Saving Complete"));
    label_5->setText(tr("Image(s) saved successfully."));
    ViewSavedFiles->setText(tr("Click here"));
    findChild<QLabel*>(QStringLiteral("label_4"))->setText(tr("to open containing folder."));
    OkBtn->setText(tr("OK"));
    OkBtn->setAccessibleName(OkBtn->text());
    ViewSavedFiles->setAccessibleName(tr("Open the saved folder"));
}

// Applies the table, then corrects it by the real text width. With "DE" at scale 1 the link's row
// says y 80, but the message covers 60 to 90, so the link moves down to 91.
void SavingFinishDlg::ApplyLanguageGeometry()
{
    ApplyTable(SavingFinishTable(CurrentLanguageCode()));
    // The words after the link stand on the link's line, right after its
    // text in the font we ship, below the message.
    auto* after = findChild<QLabel*>(QStringLiteral("label_4"));
    // The link is as wide as its text plus a small margin, but no wider than the room left to the
    // window's edge. This also keeps the clickable area to the words themselves.
    const int linkWidth = ViewSavedFiles->fontMetrics().horizontalAdvance(ViewSavedFiles->text()) + Scale(6, m_scale);
    ViewSavedFiles->setFixedWidth(std::min(linkWidth, width() - ViewSavedFiles->x()));
    const int top = std::max(ViewSavedFiles->y(), label_5->geometry().bottom() + 1);
    ViewSavedFiles->move(ViewSavedFiles->x(), top);
    // right() is the last pixel inside the link, hence the + 1. At scale 1, a link at x 132 that
    // is 60 wide ends at 191, so the next words start at 194.
    const int x = ViewSavedFiles->geometry().right() + 1 + Scale(2, m_scale);
    after->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    after->setWordWrap(false);
    // The rest of the line goes to the label, less a margin of 8, with 40 as the least width in
    // case a long link leaves almost nothing. Equal heights and vertical centring keep the two
    // texts level.
    after->setFixedSize(std::max(Scale(40, m_scale), width() - x - Scale(8, m_scale)), ViewSavedFiles->height());
    after->move(x, top);
}

// On success the dialog simply stays open. If the folder cannot be opened, a modal box centred on
// this dialog says so, and the function returns once that box is closed.
void SavingFinishDlg::ShowDestPath()
{
    const QUrl folder = QUrl::fromLocalFile(m_path);
    if (repair::OpenForUser(folder))
        return;
    repairFinishDialog box(m_scale, CurrentLanguageCode(), this);
    box.ShowMessage(tr("Veltran Fennolite"), repair::CannotOpenText(folder));
    box.UseInformationIcon();
    repair::CenterWidgetInRect(&box, geometry());
    box.exec();
}

// ---- Introduction of the sample repair ----

AdvancedRepairDlg::AdvancedRepairDlg(float scale, ReferenceFileDlg* sampleDialog, QWidget* parent)
    : FennoliteDialog(scale, 500, parent), m_sample(sampleDialog)
{
    setObjectName(QStringLiteral("AdvancedRepair"));
    AddLabel("frame");
    label_8 = AddLabel("label_8");
    AddLabel("label_4");
    AddLabel("label_3");
    UseChrome("label_4", "label_3");
    auto* mark = AddLabel("label_2");
    mark->setAlignment(Qt::AlignCenter);
    const QString folder = StepRuleFolder(scale);
    if (!folder.isEmpty())
        mark->setPixmap(QPixmap(QStringLiteral(":/images/%1/info.png").arg(folder)));
    label = AddLabel("label");
    label->setWordWrap(true);
    label->setFont(FormFont(10, 75));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text makes Qt show characters such as < and & as they are instead of reading them as
    // markup.
    label->setTextFormat(Qt::PlainText);
    NextBtn = AddButton("NextBtn", true);
    cancle = AddButton("cancle", false);
    // The keyboard starts at Next.
    NextBtn->setDefault(true);
    repair::ChainTabOrder({NextBtn, cancle});
    Retranslate();
    ApplyLanguageGeometry();
    connect(NextBtn, &QPushButton::clicked, this, &AdvancedRepairDlg::OnclickedNextDialog);
    connect(cancle, &QPushButton::clicked, this, &QDialog::close);
}

void AdvancedRepairDlg::Retranslate()
{
    setWindowTitle(tr("Veltran Fennolite "));
    label_8->setText(tr("Veltran Fennolite "));
    NextBtn->setText(tr("Next"));
    cancle->setText(tr("Cancel"));
    NextBtn->setAccessibleName(NextBtn->text());
    cancle->setAccessibleName(cancle->text());
}

void AdvancedRepairDlg::ApplyLanguageGeometry()
{
    ApplyTable(AdvancedRepairTable(CurrentLanguageCode()));
}

// If this dialog was run with exec(), hide() ends its event loop, but exec() returns to its caller
// only after this slot does. The sample dialog therefore runs to its end first, and nextPressed is
// already true when the caller looks at it.
void AdvancedRepairDlg::OnclickedNextDialog()
{
    nextPressed = true;
    hide();
    // The sample dialog is optional: with a null pointer Next just hides this dialog and leaves
    // nextPressed set. The pointer is not owned here, so the sample dialog must still exist when
    // Next is pressed.
    if (!m_sample)
        return;
    // The suffix is read at this moment, so it has to be set before the user presses Next. Reset
    // runs before exec so that no path or tick from an earlier use shows.
    m_sample->Reset(suffix);
    repair::CenterWidgetInRect(m_sample, geometry());
    m_sample->exec();
}

// ---- Sample dialog ----

ReferenceFileDlg::ReferenceFileDlg(float scale, QWidget* parent) : FennoliteDialog(scale, 514, parent)
{
    setObjectName(QStringLiteral("ReferenceFileDlg"));
    AddLabel("frame");
    label_8 = AddLabel("label_8");
    AddLabel("label_4");
    AddLabel("label_3");
    UseChrome("label_4", "label_3");
    label = AddLabel("label");
    label->setFont(FormFont(10, 75));
    RefPath_Edit = new QTextEdit(this);
    RefPath_Edit->setObjectName(QStringLiteral("RefPath_Edit"));
    RefPath_Edit->setReadOnly(true);
    RefPath_Edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RefPath_Edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RefPath_Edit->setLineWrapMode(QTextEdit::NoWrap);
    RefPath_Edit->setFont(FormFont(9));
    RefPath_Edit->setFocusPolicy(Qt::NoFocus); // shows the choice only; Browse makes it
    refe_CheckBox = new QCheckBox(this);
    refe_CheckBox->setObjectName(QStringLiteral("refe_CheckBox"));
    label_2 = AddLabel("label_2");
    label_2->setFont(FormFont(10, 75));
    RefBrowse_Btn = AddButton("RefBrowse_Btn", false);
    RefRepairBtn = AddButton("RefRepairBtn", true);
    cancle = AddButton("cancle", false);
    // Reading order; the keyboard starts at Browse.
    repair::ChainTabOrder({RefBrowse_Btn, refe_CheckBox, RefRepairBtn, cancle});
    // Browse gets its path through this replaceable function. A replacement must return an empty
    // string for "nothing chosen", as getOpenFileName does on Cancel, because OnBrowseRefrenceFile
    // disables Repair on that value.
    chooseSample = [](QWidget* parent, const QString& filter) {
        // At the $HOME the program was started with, as Qt's own dialogs.
        return QFileDialog::getOpenFileName(parent, tr("Add File"), QDir::homePath(), filter, nullptr,
                                            repair::kFileDialogOptions);
    };
    Retranslate();
    ApplyLanguageGeometry();
    // Puts the fresh dialog in the same state as a reused one; the empty suffix gives the JPEG
    // prompt with the box shown but disabled.
    Reset(QString());
    connect(RefBrowse_Btn, &QPushButton::clicked, this, &ReferenceFileDlg::OnBrowseRefrenceFile);
    connect(cancle, &QPushButton::clicked, this, [this] {
        close();
        RefRepairBtn->setEnabled(false);
    });
}

void ReferenceFileDlg::Retranslate()
{
    setWindowTitle(tr("Veltran Fennolite "));
    label_8->setText(tr("Veltran Fennolite "));
    RefBrowse_Btn->setText(tr("Browse"));
    cancle->setText(tr("Cancel"));
    RefRepairBtn->setText(tr("Repair"));
    label_2->setText(tr("Apply to all JPEG of same format."));
    // The prompt depends on the suffix as well as on the language, which is why Reset calls this
    // function too. Any suffix other than HEIC or HEIF, the empty one included, gets the JPEG
    // wording.
    const bool heic = m_suffix.compare(QLatin1String("HEIC"), Qt::CaseInsensitive) == 0
                      || m_suffix.compare(QLatin1String("HEIF"), Qt::CaseInsensitive) == 0;
    label->setText(heic ? tr("Add a sample HEIC :") : tr("Add a sample JPEG:"));
    for (QPushButton* b : {RefBrowse_Btn, cancle, RefRepairBtn})
        b->setAccessibleName(b->text());
    refe_CheckBox->setAccessibleName(label_2->text());
    RefPath_Edit->setAccessibleName(tr("Sample file"));
}

void ReferenceFileDlg::ApplyLanguageGeometry()
{
    ApplyTable(ReferenceFileTable(CurrentLanguageCode()));
}

// The suffix is expected without its dot: "heic" matches after upper-casing, ".heic" would not. It
// is stored first because the Retranslate call at the end picks the prompt from it.
void ReferenceFileDlg::Reset(const QString& suffix)
{
    m_suffix = suffix;
    samplePath.clear();
    RefPath_Edit->clear();
    refe_CheckBox->setChecked(false);
    refe_CheckBox->setEnabled(false);
    RefRepairBtn->setEnabled(false);
    RefBrowse_Btn->setFocus(); // the keyboard starts at Browse each time
    const QString upper = suffix.toUpper();
    if (upper == QLatin1String("HEIC") || upper == QLatin1String("HEIF")) {
        refe_CheckBox->hide();
        label_2->hide();
    } else {
        // Shown again explicitly, since an earlier Reset for a HEIC file may have hidden both in
        // this same dialog.
        refe_CheckBox->show();
        label_2->show();
    }
    Retranslate();
}

void ReferenceFileDlg::OnBrowseRefrenceFile()
{
    // Cleared before asking, so that a suffix matching neither branch ends with an empty path and
    // Repair disabled, without a file dialog being opened.
    samplePath.clear();
    const QString upper = m_suffix.toUpper();
    if (upper == QLatin1String("JPG") || upper == QLatin1String("JPEG")) {
        samplePath = chooseSample(this, QObject::tr("Images") + QStringLiteral(" (*.JPEG *.JPG *.jpg *.jpeg )"));
        jpegMode = true;
        heicMode = false;
        // A new browse drops the earlier tick, so "apply to all" has to be chosen again for the
        // new sample.
        refe_CheckBox->setChecked(false);
        refe_CheckBox->show();
        refe_CheckBox->setEnabled(true);
    } else if (upper == QLatin1String("HEIC") || upper == QLatin1String("HEIF")) {
        samplePath = chooseSample(this, QObject::tr("Images") + QStringLiteral(" (*.HEIC *.HEIF *.heic *.heif)"));
        heicMode = true;
        jpegMode = false;
        refe_CheckBox->hide();
        label_2->hide();
    }
    if (!samplePath.isEmpty())
        RefPath_Edit->setPlainText(samplePath);
    // Repair is enabled exactly when this browse produced a path; cancelling the file dialog
    // disables it, even if an earlier browse had enabled it.
    RefRepairBtn->setEnabled(!samplePath.isEmpty());
}

} // namespace fennolite

#include "moc_RepairDialogs.cpp"
