// The entry point of libag_media.so (PlayerPane.h).
#include "platform/Modules.h"
#include "recovery/ui/preview/PlayerPane.h"
#include "recovery/ui/media/Player.h"

AG_MODULE_EXPORT PlayerPane* ag_media_pane(const MediaHost* host, QWidget* parent)
{
    return new Player(host ? *host : MediaHost(), parent);
}
