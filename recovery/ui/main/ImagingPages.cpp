// Pages 5, 6 and 12 (Create Image, Recover From Image, the imaging progress
// page) in the main window's page interface: the window's steps onto the
// pages' members, the action bar's checks, and the bar following a job.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/imaging/CreateImageWdgt.h"
#include "recovery/ui/imaging/ImageCreationWdgt.h"
#include "recovery/ui/imaging/RecoveryFromImage.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/imaging/SegmentRange.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

template <class Page> Page* ImagingPagesHostPage(ShellPage* shell)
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

MainWindow* ImagingPagesWindowOf(QWidget* w)
{
    if (auto* window = qobject_cast<MainWindow*>(w->window()))
        return window;
    return gApp.pMainWindow;
}

class CreateImagePage final : public ShellPage {
public:
    explicit CreateImagePage(QWidget* parent) : ShellPage(ShellTables::kCreateImage, parent)
    {
        m_page = ImagingPagesHostPage<CreateImageWdgt>(this);
        QPointer<CreateImageWdgt> page = m_page;
        PageChecks::Install("CreateImageWdgt::CheckSourceSelected",
                            [page] { return page && page->CheckSourceSelected(); });
    }
    ~CreateImagePage() override { PageChecks::Remove("CreateImageWdgt::CheckSourceSelected"); }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->ApplyPalette(); }
    void ApplyFullTheme() override
    {
        m_page->ApplyPalette();
        m_page->ApplyImages();
        m_page->ApplyScrollBarStyle();
    }
    QString RequestImageSavePath() override { return m_page->GetImageSavePath(); }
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
    CreateImageWdgt* m_page = nullptr;
};

class RecoveryFromImagePage final : public ShellPage {
public:
    explicit RecoveryFromImagePage(QWidget* parent) : ShellPage(ShellTables::kRecoveryFromImage, parent)
    {
        m_page = ImagingPagesHostPage<RecoveryFromImage>(this);
        QPointer<RecoveryFromImage> page = m_page;
        PageChecks::Install("RecoveryFromImage::HasImages", [page] { return page && page->HasImages(); });
        PageChecks::Install("RecoveryFromImage::ValidateBitLockerVolume",
                            [page] { return page && page->ValidateBitLockerVolume(); });
    }
    ~RecoveryFromImagePage() override
    {
        PageChecks::Remove("RecoveryFromImage::HasImages");
        PageChecks::Remove("RecoveryFromImage::ValidateBitLockerVolume");
    }

    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->ApplyPalette(); }
    void ApplyFullTheme() override
    {
        m_page->ApplyTreeStyle();
        m_page->ApplyPalette();
        m_page->ApplyButtonStyle();
    }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("InitDeepScanSwitch")) {
            m_page->InitDeepScanSwitch();
            m_page->OnSetSliderImage();
            m_page->HideSliderImage();
        } else if (operation == QLatin1String("ReloadImageList")) {
            m_page->ReloadImageList();
        }
    }

private:
    RecoveryFromImage* m_page = nullptr;
};

class ImageCreationPage final : public ShellPage {
public:
    explicit ImageCreationPage(QWidget* parent) : ShellPage(ShellTables::kImageCreation, parent)
    {
        m_page = ImagingPagesHostPage<ImageCreationWdgt>(this);
        QPointer<ImageCreationWdgt> page = m_page;
        PageChecks::Install("ImageCreationWdgt::ValidateBitLockerVolume",
                            [page] { return page && page->ValidateBitLockerVolume(); });
        connect(m_page, &ImageCreationWdgt::BackRequested, this, [this] {
            if (MainWindow* w = ImagingPagesWindowOf(this))
                w->NavigationPanel()->BackToCreateImagePage();
        });
        connect(m_page, &ImageCreationWdgt::ImagingRunning, this, [this](bool running) { FollowJob(running); });
        connect(m_page, &ImageCreationWdgt::ProgressMaximum, this, [this](ulong maximum) {
            if (QRoundProgressBar* g = Gauge()) {
                g->setNullPosition(-90);
                g->setDecimals(0);
                g->setRange(0, double(maximum));
                g->setValue(0);
            }
        });
        connect(m_page, &ImageCreationWdgt::ProgressValue, this, [this](ulong value) {
            if (QRoundProgressBar* g = Gauge())
                g->setValue(double(value));
        });
        if (MainWindow* w = ImagingPagesWindowOf(this))
            if (CustomScanWidget* bar = w->ActionBar())
                connect(bar->StopButtonOnOther(), &QPushButton::clicked, m_page, &ImageCreationWdgt::OnStop);
    }
    ~ImageCreationPage() override { PageChecks::Remove("ImageCreationWdgt::ValidateBitLockerVolume"); }

    ImageCreationWdgt* Page() const { return m_page; }
    QWidget* MaximizeOnlyWidget() override { return m_page->m_pSpacerLabel; }
    void ApplyPageTheme() override { m_page->ApplyPalette(); }
    void ApplyFullTheme() override
    {
        m_page->ApplyButtonStyle();
        m_page->ApplyPalette();
        m_page->ApplyTreeStyle();
    }
    bool ConfirmExit() override { return m_page->ConfirmExit(); }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        if (operation == QLatin1String("InitPage"))
            m_page->InitPage();
        else if (operation == QLatin1String("StartImaging"))
            m_page->StartImaging(argument, QString::number(gApp.nSegmentFirstSector),
                                 QString::number(segment::EndOf(gApp.nSegmentLastSector)));
    }

private:
    QRoundProgressBar* Gauge() const
    {
        MainWindow* w = ImagingPagesWindowOf(const_cast<ImageCreationPage*>(this));
        return w && w->ActionBar() ? w->ActionBar()->ProgressGauge() : nullptr;
    }

    // While a job runs: Stop, the gauge, the navigation panel's options off;
    // at its end the round button in its image-scan mode.
    void FollowJob(bool running)
    {
        MainWindow* w = ImagingPagesWindowOf(this);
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
        w->SetBarMode(10);
        if (w->NavigationPanel())
            w->NavigationPanel()->EnableOptions();
    }

    ImageCreationWdgt* m_page = nullptr;
};

} // namespace

ShellPage* MakeCreateImagePage(QWidget* parent)
{
    return new CreateImagePage(parent);
}

ShellPage* MakeRecoveryFromImagePage(QWidget* parent)
{
    return new RecoveryFromImagePage(parent);
}

ShellPage* MakeImageCreationPage(QWidget* parent)
{
    return new ImageCreationPage(parent);
}
