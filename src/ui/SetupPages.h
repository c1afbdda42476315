// The configuration dialog's tabs as tables: for each tab its rows in order, each a control with
// its caption and the key it edits, or one of the dialog's buttons. The dialog builds its pages
// from these tables.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tavomir {

enum class TSetupControl {
    Check,   // a check box of a boolean key
    Number,  // a number box of an integer key
    Choice,  // a group of radio buttons: the key is the chosen item's index
    List,    // a drop-down list: the key is the chosen item's index
    Edit,    // a one-line text
    Memo,    // a multi-line text
    Color,   // a swatch with its "Choose..." button
    Button,  // one of the dialog's commands, found by its name
    Note,    // a line of text
};

struct TSetupRow {
    TSetupControl Control;
    // The key edited, or the name of a button.
    QString Name;
    QString Caption;
    QStringList Choices = {};
    int Minimum = 0;
    int Maximum = 0;
    QString Hint = {};
    // Placed beside the row before it rather than below.
    bool SameLine = false;
    // What a double click on a number box sets; 0 for nothing.
    int DoubleClickValue = 0;
};

struct TSetupPage {
    QString Title;
    std::vector<TSetupRow> Rows;
};

// "Main", "Language", "Interface", "Paths" and "Editor", in that order.
const std::vector<TSetupPage>& SetupPages();

}  // namespace tavomir
