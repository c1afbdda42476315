// Fuzzes the HTML that HTMLTEXT and HTMLFILE lay out: an HTML file's bytes turned into the page
// text (byte-order mark, characters past ASCII, line breaks), the bounds a page must keep, and,
// for a page within them, the layout and painting of it. Whatever it is given, the layout must
// end, within its bounds of time and memory.
#include "FontconfigLeaks.h"
#include "FuzzInput.h"
#include "HeadlessFuzzApp.h"

#include <QImage>

#include "text/HtmlPageBounds.h"
#include "text/HtmlPageRendering.h"
#include "text/THtmlLayout.h"

using namespace tavomir;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString pages[] = {HtmlFileText(bytes), fuzz::FuzzText(data, size)};
    for (const QString& page : pages) {
        if (!HtmlPageOverBounds(page).isEmpty()) continue;
        // No base folder: a page names no file the fuzzer could reach.
        THtmlLayout layout(page, QString());
        layout.Layout(200, 100, 1);
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::white);
        layout.Paint(picture);
    }
    return 0;
}
