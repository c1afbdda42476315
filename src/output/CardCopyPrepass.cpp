// The look over the script that maps the COPYCARD, DUPLEX and FOLD copies before the card loop.
#include "output/CardCopyPrepass.h"

#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "deck/TDeck.h"
#include "linking/TrimUnlessMarked.h"
#include "render/TBuildRun.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Splits a directive's parameters into items by the comma text rules of TStringListD. A plain
// split at commas would not do, because a range can hold commas of its own, at which SlotNumbers
// splits it later.
QStringList CommaItems(const QString& parameters) {
    TStringListD items;
    items.SetCommaText(parameters);
    QStringList list;
    for (int index = 0; index < items.Count(); ++index) list.append(items[index]);
    return list;
}

}  // namespace

TCardCopyPrepass::TCardCopyPrepass(TDeck& deck, TLog& log, TBuildRun& run)
    : FDeck(deck), FLog(log), FRun(run), FFold(deck.Fold()) {}

// The stacks are emptied first so that no block left open by an earlier pass hides lines here, and
// emptied again so that a block the script never closes does not reach the card loop.
void TCardCopyPrepass::Run() {
    FDeck.ResetIfStack();
    FDeck.ResetSelectStack();
    for (int lineIndex = 0; lineIndex < FDeck.ScriptLines().size(); ++lineIndex) RunLine(lineIndex);
    FDeck.ResetIfStack();
    FDeck.ResetSelectStack();
}

void TCardCopyPrepass::RunLine(int lineIndex) {
    // Messages are handled before the reference to the line is taken, so it is not held across
    // whatever they run.
    ProcessMessages();
    const QString& text = FDeck.ScriptLines()[lineIndex].Text;
    if (text.isEmpty() || FDeck.Run().Comments.IsCommentLine(text)) return;
    const qsizetype equals = text.indexOf(u'=');
    const QString name = TrimUnlessMarked(equals < 0 ? QStringView(text) : QStringView(text).first(equals));
    // Only the first equals sign divides the line. A bare directive gets empty parameters:
    // COPYCARD and DUPLEX then stop for want of two items, while FOLD still applies the joined
    // ranges.
    const QString parameters = equals < 0 ? QString() : TrimUnlessMarked(QStringView(text).sliced(equals + 1));
    // Must come before the test for active branches: the line that ends an inactive branch stands
    // inside it and would otherwise be passed over, leaving the rest of the script inactive.
    FollowBlock(name, parameters);
    if (!FDeck.IsIfActive() || !FDeck.IsSelectActive()) return;
    if (name == u"COPYCARD") CopyCard(lineIndex + 1, parameters);
    else if (name == u"DUPLEX") Duplex(lineIndex + 1, parameters);
    else if (name == u"FOLD") Fold(lineIndex + 1, parameters);
}

// The blocks follow the counters validation used: no card is in hand yet.
void TCardCopyPrepass::FollowBlock(const QString& name, const QString& parameters) {
    FDeck.FollowBlockKeyword(name, parameters, FDeck.Run().ConditionCounters);
}

// COPYCARD=destination range, source range [, flags]
void TCardCopyPrepass::CopyCard(int lineNumber, const QString& parameters) {
    const QStringList items = CommaItems(parameters);
    if (items.size() < 2) return;
    const bool rotate =
        items.size() > 2 && FDeck.OutputTables().MergeFlags(items[2].toUpper(), QStringLiteral("COPYCARD")).contains(u'F');
    // Writes straight into the build's map, so a later line overrides an earlier one for the same
    // card. Destinations 1,2,3 with sources 7,8 give cards 1 to 3 the sources 7, 8 and 7. An
    // unreadable number counts as 0 and the other cards are still mapped, with the first error
    // logged.
    const QString error = BuildCopyCardMap(lineNumber, ExpandedRange(items[0]), ExpandedRange(items[1]), rotate,
                                           FRun.FlipFlags, FRun.CardMap);
    if (!error.isEmpty()) FLog.AddMessage(error);
}

// DUPLEX=front range, back range [, copies]; "a"|"b" written in quotes of their own is one sequence.
void TCardCopyPrepass::Duplex(int lineNumber, const QString& parameters) {
    if (RefusesLabelFunctions(QStringLiteral("DUPLEX"), parameters)) return;
    const QStringList items = CommaItems(QString(parameters).replace(QStringLiteral("\"|\""), QStringLiteral("|")));
    if (items.size() < 2) return;
    FRun.DuplexStartTotal = FDeck.Cards().CardTotal;
    int copies = 1;
    if (items.size() > 2) {
        const QString expanded = ExpandBraces(items[2], FDeck.Run().Counters, &FDeck.Labels(), false, FDeck.Run());
        // Text that is no integer counts as one copy. Zero or less places nothing and leaves the
        // card total as it was.
        copies = ParseInteger(expanded.trimmed()).value_or(1);
    }
    QString fronts = items[0];
    QString backs = items[1];
    if (fronts.contains(u'|') || backs.contains(u'|')) {
        // The count is 1 here because BuildDuplexMap repeats each pair itself.
        const TRangeDuo paired = FDeck.PairDuplexRanges(fronts, backs, QStringLiteral("1"));
        fronts = paired.First;
        backs = paired.Second;
    }
    fronts = ExpandedRange(fronts);
    backs = ExpandedRange(backs);
    // Positions count from 0, so the card total is also the next free position. Column and
    // PageCountOrRow are kept, which lets a second DUPLEX line go on filling the page the first
    // one began.
    FPlacement.Position = FDeck.Cards().CardTotal;
    // With 3 cards across and 2 down, starting at position 0, the first front is card 1 and its
    // back goes to position 0 + 6 + 3 - 2 + 1 = 8, card 9: the right end of the top row one page
    // later. After six pairs the position is 12.
    const TSheetMapResult result = BuildDuplexMap(lineNumber, fronts, backs, FPlacement, FRun.CardMap, copies, Grid());
    FDeck.RecordFlipPairs(FRun.CardMap, fronts, backs);
    TakeSheetResult(result, FDeck.Cards().PrintDuplex);
}

// FOLD: the ranges of every FOLD line were joined by validation and go in at once.
void TCardCopyPrepass::Fold(int lineNumber, const QString& parameters) {
    // A refused line returns before the ranges are cleared, so the next active FOLD line can still
    // apply them.
    if (RefusesLabelFunctions(QStringLiteral("FOLD"), parameters)) return;
    if (!FFold.FoldFrontRange.isEmpty() && !FFold.FoldBackRange.isEmpty()) {
        if (FFold.FoldFrontRange.contains(u'|') || FFold.FoldBackRange.contains(u'|')) {
            const TRangeDuo paired = FDeck.PairDuplexRanges(FFold.FoldFrontRange, FFold.FoldBackRange, FFold.FoldCopies);
            FFold.FoldFrontRange = paired.First;
            FFold.FoldBackRange = paired.Second;
        }
        const QString fronts = ExpandedRange(FFold.FoldFrontRange);
        const QString backs = ExpandedRange(FFold.FoldBackRange);
        FPlacement.Position = FDeck.Cards().CardTotal;
        // BuildFoldMap takes the backs before the fronts, the reverse of BuildDuplexMap, and
        // swapped strings would still compile. In a horizontal fold of 2 across and 4 down, the
        // first front at position 0 has its back at 0 + 2 * (4 - 2 + 1) = 6, the left end of the
        // bottom row.
        const TSheetMapResult result = BuildFoldMap({FFold.FoldHorizontal, FFold.FoldReversed}, lineNumber, FPlacement,
                                                    FRun.FlipFlags, FRun.CardMap, 1, Grid(), backs, fronts);
        FDeck.RecordFlipPairs(FRun.CardMap, fronts, backs);
        TakeSheetResult(result, FDeck.Cards().PrintFold);
        WarnOddFold();
    }
    // Empty ranges make the later FOLD lines of this pass do nothing, so the same cards are not
    // added twice.
    FFold.FoldFrontRange.clear();
    FFold.FoldBackRange.clear();
    FFold.FoldCopies.clear();
    FFold.FoldFlags.clear();
}

// True tells the caller to drop the whole line. Without a user to ask, the line is dropped with no
// message.
bool TCardCopyPrepass::RefusesLabelFunctions(const QString& directive, const QString& parameters) {
    if (!HasLabelFunction(parameters, true, FDeck.Run().Comments)) return false;
    if (IUserQuestions* user = FRun.Roles.User)
        user->ShowMessage(QStringLiteral("Inline functions in ") + directive +
                          QStringLiteral(" directive are not supported, define a label(s) with that function instead."));
    return true;
}

// On such a grid BuildFoldMap has already placed nothing and returned an error for the log; this
// shows the user the reason as well.
void TCardCopyPrepass::WarnOddFold() {
    IUserQuestions* user = FRun.Roles.User;
    if (!user) return;
    if (FFold.FoldHorizontal && FDeck.CardsDown() % 2 != 0)
        user->ShowMessage(QStringLiteral("Horizontal folding works only with an even number of rows of cards."));
    else if (!FFold.FoldHorizontal && FDeck.CardsAcross() % 2 != 0)
        user->ShowMessage(QStringLiteral("Vertical folding works only with an even number of columns of cards."));
}

// Braces and the range offset, then the "$" form.
QString TCardCopyPrepass::ExpandedRange(const QString& range) {
    const QString expanded = FDeck.ExpandCardRange(range);
    if (!expanded.contains(u'$')) return expanded;
    const TRangeResult<QString> dollar = ExpandDollarRangeText(expanded);
    // When the dollar form cannot be expanded, the text goes on as it is and SlotNumbers has to
    // read it.
    return dollar.IsOk() ? dollar.Value : expanded;
}

TSheetGrid TCardCopyPrepass::Grid() const { return {FDeck.CardsAcross(), FDeck.CardsDown()}; }

// The cards the line made become the deck's total, and with PRINT=DUPLEX or PRINT=FOLD join the
// print range.
void TCardCopyPrepass::TakeSheetResult(const TSheetMapResult& result, bool printed) {
    if (!result.Error.isEmpty()) FLog.AddMessage(result.Error);
    // Taken over even when there is an error, since an unreadable number does not stop the other
    // pairs from being placed. A refused fold leaves the position, and so the total, unchanged.
    FDeck.Cards().CardTotal = FPlacement.Position;
    if (!printed || result.Range.isEmpty()) return;
    TDMData& store = FDeck.CardStore();
    if (store.PrintRange().isEmpty()) {
        store.SetPrintRange(result.Range);
        return;
    }
    const TRangeResult<QString> merged = MergeRanges(store.PrintRange(), result.Range);
    // If the ranges cannot be merged, the print range stays as it was.
    if (merged.IsOk()) store.SetPrintRange(merged.Value);
}

void TCardCopyPrepass::ProcessMessages() {
    if (IBuildProgress* progress = FRun.Roles.Progress) progress->ProcessMessages();
}

}  // namespace tavomir
