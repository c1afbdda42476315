// The SECTION pass of TEngine's validation: each SECTION block's switch is worked out (labels,
// label functions, the command line's presets), the sections window lists the blocks, and every
// line of a block switched off becomes a comment that no later pass and no build sees.
#include "engine/TEngine.h"

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/IEngineWindows.h"
#include "engine/ScriptLineParts.h"
#include "engine/SectionState.h"
#include "linking/DeckLabelFunctions.h"
#include "linking/TValidationRun.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/TReplacementMap.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// The labels defined so far, for the names and switches of SECTION lines; names upper-cased, as
// the replacement looks for them in any case.
class TSectionLabels {
public:
    explicit TSectionLabels(const TLabelList& presets) {
        for (const TLabel& preset : presets) Define(preset.Name.toUpper(), preset.Value);
    }
    // The name is stored as given, so the caller upper-cases it first. The constructor does this
    // for presets, while CheckLine passes the name just as SplitScriptLine returns it.
    void Define(const QString& upperName, const QString& value) { FMap.Set(upperName, value); }
    QString Replace(const QString& text) const { return FMap.ApplyTo(text); }

private:
    TReplacementMap FMap;
};

// SECTION=name, ON|OFF [, flags N O A [, repeat count]]
struct TSectionLine {
    QString Name;
    QString Switch;
    // N and O go to the sections list as noCycle and disableOthers; A sets AutoCycleBuild in the
    // deck's flow.
    QString Flags;
    int RepeatCount = 1;
};

// One forward walk over the script, so a SECTION line sees the presets and the labels of the lines
// above it, not those further down.
class TSections {
public:
    TSections(TEngine& engine, TValidationRun& run)
        : FEngine(engine), FRun(run), FDeck(run.Deck()), FLabels(run.Deck().Run().Settings.LabelPresets) {}

    // False comes only from a refused SECTION line, which ends the walk there. Unbalanced blocks
    // cost a warning and the pass still holds.
    bool Check() {
        for (int index = 0; index < static_cast<int>(FDeck.ScriptLines().size()); ++index)
            if (!CheckLine(index)) return false;
        if (FRun.StillValid && !FState.IsEmpty())
            FEngine.Log().AddMessage(QStringLiteral("Warning: SECTION and ENDSECTION are not balanced "));
        return true;
    }

private:
    bool CheckLine(int index) {
        const TScriptLine& line = FDeck.ScriptLines()[index];
        if (FDeck.Run().Comments.IsCommentLine(line.Text)) return true;
        const TScriptLineParts parts = SplitScriptLine(line.Text);
        // Recorded before the block's switch is looked at, so a label line inside a block that is
        // off still counts for later SECTION lines.
        if (IsInBrackets(parts.Name)) FLabels.Define(parts.Name, parts.Value);
        // SECTION and ENDSECTION are handled inside a block that is off too, which keeps nested
        // blocks paired, and these lines are not commented out themselves.
        if (parts.Name == u"SECTION") return OpenSection(parts.Value, index);
        if (parts.Name == u"ENDSECTION") {
            CloseSection(line.Text);
        } else if (!FState.IsActive()) {
            // The line is marked, not removed, so line indexes and origins stay as they were.
            FDeck.SetScriptLineText(index, FDeck.Run().Comments.Mark() + line.Text);
        }
        return true;
    }

    bool OpenSection(const QString& value, int index) {
        if (SectionWindows()) SectionWindows()->ShowSections();
        const QStringList items = SplitParameters(value);
        if (items.size() < 2 || items.size() > 4) return Abort(SyntaxError(index), index);
        TSectionLine section = ReadSection(items);
        if (section.Switch != u"ON" && section.Switch != u"OFF") return Abort(SyntaxError(index), index);
        const bool on = section.Switch == u"ON";
        FState.Open(on);
        // Assigned anew at each SECTION line that gets this far, so the last one decides for the
        // deck.
        FDeck.Flow().AutoCycleBuild = section.Flags.contains(u'A', Qt::CaseInsensitive);
        if (!ConsistsOfChars(section.Flags, u"NOA", false)) {
            return Abort(QStringLiteral("Invalid SECTION flags <") + section.Flags +
                             QStringLiteral(">, only N/O/A are accepted"),
                         index);
        }
        ListSection(section, on);
        return true;
    }

    // Needs at least two items, which OpenSection has checked. The switch is settled in steps: the
    // line's text, then labels, then label functions, and last a preset for the replaced name,
    // which overrides them all. With a preset of on for "a", the line "SECTION=a, OFF" opens as
    // ON.
    TSectionLine ReadSection(const QStringList& items) const {
        TSectionLine section;
        section.Name = FLabels.Replace(items[0]);
        section.Switch = FLabels.Replace(items[1].toUpper());
        if (HasLabelFunction(section.Switch, false, FDeck.Run().Comments))
            section.Switch = EvaluateLabelFunctionsOnDeck(FEngine, FDeck, section.Switch);
        if (const std::optional<bool> preset = FDeck.Run().Settings.SectionPresetOn(section.Name))
            section.Switch = *preset ? QStringLiteral("ON") : QStringLiteral("OFF");
        // A missing third item gives an empty string here, where items[2] would be out of range.
        section.Flags = items.value(2);
        // A count that does not parse as an integer becomes 1.
        if (items.size() > 3)
            section.RepeatCount = ParseInteger(FLabels.Replace(items[3].trimmed())).value_or(1);
        return section;
    }

    // A name is listed once: the first line with it fixes flags and repeat count, and later ones
    // change only the check mark. "a, ON, N, 3" followed by "a, OFF" leaves one entry with count
    // 3, unchecked.
    void ListSection(const TSectionLine& section, bool on) {
        IEngineWindows* windows = SectionWindows();
        if (windows == nullptr) return;
        int listed = windows->IndexOfSection(section.Name);
        if (listed < 0) {
            const QString flags = section.Flags.toUpper();
            listed = windows->AddSection(section.Name, flags.contains(u'N'), section.RepeatCount, flags.contains(u'O'));
        }
        windows->SetSectionChecked(listed, on);
    }

    void CloseSection(const QString& text) {
        if (FState.IsEmpty() && FRun.StillValid)
            FEngine.Log().AddMessage(QStringLiteral("Warning: SECTION and ENDSECTION are not balanced: ") + text.trimmed());
        FState.Close();
    }

    QString SyntaxError(int index) const {
        return DirectiveSyntaxError(DirectiveSyntaxText(FindKeywordIndex(u"SECTION"))) + FDeck.ScriptLines()[index].Text;
    }

    // Returns false so that callers can return it directly; it passes through OpenSection and
    // CheckLine and stops the loop in Check.
    bool Abort(const QString& message, int index) {
        FRun.ReportValidationError(message, index);
        FEngine.Log().AddMessage(QStringLiteral("Validation aborted"));
        return false;
    }

    // May be null, so callers test it before use.
    IEngineWindows* SectionWindows() const { return FEngine.Windows(); }

    TEngine& FEngine;
    TValidationRun& FRun;
    TDeck& FDeck;
    TSectionLabels FLabels;
    TSectionState FState;
};

}  // namespace

bool TEngine::ValidateSections(TValidationRun& run) {
    // The last run's entries go first. The sections window then stays hidden until a SECTION line
    // shows it.
    if (FWindows) {
        FWindows->HideSections();
        FWindows->ClearSections();
        FWindows->HideRenderings();
        FWindows->ClearRenderings();
    }
    Log().SetStatus(QStringLiteral("Validating sections..."));
    // The temporary object holds the labels and open blocks, so nothing of them carries over to
    // the next validation.
    return TSections(*this, run).Check();
}

}  // namespace tavomir
