// THtmlLineParts: what HTMLTEXT and HTMLFILE read alike from their line (box, page colour, angle,
// draw parameters, flags), the card under the box copied for the B flag, the engine request
// they start from, and what they leave on the card when drawn.
#pragma once

#include <QString>

#include <optional>

#include "render/TExecutorParameters.h"
#include "render/TempBackgroundBitmap.h"
#include "text/HtmlPageRendering.h"

namespace tavomir {

// The box in card pixels and its mirrors (a negative width or height).
struct THtmlBox {
    TRectLTRB Rect;
    int Width = 0;  // the box's width and height in pixels, as the engines lay out
    int Height = 0;
    bool MirrorH = false;
    bool MirrorV = false;
};

// The 7th parameter: the colour text, the colour the page is drawn on (a gradient's mask colour)
// and that colour's value.
struct THtmlPageColor {
    QString Text;
    QString PageText;
    bool Gradient = false;
    TColor Paper = 0xFFFFFF;
};

class THtmlLineParts {
public:
    THtmlLineParts(const TExecutorCall& call, const QString& directive);

    const TExecutorCall& Call() const { return FCall; }
    const TDeck& Deck() const { return FCall.Deck; }
    const TExecutorParameters& Parameters() const { return FParameters; }
    // The card's element of the parameter as written; with its braces expanded.
    QString Element(int index) const;
    QString ExpandedElement(int index) const;
    // Upper-cased, the card's element, merged with the FLAGS defaults of the directive.
    QString ReadFlags(int index) const;
    // x, y, width and height from the parameter at first on.
    THtmlBox ReadBox(int first) const;
    // Also becomes the FONT background colour; "#FFFFFF" when not given.
    THtmlPageColor ReadPageColor(int index) const;
    // Evaluated, 0 when not given, made positive.
    double ReadAngle(int index) const;
    // The line's draw parameters; none when the parameter is absent or empty.
    std::optional<TDrawParams> ReadDrawParams(int index) const;
    // The engine of the flags: the setting's, then A, E, I and K in this order, the last one
    // given winning.
    int ReadEngine(const QString& flags, bool chromeAllowed) const;
    // 8, 4 or 2 by the flags, 0 for none.
    static int Oversampling(const QString& flags);

    // The card under the box in a temporary bitmap file, for the B flag; none when not written.
    TTempBackground CopyBackground(const THtmlBox& box, double angle) const;
    // The page's CSS size of that background for the engine, a near-vertical text's turned.
    std::pair<double, double> BackgroundSize(int engine, const THtmlBox& box, double angle, double widthFactor,
                                             double heightFactor) const;
    // The request the line's pages are drawn with; the page colour also keys out T's paper.
    THtmlPageRendering BaseRendering(int engine, const THtmlBox& box, const THtmlPageColor& color, double angle,
                                     const QString& flags, const std::optional<TDrawParams>& params) const;
    // Writes the page as the line's HTML file, the measuring copy with alternate; empty when not
    // written. Kept unless temporary is set.
    QString WritePageFile(const QString& page, bool alternate, bool temporary) const;

    // The gradient over the page colour, the box recorded and, when TEXTLIMIT asks for it, the
    // text limits stored.
    void Finish(const THtmlBox& box, const THtmlPageColor& color) const;
    void LogLineMessage(const QString& message) const;
    // A limit of the program refused the line's page: logged and counted in the card's result.
    void RefuseLine(const QString& message) const;
    // A page that could not be drawn: logged, and counted when a limit refused it.
    void LogFailure(const TResultBase& failure) const;

private:
    const TExecutorCall& FCall;
    const TExecutorParameters FParameters;
    const QString FDirective;
};

}  // namespace tavomir
