#pragma once
// The disk image page: the disk that a forensic image holds and the volumes
// found in it, as the Load Case page's analysis put them on the drive list.
// A row becomes the scan source: the whole disk (searched for lost
// partitions or scanned raw) or one volume (quick or deep). Back takes the
// image's nodes off the drive list and leaves no source selected.
#include "recovery/ui/forensiccase/CasePageParts.h"

#include <QMainWindow>
#include <cstdint>
#include <functional>

class CustomHeader;
class ImageDeepScanFrame;
class MyButton;
class MyTreeWidget;
class QLabel;
class QRadioButton;
class QTreeWidgetItem;

class ForensicDiskImageWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit ForensicDiskImageWdgt(QWidget* parent = nullptr);
    ~ForensicDiskImageWdgt() override;

    enum Column {
        kName = 0,
        kNodeNumber = 1,
        kSize = 2,
        kFileSystem = 3,
        kPath = 4,
        kRowType = 5
    };
    static constexpr int kVolumeImageRow = 8;
    static constexpr int kDiskImageRow = 9;
    static constexpr int kVolumeInImageRow = 10;

    void RefreshPage();
    void RefreshDriveTree();
    void ReselectSource();
    bool CheckSourceSelected();
    bool LostPartitionScanChosen() const;
    bool RawRecoveryChosen() const;

    void ApplyPalette();
    void ApplyTreeStyle();
    void ApplyRadioButtonStyle();
    void ApplyBackButtonStyle();
    void SetDeepScanSliderStyle(int look);

    using Notifier = std::function<void(const QString& text)>;
    void SetNotifierForTests(Notifier notify) { m_notify = std::move(notify); }

    MyTreeWidget* SourceTree() const { return m_pSourceTree; }
    MyButton* BackButton() const { return m_pBackButton; }
    QRadioButton* LostPartitionOption() const { return m_pLostOption; }
    QRadioButton* RawRecoveryOption() const { return m_pRawOption; }
    QLabel* DescriptionLabel() const { return m_pDescriptionLabel; }
    ImageDeepScanFrame* DeepScanFrame() const { return m_pDeepScanFrame; }
    QLabel* m_pSpacerLabel = nullptr;

signals:
    // Back was pressed and the image's nodes are gone.
    void BackRequested();

public slots:
    void OnSetSliderImage();
    void OnItemClicked(QTreeWidgetItem* item, int column);
    void OnItemDoubleClicked(QTreeWidgetItem* item, int column);
    void OnBackPage();
    void OnSearchLostVolumeSelect();
    void OnRawRecoverySelect();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildPage();
    void Retranslate();
    void SetBackButtonText();
    void SwitchOnAndHide();
    void SwitchOnAndShow();

    casepage::Heading m_heading;
    QLabel* m_pDescriptionLabel = nullptr;
    QRadioButton* m_pLostOption = nullptr;
    QRadioButton* m_pRawOption = nullptr;
    MyTreeWidget* m_pSourceTree = nullptr;
    CustomHeader* m_pTreeHeader = nullptr;
    MyButton* m_pBackButton = nullptr;
    ImageDeepScanFrame* m_pDeepScanFrame = nullptr;
    Notifier m_notify;
};
