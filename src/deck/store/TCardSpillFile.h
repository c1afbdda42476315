// The private file into which an in-memory card table moves the cards that do not fit its memory
// budget: made in a folder on the first card, removed with the table. Where the system allows it
// the file has no name in the folder at all, so not even a crash leaves it behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <memory>

#include "platform/TResult.h"

namespace tavomir {

// Where a card lies in the spill file.
struct TSpilledCard {
    qint64 Offset = 0;
    qint64 Length = 0;
};

class TCardSpillFile {
public:
    // The file is made in the folder when the first card goes in; an empty folder means the run's
    // private temporary folder.
    explicit TCardSpillFile(QString folder = {});
    TCardSpillFile(const TCardSpillFile&) = delete;
    TCardSpillFile& operator=(const TCardSpillFile&) = delete;

    // Writes the card's bytes; over the place of one it replaces when they fit there, else at the
    // end. Why not, naming the file, when the file cannot be made or written.
    TResult<TSpilledCard> Write(const QByteArray& card, const TSpilledCard* replaced = nullptr);
    TResult<QByteArray> Read(const TSpilledCard& card) const;
    // Gives the file's space back; the file stays for the next cards.
    void Clear();

private:
    TResult<void> EnsureOpen();

    QString FFolder;
    QString FPattern;  // the file's name as messages give it: asking the file for its own would
                       // give it one in the folder
    std::unique_ptr<QTemporaryFile> FFile;
    qint64 FEnd = 0;
};

}  // namespace tavomir
