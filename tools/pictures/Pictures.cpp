#include "tools/pictures/Pictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function and so must be used outside any namespace.
static void registerPictureResources()
{
    Q_INIT_RESOURCE(pictures);
}

namespace Pictures {
void initPictures()
{
    registerPictureResources();
}
} // namespace Pictures
