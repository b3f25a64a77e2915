// The result page's colour tags and bookmark (the tag menu, tagging a row,
// the tag popup and the tag list it chooses) and the file list export of
// the More-options menu.
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/forensic/FoundHtmlList.h"
#include "recovery/foundlist/CurrentSourceFamily.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultListMarks.h"
#include "recovery/ui/dialogs/DeletedListDlgs.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/evidence/TaggingWdgt.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/results/PageThreads.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTreeWidgetItemIterator>

namespace {

constexpr int kColListId = 1;
constexpr int kColListFsCode = 8;
constexpr uint32_t kScanResultPageTagsMessageIconInformation = 2;

QString ScanResultPageTagsTr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

QRect ScanResultPageTagsMainRect(QWidget* page)
{
    QWidget* top = page->window();
    return top ? top->geometry() : QRect();
}

} // namespace

QIcon ScanResultPageWdgt::GetTagIcon(uint8_t tag)
{
    const char* icon = tags::IconOf(tag);
    return icon ? QIcon(QLatin1String(icon)) : QIcon();
}

void ScanResultPageWdgt::BuildTagMenu()
{
    m_pTagMenu = new QMenu(QStringLiteral("Tag/bookmark"), this);
    for (uint8_t tag = 1; tag <= TaggingWdgt::kRows; ++tag) {
        if (tag == TaggingWdgt::kRows)
            m_pTagMenu->addSeparator();
        QAction* action = m_pTagMenu->addAction(GetTagIcon(tag), tags::DisplayName(tag, "ScanResultPageWdgt"));
        action->setObjectName(QStringLiteral("TagAction%1").arg(tag));
        connect(action, &QAction::triggered, this, [this, tag] { TagSelectedItem(tag); });
    }
    connect(m_listButtons[3], &QAbstractButton::clicked, this, &ScanResultPageWdgt::OnTagList);
    connect(m_pTagThread, &QFilterThread::OnTreeFilterStart, this, &ScanResultPageWdgt::OnTaggingStart,
            Qt::QueuedConnection);
    connect(m_pExportListAction, &QAction::triggered, this, &ScanResultPageWdgt::OnSaveInHTMLWindow);
    ResultPageRelay relay = CurrentResultPageRelay();
    relay.tagMenu = m_pTagMenu;
    InstallResultPageRelay(relay);
}

void ScanResultPageWdgt::TagSelectedItem(uint8_t tag)
{
    if (gApp.bDetailsView) {
        for (QTreeWidgetItemIterator it(pRightTree, QTreeWidgetItemIterator::Selected); *it; ++it) {
            SetTagOnTreeItem(*it, tag);
            break;
        }
    } else if (gApp.bColumnView || gApp.bThumbView) {
        for (int i = 0; i < pThumbList->count(); ++i) {
            if (pThumbList->item(i)->isSelected()) {
                auto* entry = dynamic_cast<ImageItem*>(pThumbList->item(i));
                SetTagOnItem(entry, tag);
                break;
            }
        }
    } else {
        return;
    }
    m_listButtons[3]->setEnabled(true);
}

void ScanResultPageWdgt::SetTagOnTreeItem(QTreeWidgetItem* item, uint8_t tag)
{
    if (!item || tag == 0 || tag > TaggingWdgt::kRows)
        return;
    const uint32_t ownId = item->text(DetailsRows::kColId).toUInt();
    const uint32_t fsCode = item->text(DetailsRows::kColFileSystem).toUInt();
    if (TagRecordsOfItem(ownId, fsCode, tag, gApp.nResultViewMode) > 0)
        item->setIcon(DetailsRows::kColTag, GetTagIcon(tag));
}

void ScanResultPageWdgt::OnTagList()
{
    const uint32_t mode = gApp.nResultViewMode;
    if (gApp.bPreviewBusy || ListSwitchRefused()) {
        ShowListButtonsFor(mode);
        return;
    }
    if (!gApp.bScanThreadRunning && !gApp.bSavingFiles && mode == 3) {
        for (QTreeWidgetItemIterator it(pDeletedTree); *it; ++it) {
            const QString marker = (*it)->text(6);
            if (marker == QLatin1String("3")) {
                CopyTopLevelItemsToList();
                break;
            }
            if (marker == QLatin1String("1") || marker == QLatin1String("2") || marker == QLatin1String("4"))
                break;
        }
    }
    QPointer<ScanResultPageWdgt> self(this);
    QPointer<TaggingWdgt> popup(new TaggingWdgt(this));
    popup->PlaceNearButton(ScanResultPageTagsMainRect(this), m_listButtons[3]->geometry());
    popup->LoadSettings();
    const int result = m_tagPopupRunner ? m_tagPopupRunner(popup) : popup->exec();
    if (!self || !popup)
        return;
    const bool ok = popup->ApplyButton->isChecked();
    const bool cancel = popup->CancelButton->isChecked();
    const QList<uint8_t> chosen = popup->CheckedTags();
    if (result == QDialog::Accepted && ok)
        popup->SaveSelection();
    delete popup.data();
    if (result != QDialog::Accepted)
        return;
    if (!ok) {
        if (cancel)
            ShowListButtonsFor(gApp.nResultViewMode);
        return;
    }
    m_lstChosenTags = chosen;
    m_pTagNotice->hide();
    ShowListButtonsFor(4);
    pFolderTree->hide();
    pTypeTree->hide();
    pDeletedTree->hide();
    pTagTree->show();
    pRightTree->clear();
    pThumbList->clear();
    CenterWidgetInRect(pFileMask, ScanResultPageTagsMainRect(this));
    m_lstMarkedFolderIds.clear();
    pFileMask->show();
    m_pStatusTextLabel->clear();
    m_pTagThread->start(QThread::InheritPriority);
}

void ScanResultPageWdgt::OnTaggingStart()
{
    if (m_buildingList)
        return;
    m_buildingList = true;
    ShowListButtonsFor(4);
    gApp.nResultViewMode = 4;
    CenterWidgetInRect(pFileMask, ScanResultPageTagsMainRect(this));
    pFileMask->StartAnimation();
    pFileMask->SearchLabel->setText(ScanResultPageTagsTr("Creating fresh list..."));
    pFileMask->show();
    QApplication::processEvents();
    QApplication::processEvents();

    // The build lets the event loop run: the page refuses to be left or
    // refilled meanwhile.
    gApp.bResultPageBusy = 1;
    CreateListOfTagItems();
    if (nTaggedFileCount == 0) {
        pRightTree->clear();
        pTagTree->clear();
        TagListStore()->clear();
        m_pStatusTextLabel->clear();
        pThumbList->clear();
        if (m_pListAction->isChecked())
            pThumbList->show();
    } else {
        pFileMask->SearchLabel->setText(ScanResultPageTagsTr("Removing duplicate entries..."));
        pFileMask->SearchLabel->setText(ScanResultPageTagsTr("Filtering files..."));
        BuildTagListStore();
        pFileMask->SearchLabel->setText(ScanResultPageTagsTr("Marking items..."));
        for (QTreeWidgetItemIterator it(TagListStore()); *it; ++it) {
            (*it)->setCheckState(0, Qt::Checked);
            (*it)->setText(5, QStringLiteral("1"));
        }
        pFileMask->SearchLabel->setText(ScanResultPageTagsTr("Updating list..."));
        FilterTaggedItems();
    }
    gApp.bResultPageBusy = 0;
    FillTagListFromStore();
    const bool details = !m_pIconsAction->isChecked() && !m_pListAction->isChecked();
    if (QTreeWidgetItem* first = pTagTree->topLevelItem(0)) {
        first->setExpanded(true);
        if (details) {
            pThumbList->clear();
            pThumbList->hide();
            m_pListBar->hide();
            pRightTree->show();
            ShowTaggedItems(first->text(kColListId).toUInt(), first->text(kColListFsCode).toUInt());
            UpdateHeaderCheckBox();
        } else {
            pRightTree->hide();
            pThumbList->show();
            StartListFill(first);
        }
    }
    pFileMask->StopAnimation();
    pFileMask->hide();
    m_buildingList = false;
    nTaggedItemCount = CountItems(pTagTree);
    if (nTaggedItemCount == 0) {
        m_pTagNotice->setText(ScanResultPageTagsTr("No tagged items found..."));
        m_pTagNotice->show();
    }
    if (nTaggedFileCount != 0) {
        StoreViewCounters();
        UpdateMarkedStatusText();
    }
}

// ---- The file list ------------------------------------------------------------------

bool ScanResultPageWdgt::ExportFileList(const QString& outPath)
{
    forensic::FoundListScope scope;
    scope.root = gApp.pFoundRoot;
    scope.family = CurrentSourceFamily();
    const std::unique_ptr<QSettings> product = OpenGeneralStore(SettingsStore::Product);
    const QString link = product->value(InterfaceLanguageCode() + QStringLiteral("/SupportLink")).toString();
    const forensic::HtmlListOutcome out = forensic::WriteFoundFileList(outPath, scope, gApp.strReportTemplatePaths[0],
                                                                       gApp.strReportTemplatePaths[1], link);
    ShowSmallMessage(kScanResultPageTagsMessageIconInformation, ScanResultPageTagsTr("Export File List"),
                     out.written ? ScanResultPageTagsTr("File list exported successfully.")
                                 : ScanResultPageTagsTr("The file list could not be written: %1").arg(out.error),
                     1, ScanResultPageTagsMainRect(this), this);
    return out.written;
}

void ScanResultPageWdgt::OnSaveInHTMLWindow()
{
    // The records are walked as they are, whatever list the page shows, and
    // nothing lets events through while the walk reads them.
    if (gApp.bScanThreadRunning || gApp.bSavingFiles || gApp.bResultPageBusy || !gApp.pFoundRoot)
        return;
    QString path;
    if (m_fileListChooser) {
        path = m_fileListChooser();
    } else {
        const QString name = forensic::DefaultListFileName(QDateTime::currentDateTime()) + QStringLiteral(".htm");
        if (OwnFileDialog::PlatformDialogs())
            path = QFileDialog::getSaveFileName(this, ScanResultPageTagsTr("Save File List"),
                                                QDir::home().filePath(name), QStringLiteral("(*.htm)"));
        else
            path = OwnFileDialog::SaveFileName(ScanResultPageTagsTr("Save File List"), name, QStringLiteral("(*.htm)"));
    }
    if (path.isEmpty())
        return;
    ExportFileList(path);
}
