// TCommandLine: what the program's command line asks for (the script, the actions in their
// order, the switches and the presets), read without acting on any of it.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "vocabulary/Vocabulary.h"

namespace tavomir {

class TDMBase;

// A preset of a label "[NAME]" or a section "(NAME)" as given: the name with its brackets.
struct TCommandPreset {
    QString Name;
    QString Value;
};

struct TCommandLine {
    static constexpr std::uint8_t NoListKind = 255;

    // The full path of the script; empty when no argument named an existing file.
    QString Script;
    // Arguments that are neither a switch, a preset nor an existing file: a mistyped script
    // name, or a switch this program does not know.
    QStringList MissingFiles;
    std::vector<TCommandAction> Actions;
    bool CycleBuild = false;
    bool List = false;
    std::uint8_t ListKind = NoListKind;
    QString Range;
    QString OutputFolder;
    QString OutputFileName;
    bool OutputGiven = false;
    QString ExportFile;
    int Dpi = 0;
    double Oversample = 1;
    QString NameKey;
    QString PngTransparency;
    QString InstanceId;
    // "/SCRIPTFOLDER=": the folder whose files the script's relative names mean, when the script
    // given is a copy kept elsewhere (the thread script of a THREADS build); empty for the
    // script's own folder.
    QString ScriptFolder;
    // "/PARENTSCRIPT=", once per script whose TAVOMIR line started this copy, outermost first: how
    // deep the child builds nest, and which scripts they came through.
    QStringList ParentScripts;
    // "/CREATECARDS": the built cards go back to the parent of a THREADS build as card files.
    bool ChildCards = false;
    // "/LINKEDCARDS=": the card count the parent's links gave, for such a child only.
    int LinkedCards = 0;
    bool AutoMono = false;
    bool AutoColor = false;
    bool AutoInverse = false;
    bool NoPdfDialog = false;
    bool NoIniSave = false;
    // The image files of a script of a list are numbered 1, 2, ... rather than by card number
    // when the list's "Filename number" says so.
    bool ImagesNumberedByCount = false;
    std::vector<TCommandPreset> LabelPresets;
    std::vector<TCommandPreset> SectionPresets;

    bool HasAction() const { return !Actions.empty(); }
};

// The arguments after the program's name, in order. Switches are compared in upper case; an
// argument that is no switch and names an existing file is the script, even when it begins
// with "/" as every absolute path does.
TCommandLine ParseCommandLine(const QStringList& arguments);
// A run without a user: an action switch, a script list or an automatic layout. A script with
// none of them, or no script at all, is for the windows, which load it into the current tab.
bool IsBatchRun(const TCommandLine& commandLine);
// The switches that change the settings at once (the ini file, the PDF progress, the child's
// instance tag, the label and section presets), for a batch run and the windows alike.
void ApplySettingSwitches(const TCommandLine& commandLine, TDMBase& settings);

}  // namespace tavomir
