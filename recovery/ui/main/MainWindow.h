#pragma once
// The recovery program's one top-level window: frameless, with its own title
// strip, header strip and window buttons. It owns the 28 pages (one visible
// at a time, most made when first needed), moves between them with animated
// transitions, keeps the floating navigation panel and action bar beside
// itself and themes its chrome per theme and page. Pages change only through
// its navigation operations (Select..., NextTo..., BackTo..., SwitchTo...).
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/ShellGeometry.h"
#include "recovery/ui/main/ShellTables.h"

#include <QMainWindow>
#include <QStringList>
#include <array>

class MyTitleLabel;
class QFrame;
class QGridLayout;
class QLabel;
class PopupMenu;
class MoreToolsWdgt;
class QPushButton;
class QTimer;
class CustomScanWidget;
class CustomRecoveryOptionWidget;
class ShellPage;

// What the header buttons and menu open, set by the dialogs' and tools' code;
// a null member does nothing.
struct ShellMenuSeam {
    // The About box; none set: the program's own, modal, centred on the window.
    void (*showAbout)(QWidget* window) = nullptr;
    // The lab-services dialog, not modal.
    void (*showLabServices)(QWidget* window) = nullptr;
    // The program's help in a language ("de", ... "jp", "nl", "pt", "en").
    void (*openHelp)(QWidget* window, const QString& languageCode) = nullptr;
    // The lab-consultation offer on exit; true when the program is to end.
    bool (*offerLabConsultation)(QWidget* window) = nullptr;
};
void InstallShellMenuSeam(const ShellMenuSeam& seam);

class MainWindow : public QMainWindow, public NavigationHost {
    Q_OBJECT
public:
    // Shows the action bar in one of its modes (the round button's action
    // follows the mode).
    void SetBarMode(int mode);
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Makes this window the program's main window for the splash window.
    static void InstallAsProgramMainWindow();

    // ---- Window ----
    static void FitScaleToScreen(QWidget* window);
    // Off-screen renderers that draw at a chosen scale turn the fit off.
    static void SetFitToScreenEnabled(bool enabled);
    static void MoveToScreenCenter(QWidget* widget, int screen);
    void RunAutoUpdateCheck();
    void ShowActionBar();

    // ---- Pages and ids ----
    // The page of an id, null for ids outside 1 to 28. Most pages are made
    // when they are first asked for here: hidden, themed as if they had
    // followed every theme change since the window was made, and leaving
    // the scan choice as it was.
    ShellPage* Page(uint32_t id);
    // The page of an id if it has been made, else null; never makes one
    // (for the code that asks whether a page shows or restyles the pages
    // there are).
    ShellPage* ExistingPage(uint32_t id) const;
    // Shows the page of an id where it stands (made if need be) and hides
    // every other page.
    void ShowOnlyPage(uint32_t id);
    uint32_t CurrentPageId() const { return m_currentPage; }
    uint32_t PreviousPageId() const { return m_previousPage; }
    uint32_t FlowStartPageId() const { return m_flowStartPage; }
    // The visible page's id, 0 when none is visible.
    uint32_t VisiblePageId() const;
    // The window's own operations run by the navigation table ("RemoveAddedDrives").
    const QStringList& OwnStepsRun() const { return m_ownSteps; }

    // ---- Navigation ----
    // Runs a navigation operation of the table by its name; false when unknown.
    bool Navigate(const char* operation);
    // A value of the product store for the interface language ("SupportLink"
    // reads LL/SupportLink); empty when missing.
    static QString LanguageSetting(const char* key);
    void SwitchToLostVolumeScanPage(uint32_t originPage);
    void SwitchToVirtualMachineDrivePage(uint32_t originPage);
    void NextToLostVolumeScanPageFromResumeRecovery(const QString& scanFile);
    void NextToImageCreationPage();
    void ApplyPageLayout(uint32_t page);
    void CheckCurrentPageOption();
    void ReshowHomePage();
    // What the navigation panel and the action bar ask of the window.
    using NavigationHost::RunWindowStep;
    void RunWindowStep(const char* step, const QStringList& arguments = {}) override;
    void RunPageStep(const char* step) override;
    bool RunPageCheck(const char* check) override;
    bool PageVisible(uint32_t page) const override;

    // ---- Scans on the result page ----
    void ShowScanResultPage();
    void StartScanOfSelectedSource();
    void SwitchToScanResultPageAndScan();
    void PrepareScanResultPage();
    void ResumeSavedScan(const QString& path);
    void ResumeSavedScanWithOptions(const QString& path, const QString& key, int keyKind);
    void RecreateResultPage();
    void RecoverFromResultPage();
    void ShowScanDetails();
    void ClearSelectedLocation();
    const QString& SelectedLocation() const { return m_location; }

    // ---- Transitions ----
    // Length of every page animation; tests set 0 or finish them explicitly.
    static void SetAnimationDuration(int milliseconds);
    // Drives every running page animation to its end (and so the chains they start).
    void FinishTransitions();
    void AnimateVerticalPageChange();
    void StartLeftToRightSlide();
    void StartRightToLeftSlide();
    void StartBottomToTopSlide();
    void StartTopToBottomSlide();
    void PrepareRaidPageChange();

    // ---- Floating panels ----
    void SetupFloatingPanels();
    void PlaceNavigationPanel();
    void MoveActionBar();
    void PlaceActionBar();
    void PlaceFloatingPanels();
    void ApplyWindowStateToPages();
    void PlaceResultActionBar();
    void DragActionBar(int x);
    void DragFloatingPanels(int x);
    void ResizeFloatingPanels();
    ShellGeometry::WindowFacts Facts() const;

    // ---- Theme ----
    void ApplyTheme();
    void ApplyThemeLogo();
    void ApplyFramePalette();
    void ApplyTitleButtonStyles();
    void ApplyWindowButtonStyles();
    void ApplyRoundedCorners();
    // Colours the chrome for a page under the current theme.
    void ApplyChromeForPage(uint32_t page);

    // ---- Parts for tests and the gallery ----
    CustomScanWidget* ActionBar() const { return m_actionBar; }
    CustomRecoveryOptionWidget* NavigationPanel() const { return m_panel; }
    QFrame* WindowFrame() const { return m_frame; }
    // The widget that draws the frame's gradient, beneath everything in it.
    QWidget* FrameBackdrop() const { return m_backdrop; }
    QLabel* TitleStrip() const;
    QLabel* HeaderStrip() const { return m_header; }
    QLabel* TitleText() const { return m_titleText; }
    QLabel* ContentFrame() const { return m_content; }
    MoreToolsWdgt* MoreToolsPopup() const { return m_moreToolsPopup; }
    QWidget* ScanDetailsPopup() const { return m_scanDetails; }
    QPushButton* HeaderButton(const char* objectName) const;
    QPushButton* MaximizeButton() const { return m_maximize; }
    PopupMenu* OptionsMenu() const { return m_optionsMenu; }

public slots:
    void OnMinimized();
    void OnMaximized();
    void OnClose();
    void OnMousePressed();
    void OnEventMenuShow();
    void OnDoubleClickedTitle();
    void OnCreateRecoveryDrive();
    void OnMoreToolsOption();
    void RightToLeftPhase1();
    void LeftToRightPhase1();
    void LeftToRightPhase1Finished();
    void PageOut();
    void TopToBottom();
    void BottomToTop();
    // Phase 2 of both vertical slides.
    void VerticalArrival(bool fromBelow);
    void OnLabServices();
    void OnAbout();
    void OnGenerateTicket();
    void OpenMainHelp();
    void ShowMoreToolsOptions();
    void OnViewSupport();
    void OnEmailSupport();
    void QuitApplication();
    void OnThisPage();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RunOwnStep(WindowStep step, const QStringList& arguments);
    void SetupTitleBar();
    void CreateMenuActions();
    void CreatePages();
    void CreateScanners();
    void SetupCentralFrame();
    void Retranslate();

    void RunNavOp(const ShellTables::NavOp& op);
    // Runs a "Class::Operation" step; target is the page the operation
    // brings in (0: a step asked for by the action bar).
    void RunStep(const char* step, uint32_t target);
    ShellPage* MakePage(uint32_t id);
    void SetBar(const ShellTables::BarSetting& bar);
    void ApplyChrome(const ShellTables::ChromeSet& set);
    void HideAllPagesExcept(uint32_t page);
    void HideFloatingWindows();
    void ShowArrivingAtOnce(uint32_t page);
    void RunArrivalWork(uint32_t page, ShellTables::ArrivalWhen when);
    void SetMaximizeOnly(uint32_t page);
    void Animate(ShellPage* page, QPoint from, QPoint to, void (MainWindow::*done)());
    int SourceModeOfPartitionPage() const;
    void ShowResultChromeAndPage();
    void SaveGeometrySetting();

    QPoint m_dragOffset;
    QFrame* m_frame = nullptr;
    QWidget* m_backdrop = nullptr;
    MyTitleLabel* m_title = nullptr;
    QLabel* m_content = nullptr;
    QLabel* m_header = nullptr;
    QGridLayout* m_pageGrid = nullptr;
    QLabel* m_titleText = nullptr;
    QLabel* m_productIcon = nullptr;
    QLabel* m_companyLogo = nullptr;
    QPushButton* m_moreTools = nullptr;
    QPushButton* m_moreOptions = nullptr;
    QPushButton* m_labServices = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_recoveryDrive = nullptr;
    QPushButton* m_minimize = nullptr;
    QPushButton* m_maximize = nullptr;
    QPushButton* m_close = nullptr;
    PopupMenu* m_optionsMenu = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_ticketAction = nullptr;
    MoreToolsWdgt* m_moreToolsPopup = nullptr;
    QWidget* m_scanDetails = nullptr;
    CustomRecoveryOptionWidget* m_panel = nullptr;
    CustomScanWidget* m_actionBar = nullptr;
    std::array<ShellPage*, ShellTables::kPageCount> m_pages{};
    // The pages whose factory is running (a page asked for meanwhile is not there yet).
    ShellTables::PageSet m_pagesBeingMade = 0;
    uint32_t m_currentPage = 1;
    uint32_t m_previousPage = 1;
    uint32_t m_flowStartPage = 0;
    uint32_t m_popupActionPage = 1;
    QString m_imageSavePath;
    QString m_location;
    uint8_t m_locationFlag = 0;
    int m_moreToolsTargetWidth = 0;
    QTimer* m_moreToolsTimer = nullptr;
    size_t m_moreToolsTick = 0;
    bool m_labService = false;
    QStringList m_ownSteps;
    // The password handed to the result page for an encrypted APFS volume
    // when the flag is set (kept in memory only, never recorded).
    QString m_apfsPassword;
    bool m_apfsPasswordSet = false;
};
