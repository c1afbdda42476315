// A DISPLAY image, laid out on the canvas by the build, written through SAVE.
#pragma once

#include <QImage>
#include <QString>

namespace tavomir {

class TDeck;
class TDisplayData;
class TLog;

// A size in cm as SAVE reads it back: in the deck's unit, undone from the deck's ZOOM.
QString ZoomedSizeText(const TDeck& deck, double cm, double zoomPercent);

// The SAVE parameters that write the displayed area: "0," and the name when the area is the
// whole canvas and nothing else is asked, else every parameter in SAVE's order.
QString DisplaySaveParameters(const TDeck& deck, const QString& fileName, const TDisplayData& display,
                              const QString& flags, QSize canvasSize);

// Writes the canvas as the DISPLAY image: "§" in the name becomes the counter and "#" the card
// count. Nothing is written by a child copy of the program or for an empty name.
void SaveDisplayImage(TLog& log, TDeck& deck, QImage& canvas, const QString& fileName, int count, int counter,
                      const TDisplayData& display, const QString& flags);

}  // namespace tavomir
