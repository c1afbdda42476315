// TChildCopyBuild: a THREADS build, whose cards child copies of the program draw side by side,
// one range each, while this process takes their images into the card store in card order.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "deck/ChildBuildChain.h"
#include "output/ChildCardFiles.h"

namespace tavomir {

class TDeck;
class TLog;
struct TBuildRun;

class TChildCopyBuild {
public:
    TChildCopyBuild(TDeck& deck, TBuildRun& run, TLog& log);
    // Children still running (after Cancel, or when the run is left early) are stopped.
    ~TChildCopyBuild();
    TChildCopyBuild(const TChildCopyBuild&) = delete;
    TChildCopyBuild& operator=(const TChildCopyBuild&) = delete;

    // Starts one child per range. The card files of each child that has ended are read on the
    // thread pool at once, while other children still run; the cards go into the store in card
    // order. A child that failed or left a card without an image is logged, and the run is
    // marked interrupted; Cancel stops every child. beforeChildren, when given, runs once the
    // children can be started, just before the first of them is.
    void Run(const std::function<void()>& beforeChildren = {});

private:
    struct TChild {
        int Number = 0;
        int FirstCard = 0;
        int LastCard = 0;
        QString Range;
        QString ErrorFile;  // what the child printed on its standard error
        std::unique_ptr<QProcess> Process;
        // Its share of the run's budget of child builds, for the IMAGECREATE pictures it makes;
        // why it was not started when the run could not tell its own parent of the share.
        std::unique_ptr<TChildBuildBudget> Budget;
        QString NotStarted;
        // From the range's first card on, one per card whose file is read on the pool once the
        // child has ended (removed when read), and what it holds of the loads' budget; a card
        // read on the build's thread has no future.
        std::vector<std::future<std::optional<TChildCard>>> Cards;
        std::vector<qint64> Held;
        bool Ended = false;  // its card files may be read
    };

    // The file the children read: the thread script, else the deck's own file; empty when
    // neither exists.
    QString ScriptForChildren() const;
    void StartChildren(const QString& script);
    // sideBySide: the children still to start, this one included, which share what is left of the
    // run's budget of child builds.
    void StartChild(TChild& child, const QString& script, int sideBySide);
    // False when the user cancelled while waiting. Children that end meanwhile start loading.
    bool WaitFor(TChild& child);
    // Starts reading the card files of the children that have ended, in card order, while the
    // files read ahead of the store stay within their budget.
    void LoadEndedChildren();
    void LoadAhead();
    // False when the budget stopped it before the child's last card.
    bool StartLoading(TChild& child);
    // The card's file as the pool read it, or read now; nullopt when it is missing, damaged or
    // larger than the deck's card allows.
    std::optional<TChildCard> TakeCard(TChild& child, int card);
    bool IsCancelled() const;
    // Stops the running children and waits for the card files being read.
    void StopChildren();
    void Collect(TChild& child);
    // False when the card could not be taken (no file for it, or no memory for it).
    bool CollectCard(TChild& child, int card, QString& failure);
    void CountBuilds(TChild& child);
    // Why the child did not end well; empty when it did.
    QString FailureOf(const TChild& child) const;
    // The child ended with the status of a run whose lines or outputs fell short.
    static bool EndedShort(const QProcess& process);
    QString ResultFile(int card) const;
    // False when the child left no card file for it: the card then has a record without image.
    bool StoreCard(int card, const std::optional<TChildCard>& handed);
    void TakeHandover(const TCardHandover& handover);
    void Fail(const QString& message);

    TDeck& FDeck;
    TBuildRun& FRun;
    TLog& FLog;
    QTemporaryDir FResults;
    QString FResultBase;  // the result folder and the script's name: the cards' files add "_" and the number
    int FDigits = 1;
    qint64 FMostCardFileBytes = 0;  // by the deck's card size
    qint64 FHeldAhead = 0;          // the files read ahead of the store, by their sizes
    std::vector<TChild> FChildren;
};

}  // namespace tavomir
