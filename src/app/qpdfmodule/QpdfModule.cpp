// The QPDF module: PDF documents finished, merged, given form fields and their packed pictures,
// and their fields read, through QPDF. Built as a module of its own beside the program, so that
// only runs that write or read a PDF that way load QPDF and the libraries it needs.
#include "app/qpdfmodule/QpdfFunctions.h"
#include "platform/QpdfModuleApi.h"

namespace tavomir::qpdfmodule {
namespace {

const TQpdfModuleApi Table{QpdfModuleVersion, &WritePdfWithFields, &ReadPdfFormFields, &WritePdfWithPackedImages,
                           &NewMerger, &LoadMergerSource, &AppendMergerPages,
                           &MergerPageCount, &WriteMerger, &DeleteMerger, &OpenPageChecks,
                           &PageCheckProblem, &ClosePageChecks};

}  // namespace
}  // namespace tavomir::qpdfmodule

extern "C" Q_DECL_EXPORT const void* TavomirQpdfModule() { return &tavomir::qpdfmodule::Table; }
