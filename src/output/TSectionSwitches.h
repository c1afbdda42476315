// TSectionSwitches: turning listed sections on and off, with the SECTION lines of the script kept
// in step with the check marks.
#pragma once

#include <QString>

namespace tavomir {

class ISectionScriptHost;
class TSectionList;

class TSectionSwitches {
public:
    // upperCase: "SECTION" and "ON"/"OFF" are written in upper case, else in lower case.
    TSectionSwitches(TSectionList& list, ISectionScriptHost& host, bool upperCase)
        : FList(list), FHost(host), FUpperCase(upperCase) {}

    // The user's check or uncheck: the switch goes into the script; a section with the O flag
    // switched on switches off every other section without the N flag.
    void SetChecked(int index, bool checked);
    // "Enable all" and "Disable all".
    void SetAll(bool checked);
    // Checks or unchecks the item and writes its switch into every SECTION line of the section
    // that has 2 to 4 parameters.
    void WriteSwitch(int index, bool on);
    // Writes the switch into every SECTION line of the named section that has 2 to 4 parameters.
    static void WriteSwitchIntoScript(ISectionScriptHost& host, const QString& name, bool on, bool upperCase);

private:
    TSectionList& FList;
    ISectionScriptHost& FHost;
    bool FUpperCase;
};

}  // namespace tavomir
