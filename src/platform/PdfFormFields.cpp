// The form fields of a PDF file, read by the QPDF module.
#include "platform/PdfFormFields.h"

#include "platform/QpdfModuleApi.h"

namespace tavomir {

std::vector<TPdfFormField> ReadPdfFormFields(const QString& fileName) {
    const TQpdfModuleApi* api = TQpdfModule::Api();
    return api ? api->ReadPdfFormFields(fileName) : std::vector<TPdfFormField>();
}

}  // namespace tavomir
