// The Tabletop Simulator export of the script's decks.
#include "table/TtsExport.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/ParameterTests.h"
#include "output/DeckImageFiles.h"
#include "platform/FileOperations.h"
#include "table/TtsSave.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

namespace {

const QString ImageBaseName = QStringLiteral("card");

double RealOrOne(const QString& text) { return ParsePointFloat(text).value_or(1.0); }

QString ImageExtension(int format) { return format == 0 ? QStringLiteral(".png") : QStringLiteral(".jpg"); }

// A relative folder, and the empty work folder of a script without a name, mean the current one.
QString ImageFolderOf(const TDeck& deck, const QString& folder) {
    return WithTrailingSlash(QDir(folder.isEmpty() ? deck.Document().WorkFolder : folder).absolutePath());
}

// The file URL of card's image: a save names its pictures by address.
QString CardAddress(const QString& folder, int card, const QString& extension) {
    return QUrl::fromLocalFile(folder + ImageBaseName + QString::number(card) + extension).toString(QUrl::FullyEncoded);
}

// Every built card of the deck as "card" + number, unpadded; none replaces the save. A script's
// RENDER line leaves the cards outside it unbuilt, and they have no picture to write.
TDeckImagesResult WriteCardImages(TDeck& deck, TLog& log, const QString& folder, int format, const QString& saveFile) {
    TDeckImagesRequest images;
    images.Cards = TCardSpan{deck.Cards().FirstCard, deck.Cards().LastCard};
    images.KeptFiles = {saveFile};
    images.Path = folder + ImageBaseName + ImageExtension(format);
    images.Separator.clear();
    images.ZeroPadded = false;
    images.Kind = format == 0 ? TDeckImageKind::Png : TDeckImageKind::Jpeg;
    images.StandardJpeg = format == 2;
    return SaveDeckImages(deck, log, images);
}

int CardNumberOf(const QString& item) { return ParseWholeNumber(item).value_or(0); }

// The cards of one record whose front and back are both known, and what the others lack.
struct TRecordCards {
    QStringList Backs;
    std::vector<TTtsFront> Fronts;
    bool MissingFront = false;
    bool MissingBack = false;
};

TRecordCards CollectCards(const TDeckInfo& record, const QString& folder, const QString& extension) {
    TRecordCards cards;
    const QStringList fronts = RangeToList(record.Range, false);
    const QStringList backs = RangeToList(record.BackRange, false);
    // Without back range and back card (-1) the deck has no back picture among the images.
    const int backCard = record.BackCard == -1 ? 0 : record.BackCard;
    for (qsizetype item = 0; item < fronts.size(); ++item) {
        const int front = CardNumberOf(fronts.at(item));
        const int back = backs.isEmpty() ? backCard : CardNumberOf(backs.at(item % backs.size()));
        cards.MissingFront = cards.MissingFront || front == 0;
        cards.MissingBack = cards.MissingBack || back == 0;
        if (front == 0 || back == 0) continue;
        cards.Fronts.push_back({CardAddress(folder, front, extension), front, back});
        cards.Backs.append(CardAddress(folder, back, extension));
    }
    return cards;
}

QString MissingText(const TRecordCards& cards) {
    if (cards.MissingFront) return cards.MissingBack ? QStringLiteral("Missing front and back, ") : QStringLiteral("Missing front, ");
    return cards.MissingBack ? QStringLiteral("Missing back, ") : QString();
}

// Decks whose line gives no place lie in a line, or in a grid of about as many columns as rows,
// centred on the table; the grid's rows are as far apart as the cards are tall.
struct TDeckLayout {
    int Count = 0;
    int Columns = 1;
    int Rows = 1;
    bool Grid = false;
    double PositionScale = 1;
    double CardAspect = 1;

    double X(int index, double scale) const {
        if (Grid) return PositionScale * (index % Columns + 0.5 - Columns / 2.0) * scale * 2;
        return (index - Count / 2.0 + 0.5) * scale * 2 * PositionScale;
    }
    double Z(int index, double scale) const {
        if (!Grid) return 0;
        return (index / Columns + 0.5 - Rows / 2.0) * scale * 2 * PositionScale * CardAspect;
    }
};

TDeckLayout LayoutOf(const TDeck& deck, int count, const TTtsExportRequest& request) {
    TDeckLayout layout;
    layout.Count = count;
    layout.Columns = std::max(1, int(std::ceil(std::sqrt(double(count)))));
    layout.Rows = int(std::ceil(double(count) / layout.Columns));
    layout.Grid = request.PositionMode != 0;
    layout.PositionScale = RealOrOne(request.PositionScaleText);
    const TDeckGeometry& geometry = deck.Geometry();
    if (geometry.CardWidth > 0) layout.CardAspect = geometry.CardHeight / geometry.CardWidth;
    return layout;
}

TTtsDeck DeckOf(const TDeckInfo& record, TRecordCards cards, const TDeckLayout& layout, int index,
                const TTtsExportRequest& request) {
    TTtsDeck deck;
    deck.Name = record.Name;
    deck.CardNames = SplitSequence(record.CardNames).Items();
    deck.Descriptions = SplitSequence(record.Descriptions).Items();
    deck.Scale = RealOrOne(request.ScaleText) * record.HeightValue;
    deck.PosX = record.PosX == TableNotGiven ? layout.X(index, deck.Scale) : record.PosX;
    deck.PosZ = record.PosY == TableNotGiven ? layout.Z(index, deck.Scale) : record.PosY;
    deck.FaceUp = record.FaceUp;
    deck.Shuffled = record.Shuffle;
    deck.Backs = std::move(cards.Backs);
    deck.Fronts = std::move(cards.Fronts);
    return deck;
}

}  // namespace

QString TtsBackupName(const QString& saveFile) {
    const QFileInfo save(saveFile);
    const QString stem = save.path() + u'/' + save.completeBaseName();
    // A link, even one that leads nowhere, takes its name: the backup is never written through it.
    const auto taken = [](const QString& name) {
        const QFileInfo file(name);
        return file.exists() || file.isSymLink();
    };
    QString backup = stem + QStringLiteral(".bak");
    for (int number = 1; taken(backup); ++number)
        backup = stem + u'_' + QString::number(number) + QStringLiteral(".bak");
    return backup;
}

TTtsExportResult ExportTtsDecks(TDeck& deck, TLog& log, const std::vector<TDeckInfo>& records,
                                const TTtsExportRequest& request) {
    if (records.empty()) return {QStringLiteral("No active DECK lines."), {}};
    const QString& saveFile = request.SaveFile;
    const QFileInfo save(saveFile);
    if (!save.exists() && !save.isSymLink())
        return {QStringLiteral("TTS file not found."), {QStringLiteral("TTS file not found: ") + saveFile}};
    // The save is read whole before anything is written, so a save that cannot take the decks
    // leaves every file as it was.
    if (const QString problem = TtsSaveProblem(saveFile); !problem.isEmpty())
        return {problem, {u'<' + saveFile + QStringLiteral(">: ") + problem}};
    if (const QString refused = deck.OutputOverInputRefusal(saveFile); !refused.isEmpty()) return {refused, {refused}};
    const QString folder = ImageFolderOf(deck, request.ImageFolder);
    if (const TFileResult backup = CopyFileToNew(saveFile, TtsBackupName(saveFile)); !backup)
        return {QStringLiteral("Unable to create backup for TTS file."), {backup.Reason()}};
    TTtsExportResult result;
    result.Unwritten = WriteCardImages(deck, log, folder, request.ImageFormat, saveFile).Failures;
    // An image that would replace the save stops the export before the save is written.
    if (!result.Unwritten.isEmpty()) {
        result.Text = result.Unwritten.join(u'\n');
        return result;
    }
    const QString extension = ImageExtension(request.ImageFormat);
    const TDeckLayout layout = LayoutOf(deck, int(records.size()), request);
    TTtsGuids guids;
    TProgramRandom random;
    QStringList lines;
    for (int index = 0; index < int(records.size()); ++index) {
        const TDeckInfo& record = records[std::size_t(index)];
        TRecordCards cards = CollectCards(record, folder, extension);
        const QString missing = MissingText(cards);
        const TTtsDeck added = DeckOf(record, std::move(cards), layout, index, request);
        const TTtsAddResult outcome = AddDecksToTTSFile(saveFile, saveFile, added, guids, random);
        if (outcome.Unwritten) result.Unwritten.append(QStringLiteral("deck %1: %2").arg(record.Name, missing + outcome.Text));
        lines.append(missing + outcome.Text);
    }
    result.Text = lines.join(u'\n');
    return result;
}

}  // namespace tavomir
