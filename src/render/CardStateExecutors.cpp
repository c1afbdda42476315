// The per-card state directives: FLAGS, FOLDER, LIMIT, LOG, ORIGIN, RANGE, SEEDRANGE, SET,
// STORE and TAG.
#include "render/CardStateExecutors.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

#include "render/TExecutorParameters.h"
#include "deck/host/WindowRoles.h"
#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "platform/FileReads.h"
#include "platform/FileResult.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

bool IsQuiet(const TExecutorCall& call) {
    return call.Roles != nullptr && call.Roles->IsQuiet();
}

// The folder of the script file, or the working folder while the script has no file.
QString ScriptFolder(const TDeck& deck) {
    const QString& fileName = deck.Document().FileName;
    if (fileName.isEmpty()) return deck.Document().WorkFolder;
    return QFileInfo(fileName).absolutePath() + u'/';
}

// The parameter of a directive without a range.
QString SoleParameter(const TExecutorCall& call) {
    TStringListD items;
    items.SetCommaText(call.Parameters);
    return items.Count() > 0 ? items[0] : QString();
}

// A "|" sequence inside a value that braces or labels produced gives the card's element too.
QString SequenceElementAgain(const TExecutorCall& call, const TExecutorParameters& parameters, const QString& text) {
    return ExpandSequence(parameters.Range(), text, call.Card, call.Deck.IsBaseRangeOn(call.LineIndex));
}

// "ON" and "OFF" in any case; nothing for any other text.
std::optional<bool> OnOffSwitch(const QString& text) {
    const QString upper = text.trimmed().toUpper();
    if (upper == u"ON") return true;
    if (upper == u"OFF") return false;
    return std::nullopt;
}

QString LogFilePath(const TDeck& deck, const QString& written) {
    const QString path = CleanFilePath(written);
    if (path.isEmpty() || path.contains(u'/')) return ResolveDeckPath(deck, path);
    return ScriptFolder(deck) + path;
}

// The file's lines with one more; the folder is made when missing. The file is replaced only
// once the new text is written whole; a file that is there but cannot be read (too large, no
// regular file) is left as it is rather than replaced by the one line.
TFileResult AppendLogLine(const QString& path, const QString& line) {
    const TFileBytes read = ReadFileBounded(path);
    if (read.Check != TFileCheck::Readable && read.Check != TFileCheck::Missing)
        return TFileResult::Failed(UnableToWrite(path, RefusedFileReason(read.Check)));
    QString text = QString::fromUtf8(read.Bytes);
    if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
    text += line + u'\n';
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WriteFileReplacing(path, text.toUtf8());
}

}  // namespace

bool ExecFlags(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    TDeck& deck = call.Deck;
    deck.SetLayerDrawn(true);
    const QString directive = parameters.ForCard(1).trimmed().toUpper();
    const QString flags = parameters.ForCard(2).trimmed().toUpper();
    deck.OutputTables().SetFlagDefaults(directive, flags);
    return true;
}

// FOLDER=folder: relative names are taken from the folder, itself taken from the script's
// folder; without a folder that exists they are taken from the script's folder.
bool ExecFolder(const TExecutorCall& call) {
    TDeck& deck = call.Deck;
    const QString scriptFolder = ScriptFolder(deck);
    const QString written = CleanFilePath(StripOuterQuotes(SoleParameter(call)));
    const QString folder = QDir(scriptFolder).absoluteFilePath(written);
    if (!written.isEmpty() && QFileInfo(folder).isDir()) deck.Document().WorkFolder = QDir::cleanPath(folder) + u'/';
    else if (!scriptFolder.isEmpty()) deck.Document().WorkFolder = scriptFolder;
    return true;
}

bool ExecLimit(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    TDeck& deck = call.Deck;
    deck.StoreObjectLimits();
    if (parameters.Count() >= 6) {
        call.State.Limits.LimitSeqLeft = parameters.ForCard(2).trimmed().toUpper();
        call.State.Limits.LimitSeqRight = parameters.ForCard(3).trimmed().toUpper();
        call.State.Limits.LimitSeqTop = parameters.ForCard(4).trimmed().toUpper();
        call.State.Limits.LimitSeqBottom = parameters.ForCard(5).trimmed().toUpper();
        if (call.State.Limits.LimitOn) deck.AppendObjectLimitSeqs();
    }
    if (const std::optional<bool> on = OnOffSwitch(parameters.ForCard(1))) call.State.Limits.LimitOn = *on;
    return true;
}

bool ExecLog(const TExecutorCall& call) {
    TDeck& deck = call.Deck;
    if (IsQuiet(call)) return true;
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const QString path = LogFilePath(deck, parameters.ForCard(1));
    // Neither the deletion nor the new line may reach the script or a file the run read.
    if (const QString refused = path.isEmpty() ? QString() : deck.OutputOverInputRefusal(path); !refused.isEmpty()) {
        call.Log.AddMessage(refused);
        return true;
    }
    if (parameters.Count() == 2) {
        if (!path.isEmpty() && QFileInfo(path).isFile()) QFile::remove(path);
        return true;
    }
    QString text = SequenceElementAgain(call, parameters, parameters.ForCard(2));
    text = deck.Colors().ExpandColorsInText(text);
    TLog& log = call.Log;
    if (path.isEmpty()) {
        log.AddMessage(text);
        return true;
    }
    if (text.toLower() == u"tavomir.log") text = log.GetText();
    if (const TFileResult appended = AppendLogLine(path, text); !appended) log.AddMessage(appended.Reason());
    return true;
}

bool ExecOrigin(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    TDeck& deck = call.Deck;
    call.State.Origin.OriginX = deck.ParseCoordX(parameters.ForCard(1));
    call.State.Origin.OriginY = deck.ParseCoordY(parameters.ForCard(2));
    if (parameters.Count() >= 4) {
        const double percentX = deck.ParseCoordX(parameters.ForCard(3));
        call.State.Origin.OriginPercentX = percentX;
        call.State.Origin.OriginPercentY = parameters.Count() == 4 ? percentX : deck.ParseCoordY(parameters.ForCard(4));
    }
    const int unit = deck.Geometry().Unit;
    if (parameters.Count() >= 6) call.State.Origin.OriginWidth = UnitToCm(unit, parameters.Number(5));
    if (parameters.Count() >= 7) call.State.Origin.OriginHeight = UnitToCm(unit, parameters.Number(6));
    return true;
}

bool ExecRange(const TExecutorCall& call) {
    TDeck& deck = call.Deck;
    const QString text = ExpandDeckBraces(deck, SoleParameter(call));
    const double offset = deck.EvaluateWithCounters(text);
    call.State.Origin.RangeOffset = std::isfinite(offset) ? static_cast<int>(std::nearbyint(offset)) : 0;
    return true;
}

bool ExecSeedRange(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    TDeck& deck = call.Deck;
    const std::optional<int> seed = ParseInteger(QStringView(parameters.ForCard(1)).trimmed());
    if (!seed) return true;
    if (*seed != 0) {
        deck.Run().Random.Seed(static_cast<std::uint32_t>(*seed));
        return true;
    }
    const std::uint32_t drawn = deck.Run().Random.Randomize();
    if (IValidationSupport* validation = call.Roles ? call.Roles->Validation : nullptr; validation && !IsQuiet(call))
        validation->AddSeedEntry(drawn, QString::number(call.Card), true);
    return true;
}

bool ExecSet(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    TDeck& deck = call.Deck;
    const QString name = EnsureBrackets(parameters.ForCard(1).trimmed().toUpper());
    deck.SetLabel(name, ExpandDeckBraces(deck, parameters.Raw(2)));
    return true;
}

bool ExecStore(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    if (const std::optional<bool> on = OnOffSwitch(parameters.ForCard(1))) call.Deck.Flow().StoreCards = *on;
    return true;
}

// TAG is never forced: the visual editor's previews leave the tags alone.
bool ExecTag(const TExecutorCall& call) {
    TExecutorCall ranged = call;
    ranged.Force = false;
    const TExecutorParameters parameters(ranged);
    if (!parameters.Applies()) return false;
    double value = 0;
    if (parameters.Count() >= 3)
        value = ParsePointFloat(SequenceElementAgain(call, parameters, parameters.ForCard(2))).value_or(0.0);
    call.Deck.Tags().SetValue(call.Card, parameters.ForCard(1), value);
    return true;
}

void RegisterCardStateExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"FLAGS", ExecFlags);
    executors.Register(u"FOLDER", ExecFolder);
    executors.Register(u"LIMIT", ExecLimit);
    executors.Register(u"LOG", ExecLog);
    executors.Register(u"ORIGIN", ExecOrigin);
    executors.Register(u"RANGE", ExecRange);
    executors.Register(u"SEEDRANGE", ExecSeedRange);
    executors.Register(u"SET", ExecSet);
    executors.Register(u"STORE", ExecStore);
    executors.Register(u"TAG", ExecTag);
}

}  // namespace tavomir
