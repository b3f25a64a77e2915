#pragma once
// "Select Disk Segment": limits an image to a range of sectors of the chosen
// source, typed into two spin boxes or dragged on a two-handle slider under
// a ruler marked 0 to 100. The dialog takes the source's range from
// GlobalApp (nSourceFirstSector, nSourceLastSector) and leaves the chosen
// segment there in sectors (nSegmentFirstSector, nSegmentLastSector); every
// way of closing it validates first, so the segment is always whole: an
// invalid choice is told and replaced by the whole range.
//
// Sources beyond sector 1953525168 are counted in coarser units inside the
// dialog (SegmentRange.h); callers only see sectors.
#include "recovery/imaging/SegmentRange.h"
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <QVector>

class QLabel;
class QPushButton;
class QSpinBox;
class QxtSpanSlider;

class SelectRegionDlg : public FramelessDialog {
    Q_OBJECT
public:
    explicit SelectRegionDlg(QWidget* parent = nullptr);
    ~SelectRegionDlg() override;

    // Creates the slider under the ruler and binds it to the spin boxes.
    void CreateSpanSlider();
    // Units and range from the source's range, and the widgets preset to it.
    void SetSectorRange();
    // Stores the chosen segment in sectors (the whole range after an
    // invalid choice, which is told first). Always true.
    bool ValidateRange();

    // Theme operations.
    void ApplyBackground();
    void ApplyTextPalette();
    void ApplyLabelPalette();
    void ApplyImages();
    void ApplyButtonStyle();
    void ApplySliderStyle();
    void ApplySpinBoxStyle();

    const segment::Units& Units() const { return m_units; }

    QLabel* CreateImageLabel = nullptr;
    QPushButton* ApplyButton = nullptr;
    QSpinBox* StartingSectorSpinBox = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* line = nullptr;
    QSpinBox* EndingSectorSpinBox = nullptr;
    QFrame* ScaleFrame = nullptr;
    QPushButton* CancelButton = nullptr;
    QxtSpanSlider* m_pSpanSlider = nullptr;

public slots:
    void OnSetRange();
    void OnRevert();

protected:
    void RetranslateUi() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildScale();
    void PresetWidgets();
    void SetRoundedMask(int radius);

    segment::Units m_units;
    QVector<QLabel*> m_numberLabels;
    QVector<QLabel*> m_longTicks;
    QVector<QLabel*> m_shortTicks;
};
