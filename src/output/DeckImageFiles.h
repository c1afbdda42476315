// The built cards of a deck written as files without any window: one image file per card with
// numbered names, the animated GIF of the cards, and the canvas. Batch mode, the build's SAVEGIFA
// and the main window's output actions all write through these.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

#include "output/SaveImage.h"
#include "platform/FileResult.h"

namespace tavomir {

class IBuildProgress;
class IRangeBoxes;
class TDeck;
class TLog;
class TPreparedCardFiles;

// The kinds of SaveDeckImages, in the order the output dialogs list them.
enum class TDeckImageKind { Bmp = 0, Jpeg = 1, Png = 2, Gif = 3, Tiff = 4, TiffCmyk = 5 };

// The cards first to last.
struct TCardSpan {
    int First = 1;
    int Last = 0;
    bool Holds(int card) const { return card >= First && card <= Last; }
};

struct TDeckImagesRequest {
    // A folder, or a file whose folder and name (without extension) the files take.
    QString Path;
    // "/PNGTRANS=" entries: "#RRGGBB", "#AARRGGBB", "#AARRGGBBTTT" or "#AARRGGBBTTTG".
    QString PngTransparency;
    // A label whose value is the name pattern of the files; empty for none.
    QString NameKey;
    bool StandardJpeg = false;   // the standard JPEG writer, without the deck's JPEG settings
    bool ZeroPadded = true;      // numbers padded with "0" to the digits of the card count
    bool NumberedByCount = false;  // 1, 2, ... over the saved cards instead of the card number
    TDeckImageKind Kind = TDeckImageKind::Png;
    QString Separator = QStringLiteral("_");
    // When given, the folder of the files, named after the deck's script.
    QString OutputFolder;
    // The cards written: those of a range (the main window's range boxes); every card of the
    // deck when none is given.
    std::optional<TCardSpan> Cards;
    // Files the output itself reads or writes besides the run's (the save of an export), which no
    // card's file may replace.
    QStringList KeptFiles;
    // PNG files written while the cards were drawn, taken instead of writing those cards again.
    TPreparedCardFiles* Prepared = nullptr;
};

struct TDeckImagesResult {
    QStringList Written;
    QStringList Failures;  // one reason per file not written
    bool IsOk() const { return Failures.isEmpty(); }
};

// The range boxes' cards (all cards when they hold no numbers, or without boxes), kept within the
// deck's cards.
TCardSpan RangeOfBoxes(const TDeck& deck, const IRangeBoxes* boxes);

// One file per stored card of the request's cards, logged between "Saving images..." and
// "Saving done"; a file that could not be written is logged with its reason. The cards the build
// left out by choice are named once; the failed cards without an image are a failure that names
// them (TCardsWithoutImage), and the other cards are written all the same. The store's cursor
// goes back to its first record. Opaque PNG cards whose rows the card store kept (made during the
// build, or by an earlier output) are only wrapped as files, and the rows of the others are kept
// there for the next. The progress, when given, lets the window paint between cards.
TDeckImagesResult SaveDeckImages(TDeck& deck, TLog& log, const TDeckImagesRequest& request,
                                 IBuildProgress* progress = nullptr);

// The next build makes each opaque card's PNG rows, with the deck's PNG settings of that card,
// into the card store's kept rows as it stores the card; the build's last step stops it.
void KeepPngRowsDuringBuild(TDeck& deck, bool keep = true);

// The file name of one card: base (folder and name) + the pattern expanded for the number, or
// the separator and the number, + the extension of the kind.
QString DeckImageFileName(const QString& base, const QString& pattern, const QString& separator, int number,
                          int digits, TDeckImageKind kind);

// "/PNGTRANS=" entries read in order: a text that does not start with "#" holds none; entries of
// another length are left out; unreadable alpha or tolerance digits count as 0.
TTransparency ParsePngTransparencyList(const QString& text, TDeck& deck);

struct TGifAnimationRequest {
    QString FileName;
    QString TransparentColorText;  // "#RRGGBB"; white when it holds other characters
    bool Transparent = false;
    bool Packed = false;
    bool SinglePalette = false;
    int DelayMilliseconds = 1000;
};

// The stored cards of the deck's range, in the store's order, as one endlessly looping animated
// GIF; a card without an image has no frame (the caller names the failed ones,
// TCardsWithoutImage). The store's cursor goes back to its first record. The reason when nothing
// was written: also when no card of the range has an image.
TFileResult SaveAnimatedGif(TDeck& deck, const TGifAnimationRequest& request, IBuildProgress* progress = nullptr);

// The canvas through SAVE under the script's name with "_0.png"; false when nothing was written
// (SAVE logs why).
bool SaveCanvasImage(TLog& log, TDeck& deck);

}  // namespace tavomir
