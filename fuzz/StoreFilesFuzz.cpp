// Fuzzes the card store files that decks are saved to and passed on: the plain file's head and
// records, and the encoded card image of every record.
#include "FuzzInput.h"

#include <QFile>
#include <QTemporaryDir>

#include "deck/CardImageCodec.h"
#include "deck/CardStoreFormat.h"

using namespace tavomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("fuzz.tvs"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(bytes);
    file.close();

    QString error;
    if (const auto records = ReadCardStoreFile(fileName, &error))
        for (const TCardRecord& record : *records) DecodeCardImage(record.Card);
    DecodeCardImage(bytes);
    return 0;
}
