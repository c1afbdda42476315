// TCardCopyPrepass: the look over the script before the card loop that turns the COPYCARD, DUPLEX
// and FOLD lines of the active IF and SELECT branches into the build's card map, raising the card
// total by the cards DUPLEX and FOLD add.
#pragma once

#include <QString>

#include "deck/TDeckProperties.h"
#include "output/CardMaps.h"

namespace tavomir {

class TDeck;
class TLog;
struct TBuildRun;

class TCardCopyPrepass {
public:
    TCardCopyPrepass(TDeck& deck, TLog& log, TBuildRun& run);

    // Every line in order; the IF and SELECT state is empty again afterwards.
    void Run();

private:
    void RunLine(int lineIndex);
    void FollowBlock(const QString& name, const QString& parameters);
    void CopyCard(int lineNumber, const QString& parameters);
    void Duplex(int lineNumber, const QString& parameters);
    void Fold(int lineNumber, const QString& parameters);
    bool RefusesLabelFunctions(const QString& directive, const QString& parameters);
    void WarnOddFold();
    QString ExpandedRange(const QString& range);
    TSheetGrid Grid() const;
    void TakeSheetResult(const TSheetMapResult& result, bool printed);
    void ProcessMessages();

    TDeck& FDeck;
    TLog& FLog;
    TBuildRun& FRun;
    // The FOLD lines of the whole script, as validation joined them: the first FOLD line reached
    // applies them all. A copy, so that the next build of the same validation finds them again.
    TDeckFold FFold;
    TSheetPlacement FPlacement;
};

}  // namespace tavomir
