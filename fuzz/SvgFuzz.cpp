// Fuzzes the SVG documents VECTOR draws: the pictures a document names read and put into it
// (only regular files of the fuzzer's own folder, of bounded size and pixels), the element bound,
// then librsvg's parse, the count of its filter effects, the size and a small painting. Whatever it
// is given, the document must be refused with a reason or painted.
#include "FontconfigLeaks.h"
#include "FuzzInput.h"
#include "HeadlessFuzzApp.h"

#include <QImage>

#include "platform/TSvgDocument.h"

using namespace tavomir;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString baseFile = fuzz::FuzzFolder().filePath(QStringLiteral("vector.svg"));
    const TResult<TSvgDocument> document = TSvgDocument::Parse(bytes, baseFile);
    if (!document) return 0;
    document.Value().Size();
    static_cast<void>(document.Value().Paint(QSize(32, 32), 30, 0.5));
    return 0;
}
