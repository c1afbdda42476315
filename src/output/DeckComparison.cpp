// COMPARE: the cards whose images differ between an older script and the current text.
#include "deck/BuildCancelWait.h"
#include "output/DeckComparison.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <map>

#include "render/TBuildSteps.h"
#include "deck/ChildBuildChain.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "output/ChildCopies.h"
#include "platform/Checksums.h"
#include "platform/SystemHelpers.h"
#include "platform/TempFiles.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/SmallHelpers.h"

namespace tavomir {

namespace {

// The folders and the copy file of one comparison, removed with whatever the copies left in them.
class TComparisonFiles {
public:
    TComparisonFiles() = default;
    ~TComparisonFiles() {
        for (const QString& folder : FFolders) QDir(folder).removeRecursively();
        if (!FCopyFile.isEmpty()) QFile::remove(FCopyFile);
    }
    TComparisonFiles(const TComparisonFiles&) = delete;
    TComparisonFiles& operator=(const TComparisonFiles&) = delete;

    // The temporary folder, the number and the stamp, with a trailing "/"; empty when it could
    // not be made or a folder of that name was there already.
    QString MakeFolder(const QString& number, const QString& stamp) {
        const QString temp = GetTempFolder();
        const QString folder = temp + number + stamp;
        if (temp.isEmpty() || !QDir().mkdir(folder)) return {};
        FFolders.append(folder);
        return folder + u'/';
    }

    // The text as UTF-8 under the stamp and the script's file name, in a file no one had yet.
    QString WriteCopyFile(const QString& stamp, const QString& scriptName, const QString& text) {
        const QString temp = GetTempFolder();
        if (temp.isEmpty()) return {};
        QFile copy(temp + stamp + (scriptName.isEmpty() ? QStringLiteral("temp.txt") : scriptName));
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return {};
        FCopyFile = copy.fileName();
        const QByteArray bytes = text.toUtf8();
        if (copy.write(bytes) != bytes.size() || !copy.flush()) return {};
        return FCopyFile;
    }

private:
    QStringList FFolders;
    QString FCopyFile;
};

// A hidden child copy that draws the script's cards as PNG files into the folder; why it did not,
// empty when it did. The script folder gives a copy file the relative names of its original.
QString DrawInChildCopy(TDeck& deck, IBuildProgress* progress, const QString& script, const QString& scriptFolder,
                        const QString& folder, int number) {
    TProcessCommand command;
    command.Program = deck.Run().Settings.ChildProgram;
    if (command.Program.isEmpty()) return QStringLiteral("no program to run");
    command.Arguments = {script, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + folder,
                         QStringLiteral("/ID=") + QString::number(number)};
    if (!scriptFolder.isEmpty()) command.Arguments.append(QStringLiteral("/SCRIPTFOLDER=") + scriptFolder);
    command.Arguments.append(QStringLiteral("/NOINISAVE"));
    // The copy's IMAGECREATE pictures are child builds of this run's.
    TChildBuildBudget budget(deck.Run(), TChildCopy::DeckPart);
    if (!budget.Failure().isEmpty()) return budget.Failure();
    command.Environment = budget.Environment();
    const TProcessResult result = RunAndWait(command, BuildCancelWait(deck, progress));
    if (const TFileResult counted = budget.Count(result.Outcome != TProcessOutcome::NotStarted); !counted)
        return counted.Reason();
    if (result.Outcome == TProcessOutcome::Cancelled) return QStringLiteral("cancelled");
    if (!result.Succeeded()) return ChildFailure(result);
    if (ListFilesByExt(folder, QStringLiteral(".png")).isEmpty()) return QStringLiteral("no card image written");
    return {};
}

QString CopyFailure(const QString& which, const QString& failure) {
    return failure.isEmpty() ? failure : QStringLiteral("the copy of the %1 script: %2").arg(which, failure);
}

}  // namespace

int CardNumberFromImageName(const QString& name) {
    const qsizetype underscore = name.lastIndexOf(u'_');
    if (underscore < 0) return 0;
    const qsizetype extension = name.indexOf(QStringLiteral(".png"), underscore + 1);
    if (extension < 0) return 0;
    bool isNumber = false;
    const int number = name.mid(underscore + 1, extension - underscore - 1).toInt(&isNumber);
    return isNumber ? number : 0;
}

QString DifferingCards(const QStringList& olderFiles, const QStringList& currentFiles) {
    std::multimap<int, std::uint32_t> olderCards;
    for (const QString& file : olderFiles)
        olderCards.emplace(CardNumberFromImageName(QFileInfo(file).fileName()), FileCrc32(file));
    QStringList differing;
    for (const QString& file : currentFiles) {
        const int card = CardNumberFromImageName(QFileInfo(file).fileName());
        const std::uint32_t crc = FileCrc32(file);
        const auto [first, last] = olderCards.equal_range(card);
        bool matched = false;
        for (auto older = first; older != last && !matched; ++older) matched = older->second == crc;
        if (!matched) differing.append(QString::number(card));
    }
    return CompactRange(differing.join(u','));
}

TComparison CompareScriptVersions(TDeck& deck, const QString& olderScript, const QString& currentText,
                                  IBuildProgress* progress) {
    TComparisonFiles files;
    const QString olderFolder = files.MakeFolder(QStringLiteral("1"), TimeStampText());
    if (olderFolder.isEmpty()) return {{}, QStringLiteral("no temporary folder")};
    const QString olderFile = QFileInfo(olderScript).absoluteFilePath();
    if (const QString failure = DrawInChildCopy(deck, progress, olderFile, {}, olderFolder, 1); !failure.isEmpty())
        return {{}, CopyFailure(QStringLiteral("older"), failure)};
    // Taken after the first copy has ended, so that the second one's names differ from the first's.
    const QString stamp = TimeStampText();
    const QString& scriptName = deck.Document().FileName;
    const QString copyFile = files.WriteCopyFile(stamp, QFileInfo(scriptName).fileName(), currentText);
    const QString currentFolder = files.MakeFolder(QStringLiteral("2"), stamp);
    if (copyFile.isEmpty() || currentFolder.isEmpty()) return {{}, QStringLiteral("no temporary copy of the script")};
    const QString scriptFolder = scriptName.isEmpty() ? QString() : QFileInfo(scriptName).absolutePath();
    if (const QString failure = DrawInChildCopy(deck, progress, copyFile, scriptFolder, currentFolder, 2);
        !failure.isEmpty())
        return {{}, CopyFailure(QStringLiteral("current"), failure)};
    return {DifferingCards(ListFilesByExt(olderFolder, QStringLiteral(".png")),
                           ListFilesByExt(currentFolder, QStringLiteral(".png"))),
            {}};
}

void AddDeckComparison(TBuildSteps& steps, TLog& log) {
    steps.ComparePrintRange = [&log](TDeck& deck, TBuildRun& run) {
        const TDeckCards& cards = deck.Cards();
        if (run.IsChildCopy || !cards.PrintCompare || cards.CompareScript.isEmpty()) return;
        // The current text is the one the validation of this build was given.
        const TComparison comparison =
            CompareScriptVersions(deck, cards.CompareScript, deck.Run().ScriptText, run.Roles.Progress);
        // A comparison that could not be made prints every card: a failed copy is no proof that
        // nothing changed.
        if (comparison.Failed())
            log.AddMessage(QStringLiteral("COMPARE failed (%1), printing full deck").arg(comparison.Failure));
        else if (comparison.Range.isEmpty())
            log.AddMessage(QStringLiteral("COMPARE: no difference, printing full deck"));
        else
            log.AddMessage(QStringLiteral("COMPARE: printing range ") + comparison.Range);
        deck.CardStore().SetPrintRange(comparison.Range);
    };
}

}  // namespace tavomir
