// The symbol dialog on the offscreen platform: the grid, the preview, "Up" and "Down", both
// styles of "Insert", and the font and style the main window remembers.
#include <gtest/gtest.h>

#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "ui/ModalAnswer.h"
#include "ui/TScriptPickers.h"
#include "ui/TfrmSymbol.h"

namespace tavomir {
namespace {

// Drives one symbol dialog, built afresh for each test, through its child widgets as a user would:
// they are found by object name or caption, and the outcome is read back from the dialog's
// getters. The fixture's dialog is not run modally, so its buttons can be clicked several times in
// one test. The last test leaves the fixture aside and goes through the picker, where the dialog
// is modal.
class SymbolDialogTest : public ::testing::Test {
protected:
    void Click(const char* name) { Dialog.findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
    QTableWidget* Grid() { return Dialog.findChild<QTableWidget*>(QStringLiteral("stgSymbol")); }
    // Codes 32 to 255 fill rows of 16 from the top left: '&' is 38, 6 past the start, so row 0 and
    // column 6.
    void SelectCode(int code) { Grid()->setCurrentCell((code - 32) / 16, (code - 32) % 16); }
    void ChooseStyle(const char* caption) {
        for (QRadioButton* style : Dialog.findChildren<QRadioButton*>())
            if (style->text() == QString::fromLatin1(caption)) style->click();
    }

    TfrmSymbol Dialog{QStringLiteral("No Such Font Family"), TSymbolStyle::Symbol};
};

TEST_F(SymbolDialogTest, StartsOnTheLetterAInAnInstalledFont) {
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Insert symbol"));
    EXPECT_EQ(Dialog.ShownSymbol(), QStringLiteral("A"));
    // 65 - 32 = 33, two full rows of 16 and one more: row 2, column 1.
    EXPECT_EQ(Grid()->currentRow(), 2);
    EXPECT_EQ(Grid()->currentColumn(), 1);
    EXPECT_EQ(Grid()->item(0, 0)->text(), QStringLiteral(" "));
    EXPECT_EQ(Grid()->item(13, 15)->text(), QStringLiteral("\u00FF"));
    EXPECT_NE(Dialog.SymbolFont(), QStringLiteral("No Such Font Family"));
}

TEST_F(SymbolDialogTest, InsertGivesTheCharacterOrItsCode) {
    ChooseStyle("ASCII code");
    Click("btnInsert");
    EXPECT_EQ(Dialog.SymbolResult(), QStringLiteral("\\65\\"));
    ChooseStyle("Symbol");
    SelectCode('&');
    EXPECT_EQ(Dialog.findChild<QLabel*>(QStringLiteral("labChar"))->text(), QStringLiteral("&"));
    Click("btnInsert");
    EXPECT_EQ(Dialog.SymbolResult(), QStringLiteral("&"));
    // Cancel must also wipe the "&" left by the Insert before it.
    Click("btnCancel");
    EXPECT_EQ(Dialog.SymbolResult(), QString());
}

TEST_F(SymbolDialogTest, UpAndDownStepThroughTheCodesAndStopAtTheEnds) {
    Click("btnCharUp");
    EXPECT_EQ(Dialog.ShownSymbol(), QStringLiteral("B"));
    EXPECT_EQ(Grid()->currentColumn(), 2);
    SelectCode(32);
    // There is no code below 32 to step to, so the selection stays; 255 holds likewise going up.
    Click("btnCharDown");
    EXPECT_EQ(CodeOfSymbol(Dialog.ShownSymbol()), 32);
    SelectCode(255);
    Click("btnCharUp");
    EXPECT_EQ(CodeOfSymbol(Dialog.ShownSymbol()), 255);
    Click("btnCharDown");
    EXPECT_EQ(CodeOfSymbol(Dialog.ShownSymbol()), 254);
    // 254 - 32 = 222 = 13 * 16 + 14.
    EXPECT_EQ(Grid()->currentRow(), 13);
    EXPECT_EQ(Grid()->currentColumn(), 14);
}

// The main window's symbol picker: Insert answers the text with the font and style used, which
// the window remembers; Cancel answers nothing.
TEST(SymbolDialogSettingsTest, InsertAnswersTheFontAndStyleAndCancelNothing) {
    TScriptPickers pickers;
    QString chosenFont;
    // Set up before PickSymbol, which returns only once the dialog is closed; the checks inside
    // run while it is open.
    AnswerNextModal<TfrmSymbol>([&chosenFont](TfrmSymbol& dialog) {
        EXPECT_EQ(dialog.SymbolStyle(), TSymbolStyle::AsciiCode);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert symbol"));
        chosenFont = dialog.SymbolFont();
        for (QRadioButton* style : dialog.findChildren<QRadioButton*>())
            if (style->text() == QStringLiteral("Symbol")) style->click();
        dialog.findChild<QPushButton*>(QStringLiteral("btnInsert"))->click();
    });
    const std::optional<TSymbolChoice> inserted = pickers.PickSymbol(nullptr, QStringLiteral("Insert symbol"), QString(), 1);
    // An ASSERT, as the lines below dereference the optional.
    ASSERT_TRUE(inserted);
    EXPECT_EQ(inserted->Text, QStringLiteral("A"));
    // Mode 1 opened the dialog on AsciiCode; 0 comes back for Symbol.
    EXPECT_EQ(inserted->Mode, 0);
    EXPECT_EQ(inserted->FontName, chosenFont);

    AnswerNextModal<TfrmSymbol>([](TfrmSymbol& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    EXPECT_FALSE(pickers.PickSymbol(nullptr, QStringLiteral("Insert symbol"), QStringLiteral("Remembered"), 0));
}

}  // namespace
}  // namespace tavomir
