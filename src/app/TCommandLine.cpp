// TCommandLine: reading the program's command line.
#include "app/TCommandLine.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

#include "deck/TDMBase.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Turns the arguments into one TCommandLine record and later copies part of that record into the
// settings. ParseCommandLine offers each argument to ReadExactSwitch, then to ReadPrefixedSwitch,
// and only then asks the disk whether it names a file; what is left is read as a preset or goes to
// MissingFiles. The readers fill the same record in place, so a later switch replaces an earlier
// value of the same field, while actions and presets pile up in the order given. No action is run
// here: IsBatchRun and ApplySettingSwitches only read the finished record.
struct TActionSwitch {
    const char16_t* Name;
    TCommandAction Action;
    std::uint8_t ListKind;
};

// Marks the rows that leave ListKind alone. It equals the field's initial value, so a run with
// none but such switches ends with NoListKind.
constexpr std::uint8_t KeepListKind = TCommandLine::NoListKind;

// The 13 must follow the number of rows: a larger one would leave rows with a null name, which an
// empty argument would match.
constexpr std::array<TActionSwitch, 13> ActionSwitches{{
    {u"/EXEC", TCommandAction::ACTION_EXEC, KeepListKind},
    {u"/CYCLEBUILD", TCommandAction::ACTION_EXEC, KeepListKind},
    {u"/CREATEBMP", TCommandAction::ACTION_CREATEBMP, 0},
    {u"/CREATEJPG", TCommandAction::ACTION_CREATEJPG, 1},
    {u"/CREATEPNG", TCommandAction::ACTION_CREATEPNG, 2},
    {u"/CREATEGIF", TCommandAction::ACTION_CREATEGIF, 3},
    {u"/CREATEGIFA", TCommandAction::ACTION_CREATEGIFA, 3},
    {u"/CREATETIF", TCommandAction::ACTION_CREATETIF, 4},
    {u"/CREATETIFCMYK", TCommandAction::ACTION_CREATETIFCMYK, 5},
    {u"/CREATEPDF", TCommandAction::ACTION_CREATEPDF, 6},
    {u"/CREATEPDFA", TCommandAction::ACTION_CREATEPDFA, 7},
    {u"/PRINT", TCommandAction::ACTION_PRINT, 8},
    {u"/SAVECANVAS", TCommandAction::ACTION_CANVAS, KeepListKind},
}};

// switch -> "/EXEC" | "/CYCLEBUILD" | "/CREATE" kind | "/PRINT" | "/SAVECANVAS" | "/LIST"
//         | "/NOPDFDIAG" | "/NOINISAVE" | "/CREATECARDS"
bool ReadExactSwitch(const QString& upper, TCommandLine& commandLine) {
    // Whole names are compared, so the order of the rows does not matter: "/CREATEPDFA" is not
    // caught by "/CREATEPDF".
    for (const TActionSwitch& entry : ActionSwitches) {
        if (upper != QStringView(entry.Name)) continue;
        commandLine.Actions.push_back(entry.Action);
        // The last switch with a kind wins, though every action is kept: "/CREATEPNG /CREATEPDF
        // /EXEC" queues three actions and ends with ListKind 6.
        if (entry.ListKind != KeepListKind) commandLine.ListKind = entry.ListKind;
        // "/CYCLEBUILD" queues the same action as "/EXEC"; this flag alone tells them apart.
        if (upper == u"/CYCLEBUILD") commandLine.CycleBuild = true;
        return true;
    }
    if (upper == u"/LIST") commandLine.List = true;
    else if (upper == u"/CREATECARDS") {
        // Queues the build itself, so "/CREATECARDS" makes a batch run without "/EXEC" beside it.
        commandLine.Actions.push_back(TCommandAction::ACTION_EXEC);
        commandLine.ChildCards = true;
    }
    else if (upper == u"/NOPDFDIAG") commandLine.NoPdfDialog = true;
    else if (upper == u"/NOINISAVE") commandLine.NoIniSave = true;
    else return false;
    return true;
}

// "/OUTPUT=" path: the folder part becomes the output folder, the rest the output file name.
void ReadOutput(const QString& value, TCommandLine& commandLine) {
    const QString path = CleanFilePath(value);
    // The slash stays with the folder: a cleaned path "out/cards.pdf" gives "out/" and
    // "cards.pdf". Without a slash the index is -1, so the folder is empty and mid(0) takes the
    // whole path as the name.
    const qsizetype slash = path.lastIndexOf(u'/');
    commandLine.OutputFolder = slash < 0 ? QString() : path.left(slash + 1);
    commandLine.OutputFileName = path.mid(slash + 1);
    // Tells a switch whose folder and name both came out empty from no switch at all.
    commandLine.OutputGiven = true;
}

// A save that is missing or no regular file is the export's to report, naming it.
void ReadExportFile(const QString& value, TCommandLine& commandLine) {
    const QString path = CleanFilePath(value);
    commandLine.ExportFile = path;
    commandLine.Actions.push_back(TCommandAction::ACTION_EXPORTTTS);
}

// prefixed -> "/RANGE=" text | "/OUTPUT=" path | "/EXPORTTTS=" path | "/DPI=" integer
//           | "/OVERSAMPLE=" real | "/NAME=" key | "/ID=" text | "/PNGTRANS=" entries
//           | "/SCRIPTFOLDER=" folder | "/PARENTSCRIPT=" script | "/LINKEDCARDS=" integer
//           | "/AUTOMONO" ... | "/AUTOCOLOR" ... | "/AUTOINV" ...
bool ReadPrefixedSwitch(const QString& argument, const QString& upper, TCommandLine& commandLine) {
    // Cuts the value from the argument as typed, so that paths keep their case; only the prefix is
    // compared in upper case.
    const auto valueAfter = [&](QStringView prefix) { return argument.mid(prefix.size()); };
    // The names up to "/LINKEDCARDS=" include the "=", so a bare "/RANGE" matches none of them.
    // The three "/AUTO" names have none, so whatever follows them is accepted and ignored.
    if (upper.startsWith(u"/RANGE=")) commandLine.Range = valueAfter(u"/RANGE=").toUpper().trimmed();
    else if (upper.startsWith(u"/OUTPUT=")) ReadOutput(valueAfter(u"/OUTPUT="), commandLine);
    else if (upper.startsWith(u"/EXPORTTTS=")) ReadExportFile(valueAfter(u"/EXPORTTTS="), commandLine);
    else if (upper.startsWith(u"/DPI=")) {
        bool isNumber = false;
        // toInt takes the whole text or fails: "300" gives 300, while "300dpi" and "-5" both end
        // as 0.
        const int dpi = valueAfter(u"/DPI=").toInt(&isNumber);
        // A resolution or factor of 0 or below would make bitmaps of no size: the script's stays.
        commandLine.Dpi = isNumber && dpi > 0 ? dpi : 0;
    } else if (upper.startsWith(u"/OVERSAMPLE=")) {
        double oversample = 1;
        const bool isNumber = TextToReal(valueAfter(u"/OVERSAMPLE="), oversample);
        // A bad value gives the neutral factor 1, even after an earlier valid switch.
        commandLine.Oversample = isNumber && oversample > 0 ? oversample : 1;
    } else if (upper.startsWith(u"/NAME=")) commandLine.NameKey = valueAfter(u"/NAME=").toUpper();
    else if (upper.startsWith(u"/ID=")) commandLine.InstanceId = valueAfter(u"/ID=").toUpper();
    else if (upper.startsWith(u"/PNGTRANS=")) commandLine.PngTransparency = valueAfter(u"/PNGTRANS=").toUpper();
    else if (upper.startsWith(u"/SCRIPTFOLDER=")) commandLine.ScriptFolder = CleanFilePath(valueAfter(u"/SCRIPTFOLDER="));
    else if (upper.startsWith(u"/PARENTSCRIPT=")) commandLine.ParentScripts.append(valueAfter(u"/PARENTSCRIPT="));
    else if (upper.startsWith(u"/LINKEDCARDS=")) commandLine.LinkedCards = std::max(0, valueAfter(u"/LINKEDCARDS=").toInt());
    else if (upper.startsWith(u"/AUTOMONO")) commandLine.AutoMono = true;
    else if (upper.startsWith(u"/AUTOCOLOR")) commandLine.AutoColor = true;
    else if (upper.startsWith(u"/AUTOINV")) commandLine.AutoInverse = true;
    else return false;
    return true;
}

bool IsBracketed(QStringView name, QChar open, QChar close) {
    // The length is tested first because front() and back() need a non-empty view, and "/=5"
    // arrives here with an empty name.
    return name.size() >= 2 && name.front() == open && name.back() == close;
}

// preset -> "/" "[" label "]" "=" value | "/" "(" section ")" "=" value
void ReadPreset(const QString& argument, TCommandLine& commandLine) {
    // The first "=" splits, so the value may hold more of them: "/[A]=x=y" gives the name "[A]"
    // and the value "x=y".
    const qsizetype equals = argument.indexOf(u'=');
    if (equals < 0) return;
    const QString name = argument.mid(1, equals - 1);
    const QString value = argument.mid(equals + 1);
    // The name is stored in upper case with its brackets; the value keeps its case.
    if (IsBracketed(name, u'[', u']')) commandLine.LabelPresets.push_back({name.toUpper(), value});
    else if (IsBracketed(name, u'(', u')')) commandLine.SectionPresets.push_back({name.toUpper(), value});
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine commandLine;
    for (const QString& argument : arguments) {
        const QString upper = argument.toUpper();
        if (ReadExactSwitch(upper, commandLine) || ReadPrefixedSwitch(argument, upper, commandLine)) continue;
        // The file test comes before the preset test because an absolute path also starts with "/"
        // and may contain "=". A folder does not count as a file, and the last existing file named
        // becomes the script.
        const QFileInfo file(argument);
        if (file.isFile()) commandLine.Script = QDir::cleanPath(file.absoluteFilePath());
        else if (argument.startsWith(u'/') && argument.contains(u'=')) ReadPreset(argument, commandLine);
        else commandLine.MissingFiles.append(argument);
    }
    return commandLine;
}

bool IsBatchRun(const TCommandLine& commandLine) {
    // "/CYCLEBUILD", "/CREATECARDS" and "/EXPORTTTS=" need no test of their own, since each queues
    // an action.
    return commandLine.HasAction() || commandLine.List || commandLine.AutoMono || commandLine.AutoColor ||
           commandLine.AutoInverse;
}

void ApplySettingSwitches(const TCommandLine& commandLine, TDMBase& settings) {
    // These switches work one way: when one is absent, the setting keeps the value it had.
    if (commandLine.NoIniSave) settings.SetNoIniSave(true);
    if (commandLine.NoPdfDialog) settings.SetShowPdfProgress(false);
    if (!commandLine.InstanceId.isEmpty()) settings.SetInstanceTag(commandLine.InstanceId);
    settings.SetParentScripts(commandLine.ParentScripts);
    // A count given without "/CREATECARDS" is not passed on.
    if (commandLine.ChildCards) settings.SetHandedLinkedCards(commandLine.LinkedCards);
    for (const TCommandPreset& preset : commandLine.LabelPresets) settings.AddLabelPreset(preset.Name, preset.Value);
    for (const TCommandPreset& preset : commandLine.SectionPresets) settings.AddSectionPreset(preset.Name, preset.Value);
}

}  // namespace tavomir
