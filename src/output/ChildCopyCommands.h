// The command lines of child copies of the program: the card ranges of a THREADS build, the
// argument vector of each of its children, the one a TAVOMIR line gives for a card, and the
// copies of the multi-process image save.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "platform/ProcessRunner.h"

namespace tavomir {

class TDeck;
struct TCardState;
struct TRunSettings;

// count range texts "first-last" over the cards 1..total: with q = total div count, range i
// (from 0) runs from q × i + 1 to q × (i + 1) and the last one ends at total. Never more ranges
// than cards, so that no child is given a range without a card; none for no card.
QStringList SplitCardRange(int total, int count);

// One child of a THREADS build: it builds its range of the script and writes each card as a
// numbered card file into the result folder (ChildCardFiles.h).
struct TChildBuildCommand {
    QString Script;        // the thread script, or the deck's own file
    QString ScriptFolder;  // the folder whose files the script's relative names mean
    QString ResultFolder;  // with a trailing "/"
    int Number = 1;        // 1-based, also the tag of the child's temporary files
    QString Range;
    QStringList Presets;   // the label and section preset switches the parent was given
    int LinkedCards = 0;   // the card count the parent's links gave: the child's lines hold rows
    // The resolution and oversampling the parent builds with ("/DPI=" and "/OVERSAMPLE=" of its
    // run, the low resolution of a quick build), which its lines alone do not give.
    int Dpi = 0;
    double Oversample = 1;
};

// One switch per argument and the script last; the child never writes the user's settings.
QStringList ChildBuildArguments(const TChildBuildCommand& command);

// The parent's own command-line presets as switches ("/[NAME]=value", "/(NAME)=value"), so that
// a child validates the script with the same labels and sections.
QStringList PresetSwitches(const TRunSettings& settings);

// What a TAVOMIR line asks of the card: the source script ("" when the line does nothing for
// it), whether the parent waits for it, and the child's arguments, the source first.
struct TTavomirCommand {
    QString Source;
    bool Wait = true;
    QStringList Arguments;
    // Why the line runs nothing though its card is in range (the script itself, a cycle, too
    // deep a chain of child builds, the run's budget of child builds spent); Source is empty then.
    QString Refusal;
    // The refusal is a limit of the program's (all but the script running itself).
    bool RefusedByLimit = false;
};

// TAVOMIR=source [, output [, path [, dpi [, oversample [, range [, label presets
//          [, section presets [, run range]]]]]]]]
// The line runs on the cards of its run range only ("0", the canvas pass, when none), and never
// runs the deck's own script, nor one that the chain of child builds came through. A source beginning with "*" is not waited for. Relative names
// (source and output path) mean the card's work folder.
TTavomirCommand ReadTavomirLine(const TDeck& deck, TCardState& state, const QString& parameters, int card);

// The multi-process image save: each copy builds its range of the script as saved and writes
// its cards' image files into the output folder under batch mode's names.
struct TImageSaveCopies {
    QString Script;
    QString OutputFolder;
    int ImageFormat = 0;  // the save dialog's choice: BMP, JPG, PNG, GIF, TIF, TIF (CMYK), PDF, PDF/A
    QString DpiText;      // empty: the script's own
    int Oversample = 1;
    int ProcessCount = 1;
};

// The batch switch of the save dialog's image format; "/CREATEBMP" for one it does not have.
QString ImageFormatSwitch(int imageFormat);

// One command per copy, run in the output folder: the format switch, "/DPI=" when a DPI is given,
// "/OVERSAMPLE=" when it is not 1, "/ID=", "/RANGE=", "/OUTPUT=", "/NOINISAVE" and the script.
std::vector<TProcessCommand> ImageSaveCopyCommands(const QString& program, const TImageSaveCopies& copies,
                                                   int cardCount);

// "Create batch": a shell script beside the script, of its name with ".sh", that builds it and
// writes its PDF in batch mode; every value in single quotes, so that sh reads no name as code.
QString BatchScriptFileName(const QString& script);
QByteArray BatchScriptText(const QString& program, const QString& script);

}  // namespace tavomir
