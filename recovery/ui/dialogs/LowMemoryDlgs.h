#pragma once
// The two low-memory questions a scan asks while its thread waits.
//  - MemoryWarning: "Abort Scan" writes 1 and "Continue" writes 2 through the
//    answer pointer given to it; closed any other way it writes nothing.
//  - MemoryWarnConfirm: the notice after "Continue" while memory is still
//    short; only OK, returns nothing.
// No key closes either of them.
#include "recovery/ui/dialogs/FramelessDialog.h"

class QPushButton;

// Answers MemoryWarning writes through its pointer.
constexpr int kLowMemoryAbortScan = 1;
constexpr int kLowMemoryContinueScan = 2;

// What the two share: the face, the warning picture, the message and the button bar.
class LowMemoryDlgBase : public FramelessDialog {
    Q_OBJECT
public:
    QFrame* frame = nullptr;
    QLabel* PixmapLabel = nullptr;
    QLabel* TopDescLabel = nullptr;

protected:
    LowMemoryDlgBase(const char* formName, int pageId, const DialogGeometry::DialogLayout* geometry,
                     QWidget* parent);
    QPushButton* MakeButton(const char* objectName);
    // Picture, message colour, title strip, header sheets and the frame.
    void FinishLowMemoryForm();
};

class MemoryWarning : public LowMemoryDlgBase {
    Q_OBJECT
public:
    MemoryWarning(int pageId, int* choice, QWidget* parent = nullptr);

    QPushButton* ContinueAnywayBtn = nullptr;
    QPushButton* AbortImmediatelyBtn = nullptr;

public slots:
    void onContinueScanBtnClick();
    void onAbortImmediatlyBtnClick();

protected:
    void RetranslateUi() override;

private:
    int* m_pChoice = nullptr;
};

class MemoryWarnConfirm : public LowMemoryDlgBase {
    Q_OBJECT
public:
    explicit MemoryWarnConfirm(int pageId, QWidget* parent = nullptr);

    QPushButton* OkBtn = nullptr;

protected:
    void RetranslateUi() override;
};
