/*
 * Builds a dialog that offers six answers to a name clash and records the chosen one as flags in
 * the RepairPassState that PassState() returns. The constructor creates the widgets, sets their
 * texts and places them from a per-language table, then connects the buttons. PrepareForFile has
 * to run before each question, because it resets the flags and fills in both names. A click then
 * sets its flags and closes the dialog, so the result is read from the shared state and not from
 * the dialog.
 */
#include "photo_repair/app/FileExistsDlg.h"

#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/engine/RepairPassState.h"
#include "photo_repair/engine/SaveFile.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fennolite {

namespace {

// The order here is the second index of kValues, so a code and its column must move together.
// English has no entry because the base rows in FileExistsTable already hold its values.
const char* const kExistsCodes[10] = {"DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};
// The order here is the first index of kValues. A widget not named here keeps its base row in
// every language.
const char* const kDiffering[10] = {"FileNameText",   "OverwriteAllBtn", "OverwriteBtn", "RenameAllBtn", "RenameBtn",
                                    "RenameFileText", "SkipAllBtn",      "SkipBtn",      "label_2",      "label_4"};
// Per widget of kDiffering, per language of kExistsCodes.
const int kValues[10][10][4] = {
    {{155, 45, 311, 25},
     {155, 45, 311, 25},
     {140, 45, 311, 25},
     {155, 45, 311, 25},
     {155, 45, 311, 25},
     {143, 45, 311, 25},
     {143, 45, 311, 25},
     {155, 45, 311, 25},
     {155, 45, 311, 25},
     {155, 45, 311, 25}},
    {{190, 190, 130, 27},
     {190, 190, 101, 27},
     {200, 190, 120, 27},
     {200, 190, 130, 27},
     {190, 190, 130, 27},
     {190, 190, 101, 27},
     {190, 190, 101, 27},
     {190, 190, 130, 27},
     {190, 190, 130, 27},
     {190, 190, 140, 27}},
    {{190, 135, 110, 27},
     {190, 135, 101, 27},
     {190, 135, 101, 27},
     {190, 135, 101, 27},
     {190, 135, 110, 27},
     {190, 135, 101, 27},
     {190, 135, 101, 27},
     {190, 135, 101, 27},
     {190, 135, 101, 27},
     {190, 135, 101, 27}},
    {{40, 190, 110, 27},
     {40, 190, 101, 27},
     {40, 190, 101, 27},
     {40, 190, 130, 27},
     {40, 190, 120, 27},
     {40, 190, 101, 27},
     {40, 190, 101, 27},
     {40, 190, 120, 27},
     {40, 190, 120, 27},
     {40, 190, 140, 27}},
    {{40, 135, 110, 27},
     {40, 135, 101, 27},
     {40, 135, 101, 27},
     {40, 135, 101, 27},
     {40, 135, 110, 27},
     {40, 135, 101, 27},
     {40, 135, 101, 27},
     {40, 135, 101, 27},
     {40, 135, 101, 27},
     {40, 135, 101, 27}},
    {{155, 85, 311, 25},
     {155, 85, 311, 25},
     {140, 85, 311, 25},
     {155, 85, 311, 25},
     {155, 85, 311, 25},
     {143, 85, 311, 25},
     {143, 85, 311, 25},
     {155, 85, 311, 25},
     {155, 85, 311, 25},
     {155, 85, 311, 25}},
    {{340, 190, 130, 27},
     {350, 190, 101, 27},
     {350, 190, 101, 27},
     {350, 190, 101, 27},
     {350, 190, 120, 27},
     {350, 190, 101, 27},
     {350, 190, 101, 27},
     {350, 190, 120, 27},
     {350, 190, 120, 27},
     {340, 190, 120, 27}},
    {{350, 135, 110, 27},
     {350, 135, 101, 27},
     {350, 135, 101, 27},
     {350, 135, 101, 27},
     {350, 135, 110, 27},
     {350, 135, 101, 27},
     {350, 135, 101, 27},
     {350, 135, 101, 27},
     {350, 135, 101, 27},
     {350, 135, 101, 27}},
    {{20, 45, 130, 20},
     {20, 45, 130, 20},
     {20, 45, 130, 20},
     {20, 45, 130, 20},
     {20, 45, 130, 20},
     {40, 45, 71, 20},
     {40, 45, 71, 20},
     {20, 45, 130, 20},
     {20, 45, 130, 20},
     {20, 45, 130, 20}},
    {{20, 85, 110, 20},
     {20, 85, 110, 20},
     {20, 85, 110, 20},
     {20, 85, 110, 20},
     {20, 85, 140, 20},
     {40, 85, 81, 20},
     {40, 85, 81, 20},
     {20, 85, 110, 20},
     {20, 85, 110, 20},
     {20, 85, 110, 20}},
};

// The mark may stand anywhere in the name, so "a_[t2].jpg" counts as a thumbnail.
bool IsThumbnailName(const QString& name)
{
    for (const char* mark : {"_[T1]", "_[T2]", "_[T3]"})
        if (name.contains(QLatin1String(mark), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

// Starts from the base rows and overwrites the ten differing widgets when the code matches. With
// "DE", SkipAllBtn goes from x 350, width 101 to x 340, width 130; its right edge is then 470,
// still inside the 476 wide dialog, where x 350 would have put it at 480.
DialogTable FileExistsTable(const QString& code)
{
    DialogTable t{476,
                  259,
                  {{"FileNameText", 143, 45, 311, 25},
                   {"OverwriteAllBtn", 190, 190, 101, 27},
                   {"OverwriteBtn", 190, 135, 101, 27},
                   {"RenameAllBtn", 40, 190, 101, 27},
                   {"RenameBtn", 40, 135, 101, 27},
                   {"RenameFileText", 147, 85, 311, 25},
                   {"SkipAllBtn", 350, 190, 101, 27},
                   {"SkipBtn", 350, 135, 101, 27},
                   {"label_2", 40, 45, 71, 20},
                   {"frame", 1, 0, 474, 259},
                   {"label_4", 40, 85, 81, 20},
                   {"label_3", 10, 2, 24, 24},
                   {"label_8", 2, 2, 470, 25},
                   {"lower_barlabel", 2, 229, 472, 27}}};
    for (int l = 0; l < 10; ++l) {
        // The match is exact and case-sensitive; any code that isn't listed leaves the base rows
        // as they are.
        if (code != QLatin1String(kExistsCodes[l]))
            continue;
        for (int w = 0; w < 10; ++w)
            for (GeoRow& r : t.rows)
                if (qstrcmp(r.widget, kDiffering[w]) == 0)
                    r = {r.widget, kValues[w][l][0], kValues[w][l][1], kValues[w][l][2], kValues[w][l][3]};
    }
    return t;
}

QString SavedSubFolder(const QString& name)
{
    // The thumbnail test comes first, so "x_[T1].heic" goes to the thumbnail folder and not to the
    // HEIC one.
    if (IsThumbnailName(name))
        return QStringLiteral("Thumbnail Repaired/");
    if (QFileInfo(name).suffix().compare(QLatin1String("HEIC"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("HEIC_Repaired/");
    // Both folder names end in a slash and this one is empty, so callers can put the result
    // straight between destination and file name.
    return QString();
}

AlreadyExistFileDlg::AlreadyExistFileDlg(float scale, QWidget* parent) : FennoliteDialog(scale, 476, parent)
{
    setObjectName(QStringLiteral("AlreadyExistFileDlg"));
    // The frame's row spans nearly the whole dialog, and Qt stacks later siblings on top, so it is
    // created before the widgets it would otherwise cover.
    AddLabel("frame");
    AddLabel("lower_barlabel");
    label_8 = AddLabel("label_8");
    AddLabel("label_3");
    UseChrome("label_3", "lower_barlabel");
    for (auto* edit : {&FileNameText, &RenameFileText}) {
        *edit = new QLineEdit(this);
        (*edit)->setReadOnly(true);
        (*edit)->setFont(FormFont(8, QFont::DemiBold));
    }
    // These names must equal the widget names in FileExistsTable's rows.
    FileNameText->setObjectName(QStringLiteral("FileNameText"));
    RenameFileText->setObjectName(QStringLiteral("RenameFileText"));
    AddLabel("label_2")->setFont(FormFont(10));
    AddLabel("label_4")->setFont(FormFont(10));
    RenameBtn = AddButton("RenameBtn", false);
    SkipAllBtn = AddButton("SkipAllBtn", false);
    RenameAllBtn = AddButton("RenameAllBtn", false);
    OverwriteBtn = AddButton("OverwriteBtn", false);
    OverwriteAllBtn = AddButton("OverwriteAllBtn", false);
    SkipBtn = AddButton("SkipBtn", false);
    for (QPushButton* b : {RenameBtn, SkipAllBtn, RenameAllBtn, OverwriteBtn, OverwriteAllBtn, SkipBtn})
        b->setFont(FormFont(10));
    // Both calls need the widgets above to exist, as Retranslate uses their pointers unchecked.
    // Called from a constructor, they resolve to this class's own overrides.
    Retranslate();
    ApplyLanguageGeometry();

    RepairPassState& p = PassState();
    // Connects one button to one answer. The flags are set before close(), so they are in place by
    // the time the dialog goes away. The setters refer to the state object itself, which therefore
    // has to outlive the dialog.
    auto answer = [this](QPushButton* b, std::function<void()> set) {
        connect(b, &QPushButton::clicked, this, [this, set] {
            set();
            close();
        });
    };
    answer(OverwriteBtn, [&p] { p.nOverwriteOnce = 1; });
    answer(RenameBtn, [this, &p] {
        // The name is taken at the click; the field is read-only, so it is the proposal
        // PrepareForFile put there.
        p.strRenameTo = RenameFileText->text();
        p.nRenameOnce = 1;
    });
    answer(SkipBtn, [&p] { p.nSkipOnce = 1; });
    answer(OverwriteAllBtn, [&p] { p.nOverwriteAll = 1; });
    answer(RenameAllBtn, [&p] { p.nRenameAll = 1; });
    // Skip All also sets the single skip flag, while the other two All answers set only their own.
    answer(SkipAllBtn, [&p] {
        p.nSkipAll = 1;
        p.nSkipOnce = 1;
    });
}

void AlreadyExistFileDlg::Retranslate()
{
    setWindowTitle(tr("File Exists"));
    label_8->setText(tr("File Exists"));
    // The two captions have no member pointer and are looked up by the object name, so renaming
    // them in the constructor alone would make this dereference null.
    findChild<QLabel*>(QStringLiteral("label_2"))->setText(tr("File Name :"));
    findChild<QLabel*>(QStringLiteral("label_4"))->setText(tr("Rename to :"));
    RenameBtn->setText(tr("Rename"));
    SkipAllBtn->setText(tr("Skip All"));
    RenameAllBtn->setText(tr("Rename All"));
    OverwriteBtn->setText(tr("Overwrite"));
    OverwriteAllBtn->setText(tr("Overwrite All"));
    SkipBtn->setText(tr("Skip"));
    // Copies the texts just set, so this loop must stay after the setText calls.
    for (QPushButton* b : {RenameBtn, SkipAllBtn, RenameAllBtn, OverwriteBtn, OverwriteAllBtn, SkipBtn})
        b->setAccessibleName(b->text());
    FileNameText->setAccessibleName(tr("File Name :"));
    RenameFileText->setAccessibleName(tr("Rename to :"));
}

void AlreadyExistFileDlg::ApplyLanguageGeometry()
{
    ApplyTable(FileExistsTable(CurrentLanguageCode()));
}

void AlreadyExistFileDlg::PrepareForFile(const QString& name, const QString& destination, int repairedCount)
{
    RepairPassState& p = PassState();
    // Clears the All answers too, so they must be read before the next call. The copy counter and
    // strRenameTo are left alone, which lets numbering carry on from file to file.
    p.nOverwriteOnce = p.nRenameOnce = p.nSkipOnce = p.nOverwriteAll = p.nRenameAll = p.nSkipAll = 0;
    FileNameText->setText(name);
    // No separator is added: with destination "D:/out/" and name "a.heic" this gives
    // "D:/out/HEIC_Repaired/".
    const QString folder = destination + SavedSubFolder(name);
    // Every proposal names a free file: taken numbers are passed over.
    const QString proposal = QFileInfo::exists(folder + name) ? ProposeCopyName(folder, name, &p.nCopyCounter) : name;
    RenameFileText->setText(proposal);
    // An empty proposal leaves nothing to rename to, so Rename is disabled; it is enabled again on
    // the next file that has one.
    RenameBtn->setEnabled(!proposal.isEmpty());
    // Set on every call, so buttons hidden for a single photo return for a larger batch. A count
    // of 0 shows them as well.
    const bool all = repairedCount != 1;
    RenameAllBtn->setVisible(all);
    OverwriteAllBtn->setVisible(all);
    SkipAllBtn->setVisible(all);
}

} // namespace fennolite

#include "moc_FileExistsDlg.cpp"
