// The label functions that reach outside the script: files and folders, linked sheets, PDF files,
// created images and the environment.
#include "labels/LabelFunctions.h"

namespace tavomir {

namespace {

// By function number; a function not computed yet logs that it is missing.
constexpr TLabelFunctionEntry Entries[] = {
    NotYetAvailable<LABELFN_DIRFILES>(),
    NotYetAvailable<LABELFN_ENVIRONMENT>(),
    NotYetAvailable<LABELFN_FILEREAD>(),
    NotYetAvailable<LABELFN_IMAGECREATE>(),
    NotYetAvailable<LABELFN_INFO>(),
    NotYetAvailable<LABELFN_INFOFIELDS>(),
    NotYetAvailable<LABELFN_INFOFILE>(),
    NotYetAvailable<LABELFN_INFOSHEETS>(),
    NotYetAvailable<LABELFN_PDFMERGE>(),
    NotYetAvailable<LABELFN_PDFMODULE>(),
    NotYetAvailable<LABELFN_PDFPAGES>(),
    NotYetAvailable<LABELFN_SAVELABEL>(),
};

}  // namespace

std::span<const TLabelFunctionEntry> FileAndSystemLabelFunctions() { return Entries; }

}  // namespace tavomir
