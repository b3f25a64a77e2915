#pragma once
// The floating navigation panel beside the main window's left edge: a
// frameless, translucent tool window with one checkable option button per
// task, grouped under headings, and the "More ..." button with its popup.
// A click on an option marks it (checked state, pictures, frame colour, text
// colours) and asks the window for the option's page; the task flows of the
// pages go through the panel's flow routines, which bring the panel into the
// target page's state first. Every navigation request is refused while a page
// change runs (GlobalApp::bPageSwitching).
#include "recovery/ui/home/NavigationTables.h"
#include "recovery/ui/home/OtherOptions.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <cstdint>

class CustomOptionButton;
class CustomPopupMenu;
class NavigationHost;
class OtherMenuButton;
class QAction;
class QFrame;
class QLabel;
class myCustomWidgetAction;

// Hover switch of the options: 1 while the options react to the mouse.
extern uint8_t gOptionHoverEnabled;

// Text of an options-frame sheet (NavTables::FrameSheet); empty for none.
QString FrameSheetText(int sheet);

class CustomRecoveryOptionWidget : public QMainWindow {
    Q_OBJECT
public:
    CustomRecoveryOptionWidget(QWidget* parent, NavigationHost* host);

    // ---- Panel state ----
    void UpdateOptionIcons();
    void ClearOptionSelection();
    void ApplyChosenOtherOption();
    void SetOptionButtonStyle();
    void DisableOptions();
    void EnableOptions();
    void SetTextPalette();
    void UpdateOtherOptionButton();
    bool OptionsEnabled() const { return m_enabled; }

    // ---- Selections ----
    void SelectRecoverFromOption() { SelectOption(NavTables::kRecoverFrom); }
    void SelectResumeRecoveryOption() { SelectOption(NavTables::kResumeRecovery); }
    void SelectCreateImageOption() { SelectOption(NavTables::kCreateImage); }
    void SelectRecoverFromImageOption() { SelectOption(NavTables::kRecoverFromImage); }
    void SelectVirtualDriveMountOption() { SelectOption(NavTables::kVirtualDriveMount); }
    void SelectRAIDRecoveryOption() { SelectOption(NavTables::kRaidRecovery); }
    void SelectOnlineNASRecoveryOption() { SelectOption(NavTables::kOnlineNasRecovery); }
    void SelectCreateForensicImageOption() { SelectOption(NavTables::kCreateForensicImage); }
    void KeepForensicLoadImageOption();
    void SelectOtherSelectedOption();
    // Marks one option: checked alone, pictures, frame sheet, text colours.
    void SelectOption(int option);
    // Leaves `option` the one option shown checked, as a page reached without
    // a click on the panel (the action bar, a link, a finished step) shows it.
    void CheckOnlyOption(int option);

    // ---- Task-flow routines ----
    // Runs a routine of NavTables::kFlows by name; false for an unknown name.
    bool RunFlow(const char* routine, const QStringList& arguments = {});
    void NextToImageCreationPage();
    void SwitchToLostVolumeScanPage(uint32_t sourcePage);
    void SwitchToVirtualMachineDrivePage(uint32_t sourcePage);
    void NextToLostVolumeScanPageFromResumeRecovery(const QString& path);
    void ResumeSavedScan(const QString& path);
    void ResumeSavedBitLockerScan(const QString& path, const QString& key, uint8_t keyKind);
#define NAV_FLOW(name) \
    void name() { RunFlow(#name); }
    NAV_FLOW(NextToLostVolumeScanPageFromImageCreation)
    NAV_FLOW(NextToLostVolumeScanPageFromRecoveryFromImage)
    NAV_FLOW(ShowScanResultPage)
    NAV_FLOW(BackToResumeRecoveryPage)
    NAV_FLOW(BackToRecoveryFromImagePage)
    NAV_FLOW(BackToImageCreationPage)
    NAV_FLOW(BackToCreateImagePage)
    NAV_FLOW(SwitchToRecoverFromPage)
    NAV_FLOW(SwitchToResumeRecoveryPage)
    NAV_FLOW(SwitchToRecoveryFromImagePage)
    NAV_FLOW(SwitchToImageCreationPage)
    NAV_FLOW(NextToLostVolumeScanPage)
    NAV_FLOW(BackToRecoverFromPage)
    NAV_FLOW(BackToLostVolumeSearchPage)
    NAV_FLOW(NextToRAIDRecoveryPage)
    NAV_FLOW(NextToLostVolumeScanPageFromRAIDRecovery)
    NAV_FLOW(BackToRAIDRecoveryPage)
    NAV_FLOW(BackToRAIDMainPage)
    NAV_FLOW(SwitchToRAIDRecoveryPage)
    NAV_FLOW(NextToVirtualMachineDrivePage)
    NAV_FLOW(NextToLostVolumeScanPageFromVirtualMachineDrive)
    NAV_FLOW(BackToVirtualMachineDrivePage)
    NAV_FLOW(BackToVirtualMachinePage)
    NAV_FLOW(SelectForensicDriveListPageAtStart)
    NAV_FLOW(NextToForensicFormPage)
    NAV_FLOW(NextToForensicImageOptionsPage)
    NAV_FLOW(NextToForensicImagingPage)
    NAV_FLOW(BackToForensicDriveListPage)
    NAV_FLOW(BackToForensicImageOptionsPage)
    NAV_FLOW(NextToForensicDiskImagePage)
    NAV_FLOW(SwitchToForensicDiskImagePage)
    NAV_FLOW(NextToLostVolumeScanPageFromForensicDiskImage)
    NAV_FLOW(BackToForensicDiskImagePage)
    NAV_FLOW(BackToForensicLoadImagePage)
    NAV_FLOW(SwitchToForensicLoadImagePage)
    NAV_FLOW(SwitchToScanResultPageAndScan)
    NAV_FLOW(NextToForensicHashResultPage)
    NAV_FLOW(BackToForensicCalculateHashPage)
#undef NAV_FLOW

    // ---- Parts for the window, tests and the gallery ----
    CustomOptionButton* Option(int option) const { return m_options[size_t(option)]; }
    // The option button of a page; null for pages without one.
    CustomOptionButton* OptionButton(uint32_t page) const;
    OtherMenuButton* MoreButton() const { return m_pOtherMenuButton; }
    QLabel* HeadingLabel(int heading) const { return m_headings[size_t(heading)]; }
    QLabel* Spacer(int number) const { return m_spacers[size_t(number - 1)]; }
    QFrame* OptionsFrame() const { return m_pOptionsFrame; }
    CustomPopupMenu* OtherOptionsMenu() const { return m_pOtherOptionsMenu; }
    myCustomWidgetAction* OtherOptionsAction() const { return m_pOtherOptionsAction; }
    // The resource path last put on a button's picture (option index, or
    // kOptionCount for the "More ..." button).
    static QString PicturePathOf(const QLabel* iconLabel);

public slots:
    void OnWhatToRecoverClicked() { OnOptionClicked(NavTables::kWhatToRecover); }
    void OnRecoverFromClicked() { OnOptionClicked(NavTables::kRecoverFrom); }
    void OnResultPageShow();
    void OnVirtualDriveMountClicked() { OnOptionClicked(NavTables::kVirtualDriveMount); }
    void OnResumeRecoveryClicked() { OnOptionClicked(NavTables::kResumeRecovery); }
    void OnRecoverFromImageClicked() { OnOptionClicked(NavTables::kRecoverFromImage); }
    void OnCreateForensicImageClicked() { OnOptionClicked(NavTables::kCreateForensicImage); }
    void OnForensicLoadImageClicked() { OnOptionClicked(NavTables::kForensicLoadImage); }
    void OnOtherOptionsMenuHide();
    void OnActionTriggered(QAction*) {}
    void changeAlwaysOnTop(Qt::ApplicationState state);
    void OnForensicSettingsClicked() { OnOptionClicked(NavTables::kForensicSettings); }
    void OnOnlineNASRecoveryClicked() { OnOptionClicked(NavTables::kOnlineNasRecovery); }
    void OnRAIDRecoveryHomeClicked() { OnOptionClicked(NavTables::kRaidRecovery); }
    void OnRecoverFromNonBootingMacClicked() { OnOptionClicked(NavTables::kRecoverNonBootPC); }
    void OnCreateImageClicked() { OnOptionClicked(NavTables::kCreateImage); }
    void OnGeneralClicked() { OnOptionClicked(NavTables::kGeneral); }
    void OnFileFormatsClicked() { OnOptionClicked(NavTables::kFileFormats); }
    void OnOtherSelectedOptionClicked();
    void OnOtherMenuButtonClicked() {}
    void OnOtherMenuButtonMouseEntered();
    void OnOtherMenuButtonMouseLeave();
    // The click of any of the fifteen option buttons (Option index).
    void OnOptionClicked(int option);
    // The mouse enters an option button: its selected picture while hovered.
    void OnOptionMouseEntered(int option);
    void OnOptionMouseLeave() { UpdateOptionIcons(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateOptions();
    void RetranslateTexts();
    void SetChosenEntryText();
    void SetPicture(QLabel* label, const QString& path);
    void SetFrameSheet(int vibrantSheet);
    void UncheckAllBut(int keep);

    NavigationHost* m_host = nullptr;
    QFrame* m_pOptionsFrame = nullptr;
    std::array<CustomOptionButton*, NavTables::kOptionCount> m_options{};
    OtherMenuButton* m_pOtherMenuButton = nullptr;
    std::array<QLabel*, NavTables::kHeadingCount> m_headings{};
    std::array<QLabel*, NavTables::kSpacerCount> m_spacers{};
    CustomPopupMenu* m_pOtherOptionsMenu = nullptr;
    myCustomWidgetAction* m_pOtherOptionsAction = nullptr;
    bool m_enabled = true;
};
