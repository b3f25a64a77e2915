// Gallery page of the support ticket's question whether the scanned
// source's name may be sent along.
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/main/TicketConsent.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

namespace {

std::unique_ptr<QWidget> DeviceNameQuestion(const GalleryContext&)
{
    return ShellSupport::MakeDeviceNameQuestion(nullptr, QStringLiteral("WDC WD10EZEX-08WN4A0 (WD-WCC6Y4KJ3XN5)"));
}

static const GalleryPageList kTicketPages({
    {"ticket-device-name-question", DeviceNameQuestion},
});

} // namespace
