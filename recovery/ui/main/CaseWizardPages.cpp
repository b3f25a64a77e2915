// Pages 23 to 26 (the new-case wizard: evidence drive, case details, case
// options, case creation) in the main window's page interface, and the
// new-case popup that opens once after start-up under product code 16.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/casewizard/CaseRecordHolder.h"
#include "recovery/ui/casewizard/ForensicCasePopUpDlg.h"
#include "recovery/ui/casewizard/ForensicDriveListWdgt.h"
#include "recovery/ui/casewizard/ForensicFormWdgt.h"
#include "recovery/ui/casewizard/ForensicImageOptionsWdgt.h"
#include "recovery/ui/casewizard/ForensicImagingWdgt.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/SourceTiles.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

template <class Page> Page* CaseWizardPagesHostPage(ShellPage* shell)
{
    for (QWidget* child : shell->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
    auto* page = new Page(shell);
    page->setWindowFlags(Qt::Widget);
    delete shell->layout();
    auto* box = new QVBoxLayout(shell);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(page);
    return page;
}

MainWindow* CaseWizardPagesWindowOf(QWidget* w)
{
    if (auto* window = qobject_cast<MainWindow*>(w->window()))
        return window;
    return gApp.pMainWindow;
}

class ForensicDriveListPage final : public ShellPage {
public:
    explicit ForensicDriveListPage(QWidget* parent) : ShellPage(ShellTables::kForensicDriveList, parent)
    {
        m_page = CaseWizardPagesHostPage<ForensicDriveListWdgt>(this);
        QPointer<ForensicDriveListWdgt> page = m_page;
        PageChecks::Install("ForensicDriveListWdgt::CheckSourceSelected",
                            [page] { return page && page->CheckSourceSelected(); });
    }
    ~ForensicDriveListPage() override { PageChecks::Remove("ForensicDriveListWdgt::CheckSourceSelected"); }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override
    {
        m_page->ApplyPalette();
        m_page->ApplyImages();
    }
    void ApplyFullTheme() override
    {
        m_page->ApplyPalette();
        m_page->ApplyImages();
        m_page->ApplyScrollBarStyle();
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("ResetSelection"))
            m_page->ResetSelection();
        else if (operation == QLatin1String("ReloadDrives"))
            m_page->ReloadDrives();
        else if (operation == QLatin1String("OnDriveRefresh"))
            m_page->OnDriveRefresh();
    }

private:
    ForensicDriveListWdgt* m_page = nullptr;
};

class ForensicFormPage final : public ShellPage {
public:
    explicit ForensicFormPage(QWidget* parent) : ShellPage(ShellTables::kForensicForm, parent)
    {
        m_page = CaseWizardPagesHostPage<ForensicFormWdgt>(this);
        QPointer<ForensicFormWdgt> page = m_page;
        PageChecks::Install("ForensicFormWdgt::ValidateCaseDetails",
                            [page] { return page && page->ValidateCaseDetails(); });
        connect(m_page, &ForensicFormWdgt::BackRequested, this, [this] {
            if (MainWindow* w = CaseWizardPagesWindowOf(this))
                w->NavigationPanel()->BackToForensicImageOptionsPage();
        });
    }
    ~ForensicFormPage() override { PageChecks::Remove("ForensicFormWdgt::ValidateCaseDetails"); }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->ApplyPalette(); }
    void ApplyFullTheme() override
    {
        m_page->ApplyPalette();
        m_page->ApplyLabelPalette();
        m_page->ApplyLineEditStyle();
        m_page->ApplyButtonStyle();
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("ClearFields"))
            m_page->ClearFields();
    }

private:
    ForensicFormWdgt* m_page = nullptr;
};

class ForensicImageOptionsPage final : public ShellPage {
public:
    explicit ForensicImageOptionsPage(QWidget* parent) : ShellPage(ShellTables::kForensicImageOptions, parent)
    {
        m_page = CaseWizardPagesHostPage<ForensicImageOptionsWdgt>(this);
        QPointer<ForensicImageOptionsWdgt> page = m_page;
        PageChecks::Install("ForensicImageOptionsWdgt::ValidateOptions",
                            [page] { return page && page->ValidateOptions(); });
        connect(m_page, &ForensicImageOptionsWdgt::BackRequested, this, [this] {
            if (MainWindow* w = CaseWizardPagesWindowOf(this))
                w->NavigationPanel()->BackToForensicDriveListPage();
        });
    }
    ~ForensicImageOptionsPage() override
    {
        PageChecks::Remove("ForensicImageOptionsWdgt::ValidateOptions");
        casewizard::ReleaseCaseRecord();
    }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->ApplyPalette(); }
    void ApplyFullTheme() override
    {
        m_page->ApplyPalette();
        m_page->ApplyButtonStyle();
        m_page->ApplyLineEditStyle();
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("ResetOptions"))
            m_page->ResetOptions();
        else if (operation == QLatin1String("AllocateCaseRecord"))
            casewizard::AllocateCaseRecord();
    }

private:
    ForensicImageOptionsWdgt* m_page = nullptr;
};

class ForensicImagingPage final : public ShellPage {
public:
    explicit ForensicImagingPage(QWidget* parent) : ShellPage(ShellTables::kForensicImaging, parent)
    {
        m_page = CaseWizardPagesHostPage<ForensicImagingWdgt>(this);
        connect(m_page, &ForensicImagingWdgt::CaseRunning, this, [this](bool running) { FollowCase(running); });
        connect(m_page, &ForensicImagingWdgt::ProgressMaximum, this, [this](ulong maximum) {
            if (QRoundProgressBar* g = Gauge()) {
                g->setNullPosition(-90);
                g->setDecimals(0);
                g->setRange(0, double(maximum));
                g->setValue(0);
            }
        });
        connect(m_page, &ForensicImagingWdgt::ProgressValue, this, [this](ulong value) {
            if (QRoundProgressBar* g = Gauge())
                g->setValue(double(value));
        });
        connect(m_page, &ForensicImagingWdgt::BackRequested, this, [this] {
            if (MainWindow* w = CaseWizardPagesWindowOf(this)) {
                w->RunPageStep("MainWindow::RemoveAddedDrives");
                w->NavigationPanel()->BackToForensicDriveListPage();
            }
        });
        if (MainWindow* w = CaseWizardPagesWindowOf(this))
            if (CustomScanWidget* bar = w->ActionBar())
                connect(bar->StopButtonOnOther(), &QPushButton::clicked, m_page, &ForensicImagingWdgt::OnStop);
    }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->ApplyPalette(); }
    void ApplyFullTheme() override
    {
        m_page->ApplyButtonStyle();
        m_page->ApplyPalette();
    }
    bool ConfirmExit() override { return m_page->ConfirmExit(); }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("InitPage"))
            m_page->InitPage();
        else if (operation == QLatin1String("StartCaseCreation"))
            m_page->StartCaseCreation();
    }

private:
    QRoundProgressBar* Gauge() const
    {
        MainWindow* w = CaseWizardPagesWindowOf(const_cast<ForensicImagingPage*>(this));
        return w && w->ActionBar() ? w->ActionBar()->ProgressGauge() : nullptr;
    }

    // While the case runs: Stop, the gauge, the navigation panel's options
    // off; at its end the bar in the evidence page's mode, hidden.
    void FollowCase(bool running)
    {
        MainWindow* w = CaseWizardPagesWindowOf(this);
        if (!w || !w->ActionBar())
            return;
        CustomScanWidget* bar = w->ActionBar();
        if (running) {
            bar->StopButtonOnOther()->show();
            bar->StopButtonOnOther()->setEnabled(true);
            bar->StopButtonOnResult()->hide();
            bar->PauseButton()->hide();
            if (w->NavigationPanel())
                w->NavigationPanel()->DisableOptions();
            return;
        }
        bar->StopButtonOnOther()->hide();
        bar->StopButtonOnResult()->hide();
        bar->PauseButton()->hide();
        bar->ProgressFrame()->hide();
        bar->SetActionId(28);
        w->SetBarMode(28);
        bar->RoundButton()->hide();
        bar->hide();
        if (w->NavigationPanel())
            w->NavigationPanel()->EnableOptions();
    }

    ForensicImagingWdgt* m_page = nullptr;
};

} // namespace

ShellPage* MakeForensicDriveListPage(QWidget* parent)
{
    return new ForensicDriveListPage(parent);
}

ShellPage* MakeForensicFormPage(QWidget* parent)
{
    return new ForensicFormPage(parent);
}

ShellPage* MakeForensicImageOptionsPage(QWidget* parent)
{
    return new ForensicImageOptionsPage(parent);
}

ShellPage* MakeForensicImagingPage(QWidget* parent)
{
    return new ForensicImagingPage(parent);
}

// Opens the new-case popup over the window, without waiting. Its choices
// go through the navigation panel like the panel's own options.
ForensicCasePopUpDlg* ShowForensicCasePopup(MainWindow* window)
{
    auto* popup = new ForensicCasePopUpDlg(PageTheme::CurrentPageId(), window);
    QObject::connect(popup, &ForensicCasePopUpDlg::CreateCaseChosen, window, [window] {
        if (window->NavigationPanel())
            window->NavigationPanel()->OnCreateForensicImageClicked();
    });
    QObject::connect(popup, &ForensicCasePopUpDlg::LoadCaseChosen, window, [window] {
        if (window->NavigationPanel())
            window->NavigationPanel()->OnForensicLoadImageClicked();
    });
    CenterWidgetInRect(popup, window->geometry());
    popup->show();
    popup->raise();
    return popup;
}

// Once per run of the program, a moment after the floating panels came up
// (the splash window's pop-up pause).
void OpenForensicCasePopupOnce(MainWindow* window)
{
    static bool opened = false;
    if (opened || gApp.nProductCode != kProductDataRecovery)
        return;
    opened = true;
    QPointer<MainWindow> target = window;
    QTimer::singleShot(600, window, [target] {
        if (target)
            ShowForensicCasePopup(target);
    });
}
