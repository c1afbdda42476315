// The command lines of child copies of the program: the card ranges of a THREADS build, the
// argument vector of each of its children, and the one a TAVOMIR line gives for a card.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class TDeck;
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
};

// TAVOMIR=source [, output [, path [, dpi [, oversample [, range [, label presets
//          [, section presets [, run range]]]]]]]]
// The line runs on the cards of its run range only ("0", the canvas pass, when none), and never
// runs the deck's own script. A source beginning with "*" is not waited for. Relative names
// (source and output path) mean the deck's work folder.
TTavomirCommand ReadTavomirLine(TDeck& deck, const QString& parameters, int card);

}  // namespace tavomir
