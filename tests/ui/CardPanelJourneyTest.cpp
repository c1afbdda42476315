// A user's way to the virtual table: the deck named on the command line is in the window, the
// keys of Validate and Build (Alt and their buttons' underlined letters) run it, and the table's
// button under the card shows its deck. The clicks land on the shown buttons, as a person's would.
#include <QToolButton>

#include "ui/JourneyFixture.h"
#include "ui/TfrmTable.h"

namespace tavomir {
namespace {

using CardPanelJourneyTest = JourneyTest;

TEST_F(CardPanelJourneyTest, OpenValidateBuildAndOpenTheTableFromItsButton) {
    const QString script = WriteScript("journey.tvm", "CARDS=10\nCARDSIZE=6,9\nRECTANGLE=\"1-10\", 0, 0, 6, 9, #00FF00\n"
                                                      "DECK=1-10,Main,#FF0000,300\n");
    TfrmMain& window = StartWithScript(script);
    EXPECT_TRUE(window.CurrentEditor()->text().contains(QStringLiteral("DECK=1-10,Main")));

    // Validate and Build by their keys, Alt and the letter their buttons underline, typed in the
    // editor: the commands run, and the script gets no letter.
    TScriptEditor* editor = window.CurrentEditor();
    const QString written = editor->text();
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus() && window.isActiveWindow(); }, 3000));
    QTest::keyClick(editor, Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().Valid; }, 5000)) << window.LogText().toStdString();
    QTest::keyClick(editor, Qt::Key_B, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().Built; }, 5000)) << window.LogText().toStdString();
    EXPECT_EQ(editor->text(), written);

    auto* table = qobject_cast<TfrmTable*>(Windows->Window(QStringLiteral("frmTable")));
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->isVisible());  // no TABLE line deals the cards: the button opens it

    Click<QToolButton>(window, "btnTable");
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->isVisible(); }, 3000));
    ASSERT_FALSE(table->Model().Objects().empty());
    EXPECT_EQ(table->Model().Objects()[0]->Name, QStringLiteral("Main"));
    table->hide();
}

}  // namespace
}  // namespace tavomir
