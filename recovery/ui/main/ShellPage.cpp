#include "recovery/ui/main/ShellPage.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/main/ShellTables.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>
#include <array>
#include <utility>

ShellPage::ShellPage(uint32_t pageId, QWidget* parent) : QWidget(parent), m_pageId(pageId)
{
    const ShellTables::PageRow* row = ShellTables::PageRowOf(pageId);
    setObjectName(QLatin1String(row ? row->className : "ShellPage"));
    setAttribute(Qt::WA_TranslucentBackground);
    const float s = gApp.fScaleFactor > 0.0f ? gApp.fScaleFactor : 1.0f;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(int(150 * s), int(20 * s), int(20 * s), int(20 * s));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("PageCaption"));
    m_caption->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(16);
    m_caption->setFont(font);
    m_maximizeOnly = new QWidget(this);
    m_maximizeOnly->setObjectName(QStringLiteral("MaximizeOnly"));
    m_maximizeOnly->hide();
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_maximizeOnly);
    Retranslate();
    ApplyPageTheme();
}

void ShellPage::ApplyPageTheme()
{
    QPalette pal = m_caption->palette();
    const int grey = gApp.nThemeCode == 1 ? 60 : 235;
    if (pal.color(QPalette::WindowText) == QColor(grey, grey, grey))
        return;
    pal.setColor(QPalette::WindowText, QColor(grey, grey, grey));
    m_caption->setPalette(pal);
}

void ShellPage::ApplyFullTheme()
{
    ApplyPageTheme();
}

void ShellPage::RunStep(const QString& operation, const QString& argument)
{
    if (operation == QLatin1String("SetPageId"))
        m_sourcePageId = argument.toUInt();
    m_steps << (argument.isEmpty() ? operation : operation + QLatin1Char('=') + argument);
}

void ShellPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void ShellPage::Retranslate()
{
    const ShellTables::PageRow* row = ShellTables::PageRowOf(m_pageId);
    m_caption->setText(row ? QCoreApplication::translate("ShellPage", row->title) : QString());
    setAccessibleName(m_caption->text()); // the page as assistive technology names it
}

ShellPage* MakeGeneralPage(QWidget* parent);    // BuiltPages.cpp
ShellPage* MakeScanResultPage(QWidget* parent); // BuiltPages.cpp
ShellPage* MakeRecoverFromPage(QWidget* parent);
ShellPage* MakeWhatToRecoverPage(QWidget* parent);
ShellPage* MakeCreateRecoveryDrivePage(QWidget* parent);
ShellPage* MakeResumeRecoveryPage(QWidget* parent); // BuiltPages.cpp
ShellPage* MakeLostVolumeScanPage(QWidget* parent); // LostVolumePage.cpp
ShellPage* MakeRawFileFormatsPage(QWidget* parent); // BuiltPages.cpp
ShellPage* MakeCreateImagePage(QWidget* parent);       // ImagingPages.cpp
ShellPage* MakeRecoveryFromImagePage(QWidget* parent); // ImagingPages.cpp
ShellPage* MakeImageCreationPage(QWidget* parent);     // ImagingPages.cpp
ShellPage* MakeOnlineNasRecoveryPage(QWidget* parent); // OnlineNASRecoveryWdgt.cpp
ShellPage* MakeLostVolumeSearchPage(QWidget* parent); // LostVolumeSearchPage.cpp
ShellPage* MakeVirtualMachineDrivePage(QWidget* parent); // VirtualMachineDrivePage.cpp
ShellPage* MakeVirtualMachinePage(QWidget* parent); // VirtualMachinePage.cpp
ShellPage* MakeForensicLoadImagePage(QWidget* parent); // ForensicCasePages.cpp
ShellPage* MakeForensicDiskImagePage(QWidget* parent); // ForensicCasePages.cpp
ShellPage* MakeFindFileByHashPage(QWidget* parent);    // ForensicCasePages.cpp
ShellPage* MakeVerifyImageByHashPage(QWidget* parent); // ForensicCasePages.cpp
ShellPage* MakeForensicDriveListPage(QWidget* parent);    // CaseWizardPages.cpp
ShellPage* MakeForensicFormPage(QWidget* parent);         // CaseWizardPages.cpp
ShellPage* MakeForensicImageOptionsPage(QWidget* parent); // CaseWizardPages.cpp
ShellPage* MakeForensicImagingPage(QWidget* parent);      // CaseWizardPages.cpp
ShellPage* MakeForensicHashSettingsPage(QWidget* parent);  // ForensicPages.cpp
ShellPage* MakeForensicCalculateHashPage(QWidget* parent); // ForensicPages.cpp
ShellPage* MakeForensicHashResultPage(QWidget* parent);    // ForensicPages.cpp
ShellPage* MakeRaidMainPage(QWidget* parent);       // RaidPages.cpp
ShellPage* MakeRaidRecoveryPage(QWidget* parent);   // RaidPages.cpp

namespace {

// Each page's stand-in is a class of its own until the page's work lands.
template <uint32_t Id>
class EmptyPage final : public ShellPage {
public:
    explicit EmptyPage(QWidget* parent) : ShellPage(Id, parent) {}
};

template <uint32_t Id>
ShellPage* MakeEmpty(QWidget* parent)
{
    return new EmptyPage<Id>(parent);
}

template <size_t... I>
std::array<PageFactory, ShellTables::kPageCount> EmptyFactories(std::index_sequence<I...>)
{
    std::array<PageFactory, ShellTables::kPageCount> factories{{&MakeEmpty<uint32_t(I + 1)>...}};
    // Pages whose own work has landed.
    factories[ShellTables::kGeneral - 1] = &MakeGeneralPage;
    factories[ShellTables::kRecoverFrom - 1] = &MakeRecoverFromPage;
    factories[ShellTables::kWhatToRecover - 1] = &MakeWhatToRecoverPage;
    factories[ShellTables::kCreateRecoveryDrive - 1] = &MakeCreateRecoveryDrivePage;
    factories[ShellTables::kScanResult - 1] = &MakeScanResultPage;
    factories[ShellTables::kResumeRecovery - 1] = &MakeResumeRecoveryPage;
    factories[ShellTables::kLostVolumeScan - 1] = &MakeLostVolumeScanPage;
    factories[ShellTables::kRawFileFormats - 1] = &MakeRawFileFormatsPage;
    factories[ShellTables::kCreateImage - 1] = &MakeCreateImagePage;
    factories[ShellTables::kRecoveryFromImage - 1] = &MakeRecoveryFromImagePage;
    factories[ShellTables::kImageCreation - 1] = &MakeImageCreationPage;
    factories[ShellTables::kOnlineNasRecovery - 1] = &MakeOnlineNasRecoveryPage;
    factories[ShellTables::kLostVolumeSearch - 1] = &MakeLostVolumeSearchPage;
    factories[ShellTables::kVirtualMachineDrive - 1] = &MakeVirtualMachineDrivePage;
    factories[ShellTables::kVirtualMachine - 1] = &MakeVirtualMachinePage;
    factories[ShellTables::kForensicLoadImage - 1] = &MakeForensicLoadImagePage;
    factories[ShellTables::kForensicDiskImage - 1] = &MakeForensicDiskImagePage;
    factories[ShellTables::kFindFileByHash - 1] = &MakeFindFileByHashPage;
    factories[ShellTables::kVerifyImageByHash - 1] = &MakeVerifyImageByHashPage;
    factories[ShellTables::kForensicDriveList - 1] = &MakeForensicDriveListPage;
    factories[ShellTables::kForensicForm - 1] = &MakeForensicFormPage;
    factories[ShellTables::kForensicImageOptions - 1] = &MakeForensicImageOptionsPage;
    factories[ShellTables::kForensicImaging - 1] = &MakeForensicImagingPage;
    factories[ShellTables::kForensicHashSettings - 1] = &MakeForensicHashSettingsPage;
    factories[ShellTables::kForensicCalculateHash - 1] = &MakeForensicCalculateHashPage;
    factories[ShellTables::kForensicHashResult - 1] = &MakeForensicHashResultPage;
    factories[ShellTables::kRaidMain - 1] = &MakeRaidMainPage;
    factories[ShellTables::kRaidRecovery - 1] = &MakeRaidRecoveryPage;
    return factories;
}

std::array<PageFactory, ShellTables::kPageCount>& Factories()
{
    static std::array<PageFactory, ShellTables::kPageCount> factories =
        EmptyFactories(std::make_index_sequence<ShellTables::kPageCount>());
    return factories;
}

} // namespace

void SetPageFactory(uint32_t pageId, PageFactory factory)
{
    if (pageId < 1 || pageId > ShellTables::kPageCount)
        return;
    static const auto defaults = EmptyFactories(std::make_index_sequence<ShellTables::kPageCount>());
    Factories()[pageId - 1] = factory ? factory : defaults[pageId - 1];
}

ShellPage* CreateShellPage(uint32_t pageId, QWidget* parent)
{
    if (pageId < 1 || pageId > ShellTables::kPageCount)
        return nullptr;
    return Factories()[pageId - 1](parent);
}

#include "moc_ShellPage.cpp"
