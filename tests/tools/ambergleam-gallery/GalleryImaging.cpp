// Gallery pages of disk imaging: the disk segment dialog over a disk that
// fits in sectors (a segment chosen) and over one counted in coarser units.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/imaging/QxtSpanSlider.h"
#include "recovery/ui/imaging/SelectRegionDlg.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QSpinBox>

namespace {

std::unique_ptr<QWidget> SegmentDialog(int64_t sectors, int lower, int upper)
{
    gApp.nSourceFirstSector = 0;
    gApp.nSourceLastSector = sectors;
    gApp.nSegmentFirstSector = 0;
    gApp.nSegmentLastSector = sectors;
    auto dialog = std::make_unique<SelectRegionDlg>();
    dialog->CreateSpanSlider();
    dialog->SetSectorRange();
    if (lower >= 0) {
        dialog->StartingSectorSpinBox->setValue(lower);
        dialog->EndingSectorSpinBox->setValue(upper);
    }
    return dialog;
}

} // namespace

static const GalleryPageList kImagingPages({
    {"SelectRegionDlg", [](const GalleryContext&) { return SegmentDialog(1000215216 / 2, 100000, 300000000); }},
    {"SelectRegionDlg-scaled", [](const GalleryContext&) { return SegmentDialog(7814037168ll, -1, -1); }},
});
