// TSectionSwitches: the check marks of the sections list written into the script.
#include "output/TSectionSwitches.h"

#include "deck/SectionScriptLines.h"
#include "deck/host/TSectionList.h"
#include "output/ISectionCycleHost.h"

namespace tavomir {

// The section's own switch is written first; the others follow only when it was switched on and
// has DisableOthers. They go through WriteSwitch, so their own flags set off no further changes.
void TSectionSwitches::SetChecked(int index, bool checked) {
    if (index < 0 || index >= FList.Count()) return;
    WriteSwitch(index, checked);
    if (!checked || !FList.Item(index).DisableOthers) return;
    for (int other = 0; other < FList.Count(); ++other)
        if (other != index && !FList.Item(other).NoCycle) WriteSwitch(other, false);
}

// Sections with NoCycle are switched too, and DisableOthers has no effect here, so all can be on
// together.
void TSectionSwitches::SetAll(bool checked) {
    for (int index = 0; index < FList.Count(); ++index) WriteSwitch(index, checked);
}

void TSectionSwitches::WriteSwitch(int index, bool on) {
    if (index < 0 || index >= FList.Count()) return;
    FList.SetChecked(index, on);
    WriteSwitchIntoScript(FHost, FList.Item(index).Name, on, FUpperCase);
}

void TSectionSwitches::WriteSwitchIntoScript(ISectionScriptHost& host, const QString& name, bool on, bool upperCase) {
    const QStringList lines = host.ScriptLines();
    for (const int lineIndex : FindSectionLines(lines, name, host.CommentStyle())) {
        const std::optional<QString> rewritten = SectionLineWithSwitch(lines[lineIndex], name, on, upperCase);
        // Lines that yield no rewritten text, or the same text, are left alone, so the host is
        // asked to replace only lines that differ.
        if (rewritten && *rewritten != lines[lineIndex]) host.ReplaceScriptLine(lineIndex, *rewritten);
    }
}

}  // namespace tavomir
