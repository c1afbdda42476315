// The INPUT pass of TEngine: the INPUT lines of the script put to the user in one dialog, each
// line turned into a label holding its answer, the answers kept in the script's ini file.
#include "engine/TEngine.h"

#include <QFileInfo>

#include <optional>
#include <vector>

#include "deck/host/WindowRoles.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/ScriptLineParts.h"
#include "linking/TValidationRun.h"
#include "platform/FileReads.h"
#include "platform/SettingsFile.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

const QString InputSection = QStringLiteral("Parameters");

// The ini file the dialog set for a preview build, else the script's name with ".ini" in place
// of its extension; empty for a script that has never been saved.
QString InputIniFileName(const TDeck& deck) {
    if (!deck.Document().InputIniFile.isEmpty()) return deck.Document().InputIniFile;
    const QString& scriptFile = deck.Document().FileName;
    if (scriptFile.isEmpty()) return QString();
    const QFileInfo info(scriptFile);
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? scriptFile + QStringLiteral(".ini") : scriptFile.chopped(suffix.size()) + QStringLiteral("ini");
}

// A stored answers file that is a FIFO, a device or far too large would block or flood the run:
// it is then neither read nor overwritten, the INPUT lines take their defaults, and the log says so.
QString UsableInputIniFile(TEngine& engine, const QString& iniFile) {
    if (iniFile.isEmpty()) return iniFile;
    const QString reason = RefusedFileReason(CheckFileToRead(iniFile));
    if (reason.isEmpty()) return iniFile;
    engine.Log().AddMessage(QStringLiteral("Input file <%1> not read, %2: default answers used").arg(iniFile, reason));
    return QString();
}

bool IsInputDirective(const QString& name) {
    return name == u"INPUTTEXT" || name == u"INPUTCHOICE" || name == u"INPUTLIST" || name == u"INPUTNUMBER";
}

bool HasInputItemCount(const QString& name, int count) {
    if (name == u"INPUTTEXT") return count >= 3;
    if (name == u"INPUTNUMBER") return count == 5;
    return count == 4;
}

bool IsWholeNumber(const QString& text) {
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// inputText   -> INPUTTEXT=label, description, default [, flags]
// inputChoice -> INPUTCHOICE=label, description, default, choices
// inputList   -> INPUTLIST=label, description, default, values
// inputNumber -> INPUTNUMBER=label, description, default, minimum, maximum
// The row of one INPUT line, or the message that stops the run.
std::optional<TInputRow> ReadInputRow(const TScriptLineParts& parts, const QString& line, int lineIndex,
                                      const QString& iniFile, QString& message) {
    TStringListD items;
    items.SetCommaText(parts.Value);
    if (!HasInputItemCount(parts.Name, items.Count())) {
        message = DirectiveSyntaxError(DirectiveSyntaxText(FindKeywordIndex(parts.Name))) + line;
        return std::nullopt;
    }
    if (parts.Name == u"INPUTNUMBER")
        for (int item = 2; item < 5; ++item)
            if (!IsWholeNumber(items[item])) {
                message = items[item] + QStringLiteral(" is not a valid number: ") + line;
                return std::nullopt;
            }
    TInputRow row;
    row.Directive = parts.Name;
    row.Label = items[0];
    row.Description = items[1];
    row.Value = iniFile.isEmpty() ? items[2] : ReadIniFileString(iniFile, InputSection, row.Label, items[2]);
    row.LineIndex = lineIndex;
    if (parts.Name == u"INPUTCHOICE") row.Choices = items[3];
    if (parts.Name == u"INPUTLIST") row.ListValues = items[3];
    if (parts.Name == u"INPUTNUMBER") {
        row.Minimum = items[3];
        row.Maximum = items[4];
    }
    if (parts.Name == u"INPUTTEXT" && items.Count() > 3) row.Flags = items[3];
    return row;
}

// Each INPUT line becomes the definition of its label; the answer goes in unquoted.
void DefineInputLabels(TDeck& deck, const std::vector<TInputRow>& rows, const QStringList& answers) {
    for (std::size_t row = 0; row < rows.size(); ++row)
        deck.SetScriptLineText(rows[row].LineIndex, u'[' + rows[row].Label + QStringLiteral("]=") +
                                                        answers.value(static_cast<qsizetype>(row)));
}

QStringList RowValues(const std::vector<TInputRow>& rows) {
    QStringList values;
    for (const TInputRow& row : rows) values.append(row.Value);
    return values;
}

// Reads the INPUT lines into rows; false with the message logged when one is malformed.
bool GatherInputRows(TEngine& engine, const TDeck& deck, const QString& iniFile, std::vector<TInputRow>& rows) {
    for (int index = 0; index < deck.ScriptLines().size(); ++index) {
        const QString& line = deck.ScriptLines()[index].Text;
        if (deck.CardState().Carried.Run.Comments.IsCommentLine(line)) continue;
        const TScriptLineParts parts = SplitScriptLine(line);
        if (!IsInputDirective(parts.Name)) continue;
        QString message;
        std::optional<TInputRow> row = ReadInputRow(parts, line, index, iniFile, message);
        if (!row) {
            engine.Log().AddMessage(message);
            return false;
        }
        rows.push_back(std::move(*row));
    }
    return true;
}

// The confirmed answers are kept for the next run; a refused write is said, not hidden.
void StoreInputAnswers(TEngine& engine, const QString& iniFile, const std::vector<TInputRow>& rows,
                       const QStringList& answers) {
    if (iniFile.isEmpty()) return;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const TFileResult written =
            WriteIniFileString(iniFile, InputSection, rows[row].Label, answers.value(static_cast<qsizetype>(row)));
        if (!written) {
            engine.Log().AddMessage(written.Reason());
            return;
        }
    }
}

}  // namespace

bool TEngine::AskInputs(TValidationRun& run) {
    TDeck& deck = run.Deck();
    Log().SetStatus(QStringLiteral("Validating input..."));
    const QString iniFile = UsableInputIniFile(*this, InputIniFileName(deck));
    std::vector<TInputRow> rows;
    if (!GatherInputRows(*this, deck, iniFile, rows)) return false;
    if (rows.empty()) return true;
    IUserQuestions* user = run.Roles().User;
    const TInputAnswers answers = user == nullptr || run.Roles().IsQuiet() ? TInputAnswers{}
                                                                           : user->ShowInputDialog(deck, rows, iniFile);
    switch (answers.Outcome) {
        case TInputOutcome::Cancelled:
            Log().AddMessage(QStringLiteral("Input dialog canceled"));
            return false;
        case TInputOutcome::NoUser:
            DefineInputLabels(deck, rows, RowValues(rows));
            return true;
        case TInputOutcome::Confirmed:
            break;
    }
    DefineInputLabels(deck, rows, answers.Values);
    StoreInputAnswers(*this, iniFile, rows, answers.Values);
    run.BuildAfter = answers.BuildAfter;
    return true;
}

}  // namespace tavomir
