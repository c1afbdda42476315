// TVisualToolRenderer: draws one object of the visual editor on a card-sized bitmap with the
// build's own executor of its tool, after the definitions that tool depends on were applied.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

#include "visual/TVisualPicture.h"

namespace tavomir {

class TDeck;
class TEngine;
class TLog;
class TVisualDefinitionReplay;
struct TWindowRoles;

class TVisualToolRenderer {
public:
    // The engine's progress display is switched off while a picture is drawn. The executors
    // report through the window's roles when they are given, and its "Rendering" window shows
    // while a rich text is drawn.
    TVisualToolRenderer(TDeck& deck, TLog& log, TEngine* engine, TVisualDefinitionReplay& replay,
                        const TWindowRoles* roles = nullptr)
        : FDeck(deck), FLog(log), FEngine(engine), FReplay(replay), FRoles(roles) {}

    // A bitmap of cardSize filled with #FEFEFE, on which the tool's executor drew the parameters
    // for the card with its range test off; the definitions before the object at objectIndex are
    // applied first. A tool without executor leaves the bitmap blank. The rectangle is what the
    // executor recorded, in card pixels; none when it drew nothing.
    TVisualPicture Render(std::uint8_t tool, const QString& parameters, int objectIndex, int cardNumber,
                          QSize cardSize);

private:
    // A card-sized bitmap filled with #FEFEFE; null past the pixel budget.
    QImage BlankCard(QSize cardSize);

    TDeck& FDeck;
    TLog& FLog;
    TEngine* FEngine;
    TVisualDefinitionReplay& FReplay;
    const TWindowRoles* FRoles;
    QImage FCard;  // the bitmap of the last render
};

}  // namespace tavomir
