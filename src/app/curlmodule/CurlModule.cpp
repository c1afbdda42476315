// The transfers module: downloads and requests over http and https through libcurl. Built as a
// module of its own beside the program, so that only runs that fetch something load libcurl and
// the libraries it needs.
#include "app/curlmodule/CurlTransfers.h"
#include "platform/CurlModuleApi.h"

namespace tavomir {
namespace {

const TCurlModuleApi Table{CurlModuleVersion, &DownloadWithCurl, &SendWithCurl};

}  // namespace
}  // namespace tavomir

extern "C" Q_DECL_EXPORT const void* TavomirCurlModule() { return &tavomir::Table; }
