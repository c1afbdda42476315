// The first pass of TEngine's validation: over the lines as the editor holds them, it learns the
// comment style the script asks for, the to-do comments, whether the script saves or merges
// labels, and a card size given early enough for the frame and label passes.
#include "engine/TEngine.h"

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/DirectiveChecks.h"
#include "engine/ScriptLineParts.h"
#include "engine/SectionState.h"
#include "linking/TValidationRun.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/TarCounters.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

class TFirstScan {
public:
    TFirstScan(TEngine& engine, TValidationRun& run) : FEngine(engine), FRun(run), FDeck(run.Deck()) {}

    bool Scan() {
        FDeck.Flow().FirstPassSaveSeen = false;
        bool ok = true;
        for (int index = 0; index < static_cast<int>(FDeck.ScriptLines().size()) && ok; ++index) ok = ScanLine(index);
        FDeck.ResetIfStack();
        FDeck.ResetSelectStack();
        return ok && !FFailed;
    }

private:
    // False when the scan must stop at once.
    bool ScanLine(int index) {
        const QString& text = FDeck.ScriptLines()[index].Text;
        if (FDeck.Run().Comments.IsCommentLine(text)) {
            NoteTodo(text);
            return true;
        }
        if (HasSemicolonOutsideQuotes(text)) return true;
        const TScriptLineParts parts = SplitScriptLine(text);
        const QString& name = parts.Name;
        if (name == u"COMMENT") return SetCommentStyle(parts.Value, index);
        if (FollowBlock(name, parts.Value)) return true;
        if (name == u"SAVE" || name == u"LABELMERGE") FDeck.Flow().FirstPassSaveSeen = true;
        else if (name == u"SECTION") OpenSection(parts.Value);
        else if (name == u"ENDSECTION") FSections.Close();
        else if (name == u"CARDSIZE" && CanTakeCardSize(parts.Value)) TakeCardSize(parts.Value, index);
        return true;
    }

    // comment -> mark "TODO" text: the text from the sixth character on joins the to-do list.
    void NoteTodo(const QString& text) {
        if (text.mid(1, 4).compare(u"TODO", Qt::CaseInsensitive) == 0) FDeck.Jobs().AddTodoItem(text.mid(5));
    }

    // COMMENT=mark [, "INLINE"]: "'" or ";" or a custom mark; INLINE lets the mark doubled end a
    // line's text.
    bool SetCommentStyle(const QString& value, int index) {
        const QStringList items = SplitParameters(value);
        const bool inlineAsked = items.size() == 2 && items[1].compare(u"INLINE", Qt::CaseInsensitive) == 0;
        if (items.isEmpty() || items.size() > 2 || items[0].isEmpty() || (items.size() == 2 && !inlineAsked))
            return AbortWithSyntaxError(QStringLiteral("COMMENT"), index);
        TCommentStyle& comments = FDeck.Run().Comments;
        const QChar mark = items[0].front().toUpper();
        comments.Style = mark == u'\'' ? 0 : mark == u';' ? 1 : 2;
        comments.CustomMark = comments.Style == 2 ? QString(mark) : QString();
        comments.InlineComments = inlineAsked;
        return true;
    }

    // The blocks as the build will follow them, with no card in hand.
    bool FollowBlock(const QString& name, const QString& value) {
        return FDeck.FollowBlockKeyword(name, value, FNoCard);
    }

    // SECTION=name, switch [, flags [, repeat count]]. Only a switch written ON outright counts as
    // on: one known only later (a label, a label function, a preset) might be off, so a card size
    // inside it is left to the checker. Every block opens a level, so that ENDSECTION closes the
    // right one.
    void OpenSection(const QString& value) {
        const QStringList items = SplitParameters(value);
        FSections.Open(items.size() >= 2 && items[1].compare(u"ON", Qt::CaseInsensitive) == 0);
    }

    // Only a size that holds on every card, outside switched-off branches and sections.
    bool CanTakeCardSize(const QString& value) const {
        return FDeck.IsIfActive() && FDeck.IsSelectActive() && FSections.IsActive() &&
               !HasLabelFunction(value, false, FDeck.Run().Comments) && !value.contains(u'[') &&
               !value.contains(u']');
    }

    // CARDSIZE=width, height
    void TakeCardSize(const QString& value, int index) {
        const QStringList items = SplitParameters(value);
        if (items.size() != 2) {
            FRun.ReportValidationError(SyntaxError(QStringLiteral("CARDSIZE"), index), index);
            FFailed = true;
            return;
        }
        const auto length = [&](const QString& item, double& centimetres) {
            if (!IsNumericExpression(item, FDeck.Run().Markers)) {
                FRun.ReportValidationError(InvalidExpressionMessage(item), index);
                FFailed = true;
                return false;
            }
            centimetres = UnitToCm(FDeck.Geometry().Unit, EvaluateExpression(item, FDeck.Run().Counters, FDeck.Run()));
            return true;
        };
        double width = 0;
        double height = 0;
        if (length(items[0], width)) FDeck.Geometry().CardWidth = width;
        if (length(items[1], height)) FDeck.Geometry().CardHeight = height;
    }

    QString SyntaxError(const QString& directive, int index) const {
        return DirectiveSyntaxError(DirectiveSyntaxText(FindKeywordIndex(directive))) + FDeck.ScriptLines()[index].Text;
    }

    bool AbortWithSyntaxError(const QString& directive, int index) {
        FRun.ReportValidationError(SyntaxError(directive, index), index);
        FEngine.Log().AddMessage(QStringLiteral("Validation aborted"));
        return false;
    }

    TEngine& FEngine;
    TValidationRun& FRun;
    TDeck& FDeck;
    TSectionState FSections;
    TarCounters FNoCard;
    bool FFailed = false;
};

}  // namespace

bool TEngine::ScanScriptFirstPass(TValidationRun& run) { return TFirstScan(*this, run).Scan(); }

}  // namespace tavomir
