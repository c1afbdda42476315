// The MACRO pass of TEngine: MACRO ... END definitions taken out of the script and every call
// of a macro replaced by the macro's lines with the arguments filled in.
#include "engine/TEngine.h"

#include <utility>
#include <vector>

#include "deck/ScriptLimits.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/ScriptLineParts.h"
#include "linking/TValidationRun.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// A macro that calls itself, directly or through others, would be expanded for ever: the
// sweeps stop after this many rounds or once the script has grown to this many lines. Arguments
// that double at each round stop at the length of one line or of the whole script.
constexpr int MaxMacroSweeps = 100;
constexpr qsizetype MaxMacroExpandedLines = 200000;

// One parameter of a macro head, "(name)default": the placeholder "(name)" that the body
// writes, and the value it takes when the call leaves it out.
struct TMacroParameter {
    QString Placeholder;
    QString Default;
};

// parameter -> "(" name ")" default
TMacroParameter ReadMacroParameter(const QString& text) {
    const qsizetype open = text.indexOf(u'(');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u')', open);
    if (close < 0) return {};
    return {text.sliced(open, close - open + 1), text.sliced(close + 1)};
}

// The argument of a parameter: the default when the call does not give it, or gives it empty
// while there is a default; else the argument, quoted when it needs quotes.
QString MacroArgument(const TStringListD& arguments, int parameterIndex, const QString& defaultValue) {
    if (parameterIndex >= arguments.Count()) return defaultValue;
    const QString& argument = arguments[parameterIndex];
    if (argument.isEmpty() && !defaultValue.isEmpty()) return defaultValue;
    return QuoteIfNeeded(argument);
}

// A line of the expansion, marked when the last sweep brought it in.
struct TMacroLine {
    TScriptLine Line;
    bool Fresh = false;
};

// The lines of a sweep and the characters of all of them.
struct TMacroLines {
    std::vector<TMacroLine> Lines;
    qsizetype Characters = 0;

    void Add(const TScriptLine& line, bool fresh) {
        Lines.push_back(TMacroLine{line, fresh});
        Characters += line.Text.size();
    }
};

// A message that stops the run, with the origin of the line it is about (empty for none).
struct TMacroProblem {
    QString Message;
    QString Origin;
};

class TMacroExpansion {
public:
    explicit TMacroExpansion(TDeck& deck) : FDeck(deck) {}

    TScriptLines Lines;

    // definition -> MACRO=name {"," "(" parameter ")" default} {body line} END
    // Empty when every definition is closed; else the message that stops the run.
    QString Collect() {
        bool open = false;
        for (const TScriptLine& scriptLine : std::as_const(FDeck.ScriptLines())) {
            const QString& line = scriptLine.Text;
            const QString& origin = scriptLine.Origin;
            if (FDeck.Run().Comments.IsCommentLine(line)) continue;
            const TScriptLineParts parts = SplitScriptLine(line);
            if (parts.Name == u"MACRO") {
                if (open) return QStringLiteral("Macro already started, validation aborted");
                if (!OpenMacro(parts.Value, origin)) return QStringLiteral("Macro without name, validation aborted");
                open = true;
            } else if (parts.Name == u"END") {
                if (!open) return QStringLiteral("Macro not started, validation aborted");
                open = false;
            } else if (open) {
                FDeck.AddMacroLine(TScriptLine{line, origin});
            } else {
                Lines.append(TScriptLine{line, origin});
            }
        }
        return open ? QStringLiteral("Macro not terminated, validation aborted") : QString();
    }

    // Sweeps until none expands a call, so macros may call macros. No message when the
    // expansion ended; else the message that stops the run.
    TMacroProblem Expand() {
        ReadParameters();
        FLines.clear();
        for (const TScriptLine& line : std::as_const(Lines)) FLines.push_back(TMacroLine{line, true});
        for (int sweep = 0; sweep < MaxMacroSweeps && !FTooLarge && FProblem.Message.isEmpty(); ++sweep)
            if (!ExpandSweep()) {
                Lines.clear();
                for (TMacroLine& line : FLines) Lines.append(std::move(line.Line));
                return FProblem;
            }
        if (!FProblem.Message.isEmpty()) return FProblem;
        return {QStringLiteral("Macro <") + FLastExpanded + QStringLiteral("> expands without end, validation aborted"), {}};
    }

private:
    bool OpenMacro(const QString& value, const QString& origin) {
        TStringListD items;
        items.SetCommaText(value);
        if (items.IsEmpty()) return false;
        FDeck.AddMacro(items[0].toUpper(), TScriptLine{value, origin});
        return true;
    }

    // The macro of that name, -1 for none; the first definition wins.
    int IndexOfMacro(const QString& name) const {
        const std::vector<TMacroDefinition>& macros = FDeck.Macros();
        for (std::size_t index = 0; index < macros.size(); ++index)
            if (macros[index].Name == name) return static_cast<int>(index);
        return -1;
    }

    // Only the lines the last sweep brought in can be calls: the others were looked at before.
    // True when calls were expanded; a script past its size limit stops the sweep at once.
    bool ExpandSweep() {
        TMacroLines next;
        bool expanded = false;
        for (const TMacroLine& line : FLines) {
            const TScriptLineParts parts = line.Fresh ? SplitScriptLine(line.Line.Text) : TScriptLineParts();
            const int macro = parts.Name.isEmpty() ? -1 : IndexOfMacro(parts.Name);
            if (macro < 0) {
                next.Add(line.Line, false);
                continue;
            }
            const bool complete = AppendCall(macro, parts.Value, next);
            FLastExpanded = FDeck.Macros()[static_cast<std::size_t>(macro)].Name;
            expanded = true;
            if (!CheckSizes(next, complete, line.Line.Origin)) return true;
            FTooLarge = static_cast<qsizetype>(next.Lines.size()) > MaxMacroExpandedLines;
            if (FTooLarge) return true;
        }
        FLines = std::move(next.Lines);
        return expanded;
    }

    // Whether the call just expanded kept its lines and the script within their lengths; when
    // not, the problem is kept for the run's message.
    bool CheckSizes(const TMacroLines& next, bool complete, const QString& callOrigin) {
        const QString name = QStringLiteral("Macro <") + FLastExpanded + u'>';
        if (!complete)
            FProblem = {name + QStringLiteral(" makes a line longer than %1 characters, validation aborted")
                                   .arg(ScriptLimits::MaxLineLength),
                        callOrigin};
        else if (next.Characters > ScriptLimits::MaxCharacters)
            FProblem = {name + QStringLiteral(" makes the script longer than %1 characters, validation aborted")
                                   .arg(ScriptLimits::MaxCharacters),
                        callOrigin};
        return FProblem.Message.isEmpty();
    }

    // The parameters of each macro's head, read once: the head's items after the name.
    void ReadParameters() {
        for (const TMacroDefinition& macro : FDeck.Macros()) {
            const QStringList items = SplitCommaText(macro.Head.Text);
            std::vector<TMacroParameter> parameters;
            for (qsizetype item = 1; item < items.size(); ++item) parameters.push_back(ReadMacroParameter(items[item]));
            FParameters.push_back(std::move(parameters));
        }
    }

    // The body of the macro with the call's arguments in place of its parameters; each line
    // keeps its origin inside the MACRO block. False, with the body not complete, when an
    // argument would make a line longer than a line may be.
    bool AppendCall(int macro, const QString& argumentText, TMacroLines& next) const {
        TStringListD arguments;
        arguments.SetCommaText(argumentText);
        const std::size_t slot = static_cast<std::size_t>(macro);
        const std::vector<TMacroParameter>& parameters = FParameters[slot];
        for (const TScriptLine& bodyLine : FDeck.Macros()[slot].Body) {
            QString line = bodyLine.Text;
            for (std::size_t parameter = 0; parameter < parameters.size(); ++parameter) {
                const TMacroParameter& slotText = parameters[parameter];
                if (slotText.Placeholder.isEmpty()) continue;
                const QString argument = MacroArgument(arguments, static_cast<int>(parameter), slotText.Default);
                if (WouldPassLineLength(line, slotText.Placeholder, argument)) return false;
                line.replace(slotText.Placeholder, argument, Qt::CaseSensitive);
            }
            next.Add(TScriptLine{line, bodyLine.Origin}, true);
        }
        return true;
    }

    static bool WouldPassLineLength(const QString& line, const QString& placeholder, const QString& argument) {
        const qsizetype growth = argument.size() - placeholder.size();
        if (growth <= 0) return false;
        const qsizetype uses = line.count(placeholder);
        return uses > 0 && growth > (ScriptLimits::MaxLineLength - line.size()) / uses;
    }

    TDeck& FDeck;
    std::vector<std::vector<TMacroParameter>> FParameters;  // per macro
    std::vector<TMacroLine> FLines;
    QString FLastExpanded;
    bool FTooLarge = false;
    TMacroProblem FProblem;
};

}  // namespace

// The definitions are all collected before any call is expanded, so a macro may be called
// above its definition. On an error the script stays as it was.
bool TEngine::ExpandMacros(TValidationRun& run) {
    TDeck& deck = run.Deck();
    Log().SetStatus(QStringLiteral("Validating macros..."));
    deck.ClearMacros();
    TMacroExpansion expansion(deck);
    TMacroProblem problem{expansion.Collect(), {}};
    if (problem.Message.isEmpty() && !deck.Macros().empty()) problem = expansion.Expand();
    if (!problem.Message.isEmpty()) {
        Log().AddLineMessage(problem.Message, problem.Origin);
        return false;
    }
    deck.SetScriptLines(std::move(expansion.Lines));
    return true;
}

}  // namespace tavomir
