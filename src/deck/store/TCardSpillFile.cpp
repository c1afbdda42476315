// The spill file of an in-memory card table: cards one after the other, found by offset and length.
#include "deck/store/TCardSpillFile.h"

#include <QDir>

#include <utility>

#include "platform/FileResult.h"
#include "platform/PrivateTempFolder.h"

namespace tavomir {

TCardSpillFile::TCardSpillFile(QString folder) : FFolder(std::move(folder)) {}

// QTemporaryFile makes a fresh file readable by the user alone and removes it with itself.
TResult<void> TCardSpillFile::EnsureOpen() {
    if (FFile) return {};
    const QString folder = FFolder.isEmpty() ? PrivateTempFolder() : FFolder;
    FPattern = QDir(folder).filePath(QStringLiteral("cards-XXXXXX.spill"));
    auto file = std::make_unique<QTemporaryFile>(FPattern);
    if (folder.isEmpty() || !file->open()) return TResult<void>::Failed(UnableToWrite(FPattern, file->errorString()));
    FFile = std::move(file);
    FEnd = 0;
    return {};
}

TResult<TSpilledCard> TCardSpillFile::Write(const QByteArray& card, const TSpilledCard* replaced) {
    if (const TResult<void> opened = EnsureOpen(); !opened) return TResult<TSpilledCard>::Failed(opened.Reason());
    const bool inPlace = replaced && card.size() <= replaced->Length;
    const TSpilledCard place{inPlace ? replaced->Offset : FEnd, card.size()};
    if (!FFile->seek(place.Offset) || FFile->write(card) != card.size() || !FFile->flush())
        return TResult<TSpilledCard>::Failed(UnableToWrite(FPattern, FFile->errorString()));
    if (!inPlace) FEnd += card.size();
    return place;
}

TResult<QByteArray> TCardSpillFile::Read(const TSpilledCard& card) const {
    QByteArray bytes;
    if (FFile && FFile->seek(card.Offset)) bytes = FFile->read(card.Length);
    if (!FFile || bytes.size() != card.Length)
        return TResult<QByteArray>::Failed(UnableToRead(FPattern, FFile ? FFile->errorString() : QString()));
    return bytes;
}

void TCardSpillFile::Clear() {
    if (FFile) FFile->resize(0);
    FEnd = 0;
}

}  // namespace tavomir
