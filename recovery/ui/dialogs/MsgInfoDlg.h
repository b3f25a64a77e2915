#pragma once
// The summary the scan result page shows when a scan ends with found data:
// the finished-scan picture, "Scanning Completed Successfully!", a line with
// what was found, a Deep Scan hint beside a bulb and OK, which closes it.
// The caller fills DataFoundLabel and DeepScanInfoLabel (FillScanSummary
// does both from the scan's figures) and shows it without waiting; it is
// application-modal. No key closes it.
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <cstdint>

class QPushButton;

// What a finished scan found, as the result page counts it.
struct ScanCompletedFigures {
    enum class Kind {
        Quick,  // a quick scan: the hint offers Deep Scan
        Deep,   // a deep or raw scan: the hint says OK shows everything
        Loaded, // results loaded from a scan-information file: no hint
    };
    uint32_t files = 0;
    uint32_t folders = 0; // of the folder view, or of the file-type view when the folder view is empty
    uint64_t bytes = 0;
    Kind kind = Kind::Quick;
};

class MsgInfoDlg : public FramelessDialog {
    Q_OBJECT
public:
    // The page id only chooses the border colour; under Vibrant the face
    // always wears the scan result page's colour.
    explicit MsgInfoDlg(int pageId, QWidget* parent = nullptr);

    QLabel* ScanCompleteLabel = nullptr;
    QLabel* DataFoundLabel = nullptr;
    QLabel* DeepScanInfoLabel = nullptr;
    QLabel* ImageLabel = nullptr;
    QLabel* BulbLabel = nullptr;
    QPushButton* CloseButton = nullptr;

protected:
    // The headline and the title again; the caller's lines stay.
    void RetranslateUi() override;

private:
    void SetTextGrey(int grey);
};

// "120 files found in 7 folders. 1.25 GB of Data Recoverable."
QString ScanSummaryText(const ScanCompletedFigures& figures);
// The found line, the hint of the scan kind and the bulb beside it (both
// hidden for loaded results).
void FillScanSummary(MsgInfoDlg& box, const ScanCompletedFigures& figures);
// Builds the summary for a finished scan, fills it, centres it on the
// rectangle and shows it without waiting; it deletes itself when closed.
// Nothing found (no file and no folder) gives no summary and null: the
// caller shows its "No Data Found" notice instead.
MsgInfoDlg* ShowScanSummary(int pageId, const ScanCompletedFigures& figures, const QRect& centreIn,
                            QWidget* parent);
