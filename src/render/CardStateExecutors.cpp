// The per-card state directives: FLAGS, FOLDER, LIMIT, LOG, ORIGIN, RANGE, SEEDRANGE, SET,
// STORE and TAG.
#include "render/CardStateExecutors.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

#include "render/TExecutorParameters.h"
#include "deck/CardCoordinates.h"
#include "deck/CardDrawnAreas.h"
#include "deck/CardStateRanges.h"
#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// The folder of the script file, or the card's work folder while the script has no file.
QString ScriptFolder(const TDeck& deck, const TCardState& state) {
    const QString& fileName = deck.Document().FileName;
    if (fileName.isEmpty()) return CardWorkFolder(deck, state);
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
    return ExpandSequence(parameters.Range(), text, call.Card, IsBaseRangeOn(call.Deck, call.State, call.LineIndex));
}

// "ON" and "OFF" in any case; nothing for any other text.
std::optional<bool> OnOffSwitch(const QString& text) {
    const QString upper = text.trimmed().toUpper();
    if (upper == u"ON") return true;
    if (upper == u"OFF") return false;
    return std::nullopt;
}

QString LogFilePath(const TDeck& deck, const TCardState& state, const QString& written) {
    const QString path = CleanFilePath(written);
    if (path.isEmpty() || path.contains(u'/')) return ResolveDeckPath(deck, state, path);
    return ScriptFolder(deck, state) + path;
}

}  // namespace

bool ExecFlags(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    call.State.Carried.Layer.LayerDrawn = true;
    const QString directive = parameters.ForCard(1).trimmed().toUpper();
    const QString flags = parameters.ForCard(2).trimmed().toUpper();
    call.State.Carried.OutputTables.SetFlagDefaults(directive, flags);
    return true;
}

// FOLDER=folder: relative names are taken from the folder, itself taken from the script's
// folder; without a folder that exists they are taken from the script's folder.
bool ExecFolder(const TExecutorCall& call) {
    const QString scriptFolder = ScriptFolder(call.Deck, call.State);
    const QString written = CleanFilePath(StripOuterQuotes(SoleParameter(call)));
    const QString folder = QDir(scriptFolder).absoluteFilePath(written);
    QString& workFolder = call.State.Carried.WorkFolder;
    if (!written.isEmpty() && QFileInfo(folder).isDir()) workFolder = QDir::cleanPath(folder) + u'/';
    else if (!scriptFolder.isEmpty()) workFolder = scriptFolder;
    return true;
}

bool ExecLimit(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeckGeometry& units = call.Deck.Geometry();
    TDeckLimits& limits = call.State.Limits;
    StoreObjectLimits(units, call.State);
    if (parameters.Count() >= 6) {
        limits.LimitSeqLeft = parameters.ForCard(2).trimmed().toUpper();
        limits.LimitSeqRight = parameters.ForCard(3).trimmed().toUpper();
        limits.LimitSeqTop = parameters.ForCard(4).trimmed().toUpper();
        limits.LimitSeqBottom = parameters.ForCard(5).trimmed().toUpper();
        if (limits.LimitOn) AppendObjectLimitSeqs(units, call.State);
    }
    if (const std::optional<bool> on = OnOffSwitch(parameters.ForCard(1))) limits.LimitOn = *on;
    return true;
}

bool ExecLog(const TExecutorCall& call) {
    if (call.IsQuiet()) return true;
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const QString path = LogFilePath(call.Deck, call.State, parameters.ForCard(1));
    // The lines go into the file as the pass says (TCardResult::AddFileLine): a card drawn on a
    // worker, or a child copy's, adds them once the build takes the card, in card order.
    // Neither the deletion nor the new line may reach the script or a file the run read.
    const QString refused = path.isEmpty() ? QString() : OutputOverInputRefusal(call.Deck, call.Result, path);
    if (!refused.isEmpty()) {
        call.Log.AddMessage(refused);
        return true;
    }
    if (parameters.Count() == 2) {
        if (!path.isEmpty()) call.Result.AddFileLine({path, {}, true}, call.Log);
        return true;
    }
    QString text = SequenceElementAgain(call, parameters, parameters.ForCard(2));
    text = call.State.Carried.Colors.ExpandColorsInText(text);
    if (path.isEmpty()) {
        call.Log.AddMessage(text);
        return true;
    }
    TCardFileLine line{path, text};
    line.WholeRunLog = text.toLower() == u"tavomir.log";
    call.Result.AddFileLine(std::move(line), call.Log);
    return true;
}

bool ExecOrigin(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeckGeometry& units = call.Deck.Geometry();
    TCardState& state = call.State;
    state.Origin.OriginX = ParseCoordX(units, state, parameters.ForCard(1));
    state.Origin.OriginY = ParseCoordY(units, state, parameters.ForCard(2));
    if (parameters.Count() >= 4) {
        const double percentX = ParseCoordX(units, state, parameters.ForCard(3));
        state.Origin.OriginPercentX = percentX;
        state.Origin.OriginPercentY =
            parameters.Count() == 4 ? percentX : ParseCoordY(units, state, parameters.ForCard(4));
    }
    if (parameters.Count() >= 6) state.Origin.OriginWidth = UnitToCm(units.Unit, parameters.Number(5));
    if (parameters.Count() >= 7) state.Origin.OriginHeight = UnitToCm(units.Unit, parameters.Number(6));
    return true;
}

bool ExecRange(const TExecutorCall& call) {
    const QString text = ExpandCardBraces(call.State, SoleParameter(call));
    const double offset = EvaluateWithCounters(call.State, text);
    call.State.Origin.RangeOffset = std::isfinite(offset) ? static_cast<int>(std::nearbyint(offset)) : 0;
    return true;
}

bool ExecSeedRange(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const std::optional<int> seed = ParseInteger(QStringView(parameters.ForCard(1)).trimmed());
    if (!seed) return true;
    TProgramRandom& random = call.State.Carried.Run.Random;
    if (*seed != 0) {
        random.Seed(static_cast<std::uint32_t>(*seed));
        return true;
    }
    const std::uint32_t drawn = random.Randomize();
    if (!call.IsQuiet()) call.Result.SeedEntries.push_back({drawn, QString::number(call.Card), true});
    return true;
}

bool ExecSet(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const QString name = EnsureBrackets(parameters.ForCard(1).trimmed().toUpper());
    call.State.Carried.Labels.Set(name, ExpandCardBraces(call.State, parameters.Raw(2)));
    return true;
}

bool ExecStore(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    if (const std::optional<bool> on = OnOffSwitch(parameters.ForCard(1))) call.State.Carried.StoreCards = *on;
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
    call.State.Carried.Tags.SetValue(call.Card, parameters.ForCard(1), value);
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
