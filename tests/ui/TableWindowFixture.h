// The fixture of the virtual table window's tests: the main window with a table window, and a
// script of ten cards whose table holds a red deck and two yellow tokens numbered 1 and 2.
#pragma once

#include <QAction>

#include "deck/TDeck.h"

#include "ui/MainWindowFixture.h"
#include "ui/TfrmTable.h"
#include "ui/TScriptFiles.h"

namespace tavomir {

class TableWindowTest : public MainWindowTest {
protected:
    static constexpr const char* TableDeck =
        "CARDSIZE=6,9\nRECTANGLE=\"1-10\", 0, 0, 6, 9, #00FF00\n"
        "DECK=1-10,Main,#FF0000,300\nTOKEN=1,60,40,#000000,#FFFF00\nTOKEN=2,60,40,#000000,#FFFF00\n";

    void TearDown() override {
        Table.reset();
        MainWindowTest::TearDown();
    }

    // The main window with the script validated and built, and the table shown and prepared.
    TfrmTable& ShowTable(bool shown = true, const char* script = TableDeck) {
        TfrmMain& window = StartWindow();
        Table = std::make_unique<TfrmTable>(window.Engine());
        window.SetTableWindow(Table.get());
        window.ScriptFiles().OpenScriptFile(WriteScript("table.tvm", script));
        window.actValidateExecute();
        window.actBuildExecute();
        EXPECT_TRUE(window.CurrentDeck()->Document().Built);
        if (shown) window.actTableExecute();
        return *Table;
    }

    std::unique_ptr<TfrmTable> Table;
};

}  // namespace tavomir
