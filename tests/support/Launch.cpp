/*
 * Loads the catalog at the first call and keeps it.
 */
#include "support/Launch.h"

#include "platform/files/AssetFolder.h"

namespace support {

const Catalog& catalog() {
    static const Catalog baked = platform::loadCatalog();
    return baked;
}

} // namespace support
