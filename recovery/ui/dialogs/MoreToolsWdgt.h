#pragma once
// The More Tools popup: a frameless window with rounded corners that grows
// out of the main window's top-right corner and lists the suite's other
// programs as tiles. A tile's button makes the popup shrink back into the
// corner; then the chosen program starts from the program's own folder and
// the recovery program quits, or, when the program is missing, a message
// says so and the recovery program stays. The main window owns the popup and
// grows it; a page, theme or language change closes it through OnClose().
// The first tile's button has the keyboard when it opens, Tab walks the
// tiles, and Escape closes it (also pressed in a window under it); the
// keyboard then goes back where it was.
#include <QMainWindow>
#include <QPointer>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

class MoreToolsWdgt : public QMainWindow {
    Q_OBJECT
public:
    // Tool numbers of the tiles; 0 closes only.
    enum Tool : int {
        kCloseOnly = 0,
        kDriveMonitor = 1,
        kVideoRepair = 2,
        kPhotoRepair = 3,
        kExtractorBackup = 6,
        kIPhoneRecovery = 7,
        kAndroidRecovery = 8,
        kWindowsPassword = 9,
        kServerPassword = 10,
        kRemoteImaging = 11,
    };
    static constexpr int kTileCount = 9;
    // Full size in unscaled pixels and the closing step.
    static constexpr int kFullWidth = 500;
    static constexpr int kFullHeight = 610;
    static constexpr int kStepPixels = 50;
    static constexpr int kStepMs = 10;

    explicit MoreToolsWdgt(QWidget* parent = nullptr);

    // Gradients of the frame and the tiles: fixed under Light and Dark, by
    // page under Vibrant (a page without colours changes nothing).
    void SetBackgroundForPage(int pageId);
    void SetTextPalette();
    // Shows the tiles of the product code and places them.
    void ShowToolGroups();
    void SetButtonStyle();
    void ApplyGeometry();
    // Starts the closing animation; the tool runs when the popup has closed.
    void CloseAndRunTool(int tool);

    int PendingAction() const { return m_pendingAction; }
    QSize CurrentSize() const { return QSize(m_currentWidth, m_currentHeight); }
    QTimer* ClosingTimer() const { return m_closingTimer; }
    // The tile of a tool number (null for another number).
    QGroupBox* TileBox(int tool) const;
    QPushButton* TileButton(int tool) const;
    QLabel* TileLabel(int tool) const;
    // The name a message uses for the tool.
    QString ToolName(int tool) const;

    QWidget* centralwidget = nullptr;
    QFrame* OptionsFrame = nullptr;
    QPushButton* CloseButton = nullptr;
    QLabel* label = nullptr; // "More Tools"
    QFrame* frame = nullptr;

public slots:
    void OnClose();
    void changeAlwaysOnTop(Qt::ApplicationState state);
    void OnDriveMonitor();
    void OnVideoRepair();
    void OnPhotoRepair();
    void OnExtractorBackup();
    void OniPhoneRecovery();
    void OnAndroidRecovery();
    void OnWindowsPassword();
    void OnServerPassword();
    void OnRemoteImaging();
    // One step of the closing animation.
    void OnOptionsTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Tile {
        QGroupBox* box = nullptr;
        QPushButton* button = nullptr;
        QLabel* label = nullptr;
        int tool = 0;
    };

    void RetranslateUi();
    void RunAction(int action);
    void StartProgram(int tool);
    void OpenDocument(const QString& fileName, int tool);
    void ReportMissing(const QString& text);
    QWidget* MainWindow() const;
    bool TakeKeyOfWindowBelow(QObject* watched, QEvent* event);
    // Activates the panel and focuses its first (or last) shown tile button.
    void TakeFocus(bool first);
    void HandFocusBack(bool wasActive);

    std::array<Tile, kTileCount> m_tiles;
    QTimer* m_closingTimer = nullptr;
    int m_currentWidth = 0;
    int m_currentHeight = 0;
    int m_pendingAction = kCloseOnly;
    QPointer<QWidget> m_focusBefore; // where the keyboard was when the panel opened
};
