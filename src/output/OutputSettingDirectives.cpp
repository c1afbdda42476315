// CMYK and PNGCOMP: how SAVE writes JPEG and PNG files.
#include "output/OutputSettingDirectives.h"

#include <QFileInfo>

#include "deck/CardStateRanges.h"
#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "platform/FileResult.h"
#include "platform/ImageReaders.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// The position of a name is the number stored in the card state, and ImageFileSettingsOf casts it
// to TJpegColorSpace, so the order must match that enum: RGB is 2 and YCCK is 6, the cap used
// there. PngFilterNames works the same way for TPngFilter, up to PAETH as 4.
constexpr QStringView ColorSpaceNames[] = {u"AUTO", u"GRAY", u"RGB", u"CMYK", u"YCBCR", u"YCBCRK", u"YCCK"};
constexpr QStringView PngFilterNames[] = {u"NONE", u"SUB", u"UP", u"AVERAGE", u"PAETH"};
constexpr int OutOfRangePngLevel = 6;

// The comparison is exact, so callers trim and upper-case the text first. An unknown or empty name
// gives -1, on which they leave the setting alone.
template <std::size_t Count>
int IndexOfName(const QStringView (&names)[Count], const QString& text) {
    for (std::size_t index = 0; index < Count; ++index)
        if (names[index] == text) return int(index);
    return -1;
}

QString Item(const TStringListD& items, int index) { return index < items.Count() ? items[index] : QString(); }

// The line's parameters and its expanded range; false when the card lies outside the range.
bool ReadLineForCard(const TExecutorCall& call, TStringListD& items, QString& range) {
    items.SetDelimitedText(call.Parameters);
    range = ExpandCardRange(call.State, Item(items, 0));
    // Force skips the range test, but the range is expanded before it in either case because
    // ExecPngComp needs it afterwards.
    return call.Force || CardInRange(range, call.Card, call.Deck.Cards().CardTotal);
}

// The ICC profile embedded in a JPEG, kept beside it as a ".icm" file of the same name; that
// file is used when it exists already. Empty when the JPEG carries no profile.
QString ProfileOfJpeg(const QString& jpegName) {
    const QFileInfo info(jpegName);
    const QString profileName = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".icm");
    // An existing file wins without a look into the JPEG, so a profile changed inside the JPEG is
    // not picked up while the old ".icm" file is there.
    if (QFileInfo(profileName).isFile()) return profileName;
    const QByteArray profile = ReadJpegIccProfile(jpegName);
    if (profile.isEmpty() || !WriteFileReplacing(profileName, profile)) return {};
    return profileName;
}

// An empty path, or a JPEG that yields no profile, keeps the profile set earlier.
void SetProfile(const TDeck& deck, TCardState& state, const QString& text) {
    const QString profile = ResolveDeckPath(deck, state, CleanFilePath(StripEnclosingQuotes(text.trimmed())));
    if (profile.isEmpty()) return;
    const QString extension = QFileInfo(profile).suffix();
    if (extension != u"jpg" && extension != u"jpeg") {
        state.ImageOutput.CmykProfile = profile;
        return;
    }
    if (const QString kept = ProfileOfJpeg(profile); !kept.isEmpty()) state.ImageOutput.CmykProfile = kept;
}

}  // namespace

// Items are optional, and one that is missing or not understood keeps its earlier value, so a line
// can change the quality alone. False means only that the card is outside the range.
bool ExecCmyk(const TExecutorCall& call) {
    TStringListD items;
    QString range;
    if (!ReadLineForCard(call, items, range)) return false;
    const TDeck& deck = call.Deck;
    const QString onOff = Item(items, 1).trimmed().toUpper();
    if (onOff == u"ON") call.State.ImageOutput.CmykOn = true;
    else if (onOff == u"OFF") call.State.ImageOutput.CmykOn = false;
    if (items.Count() > 2) SetProfile(deck, call.State, items[2]);
    if (items.Count() > 3)
        if (const int space = IndexOfName(ColorSpaceNames, items[3].trimmed().toUpper()); space >= 0)
            call.State.ImageOutput.CmykColorSpace = std::uint8_t(space);
    bool ok = false;
    if (const int quality = Item(items, 4).trimmed().toInt(&ok); ok) call.State.ImageOutput.JpegQuality = quality;
    return true;
}

bool ExecPngComp(const TExecutorCall& call) {
    TStringListD items;
    QString range;
    if (!ReadLineForCard(call, items, range)) return false;
    const TDeck& deck = call.Deck;
    // The level can differ from card to card: the card's element is taken from the sequence first,
    // then its braces are expanded, and only that result is read as a number.
    const QString element = ExpandSequence(range, Item(items, 1), call.Card, IsBaseRangeOn(deck, call.State, call.LineIndex));
    bool ok = false;
    int level = ExpandBraces(element, call.State.Carried.Run.Counters, &call.State.Carried.Labels.List(), false, call.State.Carried.Run).trimmed().toInt(&ok);
    // Without a number the line ends here, so a filter named after it is not applied either, yet
    // the line still counts as executed.
    if (!ok) return true;
    // A level of 12 or -1 becomes 6 instead of the nearest limit.
    if (level < 0 || level > 9) level = OutOfRangePngLevel;
    call.State.ImageOutput.PngCompressionSet = true;
    call.State.ImageOutput.PngCompression = level;
    if (const int filter = IndexOfName(PngFilterNames, Item(items, 2).trimmed().toUpper()); filter >= 0)
        call.State.ImageOutput.PngFilter = std::uint8_t(filter);
    return true;
}

}  // namespace tavomir
