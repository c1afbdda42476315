// The rows that the INPUT directives put in the input dialog, and what the dialog answers.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

// One INPUT line of the script: the label its answer defines, the text shown beside it, the
// value the dialog opens with, and what only some of the four directives give.
struct TInputRow {
    QString Directive;  // INPUTTEXT, INPUTCHOICE, INPUTLIST or INPUTNUMBER
    QString Label;
    QString Description;
    QString Value;
    QString Choices;  // INPUTCHOICE: the "|" sequence to choose from
    int LineIndex = -1;  // the INPUT line among the deck's script lines
    QString Minimum;  // INPUTNUMBER
    QString Maximum;  // INPUTNUMBER
    QString ListValues;  // INPUTLIST
    QString Flags;  // INPUTTEXT: F, G, C and R ask for browse and picker buttons
};

// Confirmed: the answers in row order. NoUser: nobody can answer (a run without a display),
// so the values the rows opened with stand.
enum class TInputOutcome { Confirmed, Cancelled, NoUser };

struct TInputAnswers {
    TInputOutcome Outcome = TInputOutcome::NoUser;
    QStringList Values;
    bool BuildAfter = false;  // the dialog's switch to build once validation is done
};

}  // namespace tavomir
