#include "recovery/ui/recover/SavingSettingsWindow.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/app/ShellHelpers.h"
#include "recovery/ui/recover/RecoverGeometry.h"
#include "recovery/ui/recover/SaveFilterList.h"
#include "recovery/ui/recover/SavingSheets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

constexpr uint8_t kDataRecoveryProduct = 16;

// The type groups, translated through the dialog's context.
const char* const kZudevTypes[] = {
    QT_TRANSLATE_NOOP("SavingSettingsWindow",
                      "Graphics Files(*.nef,*.crw,*.cr2,*.orf,*.sr2,*.srw,*.k25,*.kdc,*.dcr,*.raf,*.mrw,*.pef,*.x3f,"
                      "*.jpeg,*.jpg,*.tiff,*.tif,*.iiq,*.bmp,*.png,*.gif,*.xcf,*.pat,*.bay)"),
    QT_TRANSLATE_NOOP("SavingSettingsWindow", "Video Files(*.avi,*.mp4,*.wmv,*.mov)"),
    QT_TRANSLATE_NOOP("SavingSettingsWindow",
                      "Audio Files(*.wav,*.mp3,*.aiff,*.rps,*.midi,*.m4a,*.au,*.ogg,*.wma,*.rfl,*.rns)"),
};
const char* const kDataRecoveryTypes[] = {
    QT_TRANSLATE_NOOP("SavingSettingsWindow",
                      "Document Files(*.doc,*.xls,*.ppt,*.docx,*.xlsx,*.pptx,*.cwk,*.qbb,*.pdf,*.qxd,*.qxp)"),
    QT_TRANSLATE_NOOP("SavingSettingsWindow", "Web Documents(*.html,*.htm,*.stm,*.shtml)"),
    kZudevTypes[0],
    QT_TRANSLATE_NOOP("SavingSettingsWindow", "Compressed Files(*.zip,*.sit,*.sitx,*.bz2,*.rar,*.hqx,*.tar)"),
    QT_TRANSLATE_NOOP("SavingSettingsWindow", "Programming Files(*.c,*.cpp,*.h,*.m,*.ui,*.nib,*.qrc,*.pro,*.pch)"),
    kZudevTypes[1],
    kZudevTypes[2],
    QT_TRANSLATE_NOOP("SavingSettingsWindow",
                      "Application Files(*.fla,*.psd,*.ai,*.indd,*.eps,*.swf,*.ics,*.scpt)"),
};

} // namespace

SavingSettingsWindow::SavingSettingsWindow(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::ScaledWidget, &RecoverGeometry::kSavingSettingsWindow, parent)
{
    setObjectName(QStringLiteral("SavingSettingsDlg"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(254, 254, 254, 254));
    setAutoFillBackground(true);
    BuildForm();
    RetranslateUi();
    m_strTitle = tr("More Saving Options");
    ApplyLanguageGeometry();
    InitControls();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setMouseTracking(true);
    ApplyThemeSheets();
    SetupTitleBar();
    const QString face = SavingSheets::FaceSheet();
    m_pBackgroundFrame->setStyleSheet(face);
    m_pTitleLabel->setStyleSheet(face);
    FinishFrame();
    connect(CompressionTabButton, &QPushButton::clicked, this, &SavingSettingsWindow::OnCompressionTabClicked);
    connect(RecoveryTabButton, &QPushButton::clicked, this, &SavingSettingsWindow::OnRecoveryTabClicked);
    connect(AddFilterTabButton, &QPushButton::clicked, this, &SavingSettingsWindow::OnAddFilterTabClicked);
}

void SavingSettingsWindow::BuildForm()
{
    const QFont roboto10(QStringLiteral("Roboto"), 10);
    m_pBackgroundFrame->setFrameShadow(QFrame::Plain);
    const auto push = [&](QWidget* parent, const char* name) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setFont(roboto10);
        return b;
    };
    const auto tab = [&](const char* name) {
        QPushButton* b = push(m_pBackgroundFrame, name);
        b->setCheckable(true);
        return b;
    };
    const auto page = [&](const char* name) {
        auto* f = new QFrame(m_pBackgroundFrame);
        f->setObjectName(QLatin1String(name));
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Raised);
        return f;
    };
    const auto radio = [&](QWidget* parent, const char* name) {
        auto* r = new QRadioButton(parent);
        r->setObjectName(QLatin1String(name));
        r->setFont(roboto10);
        return r;
    };
    CompressionTabButton = tab("CompressionTabButton");
    RecoveryTabButton = tab("RecoveryTabButton");
    AddFilterTabButton = tab("AddFilterTabButton");

    CompressionFrame = page("CompressionFrame");
    CreateZipCheckBox = new QCheckBox(CompressionFrame);
    CreateZipCheckBox->setObjectName(QStringLiteral("CreateZipCheckBox"));
    CreateZipCheckBox->setFont(roboto10);
    ZipIndividualRadioButton = radio(CompressionFrame, "ZipIndividualRadioButton");
    ZipSingleRadionButton = radio(CompressionFrame, "ZipSingleRadionButton");

    RecoveryFrame = page("RecoveryFrame");
    ExcludeDeletedRadioButton = radio(RecoveryFrame, "ExcludeDeletedRadioButton");
    IncludeDeletedRadioButton = radio(RecoveryFrame, "IncludeDeletedRadioButton");
    IncludeDeletedRadioButton->setChecked(true);
    DeletedOnlyRadioButton = radio(RecoveryFrame, "DeletedOnlyRadioButton");

    AddFilterFrame = page("AddFilterFrame");
    FilterBasisLabel = new QLabel(AddFilterFrame);
    FilterBasisLabel->setObjectName(QStringLiteral("FilterBasisLabel"));
    FilterBasisLabel->setFont(roboto10);
    FilterBasisLabel->setWordWrap(true);
    FilterBasisLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddFilterComboBox = new QComboBox(AddFilterFrame);
    AddFilterComboBox->setObjectName(QStringLiteral("AddFilterComboBox"));
    AddFilterComboBox->setFont(roboto10);
    AddFilterComboBox->setEditable(true);
    AddFilterComboBox->setInsertPolicy(QComboBox::NoInsert);
    AddButton = push(AddFilterFrame, "AddButton");
    RemoveButton = push(AddFilterFrame, "RemoveButton");
    listWidget = new QListWidget(AddFilterFrame);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setFont(roboto10);
    IncludeButton = radio(AddFilterFrame, "IncludeButton");
    IncludeButton->setChecked(true);
    ExcludeButton = radio(AddFilterFrame, "ExcludeButton");
    RemoveFileFilterButton = push(AddFilterFrame, "RemoveFileFilterButton");
    RemoveFileFilterButton->setFlat(true);

    OkButton = push(m_pBackgroundFrame, "OkButton");
    CancelButton = push(m_pBackgroundFrame, "CancelButton");
    m_pTitleLabel->raise();
}

QStringList SavingSettingsWindow::FilterTypes()
{
    QStringList types;
    if (gApp.nProductCode == kDataRecoveryProduct) {
        for (const char* type : kDataRecoveryTypes)
            types << tr(type);
    } else {
        for (const char* type : kZudevTypes)
            types << tr(type);
    }
    return types;
}

void SavingSettingsWindow::FillTypeCombo()
{
    m_lstFilterTypes = FilterTypes();
    AddFilterComboBox->clear();
    AddFilterComboBox->addItems(m_lstFilterTypes);
    ShowFirstType();
}

// The first group, its name at the start of the field.
void SavingSettingsWindow::ShowFirstType()
{
    AddFilterComboBox->setCurrentIndex(0);
    AddFilterComboBox->lineEdit()->setCursorPosition(0);
}

void SavingSettingsWindow::InitControls()
{
    ShowPage(CompressionTabButton, CompressionFrame);
    FillTypeCombo();
    AddFilterComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QAbstractItemView* view = AddFilterComboBox->view();
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QWidget* popup = view->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    listWidget->verticalScrollBar()->setAttribute(Qt::WA_TranslucentBackground);

    connect(AddButton, &QPushButton::clicked, this, &SavingSettingsWindow::AddFilterFileToList);
    connect(RemoveButton, &QPushButton::clicked, this, &SavingSettingsWindow::RemoveFilterFileFromList);
    connect(AddFilterComboBox, &QComboBox::textActivated, this, &SavingSettingsWindow::SetCmbToolTip);
    connect(RemoveFileFilterButton, &QPushButton::clicked, this, &SavingSettingsWindow::OnRemoveFilterAdded);
    connect(CreateZipCheckBox, &QCheckBox::stateChanged, this, &SavingSettingsWindow::OnCreatedZipCheck);
    connect(OkButton, &QPushButton::clicked, this, &SavingSettingsWindow::OnOk);
    connect(CancelButton, &QPushButton::clicked, this, &SavingSettingsWindow::OnFilterCancel);
    // Escape cancels; Return takes OK unless another button has the focus.
    SetKeyButtons({CancelButton}, {CompressionTabButton, RecoveryTabButton, AddFilterTabButton, AddButton, RemoveButton,
                                   RemoveFileFilterButton, OkButton, CancelButton});
    OkButton->setDefault(true);
    // The form's state until the options are loaded: no compression, no filter.
    SetZipRadios(false, false);
    SetFilterControls(false);
    RemoveFileFilterButton->setEnabled(false);
}

void SavingSettingsWindow::ApplyThemeSheets()
{
    OkButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    AddButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    for (QPushButton* b : {CancelButton, RemoveButton, RemoveFileFilterButton})
        b->setStyleSheet(DialogTheme::SecondaryButtonSheet());
    const int grey = SavingSheets::TextGrey();
    FilterBasisLabel->setAttribute(Qt::WA_TranslucentBackground);
    FilterBasisLabel->setStyleSheet(SavingSheets::PlainLabelSheet(grey));
    SavingSheets::SetTextGrey(FilterBasisLabel, grey);

    const bool light = gApp.nThemeCode == kLight;
    CompressionTabButton->setStyleSheet(SavingSheets::TabButtonSheet("Compression", light ? "#000000" : "#FBEAEA"));
    RecoveryTabButton->setStyleSheet(SavingSheets::TabButtonSheet("Recovery", light ? "#000000" : "#FFFFFF"));
    AddFilterTabButton->setStyleSheet(SavingSheets::TabButtonSheet("Filter", light ? "#000000" : "#FFFFFF"));
    CreateZipCheckBox->setStyleSheet(SavingSheets::CheckBoxSheet());
    const QString radio = SavingSheets::RadioButtonSheet();
    for (QRadioButton* r : {ZipIndividualRadioButton, ZipSingleRadionButton, ExcludeDeletedRadioButton,
                            IncludeDeletedRadioButton, DeletedOnlyRadioButton, IncludeButton, ExcludeButton})
        r->setStyleSheet(radio);
    AddFilterComboBox->setStyleSheet(SavingSheets::ComboSheet());
    AddFilterComboBox->view()->setStyleSheet(SavingSheets::ComboListSheet());
    listWidget->setStyleSheet(SavingSheets::FilterListSheet());
}

void SavingSettingsWindow::RetranslateUi()
{
    CompressionTabButton->setText(tr("Compression "));
    RecoveryTabButton->setText(tr("Recovery "));
    AddFilterTabButton->setText(tr("Add Filter"));
    CreateZipCheckBox->setText(tr("Create Zip File"));
    ZipIndividualRadioButton->setText(tr("Zip each file individually"));
    ZipSingleRadionButton->setText(tr("Zip to a single file"));
    ExcludeDeletedRadioButton->setText(tr("All files and  folders (Exclude deleted)"));
    IncludeDeletedRadioButton->setText(tr("All files and folders (Include Deleted)"));
    DeletedOnlyRadioButton->setText(tr("Only deleted files and folders"));
    FilterBasisLabel->setText(
        tr("<html><head/><body><p>Specify file filter while saving selected data. If not present in the list, put "
           "your file extensions delimited by comma in below editbox (e.g. *.jpg, *.bmp, *.tiff)</p></body></html>"));
    AddButton->setText(gApp.pSaveFilterList ? tr("Modify") : tr("Add"));
    RemoveButton->setText(tr("Remove"));
    AddFilterComboBox->setAccessibleName(tr("File types"));
    listWidget->setAccessibleName(tr("Filter entries"));
    IncludeButton->setText(tr("Include these files only"));
    ExcludeButton->setText(tr("Exclude these files only"));
    RemoveFileFilterButton->setText(tr("Remove Filter"));
    OkButton->setText(tr("OK"));
    CancelButton->setText(tr("Cancel"));
    if (!m_lstFilterTypes.isEmpty())
        FillTypeCombo();
    m_strTitle = tr("Advanced Settings");
}

void SavingSettingsWindow::ShowPage(QPushButton* tab, QFrame* page)
{
    for (QPushButton* t : {CompressionTabButton, RecoveryTabButton, AddFilterTabButton})
        t->setChecked(t == tab);
    for (QFrame* p : {CompressionFrame, RecoveryFrame, AddFilterFrame})
        p->setVisible(p == page);
}

void SavingSettingsWindow::OnCompressionTabClicked() { ShowPage(CompressionTabButton, CompressionFrame); }
void SavingSettingsWindow::OnRecoveryTabClicked() { ShowPage(RecoveryTabButton, RecoveryFrame); }
void SavingSettingsWindow::OnAddFilterTabClicked() { ShowPage(AddFilterTabButton, AddFilterFrame); }

// While not compressing both archive kinds are unchecked and disabled; while
// compressing exactly one is checked.
void SavingSettingsWindow::SetZipRadios(bool compressing, bool singleFile)
{
    for (QRadioButton* r : {ZipIndividualRadioButton, ZipSingleRadionButton}) {
        r->setAutoExclusive(compressing);
        r->setEnabled(compressing);
    }
    ZipIndividualRadioButton->setChecked(compressing && !singleFile);
    ZipSingleRadionButton->setChecked(compressing && singleFile);
}

void SavingSettingsWindow::OnCreatedZipCheck(int state)
{
    // Nothing is written here: only OK changes the saved options.
    if (state == Qt::Checked)
        SetZipRadios(true, false);
    else if (state == Qt::Unchecked)
        SetZipRadios(false, false);
}

void SavingSettingsWindow::LoadZipOptions()
{
    const bool compressing = gApp.bCreateZip != 0;
    CreateZipCheckBox->setChecked(compressing);
    SetZipRadios(compressing, compressing && gApp.bZipSingleFile == 1);
}

void SavingSettingsWindow::LoadRecoveryOption()
{
    switch (gApp.nRecoveryOption) {
    case 0: ExcludeDeletedRadioButton->setChecked(true); break;
    case 1: IncludeDeletedRadioButton->setChecked(true); break;
    case 2: DeletedOnlyRadioButton->setChecked(true); break;
    default: break;
    }
}

void SavingSettingsWindow::SetFilterControls(bool haveEntries)
{
    RemoveButton->setEnabled(haveEntries);
    IncludeButton->setEnabled(haveEntries);
    ExcludeButton->setEnabled(haveEntries);
}

void SavingSettingsWindow::LoadFilterState()
{
    listWidget->clearSelection();
    m_lstFilterEntries.clear();
    listWidget->clear();
    m_lstFilterEntries = SaveFilterPatterns(gApp.pSaveFilterList);
    m_nLoadedFilterCount = uint32_t(m_lstFilterEntries.size());
    listWidget->addItems(m_lstFilterEntries);
    const bool saved = gApp.pSaveFilterList != nullptr;
    if (saved && gApp.bSaveExtensionsExclude)
        ExcludeButton->setChecked(true);
    else
        IncludeButton->setChecked(true);
    SetFilterControls(saved);
    RemoveFileFilterButton->setEnabled(saved);
    AddButton->setText(saved ? tr("Modify") : tr("Add"));
    ShowFirstType();
    listWidget->update();
}

void SavingSettingsWindow::AddFilterFileToList()
{
    for (const QString& entry : FilterEntriesOfText(AddFilterComboBox->currentText())) {
        if (m_lstFilterEntries.contains(entry, Qt::CaseSensitive))
            continue;
        listWidget->addItem(entry);
        m_lstFilterEntries << entry;
    }
    SetFilterControls(!m_lstFilterEntries.isEmpty());
}

void SavingSettingsWindow::RemoveFilterFileFromList()
{
    const int row = listWidget->currentRow();
    if (QListWidgetItem* item = listWidget->currentItem()) {
        m_lstFilterEntries.removeOne(item->text());
        delete listWidget->takeItem(row);
    }
    if (m_lstFilterEntries.isEmpty())
        SetFilterControls(false);
    listWidget->update();
}

void SavingSettingsWindow::SetCmbToolTip(const QString& text)
{
    AddFilterComboBox->setToolTip(text);
    AddFilterComboBox->lineEdit()->setCursorPosition(0);
}

void SavingSettingsWindow::OnRemoveFilterAdded()
{
    FreeSaveFilterList(gApp.pSaveFilterList);
    LoadFilterState();
    close();
}

void SavingSettingsWindow::OnOk()
{
    if (!CreateZipCheckBox->isChecked()) {
        gApp.bCreateZip = 0;
        gApp.bZipSingleFile = 0;
    } else if (ZipIndividualRadioButton->isChecked()) {
        gApp.bCreateZip = 1;
        gApp.bZipSingleFile = 0;
    } else if (ZipSingleRadionButton->isChecked()) {
        gApp.bCreateZip = 1;
        gApp.bZipSingleFile = 1;
    }

    if (ExcludeDeletedRadioButton->isChecked())
        gApp.nRecoveryOption = 0;
    else if (IncludeDeletedRadioButton->isChecked())
        gApp.nRecoveryOption = 1;
    else if (DeletedOnlyRadioButton->isChecked())
        gApp.nRecoveryOption = 2;

    // The list as it is shown becomes the filter; an empty list is no filter.
    FreeSaveFilterList(gApp.pSaveFilterList);
    if (!m_lstFilterEntries.isEmpty()) {
        gApp.pSaveFilterList = BuildSaveFilterList(m_lstFilterEntries);
        gApp.bSaveExtensionsExclude = ExcludeButton->isChecked() ? 1 : 0;
        RemoveFileFilterButton->setEnabled(true);
    }
    close();
}

void SavingSettingsWindow::OnFilterCancel()
{
    close();
}

#include "moc_SavingSettingsWindow.cpp"
