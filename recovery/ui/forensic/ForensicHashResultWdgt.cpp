#include "recovery/ui/forensic/ForensicHashResultWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/app/SizeOfDrive.h"
#include "recovery/forensic/HashCatalogue.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/SaveMessageWdgt.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/forensic/HashSaveConfirmDlg.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/widgets/PageFrame.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidgetItem>

using imagingui::Roboto;
using imagingui::Sc;

namespace {

enum ForensicHashResultWdgtColumn {
    kResultName = 0,
    kResultFileId = 1,
    kResultPath = 2,
    kResultHash1 = 3,
    kResultHash2 = 4,
    kResultAlgo1 = 5,
    kResultAlgo2 = 6
};
constexpr int kColumnCount = 7;

QColor RowColour(int column)
{
    const bool name = column == kResultName;
    switch (gApp.nThemeCode) {
    case 1: return name ? QColor(37, 38, 38) : QColor(108, 108, 108);
    case 2: return name ? QColor(225, 225, 225) : QColor(171, 171, 171);
    default: return name ? QColor(255, 255, 255) : QColor(232, 228, 255);
    }
}

QString DisplayName(int id)
{
    const forensic::HashAlgorithmRow* row = forensic::HashRowOfId(id);
    return row ? QLatin1String(row->display) : QString();
}

QString HeadingHtml(const QString& heading, const QString& text)
{
    return QStringLiteral("<p></p><p style=\"font-family:Roboto; font-size:11pt; font-weight:bold\">%1</p>"
                          "<p></p><p style=\"font-family:Roboto; font-size:10pt\">%2</p>")
        .arg(heading.toHtmlEscaped(), text.toHtmlEscaped());
}

QString TemplatePath(size_t index, const char* name)
{
    if (index < gApp.strReportTemplatePaths.size() && !gApp.strReportTemplatePaths[index].isEmpty())
        return gApp.strReportTemplatePaths[index];
    const QString dir = gApp.strAppDir.isEmpty() ? QCoreApplication::applicationDirPath() : gApp.strAppDir;
    return dir + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

ForensicHashResultWdgt::ForensicHashResultWdgt(QWidget* parent) : QMainWindow(parent)
{
    pageframe::Open(this, "ForensicHashResultWidget");
    SetupPage();
    ApplyPalette();
    ConnectSignals();
    setWindowFlags(Qt::FramelessWindowHint);
}

ForensicHashResultWdgt::~ForensicHashResultWdgt()
{
    // The worker and the log writer finish before the rows they report to go.
    if (m_hashThread.isRunning())
        gApp.bStopScan = 1;
    m_hashThread.wait();
    m_saveThread.wait();
}

void ForensicHashResultWdgt::SetupPage()
{
    auto label = [this](const char* name, int points) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setFont(Roboto(points));
        l->setAttribute(Qt::WA_TranslucentBackground);
        return l;
    };
    m_pBackButton = new MyButton(this);
    m_pBackButton->setObjectName(QStringLiteral("BackButton"));
    m_pPageTitleLabel = label("PageTitleLabel", 16);
    m_pPageTitleLabel->setAlignment(Qt::AlignCenter);
    m_pPageTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pHintLabel = label("HintLabel", 10);
    m_pHintLabel->setWordWrap(true);
    m_pHintLabel->setFixedHeight(Sc(30));
    // The path being hashed, cut at the right to the label's width when it
    // is drawn (the width is known only once the page is laid out).
    m_pProgressInfoLabel = new ElidedLabel(this);
    m_pProgressInfoLabel->setObjectName(QStringLiteral("ProgressInfoLabel"));
    m_pProgressInfoLabel->setFont(Roboto(10));
    m_pProgressInfoLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pProgressInfoLabel->setFixedHeight(Sc(20));
    m_pProgressInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pProgressInfoLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pProgressInfoLabel->setStyleSheet(
        QStringLiteral("QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}"));
    m_pProgressInfoLabel->setMinimumWidth(Sc(255));
    m_pDetailsTitleLabel = label("DetailsTitleLabel", 10);
    m_pDetailsTitleLabel->setFixedHeight(Sc(24));

    m_pDetailsFrame = new QFrame(this);
    m_pDetailsFrame->setObjectName(QStringLiteral("DetailsFrame"));
    m_pDetailsTable = new QTableWidget(m_pDetailsFrame);
    m_pDetailsTable->setObjectName(QStringLiteral("DetailsTable"));
    m_pDetailsTable->setMinimumWidth(Sc(255));
    m_pDetailsTable->setFont(Roboto(10));
    m_pDetailsTable->setTabKeyNavigation(false); // the arrows walk the cells, Tab leaves
    m_pDetailsTable->setColumnCount(2);
    m_pDetailsTable->setColumnWidth(0, Sc(150));
    m_pDetailsTable->setColumnWidth(1, Sc(500));
    m_pDetailsTable->horizontalHeader()->setStretchLastSection(true);
    m_pDetailsTable->horizontalHeader()->hide();
    m_pDetailsTable->verticalHeader()->hide();
    m_pDetailsTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pDetailsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pDetailsTable->setFixedHeight(Sc(26) * 5 + Sc(4));
    auto* frameGrid = new QGridLayout(m_pDetailsFrame);
    frameGrid->setContentsMargins(0, 0, 0, 0);
    frameGrid->setSpacing(0);
    frameGrid->addWidget(m_pDetailsTable, 0, 0);

    m_pResultTree = new MyTreeWidget(this);
    m_pResultTree->setObjectName(QStringLiteral("ResultTree"));
    m_pResultTree->setFrameShape(QFrame::NoFrame);
    m_pTreeHeader = new CustomHeader(m_pResultTree);
    m_pResultTree->setHeader(m_pTreeHeader);
    m_pResultTree->setColumnCount(kColumnCount);
    m_pResultTree->setUniformRowHeights(true);
    m_pResultTree->setRootIsDecorated(false);
    m_pResultTree->setFont(Roboto(9));
    m_pResultTree->setTextElideMode(Qt::ElideMiddle);
    m_pResultTree->setMinimumWidth(Sc(255));
    m_pResultTree->setFocusPolicy(Qt::StrongFocus);
    m_pResultTree->setIconSize(QSize(Sc(26), Sc(26)));
    m_pTreeHeader->setStretchLastSection(true);
    m_pTreeHeader->setCascadingSectionResizes(false);
    m_pTreeHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTreeHeader->resizeSection(kResultName, Sc(300));
    m_pTreeHeader->resizeSection(kResultHash1, Sc(200));
    m_pTreeHeader->resizeSection(kResultHash2, Sc(200));
    for (int c : {kResultFileId, kResultPath, kResultAlgo1, kResultAlgo2})
        m_pResultTree->setColumnHidden(c, true);
    ApplyTreeStyle();
    ApplyTableStyle();
    ApplyButtonStyle();
    Retranslate();

    auto* content = new QGridLayout;
    int row = 0;
    content->addWidget(m_pBackButton, row++, 0, Qt::AlignLeft);
    content->setRowMinimumHeight(row++, std::max(0, Sc(30) - Sc(25)));
    content->addWidget(m_pPageTitleLabel, row++, 0);
    content->setRowMinimumHeight(row++, Sc(20));
    content->addWidget(m_pHintLabel, row++, 0);
    content->setRowMinimumHeight(row++, Sc(10));
    content->addWidget(m_pProgressInfoLabel, row++, 0);
    content->setRowMinimumHeight(row++, Sc(10));
    content->addWidget(m_pResultTree, row, 0);
    content->setRowStretch(row++, 1);
    content->setRowMinimumHeight(row++, Sc(20));
    content->setRowMinimumHeight(row++, Sc(10));
    content->addWidget(m_pDetailsTitleLabel, row++, 0);
    content->setRowMinimumHeight(row++, Sc(5));
    content->addWidget(m_pDetailsFrame, row++, 0);
    content->setRowMinimumHeight(row++, Sc(60));

    const pageframe::Parts parts = pageframe::Frame(this, content, {}, {"centralwidget", true});
    m_pSpacerLabel = parts.spacer;
    m_pBackgroundLabel = parts.background;
    m_pDetailsTable->hide();
    m_pDetailsFrame->hide();
    m_pDetailsTitleLabel->hide();
    m_pProgressInfoLabel->hide();
}

void ForensicHashResultWdgt::ConnectSignals()
{
    connect(m_pBackButton, &QPushButton::clicked, this, &ForensicHashResultWdgt::OnBackPage);
    connect(m_pResultTree, &QTreeWidget::itemClicked, this, &ForensicHashResultWdgt::OnItemClicked);
    connect(m_pBackButton, &MyButton::MousePressed, this, [] { RaiseOpenPopups(); });
    connect(m_pResultTree, &MyTreeWidget::MousePressed, this, [] { RaiseOpenPopups(); });
    connect(&m_hashThread, &ThreadForensicHash::OnMaxProgressForHash, this,
            &ForensicHashResultWdgt::MaxProgressForHash);
    connect(&m_hashThread, &ThreadForensicHash::OnHashProgressValue, this, &ForensicHashResultWdgt::HashProgressValue);
    connect(&m_hashThread, &ThreadForensicHash::OnHashProgressInfo, this, &ForensicHashResultWdgt::HashProgressInfo);
    connect(&m_hashThread, &ThreadForensicHash::OnHashSuccessResult, this, &ForensicHashResultWdgt::HashSuccessResult);
    connect(&m_hashThread, &ThreadForensicHash::OnAddingHashValueToItem, this,
            &ForensicHashResultWdgt::AddingHashValueToItem);
    connect(&m_hashThread, &ThreadForensicHash::OnHashFileUnreadable, this,
            &ForensicHashResultWdgt::HashFileUnreadable);
    connect(&m_saveThread, &ThreadHashResultSave::OnHashSuccessResult, this, &ForensicHashResultWdgt::HashSaveComplete);
    for (QScrollBar* bar : {m_pResultTree->verticalScrollBar(), m_pResultTree->horizontalScrollBar(),
                            m_pDetailsTable->verticalScrollBar(), m_pDetailsTable->horizontalScrollBar()})
        bar->setContextMenuPolicy(Qt::NoContextMenu);
}

void ForensicHashResultWdgt::SetBackButtonText()
{
    const QString pad = gApp.bLangDE   ? QStringLiteral("    ")
                        : gApp.bLangIT ? QStringLiteral("     ")
                                       : QStringLiteral("  ");
    m_pBackButton->setFont(Roboto(9));
    m_pBackButton->setText(pad + tr("Back"));
    m_pBackButton->setToolTip(tr("Go back"));
    m_pBackButton->setAccessibleName(tr("Back"));
    const int textWidth = m_pBackButton->fontMetrics().horizontalAdvance(m_pBackButton->text()) + Sc(12);
    m_pBackButton->setFixedSize(std::max(Sc(gApp.bLangIT ? 68 : 65), textWidth), Sc(25));
}

void ForensicHashResultWdgt::Retranslate()
{
    setWindowTitle(QString());
    m_pPageTitleLabel->setText(tr("Forensic Hash Result"));
    m_pHintLabel->setText(
        tr("Select a file to view hashing details. To save the hash along with the files, click 'Save' button."));
    m_pDetailsTitleLabel->setText(tr("Hash Details"));
    m_pResultTree->setAccessibleName(tr("Hashed files"));
    m_pDetailsTable->setAccessibleName(tr("Hash Details"));
    SetBackButtonText();
    SetHashColumnHeaders();
}

void ForensicHashResultWdgt::SetHashColumnHeaders()
{
    const QList<int>& list = m_bRunning || !m_runAlgorithms.isEmpty() ? m_runAlgorithms : gApp.lstHashAlgorithms;
    const QString pad = QStringLiteral("       ");
    m_pResultTree->setHeaderLabels({pad + tr("File Name"), tr("File Id"), pad + tr("Path"),
                                    QStringLiteral("  ") + (list.size() > 0 ? DisplayName(list[0]) : QString()),
                                    QStringLiteral("  ") + (list.size() > 1 ? DisplayName(list[1]) : QString()),
                                    QString(), QString()});
    if (QTreeWidgetItem* header = m_pResultTree->headerItem()) {
        for (int c = 0; c < kColumnCount; ++c) {
            header->setFont(c, Roboto(10));
            header->setForeground(c, QColor(255, 255, 255));
            header->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        }
        // What the hidden columns hold, for assistive technology.
        header->setData(kResultFileId, Qt::AccessibleTextRole, tr("File number"));
        header->setData(kResultPath, Qt::AccessibleTextRole, tr("Full path"));
        header->setData(kResultAlgo1, Qt::AccessibleTextRole, tr("First algorithm"));
        header->setData(kResultAlgo2, Qt::AccessibleTextRole, tr("Second algorithm"));
    }
}

void ForensicHashResultWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pResultTree)
        Retranslate();
    QMainWindow::changeEvent(event);
}

// ---- Theme ------------------------------------------------------------------------------

void ForensicHashResultWdgt::ApplyPalette()
{
    const bool light = gApp.nThemeCode == 1;
    imagingui::SetTextGrey(m_pPageTitleLabel, light ? 19 : 255);
    for (QLabel* l : std::initializer_list<QLabel*>{m_pHintLabel, m_pProgressInfoLabel, m_pDetailsTitleLabel})
        imagingui::SetTextGrey(l, light ? 0 : 223);
}

void ForensicHashResultWdgt::ApplyTableStyle()
{
    const QString spacing = QString::number(20.0 * double(gApp.fScaleFactor), 'g', 6);
    QString rules, frame;
    switch (gApp.nThemeCode) {
    case 3:
        rules = QStringLiteral(
            "QTableWidget{border: 0px;gridline-color:#8D93CE;background-color: transparent;color:#E8E4FF}"
            "QTableWidget::item{border: 1px solid #8D93CE;background-color: transparent;spacing: %1px;color:#E8E4FF}"
            "QTableWidget::item:pressed,QTableWidget::item:selected{background-color:#DFCACD;color:#555555}");
        frame = QStringLiteral("QFrame{border: 1px solid #E7E7E7;border-radius: 0px;}");
        break;
    case 2:
        rules = QStringLiteral(
            "QTableWidget{border: 0px;gridline-color:#3D3D3D;background-color: #323131;}"
            "QTableWidget::item{border: 1px solid #3D3D3D;background-color: #323131;spacing: %1px;color:#DBDBDB;}"
            "QTableWidget::item:pressed,QTableWidget::item:selected{background-color:#285BB7;color:#DBDBDB}");
        frame = QStringLiteral("QFrame{border-left: 1px solid #3D3D3D;border-top: 1px solid #3D3D3D;border-right: 0px;"
                               "border-bottom: 0px;border-radius: 0px;}");
        break;
    case 1:
        rules = QStringLiteral(
            "QTableWidget{border: 0px;gridline-color:#D1D7E1;background-color: #FFFFFF;}"
            "QTableWidget::item{border: 1px solid #D1D7E1;background-color: #FFFFFF;spacing: %1px;color:#000000}"
            "QTableWidget::item:pressed,QTableWidget::item:selected{background-color:#CDE8FF;color:#000000}");
        frame = QStringLiteral("QFrame{border: 1px solid #D1D7E1;border-radius: 0px;}");
        break;
    default: break;
    }
    m_pDetailsTable->setStyleSheet(PageTheme::GetPageScrollBarStyle(21) + rules.arg(spacing));
    m_pDetailsFrame->setStyleSheet(frame);
}

void ForensicHashResultWdgt::ApplyTreeStyle()
{
    forensicui::ApplyHashTreeStyle(m_pResultTree, 21);
}

void ForensicHashResultWdgt::ApplyButtonStyle()
{
    const QString sheet = DialogTheme::SecondaryButtonSheet();
    m_pBackButton->setStyleSheet(sheet.isEmpty()
                                     ? QString()
                                     : sheet
                                           + QStringLiteral("QPushButton{border-radius: 4px;}"
                                                            "QToolTip{color: #000000;background-color: #FFFFFF;}"));
}

// ---- A run ------------------------------------------------------------------------------

bool ForensicHashResultWdgt::Busy() const
{
    // The threads report their end just before they finish: the page's own
    // flags say whether a run or a save is under way.
    return m_bRunning || m_bSaving || gApp.bScanThreadRunning.load();
}

void ForensicHashResultWdgt::StartHashing()
{
    const QStringList paths = m_pathSource ? m_pathSource() : QStringList();
    if (paths.isEmpty() || Busy())
        return;
    // A run starts from nothing: rows and records of an earlier run go.
    FreeHashResults();
    ClearResults();
    m_lstChosenPaths = paths;
    m_runAlgorithms = gApp.lstHashAlgorithms;
    m_bRunning = true;
    emit HashingRunning(true);
    m_pHintLabel->hide();
    m_pDetailsTable->hide();
    m_pDetailsFrame->hide();
    m_pDetailsTitleLabel->hide();
    m_pBackButton->setEnabled(false);
    SetHashColumnHeaders();
    if (m_hashThread.isRunning())
        m_hashThread.wait(); // the last run's end was reported; it is leaving
    m_hashThread.Start(m_lstChosenPaths);
}

void ForensicHashResultWdgt::ClearResults()
{
    m_pResultTree->clear();
    m_hashItemsById.clear();
    m_pDetailsTable->clearContents();
    m_pDetailsTable->setRowCount(0);
    m_nDetailsRow = 0;
}

void ForensicHashResultWdgt::MaxProgressForHash(quint32 dwMaximum)
{
    m_pProgressInfoLabel->show();
    m_pHintLabel->hide();
    emit ProgressMaximum(dwMaximum);
    emit ProgressValue(0);
}

void ForensicHashResultWdgt::HashProgressValue(quint32 dwValue)
{
    emit ProgressValue(dwValue);
}

void ForensicHashResultWdgt::HashProgressInfo(const QString& strFilePath)
{
    const QString text = tr("Processing file") + QLatin1Char(' ') + strFilePath;
    m_pProgressInfoLabel->SetFullText(text);
    m_pProgressInfoLabel->setToolTip(text);
}

QTreeWidgetItem* ForensicHashResultWdgt::RowFor(const QString& path, quint32 fileId)
{
    if (QTreeWidgetItem* row = m_hashItemsById.value(fileId))
        return row;
    auto* row = new QTreeWidgetItem;
    const QString name = QFileInfo(path).fileName();
    row->setText(kResultName, name);
    row->setToolTip(kResultName, name);
    row->setText(kResultPath, path);
    row->setData(kResultFileId, Qt::UserRole, fileId);
    const QIcon icon = forensicui::GetFileIconByExtension(name);
    if (!icon.isNull())
        row->setIcon(kResultName, icon);
    for (int c = 0; c < kColumnCount; ++c)
        row->setForeground(c, RowColour(c));
    m_pResultTree->addTopLevelItem(row);
    m_hashItemsById.insert(fileId, row);
    return row;
}

HashResultRecord* ForensicHashResultWdgt::RecordFor(const QString& path, quint32 fileId)
{
    if (HashResultRecord* r = m_recordsById.value(fileId))
        return r;
    auto record = std::make_unique<HashResultRecord>();
    record->fileId = fileId;
    record->path = path;
    record->displayPath = tr("This PC") + QLatin1Char('/') + path;
    HashResultRecord* raw = record.get();
    m_records.push_back(std::move(record));
    m_recordsById.insert(fileId, raw);
    return raw;
}

void ForensicHashResultWdgt::AddingHashValueToItem(const QString& strFilePath, const QString& strHashValue,
                                                   uint algorithm, int position, quint32 fileId)
{
    QTreeWidgetItem* row = RowFor(strFilePath, fileId);
    m_pResultTree->setIconSize(QSize(Sc(26), Sc(26)));
    if (position == 0 || position == 1) {
        const int hash = position == 0 ? kResultHash1 : kResultHash2;
        row->setText(hash, strHashValue);
        row->setToolTip(hash, strHashValue);
        row->setText(position == 0 ? kResultAlgo1 : kResultAlgo2, QString::number(algorithm));
    }
    for (int c : {kResultHash2, kResultAlgo1})
        row->setTextAlignment(c, Qt::AlignCenter);
    row->setSizeHint(kResultName, QSize(Sc(32), Sc(32)));
    for (int c : {kResultName, kResultHash1, kResultHash2})
        row->setFont(c, Roboto(10));

    HashResultRecord* record = RecordFor(strFilePath, fileId);
    if (position >= 0 && position < 64) {
        while (record->digests.size() <= position)
            record->digests << QString();
        record->digests[position] = strHashValue;
    }
}

void ForensicHashResultWdgt::HashFileUnreadable(const QString& strFilePath, const QString& reason, quint32 fileId)
{
    QTreeWidgetItem* row = RowFor(strFilePath, fileId);
    for (int c : {kResultHash1, kResultHash2}) {
        row->setText(c, tr("unreadable"));
        row->setToolTip(c, reason);
        row->setFont(c, Roboto(10));
    }
    row->setFont(kResultName, Roboto(10));
    row->setSizeHint(kResultName, QSize(Sc(32), Sc(32)));
    HashResultRecord* record = RecordFor(strFilePath, fileId);
    record->digests.clear();
    record->unreadable = reason.isEmpty() ? tr("unreadable") : reason;
}

void ForensicHashResultWdgt::OnItemClicked(QTreeWidgetItem* pItem, int)
{
    if (Busy() || !pItem)
        return;
    m_nDetailsRow = 0;
    m_pDetailsTable->setRowCount(0);
    m_pDetailsTable->clearContents();
    const QString path = pItem->text(kResultPath);
    if (path.isEmpty())
        return;
    AddDetailRow(tr("File Name: "), pItem->text(kResultName));
    AddDetailRow(tr("Path: "), path);
    const QFileInfo info(path);
    AddDetailRow(tr("Size: "), SizeOfDrive(info.isFile() ? info.size() : 0));
    const quint32 id = pItem->data(kResultFileId, Qt::UserRole).toUInt();
    const HashResultRecord* record = m_recordsById.value(id);
    if (record && !record->unreadable.isEmpty()) {
        AddDetailRow(tr("Status: "), tr("unreadable") + QStringLiteral(" (") + record->unreadable + QLatin1Char(')'));
        return;
    }
    if (!pItem->text(kResultAlgo1).isEmpty())
        AddDetailRow(DisplayName(pItem->text(kResultAlgo1).toInt()) + QStringLiteral(": "), pItem->text(kResultHash1));
    if (!pItem->text(kResultAlgo2).isEmpty())
        AddDetailRow(DisplayName(pItem->text(kResultAlgo2).toInt()) + QStringLiteral(": "), pItem->text(kResultHash2));
}

void ForensicHashResultWdgt::AddDetailRow(const QString& label, const QString& value)
{
    m_pDetailsTable->insertRow(m_nDetailsRow);
    for (int c = 0; c < 2; ++c) {
        auto* cell = new QTableWidgetItem(c == 0 ? label : value);
        cell->setFlags(cell->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEditable));
        if (c == 1)
            cell->setToolTip(value);
        m_pDetailsTable->setItem(m_nDetailsRow, c, cell);
    }
    m_pDetailsTable->setRowHeight(m_nDetailsRow, Sc(26));
    ++m_nDetailsRow;
}

void ForensicHashResultWdgt::HashSuccessResult(bool aborted)
{
    m_bRunning = false;
    for (int i = 0; i < m_pResultTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_pResultTree->topLevelItem(i);
        if (i == 0) {
            OnItemClicked(row, 0);
            row->setSelected(true);
            m_pResultTree->setCurrentItem(row);
        } else {
            row->setSelected(false);
        }
    }
    m_pResultTree->scrollToTop();
    m_pBackButton->setEnabled(true);
    emit HashingRunning(false);
    m_pProgressInfoLabel->hide();
    m_pHintLabel->show();
    m_pDetailsTable->show();
    m_pDetailsFrame->show();
    m_pDetailsTitleLabel->show();
    if (aborted)
        Notify(tr("Process Aborted"), tr("Process Aborted"), tr("Hash generation process aborted."));
    else
        Notify(tr("Process Complete"), tr("Process Complete"), tr("Hash generation complete."));
}

void ForensicHashResultWdgt::OnStop()
{
    if (!isVisible() || !Busy())
        return;
    if (Ask(tr("Abort Hashing"), tr("Hashing Process cannot be resumed from the current stage."),
            tr("Do you wish to abort the hashing process?"))
        == 1)
        gApp.bStopScan = 1;
}

void ForensicHashResultWdgt::OnBackPage()
{
    if (Busy()) {
        Notify(tr("Back"), tr("Hashing Process Running."), tr("You need to abort process to go back."));
        return;
    }
    if (Ask(tr("Back"), tr("Hash result will be lost if you move away from this page."),
            tr("Are you sure to close this screen?"))
        != 1)
        return;
    FreeHashResults();
    emit BackRequested();
}

bool ForensicHashResultWdgt::ConfirmExit()
{
    if (Busy()) {
        Notify(tr("Exit"), tr("Application Running."), tr("Please halt the current process to Exit."));
        return false;
    }
    if (Ask(tr("Close"), tr("Hash result will be lost if you move away from this page."),
            tr("Are you sure to close this screen?"))
        != 1)
        return false;
    FreeHashResults();
    return true;
}

void ForensicHashResultWdgt::FreeHashResults()
{
    // The threads work on copies; Back and close come here only when
    // neither a run nor a save is under way.
    m_recordsById.clear();
    m_records.clear();
    m_records.shrink_to_fit();
    m_hashItemsById.clear();
}

QVector<forensic::HashedFile> ForensicHashResultWdgt::HashedFiles() const
{
    QVector<forensic::HashedFile> files;
    files.reserve(int(m_records.size()));
    for (const auto& r : m_records) {
        forensic::HashedFile f;
        f.path = r->path;
        if (r->unreadable.isEmpty())
            f.digests = r->digests;
        files << f;
    }
    return files;
}

// ---- Saving -----------------------------------------------------------------------------

void ForensicHashResultWdgt::OnSaveHashList()
{
    if (m_pResultTree->topLevelItemCount() > 0 && !Busy())
        SaveHashListAs();
}

void ForensicHashResultWdgt::SaveHashListAs()
{
    m_bHtmlWritten = false;
    m_bSaveLogs = false;
    m_strHtmlPath.clear();
    HashSaveConfirmDlg dialog(PageTheme::CurrentPageId(), this);
    dialog.ApplyTextPalette();
    dialog.ResetOptions();
    CenterWidgetInRect(&dialog, imagingui::CentreRect(this));
    const int result = m_runSaveDialog ? m_runSaveDialog(dialog) : dialog.exec();
    if (result != 1 || !dialog.ProceedButton->isChecked())
        return;
    const bool logs = dialog.SaveHashInLogCheckBox->isChecked();
    m_bSaveLogs = logs;
    if (dialog.ExportHashCheckBox->isChecked()) {
        const QString path = dialog.PathLineEdit->text();
        const QString body = tr("Choose a valid destination to save file list with the hash values.");
        if (path.trimmed().isEmpty()) {
            Notify(tr("No Destination Selected"), tr("No Destination Selected"), body);
            return;
        }
        const QFileInfo info(path);
        if (!QFileInfo(info.absolutePath()).isDir()) {
            Notify(tr("Invalid Destination"), tr("Invalid Destination"), body);
            return;
        }
        if (!info.fileName().trimmed().endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)) {
            Notify(tr("Invalid File Name"), tr("Invalid File Name"), tr("The file name has no extension."));
            return;
        }
        // The list never replaces a file of the run: they are the evidence.
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            for (const auto& r : m_records)
                if (QFileInfo(r->path).canonicalFilePath() == target) {
                    Notify(tr("Invalid Destination"), tr("Invalid Destination"),
                           tr("The file list cannot replace a file whose hash values it lists."));
                    return;
                }
        m_strHtmlPath = path;
        WriteHashListHtml(path);
        if (!m_bHtmlWritten)
            return; // the failure was told; no logs after it
    }
    if (logs) {
        m_pBackButton->setEnabled(false);
        m_bSaving = true;
        if (m_saveThread.isRunning())
            m_saveThread.wait();
        m_saveThread.Start(HashedFiles(), m_runAlgorithms);
    }
}

void ForensicHashResultWdgt::WriteHashListHtml(const QString& path)
{
    int count = 0;
    int64_t bytes = 0;
    const QVector<forensic::HtmlFolderEntry> folders = forensic::HashResultFolders(HashedFiles(), &count, &bytes);
    forensic::HtmlListTexts texts;
    texts.hashList = true;
    texts.algorithms = m_runAlgorithms;
    texts.summary = tr("Total files: ") + QString::number(count) + QStringLiteral(", ") + tr("Total files size: ")
                    + SizeOfDrive(bytes);
    QString error;
    m_bHtmlWritten = forensic::WriteHtmlFileList(path, TemplatePath(2, "HashHeaderStartHTM"),
                                                 TemplatePath(3, "HashHeaderEndHTM"), folders, texts, &error);
    if (!m_bHtmlWritten) {
        Notify(tr("Save hash"), tr("The HTML list was not written."), path + QStringLiteral(": ") + error);
        return;
    }
    if (!m_bSaveLogs)
        ReportSaved(tr("Hash values saved in the HTML."), true);
}

void ForensicHashResultWdgt::HashSaveComplete(bool aborted)
{
    m_bSaving = false;
    m_pBackButton->setEnabled(true);
    if (aborted) {
        Notify(tr("Save hash"), tr("Save hash"), tr("Hash saving process aborted."));
        return;
    }
    const QStringList failures = m_saveThread.Failures();
    if (!failures.isEmpty()) {
        // A clash or a failed write is told, never reported as saved.
        QString text = tr("%n log(s) were not written:", nullptr, failures.size());
        for (const QString& f : failures.mid(0, 10))
            text += QLatin1Char('\n') + f;
        if (failures.size() > 10)
            text += QStringLiteral("\n...");
        Notify(tr("Save hash"), tr("Some hash logs were not written."), text);
        return;
    }
    ReportSaved(m_bHtmlWritten ? tr("Hash values saved in the logs and HTML.") : tr("Hash values saved in the logs."),
                m_bHtmlWritten);
}

void ForensicHashResultWdgt::ReportSaved(const QString& heading, bool showHashLink)
{
    if (m_notify) {
        m_notify(tr("Save hash"), heading, showHashLink ? m_strHtmlPath : QString());
        return;
    }
    if (m_saveNotice)
        m_saveNotice->deleteLater();
    auto* notice = new SaveMessageWdgt(PageTheme::CurrentPageId(), this);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->SetTextPalette();
    notice->DataRecoveryDescLabel->hide();
    notice->RecoverDataClickButton->hide();
    notice->HashDescLabel->setText(heading);
    if (showHashLink)
        notice->SetHashPath(m_strHtmlPath);
    else
        notice->HashClickButton->hide();
    CenterWidgetInRect(notice, imagingui::CentreRect(this));
    m_saveNotice = notice;
    notice->show();
}

// ---- Questions and notices --------------------------------------------------------------

int ForensicHashResultWdgt::Ask(const QString& title, const QString& heading, const QString& text)
{
    if (m_ask)
        return m_ask(title, heading, text);
    ExtendedMessageDlg box(PageTheme::CurrentPageId(), kMessageIconQuestion, this);
    box.SetTitle(title);
    box.setWindowTitle(title);
    box.textEdit->setHtml(HeadingHtml(heading, text));
    box.YesButton->show();
    box.NoButton->show();
    box.CancelButton->hide();
    box.ProceedButton->hide();
    CenterWidgetInRect(&box, imagingui::CentreRect(this));
    if (box.exec() != QDialog::Accepted)
        return -1;
    return box.YesButton->isChecked() ? 1 : box.NoButton->isChecked() ? 0 : -1;
}

void ForensicHashResultWdgt::Notify(const QString& title, const QString& heading, const QString& text)
{
    if (m_notify) {
        m_notify(title, heading, text);
        return;
    }
    ShowMediumMessage(kMessageIconInformation, title, heading, text, imagingui::CentreRect(this), this);
}

#include "moc_ForensicHashResultWdgt.cpp"
