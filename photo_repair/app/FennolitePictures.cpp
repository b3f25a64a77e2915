#include "photo_repair/app/FennoliteLayout.h"

#include <QtGlobal>

// Outside any namespace, as the resource registration needs.
static void RegisterFennolitePictures()
{
    Q_INIT_RESOURCE(fennolite_resources);
}

namespace fennolite {

void InitPictures()
{
    static const bool once = (RegisterFennolitePictures(), true);
    Q_UNUSED(once);
}

} // namespace fennolite
