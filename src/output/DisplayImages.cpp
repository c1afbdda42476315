// A DISPLAY image, laid out on the canvas by the build, written through SAVE.
#include "output/DisplayImages.h"

#include <QStringList>

#include "deck/TDeck.h"
#include "deck/TDisplayData.h"
#include "output/SaveDirective.h"
#include "platform/TempFiles.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"
#include "output/DeckStateCalls.h"

namespace tavomir {

namespace {


// The code is an index into the four texts, so 0 gives "4" and 3 gives "24". A code outside 0 to 3
// also gives "24" rather than reading past the table.
QString BitPlanesText(int depthCode) {
    static const char* texts[] = {"4", "8", "16", "24"};
    return QString::fromLatin1(depthCode >= 0 && depthCode < 4 ? texts[depthCode] : "24");
}

// The resize values and the flags their modes add; a missing value follows the area's ratio.
void AddResize(const TDisplayData& display, QString& width, QString& height, QString& flags) {
    // With no size asked, the resize modes add no letters either.
    if (display.ResizeWidth == 0 && display.ResizeHeight == 0) return;
    int resizeWidth = display.ResizeWidth;
    int resizeHeight = display.ResizeHeight;
    // An area without height takes ratio 1, as it cannot be divided by. For an area of 10 by 5 cm
    // the ratio is 2, so a width of 300 given alone gets the height 150.
    const double ratio = display.GridHeight != 0 ? display.GridWidth / display.GridHeight : 1;
    if (resizeHeight == 0) resizeHeight = RoundHalfEvenInt(resizeWidth / ratio);
    if (resizeWidth == 0) resizeWidth = RoundHalfEvenInt(resizeHeight * ratio);
    width = QString::number(resizeWidth);
    height = QString::number(resizeHeight);
    // The sign of each mode picks its letter and 0 adds none; "P" joins only when both modes are
    // set. Modes -1 for the width and 1 for the height add "WNP".
    if (display.ResizeWidthMode < 0) flags += u'W';
    if (display.ResizeWidthMode > 0) flags += u'E';
    if (display.ResizeHeightMode < 0) flags += u'B';
    if (display.ResizeHeightMode > 0) flags += u'N';
    if (display.ResizeWidthMode != 0 && display.ResizeHeightMode != 0) flags += u'P';
}

}  // namespace

QString ZoomedSizeText(const TDeck& deck, double cm, double zoomPercent) {
    // A zoom of 50 doubles the value and a zoom of 0 counts as 100.
    const double value = CmToUnit(deck.Geometry().Unit, cm) * 100 / (zoomPercent != 0 ? zoomPercent : 100);
    // QString::number writes a dot as the decimal sign in every locale, so the value cannot split
    // at a comma when the parameters are joined.
    return QString::number(value, 'g', 15);
}

QString DisplaySaveParameters(const TDeck& deck, const QString& fileName, const TDisplayData& display,
                              const QString& flags, QSize canvasSize) {
    const TDeckGeometry& geometry = deck.Geometry();
    const int areaWidth = RoundHalfEvenInt(display.GridWidth / 2.54 * geometry.Dpi);
    const int areaHeight = RoundHalfEvenInt(display.GridHeight / 2.54 * geometry.Dpi);
    // The areas are compared in whole pixels. The short form needs every option at its plain
    // value, with depth code 3, which BitPlanesText writes as "24".
    const bool plain = QSize(areaWidth, areaHeight) == canvasSize && display.TransparentColor.isEmpty() &&
                       display.MaskFile.isEmpty() && display.ResizeWidth == 0 && display.ResizeHeight == 0 &&
                       flags.isEmpty() && display.BitDepth == 3;
    if (plain) return QStringLiteral("0,") + fileName;
    QString resizeWidth, resizeHeight, allFlags = flags;
    AddResize(display, resizeWidth, resizeHeight, allFlags);
    // The parameters count by their place, so an unused one stays in the list as an empty text
    // instead of being left out.
    const QStringList parameters{QStringLiteral("0"), fileName, QStringLiteral("0"), QStringLiteral("0"),
                                 ZoomedSizeText(deck, display.GridWidth, geometry.ZoomX),
                                 ZoomedSizeText(deck, display.GridHeight, geometry.ZoomY), display.TransparentColor,
                                 QString(), display.MaskFile, resizeWidth, resizeHeight,
                                 BitPlanesText(display.BitDepth), allFlags};
    return parameters.join(u',');
}

void SaveDisplayImage(TLog& log, TDeck& deck, QImage& canvas, const QString& fileName, int count, int counter,
                      const TDisplayData& display, const QString& flags) {
    if (fileName.isEmpty() || !TempInstanceTag().isEmpty()) return;
    QString name = fileName;
    // With counter 2 and count 9, "sheet§_#.png" becomes "sheet2_9.png".
    name.replace(u'§', QString::number(counter));
    name.replace(u'#', QString::number(count));
    const QString parameters = DisplaySaveParameters(deck, name, display, flags, canvas.size());
    CallOnDeckState(ExecSave, log, deck, &canvas, parameters, 0, true);
}

}  // namespace tavomir
