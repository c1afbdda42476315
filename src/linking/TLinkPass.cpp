// TLinkPass: the walk over the script lines, the label map, and the start and end of a call.
#include "linking/TLinkPass.h"

#include "deck/host/PendingHints.h"
#include "deck/host/WindowRoles.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "linking/ILinkWindow.h"
#include "linking/TValidationRun.h"
#include "linking/TrimUnlessMarked.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

TLinkPass::TLinkPass(TValidationRun& run, int step, bool firstCall)
    : FRun(run), FDeck(run.Deck()), FStep(step), FFirstCall(firstCall) {}

bool TLinkPass::Run(int& cardCount) {
    StartCall();
    for (FIndex = 0; FIndex < FDeck.ScriptLines().size(); ++FIndex) WalkLine();
    EndCall();
    cardCount = FCardCount;
    return FOk;
}

// The first call of a validation puts the settings that live from call to call back to their
// start; every call starts its label map with the label presets of the command line.
void TLinkPass::StartCall() {
    FRun.Engine().Log().SetStatus(QStringLiteral("Validating links (step %1)...").arg(FStep));
    if (FFirstCall) {
        const TDeckLink start;
        FDeck.Link().LinkSeparator = start.LinkSeparator;
        FDeck.Link().LinkNewLine = start.LinkNewLine;
        FDeck.Link().LinkTab = start.LinkTab;
        FDeck.Link().LinkTrueText = start.LinkTrueText;
        FDeck.Link().LinkFalseText = start.LinkFalseText;
        FDeck.Link().LinkUnicode = start.LinkUnicode;
        FDeck.Link().LinkFont = start.LinkFont;
        FDeck.Link().LinkFill = start.LinkFill;
        FDeck.Link().LinkFillColumns = start.LinkFillColumns;
        FDeck.Link().LinkTrim = start.LinkTrim;
        FDeck.Link().LinkMulCopy = start.LinkMulCopy;
        FDeck.LinkFields().ClearMultiFields();
        FDeck.Link().LinkMultiUsed = true;
        FDeck.LinkFields().ClearMulDisFields();
        FDeck.Link().LinkRandom = start.LinkRandom;
        FDeck.Flow().LabelMerge = false;
        FDeck.Link().CsvEncoding = start.CsvEncoding;
        FDeck.ClearWatchedFiles();
        FRun.Engine().ClearLinkedLabels();
        if (FRun.LinkWindow) FRun.LinkWindow->SetLinkWatchEnabled(false);
    }
    for (const TLabel& preset : FDeck.Run().Settings.LabelPresets) SetLabelMapEntry(preset.Name, preset.Value);
}

// name "=" value: comments go, lines between MACRO and END stay as they are, label lines feed
// the label map, and the name picks the handling.
void TLinkPass::WalkLine() {
    const QString& text = FDeck.ScriptLines()[FIndex].Text;
    if (FDeck.Run().Comments.IsCommentLine(text)) return;
    const qsizetype equals = text.indexOf(u'=');
    FName = TrimUnlessMarked(equals < 0 ? QStringView(text) : QStringView(text).left(equals)).toUpper();
    const QString value = equals < 0 ? QString() : TrimUnlessMarked(QStringView(text).mid(equals + 1));
    if (FMacroMode) {
        if (FName == u"END") FMacroMode = false;
        CopyLine(FIndex);
        return;
    }
    if (IsInBrackets(FName)) SetLabelMapEntry(FName, value);
    Dispatch(value);
}

void TLinkPass::Dispatch(const QString& value) {
    if (FName == u"LINK") ReadLinkLine(value);
    else if (FName == u"ENDLINK") return;
    else if (FName == u"SEQUENCE") ReadSequenceBlock(value);
    else if (FName == u"ENDSEQUENCE") ReportError(QStringLiteral("SEQUENCE opening keyword <ENDSEQUENCE> not found"));
    else if (FName == u"IMAGEENC") ReadImageBlock(value);
    else if (FName == u"ENDIMAGEENC") ReportError(QStringLiteral("IMAGEENC opening keyword <ENDIMAGEENC> not found"));
    else if (const TOptionEntry* option = FindOption(FName)) ApplyOption(*option, value);
    else {
        if (FName == u"MACRO") FMacroMode = true;
        CopyLine(FIndex);
    }
}

void TLinkPass::CopyLine(int index) { FOutput.append(FDeck.ScriptLines()[index]); }

// Lines made for the line in hand carry its origin.
void TLinkPass::AppendLines(const QStringList& texts) {
    const QString& origin = FDeck.ScriptLines()[FIndex].Origin;
    for (const QString& text : texts) FOutput.append(TScriptLine{text, origin});
}

// Every label of the map named in the value (letter case ignored) becomes its value.
QString TLinkPass::Substituted(const QString& value) const {
    if (!HasBracket(value)) return value;
    return FLabelMap.ApplyTo(value);
}

void TLinkPass::SetLabelMapEntry(const QString& name, const QString& value) { FLabelMap.Set(name.toUpper(), value); }

void TLinkPass::EndCall() {
    FDeck.SetScriptLines(std::move(FOutput));
    if (FStep == 2 && !FDeck.Link().LinkMultiUsed)
        FRun.Engine().Log().AddMessage(QStringLiteral("LINKMULTI field(s) not used:\r\n") +
                                       FDeck.LinkFields().GetMultiFieldsText());
}

// The block's lines as they stand, up to the first line that reads the closing keyword
// (blanks around it and letter case aside); the walk goes on after that line. Nothing inside
// a block is read as a directive: rows of data stay data, whatever they look like.
TLinkPass::TBlock TLinkPass::TakeBlock(QStringView closingKeyword) const {
    TBlock block;
    block.EndIndex = FIndex;
    while (block.EndIndex + 1 < FDeck.ScriptLines().size()) {
        const QString& text = FDeck.ScriptLines()[++block.EndIndex].Text;
        if (QStringView(text).trimmed().compare(closingKeyword, Qt::CaseInsensitive) == 0) {
            block.Closed = true;
            return block;
        }
        block.Lines.append(text);
    }
    return block;
}

void TLinkPass::ReportError(const QString& message) { FRun.ReportValidationError(message, FIndex); }

void TLinkPass::ReportSyntaxError() {
    ReportError(DirectiveSyntaxError(DirectiveSyntaxText(FindKeywordIndex(FName))) + FDeck.ScriptLines()[FIndex].Text);
}

void TLinkPass::ShowHintWhenPending(int hint) const {
    tavomir::ShowHintWhenPending(FRun.Roles().Hints, hint);
}

}  // namespace tavomir
