// MOSAIC.
#include "render/MosaicExecutor.h"

#include <QStringList>

#include "render/ImageExecutors.h"
#include "render/ItemLayout.h"
#include "render/PixelUnitTexts.h"
#include "render/TExecutorParameters.h"
#include "deck/CardCoordinates.h"
#include "deck/CardDrawnAreas.h"
#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Packs the pictures of a folder onto sheets as large as an area of the card, and draws one of
// those sheets by running IMAGE for each picture on it. ReadSource and ReadSheet settle where the
// pictures come from and where they go, and ScannedPictures supplies the sizes to pack. Placements
// stay relative to the sheet's corner through packing and mirroring; ImageLine adds the corner
// when it writes a placement as IMAGE parameters.
constexpr int FolderIndex = 1;
constexpr int PageIndex = 6;
constexpr int FlagsIndex = 7;
constexpr int ZoomIndex = 8;

// Where the pictures are looked for and which of them.
struct TMosaicSource {
    // Ends with a slash once ReadSource has filled it.
    QString Folder;
    QString Pattern;
};

// The folder is the path part of the cleaned name, the work folder when it has none; the pattern
// is the name part as written, since the cleaning takes the pattern's "*" and "?" away.
TMosaicSource ReadSource(const TDeck& deck, const TCardState& state, const TExecutorParameters& parameters) {
    const QString cleaned = CleanFilePath(parameters.Raw(FolderIndex));
    const QString folderPart = cleaned.left(cleaned.lastIndexOf(u'/') + 1);
    QString folder = folderPart.isEmpty() ? CardWorkFolder(deck, state) : ResolveDeckPath(deck, state, folderPart);
    if (!folder.endsWith(u'/')) folder += u'/';
    // Backslashes become slashes first, so that the name part is also found in a path written with
    // them.
    const QString written = parameters.Raw(FolderIndex).trimmed().replace(u'\\', u'/');
    QString pattern = written.mid(written.lastIndexOf(u'/') + 1);
    pattern.remove(u'"').remove(u'<').remove(u'>');
    TMosaicSource source{folder, pattern};
    if (source.Pattern.isEmpty()) source.Pattern = QStringLiteral("*.*");
    return source;
}

// The area's left and top as positions, its size as lengths, in pixels.
TRectLTRB ReadSheet(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    const bool canvas = call.Card == 0;
    const int left = UnitToPixelX(deck.Geometry(), call.State, canvas,
                                  ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(2)));
    const int top = UnitToPixelY(deck.Geometry(), call.State, canvas,
                                 ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(3)));
    // The size is converted on its own, not as the difference of two converted positions, so the
    // sheet's pixel width does not depend on where it stands.
    const int width = deck.SizeToPixelX(canvas, ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(4)));
    const int height = deck.SizeToPixelY(canvas, ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(5)));
    return {left, top, left + width, top + height};
}

std::vector<TImageData> ScannedPictures(const TDeck& deck, const TMosaicSource& source, int zoom, bool subfolders) {
    const TDeckGeometry& geometry = deck.Geometry();
    TScannedImages scanned;
    // The zoom is a percentage applied to the resolution: 300 DPI with an oversampling of 1 and a
    // zoom of 50 passes 150.
    ScanImageFolder(source.Folder, source.Pattern, scanned, geometry.Dpi * geometry.Oversample * zoom / 100.0,
                    subfolders);
    std::vector<TImageData> pictures;
    pictures.reserve(scanned.size());
    for (const TScannedImage& entry : scanned) pictures.push_back(entry.Image);
    return pictures;
}

// The IMAGE line of a placed picture: proportional and with the PNG's own transparency, its place
// written in the deck's unit so that IMAGE comes back to the same pixels.
QString ImageLine(const QString& range, const TImageData& picture, const TRectLTRB& sheet, const TPixelUnitTexts& units) {
    QStringList line;
    line.append(range);
    // The fields are joined with plain commas below, so the file name is quoted where needed to
    // remain one parameter.
    line.append(QuoteIfNeeded(picture.FileName));
    // The first flag picks the horizontal or the vertical axis, the second tells a size from a
    // position; positions get the sheet's corner added, sizes do not.
    line.append(units.Text(sheet.Left + picture.Left, true, false));
    line.append(units.Text(sheet.Top + picture.Top, false, false));
    line.append(units.Text(picture.Width, true, true));
    line.append(units.Text(picture.Height, false, true));
    line.append(QStringLiteral("0"));
    line.append(QStringLiteral("PN"));
    return line.join(u',');
}

}  // namespace

bool ExecMosaic(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeck& deck = call.Deck;
    // Marks the open layer as drawn even if no picture turns out to match.
    call.State.Carried.Layer.LayerDrawn = true;
    const TMosaicSource source = ReadSource(deck, call.State, parameters);
    const TRectLTRB sheet = ReadSheet(call, parameters);
    const int page = parameters.WholeNumber(PageIndex, 1);
    const int zoom = parameters.WholeNumber(ZoomIndex, 100);
    const QString flags =
        call.State.Carried.OutputTables.MergeFlags(parameters.ForCard(FlagsIndex).toUpper(), QStringLiteral("MOSAIC"));
    const int width = RectWidth(sheet), height = RectHeight(sheet);
    std::vector<TImageData> placed;
    // All sheets are packed although one is drawn, since which sheet a picture lands on depends on
    // the packing of the whole set.
    PackImagesOnSheets(ScannedPictures(deck, source, zoom, flags.contains(u'S')), placed, width, height, true);
    // Mirroring needs placements relative to the sheet, so it has to come before ImageLine moves
    // them to the card.
    MirrorPlacements(placed, width, height, flags.contains(u'H'), flags.contains(u'V'));
    const TPixelUnitTexts units(deck, call.State.Origin, call.Card == 0);
    for (const TImageData& picture : placed) {
        // A page without pictures skips them all and draws nothing, yet the area is still
        // recorded.
        if (picture.Sheet != page) continue;
        // A copy, so that the replaced parameters and switch do not leak into the caller's call.
        TExecutorCall image = call;
        // The original range goes along unexpanded, so IMAGE works with the same range text as
        // this line.
        image.Parameters = ImageLine(parameters.Raw(0), picture, sheet, units);
        image.Switch = true;
        ExecImage(image);
    }
    // Recorded after the pictures and for the whole sheet, not for the part they happen to cover.
    RecordObjectRect(deck.Geometry(), call.State, sheet.Left, sheet.Top, sheet.Right, sheet.Bottom);
    return true;
}

void RegisterMosaicExecutor(TDirectiveExecutors& executors) { executors.Register(u"MOSAIC", ExecMosaic); }

}  // namespace tavomir
