#pragma once
// The floating action bar at the bottom of the main window: a frameless tool
// window carrying the one action the current page offers as a large round
// button ("Next", "Scan", "Create", ...). While a long task runs it turns into
// a progress display: the round button hidden, the progress frame with its
// gauge in its place and a Pause and a Stop button (result page) or a Stop
// button alone beside it. A click on the round button runs the page's checks
// and moves the flow on through the navigation panel; clicks are ignored
// while a page change runs.
#include <QMainWindow>
#include <cstdint>

class CustomRecoveryOptionWidget;
class CustomRoundButton;
class NavigationHost;
class QPushButton;
class QRoundProgressBar;

class CustomScanWidget : public QMainWindow {
    Q_OBJECT
public:
    CustomScanWidget(QWidget* parent, NavigationHost* host);

    // The panel whose steps the clicks run.
    void SetNavigationPanel(CustomRecoveryOptionWidget* panel) { m_panel = panel; }

    void SetMode(unsigned int mode);
    unsigned int GetMode() const { return nMode; }
    void SetModeImage(unsigned int mode);
    void SetProgressMode(unsigned int kind, unsigned int pageId);
    void SetPauseStopButtonStyle();
    // The action id of the round button, which its click reports.
    void SetActionId(unsigned int id);
    unsigned int ActionId() const;

    // The normal and hover sheets of the round button for a mode under the
    // current theme; empty for an unknown theme.
    static QString RoundButtonSheet(unsigned int mode, bool hover);
    // The progress frame's gradient sheet; empty when it is left.
    static QString ProgressFrameSheet(unsigned int kind, unsigned int pageId);

    // No action on the page: the bar and its round button shrink to these
    // sizes until the next mode or progress form.
    void Collapse(const QSize& bar, const QSize& button);
    bool IsCollapsed() const { return m_collapsed; }
    // The colour behind the round button's corners: the window's below it.
    void SetBackdrop(const QColor& colour);

    // The progress form's last kind and page (0 after a mode).
    unsigned int ProgressKind() const { return m_progressKind; }
    unsigned int ProgressPage() const { return m_progressPage; }

    CustomRoundButton* RoundButton() const { return pRoundButton; }
    QWidget* ProgressFrame() const { return m_progressFrame; }
    QRoundProgressBar* ProgressGauge() const { return pProgressGauge; }
    QPushButton* PauseButton() const { return m_pause; }
    QPushButton* StopButtonOnResult() const { return m_stopOnResult; }
    QPushButton* StopButtonOnOther() const { return m_stopOnOther; }

public slots:
    void OnRecoverFromNext();
    void changeAlwaysOnTop(Qt::ApplicationState state);
    void OnWhatsToRecoverNext();
    void OnSearchLostVolume();
    void OnCreateImage();
    void OnLostVolumeScan();
    void OnImageScan();
    void OnVirtualDriveMount();
    void OnVirtualDriveScan();
    void OnRecoveryFromImage();
    void SetItemClicked(unsigned int nButtonID);
    void OnResumeRecovery();
    void OnRAIDMainPageNext();
    void OnRAIDRecoveryScan();
    void OnForensicDriveScan();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateProgressGauge();
    void RunClick(unsigned int id);
    bool Check(const char* check);
    bool PartitionCheck();
    // Ids 7 and 10: image sources by kind.
    void ScanImageSource(const char* bitLockerCheck, bool fromRecoveryFromImage);

    NavigationHost* m_host = nullptr;
    CustomRecoveryOptionWidget* m_panel = nullptr;
    unsigned int nMode = 0;
    unsigned int m_progressKind = 0;
    unsigned int m_progressPage = 0;
    bool m_collapsed = false;
    QWidget* m_progressFrame = nullptr;
    QRoundProgressBar* pProgressGauge = nullptr;
    CustomRoundButton* pRoundButton = nullptr;
    QPushButton* m_pause = nullptr;
    QPushButton* m_stopOnResult = nullptr;
    QPushButton* m_stopOnOther = nullptr;
};
