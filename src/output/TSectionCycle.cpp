// TSectionCycle: building the sections of a script one at a time.
#include "output/TSectionCycle.h"

#include <QDir>
#include <QFileInfo>

#include "output/ISectionCycleHost.h"
#include "output/TSectionSwitches.h"
#include "platform/PdfMerge.h"

namespace tavomir {

namespace {

// Clears the deck's cycle-build flag however the cycle ends.
class TCycleRunning {
public:
    explicit TCycleRunning(ISectionCycleHost& host) : FHost(host) { FHost.SetCycleBuildRunning(true); }
    ~TCycleRunning() { FHost.SetCycleBuildRunning(false); }
    TCycleRunning(const TCycleRunning&) = delete;
    TCycleRunning& operator=(const TCycleRunning&) = delete;

private:
    ISectionCycleHost& FHost;
};

}  // namespace

void TSectionCycle::Run() {
    FHost.ClearSavedFiles();
    {
        const TCycleRunning running(FHost);
        // Each validation lists the sections again: the cycle works on the list as it was.
        const std::vector<TSectionItem> sections = FList.Items();
        const QStringList linesBefore = FHost.ScriptLines();
        for (std::size_t alone = 0; alone < sections.size(); ++alone)
            if (!sections[alone].NoCycle) BuildAlone(sections, alone);
        // The lines go back as they were written, not as the switches would write them.
        const QStringList linesAfter = FHost.ScriptLines();
        for (int line = 0; line < linesBefore.size() && line < linesAfter.size(); ++line)
            if (linesAfter[line] != linesBefore[line]) FHost.ReplaceScriptLine(line, linesBefore[line]);
        FList.Clear();
        for (const TSectionItem& section : sections) {
            const int index = FList.Add(section.Name, section.NoCycle, section.LoopCount, section.DisableOthers);
            FList.SetChecked(index, section.Checked);
        }
    }
    if (FOptions.MergePdf && !FHost.SavedFiles().isEmpty()) MergeSavedPdfs();
}

// The section on and every other one without N off, then its builds. The names come from the
// list as the cycle found it: a validation that stopped half-way lists fewer sections.
void TSectionCycle::BuildAlone(const std::vector<TSectionItem>& sections, std::size_t alone) {
    for (std::size_t other = 0; other < sections.size(); ++other) {
        if (other != alone && sections[other].NoCycle) continue;
        const bool on = other == alone;
        FList.SetChecked(FList.IndexOf(sections[other].Name), on);
        TSectionSwitches::WriteSwitchIntoScript(FHost, sections[other].Name, on, FOptions.UpperCase);
    }
    for (int repetition = 1; repetition <= sections[alone].LoopCount; ++repetition) {
        FHost.SetSectionCycle(repetition);
        FHost.ValidateAndBuild();
    }
}

QString TSectionCycle::MergeTarget(const QString& scriptFileName, const QString& workFolder) {
    if (scriptFileName.isEmpty()) return QDir(workFolder).filePath(QStringLiteral("deck.pdf"));
    const QFileInfo script(scriptFileName);
    return script.dir().filePath(script.completeBaseName() + QStringLiteral(".pdf"));
}

void TSectionCycle::MergeSavedPdfs() {
    const QString target = MergeTarget(FHost.ScriptFileName(), FHost.WorkFolder());
    const TFileResult merged = MergePdfDocuments(FHost.SavedFiles(), target);
    if (merged) return;
    if (merged.IsCancelled()) return;
    FHost.ShowMessage(QStringLiteral("Unable to create <%1>\nPlease check if the file is already open in your PDF Viewer\n%2")
                          .arg(target, merged.Reason()));
}

}  // namespace tavomir
