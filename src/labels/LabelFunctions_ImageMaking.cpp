// The label functions that make pictures and give their file names: one glyph of the game-icon font,
// and card 1 of another script built by a child copy of the program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "deck/BuildCancelWait.h"
#include "deck/ChildBuildChain.h"
#include "deck/DeckFileLookup.h"
#include "deck/IRunModule.h"
#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/LabelFunctions.h"
#include "labels/TFunctionEvaluator.h"
#include "platform/FileReads.h"
#include "platform/ProcessRunner.h"
#include "platform/TempFiles.h"
#include "platform/TimeStamps.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

constexpr int DefaultIconSize = 512;
constexpr int CopyNameLetters = 16;
constexpr int MaxImageCreateParameters = 5;

// The picture of GAMEICONS: the code, the colour and the size make its name, in the temporary
// folder when the settings ask for it or the script has no folder yet, else in the work folder.
QString GameIconFileName(const TCardContext& card, const QString& code, const QString& color, int size) {
    const QString name = code + u'_' + color + u'_' + QString::number(size) + QStringLiteral(".png");
    const QString folder = card.Deck.Document().WorkFolder;
    if (card.Deck.Flow().UseTemp || folder.isEmpty()) return TempFilePath(name);
    return QDir(folder).filePath(name);
}

// GAMEICONS("code"{, color, size}): the glyph as a transparent PNG, its file name; empty when the
// icon font is not available or knows no such code. An existing file is the picture already made.
QString LabelFnGameIcons(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_GAMEICONS, u"1-3", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const QString code = args[0].trimmed().toLower();
    // A code is a glyph's name or number: one with a folder in it names no glyph, and must not
    // steer the picture out of its folder.
    if (code.isEmpty() || code.contains(u'/') || code.contains(u'\\')) return QString();
    const QString colorArgument = args.Count() > 1 ? args[1].trimmed() : QString();
    const QString color = IsHashColorText(colorArgument) ? colorArgument : QStringLiteral("#000000");
    const int size = args.Count() > 2 ? LabelFnIntegerOr(args[2], DefaultIconSize) : DefaultIconSize;
    const QString fileName = GameIconFileName(card, code, color, size);
    if (QFileInfo::exists(fileName)) return QuoteIfNeeded(fileName);
    IGameIconWindow* window = evaluator.StepRoles().GameIcons;
    if (window == nullptr) return QString();
    if (!window->IsIconFontLoaded() && !window->PrepareIconFont(code, true)) return QString();
    if (!window->SaveIconImage(fileName, code, size, color)) return QString();
    return QuoteIfNeeded(fileName);
}

// The key of a picture IMAGECREATE made: the script, its modification stamp (so that a script
// saved again is built again) and each further argument after a "|".
QString ImageCreateKey(const QString& scriptFile, const TStringListD& args) {
    QString key = scriptFile + FileDateStamp(scriptFile);
    for (int index = 1; index < args.Count(); ++index) key += u'|' + args[index];
    return key;
}

QString RandomLowerCaseLetters(int count) {
    QString letters;
    for (int index = 0; index < count; ++index)
        letters += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    return letters;
}

// The switches of the child copy: card 1 as a PNG, the parameters as the labels [PARAM1] to
// [PARAM5] (or "PNGTRANS=" as its transparent colour), one switch an argument, and the user's
// settings left alone.
QStringList ImageCreateArguments(const QString& copyFile, const TStringListD& args) {
    QStringList arguments{copyFile, QStringLiteral("/CREATEPNG"), QStringLiteral("/RANGE=1-1")};
    const QString pngTrans = QStringLiteral("PNGTRANS=");
    for (int index = 1; index < args.Count() && index <= MaxImageCreateParameters; ++index) {
        const QString& parameter = args[index];
        if (parameter.left(pngTrans.size()) == pngTrans) arguments.append(u'/' + parameter);
        else arguments.append(QStringLiteral("/[PARAM%1]=").arg(index) + parameter);
    }
    arguments.append(QStringLiteral("/NOINISAVE"));
    return arguments;
}


// The child numbers its pictures with as many digits as its deck has cards ("_01.png" for ten
// or more): the picture of card 1 is moved to the name the label gives.
void MoveCardOnePicture(const QString& copyFile, const QString& imageFile) {
    if (QFileInfo::exists(imageFile)) return;
    const QFileInfo copy(copyFile);
    const QRegularExpression cardOne(u'^' + QRegularExpression::escape(copy.completeBaseName()) +
                                     QStringLiteral("_0+1\\.png$"));
    for (const QFileInfo& entry : copy.dir().entryInfoList(QDir::Files, QDir::Name))
        if (cardOne.match(entry.fileName()).hasMatch()) {
            QFile::rename(entry.filePath(), imageFile);
            return;
        }
}

// Why the child gave no picture; empty when it gave one.
QString ChildFailure(const TProcessResult& ran, const QString& imageFile) {
    if (ran.Outcome == TProcessOutcome::Cancelled) return QStringLiteral("cancelled");
    if (ran.Outcome == TProcessOutcome::NotStarted) return QStringLiteral("not started: ") + ran.ErrorText;
    if (ran.Outcome == TProcessOutcome::Crashed) return QStringLiteral("it crashed");
    if (ran.ExitCode != 0) return QStringLiteral("exit code %1").arg(ran.ExitCode);
    if (!QFileInfo::exists(imageFile)) return QStringLiteral("no picture <") + imageFile + u'>';
    return {};
}

// The picture IMAGECREATE made for the key: by a line before (the card state remembers it for the
// lines and cards after it) or in a run whose pictures the deck keeps; empty for none.
QString MadeImageCreateFile(const TCardContext& card, const QString& key) {
    if (const TObjString* made = card.State.Carried.ImageCreateFiles.ObjectOf(key)) return made->Value;
    return card.Deck.GetImageCreateFile(key);
}

// The child's builds that could not be reported to this run's own parent, which counts the child
// with all it was handed: the run falls short.
void LogUncounted(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& scriptFile,
                  const TFileResult& counted) {
    if (counted) return;
    evaluator.Log().AddLineMessage(QStringLiteral("IMAGECREATE <") + scriptFile + QStringLiteral("> failed: ") +
                                       counted.Reason(),
                                   evaluator.LineReference());
    ++card.Result.UnwrittenOutputs;
}

// Builds card 1 of the script's copy in a child copy of the program; why there is no picture,
// empty when there is one.
QString RunImageCreateChild(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& scriptFile,
                            const TStringListD& args, const QString& copyFile, const QString& imageFile) {
    const QString program = card.State.Carried.Run.Settings.ChildProgram;
    if (program.isEmpty()) return QStringLiteral("no program to run");
    if (CheckFileToRead(scriptFile) != TFileCheck::Readable || !QFile::copy(scriptFile, copyFile))
        return QStringLiteral("the script could not be copied to <") + copyFile + u'>';
    TChildBuildBudget budget(card.State.Carried.Run, TChildCopy::Build);
    if (!budget.Failure().isEmpty()) {
        QFile::remove(copyFile);
        ++card.Result.UnwrittenOutputs;
        return budget.Failure();
    }
    TProcessCommand command;
    command.Program = program;
    command.Arguments = ImageCreateArguments(copyFile, args);
    command.WorkingFolder = QFileInfo(copyFile).absolutePath();
    command.Environment = budget.Environment();
    const TProcessResult ran = RunAndWait(command, BuildCancelWait(card.State, evaluator.StepRoles().Progress));
    LogUncounted(evaluator, card, scriptFile, budget.Count(ran.Outcome != TProcessOutcome::NotStarted));
    QFile::remove(copyFile);
    if (ran.Succeeded()) MoveCardOnePicture(copyFile, imageFile);
    return ChildFailure(ran, imageFile);
}

// IMAGECREATE("script", "param1", ... "param5"): card 1 of the script, built with the parameters as
// its labels [PARAM1] to [PARAM5], as a PNG beside the script; its name whether or not the child
// made it (the directive that draws it reports a missing picture). The same call again gives the
// same picture without building it again.
QString LabelFnImageCreate(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_IMAGECREATE, u"1-6", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const QString scriptFile = ResolveDeckPath(card.Deck, CleanFilePath(args[0]));
    const QString key = ImageCreateKey(scriptFile, args);
    if (const QString made = MadeImageCreateFile(card, key); !made.isEmpty()) return QuoteIfNeeded(made);
    const QString folder = QFileInfo(scriptFile).absolutePath();
    const QString copyName = RandomLowerCaseLetters(CopyNameLetters);
    const QString copyFile = QDir(folder).filePath(copyName + QStringLiteral(".txt"));
    const QString imageFile = QDir(folder).filePath(copyName + QStringLiteral("_1.png"));
    const QString refused = ChildBuildBudgetRefusal(card.State.Carried.Run, QStringLiteral("IMAGECREATE <%1>").arg(scriptFile));
    if (!refused.isEmpty()) {
        card.Result.RefuseLine(evaluator.Log(), refused, evaluator.LineReference());
        return QuoteIfNeeded(imageFile);
    }
    const QString failure = RunImageCreateChild(evaluator, card, scriptFile, args, copyFile, imageFile);
    if (!failure.isEmpty())
        evaluator.Log().AddLineMessage(QStringLiteral("Warning: IMAGECREATE <") + scriptFile +
                                           QStringLiteral("> made no picture: ") + failure,
                                       evaluator.LineReference());
    card.State.Carried.ImageCreateFiles.Add(key, std::make_unique<TObjString>(imageFile));
    card.Result.ImageCreateFiles.push_back({key, imageFile});
    return QuoteIfNeeded(imageFile);
}

constexpr TLabelFunctionEntry Entries[] = {
    {LABELFN_GAMEICONS, &LabelFnGameIcons},
    {LABELFN_IMAGECREATE, &LabelFnImageCreate},
};

}  // namespace

std::span<const TLabelFunctionEntry> ImageMakingLabelFunctions() { return Entries; }

}  // namespace tavomir
