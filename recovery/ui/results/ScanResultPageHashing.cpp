// "Generate Hash" of the result page: the marked files of the current list
// hashed by a hash-only run of the saving thread (which only reads the
// source), the two hash columns of the file list and the count of stored
// digests that decides whether a save lists them.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/forensic/FoundHtmlList.h"
#include "recovery/forensic/HashCatalogue.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/CurrentSourceFamily.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/results/ResultPageTables.h"
#include "recovery/ui/results/ResultSavingHandOver.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QAction>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidgetItem>

using namespace ResultPageTables;

namespace {

constexpr int kTagColumn = 17;

QRect ScanResultPageHashingMainRect(QWidget* page)
{
    QWidget* top = page->window();
    return top ? top->geometry() : QRect();
}

QString AlgorithmName(const QList<int>& codes, int position)
{
    if (position >= codes.size())
        return QString();
    const forensic::HashAlgorithmRow* row = forensic::HashRowOfId(codes[position]);
    return row ? QLatin1String(row->display) : QString();
}

} // namespace

QIcon ScanResultPageWdgt::HeaderTagListIcon(int theme)
{
    switch (theme) {
    case 1: return QIcon(QStringLiteral(":/images/Forensic/Light/img_HeaderTagList.png"));
    case 2: return QIcon(QStringLiteral(":/images/Forensic/Dark/img_HeaderTagList.png"));
    case 3: return QIcon(QStringLiteral(":/images/Forensic/Rainbow/img_HeaderTagList.png"));
    default: return QIcon();
    }
}

void ScanResultPageWdgt::BuildHashColumns(bool hashRequest)
{
    const QString first = AlgorithmName(gApp.lstHashAlgorithms, 0);
    const QString second = AlgorithmName(gApp.lstHashAlgorithms, 1);
    const bool withHashes = !first.isEmpty() && !second.isEmpty() && (gApp.bHashDuringScanning != 0 || hashRequest);
    const int columns = int(nRightTreeColumns) + (withHashes ? 2 : 0);
    pRightTree->setColumnCount(columns);
    QTreeWidgetItem* header = pRightTree->headerItem();
    for (int c = 0; c < kRightTreeColumns; ++c) {
        const RightColumn& column = kRightColumns[size_t(c)];
        const QString text = column.leadingSpaces > 0
                                 ? QString(column.leadingSpaces, QLatin1Char(' ')) + tr(column.header)
                                 : QLatin1String(column.header);
        header->setText(c, text);
        // The header without its padding, or what a hidden column holds.
        header->setData(c, Qt::AccessibleTextRole, tr(column.accessible ? column.accessible : column.header));
    }
    if (withHashes) {
        const QString pad(4, QLatin1Char(' '));
        header->setText(kRightTreeColumns, pad + first);
        header->setText(kRightTreeColumns + 1, pad + second);
        header->setData(kRightTreeColumns, Qt::AccessibleTextRole, first);
        header->setData(kRightTreeColumns + 1, Qt::AccessibleTextRole, second);
    }
    header->setIcon(kTagColumn, HeaderTagListIcon(gApp.nThemeCode));
    if (withHashes) {
        InitSectionSizesForTags();
        InitHeaderFont();
    } else {
        InitSectionSizesForView();
        InitHeaderTextAlignment();
    }
}

uint8_t ScanResultPageWdgt::GetSourceFamilyCode() const
{
    return CurrentSourceFamily().code;
}

int ScanResultPageWdgt::GetHashCountIfExist() const
{
    forensic::FoundListScope scope;
    scope.root = gApp.pFoundRoot;
    scope.family = CurrentSourceFamily();
    return forensic::FoundHashCount(scope);
}

void ScanResultPageWdgt::OnGetHashOfSelectedFiles()
{
    // A run under way (the progress dialog is modal, a menu can still fire
    // through a shortcut) or another walk over the records: nothing starts.
    if (SavingThread()->isRunning() || gApp.bSavingRunning || gApp.bResultPageBusy || gApp.bCheckingItems)
        return;
    const uint32_t mode = gApp.nResultViewMode;
    const uint32_t marked = CheckRules::ValidList(mode) ? nMarkedFileCount[mode - 1] : 0;
    if (marked == 0) {
        ShowSmallMessage(kMessageIconInformation, tr("No files selected."),
                         tr("Select files to generate hashes using the specified hashing algorithm in Forensic "
                            "Settings."),
                         1, ScanResultPageHashingMainRect(this), window());
        return;
    }
    // The box is the page's child: should the page go during the modal
    // loop, the box goes with it and nothing below runs.
    QPointer<ScanResultPageWdgt> page(this);
    QPointer<ExtendedMessageDlg> box(new ExtendedMessageDlg(PageTheme::CurrentPageId(), kMessageIconInformation, this));
    CenterWidgetInRect(box, ScanResultPageHashingMainRect(this));
    box->setWindowTitle(tr("Generate Hash"));
    box->setAccessibleName(tr("Generate Hash"));
    box->textEdit->setHtml(
        QStringLiteral("<p style=\"margin:0px;\">&nbsp;</p>"
                       "<p style=\"margin:0px;font-family:Roboto;font-size:11pt;font-weight:bold;\">%1</p>"
                       "<p style=\"margin:0px;\">&nbsp;</p>"
                       "<p style=\"margin:0px;font-family:Roboto;font-size:10pt;\">%2</p>")
            .arg(tr("This will generate the hash for all selected files.").toHtmlEscaped(),
                 tr("Hashes for all selected files will be created using the hashing algorithm specified in the "
                    "Forensic Settings.")
                     .toHtmlEscaped()));
    box->textEdit->setAlignment(Qt::AlignLeft);
    box->SetTextVerticalAlignment(Qt::AlignVCenter);
    box->YesButton->hide();
    box->NoButton->hide();
    box->CancelButton->show();
    box->ProceedButton->setText(tr("Proceed"));
    box->ProceedButton->show();
    const int result = m_hashConfirmRunner ? m_hashConfirmRunner(box) : box->exec();
    if (!page || !box)
        return;
    const bool proceed = result == QDialog::Accepted && box->ProceedButton->isChecked();
    delete box.data();
    if (!proceed)
        return;
    BuildHashColumns(true);
    SavingThread()->StartHashing();
}

void ScanResultPageWdgt::OnHashProcessStart()
{
    m_saving->OpenProgress(true);
}

void ScanResultPageWdgt::OnHashProcessFinish(bool aborted)
{
    m_saving->CloseProgress();
    // The thread wrote the set before it reported the end and leaves it
    // alone until the next run starts.
    m_unreadableHashes.unite(SavingThread()->setUnreadableHashes);
    ClearMarksAfterSave();
    ShowSmallMessage(kMessageIconInformation, tr("Create Hash"),
                     aborted ? tr("Hash creation of the selected files has been aborted.")
                             : tr("Hash of selected files created successfully. Refresh the folder or choose it "
                                  "again to view the file hashes."),
                     1, ScanResultPageHashingMainRect(this), window());
}
