// Pages 5, 6 and 12 (Create Image, Recover From Image, the imaging progress
// page) in the main window's page interface: the window's steps onto the
// pages' members, the action bar's checks, and the bar following a job.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/imaging/CreateImageWdgt.h"
#include "recovery/ui/imaging/ImageCreationWdgt.h"
#include "recovery/ui/imaging/RecoveryFromImage.h"
#include "recovery/ui/main/HostedPage.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/imaging/SegmentRange.h"

namespace {

class CreateImagePage final : public HostedPage<CreateImageWdgt> {
public:
    explicit CreateImagePage(QWidget* parent) : HostedPage(ShellTables::kCreateImage, parent)
    {
        AddCheck("CreateImageWdgt::CheckSourceSelected", &CreateImageWdgt::CheckSourceSelected);
        SetTheme({&CreateImageWdgt::ApplyPalette},
                 {&CreateImageWdgt::ApplyPalette, &CreateImageWdgt::ApplyImages, &CreateImageWdgt::ApplyScrollBarStyle});
        AddStep("ResetSelection", &CreateImageWdgt::ResetSelection);
        AddStep("ReloadDrives", &CreateImageWdgt::ReloadDrives);
        AddStep("OnDriveRefresh", &CreateImageWdgt::OnDriveRefresh);
    }

    QString RequestImageSavePath() override { return HostedWidget()->GetImageSavePath(); }
};

class RecoveryFromImagePage final : public HostedPage<RecoveryFromImage> {
public:
    explicit RecoveryFromImagePage(QWidget* parent) : HostedPage(ShellTables::kRecoveryFromImage, parent)
    {
        AddCheck("RecoveryFromImage::CheckImageListed", &RecoveryFromImage::CheckImageListed);
        AddCheck("RecoveryFromImage::ValidateBitLockerVolume", &RecoveryFromImage::ValidateBitLockerVolume);
        SetTheme({&RecoveryFromImage::ApplyPalette}, {&RecoveryFromImage::ApplyTreeStyle,
                                                      &RecoveryFromImage::ApplyPalette,
                                                      &RecoveryFromImage::ApplyButtonStyle});
        AddStep("InitDeepScanSwitch", [page = HostedWidget()](const QString&) {
            page->InitDeepScanSwitch();
            page->OnSetSliderImage();
            page->HideSliderImage();
        });
        AddStep("ReloadImageList", &RecoveryFromImage::ReloadImageList);
    }
};

class ImageCreationPage final : public HostedPage<ImageCreationWdgt> {
public:
    explicit ImageCreationPage(QWidget* parent) : HostedPage(ShellTables::kImageCreation, parent)
    {
        ImageCreationWdgt* page = HostedWidget();
        AddCheck("ImageCreationWdgt::ValidateBitLockerVolume", &ImageCreationWdgt::ValidateBitLockerVolume);
        AddPanelMove(&ImageCreationWdgt::BackRequested, &CustomRecoveryOptionWidget::BackToCreateImagePage);
        // At the job's end the round button in its image-scan mode.
        FollowJob(&ImageCreationWdgt::ImagingRunning, &ImageCreationWdgt::ProgressMaximum,
                  &ImageCreationWdgt::ProgressValue, &ImageCreationWdgt::OnStop,
                  [](MainWindow* w, CustomScanWidget*) {
                      w->SetBarMode(10);
                      if (w->NavigationPanel())
                          w->NavigationPanel()->EnableOptions();
                  });
        SetTheme({&ImageCreationWdgt::ApplyPalette}, {&ImageCreationWdgt::ApplyButtonStyle,
                                                      &ImageCreationWdgt::ApplyPalette,
                                                      &ImageCreationWdgt::ApplyTreeStyle});
        SetExitPrompt([page] { return page->ConfirmExit(); });
        AddStep("InitPage", &ImageCreationWdgt::InitPage);
        AddStep("StartImaging", [page](const QString& argument) {
            page->StartImaging(argument, QString::number(gApp.nSegmentFirstSector),
                               QString::number(segment::EndOf(gApp.nSegmentLastSector)));
        });
    }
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
