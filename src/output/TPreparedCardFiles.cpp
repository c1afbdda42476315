// PNG files of a build's cards written while the cards are drawn and renamed when the images are
// saved.
#include "output/TPreparedCardFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <memory>

#include "deck/TCardImageOutput.h"
#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "deck/store/TPackedCardRows.h"
#include "output/ImageFileWriter.h"
#include "platform/FileResult.h"

namespace tavomir {

namespace {

// Files in hand beyond this are not started: a card that comes while the disk lags is written
// when the images are saved, so that the rows in hand stay few.
constexpr int MostPending = 64;
// Writing a file is mostly waiting for the disk, beside workers that keep every processor busy.
constexpr int WriterThreads = 4;

QString RandomToken() { return QString::number(QRandomGenerator::global()->generate64(), 36); }

}  // namespace

TPreparedCardFiles::TPreparedCardFiles(const QString& folder)
    : FFolder(QDir::cleanPath(folder)), FToken(RandomToken()), FFolderExists(QFileInfo(folder).isDir()) {
    FWriters.setMaxThreadCount(WriterThreads);
}

TPreparedCardFiles::~TPreparedCardFiles() {
    FWriters.waitForDone();
    for (const auto& [card, prepared] : FCards) Discard(card, prepared);
}

void TPreparedCardFiles::Prepare(const TDeck& deck, int card, const QByteArray& cardBytes,
                                 const TCardImageOutput& output) {
    if (!FFolderExists || FPending.load() >= MostPending) return;
    TImageFileSettings settings;
    settings.Dpi = deck.Geometry().Dpi;
    settings.Png = PngOptionsOf(output);
    const TPngOptions fileOptions = PngFileOptions(settings, false);
    const TPackedCardRows& kept = deck.CardStore().KeptRows();
    std::optional<TPdfPackedImage> rows = kept.Find(cardBytes, settings.Png);
    if (!rows) return;

    TPrepared prepared{kept.DigestOf(cardBytes), settings.Png, fileOptions, {}, 0};
    {
        const QMutexLocker lock(&FMutex);
        prepared.Serial = FNextSerial++;
    }
    const QString fileName = PreparedName(card, prepared.Serial);
    // The future shares only the answer: the rows go with the writer's task once it has run.
    auto written = std::make_shared<std::promise<bool>>();
    prepared.Written = written->get_future().share();
    ++FPending;
    FWriters.start([this, written, rows = std::move(*rows), fileOptions, fileName] {
        written->set_value(static_cast<bool>(
            WriteNewFileToDisk(fileName, PngFileFromRows({rows.Width, rows.Height}, fileOptions, rows.Rows))));
        --FPending;
    });

    std::optional<TPrepared> replaced;
    {
        const QMutexLocker lock(&FMutex);
        if (const auto earlier = FCards.find(card); earlier != FCards.end()) replaced = earlier->second;
        FCards[card] = std::move(prepared);
    }
    if (replaced) Discard(card, *replaced);
}

bool TPreparedCardFiles::TakeAs(int card, const QByteArray& cardDigest, const TPngOptions& rowsOptions,
                                const TPngOptions& fileOptions, const QString& fileName) {
    TPrepared prepared;
    {
        const QMutexLocker lock(&FMutex);
        const auto found = FCards.find(card);
        if (found == FCards.end()) return false;
        prepared = std::move(found->second);
        FCards.erase(found);
    }
    const bool same = prepared.Digest == cardDigest && prepared.RowsOptions == rowsOptions &&
                      prepared.FileOptions == fileOptions;
    if (same && prepared.Written.get() && MoveOverAsReplacingWrite(PreparedName(card, prepared.Serial), fileName))
        return true;
    Discard(card, prepared);
    return false;
}

QString TPreparedCardFiles::PreparedName(int card, std::uint32_t serial) const {
    return FFolder + QStringLiteral("/.tavomir-%1-%2-%3.png").arg(FToken).arg(card).arg(serial);
}

// Whether or not it was written, the file is gone afterwards.
void TPreparedCardFiles::Discard(int card, const TPrepared& prepared) {
    prepared.Written.wait();
    QFile::remove(PreparedName(card, prepared.Serial));
}

}  // namespace tavomir
