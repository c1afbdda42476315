// The functions of the QPDF module ("tavomir-qpdf.so"), which finishes, merges and fills PDF
// documents through QPDF; loaded when the first PDF is written or read that way.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <vector>

#include "platform/OptionalModule.h"
#include "platform/PdfDocumentFinish.h"
#include "platform/PdfFieldWriting.h"
#include "platform/PdfFormFields.h"
#include "platform/PdfPackedImages.h"
#include "platform/TResult.h"

namespace tavomir {

constexpr int QpdfModuleVersion = 3;

struct TQpdfModuleApi {
    static constexpr const char* FileName = "tavomir-qpdf.so";
    static constexpr const char* Entry = "TavomirQpdfModule";

    int Version = QpdfModuleVersion;  // first, where the loader looks for it
    TFileResult (*WritePdfWithFields)(const QString& sourceFile, const std::vector<TPdfNewField>& fields,
                                      QIODevice& target) = nullptr;
    std::vector<TPdfFormField> (*ReadPdfFormFields)(const QString& fileName) = nullptr;
    bool (*WritePdfWithPackedImages)(const QString& paintedFile, const std::vector<TPdfPackedImageSource>& images,
                                     QIODevice& target, const TPdfFinish& finish) = nullptr;
    // A merge: its documents made, a source loaded (its page count; over maxPages the count the
    // source claims, and the source is not kept), pages appended from the last
    // source, the pages so far, the result written, and the documents deleted.
    void* (*NewMerger)() = nullptr;
    TResult<int> (*LoadMergerSource)(void* merger, const QString& fileName, int maxPages) = nullptr;
    void (*AppendMergerPages)(void* merger, const std::vector<int>& pages, int quarterTurns) = nullptr;
    int (*MergerPageCount)(const void* merger) = nullptr;
    bool (*WriteMerger)(void* merger, QIODevice& target) = nullptr;
    void (*DeleteMerger)(void* merger) = nullptr;
    // Why a page (0-based) of the file is not rendered: its objects or its content's saved
    // drawing states nest too deep; empty when neither does or the file does not open.
    QString (*PdfPageContentProblem)(const QString& fileName, int pageIndex) = nullptr;
};

// Loaded by the first PDF the program finishes, merges, fills, reads the fields of or renders.
using TQpdfModule = TOptionalModule<TQpdfModuleApi>;

}  // namespace tavomir
