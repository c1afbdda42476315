// The transfers module, loaded by the first download or request of the run.
#pragma once

#include "platform/OptionalModule.h"

namespace tavomir {

struct TCurlModuleApi;

const TLoadedModule& CurlTransfersModule();
// Its functions; nullptr when it could not be loaded (CurlTransfersModule().Failure says why).
const TCurlModuleApi* CurlTransfersApi();

}  // namespace tavomir
