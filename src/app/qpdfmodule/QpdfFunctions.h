// The QPDF module's functions: documents finished, merged, given form fields and their packed
// pictures, and their fields read, through QPDF. Only the module's own files include QPDF's headers
// (compiled as C++17).
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>
#include <vector>

#include "platform/PdfDeflate.h"
#include "platform/PdfDocumentFinish.h"
#include "platform/PdfFieldWriting.h"
#include "platform/PdfFormFields.h"
#include "platform/PdfPackedImages.h"
#include "platform/TResult.h"

class QPDF;
class QPDFWriter;

namespace tavomir::qpdfmodule {

// Sets the author and the paper of every page on the document. Each page keeps its top edge, where
// the painter's drawing starts. At levels 1 and 3 the deflated streams are deflated again at that
// level when written; their painted bytes are read from source, the same document opened a second
// time, so that only the stream being written is in memory.
void FinishPdfDocument(QPDF& pdf, const std::shared_ptr<QPDF>& source, const TPdfFinish& finish);

// The writer's stream settings for the level: level 0 writes every stream it can decode
// uncompressed; the others leave the streams as the document holds them.
void SetPdfWriterCompression(QPDFWriter& writer, int level);


// What platform's functions of the same names promise (PdfFieldWriting.h, PdfFormFields.h,
// PdfPackedImages.h).
TFileResult WritePdfWithFields(const QString& sourceFile, const std::vector<TPdfNewField>& fields, QIODevice& target);
// Whether a check box with this value is ticked.
bool IsTickedValue(const QString& value);
std::vector<TPdfFormField> ReadPdfFormFields(const QString& fileName);
bool WritePdfWithPackedImages(const QString& paintedFile, const std::vector<TPdfPackedImageSource>& images,
                              QIODevice& target, const TPdfFinish& finish);

// Why QPDF's walks over the document's page tree, pages and form fields would nest too deep for
// the stack (a crafted file); empty when they would not. Asked before any such walk.
QString PdfNestingProblem(QPDF& pdf);
// What platform's functions of the same names promise (QpdfModuleApi.h).
void* OpenPageChecks(const QString& fileName);
QString PageCheckProblem(void* checks, int pageIndex);
void ClosePageChecks(void* checks);

// The documents of a merge, as TPdfMerger promises it (TPdfMerger.h).
void* NewMerger();
TResult<int> LoadMergerSource(void* merger, const QString& fileName, int maxPages);
void AppendMergerPages(void* merger, const std::vector<int>& pages, int quarterTurns);
int MergerPageCount(const void* merger);
bool WriteMerger(void* merger, QIODevice& target);
void DeleteMerger(void* merger);

}  // namespace tavomir::qpdfmodule
