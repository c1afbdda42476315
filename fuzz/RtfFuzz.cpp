// Fuzzes the RTF reader that RTFTEXT texts and RTFFILE files go through: groups nested or left
// open, tables cut short, control words with huge or negative numbers, \u and \' codes at the
// end of the input. Whatever it is given, the reader must come back with a document.
#include "FuzzInput.h"
#include "HeadlessFuzzApp.h"

#include <QTextDocument>

#include "text/TRtfReader.h"

using namespace tavomir;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTextDocument document;
    TRtfReader(document).Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    document.toPlainText();
    return 0;
}
