#pragma once
// The prompt that offers a newly attached removable volume for scanning:
// its label, size and file system, "Scan Now" and "View all drive list".
// Frameless and modal; dragged by a press anywhere; no key closes it.
#include <QDialog>
#include <QPoint>

class QFrame;
class QLabel;
class QPushButton;
class CloseTitleButton;

class QRemovableRecovery : public QDialog {
    Q_OBJECT
public:
    QRemovableRecovery(int pageId, QWidget* parent = nullptr);

    // The drive text: the label on the first line, "size, file system" on
    // the second. The label comes from the medium and is shown as text.
    void SetDrive(const QString& label, const QString& sizeText, const QString& fileSystem);
    void SetTextPalette();
    void SetTitlePalette();
    void SetButtonStyle();
    void ApplyLanguageGeometry();

    QLabel* DriveNameLabel = nullptr;
    QLabel* PixmapLabel = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QPushButton* m_pStartScanButton = nullptr;
    QPushButton* m_pViewAllButton = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pTitleText = nullptr;
    CloseTitleButton* m_pCloseButton = nullptr;

signals:
    void StartRecovery();
    void ShowAllDrives();

public slots:
    void OnStartScan();
    void OnShowDrives();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void CreateTitleBar();

    QFrame* m_pBackgroundFrame = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
