#include "recovery/ui/forensiccase/HashLookupPages.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/forensic/HashCatalogue.h"
#include "recovery/forensic/HashLookupThreads.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/forensiccase/ForensicLoadImageWdgt.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/widgets/PageFrame.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTreeWidget>

using namespace imagingui;

namespace {

QString ButtonSheet()
{
    const char* text = gApp.nThemeCode == 1 ? "#000000" : "#FFFFFF";
    const char* edge = gApp.nThemeCode == 1 ? "#5B6B82" : "#FFFFFF";
    const char* hover = gApp.nThemeCode == 3 ? "#00D7FF" : gApp.nThemeCode == 2 ? "#67C2FF" : "#026FF3";
    return QStringLiteral("QPushButton{background-color: transparent; color:%1; border:1px solid %2;"
                          "border-radius: 4px;padding: 0px 8px;}QPushButton:hover{color:%3; border-color:%3;}"
                          "QPushButton:disabled{color:#808080; border-color:#808080;}"
                          "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}")
        .arg(QLatin1String(text), QLatin1String(edge), QLatin1String(hover));
}

// The start button and Stop beside it, at the left of the form's column.
QHBoxLayout* ButtonRow(QPushButton* start, QPushButton* stop)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Sc(10));
    row->addWidget(start);
    row->addWidget(stop);
    row->addStretch(1);
    return row;
}

} // namespace

// ---- Shared ----------------------------------------------------------------------------------------

HashLookupPage::HashLookupPage(const char* objectName, QWidget* parent) : QMainWindow(parent)
{
    pageframe::Open(this, objectName);
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    m_pTitleLabel->setFont(Roboto(16));
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pSentenceLabel = new QLabel(this);
    m_pSentenceLabel->setObjectName(QStringLiteral("SentenceLabel"));
    m_pSentenceLabel->setFont(Roboto(10));
    m_pSentenceLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pSentenceLabel->setWordWrap(true);
    m_pSentenceLabel->setFixedHeight(Sc(30));
    m_pAlgorithmLabel = NewLabel();
    m_pAlgorithmBox = new QComboBox(this);
    m_pAlgorithmBox->setObjectName(QStringLiteral("AlgorithmBox"));
    m_pAlgorithmBox->setFont(Roboto(10));
    for (const forensic::HashAlgorithmRow& row : forensic::kHashCatalogue)
        m_pAlgorithmBox->addItem(QLatin1String(row.display), row.id);
    SetChosenAlgorithm(2);
    m_pStatusLabel = NewLabel();
    m_pStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_pStatusLabel->setWordWrap(true);
    m_pStatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* titleRow = new QGridLayout;
    titleRow->addWidget(m_pTitleLabel, 0, 0);
    titleRow->setColumnStretch(1, 1);
    m_pForm = new QGridLayout;
    m_pForm->setHorizontalSpacing(Sc(10));
    m_pForm->setVerticalSpacing(Sc(8));
    m_pForm->setColumnStretch(1, 1);
    auto* content = new QGridLayout;
    content->setRowMinimumHeight(0, Sc(30));
    content->addLayout(titleRow, 1, 0);
    content->setRowMinimumHeight(2, Sc(10));
    content->addWidget(m_pSentenceLabel, 3, 0);
    content->addLayout(m_pForm, 4, 0);
    content->setRowStretch(4, 1);
    content->setRowMinimumHeight(5, Sc(40));
    content->setColumnStretch(0, 1);
    m_pForm->setContentsMargins(0, 0, 0, 0);
    m_pSpacerLabel = pageframe::Frame(this, content, {titleRow}).spacer;
    setWindowFlags(Qt::FramelessWindowHint);
}

QLabel* HashLookupPage::NewLabel()
{
    auto* label = new QLabel(this);
    label->setFont(Roboto(10));
    label->setAttribute(Qt::WA_TranslucentBackground);
    m_lstLabels << label;
    return label;
}

MyButton* HashLookupPage::NewButton(const char* name)
{
    auto* button = new MyButton(this);
    button->setObjectName(QLatin1String(name));
    button->setFont(Roboto(10));
    button->setMinimumSize(Sc(90), Sc(25));
    m_lstButtons << button;
    return button;
}

void HashLookupPage::ApplyPalette()
{
    const int theme = gApp.nThemeCode;
    const bool known = theme >= 1 && theme <= 3;
    SetTextGrey(m_pTitleLabel, !known ? 0 : theme == 1 ? 19 : 255);
    SetTextGrey(m_pSentenceLabel, !known || theme == 1 ? 0 : 255);
    for (QLabel* l : m_lstLabels)
        SetTextGrey(l, !known || theme == 1 ? 0 : 255);
    const QString sheet = known ? ButtonSheet() : QString();
    for (MyButton* b : m_lstButtons)
        b->setStyleSheet(sheet);
}

int HashLookupPage::ChosenAlgorithm() const
{
    return m_pAlgorithmBox->currentData().toInt();
}

void HashLookupPage::SetChosenAlgorithm(int id)
{
    const int index = m_pAlgorithmBox->findData(id);
    if (index >= 0)
        m_pAlgorithmBox->setCurrentIndex(index);
}

QString HashLookupPage::Choose(bool folder, const QString& caption)
{
    if (m_choose)
        return m_choose();
    QFileDialog dialog(this, caption, QDir::homePath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
    if (folder)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    OwnFileDialog::SetUp(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void HashLookupPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pTitleLabel) {
        setWindowTitle(QString());
        Retranslate();
    }
    QMainWindow::changeEvent(event);
}

// ---- Verify ---------------------------------------------------------------------------------------

VerifyImageByHashWdgt::VerifyImageByHashWdgt(QWidget* parent) : HashLookupPage("VerifyCaseImageByHashWidget", parent)
{
    m_pImageLabel = NewLabel();
    m_pImageEdit = new QLineEdit(this);
    m_pImageEdit->setObjectName(QStringLiteral("ImageEdit"));
    m_pImageEdit->setFont(Roboto(10));
    m_pBrowseButton = NewButton("BrowseButton");
    m_pHashLabel = NewLabel();
    m_pHashEdit = new QLineEdit(this);
    m_pHashEdit->setObjectName(QStringLiteral("HashEdit"));
    m_pHashEdit->setFont(Roboto(10));
    m_pVerifyButton = NewButton("VerifyButton");
    m_pStopButton = NewButton("StopButton");
    m_pStopButton->setEnabled(false);
    m_pProgress = new QProgressBar(this);
    m_pProgress->setObjectName(QStringLiteral("VerifyProgress"));
    m_pProgress->setTextVisible(false);
    m_pProgress->setFixedHeight(Sc(8));
    m_pProgress->hide();
    QGridLayout* form = Form();
    form->setRowMinimumHeight(0, Sc(10));
    form->addWidget(m_pImageLabel, 1, 0);
    form->addWidget(m_pImageEdit, 1, 1);
    form->addWidget(m_pBrowseButton, 1, 2);
    form->addWidget(m_pAlgorithmLabel, 2, 0);
    form->addWidget(m_pAlgorithmBox, 2, 1, Qt::AlignLeft);
    form->addWidget(m_pHashLabel, 3, 0);
    form->addWidget(m_pHashEdit, 3, 1, 1, 2);
    form->addLayout(ButtonRow(m_pVerifyButton, m_pStopButton), 4, 1);
    form->addWidget(m_pProgress, 5, 1, 1, 2);
    form->addWidget(m_pStatusLabel, 6, 0, 1, 3);
    form->setRowStretch(7, 1);
    m_pWorker = new forensic::ThreadVerifyImageHash(this);
    connect(m_pBrowseButton, &QPushButton::clicked, this, &VerifyImageByHashWdgt::OnBrowse);
    connect(m_pVerifyButton, &QPushButton::clicked, this, &VerifyImageByHashWdgt::OnVerify);
    connect(m_pStopButton, &QPushButton::clicked, m_pWorker, &forensic::ThreadVerifyImageHash::Stop);
    connect(m_pWorker, &forensic::ThreadVerifyImageHash::ProgressRange, this, [this](quint64 bytes) {
        m_pProgress->setRange(0, 1000);
        m_pProgress->setProperty("total", bytes);
        m_pProgress->setValue(0);
    });
    connect(m_pWorker, &forensic::ThreadVerifyImageHash::ProgressValue, this, [this](quint64 done) {
        const quint64 total = m_pProgress->property("total").toULongLong();
        m_pProgress->setValue(total ? int(done * 1000 / total) : 1000);
    });
    connect(m_pWorker, &forensic::ThreadVerifyImageHash::VerifyFinished, this, &VerifyImageByHashWdgt::OnFinished);
    Retranslate();
    ApplyPalette();
}

VerifyImageByHashWdgt::~VerifyImageByHashWdgt()
{
    m_pWorker->Stop();
    m_pWorker->wait();
}

void VerifyImageByHashWdgt::Retranslate()
{
    m_pTitleLabel->setText(tr("Verify Case Image"));
    m_pSentenceLabel->setText(tr("Verify case image if we give hash value as input."));
    m_pImageLabel->setText(tr("Case image"));
    m_pAlgorithmLabel->setText(tr("Algorithm"));
    m_pHashLabel->setText(tr("Hash value"));
    m_pBrowseButton->setText(tr("Browse"));
    m_pVerifyButton->setText(tr("Verify"));
    m_pStopButton->setText(tr("Stop"));
    m_pImageEdit->setAccessibleName(tr("Case image"));
    m_pHashEdit->setAccessibleName(tr("Hash value"));
    m_pAlgorithmBox->setAccessibleName(tr("Algorithm"));
}

void VerifyImageByHashWdgt::OnBrowse()
{
    const QString path = Choose(false, tr("Open File"));
    if (!path.isEmpty())
        m_pImageEdit->setText(path);
}

void VerifyImageByHashWdgt::OnVerify()
{
    if (m_pWorker->isRunning())
        return;
    const QString path = m_pImageEdit->text().trimmed();
    const int algorithm = ChosenAlgorithm();
    const QString expected = forensic::NormalisedDigest(m_pHashEdit->text(), algorithm);
    m_strDigest.clear();
    m_bMatched = false;
    if (!expected.size()) {
        m_pStatusLabel->setText(tr("Enter the image's %1 value in hexadecimal.").arg(m_pAlgorithmBox->currentText()));
        return;
    }
    const int32_t kind = ForensicLoadImageWdgt::DetectImageType(path);
    if (kind == ForensicLoadImageWdgt::kKindUnsupported || kind == ForensicLoadImageWdgt::kKindCloud) {
        m_pStatusLabel->setText(tr("Unsupported or corrupted image format."));
        return;
    }
    m_pStatusLabel->setText(tr("Verifying the case image. Please wait..."));
    m_pVerifyButton->setEnabled(false);
    m_pBrowseButton->setEnabled(false);
    m_pStopButton->setEnabled(true);
    m_pProgress->show();
    m_pWorker->Start(path, uint32_t(kind), algorithm, expected);
}

void VerifyImageByHashWdgt::OnFinished(bool ok, const QString& digest, bool matches, const QString& error, bool stopped)
{
    m_pWorker->wait();
    m_pVerifyButton->setEnabled(true);
    m_pBrowseButton->setEnabled(true);
    m_pStopButton->setEnabled(false);
    m_pProgress->hide();
    if (stopped) {
        m_pStatusLabel->setText(tr("Verification stopped."));
        return;
    }
    if (!ok) {
        m_pStatusLabel->setText(tr("The image could not be verified: %1").arg(error));
        return;
    }
    m_strDigest = digest;
    m_bMatched = matches;
    m_pStatusLabel->setText(
        matches
            ? tr("Verified: the image's %1 value matches.\n%2").arg(m_pAlgorithmBox->currentText(), digest)
            : tr("Not verified: the image's %1 value is different.\n%2").arg(m_pAlgorithmBox->currentText(), digest));
}

// ---- Find -------------------------------------------------------------------------------------------

FindFileByHashWdgt::FindFileByHashWdgt(QWidget* parent) : HashLookupPage("FindFileByHashWidget", parent)
{
    m_pFolderLabel = NewLabel();
    m_pFolderEdit = new QLineEdit(this);
    m_pFolderEdit->setObjectName(QStringLiteral("FolderEdit"));
    m_pFolderEdit->setFont(Roboto(10));
    m_pBrowseButton = NewButton("BrowseButton");
    m_pHashesLabel = NewLabel();
    m_pHashesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pHashesEdit = new QPlainTextEdit(this);
    m_pHashesEdit->setObjectName(QStringLiteral("HashesEdit"));
    m_pHashesEdit->setFont(Roboto(10));
    m_pHashesEdit->setFixedHeight(Sc(70));
    m_pHashesEdit->setTabChangesFocus(true); // hashes are split at line ends; Tab goes on
    m_pFindButton = NewButton("FindButton");
    m_pStopButton = NewButton("StopButton");
    m_pStopButton->setEnabled(false);
    m_pResultList = new QTreeWidget(this);
    m_pResultList->setObjectName(QStringLiteral("ResultList"));
    m_pResultList->setColumnCount(3);
    m_pResultList->setRootIsDecorated(false);
    m_pResultList->setFont(Roboto(10));
    m_pResultList->header()->setFont(Roboto(10));
    m_pResultList->setUniformRowHeights(true);
    m_pResultList->setTextElideMode(Qt::ElideMiddle);
    m_pResultList->header()->resizeSection(0, Sc(200));
    m_pResultList->header()->resizeSection(1, Sc(90));
    m_pResultList->header()->setStretchLastSection(true);
    ApplyImageTreeStyle(m_pResultList);
    QGridLayout* form = Form();
    form->setRowMinimumHeight(0, Sc(10));
    form->addWidget(m_pFolderLabel, 1, 0);
    form->addWidget(m_pFolderEdit, 1, 1);
    form->addWidget(m_pBrowseButton, 1, 2);
    form->addWidget(m_pAlgorithmLabel, 2, 0);
    form->addWidget(m_pAlgorithmBox, 2, 1, Qt::AlignLeft);
    form->addWidget(m_pHashesLabel, 3, 0);
    form->addWidget(m_pHashesEdit, 3, 1, 1, 2);
    form->addLayout(ButtonRow(m_pFindButton, m_pStopButton), 4, 1);
    form->addWidget(m_pStatusLabel, 5, 0, 1, 3);
    form->addWidget(m_pResultList, 6, 0, 1, 3);
    form->setRowStretch(6, 1);
    m_pWorker = new forensic::ThreadFindFileByHash(this);
    connect(m_pBrowseButton, &QPushButton::clicked, this, &FindFileByHashWdgt::OnBrowse);
    connect(m_pFindButton, &QPushButton::clicked, this, &FindFileByHashWdgt::OnFind);
    connect(m_pStopButton, &QPushButton::clicked, m_pWorker, &forensic::ThreadFindFileByHash::Stop);
    connect(m_pWorker, &forensic::ThreadFindFileByHash::FileMatched, this,
            [this](const QString& path, const QString& digest, quint64 size) {
                auto* row = new QTreeWidgetItem(m_pResultList);
                row->setText(0, QFileInfo(path).fileName());
                row->setText(1, FormatSizeText(int64_t(std::min<quint64>(size, INT64_MAX))));
                row->setText(2, QDir::toNativeSeparators(path));
                row->setToolTip(2, digest);
            });
    connect(m_pWorker, &forensic::ThreadFindFileByHash::FileUnreadable, this,
            [this](const QString&, const QString&) { ++m_nUnreadable; });
    connect(m_pWorker, &forensic::ThreadFindFileByHash::SearchFinished, this,
            [this](quint64 hashed, quint64 matches, bool stopped) {
                m_pWorker->wait();
                m_pFindButton->setEnabled(true);
                m_pBrowseButton->setEnabled(true);
                m_pStopButton->setEnabled(false);
                QString text = stopped ? tr("Search stopped.") + QLatin1Char(' ') : QString();
                text += tr("%1 files hashed, %2 found.").arg(hashed).arg(matches);
                if (m_nUnreadable)
                    text += QLatin1Char(' ') + tr("%1 files could not be read.").arg(m_nUnreadable);
                m_pStatusLabel->setText(text);
            });
    Retranslate();
    ApplyPalette();
}

FindFileByHashWdgt::~FindFileByHashWdgt()
{
    m_pWorker->Stop();
    m_pWorker->wait();
}

void FindFileByHashWdgt::Retranslate()
{
    m_pTitleLabel->setText(tr("Find File By Hash"));
    m_pSentenceLabel->setText(tr("Find Files if we give hash values as input."));
    m_pFolderLabel->setText(tr("Search in"));
    m_pAlgorithmLabel->setText(tr("Algorithm"));
    m_pHashesLabel->setText(tr("Hash values"));
    m_pBrowseButton->setText(tr("Browse"));
    m_pFindButton->setText(tr("Find"));
    m_pStopButton->setText(tr("Stop"));
    m_pResultList->setHeaderLabels({tr("Name"), tr("Size"), tr("Path")});
    m_pFolderEdit->setAccessibleName(tr("Search in"));
    m_pHashesEdit->setAccessibleName(tr("Hash values"));
    m_pAlgorithmBox->setAccessibleName(tr("Algorithm"));
    m_pResultList->setAccessibleName(tr("Files found"));
}

void FindFileByHashWdgt::OnBrowse()
{
    const QString path = Choose(true, tr("Select Folder"));
    if (!path.isEmpty())
        m_pFolderEdit->setText(path);
}

void FindFileByHashWdgt::OnFind()
{
    if (m_pWorker->isRunning())
        return;
    const int algorithm = ChosenAlgorithm();
    QSet<QString> wanted;
    int refused = 0;
    for (const QString& line : m_pHashesEdit->toPlainText().split(QRegularExpression(QStringLiteral("[\\n,;]")))) {
        if (line.trimmed().isEmpty())
            continue;
        const QString digest = forensic::NormalisedDigest(line, algorithm);
        if (digest.isEmpty())
            ++refused;
        else
            wanted.insert(digest);
    }
    const QString folder = m_pFolderEdit->text().trimmed();
    if (refused || wanted.isEmpty()) {
        m_pStatusLabel->setText(tr("Enter one %1 value in hexadecimal per line.").arg(m_pAlgorithmBox->currentText()));
        return;
    }
    if (folder.isEmpty() || !QFileInfo(folder).exists()) {
        m_pStatusLabel->setText(tr("Choose a folder to search in."));
        return;
    }
    m_pResultList->clear();
    m_nUnreadable = 0;
    m_pFindButton->setEnabled(false);
    m_pBrowseButton->setEnabled(false);
    m_pStopButton->setEnabled(true);
    m_pStatusLabel->setText(tr("Searching. Please wait..."));
    m_pWorker->Start({folder}, algorithm, wanted);
}

#include "moc_HashLookupPages.cpp"
