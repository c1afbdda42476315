// TScriptTextLines: a deck's script held as lines of text in memory, whose file on disk is never
// written: what a batch run's cycle build switches its sections in.
#pragma once

#include <QStringList>

#include "output/ISectionCycleHost.h"

namespace tavomir {

class TDeck;

class TScriptTextLines : public ISectionScriptHost {
public:
    TScriptTextLines(TDeck& deck, const QString& scriptText);

    QStringList ScriptLines() const override { return FLines; }
    // A line outside the script is left alone.
    void ReplaceScriptLine(int index, const QString& text) override;
    TCommentStyle CommentStyle() const override;

private:
    TDeck& FDeck;
    QStringList FLines;
};

}  // namespace tavomir
