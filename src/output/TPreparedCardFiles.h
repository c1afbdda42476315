// TPreparedCardFiles: the PNG files of a build's cards written while the cards are drawn, so that
// saving the deck's images afterwards only renames them.
//
// Writing a card's file is mostly waiting for the disk; done after the build, on a deck of a few
// hundred cards it took a tenth of the run with the processors idle. As each card drawn by the
// workers is stored, its kept PNG rows are wrapped as a file and written to the disk under a
// hidden name in the folder the files go to. When the images are saved, a card whose stored bytes
// and file options are still those its file was written from takes that file under its own name,
// in one rename, as the replacing write would have put it there; any other card is written then as
// before. Files nobody took are removed when this goes.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <future>
#include <unordered_map>

#include "platform/PngWriter.h"

namespace tavomir {

class TDeck;
struct TCardImageOutput;

class TPreparedCardFiles {
public:
    // Files are prepared in the folder only when it exists already.
    explicit TPreparedCardFiles(const QString& folder);
    // Waits for the files in hand and removes those not taken.
    ~TPreparedCardFiles();
    TPreparedCardFiles(const TPreparedCardFiles&) = delete;
    TPreparedCardFiles& operator=(const TPreparedCardFiles&) = delete;

    // As the card is stored with these bytes: its file is started from the rows the store keeps
    // for them, when it keeps some. A card prepared before is prepared anew.
    void Prepare(const TDeck& deck, int card, const QByteArray& cardBytes, const TCardImageOutput& output);
    // The card's file, written from bytes of this digest with these options, renamed to the file
    // name; false when there is none (the caller writes the file itself). Safe on any thread.
    bool TakeAs(int card, const QByteArray& cardDigest, const TPngOptions& rowsOptions,
                const TPngOptions& fileOptions, const QString& fileName);

private:
    struct TPrepared {
        QByteArray Digest;
        TPngOptions RowsOptions;
        TPngOptions FileOptions;
        std::shared_future<bool> Written;
        std::uint32_t Serial = 0;  // names the file of this preparation
    };

    QString PreparedName(int card, std::uint32_t serial) const;
    void Discard(int card, const TPrepared& prepared);

    const QString FFolder;
    const QString FToken;  // tells this run's files from another's in the same folder
    const bool FFolderExists;
    QThreadPool FWriters;
    QMutex FMutex;
    std::unordered_map<int, TPrepared> FCards;
    std::uint32_t FNextSerial = 0;
    std::atomic<int> FPending{0};  // files started and not yet written
};

}  // namespace tavomir
