// The state of one run of a deck (a validation and the build that follows it): the settings
// snapshot, the marker characters and comment style, the counters of the passes that have no
// card in hand, and the random generator.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

#include "deck/ChildBuildChain.h"
#include "vocabulary/LinkedRowReferences.h"
#include "vocabulary/TLabel.h"
#include "vocabulary/TScriptContext.h"
#include "vocabulary/TarCounters.h"

namespace tavomir {

class IRunModule;
class TDMBase;

// The range cursor of one range text (upper case): the position the range functions reached,
// as a text.
struct TRangeCursor {
    QString Range;
    QString Reached;
};

// The settings a run reads, copied from the settings module when the run starts, so that a
// change made in the settings while a run goes on never reaches it half-way and no pass reads the
// module from deep inside. The defaults are what a run assumes without a module (tools, tests).
struct TRunSettings {
    bool CheckParentheses = true;
    bool ValidateIf = true;
    bool StopErrors = false;
    bool UsePlaceholders = true;
    bool UseLabelPlaceholders = true;
    bool NoShowScript = false;
    bool SaveIntermediate = false;
    bool LightBuild = false;
    bool FactorizeDisplay = false;
    bool BaseRangeOn = true;
    bool HtmlExpSingle = true;
    bool FastRotate = true;
    bool FlagNPng = true;
    bool ResetHtmlKeys = false;
    // HTMLFONT writes shadow and outline offsets in card pixels rather than in screen pixels.
    bool HtmlShadowOld = false;
    // HTMLIMAGE writes its margins as percentages of the card rather than in screen pixels.
    bool HtmlImageMarginOld = false;
    bool CacheImages = false;
    bool AreaCardOld = true;
    bool StoreAdjust = false;
    // HTMLTEXT and HTMLFILE: the engine without a flag (0 I, 1 A, 2 E, 3 K), a new browser for
    // every page (N), and a paragraph font equal to the text's font dropped.
    int HtmlEngine = 1;
    // What HTMLTEXT's fit allows its text over the box's width and height, as factors.
    double HtmlFitFactor1 = 1.005;
    double HtmlFitFactor2 = 1.005;
    bool FlagNHtml = true;
    bool HtmlNoSecondFont = true;
    // ICONS lays its grid out in whole pixels (the older rounding) rather than in real sizes.
    bool IconRoundingOld = true;
    // The Inkscape program that turns SVG icons into PNG pictures (empty: none), and whether it
    // takes the older command-line form.
    QString InkscapeExe;
    bool InkscapeOld = false;
    // The Ghostscript console program that renders PDF pages for LOADPDF's E (empty: none).
    QString PdfConvertExe;
    // The headless Chrome that draws HTML pages (empty: none) and its command template (empty:
    // the default one).
    QString ChromeExe;
    QString ChromeCommand;
    // The copy of the program that builds part of the cards for another (it was given a tag).
    bool IsChildCopy = false;
    // The program child copies run; empty when this run may start none.
    QString ChildProgram;
    // How many threads draw the cards of a deck that may be drawn side by side; 0 lets the build
    // choose. Only the environment variable TAVOMIR_CARD_WORKERS sets it, for tests that compare a
    // deck drawn on one thread with the same deck drawn by workers.
    int CardWorkers = 0;
    int EnableBatch = 0;  // never
    int FrameInception = 2;
    int FontMultiStep = 1;
    int RandomSeed = 0;  // 0: a new seed each run
    QString PdfAuthor;
    TCommentStyle Comments;
    // The scripts whose TAVOMIR lines started this run, outermost first.
    QStringList ParentScripts;
    // The child builds this run and the copies it starts may start between them, as the parent
    // handed them (TChildBuildHandover), and the file this run reports back to how many it started.
    int ChildBuildBudget = MaxChildBuilds;
    QString ChildBuildReport;
    // The linked card count of the parent whose THREADS build this copy draws a part of; 0 for
    // none.
    int HandedLinkedCards = 0;
    // Label presets of the command line.
    TLabelList LabelPresets;
    // Section presets of the command line: upper-case names and their values.
    QStringList SectionPresetNames;
    QStringList SectionPresetValues;

    // The module's values; the defaults above when there is none.
    static TRunSettings FromModule(const TDMBase* module);
    // The switch a command-line preset gives the section, letter case ignored; none without one.
    std::optional<bool> SectionPresetOn(const QString& name) const;
};

// Each deck owns the context of its current run and a validation starts a fresh one, so two
// decks validated side by side (two tabs, two threads) share nothing, and a fixed seed gives
// the same draws whichever thread runs the deck. SPECIAL and COMMENT change the markers and the
// comment style of this run only.
struct TRunContext : TScriptContext {
    explicit TRunContext(TRunSettings settings = {}, IRunModule* module = nullptr);

    TRunSettings Settings;
    // The settings module's services for this run, as the caller of the validation gave them;
    // nullptr without a module.
    IRunModule* Module = nullptr;
    // The script's text as the validation received it: the build looks up editor lines here.
    QString ScriptText;
    // IF, ELSEIF and CASE are evaluated against these while validation checks the lines and
    // while the build looks ahead over them; the cards being built use the deck's own counters.
    TarCounters ConditionCounters;
    // Range texts examined outside any card expand their expressions with these.
    TarCounters RangeCounters;
    // The counters of the card being built, carried from line to line and card to card.
    TarCounters Counters;
    // The open FOR loops and SELECT blocks of the build.
    QStringList ForStack;
    QStringList SelectValues;
    // RANGESUB's cursor per range text.
    std::vector<TRangeCursor> RangeCursors;
    // LINKMULCOPY: per card, the card it copies ("-1" for none), as the link pass found it.
    QStringList CardCopyMap;
    // The linked rows the validated lines name by number (RowReference): each card reads its row.
    TRowGroups RowGroups;
    // The child builds the run started (TAVOMIR lines, IMAGECREATE pictures), with those its child
    // copies reported starting themselves, and what it handed the copies still running: what is
    // left of the budget goes to the next child.
    int ChildBuildsStarted = 0;
    int ChildBuildsHanded = 0;
};

}  // namespace tavomir
