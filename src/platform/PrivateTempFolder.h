// The run's private temporary folder: made on first use inside the system's temporary folder,
// readable by the user alone, removed with everything in it when the program ends.
#pragma once

#include <QString>

namespace tavomir {

// Its path with a trailing "/"; empty when the system's temporary folder allowed none.
QString PrivateTempFolder();

}  // namespace tavomir
