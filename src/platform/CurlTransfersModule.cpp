// Loading of the transfers module.
#include "platform/CurlTransfersModule.h"

#include "platform/CurlModuleApi.h"

namespace tavomir {

const TLoadedModule& CurlTransfersModule() {
    // Loaded once, even when several threads come first together; a failed load is kept too and
    // not tried again.
    static const TLoadedModule module =
        LoadOptionalModule(QStringLiteral("tavomir-curl.so"), "TavomirCurlModule", CurlModuleVersion);
    return module;
}

const TCurlModuleApi* CurlTransfersApi() { return static_cast<const TCurlModuleApi*>(CurlTransfersModule().Table); }

}  // namespace tavomir
