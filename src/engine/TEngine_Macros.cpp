// The MACRO pass of TEngine: MACRO ... END definitions taken out of the script and every call
// of a macro replaced by the macro's lines with the arguments filled in.
#include "engine/TEngine.h"

#include "deck/TDeck.h"
#include "deck/TLog.h"
#include "engine/ScriptLineParts.h"
#include "linking/TValidationRun.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// A macro that calls itself, directly or through others, would be expanded for ever: the
// sweeps stop after this many rounds or once the script has grown to this many lines.
constexpr int MaxMacroSweeps = 100;
constexpr qsizetype MaxMacroExpandedLines = 1000000;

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

class TMacroExpansion {
public:
    explicit TMacroExpansion(TDeck& deck) : FDeck(deck) {}

    QStringList Lines;
    QStringList Origins;

    // definition -> MACRO=name {"," "(" parameter ")" default} {body line} END
    // Empty when every definition is closed; else the message that stops the run.
    QString Collect() {
        bool open = false;
        for (int index = 0; index < FDeck.ScriptLines.size(); ++index) {
            const QString& line = FDeck.ScriptLines[index];
            const QString& origin = FDeck.LineOrigins.value(index);
            if (IsScriptCommentLine(line)) continue;
            const TScriptLineParts parts = SplitScriptLine(line);
            if (parts.Name == u"MACRO") {
                if (open) return QStringLiteral("Macro already started, validation aborted");
                if (!OpenMacro(parts.Value, origin)) return QStringLiteral("Macro without name, validation aborted");
                open = true;
            } else if (parts.Name == u"END") {
                if (!open) return QStringLiteral("Macro not started, validation aborted");
                FDeck.MacroEnds.back() = static_cast<int>(FDeck.MacroHeads.size()) - 1;
                open = false;
            } else if (open) {
                FDeck.MacroHeads.append(line);
                FDeck.MacroExtra.append(origin);
            } else {
                Lines.append(line);
                Origins.append(origin);
            }
        }
        return open ? QStringLiteral("Macro not terminated, validation aborted") : QString();
    }

    // Sweeps until none expands a call, so macros may call macros. Empty when the expansion
    // ended; else the message that stops the run.
    QString Expand() {
        for (int sweep = 0; sweep < MaxMacroSweeps; ++sweep) {
            if (!ExpandSweep()) return QString();
            if (Lines.size() > MaxMacroExpandedLines) break;
        }
        return QStringLiteral("Macro <") + FLastExpanded + QStringLiteral("> expands without end, validation aborted");
    }

private:
    bool OpenMacro(const QString& value, const QString& origin) {
        TStringListD items;
        items.SetCommaText(value);
        if (items.IsEmpty()) return false;
        FDeck.MacroNames.append(items[0].toUpper());
        FDeck.MacroIndex.push_back(static_cast<int>(FDeck.MacroHeads.size()));
        FDeck.MacroStarts.push_back(static_cast<int>(FDeck.MacroHeads.size()) + 1);
        FDeck.MacroEnds.push_back(static_cast<int>(FDeck.MacroHeads.size()));
        FDeck.MacroHeads.append(value);
        FDeck.MacroExtra.append(origin);
        return true;
    }

    bool ExpandSweep() {
        QStringList lines, origins;
        bool expanded = false;
        for (int index = 0; index < Lines.size(); ++index) {
            const TScriptLineParts parts = SplitScriptLine(Lines[index]);
            const int macro = static_cast<int>(FDeck.MacroNames.indexOf(parts.Name));
            if (macro < 0) {
                lines.append(Lines[index]);
                origins.append(Origins[index]);
                continue;
            }
            AppendCall(macro, parts.Value, lines, origins);
            FLastExpanded = parts.Name;
            expanded = true;
        }
        Lines = lines;
        Origins = origins;
        return expanded;
    }

    // The body of the macro with the call's arguments in place of its parameters; each line
    // keeps its origin inside the MACRO block.
    void AppendCall(int macro, const QString& argumentText, QStringList& lines, QStringList& origins) const {
        TStringListD arguments;
        arguments.SetCommaText(argumentText);
        const std::size_t slot = static_cast<std::size_t>(macro);
        const int head = FDeck.MacroIndex[slot];
        const QStringList headItems = SplitCommaText(FDeck.MacroHeads[head]);
        for (int body = head + 1; body <= FDeck.MacroEnds[slot]; ++body) {
            QString line = FDeck.MacroHeads[body];
            for (int parameter = 1; parameter < headItems.size(); ++parameter) {
                const TMacroParameter slotText = ReadMacroParameter(headItems[parameter]);
                if (slotText.Placeholder.isEmpty()) continue;
                line.replace(slotText.Placeholder, MacroArgument(arguments, parameter - 1, slotText.Default),
                             Qt::CaseSensitive);
            }
            lines.append(line);
            origins.append(FDeck.MacroExtra[body]);
        }
    }

    TDeck& FDeck;
    QString FLastExpanded;
};

}  // namespace

// The definitions are all collected before any call is expanded, so a macro may be called
// above its definition. On an error the script stays as it was.
bool TEngine::ExpandMacros(TValidationRun& run) {
    TDeck& deck = run.Deck();
    Log().SetStatus(QStringLiteral("Validating macros..."));
    deck.ClearMacros();
    TMacroExpansion expansion(deck);
    QString message = expansion.Collect();
    if (message.isEmpty() && !deck.MacroNames.isEmpty()) message = expansion.Expand();
    if (!message.isEmpty()) {
        Log().AddMessage(message);
        return false;
    }
    deck.ScriptLines = expansion.Lines;
    deck.LineOrigins = expansion.Origins;
    return true;
}

}  // namespace tavomir
