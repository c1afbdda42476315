// The functions of the PDF pages module ("tavomir-pdfpages.so"), which opens PDF files and
// renders their pages through Poppler; loaded when the first PDF page is asked for.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include "platform/OptionalModule.h"

namespace tavomir {

constexpr int PdfPagesModuleVersion = 1;

struct TPdfPagesModuleApi {
    static constexpr const char* FileName = "tavomir-pdfpages.so";
    static constexpr const char* Entry = "TavomirPdfPagesModule";

    int Version = PdfPagesModuleVersion;  // first, where the loader looks for it
    // The opened document, or nullptr for a file that does not open or is locked by a password.
    void* (*Open)(const QString& pdfFile) = nullptr;
    int (*PageCount)(const void* document) = nullptr;
    // The size in points of the page (0-based); an invalid size when there is no such page.
    QSizeF (*PageSize)(const void* document, int pageIndex) = nullptr;
    // The page rendered with antialiased shapes and text at the resolution; null when it failed.
    QImage (*Render)(void* document, int pageIndex, int dpi) = nullptr;
    void (*Close)(void* document) = nullptr;
};

// Loaded by the first PDF page of the run.
using TPdfPagesModule = TOptionalModule<TPdfPagesModuleApi>;

}  // namespace tavomir
