// Fuzzes the reader of linked CSV and text files through the link pass: the first byte picks the
// encoding (LINKCSV) and the field separator, the rest is the file, whose rows become labels.
#include "HeadlessFuzzApp.h"
#include "LinkFuzzDeck.h"

using namespace tavomir;

namespace {

const char* const Encodings[] = {"ANSI", "UTF7", "UTF8", "UTF16", "UTF16BE"};
const char* const Separators[] = {",", ";", "\\9\\", "|"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::EmptyFolder(fuzz::LinkFolder());
    QFile file(QDir(fuzz::LinkFolder()).filePath(QStringLiteral("cards.csv")));
    if (!file.open(QIODevice::WriteOnly)) return 0;
    file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    file.close();
    const int choice = data[0];
    fuzz::TLinkFuzzDeck link;
    link.deck.SetScriptLines(NumberedScriptLines(
        {QStringLiteral("LINKCSV=") + QLatin1String(Encodings[choice % 5]),
         QStringLiteral("LINKSEP=") + QLatin1String(Separators[(choice / 5) % 4]),
         choice & 0x80 ? QStringLiteral("LINKMULTI=2") : QStringLiteral("LINKTRIM=ON"), QStringLiteral("LINK=cards.csv")}));
    link.LinkAllSteps();
    return 0;
}
