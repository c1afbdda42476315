// One label step of a validation: label and frame references in a text replaced by their values
// and coordinates, and label definition lines turned into labels (conditions, loops, and the
// combinations and permutations of a label's elements).
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

#include "deck/ScriptLimits.h"

namespace tavomir {

class TDeck;
class TFunctionEvaluator;
struct TCardState;
class TStringListD;
struct TLabelNameFlags;
struct TLabelNameParameters;

class TLabelStep {
public:
    // Guards against label values that name themselves, directly or through others: one label is
    // replaced at most so many times in one text, every replacement is a step, and the text may
    // not grow past the size limit. Sequences combine element by element with the text around
    // them, so a few short labels can multiply a line many times over: no replacement is made
    // whose result would pass the limit, which no real script line comes near.
    static constexpr int MaxReplacementsOfOneLabel = 1000;
    static constexpr int MaxReferenceSteps = 100000;
    static constexpr qsizetype MaxExpandedSize = ScriptLimits::MaxLineLength;

    // Step 1 tolerates problems (they clear the ok flag without a message); step 2 reports them.
    // The labels and frames are defined in the card state validation hands in, the deck's own;
    // what the label functions give the deck's lists joins the deck's at once.
    TLabelStep(TFunctionEvaluator& evaluator, TDeck& deck, TCardState& state, int step);
    TLabelStep(const TLabelStep&) = delete;
    TLabelStep& operator=(const TLabelStep&) = delete;

    int Step() const { return FStep; }
    TFunctionEvaluator& Evaluator() const { return FEvaluator; }
    TDeck& Deck() const { return FDeck; }
    // The name of the line whose value is being expanded: an unknown label on a line whose name
    // holds "%" waits for a later step instead of becoming a placeholder.
    void SetLineName(const QString& name) { FLineName = name; }

    // Every label reference "[NAME]" replaced by the label's value; a sequence combines element by
    // element with the text around it.
    QString ExpandLabelReferences(const QString& text);
    // Whether the last expansion brought in the rows of a linked field's label.
    bool LastExpansionHeldLinkedRows() const { return FLastExpansionLinked; }
    // A label defined from a value that holds linked rows holds them too: set before its line
    // is defined.
    void SetValueHoldsLinkedRows(bool linked) { FValueHoldsLinkedRows = linked; }
    // Every frame reference "<name, type, sizes>" replaced by the frame's coordinates.
    QString ResolveFrameReferences(const QString& text);

    // A label line: name (with its "%" part, flags and parameters), value, the line's key and
    // whether the definition pass has met frame-group variants.
    void DefineLabelLine(const QString& name, const QString& value, const QString& key, bool variants);
    void CreateLabel(const QString& name, const QString& value, const QString& key, bool variants);

    // Lines made by definitions of names without square brackets: "NAME=value" and the key of the
    // line that made each; the definition pass puts them in place of that line.
    const QStringList& GeneratedLines() const { return FGeneratedLines; }
    const QStringList& GeneratedKeys() const { return FGeneratedKeys; }

    // The index of the label in the deck's tables, letter case ignored; -1 when there is none.
    int FindLabel(const QString& bracketedName) const;
    QString LabelValue(const QString& bracketedName) const;

private:
    struct TReferenceWork;
    struct TBracketPair {
        int Open = -1;
        int Close = -1;
        int Depth = 0;
    };

    // References
    TBracketPair FindInnermostLabelReference(const QString& text, QHash<QString, int>& elementCounts) const;
    bool ExpandReference(QString& text, const TBracketPair& pair);
    std::optional<QString> ReferenceSequence(const QString& content);
    bool AcceptUnknownLabel(const QString& bracketedName);
    bool NamesLinkedLabelsOnly(const QString& written) const;
    void KeepLinkedRows(int index);
    void CombineWithContext(TReferenceWork& work);
    void ApplySuffixAlone(TReferenceWork& work);
    bool SpreadIntoBraces(QString& text, TReferenceWork& work);
    bool SpreadIntoQuotes(QString& text, TReferenceWork& work) const;
    QStringList ResolveElementwise(QStringList elements, bool& tooLarge) const;
    void ReportTooLarge(const QString& written);
    QString CutBySuffix(QString value, const QString& suffix) const;
    int EvaluateInteger(const QString& expression) const;
    QString EvaluateLabelFunctions(const QString& text);
    QString EvaluateFrameFunctions(const QString& labelName, const QString& value);

    // Frame references
    bool ResolveFrameReference(QString& text, int open, int close);
    bool CheckFrameReferenceType(const QStringList& items);
    void ReportFrameProblem(const QString& message);

    // Definition lines
    QString ConditionFlags(const QString& condition, bool& accumulate);
    QString EvaluateValueFunctions(const QString& value);
    QStringList LoopValues(const TStringListD& parameters, bool& looped);
    void ReportTooManyLoopValues(const QString& labelName);
    QString LoopBound(const QString& text, bool braceWithCounters);
    QString IterationValue(const QString& value, const QString& placeholder, const QString& loopValue);

    // Label creation
    QString CombinationValue(const QString& name, const QString& value, const TLabelNameFlags& flags,
                             const TLabelNameParameters& parameters);
    QString ConsecutiveGroups(const QStringList& elements, const TLabelNameFlags& flags, int groupSize) const;
    QString EnumeratedGroups(const QString& name, const QStringList& elements, const TLabelNameFlags& flags,
                             const TLabelNameParameters& parameters);
    QString PlainValue(const QString& bracketName, const QString& value, bool variants, int groupSize);
    void StoreLabel(const QString& storedName, QString result, const TLabelNameFlags& flags);
    void ReportStep2(const QString& message);
    void ReportNotice(const QString& message);

    TFunctionEvaluator& FEvaluator;
    TDeck& FDeck;
    TCardState& FState;
    int FStep;
    QString FLineName;
    bool FLastExpansionLinked = false;
    bool FValueHoldsLinkedRows = false;
    QStringList FGeneratedLines;
    QStringList FGeneratedKeys;
};

}  // namespace tavomir
