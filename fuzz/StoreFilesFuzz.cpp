// Fuzzes the card store files that decks are saved to and passed on: the plain file's head and
// records, and the encoded card image of every record.
#include "FuzzInput.h"

#include "deck/store/CardImageCodec.h"
#include "deck/store/CardStoreFormat.h"

using namespace tavomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString fileName = fuzz::WriteFuzzFile(QStringLiteral("fuzz.tvs"), data, size);
    if (fileName.isEmpty()) return 0;

    if (const auto records = ReadCardStoreFile(fileName))
        for (const TCardRecord& record : records.Value()) DecodeCardImage(record.Card);
    DecodeCardImage(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
