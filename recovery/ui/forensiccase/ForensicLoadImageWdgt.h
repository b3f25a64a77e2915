#pragma once
// The Load Case page: a list of forensic images (E01/S01, Ex01, AFF, the
// AFF4-L cloud container, raw DD/IMG/BIN), the detail table of the selected
// one, the Deep Scan switch, and the analysis that "Scan" starts on the
// parser thread. After the analysis the page hands over: a partitioned disk
// goes to the disk image page, a single volume straight to the scan.
//
// The drive list is edited on the user-interface thread only: the parser
// thread loads the image, and the page puts its nodes on the list when the
// thread has finished, before it walks the list.
#include "recovery/ui/forensiccase/CasePageParts.h"

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class CustomHeader;
class ImageDeepScanFrame;
class MyButton;
class MyTreeWidget;
class ProgressDlg;
class QLabel;
class QGridLayout;
class QTableWidget;
class QTreeWidgetItem;
class ThreadForensicImageParser;

class ForensicLoadImageWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit ForensicLoadImageWdgt(QWidget* parent = nullptr);
    ~ForensicLoadImageWdgt() override;

    // Image kinds (the parser's job kinds; 4 is unsupported).
    enum ImageKind : int32_t {
        kKindE01 = 1,
        kKindDd = 2,
        kKindAff = 3,
        kKindUnsupported = 4,
        kKindImg = 5,
        kKindBin = 6,
        kKindEx01 = 7,
        kKindCloud = 8,
    };
    // List columns (1, 3, 4 and 5 hidden).
    enum Column {
        kName = 0,
        kId = 1,
        kDate = 2,
        kUnused = 3,
        kPath = 4,
        kSpare = 5,
        kSize = 6,
        kFolder = 7
    };

    static int32_t DetectImageType(const QString& path);
    static QString FormatSizeText(int64_t bytes);

    bool HasImages() const;
    // The valid flag; when it is clear the user is told why nothing scans.
    bool CheckInvalidImage();
    void AnalyzeImages();
    void ResetImageParser();
    void AddDetailRow(const QString& name, const QString& value);
    bool IsImageAlreadyListed(const QString& path);

    // The theme steps of the main window.
    void ApplyPalette();
    void ApplyLabelPalette();
    void ApplyButtonImages();
    void ApplyTreeStyle();
    void ApplyItemColors();
    void ApplyTableStyle();
    void SetDeepScanSliderStyle(int look);
    void SetLabelSizes();

    // Seams: the file chooser of "Select Forensic Image" (a path or empty)
    // and the notices (message boxes by default).
    using Chooser = std::function<QString()>;
    using Notifier = std::function<void(const QString& title, const QString& text)>;
    void SetChooserForTests(Chooser choose) { m_choose = std::move(choose); }
    void SetNotifierForTests(Notifier notify) { m_notify = std::move(notify); }

    MyTreeWidget* ImageList() const { return m_pImageList; }
    QTableWidget* DetailTable() const { return m_pDetailTable; }
    QLabel* InfoLabel() const { return m_pInfoLabel; }
    MyButton* SelectButton() const { return m_pSelectButton; }
    MyButton* RemoveButton() const { return m_pRemoveButton; }
    ImageDeepScanFrame* DeepScanFrame() const { return m_pDeepScanFrame; }
    ThreadForensicImageParser* AnalysisThread() const { return m_pThread.get(); }
    bool IsValidImage() const { return m_bValidImage; }
    int32_t ImageKindShown() const { return m_nImageKind; }
    bool IsDetailView() const { return m_bDetailView; }
    QLabel* m_pSpacerLabel = nullptr;

signals:
    // The analysis found a partitioned disk: the disk image page comes next.
    void DiskImageAnalysed();
    // The analysis selected the image's volume: the scan starts.
    void VolumeImageAnalysed();

public slots:
    void OnSetSliderImage();

private slots:
    void OnRemove();
    void OnAdd();
    void OnMaxProgress(unsigned long value);
    void OnProgress(unsigned long value);
    void OnSectionPressed(int index);
    void OnSectionClicked(int index);
    void OnSectionResized(int, int, int);
    void OnImageClicked(QTreeWidgetItem* item, int column);
    void OnFinishImageParse(bool stopped);
    void OnItemDoubleClicked(QTreeWidgetItem* item, int column);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildDeepScanSwitch();
    void BuildPage();
    void ConnectSignals();
    void Retranslate();
    void SetListView(bool detail);
    void ResetView();
    void ResetSwitch();
    void HideSwitch();
    void ShowSwitch();
    bool AnalyseSelectedImage(int32_t kind, const QString& path);
    void ShowImageDetails(int32_t kind, const QString& path);
    void ShowCloudImageDetails(const QString& path);
    void FillDetails(const QString& path, const char* formatText, int format);
    QTreeWidgetItem* FirstSelectedItem() const;
    void Notify(const QString& title, const QString& text);

    bool m_bValidImage = true;
    ProgressDlg* m_pProgressDlg = nullptr;
    int32_t m_nImageKind = 0;
    int32_t m_nDetailRow = 0;
    QString m_strImagePath;
    QString m_strParsedPath;
    int32_t m_nParsedKind = 0;
    std::unique_ptr<ThreadForensicImageParser> m_pThread;

    QLabel* m_pBackgroundLabel = nullptr;
    casepage::Heading m_heading;
    QLabel* m_pInfoLabel = nullptr;
    QGridLayout* m_pMainGrid = nullptr;
    MyTreeWidget* m_pImageList = nullptr;
    MyButton* m_pSelectButton = nullptr;
    MyButton* m_pRemoveButton = nullptr;
    CustomHeader* m_pListHeader = nullptr;
    ImageDeepScanFrame* m_pDeepScanFrame = nullptr;
    int32_t m_nSelectButtonWidth = 250;
    int32_t m_nRemoveButtonWidth = 100;
    QTableWidget* m_pDetailTable = nullptr;
    bool m_bDetailView = false;
    Chooser m_choose;
    Notifier m_notify;
};
