// TChildCopyBuild: the cards of a THREADS build drawn by child copies of the program.
#include "output/TChildCopyBuild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThreadPool>

#include <algorithm>
#include <exception>
#include <new>
#include <tuple>

#include "render/TBuildRun.h"
#include "deck/IRunModule.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "output/ChildCardFiles.h"
#include "output/ChildCopyCommands.h"
#include "platform/FileReads.h"
#include "platform/PrivateTempFolder.h"
#include "platform/ProcessRunner.h"

namespace tavomir {

namespace {

// The card files read ahead of the store at once, by their sizes: hundreds of cards of common
// sizes, which the pool reads side by side. One more is read whatever its size.
constexpr qint64 MostBytesReadAhead = qint64(256) << 20;

// Batch mode's exit status of a run that could not do all it was asked (TBatchRun::ExitFailed).
constexpr int ChildFellShortStatus = 2;

// How often the wait for a child looks whether others have ended, and whether Cancel was pressed.
constexpr int WaitSliceMs = 10;

// The card a child handed back, nullopt when its file is missing, damaged or larger than the
// bound, which it is refused unread. The file goes as soon as it is read: removing hundreds of them
// with the folder at the end kept the user waiting for the disk.
std::optional<TChildCard> LoadCardFile(const QString& fileName, qint64 mostBytes) {
    std::optional<TChildCard> card = DecodeChildCard(ReadWholeFile(fileName, mostBytes).value_or(QByteArray()));
    QFile::remove(fileName);
    return card;
}

// The card as drawn (OVERSAMPLE) or as stored, whichever is larger, with a pixel for rounding.
QSize LargestCardSize(const TDeck& deck) {
    return {std::max(deck.GetCardPixelWidth(), deck.Geometry().CardPixelWidth) + 1,
            std::max(deck.GetCardPixelHeight(), deck.Geometry().CardPixelHeight) + 1};
}

// Why taking a card failed: memory, or what the library said.
QString ExceptionText(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return QStringLiteral("not enough memory");
    return QString::fromLocal8Bit(error.what());
}

// Each build's result files in a folder of their own inside the run's private folder, so that
// two decks built at once never read each other's cards; without one, in a folder of the
// system's that is as private (QTemporaryDir makes it for the user alone).
QString ResultFolderTemplate() {
    const QString privateFolder = PrivateTempFolder();
    if (privateFolder.isEmpty()) return QDir::tempPath() + QStringLiteral("/Tavomir-threads-XXXXXX");
    return privateFolder + QStringLiteral("threads-XXXXXX");
}

// "first-last" as two card numbers.
std::pair<int, int> RangeBounds(const QString& range) {
    const qsizetype dash = range.indexOf(u'-');
    return {range.left(dash).toInt(), range.mid(dash + 1).toInt()};
}

// The program without its windows beside the program, when it is there: a child never opens a
// window, and the window libraries were a good part of what each child loaded at its start.
QString ChildExecutable(const QString& program) {
    if (program.isEmpty()) return program;
    const QString withoutWindows = QFileInfo(program).dir().filePath(QStringLiteral("tavomir-batch"));
    return QFileInfo(withoutWindows).isExecutable() ? withoutWindows : program;
}

// The last line a child printed before it failed: batch mode's own notice of what went wrong.
QString LastLineOf(const QString& file) {
    const QStringList lines = QString::fromUtf8(ReadFileBounded(file).Bytes).split(u'\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

}  // namespace

TChildCopyBuild::TChildCopyBuild(TDeck& deck, TBuildRun& run, TLog& log)
    : FDeck(deck), FRun(run), FLog(log), FResults(ResultFolderTemplate()) {}

TChildCopyBuild::~TChildCopyBuild() { StopChildren(); }

void TChildCopyBuild::Run(const std::function<void()>& beforeChildren) {
    const QString script = ScriptForChildren();
    if (script.isEmpty()) {
        Fail(QStringLiteral("The cards were not built: child copies need the script saved in a file"));
        return;
    }
    if (!FResults.isValid()) {
        Fail(QStringLiteral("The cards were not built: no temporary folder for child copies: ") + FResults.errorString());
        return;
    }
    FResultBase = QDir(FResults.path()).filePath(QFileInfo(script).completeBaseName());
    FDigits = int(QString::number(FDeck.Cards().CardCount).size());
    FMostCardFileBytes = MostChildCardFileBytes(LargestCardSize(FDeck));
    if (beforeChildren) beforeChildren();
    if (IsCancelled()) return;
    StartChildren(script);
    for (TChild& child : FChildren) {
        if (!WaitFor(child)) {
            StopChildren();
            return;
        }
        LoadEndedChildren();
        Collect(child);
    }
}

QString TChildCopyBuild::ScriptForChildren() const {
    for (const QString& candidate : {FDeck.Document().ThreadScriptFile, FDeck.Document().FileName})
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile()) return candidate;
    return {};
}

// From the last range to the first, so that the first cards, which are taken first, are drawn
// by the child that started last and has the least left to do when its turn comes.
void TChildCopyBuild::StartChildren(const QString& script) {
    const QStringList ranges = SplitCardRange(FDeck.Cards().CardCount, FDeck.Flow().Threads);
    FChildren.resize(std::size_t(ranges.size()));
    for (qsizetype index = ranges.size() - 1; index >= 0; --index) {
        TChild& child = FChildren[std::size_t(index)];
        child.Number = int(index + 1);
        child.Range = ranges[index];
        std::tie(child.FirstCard, child.LastCard) = RangeBounds(child.Range);
        StartChild(child, script, int(index + 1));
    }
}

void TChildCopyBuild::StartChild(TChild& child, const QString& script, int sideBySide) {
    TChildBuildCommand command;
    command.Script = script;
    command.ScriptFolder = QFileInfo(FDeck.Document().FileName.isEmpty() ? script : FDeck.Document().FileName).absolutePath();
    command.ResultFolder = FResults.path() + u'/';
    command.Number = child.Number;
    command.Range = child.Range;
    command.Presets = PresetSwitches(FDeck.Run().Settings);
    command.LinkedCards = FDeck.Cards().LinkedCardCount;
    command.Dpi = FDeck.Geometry().Dpi;
    command.Oversample = FDeck.Geometry().Oversample;
    child.ErrorFile = QDir(FResults.path()).filePath(QStringLiteral("child%1.log").arg(child.Number));
    child.Process = std::make_unique<QProcess>();
    QProcess& process = *child.Process;
    process.setProgram(ChildExecutable(FDeck.Run().Settings.ChildProgram));
    process.setArguments(ChildBuildArguments(command));
    process.setWorkingDirectory(command.ScriptFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(child.ErrorFile);
    if (FDeck.Run().Settings.ChildProgram.isEmpty()) return;
    child.Budget = std::make_unique<TChildBuildBudget>(FDeck.Run(), TChildCopy::DeckPart, sideBySide);
    child.NotStarted = child.Budget->Failure();
    if (!child.NotStarted.isEmpty()) return;
    process.setProcessEnvironment(EnvironmentWith(child.Budget->Environment()));
    process.start();
}

bool TChildCopyBuild::WaitFor(TChild& child) {
    TProcessWait wait;
    wait.IsCancelled = [this] {
        LoadEndedChildren();
        return IsCancelled();
    };
    wait.SliceMs = WaitSliceMs;
    return !WaitForEnd(*child.Process, wait) && !IsCancelled();
}

void TChildCopyBuild::LoadEndedChildren() {
    for (TChild& child : FChildren)
        if (!child.Ended && child.Process && child.Process->waitForFinished(0)) child.Ended = true;
    LoadAhead();
}

void TChildCopyBuild::LoadAhead() {
    for (TChild& child : FChildren)
        if (child.Ended && !StartLoading(child)) return;
}

// Each card file is read on the pool: the memory for the cards the store keeps is new to this
// process, and taking it one card after another was most of the time spent here. The files read
// and not yet stored stay within a budget, so that a child's large files cannot take the memory.
bool TChildCopyBuild::StartLoading(TChild& child) {
    for (int card = child.FirstCard + int(child.Cards.size()); card <= child.LastCard; ++card) {
        const QString fileName = ResultFile(card);
        const qint64 size = std::min(QFileInfo(fileName).size(), FMostCardFileBytes);
        if (FHeldAhead > 0 && FHeldAhead + size > MostBytesReadAhead) return false;
        auto load = std::make_shared<std::packaged_task<std::optional<TChildCard>()>>(
            [fileName, mostBytes = FMostCardFileBytes] { return LoadCardFile(fileName, mostBytes); });
        child.Cards.push_back(load->get_future());
        child.Held.push_back(size);
        FHeldAhead += size;
        QThreadPool::globalInstance()->start([load] { (*load)(); });
    }
    return true;
}

// A card whose file nobody started reading is read here; none after it is read ahead.
std::optional<TChildCard> TChildCopyBuild::TakeCard(TChild& child, int card) {
    const std::size_t index = std::size_t(card - child.FirstCard);
    if (index >= child.Cards.size()) {
        child.Cards.resize(index + 1);
        child.Held.resize(index + 1, 0);
        return LoadCardFile(ResultFile(card), FMostCardFileBytes);
    }
    FHeldAhead -= child.Held[index];
    child.Held[index] = 0;
    return child.Cards[index].valid() ? child.Cards[index].get() : std::nullopt;
}

// The window's Cancel is seen only while its messages are processed.
bool TChildCopyBuild::IsCancelled() const {
    if (IBuildProgress* progress = FRun.Roles.Progress) progress->ProcessMessages();
    const IRunModule* module = FDeck.Run().Module;
    return module && !module->Running();
}

void TChildCopyBuild::StopChildren() {
    for (TChild& child : FChildren) {
        for (const std::future<std::optional<TChildCard>>& card : child.Cards)
            if (card.valid()) card.wait();
        if (!child.Process || child.Process->state() == QProcess::NotRunning) continue;
        child.Process->kill();
        child.Process->waitForFinished(-1);
    }
}

// Every card of the range gets its record; one whose file is missing keeps no image and is named.
// A child that handed back every card and ended with batch mode's status of a run that fell short
// (a line a limit refused, an output of its lines not written) leaves its cards in the deck, and
// the build falls short with it.
void TChildCopyBuild::Collect(TChild& child) {
    CountBuilds(child);
    const QString failure = FailureOf(child);
    const bool fellShort = !failure.isEmpty() && EndedShort(*child.Process);
    const QString failed = QStringLiteral("Child copy %1 (cards %2) failed: %3").arg(child.Number).arg(child.Range, failure);
    if (!failure.isEmpty() && !fellShort) Fail(failed);
    child.Ended = true;
    QStringList unwritten;
    QString notTaken;
    for (int card = child.FirstCard; card <= child.LastCard; ++card)
        if (!CollectCard(child, card, notTaken)) unwritten.append(QString::number(card));
    if (!notTaken.isEmpty())
        Fail(QStringLiteral("Child copy %1 (cards %2) failed: %3").arg(child.Number).arg(child.Range, notTaken));
    if (!unwritten.isEmpty()) {
        if (fellShort) Fail(failed);
        Fail(QStringLiteral("Child copy %1 (cards %2) left cards without an image: %3")
                 .arg(child.Number)
                 .arg(child.Range, unwritten.join(QStringLiteral(", "))));
    } else if (fellShort) {
        FLog.AddMessage(QStringLiteral("Child copy %1 (cards %2) fell short: %3").arg(child.Number).arg(child.Range, failure));
        ++FRun.UnwrittenOutputs;
    }
}

// A card that cannot be taken (no memory for its file or for the store) is one without an image,
// and the build fails naming it, rather than ending the program.
bool TChildCopyBuild::CollectCard(TChild& child, int card, QString& failure) {
    try {
        LoadAhead();
        return StoreCard(card, TakeCard(child, card));
    } catch (const std::exception& error) {
        if (failure.isEmpty()) failure = QStringLiteral("card %1 not taken: %2").arg(card).arg(ExceptionText(error));
        return false;
    }
}

bool TChildCopyBuild::EndedShort(const QProcess& process) {
    return process.error() != QProcess::FailedToStart && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == ChildFellShortStatus;
}

// What the child reported starting joins the run's count of child builds.
void TChildCopyBuild::CountBuilds(TChild& child) {
    if (!child.Budget) return;
    const bool started = child.NotStarted.isEmpty() && child.Process->error() != QProcess::FailedToStart;
    if (const TFileResult counted = child.Budget->Count(started); !counted)
        Fail(QStringLiteral("Child copy %1 (cards %2) failed: %3").arg(child.Number).arg(child.Range, counted.Reason()));
}

QString TChildCopyBuild::FailureOf(const TChild& child) const {
    const QProcess& process = *child.Process;
    if (process.program().isEmpty()) return QStringLiteral("no program to run");
    if (!child.NotStarted.isEmpty()) return QStringLiteral("not started: ") + child.NotStarted;
    if (process.error() == QProcess::FailedToStart) return QStringLiteral("not started: ") + process.errorString();
    QString failure;
    if (process.exitStatus() == QProcess::CrashExit) failure = QStringLiteral("it crashed");
    else if (process.exitCode() != 0) failure = QStringLiteral("exit code %1").arg(process.exitCode());
    if (failure.isEmpty()) return failure;
    const QString said = LastLineOf(child.ErrorFile);
    return said.isEmpty() ? failure : failure + QStringLiteral(": ") + said;
}

QString TChildCopyBuild::ResultFile(int card) const { return ChildCardFileName(FResultBase, card, FDigits); }

// The card goes into the store as the child compressed it, and its PNG rows join the kept ones,
// so that nothing is decoded or compressed again here. A card the child handed back without an
// image gets its record as the child's build left it: left out by choice, or failed.
bool TChildCopyBuild::StoreCard(int card, const std::optional<TChildCard>& handed) {
    TDMData& store = FDeck.CardStore();
    if (handed) TakeHandover(handed->Handover);
    if (handed && !handed->CardBytes.isEmpty()) {
        store.StoreCardBytes(card, handed->CardBytes, FRun.KeepStore);
        for (const TCardRowsVariant& variant : handed->Rows)
            store.KeptRows().Add(handed->CardBytes, variant.Options, variant.Rows);
    } else {
        if (!(FRun.KeepStore && store.LocateCard(card)) && store.AppendCard(card)) store.PostCard();
        if (handed && handed->LeftOut) store.LeaveCardOut(card);
    }
    if (FRun.ShowsProgress)
        FRun.Roles.Progress->SetProgress(TProgressBar::Card, card, std::max(FDeck.Cards().CardCount, 0));
    return handed.has_value();
}

// The files written after the build take the image-file settings the last card left, as when
// this process draws the cards; the card's LOG lines reach their files here, in card order.
void TChildCopyBuild::TakeHandover(const TCardHandover& handover) {
    FDeck.CardState().ImageOutput = handover.ImageOutput;
    for (const TCardFileLine& line : handover.FileLines) WriteCardFileLine(line, FLog);
}

void TChildCopyBuild::Fail(const QString& message) {
    FLog.AddMessage(message);
    FRun.Interrupted = true;
}

}  // namespace tavomir
