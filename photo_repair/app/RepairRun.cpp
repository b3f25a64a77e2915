/*
 * Runs repair passes for the main window and shows them on the results page. The checked photos
 * become rows of the repair list, and StartPass() hands a snapshot of them to the worker thread,
 * whose signals write status, reason and output rows back into the list. The list items are thus
 * the store of results, which saving, previewing and retranslating read again. A failed row offers
 * a link that starts a second pass with a sample. Methods that start, leave or save a pass first
 * ask PassRunning(), and the mode and stop flags are shared with the engine through EngineState()
 * and PassState().
 */
#include "photo_repair/app/RepairRun.h"

#include "photo_repair/app/BackApplicationDlg.h"
#include "photo_repair/app/BrowseRepairDlg.h"
#include "photo_repair/app/FileExistsDlg.h"
#include "photo_repair/app/FolderExist.h"
#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/app/MessageDialogs.h"
#include "photo_repair/app/PhotoPreview.h"
#include "photo_repair/app/RepairDialogs.h"
#include "photo_repair/app/RepairPage.h"
#include "photo_repair/app/StopDlg.h"
#include "photo_repair/heif/JpgRepair.h"
#include "repair_common/reasons/ReasonText.h"
#include "repair_common/widgets/Desktop.h"
#include "repair_common/widgets/FileRows.h"
#include "repair_common/widgets/RepairAccess.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

namespace fennolite {

namespace {

// The status lives as decimal text in a column of the item. An item whose status was never set has
// empty text there and reads as 0; CurrentRows() relies on that.
int StatusOf(const QTreeWidgetItem* item)
{
    return int(item->text(kColStatus).toUInt());
}

void SetStatus(QTreeWidgetItem* item, int status)
{
    item->setText(kColStatus, QString::number(status));
}

// These are the statuses whose row shows the "Advance Repair" link. The link's look and the check
// in OnClickAddReference() both use this test, so a status added here gets a link that also
// answers a press.
bool IsSampleCandidate(int status)
{
    return status == kRowInvalid || status == kRowSampleTried || status == kRowSampleQueued;
}

// A row that ended without anything to offer: repaired (its outputs below
// it), an output, or nothing came of it and no sample would help.
bool EndsWithoutLink(int status)
{
    return status == kRowRepaired || status == kRowNoOutput || status == kRowOutput || status == kRowEmpty
           || status == kRowNotPhoto;
}

// A photo's row that keeps no box: what it could give is in its outputs,
// or there is nothing to save.
bool KeepsNoBox(int status)
{
    // Sample candidates are in this set but not in that of EndsWithoutLink(): such a row loses its
    // box and keeps its link.
    return status == kRowRepaired || IsSampleCandidate(status) || status == kRowNoOutput || status == kRowEmpty
           || status == kRowNotPhoto;
}

// Every item of the list, rows and their output rows, depth first.
QVector<QTreeWidgetItem*> AllItems(QTreeWidget* list)
{
    // The walk goes two levels deep, which is as deep as the list gets: photos at the top, their
    // outputs below. The result is a copy of the pointers, so callers may change texts and boxes
    // while they loop, but it must not be kept past a clear() of the list.
    QVector<QTreeWidgetItem*> items;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = list->topLevelItem(i);
        items << top;
        for (int c = 0; c < top->childCount(); ++c)
            items << top->child(c);
    }
    return items;
}

void RemoveCheckBox(QTreeWidgetItem* item)
{
    // An invalid value takes the box away, while Qt::Unchecked would leave an empty one.
    // Afterwards checkState() reads as unchecked and data() for this role is invalid, which is how
    // OnPassFinished() tells a row without a box.
    item->setData(kColName, Qt::CheckStateRole, QVariant());
}

bool IsJpegSuffix(const QString& s)
{
    return s.compare(QLatin1String("JPG"), Qt::CaseInsensitive) == 0
           || s.compare(QLatin1String("JPEG"), Qt::CaseInsensitive) == 0;
}

bool IsHeicSuffix(const QString& s)
{
    return s.compare(QLatin1String("HEIC"), Qt::CaseInsensitive) == 0
           || s.compare(QLatin1String("HEIF"), Qt::CaseInsensitive) == 0;
}

// The engine's reasons and losses, phrase by phrase (see ReasonText.h): the
// refusals, what a repaired photo lacks and the pictures it names inside
// them. Templates that take another phrase whole come last, "%1, %2" (a list
// of the parts not found) at the very end.
const char* const kReasonPhrases[] = {
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the file does not exist"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "not a regular file"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the file cannot be read"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the file is empty"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no private work folder can be made"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the suffix \"%1\" is none of JPG, JPEG, jpg and jpeg"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no embedded JPEG preview found"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no output"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "this file type is not repaired"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the photo itself cannot be repaired"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the file holds no JPEG data"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the file cannot be repaired"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no output decodes as an image"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no embedded preview is a whole photo: %1"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the sample repair gave no photo that decodes"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the rebuilt photo does not decode: %1"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the sample repair failed"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the boxes are in neither known layout"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no item boxes to copy"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the damaged file cannot be read"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "fewer slices (%1) than the layout's tiles (%2)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "slice %1 runs past the end of the file"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the repaired file would pass 4 GiB"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the output cannot be created: %1"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the output cannot be written"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the file was not checked"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the sample cannot be read"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the sample cannot be read: %1"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no HEVC slices in the damaged file"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "decode failed"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no file-type box"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the file-type box is not at the start or its size is wrong"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the meta box runs past the end of the file"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no item-information box inside the meta box"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the item boxes of the meta box are not in the known order"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no item-data box where the known layout has it"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no item-location box where the known layout has it"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the media-data box runs past the end of the file"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no meta box after the media data"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no item-information box where the known layout has it"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no item-data or item-reference box where the known layout has it"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "neither a meta box nor a media-data box follows the file-type box"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no HEVC slices of a known camera layout"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "%1 slices: no known capture layout"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "%1 slices: no capture layout of this box layout"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "%1 items do not fit the capture layout"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "cannot be read"),
    QT_TRANSLATE_NOOP("fennolite::Reasons",
                      "the photo's own tables or frame header are lost (only its thumbnail's are left)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the photo's picture is lost: nothing of it is left but its thumbnail"),
    QT_TRANSLATE_NOOP("fennolite::Reasons",
                      "the photo's picture is lost, and its thumbnail is damaged: nothing of it is left whole"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the photo is arithmetic-coded, and arithmetic coding is not repaired"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the photo's header is lost"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the picture behind it is another photo's"),
    QT_TRANSLATE_NOOP(
        "fennolite::Reasons",
        "the photo's header is lost: no tables, frame header and scan header that lead to its data are left"),
    QT_TRANSLATE_NOOP("fennolite::Reasons",
                      "the start of its scan data is lost with its header: the picture is shifted"),
    QT_TRANSLATE_NOOP(
        "fennolite::Reasons",
        "a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the pictures behind the photo cannot be written"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the repaired photo cannot be read"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the repaired photo has no start marker"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the repaired photo has no frame header"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "a quantization table that the photo's frame uses is lost"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "a quantization table of the photo is lost (it holds zero values) and no "
                                            "known table matches the surviving one"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the repaired photo does not decode"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the frame header gives %1x%2 pixels, more than the photo's data can fill "
                                            "(%3 rows at most): the frame header is damaged"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the repaired photo decodes to flat grey or noise over %1 % of it: its "
                                            "picture data is lost or does not fit its header"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the repaired photo decodes at %1x%2, its frame header gives %3x%4"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the sample does not fit this photo: with its header (%1x%2 pixels) the "
                                            "photo's rows come out scrambled"),
    QT_TRANSLATE_NOOP("fennolite::Reasons",
                      "the sample does not fit this photo: its quantization tables are of another quality (the "
                      "photo's colours come out beyond what a picture can hold)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons",
                      "the sample does not fit this photo: its quantization tables are not the photo's (the steps "
                      "between the photo's blocks do not follow their detail)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "a Huffman table of the photo is damaged (it lists a symbol twice): %1"),
    QT_TRANSLATE_NOOP("fennolite::Reasons",
                      "the Huffman tables are lost or damaged and the standard ones do not fit: %1"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the photo's header is broken"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "a Huffman table of the photo is broken"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the photo's frame or scan header is broken"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the photo's scan header names no component of its frame"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "a Huffman table the photo uses is missing"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the photo has no scan"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the photo cannot be read"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "a restart marker of the photo's data is missing"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the photo's data does not decode with its Huffman tables"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the photo's data ends before its last block"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the lower %1 % is lost"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "no damage was found in the photo's structure or data"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "only part of its first scan survives, the photo is blurred"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "only part of the first of its %1 scans survives, the photo is blurred"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "only the first %1 of %2 scans survive, the photo is blurred"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "only the first %1 of %2 scans survive whole, the photo is blurred"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "only %1 of its %2 scans survive, the photo is blurred"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "only %1 of its %2 scans survive whole, the photo is blurred"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "only %1 scans survive, the photo's finer detail is lost (blurred)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "only %1 scans survive whole, the photo's finer detail is lost (blurred)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its coarse detail is lost over the whole photo (the lower 100 %)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its coarse detail is lost over the whole photo"),
    QT_TRANSLATE_NOOP("fennolite::Reasons",
                      "its coarse detail is lost over the whole photo, which is off from row %1 (the lower %2 %)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons",
                      "%1 of its scans survive only above row %2, the photo is blurred below it (the lower %3 %)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons",
                      "%1 of its scans do not decode with their tables, noise lies over the photo"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the lower %1 % is in wrong colours"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "rows %1-%2 of %3 are in wrong colours"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "rows %1-%2 of %3 are lost"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the other picture of its stereo pair"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "picture %1 of its multi-picture index (an HDR gain map or another view)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its picture"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its HDR gain map"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "an auxiliary picture"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its thumbnail"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its EXIF data"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its XMP data"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its ICC profile"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its Photoshop data"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its comment"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its rotation"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "taken from the sample: %1"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its quantization tables"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its frame header"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its Huffman tables"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its restart interval"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its scan header"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "its picture may be decoded with the sample's settings, not its own"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "the sample does not fit this photo: its picture settings are not the "
                                            "photo's (no tile of the picture decodes whole with them)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "item %1 (%2)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "%1 is damaged (tile %2 of %3)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "%1 is damaged (tiles %2 of %3)"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "%1 is damaged or lost"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "%1 is damaged"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "%1 is saved on its own"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "not found in the file: %1"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "sample: %1"),
    QT_TRANSLATE_NOOP("fennolite::Reasons", "%1, %2"),
};

QString ShownReason(const QString& reason)
{
    // The context has to be the one the phrases above are marked with, as Qt looks up a
    // translation by context and source text together.
    return repair::TranslatedReason(reason, "fennolite::Reasons", kReasonPhrases);
}

} // namespace

// Turns a status and the engine's reason into the text of the row's outcome cell. A status without
// a text of its own, such as an output, a queued or an unprocessed row, gives an empty string, and
// ShowOutcome() then leaves the cell blank.
QString RowOutcomeText(int status, const QString& reason)
{
    switch (status) {
    case kRowRepaired: {
        // The engine gives the lower part lost as a number, other losses in
        // words (the lower part's among them).
        bool number = false;
        // Only the success flag of the conversion is wanted here. The reason "37" sets it and
        // gives "Repaired: the lower 37 % is lost"; a reason in words leaves it false and goes
        // through ShownReason().
        reason.toInt(&number);
        // (A photo the repair found no damage in is given back as it was:
        // nothing was repaired.)
        if (reason == QLatin1String(kNoDamageFoundReason))
            return RepairRun::tr("Not changed: %1").arg(ShownReason(reason));
        // The empty reason is tested first: it is no number either, and would otherwise end as
        // "Repaired: " with nothing after the colon.
        return reason.isEmpty() ? RepairRun::tr("Repaired")
               : number         ? RepairRun::tr("Repaired: the lower %1 % is lost").arg(reason)
                                : RepairRun::tr("Repaired: %1").arg(ShownReason(reason));
    }
    case kRowEmpty: return RepairRun::tr("Empty file");
    case kRowNotPhoto: return RepairRun::tr("Not a photo");
    // The three failures share one text. Whether the row also offers a link is decided apart from
    // this, by IsSampleCandidate(): kRowNoOutput gets none.
    case kRowInvalid:
    case kRowNoOutput:
    case kRowSampleTried:
        return reason.isEmpty() ? RepairRun::tr("Not repaired")
                                : RepairRun::tr("Not repaired: %1").arg(ShownReason(reason));
    default: return QString();
    }
}

// Joins two translated halves around the layout's name. OnClickAddReference() calls it with an
// empty layout for the first showing and again with the label once the slices are counted. The odd
// spacing inside the halves is part of the keys their translations are found by, so a change there
// needs the translation files changed too.
QString HeicIntroduction(const QString& layout)
{
    return QCoreApplication::translate(
               "fennolite::BrowseRepairDlg",
               "Advance Repair\n\nUse this option to repair severely damaged HEIC image. \nClick "
               "Next to add a ' sample HEIC image")
           + QLatin1Char(' ') + layout + QStringLiteral(" '")
           + QCoreApplication::translate(
               "fennolite::BrowseRepairDlg",
               " of the same format.The sample and the damaged HEIC remain unchanged during repair process.");
}

// Builds the lasting dialogs, fills the callables through which the run asks its questions, and
// wires the thread and both screens to the slots. The run is a child of the window, so the
// window's destruction takes it along. The slots reach the questions and messages through the
// callables, so one that is replaced must keep the same meaning of its answers.
RepairRun::RepairRun(BrowseRepairDlg* window, RepairPage* page) : QObject(window), m_window(window), m_page(page)
{
    setObjectName(QStringLiteral("RepairRun"));
    // This scale serves the three dialogs that are built once. The callables below ask the window
    // for its scale each time they build a box.
    const float s = window->WindowScale();
    m_backDialog = new BackApplicationDlg(s, window);
    m_stopDialog = new StopDlg(s, CurrentLanguageCode(), window);
    m_sampleDialog = new ReferenceFileDlg(s, window);
    m_workFolder = window->workFolder;

    // The dialog is centred again at each question, since the window may have been moved since the
    // last one. True means that the pass is to be stopped.
    confirmStop = [this] {
        repair::CenterWidgetInRect(m_stopDialog, m_window->geometry());
        return m_stopDialog->Ask();
    };
    confirmBack = [this] {
        repair::CenterWidgetInRect(m_backDialog, m_window->geometry());
        return m_backDialog->Ask();
    };
    showMessage = [this](const QString& title, const QString& text, bool failure) {
        repairFinishDialog box(m_window->WindowScale(), CurrentLanguageCode(), m_window);
        box.ShowMessage(title, text);
        if (failure)
            box.UseFailureIcon();
        repair::CenterWidgetInRect(&box, m_window->geometry());
        // exec() runs an event loop of its own, so signals queued by the thread are still handled
        // while the box is open. A caller therefore has to have its state in order before it shows
        // a message.
        box.exec();
    };
    chooseFolder = [](QWidget* parent) {
        // At the $HOME the program was started with, as Qt's own dialogs.
        return QFileDialog::getExistingDirectory(parent, tr("Select Folder"), QDir::homePath(),
                                                 QFileDialog::ShowDirsOnly | repair::kFileDialogOptions);
    };
    askFolderExists = [this](const QString& parent, const QString& name, QString* renameTo) {
        // The question and its answer travel through g_photoRepair: the fields are filled before
        // the dialog is built and read after exec() has returned.
        g_photoRepair.strSaveParentFolder = parent;
        g_photoRepair.strSaveFolderName = name;
        g_photoRepair.strRepairWorkFolder = m_workFolder;
        FolderExist dlg(m_window->WindowScale(), CurrentLanguageCode(), m_window);
        repair::CenterWidgetInRect(&dlg, m_window->geometry());
        dlg.exec();
        // renameTo is written in the Rename case alone. For the other two answers the caller's
        // string stays as it was.
        if (g_photoRepair.nFolderRenameChosen) {
            *renameTo = g_photoRepair.strSaveFolderName;
            return FolderAnswer::Rename;
        }
        // Anything but Rename or Overwrite (Cancel, Escape, a closed window)
        // saves nothing.
        return g_photoRepair.nOverwriteChosen && !g_photoRepair.nFolderDialogCancelled ? FolderAnswer::Overwrite
                                                                                       : FolderAnswer::Cancel;
    };
    askFileExists = [this](const QString& name, const QString& destination) {
        AlreadyExistFileDlg dlg(m_window->WindowScale(), nullptr);
        // The number given to the dialog covers the output rows of the whole list, checked or not,
        // and not just those being saved.
        int outputs = 0;
        for (QTreeWidgetItem* item : AllItems(m_page->repairList))
            outputs += StatusOf(item) == kRowOutput ? 1 : 0;
        dlg.PrepareForFile(name, destination, outputs);
        repair::CenterWidgetInRect(&dlg, m_window->geometry());
        dlg.exec();
    };
    showSaved = [this](const QString& folder) {
        SavingFinishDlg dlg(m_window->WindowScale(), folder, m_window);
        repair::CenterWidgetInRect(&dlg, m_window->geometry());
        dlg.exec();
    };
    runSampleDialogs = [this](AdvancedRepairDlg* intro) {
        repair::CenterWidgetInRect(intro, m_window->geometry());
        intro->exec();
    };

    // The path, the mode and the box are read at the moment of the press, so the pass gets what
    // the dialog shows then.
    connect(m_sampleDialog->RefRepairBtn, &QPushButton::clicked, this, [this] {
        ReferenceRepairProcess(m_sampleDialog->samplePath, m_sampleDialog->heicMode,
                               m_sampleDialog->refe_CheckBox->isChecked());
    });

    // Under Qt's automatic connection a signal emitted on the worker thread is queued for the
    // thread this object lives in. The slots below may therefore touch widgets directly, and they
    // run in the order the signals were sent.
    connect(&m_thread, &QRepairThread::ShowProgressLabel, this, &RepairRun::OnShowProgresslabel);
    connect(&m_thread, &QRepairThread::RowStatusChanged, this, &RepairRun::OnRowStatus);
    connect(&m_thread, &QRepairThread::OutputAdded, this, &RepairRun::OnOutputAdded);
    connect(&m_thread, &QRepairThread::setCustomButton, this, &RepairRun::OnsetCustomButton);
    connect(&m_thread, &QRepairThread::PassFinished, this, &RepairRun::OnPassFinished);
    // The thread reports the pass's end and then winds down: a row clicked
    // meanwhile leaves Save disabled, so its state is taken again once the
    // thread has ended.
    connect(&m_thread, &QThread::finished, this, [this] {
        // If the report of the pass's end has not been handled yet, nothing is done here:
        // OnCompletionMsgBox() sets the Save button itself when the report arrives.
        if (m_passDone)
            UpdateSaveButton();
    });
    connect(&m_thread, &QRepairThread::ProcessCompleted, this, &RepairRun::SwitchToOriginalState);
    connect(&m_thread, &QRepairThread::AbortProcess, this, &RepairRun::OnAbortProcess);

    connect(window->StartRepairFilesBtnN, &QPushButton::clicked, this, &RepairRun::OnSaveWindow);
    connect(page->StopRepairProcessBtn, &QPushButton::clicked, this, &RepairRun::StopProcess);
    connect(page->SaveRepairBtn, &QPushButton::clicked, this, &RepairRun::SaveImage);
    connect(page->BackBtn, &QPushButton::clicked, this, &RepairRun::OnClickedBackBtn);
    // However the boxes change (a click, Space, their accessible Toggle), the
    // rows follow; the run's own changes of them are quiet.
    connect(page->checkBox1_2, &QCheckBox::stateChanged, this,
            [this](int state) { OnSaveCheckBoxbtnClicked(state != Qt::Unchecked); });
    connect(page->ThumbChkbx, &QCheckBox::toggled, this, &RepairRun::OnThumbnailHideChkBox);
    connect(page->repairList, &QTreeWidget::itemClicked, this, &RepairRun::OnItemClicked);
    // By the keyboard: the row the arrows move to shows its preview, and
    // Return on a row is its click (a pointer's double click is two clicks
    // already).
    connect(page->repairList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now) {
        // The item is null when the list is cleared. A pressed mouse button means that a click is
        // under way, which itemClicked answers with its own preview, and without the focus the
        // current row was not moved by the arrow keys.
        if (now && QApplication::mouseButtons() == Qt::NoButton && m_page->repairList->hasFocus())
            ShowPreviewOf(now);
    });
    connect(page->repairList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int column) {
        if (QApplication::mouseButtons() == Qt::NoButton)
            OnItemClicked(item, column);
    });
    connect(page->CloseBtn_2, &QPushButton::clicked, window, &BrowseRepairDlg::CloseApplication);
    connect(page->MinimiseBtn_2, &QPushButton::clicked, window, &QWidget::showMinimized);
    connect(page->AbutBtn_2, &QPushButton::clicked, window, &BrowseRepairDlg::aboutRequested);
    connect(page->UpdateBtn_2, &QPushButton::clicked, window, &BrowseRepairDlg::updateRequested);
    // The filter sees the window's events before the window does; eventFilter() uses this for
    // Escape, Close and LanguageChange.
    window->installEventFilter(this);
    ShowPlaceholder(false);
}

RepairRun::~RepairRun()
{
    // A layout count still running ends before the run goes (it is short:
    // one walk of the photo's boxes).
    for (const QPointer<QThread>& w : m_layoutWorkers)
        if (w)
            w->wait();
    // A pass still running stops at its next look at the flag.
    if (m_thread.isRunning()) {
        // The request has to come before wait(), which would otherwise block until the pass had
        // gone through its remaining photos.
        m_thread.RequestStop();
        m_thread.wait();
        // The flag belongs to EngineState() and not to this object, so it is cleared here and not
        // left set after the run is gone.
        EngineState().nAbortRequested.store(0);
    }
}

// The folder is kept twice, here for saving and for the clean-up in OnClickedBackBtn(), and in the
// thread for the pass. Setting both together keeps the saver looking where the thread writes.
void RepairRun::SetWorkFolder(const QString& folder)
{
    m_workFolder = folder;
    m_thread.SetWorkFolder(folder);
}

QString RepairRun::WorkFolder() const
{
    return m_workFolder;
}

bool RepairRun::PassRunning() const
{
    // A pass is over when both are true: the thread has ended and its report has been handled. The
    // thread may end while PassFinished still waits in the event queue, or the report may be shown
    // while the thread is winding down. Testing one of the two would let a new pass begin in that
    // gap.
    return m_thread.isRunning() || !m_passDone;
}

// An output counts as unsaved until SaveImage() has marked it with kSavedRole. One that the user
// unchecked or chose to skip while saving has no mark and still counts.
bool RepairRun::HasUnsavedResults() const
{
    for (QTreeWidgetItem* item : AllItems(m_page->repairList))
        if (StatusOf(item) == kRowOutput && !item->data(kColName, kSavedRole).toBool())
            return true;
    return false;
}

bool RepairRun::eventFilter(QObject* watched, QEvent* event)
{
    // Escape that reaches the window itself neither closes nor hides it
    // (the dialog's own handling would end the program without a question).
    if (watched == m_window && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return true;
    // Closing during a pass stops the pass first (after asking), so that the
    // work folder is not removed under the engine's writes.
    if (watched == m_window && event->type() == QEvent::Close && PassRunning()) {
        if (!confirmStop()) {
            // Both steps are needed: ignore() tells the caller that the close was refused, and
            // returning true keeps the window's own close handling from running.
            event->ignore();
            return true;
        }
        // wait() holds the window's thread until the worker has ended. The event is then passed
        // on, so the window closes with no writer left in the work folder.
        m_thread.RequestStop();
        m_thread.wait();
    }
    // The page's fixed texts and the texts that depend on the run are set separately, by
    // Retranslate() and RetranslateState(). The event is not consumed, so the window still handles
    // it itself.
    if (watched == m_window && event->type() == QEvent::LanguageChange) {
        m_window->SetLanguageCode(CurrentLanguageCode());
        m_page->Retranslate();
        RetranslateState();
        m_page->ApplyLanguageGeometry();
    }
    return QObject::eventFilter(watched, event);
}

// Sets again, in the current language, the texts that depend on how far the run has come. They are
// made anew from the kept state, such as m_passDone, the end of the last pass and each row's
// status and reason, and never from the text now on screen.
void RepairRun::RetranslateState()
{
    if (m_passDone) {
        m_page->label->setText(EndLabel());
        m_page->label_7->setText(tr("Click on the 'Save Repaired Files' to save all your repaired photos. Click the "
                                    "file to preview it. "));
    } else {
        m_page->label->setText(tr("Repairing selected photos"));
        m_page->label_7->setText(tr("This may take a while, depending on the number of photos and their file size. "
                                    "Please wait while the process is completed."));
    }
    for (const RowButton& rb : m_rowButtons) {
        QTreeWidgetItem* item = ItemOfId(rb.id);
        if (!item || !rb.button->isVisible())
            continue;
        if (StatusOf(item) == kRowNotProcessed)
            SetStoppedLook(rb.button);
        else if (IsSampleCandidate(StatusOf(item)))
            SetLinkLook(rb.button, PassRunning());
        ShowOutcome(item);
    }
    // The name of the action is stored in the item as finished text, so a change of language does
    // not reach it by itself.
    for (QTreeWidgetItem* item : AllItems(m_page->repairList))
        if (StatusOf(item) == kRowOutput)
            item->setData(kColName, repair::kRowPressNameRole, tr("Preview"));
    if (m_page->Preview_Label->isVisible())
        ShowPlaceholder(false);
}

// Finds a photo's row by its id, or gives null when the list no longer holds it. Rows are
// remembered by id and not by pointer, because clear() deletes the items. Output rows are not
// searched: they carry no id.
QTreeWidgetItem* RepairRun::ItemOfId(unsigned id) const
{
    QTreeWidget* list = m_page->repairList;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(kColId).toUInt() == id)
            return list->topLevelItem(i);
    return nullptr;
}

// Translates the thread's row index into a list item through the ids noted by StartPass(). In a
// first pass index 2 leads to m_passIds[2], which is 10002, and so to the third row. An index out
// of range or a row that is gone gives null, and the slots then drop the report.
QTreeWidgetItem* RepairRun::ItemOfRow(int passRow) const
{
    if (passRow < 0 || passRow >= m_passIds.size())
        return nullptr;
    return ItemOfId(m_passIds[passRow]);
}

// Writes the outcome of a photo's row where it can be seen. It reads the status, the reason and
// the button's state, so callers set those first and call it last. Output rows are left alone:
// their type column holds the output's own type.
void RepairRun::ShowOutcome(QTreeWidgetItem* item)
{
    if (!item || item->text(kColTop) != QLatin1String("1"))
        return;
    const QString text = RowOutcomeText(StatusOf(item), item->data(kColName, kReasonRole).toString());
    // The view shows every widget it holds when it lays them out, hidden or
    // not: a link is one that has its text.
    RowButton* rb = ButtonOfId(item->text(kColId).toUInt());
    const bool link = rb && !rb->button->isHidden() && !rb->button->text().isEmpty();
    // The link lies over this same cell on a transparent background, so text in the cell would
    // show through it. With a link the outcome moves to the tool tip and the accessible text: a
    // row without a repair shows "Advance Repair" and tells "Not repaired: ..." only there.
    item->setText(kColType, link ? QString() : text);
    item->setData(kColType, Qt::AccessibleTextRole, link && !text.isEmpty() ? QVariant(text) : QVariant());
    item->setToolTip(kColType, text);
    // The button covers the cell and gets the mouse in its place, so it needs the tool tip as
    // well.
    if (rb)
        rb->button->setToolTip(link ? text : QString());
}

// Words the end of the last pass from the fields OnCompletionMsgBox() sets. It is kept as a method
// because the same line is needed again after a change of language.
QString RepairRun::EndLabel() const
{
    if (m_endStopped)
        return tr("Repair process stopped.");
    // The test for more than zero matters: after an ordinary pass both counts are 0 and equal, and
    // that is no failure. One failure of one photo gives the short text, two of five give "failed
    // for 2 of 5 photos".
    if (m_sampleFailed > 0 && m_sampleFailed == m_sampleTotal)
        return tr("Repair with the sample failed.");
    if (m_sampleFailed > 0)
        return tr("Repair with the sample failed for %1 of %2 photos.").arg(m_sampleFailed).arg(m_sampleTotal);
    return tr("Repair process completed.");
}

// The pointer leads into m_rowButtons and holds only until that list is next changed. Null means
// that the id has no button.
RowButton* RepairRun::ButtonOfId(unsigned id)
{
    for (RowButton& rb : m_rowButtons)
        if (rb.id == id)
            return &rb;
    return nullptr;
}

// Makes a row's button look like a link: grey while a pass runs, blue when it can be used.
// OnCompletionMsgBox() calls it again at the end of the pass to turn grey links blue.
void RepairRun::SetLinkLook(repair::CustomButton* b, bool running)
{
    b->setFont(FormFont(10, QFont::Normal, true));
    repair::SetButtonTextColour(b, running ? Qt::gray : Qt::blue);
    b->setStyleSheet(QStringLiteral("Text-align:left;background:transparent;color:%1;")
                         .arg(running ? QStringLiteral("gray") : QStringLiteral("blue")));
    b->setText(tr("Advance Repair"));
    b->setAccessibleName(tr("Advance Repair"));
    b->show();
    // The button is enabled even when it is grey. It is PassRunning() in OnClickAddReference()
    // that refuses a press during a pass, not the button's state.
    b->setEnabled(true);
}

// Marks a photo that a stopped pass did not reach. The button serves as a red label here and is
// disabled, so it takes no press.
void RepairRun::SetStoppedLook(repair::CustomButton* b)
{
    b->setFont(FormFont(10, QFont::Normal, true));
    repair::SetButtonTextColour(b, Qt::red);
    b->setStyleSheet(QStringLiteral("text-align: left;color:red;"));
    b->setText(tr("Aborted"));
    b->setAccessibleName(tr("Aborted"));
    b->show();
    b->setEnabled(false);
}

// Empties the preview area and puts a line of text in its place. ShowPreviewOf() reverses this by
// hiding the label and drawing into the view; heic picks the text for a photo that is there but
// could not be loaded as an image.
void RepairRun::ShowPlaceholder(bool heic)
{
    QGraphicsView* view = m_page->graphicsView;
    // The view may have no scene yet, as when the constructor calls this before anything was
    // drawn.
    if (view->scene())
        view->scene()->clear();
    view->hide();
    m_page->Preview_Label->setText(heic ? tr("The preview of this HEIC file is not supported.")
                                        : tr("Click a repaired file to preview it."));
    m_page->Preview_Label->show();
    m_page->Preview_Label->raise();
}

// Starts a first pass: copies the checked photos of the first screen into a fresh repair list,
// gives each row an id and a button, and goes on to RepairFilesProcess(). The results of an
// earlier pass are dropped.
void RepairRun::OnSaveWindow()
{
    if (PassRunning())
        return;
    QTreeWidget* photos = m_window->photoList;
    QTreeWidget* list = m_page->repairList;
    const float s = m_window->WindowScale();
    // Ids start again at 10000 because the rows that had them are removed right below. An item
    // without an id reads as 0, so it cannot be mistaken for a row.
    m_nextButtonId = 10000;
    m_repairRowCount = 0;
    // clear() also deletes the buttons the view holds for the rows. The pointers in m_rowButtons
    // are dead from then on, so that list is emptied next, before anything looks up a button.
    list->clear();
    m_rowButtons.clear();
    const QString code = CurrentLanguageCode();
    static const QStringList kWide = {QStringLiteral("DE"), QStringLiteral("FR"), QStringLiteral("IT"),
                                      QStringLiteral("ES"), QStringLiteral("CN"), QStringLiteral("DU")};
    // The wider value makes room for the longer link text of the listed languages, and the
    // column's width less 2 is the upper limit. If 180 scales to 180 and the column is 150 wide,
    // the button gets 148.
    const int linkWidth = std::min(Scale(kWide.contains(code) ? 180 : 110, s), list->columnWidth(kColType) - 2);
    for (int i = 0; i < photos->topLevelItemCount(); ++i) {
        QTreeWidgetItem* photo = photos->topLevelItem(i);
        if (photo->checkState(0) != Qt::Checked)
            continue;
        auto* item = new QTreeWidgetItem(list);
        item->setText(kColName, photo->text(0));
        item->setIcon(kColName, photo->icon(0));
        item->setCheckState(kColName, Qt::Checked);
        item->setText(kColPath, photo->text(1));
        item->setToolTip(kColName, photo->text(1));
        item->setText(kColId, QString::number(m_nextButtonId));
        item->setText(kColTop, QStringLiteral("1"));
        for (int c = 0; c <= 5; ++c)
            item->setSizeHint(c, QSize(Scale(20, s), Scale(20, s)));
        auto* button = new repair::CustomButton(list);
        button->setFlat(true);
        button->setMouseTracking(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(linkWidth, Scale(20, s));
        button->ID = m_nextButtonId;
        // The button has no text until it becomes a link or a stop mark, so it is given a name
        // with the photo's own in it to tell the rows apart.
        button->setAccessibleName(tr("Row action of %1").arg(photo->text(0)));
        // The view takes ownership of the button here and deletes it with its row; m_rowButtons
        // only refers to it.
        list->setItemWidget(item, kColType, button);
        m_rowButtons.append({m_nextButtonId, photo->text(0), button});
        connect(button, &repair::CustomButton::MousePressed, this, &RepairRun::OnClickAddReference);
        ++m_nextButtonId;
        ++m_repairRowCount;
    }
    // With no photo checked the first screen stays as it is, and no thread is started.
    if (m_repairRowCount == 0)
        return;
    m_page->ShowLabl->show();
    m_page->SelectAll_labl->setEnabled(false);
    m_page->checkBox1_2->setEnabled(false);
    m_page->UpdateBtn_2->setEnabled(false);
    // New outputs are added visible, so the box has to start checked to agree with them. It is set
    // quietly, which keeps OnThumbnailHideChkBox() from running.
    repair::SetCheckedQuietly(m_page->ThumbChkbx, Qt::Checked);
    m_page->ThumbChkbx->setEnabled(false);
    list->setEnabled(false);
    RepairFilesProcess();
}

// Brings up the results page in its running state, with Stop in place of Save and without a way
// back. StartPass() calls it for first and sample passes alike; OnCompletionMsgBox() undoes it.
void RepairRun::DisplaySavedItems()
{
    m_window->frame->hide();
    ShowPlaceholder(false);
    m_page->frame2->show();
    m_page->frame2->raise();
    m_page->SaveRepairBtn->hide();
    m_page->StopRepairProcessBtn->show();
    m_page->StopRepairProcessBtn->setEnabled(true);
    // Repair, which had the keyboard, is gone: Stop takes it, not the next
    // stop of the ring (the title's Minimize).
    m_page->StopRepairProcessBtn->setFocus(Qt::OtherFocusReason);
    m_page->progressBar->show();
    m_page->BackBtn->setEnabled(false);
}

// Prepares a pass without a sample. Both sample modes are set to 0 before the thread starts, so a
// mode left from an earlier sample pass has no effect on this one.
void RepairRun::RepairFilesProcess()
{
    m_window->AddFilesBtnN->hide();
    m_window->RemovFileBtnN->hide();
    m_window->StartRepairFilesBtnN->hide();
    m_samplePass = false;
    EngineState().nJpegSampleMode = 0;
    EngineState().nHeicSampleMode = 0;
    m_page->label_RepairFileName->show();
    m_page->label_RepairFileName->clear();
    m_page->Percnt_Label->show();
    m_page->Percnt_Label->clear();
    StartPass();
    // StartPass() resets the bar's value but not its range, so the caller sets the range for its
    // own kind of pass: a step for each row here, one for each queued photo in
    // ReferenceRepairProcess().
    m_page->progressBar->setRange(0, m_repairRowCount);
}

// Copies the photos' rows, in list order, into plain values for the thread, which then needs no
// access to the widgets. The position in the result is the row index that the thread's signals
// carry back.
QVector<RepairRow> RepairRun::CurrentRows() const
{
    QVector<RepairRow> rows;
    QTreeWidget* list = m_page->repairList;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        RepairRow row;
        row.id = int(item->text(kColId).toUInt());
        row.name = item->text(kColName);
        row.path = item->text(kColPath);
        row.checked = item->checkState(kColName) == Qt::Checked;
        // A status that was never set reads as 0 and is handed on as kRowNotProcessed. In a sample
        // pass the rows keep the status their last pass gave them.
        row.status = StatusOf(item) ? StatusOf(item) : kRowNotProcessed;
        rows << row;
    }
    return rows;
}

// The part common to both kinds of pass: takes the snapshot, resets the progress, shows the
// running state and starts the thread. The modes, the queue and the stop flag have to be set
// before the call.
void RepairRun::StartPass()
{
    const QVector<RepairRow> rows = CurrentRows();
    // The ids are noted in the same order as the rows given to the thread; ItemOfRow() depends on
    // the two matching.
    m_passIds.clear();
    for (const RepairRow& row : rows)
        m_passIds << unsigned(row.id);
    m_progress = 0;
    // This is cleared before the thread starts, so PassRunning() holds from here until the report
    // has been handled, even if the thread ends at once.
    m_passDone = false;
    m_page->label->setText(tr("Repairing selected photos"));
    m_page->label_7->setText(tr("This may take a while, depending on the number of photos and their file size. Please "
                                "wait while the process is completed."));
    m_page->progressBar->reset();
    m_page->progressBar->setValue(0);
    DisplaySavedItems();
    m_page->repairList->setEnabled(false);
    m_page->UpdateBtn_2->setEnabled(false);
    m_thread.SetRows(rows);
    m_thread.StartRepair();
}

// Starts a pass with a sample, for the row whose link was pressed or for the failed rows together.
// OnClickAddReference() has put that row's id into PassState() before the sample dialog could be
// used.
void RepairRun::ReferenceRepairProcess(const QString& samplePath, bool heic, bool forAllFailed)
{
    // One pass at a time; the sample dialog's Repair is refused meanwhile.
    if (PassRunning() || samplePath.isEmpty())
        return;
    m_sampleDialog->close();
    // A request left from an earlier stop would end this pass at its first look at the flag.
    EngineState().nAbortRequested.store(0);
    RepairPassState& pass = PassState();
    pass.strSampleFilePath = samplePath;
    // Only a JPEG sample can be used for the failed rows together. With a HEIC sample the box is
    // ignored and just the chosen row is queued.
    pass.nQueueFailedRows = !heic && forAllFailed ? 1 : 0;
    EngineState().nJpegSampleMode = heic ? 0 : 1;
    EngineState().nHeicSampleMode = heic ? 1 : 0;
    m_samplePass = true;
    // These are the photos OnCompletionMsgBox() will judge. They are noted before the pass,
    // because a photo that gets repaired is no longer a candidate and could not be found by its
    // status afterwards.
    m_sampleIds.clear();
    if (pass.nQueueFailedRows) {
        for (const RepairRow& row : CurrentRows())
            if (IsSampleCandidate(row.status))
                m_sampleIds << unsigned(row.id);
    } else {
        m_sampleIds << unsigned(pass.nSampleRowId);
    }
    if (QTreeWidgetItem* item = ItemOfId(unsigned(pass.nSampleRowId)))
        m_thread.SetSampleQueue({item->text(kColPath)});
    else
        m_thread.SetSampleQueue({});
    // This is the number of steps on the progress bar. With five rows, three of them candidates,
    // the choice for all failed rows gives 3 and the single row gives 1.
    int queued = 1;
    if (pass.nQueueFailedRows) {
        queued = 0;
        for (const RepairRow& row : CurrentRows())
            queued += IsSampleCandidate(row.status) ? 1 : 0;
    }
    m_page->label_RepairFileName->hide();
    m_page->Percnt_Label->hide();
    m_page->ShowLabl->setEnabled(false);
    m_page->ThumbChkbx->setEnabled(false);
    m_page->SelectAll_labl->setEnabled(false);
    m_page->checkBox1_2->setEnabled(false);
    m_window->UpdateBtn->setEnabled(false);
    StartPass();
    m_page->progressBar->setRange(0, queued);
}

void RepairRun::OnShowProgresslabel(const QString& progress, const QString& percent)
{
    m_page->label_RepairFileName->setText(progress);
    m_page->Percnt_Label->setText(percent);
    // Each report counts as one step. A QProgressBar ignores a value above its maximum, so the
    // count is capped and extra reports leave the bar full.
    m_page->progressBar->setValue(std::min(++m_progress, m_page->progressBar->maximum()));
}

// Takes over the result of one photo while the pass is still running. The status and the reason
// are stored before ShowOutcome(), which reads both from the item.
void RepairRun::OnRowStatus(int row, int status, const QString& reason)
{
    QTreeWidgetItem* item = ItemOfRow(row);
    if (!item)
        return;
    SetStatus(item, status);
    item->setData(kColName, kReasonRole, reason);
    if (status == kRowRepaired) {
        if (RowButton* rb = ButtonOfId(m_passIds[row])) {
            // The text is emptied as well as the button hidden, since ShowOutcome() takes a button
            // with text for a link and would then leave the cell blank.
            rb->button->setText(QString());
            rb->button->hide();
            rb->button->setEnabled(false);
        }
    }
    ShowOutcome(item);
}

// Adds an output as a checked child of its photo's row. The child gets neither an id nor the top
// mark, which keeps it out of the searches meant for photos. Its path, kept in the item's data, is
// what the preview loads and what saving copies from.
void RepairRun::OnOutputAdded(const RepairOutput& output)
{
    QTreeWidgetItem* parent = ItemOfRow(output.row);
    if (!parent)
        return;
    const float s = m_window->WindowScale();
    auto* child = new QTreeWidgetItem(parent);
    child->setText(kColName, output.name);
    child->setCheckState(kColName, Qt::Checked);
    child->setText(kColType, output.type);
    child->setText(kColResolution, output.resolution);
    SetStatus(child, kRowOutput);
    child->setData(kColName, kOutputPathRole, output.path);
    // A click on an output previews it; assistive technology offers it as
    // the row's Preview.
    child->setData(kColName, repair::kRowPressNameRole, tr("Preview"));
    child->setToolTip(kColName, output.name);
    child->setIcon(kColName, parent->icon(kColName));
    for (int c = 0; c <= 3; ++c)
        child->setSizeHint(c, QSize(Scale(20, s), Scale(20, s)));
    parent->setExpanded(true);
}

void RepairRun::OnsetCustomButton(int row)
{
    // The row is looked up by the pass's own index: an index past the
    // list (a list changed meanwhile) changes nothing.
    if (row < 0 || row >= m_passIds.size())
        return;
    if (RowButton* rb = ButtonOfId(m_passIds[row])) {
        // The link is shown in grey because the pass still runs; OnCompletionMsgBox() makes it
        // blue.
        SetLinkLook(rb->button, true);
        ShowOutcome(ItemOfId(rb->id));
    }
}

// Settles the boxes of the list and then shows the result. The rows sent along are not used, since
// their states have already arrived one by one through OnRowStatus().
void RepairRun::OnPassFinished(const QVector<RepairRow>&)
{
    // This has to be set first, since the steps after it, and the message box with its own event
    // loop, rely on the pass counting as reported.
    m_passDone = true;
    for (QTreeWidgetItem* item : AllItems(m_page->repairList)) {
        const int status = StatusOf(item);
        // KeepsNoBox() is also true for a queued row, so that status is taken out again here: a
        // row still waiting for a sample keeps its box.
        if (item->text(kColTop) == QLatin1String("1") && KeepsNoBox(status) && status != kRowSampleQueued) {
            item->setText(kColResolution, QString());
            RemoveCheckBox(item);
            m_hasFinishedRows = true;
        } else if (!m_samplePass && item->data(kColName, Qt::CheckStateRole).isValid()) {
            // After a first pass the remaining boxes are checked. After a sample pass they stay as
            // they are, so outputs the user had unchecked earlier are not selected again.
            item->setCheckState(kColName, Qt::Checked);
        }
    }
    OnCompletionMsgBox();
}

// Shows how the pass ended: works out the outcome, tells the user, and then takes the page from
// its running state to the results. The message blocks until it is closed, so the controls and the
// links change only after that.
void RepairRun::OnCompletionMsgBox()
{
    // A stopped pass is not called complete: the photos it did not reach
    // stay unrepaired, the ones before the stop are kept.
    const bool stopped = EngineState().nAbortRequested.load() != 0;
    // A sample pass that left a photo it tried unrepaired is no completion.
    m_endStopped = stopped;
    m_sampleTotal = m_sampleFailed = 0;
    QStringList failures;
    // For other passes both counts stay 0, and EndLabel() then reports completion or a stop. A
    // photo whose row is gone is counted neither as tried nor as failed.
    if (m_samplePass && !stopped) {
        for (unsigned id : m_sampleIds) {
            QTreeWidgetItem* item = ItemOfId(id);
            if (!item)
                continue;
            ++m_sampleTotal;
            if (StatusOf(item) == kRowRepaired)
                continue;
            ++m_sampleFailed;
            const QString reason = item->data(kColName, kReasonRole).toString();
            failures << (reason.isEmpty() ? item->text(kColName)
                                          : item->text(kColName) + QStringLiteral(": ") + ShownReason(reason));
        }
    }
    ShowPlaceholder(false);
    m_page->label_7->setText(
        tr("Click on the 'Save Repaired Files' to save all your repaired photos. Click the file to preview it. "));
    // EndLabel() uses the stop mark and the two counts, so it can be asked only now that they are
    // set.
    m_page->label->setText(EndLabel());
    if (stopped) {
        showMessage(tr("Repair Stopped"),
                    tr("Repair process stopped.\n\nThe photos repaired before the stop are listed and can be saved."),
                    false);
    } else if (m_sampleFailed > 0) {
        showMessage(tr("Repair Failed"), EndLabel() + QStringLiteral("\n\n") + failures.join(QLatin1Char('\n')), true);
    } else {
        showMessage(tr("Repair Complete"),
                    tr("Repair process completed.\n\nThumbnails are listed as 'filename_Tx' if "
                       "available.\nThumbnails are small sized images of large JPEGs."),
                    false);
    }
    m_page->SelectAll_labl->setEnabled(true);
    m_page->checkBox1_2->setEnabled(true);
    // The change must be quiet: otherwise the box's signal would run OnSaveCheckBoxbtnClicked()
    // and check rows that the user had left unchecked.
    repair::SetCheckedQuietly(m_page->checkBox1_2, Qt::Checked);
    m_page->progressBar->hide();
    m_page->label_RepairFileName->hide();
    m_page->Percnt_Label->hide();
    m_page->StopRepairProcessBtn->hide();
    m_page->repairList->setEnabled(true);
    m_page->SaveRepairBtn->show();
    // The keyboard goes on at the results (Stop, which had it, is gone).
    m_page->repairList->setFocus(Qt::OtherFocusReason);
    EngineState().nJpegSampleMode = 0;
    m_page->BackBtn->setEnabled(true);
    m_page->ShowLabl->setEnabled(true);
    m_page->ThumbChkbx->setEnabled(true);
    m_page->UpdateBtn_2->setEnabled(true);
    m_window->UpdateBtn->setEnabled(true);
    QTreeWidget* list = m_page->repairList;
    // Gives each row's button its final form by status: a usable link for a photo that a sample
    // may help, nothing for one that is finished, and the red mark for one that was not reached.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        RowButton* rb = ButtonOfId(item->text(kColId).toUInt());
        if (!rb)
            continue;
        const int status = StatusOf(item);
        if (IsSampleCandidate(status)) {
            SetLinkLook(rb->button, false);
        } else if (EndsWithoutLink(status)) {
            rb->button->setText(QString());
            rb->button->hide();
            rb->button->setEnabled(false);
        } else if (status == kRowNotProcessed) {
            SetStoppedLook(rb->button);
        }
        ShowOutcome(item);
    }
    UpdateSaveButton();
    // The signal comes last, so a receiver finds the page, the links and the Save button in their
    // final state.
    emit passShown();
}

// Save is offered as soon as one output is checked. Checked photo rows do not count, since
// SaveImage() saves outputs only.
void RepairRun::UpdateSaveButton()
{
    bool anyChecked = false;
    for (QTreeWidgetItem* item : AllItems(m_page->repairList))
        anyChecked |= StatusOf(item) == kRowOutput && item->checkState(kColName) == Qt::Checked;
    m_page->SaveRepairBtn->setEnabled(anyChecked);
}

// Puts the page's controls back to their state outside a pass. The rows, their links and the
// choice of whether Save is enabled are not touched; ProcessCompleted and OnAbortProcess() both
// lead here.
void RepairRun::SwitchToOriginalState()
{
    m_page->repairList->setEnabled(true);
    m_page->progressBar->hide();
    m_page->label_RepairFileName->hide();
    m_page->SaveRepairBtn->show();
    m_page->StopRepairProcessBtn->hide();
    m_page->BackBtn->setEnabled(true);
    m_page->AbutBtn_2->setEnabled(true);
    m_page->Percnt_Label->hide();
    m_page->HelpBtn_2->setEnabled(true);
    m_page->UpdateBtn_2->setEnabled(true);
}

void RepairRun::OnAbortProcess()
{
    // The wish to treat the failed rows together ends with the stopped pass and is not carried
    // into the next one.
    PassState().nQueueFailedRows = 0;
    SwitchToOriginalState();
    QTreeWidget* list = m_page->repairList;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        RowButton* rb = ButtonOfId(item->text(kColId).toUInt());
        const int status = StatusOf(item);
        if (IsSampleCandidate(status)) {
            // A queued row is still a sample candidate, so OnClickAddReference() goes on accepting
            // its link. RowOutcomeText() has no text for this status, so ShowOutcome() leaves no
            // outcome beside the link.
            SetStatus(item, kRowSampleQueued);
        } else if (rb && EndsWithoutLink(status)) {
            rb->button->setText(QString());
            rb->button->hide();
            rb->button->setEnabled(false);
        }
        ShowOutcome(item);
    }
    m_page->checkBox1_2->setEnabled(true);
    m_page->SelectAll_labl->setEnabled(true);
    m_page->ShowLabl->setEnabled(true);
    EngineState().nAbortRequested.store(0);
}

void RepairRun::StopProcess()
{
    if (!PassRunning())
        return;
    // Yes asks the pass to stop; it ends by itself at its next look at the
    // flag, and its report sets the stopped state.
    if (confirmStop())
        m_thread.RequestStop();
}

// Answers a press on a row's link: notes the row, introduces the sample repair in a text that fits
// the file type, and runs the dialogs. The pass itself is started by the sample dialog's own
// button, through ReferenceRepairProcess().
void RepairRun::OnClickAddReference(unsigned id)
{
    // A press while a pass runs is refused: a second pass waits for none.
    if (PassRunning())
        return;
    EngineState().nAbortRequested.store(0);
    ShowPlaceholder(false);
    QTreeWidgetItem* item = ItemOfId(id);
    // The id may belong to a row that has gone, or the photo may have been repaired since; in both
    // cases the press has no effect.
    if (!item || !IsSampleCandidate(StatusOf(item)))
        return;
    PassState().nSampleRowId = int(id);
    const QString damaged = item->text(kColPath);
    const QString suffix = QFileInfo(damaged).suffix();
    auto* intro = new AdvancedRepairDlg(m_window->WindowScale(), m_sampleDialog, m_window);
    intro->suffix = suffix;
    m_sampleDialog->Reset(suffix);
    lastIntroductionText.clear();
    if (IsJpegSuffix(suffix)) {
        lastIntroductionText = QCoreApplication::translate(
            "fennolite::BrowseRepairDlg",
            "Advance Repair\n\nUse this option to repair severely damaged JPEG. \nClick Next to add a 'sample JPEG' of "
            "the same format,\nshot using the same device.The sample and the damaged JPEGs remain unchanged during "
            "repair process.");
        intro->label->setText(lastIntroductionText);
    } else if (IsHeicSuffix(suffix)) {
        // The capture layout is counted on a worker; the text follows when
        // the count is known (the damaged file can be large or slow).
        lastIntroductionText = HeicIntroduction(QString());
        intro->label->setText(lastIntroductionText);
        // The count may finish after the introduction was closed or after the run itself is gone.
        // The guarded pointers turn null then, and the late text is dropped.
        QPointer<AdvancedRepairDlg> target(intro);
        QPointer<RepairRun> self(this);
        // The worker gets copies of the path and the guarded pointers, so it depends on no local
        // variable of this method and touches no widget.
        QThread* worker = QThread::create([damaged, target, self] {
            jpg_repair job;
            const uint32_t slices = job.CountHeicSlices(damaged);
            const QString text = HeicIntroduction(CaptureLayoutLabel(slices));
            // The call is posted to the application object's thread. The null checks have to be
            // made there, on the thread that deletes the dialog, so that it cannot go between the
            // check and setText().
            QMetaObject::invokeMethod(qApp, [target, self, text] {
                if (self)
                    self->lastIntroductionText = text;
                if (target)
                    target->label->setText(text);
            });
        });
        // The thread object is deleted once it has ended, which turns its entry in m_layoutWorkers
        // into null; the destructor waits only for entries that are still there.
        connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        m_layoutWorkers.append(worker);
        worker->start(QThread::LowPriority);
    }
    // The dialogs keep an event loop running, so the text posted by the worker can appear while
    // the introduction is open.
    runSampleDialogs(intro);
    delete intro; // one introduction per press, freed after use
}

// Does the work of a click on a row, by the mouse or by Return: opens or closes its outputs,
// brings the select-all box and Save into line with the boxes, and shows the preview. The click
// may itself have changed a box, which is why the counts are taken anew.
void RepairRun::OnItemClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    item->setExpanded(!item->isExpanded());
    // The count a is of rows that can be part of the selection, b of checked outputs and c of
    // checked outputs and unprocessed photos. With three outputs and nothing else counted, two
    // checked give c = 2 < a = 3 and a partly checked box, three give checked and none gives
    // unchecked.
    int a = 0, b = 0, c = 0;
    for (QTreeWidgetItem* it : AllItems(m_page->repairList)) {
        const int status = StatusOf(it);
        const bool checked = it->checkState(kColName) == Qt::Checked;
        a += status == kRowOutput || status == kRowNotProcessed || status == kRowInvalid ? 1 : 0;
        b += checked && status == kRowOutput ? 1 : 0;
        c += checked && (status == kRowOutput || status == kRowNotProcessed) ? 1 : 0;
    }
    QCheckBox* box = m_page->checkBox1_2;
    // The third state is needed for a partial selection; OnSaveCheckBoxbtnClicked() switches it
    // off again when the box decides for all rows.
    box->setTristate(true);
    // While the thread winds down this leaves Save disabled even with outputs checked. The handler
    // of the thread's finished signal then sets it again.
    m_page->SaveRepairBtn->setEnabled(b > 0 && !PassRunning());
    repair::SetCheckedQuietly(box,
                              c > 0 && c < a ? Qt::PartiallyChecked : (c == a && a > 0 ? Qt::Checked : Qt::Unchecked));
    ShowPreviewOf(item);
}

// Shows an output's picture, or the placeholder for a photo's row and for an output that cannot be
// loaded.
void RepairRun::ShowPreviewOf(QTreeWidgetItem* item)
{
    if (StatusOf(item) != kRowOutput) {
        ShowPlaceholder(false);
        return;
    }
    const QString path = item->data(kColName, kOutputPathRole).toString();
    // The type is judged by the name shown in the row, while the picture is loaded from the stored
    // path. For a picture that does not load it picks the placeholder's text.
    const bool heic = IsHeicName(item->text(kColName));
    const QImage image = LoadOutputImage(path);
    if (image.isNull()) {
        ShowPlaceholder(heic);
        return;
    }
    m_page->Preview_Label->hide();
    DrawPreview(m_page->graphicsView, image, heic, m_window->WindowScale());
    m_page->graphicsView->raise();
}

// Carries the select-all box over to the rows, photos and outputs alike. A partly checked box
// arrives here as checked, so the rows end up either all checked or all unchecked.
void RepairRun::OnSaveCheckBoxbtnClicked(bool checked)
{
    PassState().nQueueFailedRows = 0;
    m_page->checkBox1_2->setTristate(false);
    for (QTreeWidgetItem* item : AllItems(m_page->repairList)) {
        const int status = StatusOf(item);
        // These rows have no box, and setCheckState() would give them one back.
        if (KeepsNoBox(status))
            RemoveCheckBox(item);
        else
            item->setCheckState(kColName, checked ? Qt::Checked : Qt::Unchecked);
    }
    UpdateSaveButton();
}

void RepairRun::OnThumbnailHideChkBox(bool checked)
{
    m_page->ShowLabl->setEnabled(true);
    for (QTreeWidgetItem* top : AllItems(m_page->repairList)) {
        if (top->text(kColTop) != QLatin1String("1"))
            continue;
        for (int i = 0; i < top->childCount(); ++i) {
            QTreeWidgetItem* child = top->child(i);
            // The first output is the photo itself; the others are its
            // thumbnails and previews.
            const bool thumbnail = i > 0 && child->text(kColType) != tr("Repaired");
            // Hiding a row keeps its check mark, but SaveImage() passes over hidden rows. The box
            // therefore decides not only what is seen but also what is saved.
            child->setHidden(!checked && thumbnail);
        }
    }
}

// Leaves the results after a question and brings back the first screen. The list, the links and
// the engine's list of outputs are emptied, while the photos on the first screen stay listed for
// another pass.
void RepairRun::OnClickedBackBtn()
{
    if (PassRunning())
        return;
    if (!confirmBack())
        return; // No, Escape or a closed question: nothing changes
    EngineState().nJpegSampleMode = 0;
    EngineState().nHeicSampleMode = 0;
    ShowPlaceholder(false);
    // The button pointers are dropped before the list is cleared, since clear() deletes the
    // buttons themselves.
    m_rowButtons.clear();
    m_hasFinishedRows = false;
    m_page->repairList->clear();
    m_page->frame2->hide();
    m_page->label_7->clear();
    EngineState().lstOutputFiles.clear();
    m_window->checkBox1->setEnabled(true);
    m_window->label_2->setEnabled(true);
    m_window->AddFilesBtnN->show();
    m_window->RemovFileBtnN->show();
    m_window->RemovFileBtnN->setEnabled(true);
    m_window->StartRepairFilesBtnN->show();
    m_window->StartRepairFilesBtnN->setEnabled(true);
    m_window->frame->show();
    m_window->UpdateBtn->setEnabled(true);
    // The folder is removed only while the run works in the window's own one. If SetWorkFolder()
    // named a different folder, this step is left out.
    if (m_workFolder == m_window->workFolder) {
        int result = 0;
        RemoveTempFolder(result, PassState().strWorkFolderName);
    }
}

// Saves the checked, visible outputs into a folder the user picks, and then brings the boxes into
// line with what became of each. The two existence questions are lent to the saver, which asks
// them when it needs to.
void RepairRun::SaveImage()
{
    if (PassRunning())
        return;
    const QString chosen = chooseFolder(m_window);
    if (chosen.isEmpty())
        return;
    // The two lists run in parallel: outcome i of the report belongs to items[i]. An output must
    // be added to both or to neither.
    QVector<SaveEntry> entries;
    QVector<QTreeWidgetItem*> items;
    for (QTreeWidgetItem* item : AllItems(m_page->repairList)) {
        if (item->isHidden() || item->checkState(kColName) != Qt::Checked || StatusOf(item) != kRowOutput)
            continue;
        const QString name = item->text(kColName);
        const QString suffix = QFileInfo(name).suffix();
        if (!IsJpegSuffix(suffix) && suffix.compare(QLatin1String("HEIC"), Qt::CaseInsensitive) != 0)
            continue; // no saved file of this type
        entries.append({name, item->data(kColName, kOutputPathRole).toString()});
        items << item;
    }
    RepairedFileSaver saver;
    saver.askFolderExists = askFolderExists;
    saver.askFileExists = askFileExists;
    const SaveReport report = saver.Save(chosen, m_workFolder, entries);
    // After a cancel the boxes and saved marks stay as they were, so the same selection can be
    // saved again.
    if (report.cancelled)
        return;
    for (int i = 0; i < items.size(); ++i) {
        // A saved output is marked and unchecked, so the next Save does not take it again. A
        // skipped one is unchecked without the mark and remains unsaved for HasUnsavedResults().
        // One that failed stays checked, ready for another try.
        if (report.outcomes[i] == SaveOutcome::Saved) {
            items[i]->setData(kColName, kSavedRole, true);
            items[i]->setCheckState(kColName, Qt::Unchecked);
        } else if (report.outcomes[i] == SaveOutcome::Skipped) {
            items[i]->setCheckState(kColName, Qt::Unchecked);
        }
    }
    // This is set quietly, because the box's signal would otherwise put all rows into one state
    // and lose the check marks of the failed ones. Partly checked stands for those that are left.
    repair::SetCheckedQuietly(m_page->checkBox1_2, report.failures.isEmpty() ? Qt::Unchecked : Qt::PartiallyChecked);
    m_page->SaveRepairBtn->show();
    UpdateSaveButton();
    if (!report.failures.isEmpty()) {
        showMessage(tr("Saving"),
                    tr("%1 of %2 image(s) could not be saved:").arg(report.failures.size()).arg(entries.size())
                        + QLatin1Char('\n') + report.failures.join(QLatin1Char('\n')),
                    true);
        return;
    }
    // If each output was skipped, nothing was written, and there is no saved folder to show.
    if (report.Saved() > 0)
        showSaved(report.savedFolder);
}

} // namespace fennolite

#include "moc_RepairRun.cpp"
