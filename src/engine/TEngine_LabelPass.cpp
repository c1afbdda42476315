// The label and frame definition pass of TEngine (BuildLabelsAndFrames): one walk over the
// expanded script that reads the settings labels and frames depend on, counts the blocks,
// expands label and frame references, defines labels and frames and writes each line back
// in its normal form.
#include "engine/TEngine.h"

#include <algorithm>
#include <utility>

#include "deck/ScriptLimits.h"
#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "engine/ScriptLineParts.h"
#include "labels/TLabelStep.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/SharedTexts.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// The open IF, SELECT and FOR blocks at the line in hand.
struct TBlockDepths {
    int If = 0;
    int Select = 0;
    int For = 0;
};

// A line's key: its text and origin without blanks, upper-cased; the lines a definition
// generates are filed under the key of the line that made them.
QString LineKey(const QString& text, const QString& origin) {
    QString key = text + origin;
    key.remove(u' ');
    return key.toUpper();
}

bool IsLabelName(const QString& name) {
    return (name.contains(u'[') && name.contains(u']')) || name.contains(u'%');
}

bool IsFrameName(const QString& name) {
    return name.contains(u'<') && name.contains(u'>') && !name.contains(u'%');
}

// A label value whose first reference in angle brackets is a frame name pattern: its frame
// references wait until the label is defined.
bool HasFramePatternFirst(const QString& value) {
    const qsizetype open = value.indexOf(u'<');
    const qsizetype close = open < 0 ? -1 : value.indexOf(u'>', open);
    if (close < 0) return false;
    const QStringView content = QStringView(value).sliced(open + 1, close - open - 1);
    return content.contains(u'*') || content.contains(u'?');
}

class TLabelPass {
public:
    TLabelPass(TEngine& engine, TDeck& deck, int step)
        : FEngine(engine), FDeck(deck), FStep(step), FLabels(engine, deck, deck.CardState(), step),
          FMarkers(deck.Run().Markers) {}

    void Run() {
        FDeck.Flow().HasSaveDirective = false;
        FEngine.SetValid(true);
        for (qsizetype index = 0; index < FDeck.ScriptLines().size(); ++index) FLineKeys.append(QString());
        qsizetype characters = 0;
        for (int index = 0; index < FDeck.ScriptLines().size(); ++index) {
            DoLine(index);
            characters += FDeck.ScriptLines()[index].Text.size();
            if (characters > ScriptLimits::MaxCharacters) {
                Fail(QStringLiteral("Label expansion makes the script longer than %1 characters")
                         .arg(ScriptLimits::MaxCharacters));
                return;
            }
        }
        if (FStep == 2) SplitDividedLines();
        PutGeneratedLines();
        if (FEngine.Valid()) CheckBlockDepths();
    }

private:
    void DoLine(int index) {
        const QString line = FDeck.ScriptLines()[index].Text;
        const QString origin = FDeck.ScriptLines()[index].Origin;
        FEngine.SetLineReference(origin);
        if (line.trimmed().isEmpty() || FDeck.Run().Comments.IsCommentLine(line)) return;
        const QStringList variants = FrameGroupVariants(line);
        if (!variants.isEmpty()) FVariants = true;
        FLineKeys[index] = LineKey(line, origin);
        FDeck.SetScriptLineText(index, DoText(line, origin, 1));
        for (int variant = 0; variant < variants.size(); ++variant) DoText(variants[variant], origin, variant + 2);
    }

    // Lines that name a group of frames are read once more for each frame of the group whose
    // condition holds, the group's placeholder replaced by the frame and "µ" by its name.
    QStringList FrameGroupVariants(const QString& line) {
        QStringList variants;
        FDeck.Run().Counters.FrameNumber = 1;
        for (const qsizetype row : FDeck.FrameReferenceLog().RowsIn(line)) {
            const TFrameReference& entry = FDeck.FrameReferenceLog().References()[row];
            const QString& placeholder = entry.Padded;
            const QString& condition = entry.Text;
            const QString& name = entry.Name;
            const bool holds = condition.isEmpty() || ExpandWithLabels(condition) == name;
            if (holds) {
                QString variant = line;
                variant.replace(placeholder, entry.Coords);
                variants.append(variant.replace(FMarkers.FrameNameChar, name));
            }
            if (!condition.isEmpty()) ++FDeck.Run().Counters.FrameNumber;
        }
        return variants;
    }

    // The line or one of its variants; the text it is written back as.
    QString DoText(const QString& text, const QString& origin, int variantNumber) {
        TScriptLineParts parts = SplitScriptLine(text);
        FollowSetting(parts, text);
        ExpandNameReferences(parts.Name);
        FLabels.SetValueHoldsLinkedRows(ExpandValue(parts));
        const bool labelLine = IsLabelName(parts.Name);
        const bool deferFrames = labelLine && HasFramePatternFirst(parts.Value);
        if (!deferFrames && (parts.Value.contains(u'<') || parts.Value.contains(u'>')))
            parts.Value = FLabels.ResolveFrameReferences(parts.Value);
        // A label line whose value is final is written back first and the label takes its value
        // from that line, so that a linked column's rows are kept once for both.
        QString line;
        if (labelLine && !deferFrames && parts.HasEquals && !parts.Value.isEmpty()) {
            line = JoinedLine(parts);
            parts.Value = SharedTail(line, parts.Name.size() + 1);
        }
        if (labelLine) DefineLabel(parts, LineKey(text, origin), variantNumber);
        if (deferFrames) parts.Value = FLabels.ResolveFrameReferences(parts.Value);
        if (IsFrameName(parts.Name)) DefineFrame(parts);
        if (!line.isNull()) return line;
        return parts.HasEquals ? JoinedLine(parts) : parts.Name;
    }

    // Made at its own size: a line that took in a linked column's rows is kept for the whole run.
    static QString JoinedLine(const TScriptLineParts& parts) {
        QString line;
        line.reserve(parts.Name.size() + 1 + parts.Value.size());
        line.append(parts.Name).append(u'=').append(parts.Value);
        return line;
    }

    QString ExpandWithLabels(const QString& text) {
        return ExpandBraces(text, FDeck.Run().Counters, &FDeck.Labels(), false, FDeck.Run());
    }

    // The label references after the first "," of a name.
    void ExpandNameReferences(QString& name) {
        const qsizetype comma = name.indexOf(u',');
        if (comma < 0) return;
        const QString rest = name.mid(comma + 1);
        if (!rest.contains(u'[') || !rest.contains(u']')) return;
        FLabels.SetLineName(name);
        name = name.left(comma + 1) + FLabels.ExpandLabelReferences(rest);
    }

    // Whether the value took in the rows of a linked field's label.
    bool ExpandValue(TScriptLineParts& parts) {
        if (!parts.Value.contains(u'[') || !parts.Value.contains(u']')) return false;
        FLabels.SetLineName(parts.Name);
        parts.Value = FLabels.ExpandLabelReferences(parts.Value);
        const bool linked = FLabels.LastExpansionHeldLinkedRows();
        if (parts.Value.contains(u'{') && parts.Value.contains(u'}'))
            parts.Value = CountLabelItemsInBraces(parts.Value, &FDeck.Labels(), true);
        return linked;
    }

    // Problems of step 2 are written with the line's origin; in both steps they fail the pass.
    void Fail(const QString& message) {
        if (FStep == 2) FEngine.Log().AddLineMessage(message, FEngine.LineReference());
        FEngine.SetValid(false);
    }

    // Definitions inside IF blocks are refused; inside SELECT and FOR blocks they are made
    // but said to be unsupported. True when the definition is to be made.
    bool AllowDefinition(const QString& kind) {
        if (FDepths.If != 0) {
            Fail(kind + QStringLiteral(" definition not supported between IF/ENDIF directives"));
            return false;
        }
        if (FDepths.Select != 0) Fail(kind + QStringLiteral(" definition not supported between SELECT/ENDSELECT directives"));
        else if (FDepths.For != 0) Fail(kind + QStringLiteral(" definition not supported between FOR/NEXT directives"));
        return true;
    }

    void DefineLabel(const TScriptLineParts& parts, const QString& key, int variantNumber) {
        if (!AllowDefinition(QStringLiteral("Label"))) return;
        QString name = parts.Name;
        name.replace(FMarkers.FrameNumberChar, QString::number(variantNumber));
        if (name.contains(FMarkers.FrameNameChar))
            name.replace(FMarkers.FrameNameChar, FDeck.Frames().FindNameByCoords(parts.Value));
        name = GuillemetsToBrackets(name);
        if (name.contains(u'{') && name.contains(u'}')) name = ExpandWithLabels(name);
        FLabels.DefineLabelLine(name, StripGroupMarkers(parts.Value), key, FVariants);
    }

    // "</name>" replaces the frames of that name; "<name>" adds one more when it differs.
    void DefineFrame(const TScriptLineParts& parts) {
        if (!AllowDefinition(QStringLiteral("Frame"))) return;
        const bool replaces = parts.Name.startsWith(QStringLiteral("</"));
        const QString name = replaces ? u'<' + parts.Name.mid(2) : parts.Name;
        TCardResult result;
        FEngine.DefineFrame({FDeck, FDeck.CardState(), result}, name, parts.Value, !replaces, QString());
        ApplyCardResult(FDeck, result);
    }

    // The settings that labels and frames depend on, and the block depths.
    void FollowSetting(const TScriptLineParts& parts, const QString& text) {
        const QString& name = parts.Name;
        if (name == u"SEED") SetSeed(parts.Value);
        else if (name == u"FRAMEREC") SetFrameRecursion(parts.Value);
        else if (name == u"IF") ++FDepths.If;
        else if (name == u"ENDIF") --FDepths.If;
        else if (name == u"SELECT") ++FDepths.Select;
        else if (name == u"ENDSELECT") --FDepths.Select;
        else if (name == u"FOR") ++FDepths.For;
        else if (name == u"NEXT") --FDepths.For;
        else if (name == u"SAVE") FDeck.Flow().HasSaveDirective = true;
        else if (name == u"UNIT") SetUnit(SplitCommaText(parts.Value));
        else if (name == u"CARDSIZE") SetSize(SplitCommaText(parts.Value), true);
        else if (name == u"CANVASSIZE") SetSize(SplitCommaText(parts.Value), false);
        else if (name == u"LABELMERGE") SetLabelMerge(SplitCommaText(parts.Value), text);
        else if (name == u"ORIGIN") SetOrigin(SplitCommaText(parts.Value), text);
    }

    // A label name stands for its value.
    QString LabelOrValue(const QString& value) const {
        const QString upper = value.toUpper();
        const TLabelList& labels = FDeck.Labels();
        const auto label =
            std::find_if(labels.begin(), labels.end(), [&](const TLabel& entry) { return entry.Name == upper; });
        return label == labels.end() ? upper : label->Value;
    }

    void SetSeed(const QString& value) {
        const std::optional<int> seed = ParseInteger(QStringView(LabelOrValue(value)).trimmed());
        if (!seed) return;
        if (*seed != 0) {
            FDeck.Run().Random.Seed(static_cast<std::uint32_t>(*seed));
            return;
        }
        const std::uint32_t drawn = FDeck.Run().Random.Randomize();
        if (IValidationSupport* validation = FEngine.StepRoles().Validation)
            validation->AddSeedEntry(drawn, QString(), false);
    }

    void SetFrameRecursion(const QString& value) {
        const std::optional<int> levels = ParseInteger(QStringView(LabelOrValue(value)).trimmed());
        if (levels && *levels > 0) FDeck.Flow().FrameRecursion = *levels;
    }

    void SetUnit(const QStringList& items) {
        if (items.size() == 1) FDeck.SetUnitName(items[0]);
    }

    // CARDSIZE sets the card and the canvas, CANVASSIZE the canvas alone.
    void SetSize(const QStringList& items, bool card) {
        if (items.size() != 2) return;
        for (int item = 0; item < 2; ++item) {
            const QString text = FDeck.ReplaceLabelNames(items[item]);
            if (!IsNumericExpression(text, FDeck.Run().Markers)) continue;
            const double length = UnitToCm(FDeck.Geometry().Unit, EvaluateExpression(text, FDeck.Run().Counters, FDeck.Run()));
            if (item == 0) {
                if (card) FDeck.Geometry().CardWidth = length;
                FDeck.Geometry().CanvasWidth = length;
            } else {
                if (card) FDeck.Geometry().CardHeight = length;
                FDeck.Geometry().CanvasHeight = length;
            }
        }
    }

    QString SyntaxMessage(const QString& directive, const QString& text) const {
        return DirectiveSyntaxError(DirectiveSyntaxText(FindKeywordIndex(directive))) + text;
    }

    void SetLabelMerge(const QStringList& items, const QString& text) {
        if (items.size() != 1) {
            Fail(SyntaxMessage(QStringLiteral("LABELMERGE"), text));
            return;
        }
        const QString value = items[0].toUpper();
        if (value == u"ON" || value == u"OFF") FDeck.Flow().LabelMerge = value == u"ON";
        else Fail(QStringLiteral("Invalid LABELMERGE switch value <") + items[0] + QStringLiteral(">, only ON/OFF are accepted"));
    }

    // ORIGIN=range, x, y [, horizontal % [, vertical % [, width, height]]]: taken only when the
    // range names the canvas (card 0).
    void SetOrigin(QStringList items, const QString& text) {
        if (items.size() < 3 || items.size() > 7) {
            Fail(SyntaxMessage(QStringLiteral("ORIGIN"), text));
            return;
        }
        if (!CardInRange(items[0], 0, FDeck.Cards().CardTotal)) return;
        for (qsizetype item = 1; item < items.size(); ++item)
            if (items[item].contains(u'{') && items[item].contains(u'}')) items[item] = ExpandWithLabels(items[item]);
        FDeck.CardState().Origin.OriginX = FDeck.ParseCoordX(items[1]);
        FDeck.CardState().Origin.OriginY = FDeck.ParseCoordY(items[2]);
        if (items.size() > 3) {
            const double horizontal = FDeck.EvaluateWithCounters(items[3]);
            FDeck.CardState().Origin.OriginPercentX = horizontal;
            FDeck.CardState().Origin.OriginPercentY = items.size() > 4 ? FDeck.EvaluateWithCounters(items[4]) : horizontal;
        }
        const int unit = FDeck.Geometry().Unit;
        if (items.size() > 5) FDeck.CardState().Origin.OriginWidth = UnitToCm(unit, FDeck.EvaluateWithCounters(items[5]));
        if (items.size() > 6) FDeck.CardState().Origin.OriginHeight = UnitToCm(unit, FDeck.EvaluateWithCounters(items[6]));
    }

    // Lines joined with the line-break character become lines of their own, from the last line
    // to the first; each new line's name is upper-cased.
    void SplitDividedLines() {
        for (int index = static_cast<int>(FDeck.ScriptLines().size()) - 1; index >= 0; --index) {
            const QString line = FDeck.ScriptLines()[index].Text;
            if (!line.contains(FMarkers.LineSplitChar)) continue;
            const QStringList parts = line.split(FMarkers.LineSplitChar);
            FDeck.SetScriptLineText(index, parts[0]);
            const QString origin = FDeck.ScriptLines()[index].Origin;
            for (qsizetype part = parts.size() - 1; part >= 1; --part) {
                FDeck.InsertScriptLine(index + 1, TScriptLine{UpperCaseName(parts[part]), origin});
                FLineKeys.insert(index + 1, QString());
            }
        }
    }

    static QString UpperCaseName(const QString& line) {
        const qsizetype equals = line.indexOf(u'=');
        return equals < 0 ? line.toUpper() : line.left(equals).toUpper() + line.mid(equals);
    }

    // The lines that definitions of names without square brackets generated take the place of
    // the line that made them, each with that line's origin. The lines are matched by the key
    // each had when it was read, so writing a line back in its normal form does not lose them.
    void PutGeneratedLines() {
        const QStringList& generated = FLabels.GeneratedLines();
        if (generated.isEmpty()) return;
        const QStringList& keys = FLabels.GeneratedKeys();
        TScriptLines lines;
        for (int index = 0; index < FDeck.ScriptLines().size(); ++index) {
            const TScriptLine& scriptLine = FDeck.ScriptLines()[index];
            const QString key = FLineKeys.value(index);
            const bool replaced = !key.isEmpty() && keys.contains(key);
            for (qsizetype made = 0; replaced && made < generated.size(); ++made)
                if (keys[made] == key) lines.append(TScriptLine{generated[made].trimmed(), scriptLine.Origin});
            if (!replaced) lines.append(TScriptLine{scriptLine.Text.trimmed(), scriptLine.Origin});
        }
        FDeck.SetScriptLines(std::move(lines));
    }

    void ReportDepth(int depth, const char* unclosed, const char* unopened) {
        const char* message = depth > 0 ? unclosed : depth < 0 ? unopened : nullptr;
        if (message == nullptr) return;
        if (FStep == 2) FEngine.Log().AddMessage(QString::fromLatin1(message));
        FEngine.SetValid(false);
    }

    void CheckBlockDepths() {
        ReportDepth(FDepths.If, "Error: IF is lacking its closing ENDIF", "Error: ENDIF is lacking its opening IF");
        ReportDepth(FDepths.Select, "Error: SELECT is lacking its closing ENDSELECT",
                    "Error: ENDSELECT is lacking its opening SELECT");
        ReportDepth(FDepths.For, "Error: FOR is lacking its closing NEXT", "Error: NEXT is lacking its opening FOR");
    }

    TEngine& FEngine;
    TDeck& FDeck;
    int FStep;
    TLabelStep FLabels;
    const TMarkerChars FMarkers;
    TBlockDepths FDepths;
    bool FVariants = false;
    QStringList FLineKeys;  // parallel to the script lines: each line's key as it was read
};

}  // namespace

bool TEngine::BuildLabelsAndFrames(TDeck& deck, int step) {
    TLabelPass pass(*this, deck, step);
    pass.Run();
    return Valid();
}

}  // namespace tavomir
