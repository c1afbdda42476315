// One upload of a deck's cards to The Game Crafter.
#include "table/TTgcUpload.h"

#include <QFile>
#include <QFileInfo>

#include "deck/TDeck.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/ColorTexts.h"

namespace tavomir {

namespace {

// An item of an expanded range as a card number; 0 for anything else ("-1" included).
int CardOfItem(const QString& item) {
    bool ok = false;
    const int card = item.trimmed().toInt(&ok);
    // Zero serves as the mark for no card because SaveCardImages numbers cards from 1, so FCards
    // holds no entry under 0 and a lookup with it finds nothing. An item " 12 " gives 12; "x", "0"
    // and "-1" all give 0.
    return ok && card > 0 ? card : 0;
}

}  // namespace

std::vector<TDeckTGC> TgcDecksOfTable(const std::vector<TDeckInfo>& records, int cardCount) {
    std::vector<TDeckTGC> decks;
    for (const TDeckInfo& record : records)
        decks.push_back({record.Name, record.Range, record.BackRange, record.BackCard, ColorToHex(record.Color)});
    // Without records one deck covers the whole table: 54 cards give the range "1-54". Its back
    // card is -1, the value that TgcUploadRange and CreateDeck test for to leave the back out.
    if (decks.empty())
        decks.push_back({QStringLiteral("Default"), QStringLiteral("1-") + QString::number(cardCount), {}, -1,
                         QStringLiteral("#FFFFFF")});
    return decks;
}

QString TgcUploadRange(const TDeckTGC& deck) {
    QString range = deck.Range;
    if (!deck.BackRange.isEmpty()) {
        const TRangeResult<QString> merged = MergeRanges(deck.Range, deck.BackRange);
        // When the two ranges cannot be merged the deck's own range stands, so the fronts are
        // still sent.
        if (merged.IsOk()) range = merged.Value;
    }
    // The back card is added only when the merged range lacks it: range "1-3" with back card 7
    // becomes "1-3,7", while back card 2 leaves it as it is.
    if (deck.BackCard != -1 && !RangeListContains(range, deck.BackCard)) range += u',' + QString::number(deck.BackCard);
    return range;
}

TFileResult TTgcUpload::SaveCardImages(TDeck& deck, const std::vector<TDeckTGC>& decks,
                                       const TTgcImageSettings& settings, const TTgcCardType& type) {
    // Files and ids of an earlier save go first. Ids left behind would make UploadDeckFiles take
    // the newly written images for files already sent.
    Clear();
    FFolder = std::make_unique<QTemporaryDir>();
    if (!FFolder->isValid()) return TFileResult::Failed(QStringLiteral("Unable to create a folder for the card images"));
    const QColor borderColor = TgcBorderColor(settings.BorderColor);
    const int cardCount = deck.Cards().CardCount;
    for (int card = 1; card <= cardCount; ++card) {
        // A card that no deck holds falls back to the settings' colour. Each card has one file and
        // so one colour, even when several decks share it.
        const QColor color = settings.BorderColorFromDecks ? TgcDeckColorOfCard(decks, card, borderColor) : borderColor;
        // The first failed write ends the run. Cards saved before it stay in FCards until Clear is
        // called or the upload is destroyed.
        if (TFileResult saved = SaveCardImage(deck, card, type, settings, color); !saved) return saved;
        Log(QStringLiteral("Card %1/%2 saved").arg(card).arg(cardCount));
    }
    return {};
}

TFileResult TTgcUpload::SaveCardImage(TDeck& deck, int card, const TTgcCardType& type,
                                      const TTgcImageSettings& settings, const QColor& color) {
    TDMData& store = deck.CardStore();
    // LocateCard must come before GetCardImage, which takes no card number. A card that cannot be
    // located counts as success but gets no entry in FCards, so UploadDeckFiles passes over it.
    if (!store.LocateCard(card)) return {};
    const QImage image =
        ComposeTgcCardImage(store.GetCardImage(), type, TgcBorderPixels(settings.Border), color, settings.Bleed);
    const TCardImageOutput& output = deck.CardState().ImageOutput;
    TTgcFileEncoding encoding;
    encoding.Format = settings.Format;
    encoding.Dpi = int(deck.Geometry().Dpi);
    encoding.PngCompressionSet = output.PngCompressionSet;
    encoding.PngLevel = output.PngCompression;
    encoding.PngFilter = output.PngFilter;
    const QString fileName = FFolder->filePath(TgcCardFileName(settings.Prefix, type, card, settings.Format));
    if (TFileResult written = WriteTgcCardImage(fileName, image, encoding); !written) return written;
    // The entry is made only after the file is written, and its empty id marks the file as not
    // sent yet.
    FCards[card] = {fileName, {}};
    return {};
}

QString TTgcUpload::UploadDeckFiles(const QString& range, const QString& folderId) {
    const QStringList items = RangeToList(range, true);
    // Position counts items of the range, not files sent, so the log may jump: if card 2 of "1-3"
    // went up with another deck, it shows 1/3 and then 3/3.
    for (int position = 1; position <= items.size(); ++position) {
        const auto found = FCards.find(CardOfItem(items[position - 1]));
        // Three cases are passed over: an item without a saved image, a file that already has its
        // id, and a file no longer on disk.
        if (found == FCards.end() || !found->second.FileId.isEmpty() || !QFileInfo::exists(found->second.FileName))
            continue;
        const TTgcAnswer<QString> id =
            FClient.UploadFile(folderId, QFileInfo(found->second.FileName).fileName(), found->second.FileName);
        // The failed card keeps its empty id, so a further call with the same range tries it again
        // and skips those already sent.
        if (!id.IsOk()) return id.Error;
        found->second.FileId = id.Value;
        Log(QStringLiteral("File %1/%2 uploaded").arg(position).arg(items.size()));
    }
    return {};
}

TTgcAnswer<QString> TTgcUpload::CreateDeck(const QString& gameId, const QString& name, int backCard,
                                           const QString& identity, bool proofed) {
    // The back card's file must have been sent before this, or FileId returns an empty text, the
    // same as for a deck without a back card.
    const QString backId = backCard != -1 ? FileId(backCard) : QString();
    TTgcAnswer<QString> id = FClient.CreateDeck(gameId, name, identity, proofed, backId);
    if (!id.IsOk()) return id;
    Log(FDebug ? QStringLiteral("Deck <%1> created: ID %2").arg(name, id.Value)
               : QStringLiteral("Deck <%1> created").arg(name));
    return id;
}

QString TTgcUpload::CreateDeckCards(const QString& range, const QString& backRange, const QString& deckId,
                                    bool proofed) {
    const QStringList faces = RangeToList(range, true);
    const QStringList backs = RangeToList(backRange, true);
    // Faces and backs are paired by their place in the two lists: faces 1, 2, 3 with backs 11, 12
    // give 1 with 11, 2 with 12, and 3 without a back.
    for (qsizetype index = 0; index < faces.size(); ++index) {
        const int face = CardOfItem(faces[index]);
        // A skipped face still uses up its place, so the back beside it is skipped too and later
        // pairs do not shift.
        if (face == 0) continue;
        const int back = index < backs.size() ? CardOfItem(backs[index]) : 0;
        const QString name = QFileInfo(SavedFile(face)).fileName();
        const TTgcAnswer<QString> id =
            FClient.CreateCard(deckId, name, proofed, FileId(face), back != 0 ? FileId(back) : QString());
        if (!id.IsOk()) return id.Error;
        Log(FDebug ? QStringLiteral("Card <%1> created: ID %2").arg(name, id.Value)
                   : QStringLiteral("Card <%1> created").arg(name));
    }
    return {};
}

void TTgcUpload::Clear() {
    // The paths are known only from FCards, so the files are removed before the map is emptied.
    // Resetting FFolder then deletes the temporary folder itself. With nothing saved, all three
    // steps do nothing, so repeated calls and the destructor need no check.
    for (const auto& [card, file] : FCards) QFile::remove(file.FileName);
    FCards.clear();
    FFolder.reset();
}

QString TTgcUpload::SavedFile(int card) const {
    const auto found = FCards.find(card);
    return found == FCards.end() ? QString() : found->second.FileName;
}

QString TTgcUpload::FileId(int card) const {
    const auto found = FCards.find(card);
    // Empty means either that the card was never saved or that its file has not been sent.
    return found == FCards.end() ? QString() : found->second.FileId;
}

}  // namespace tavomir
