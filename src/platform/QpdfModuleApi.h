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

constexpr int QpdfModuleVersion = 4;

// The most bytes of drawing instructions a page's content and the forms it draws, each as often
// as drawn, may inflate to before Poppler renders it. Real pages, maps and plans among them, draw
// a few megabytes. A stream of a megabyte may inflate to a gigabyte of blanks, which Poppler
// reads through for half a minute, and a form drawn a thousand times is read a thousand times.
constexpr qint64 MaxPdfPageDrawingBytes = qint64(256) << 20;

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
    // The file opened for the checks of its pages before they are rendered, kept open while a
    // build draws from it (nullptr when it does not open: the renderer then says whether it
    // draws); closed with ClosePageChecks. Why a page (0-based) is not rendered: its objects or its
    // content's saved drawing states nest too deep, or its content and the forms it draws inflate
    // past a bound; empty when none of these. One document is asked from one thread at a time.
    void* (*OpenPageChecks)(const QString& fileName) = nullptr;
    QString (*PageCheckProblem)(void* checks, int pageIndex) = nullptr;
    void (*ClosePageChecks)(void* checks) = nullptr;
};

// Loaded by the first PDF the program finishes, merges, fills, reads the fields of or renders.
using TQpdfModule = TOptionalModule<TQpdfModuleApi>;

}  // namespace tavomir
