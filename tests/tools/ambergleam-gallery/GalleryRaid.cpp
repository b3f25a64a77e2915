// Gallery pages of RAID reconstruction: the RAID home page, the page of the
// rebuilt set's partitions, the build dialog with three members (default,
// French and Hindi layouts), and the run dialog at work, with its results,
// and with no result (the lab offer shown).
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/raid/RAIDBuildDialog.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/ui/raid/RAIDPages.h"
#include "recovery/ui/raid/RAIDProcessDialog.h"
#include "recovery/ui/raid/RaidUiState.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"
#include "tests/tools/ambergleam-gallery/GalleryWindows.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <QTreeWidget>
#include <cstring>

namespace {

// Keeps a language's translation and language byte for the life of its
// widget (the texts and the layout are chosen when the widget is built).
class LanguageHold : public QObject {
public:
    // The old byte is saved in the initialiser list, before the body overwrites it. As a child of
    // the owner, this object is deleted with it, and that is what ends the hold.
    LanguageHold(QObject* owner, const char* code, uint8_t* byte) : QObject(owner), m_byte(byte), m_before(*byte)
    {
        *m_byte = 1;
        // Both %1 places take the code, so FR loads Translation/FR/LANG_FR.qm. If loading fails no
        // translator is installed, but the language byte stays set.
        if (m_translator.load(QStringLiteral(AG_GALLERY_BIN_DIR "/Translation/%1/LANG_%1.qm").arg(QLatin1String(code))))
            QCoreApplication::installTranslator(&m_translator);
    }
    ~LanguageHold() override
    {
        // Runs while the translator member still exists. For a translator that was not installed,
        // the call just returns false.
        QCoreApplication::removeTranslator(&m_translator);
        *m_byte = m_before; // the language the gallery renders in stays chosen
    }

private:
    uint8_t* m_byte;
    uint8_t m_before;
    QTranslator m_translator;
};

// Fills the shared RAID state that the dialogs and pages work from, so it is called before they
// are built.
void SampleState(int level)
{
    RaidUiState& s = RaidUi();
    s.choices = RaidSearchChoices();
    s.choices.level = level;
    // Two equal drives and a missing third. The order below names the same three, and the order
    // text is typed by hand, so all three places must be changed together.
    s.choices.members = {{1, 0, 1953525168}, {2, 0, 1953525168}, {kRaidMissingDrive, 0, 0}};
    s.given.order = {1, 2, kRaidMissingDrive};
    s.given.blockKb = 64;
    s.given.parityOrder = 1;
    s.orderText = QStringLiteral("1-2-M");
    s.parityText = RaidParityOrderName(1);
    s.results.clear();
    s.partitions.clear();
    RaidPartitionEntry ntfs;
    ntfs.type = 0x07;
    ntfs.startSector = 2048;
    ntfs.length = 1953521664;
    // Copies exactly eight characters, without the terminating zero, to offset 3 of the sector,
    // where an NTFS boot sector has its name.
    std::memcpy(ntfs.firstSector + 3, "NTFS    ", 8);
    RaidPartitionEntry fat;
    fat.type = 0x0C;
    // The second partition starts right where the first ends: 2048 + 1953521664 = 1953523712. It
    // ends at 3907047424, inside the 3907050336 sectors that a three-member level 5 set of these
    // drives offers.
    fat.startSector = 1953523712;
    fat.length = 1953523712;
    s.partitions = {ntfs, fat};
}

std::unique_ptr<QWidget> BuildDialog(const char* language, bool manual = false)
{
    SampleState(5);
    // The language must be in force before the dialog is built, when there is no dialog yet to own
    // the hold. This plain object owns it meanwhile. A null language, or a code other than FR and
    // HI, leaves the language unchanged.
    QObject* holdOwner = new QObject;
    if (language && std::strcmp(language, "FR") == 0)
        new LanguageHold(holdOwner, "FR", &gApp.bLangFR);
    else if (language && std::strcmp(language, "HI") == 0)
        new LanguageHold(holdOwner, "HI", &gApp.bLangHI);
    auto dialog = std::make_unique<RAIDBuildDialog>(1, nullptr);
    // From here the dialog owns the hold, so destroying the dialog restores the language. Until
    // then the language byte stays changed for the whole program.
    holdOwner->setParent(dialog.get());
    // Disk number, model and sector count. The numbers and sizes repeat the members set in
    // SampleState.
    const char* rows[][3] = {{"1", "WDC WD10EZEX (WD-WCC6Y0AB1234)", "1953525168"},
                             {"2", "ST1000DM010 (Z9A1B2C3)", "1953525168"}};
    for (const auto& r : rows) {
        // Constructing the item with the tree as parent appends it and gives the tree ownership,
        // so the pointer is not needed afterwards.
        auto* item =
            new QTreeWidgetItem(dialog->SourceDiskTreeWidget,
                                QStringList{RAIDBuildDialog::tr("Disk") + QLatin1Char(' ') + QLatin1String(r[0]),
                                            QString(), QLatin1String(r[1]), QLatin1String(r[2])});
        (void)item;
    }
    // Disk 1, disk 2 and the missing member, in that order.
    for (int pick : {1, 1, 0}) {
        // Index 1 is used twice because an added disk leaves the source tree: once disk 1 is gone,
        // disk 2 has moved up to its place. The row for the missing member stays at index 0.
        // Clearing the selection first leaves just the picked row selected for OnAddDrive.
        dialog->SourceDiskTreeWidget->clearSelection();
        dialog->SourceDiskTreeWidget->topLevelItem(pick)->setSelected(true);
        dialog->OnAddDrive();
    }
    if (manual) {
        // Manual choices with the block-size section open.
        dialog->ManuallyRadioButton->click();
        // The button is found by its object name. If there is none, the page is still made, with
        // the section left closed.
        if (auto* expand = dialog->findChild<QPushButton*>(QStringLiteral("BlockSizeExpandButton")))
            expand->click();
    }
    return dialog;
}

// Knows "running" and "results"; any other text gives the page without a result.
std::unique_ptr<QWidget> ProcessDialog(const char* state)
{
    SampleState(5);
    auto dialog = std::make_unique<RAIDProcessDialog>(1, RAIDProcessDialog::kSearch);
    if (std::strcmp(state, "running") == 0) {
        dialog->ShowRunningState();
        dialog->progressBar->setRange(0, 100);
        dialog->progressBar->setValue(40);
    } else if (std::strcmp(state, "results") == 0) {
        RaidSearchOutcome out;
        // The first result repeats the sample state: order 1, 2, missing, 64 KB blocks, parity
        // order 1, score 100. The other two swap the drives and score 50, and the last also has
        // 128 KB blocks.
        for (int i = 0; i < 3; ++i) {
            RaidSearchResult r;
            r.partitionCount = 2;
            r.order = i == 0 ? std::vector<uint32_t>{1, 2, kRaidMissingDrive}
                             : std::vector<uint32_t>{2, 1, kRaidMissingDrive};
            r.blockKb = i == 2 ? 128 : 64;
            r.parityOrder = uint32_t(i + 1);
            r.score = i == 0 ? 100 : 50;
            out.results.push_back(r);
        }
        dialog->PresentSearchOutcome(out, false);
    } else {
        dialog->PresentSearchOutcome(RaidSearchOutcome(), false);
    }
    return dialog;
}

// The main window on one page, as the program shows it.
std::unique_ptr<QWidget> RaidWindowOnPage(uint32_t pageId)
{
    {
        // Built and destroyed at once: just the effect of its constructor is wanted, and it must
        // come before the window is made.
        ScrollBarStyleSheet sheets;
    }
    return GalleryWindowOnPage(pageId);
}

std::unique_ptr<QWidget> RecoveryPage()
{
    SampleState(5);
    RaidUi().driveListed = true;
    RaidUi().resultsAvailable = true;
    auto window = RaidWindowOnPage(ShellTables::kRaidRecovery);
    // The cast is unchecked and relies on GalleryWindowOnPage returning a MainWindow. The step is
    // chosen by its text, so a misspelt name is not caught by the compiler.
    static_cast<MainWindow*>(window.get())
        ->Page(ShellTables::kRaidRecovery)
        ->RunStep(QStringLiteral("RefreshPartitionList"), QString());
    return window;
}

} // namespace

// A page is built when its function is called, not when this list is, so the shared RAID state is
// filled afresh for each dialog.
static const GalleryPageList kRaidPages({
    {"RAIDMainPageWdgt", [](const GalleryContext&) { return RaidWindowOnPage(ShellTables::kRaidMain); }},
    {"RAIDRecovery", [](const GalleryContext&) { return RecoveryPage(); }},
    {"RAIDBuildDialog", [](const GalleryContext&) { return BuildDialog(nullptr); }},
    {"RAIDBuildDialog-manual", [](const GalleryContext&) { return BuildDialog(nullptr, true); }},
    {"RAIDBuildDialog-FR", [](const GalleryContext&) { return BuildDialog("FR"); }},
    {"RAIDBuildDialog-HI", [](const GalleryContext&) { return BuildDialog("HI"); }},
    {"RAIDProcessDialog-running", [](const GalleryContext&) { return ProcessDialog("running"); }, true},
    {"RAIDProcessDialog-results", [](const GalleryContext&) { return ProcessDialog("results"); }},
    {"RAIDProcessDialog-none", [](const GalleryContext&) { return ProcessDialog("none"); }},
});
