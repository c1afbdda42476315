// Form fields added to a PDF file, by the QPDF module.
#include "platform/PdfFieldWriting.h"

#include "platform/QpdfModuleApi.h"

namespace tavomir {

TFileResult WritePdfWithFields(const QString& sourceFile, const std::vector<TPdfNewField>& fields, QIODevice& target) {
    const TQpdfModuleApi* api = TQpdfModule::Api();
    if (!api) return TFileResult::Failed(TQpdfModule::Failure());
    return api->WritePdfWithFields(sourceFile, fields, target);
}

}  // namespace tavomir
