// The executors of the directives that act during a build, found by directive number, and the
// way the line loop hands each directive its line.
#pragma once

#include <QImage>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>

#include "deck/TCardResult.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

class IGameIconWindow;
class TDeck;
class TLog;
struct TCardState;
struct TWindowRoles;

// One line handed to its executor. The parameter text is everything right of the line's first
// "="; the card is 0 for the canvas. With force off the executor tests its own card range; the
// visual editor sets it to draw a line whatever its range says.
//
// An executor reads the deck and writes only the card's state and the card's result: cards drawn
// side by side share the one deck.
struct TExecutorCall {
    TLog& Log;
    const TDeck& Deck;    // read only: cards drawn side by side share it
    TCardState& State;    // the card state the line reads and changes
    TCardResult& Result;  // what the card gives the deck's lists and the windows
    QImage* Target;       // the work bitmap a drawing directive draws into; null for the others
    QString Parameters;
    int Card = 0;
    bool Force = false;
    int LineIndex = 0;
    int CopyIndex = -1;   // -1 for the line itself, 0, 1, ... for its frame-group copies
    bool Switch = false;  // the extra switch of IMAGE, LOADPDF, TRACK and TRACKRECT
    // The roles of the build the line runs in; null on a card worker and outside a build. What a
    // card gives the windows (hints, seed entries) goes into its result instead, so that workers'
    // cards give it too.
    const TWindowRoles* Roles = nullptr;
    // The build runs quiet (the window's "Build card" and the visual editor's drawing), on a card
    // worker as on the build's own thread.
    bool Quiet = false;

    // The run asks nothing, writes no LOG files and keeps no seed entries.
    bool IsQuiet() const;
    // The game-icon font HTMLKEY's "gameicons_auto" takes its glyphs from; null without one (a
    // card worker, a run without windows).
    IGameIconWindow* GameIcons() const;
};

// Whether the executor applied to the card: false when the card lies outside its range or it
// could not use a value. The build then gives the counters back what the line took from them.
using TDirectiveExecutor = std::function<bool(const TExecutorCall& call)>;

// An executor's run that an exception nobody foresaw may have cut short: then Problem holds its
// text and the call counts as not applied.
struct TGuardedRun {
    bool Applied = false;
    std::optional<QString> Problem;
};
TGuardedRun RunExecutorGuarded(const TDirectiveExecutor& executor, const TExecutorCall& call);

// How the line loop treats a directive of the build.
enum class TDispatchKind {
    None,        // no work at build time (validation, page layout or outputs did it)
    Drawing,     // draws into the target bitmap; its answer counts
    Setting,     // changes deck state; its answer counts
    Unanswered,  // changes deck state; counts as applied whatever it answers
    CardCopies,  // COPYCARD, DUPLEX and FOLD: their copies are made after the card loop
    ForLoop,
    NextLoop,
};

struct TDispatchCase {
    TDispatchKind Kind = TDispatchKind::None;
    bool Switch = false;       // hands the executor the extra switch on
    bool WithTarget = false;   // hands the executor the target bitmap
};

// The case of a directive number (1..KeywordCount); a number outside the table has none.
TDispatchCase DispatchCase(int directiveNumber);

// IF, ELSE, ELSEIF, ENDIF, SELECT, CASE, CASEELSE and ENDSELECT: the line loop follows them itself.
bool IsFlowKeyword(const QString& name);

// What a line says once a build when its directive should act but has no executor in this
// version: it validates and is skipped, and the user learns why nothing was drawn.
QString DirectiveNotAvailableMessage(int directiveNumber);

// The executors registered for this program: each subsystem that draws or sets something at
// build time registers its executors by directive number when the program starts, so the line
// loop needs none of their headers. A directive with a case but no executor does nothing but
// say so.
class TDirectiveExecutors {
public:
    void Register(int directiveNumber, TDirectiveExecutor executor);
    // By name, exactly as the directive is written; false for a name that is no directive.
    bool Register(QStringView directiveName, TDirectiveExecutor executor);
    // Null when none is registered.
    const TDirectiveExecutor* Find(int directiveNumber) const;
    // On when every executor keeps nothing of its own from call to call, so that cards may be
    // drawn on several threads at once, each with its own deck; the program's executors are.
    bool SideBySide() const { return FSideBySide; }
    void SetSideBySide(bool sideBySide) { FSideBySide = sideBySide; }

private:
    std::array<TDirectiveExecutor, KeywordCount + 1> FExecutors;
    bool FSideBySide = false;
};

}  // namespace tavomir
