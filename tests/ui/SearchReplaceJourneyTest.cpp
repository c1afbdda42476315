// A user's way through search and replace in the script editor: Ctrl+H in the editor opens the
// bars, the searched and the new text are typed into their boxes, "Replace all" is clicked and its
// message answered, and Ctrl+S saves. The editor shows the replaced script and the file holds it.
#include <QLineEdit>
#include <QMessageBox>

#include "support/TestFiles.h"
#include "ui/JourneyFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/TScriptSearch.h"
#include "ui/TSearchBars.h"

namespace tavomir {
namespace {

using SearchReplaceJourneyTest = JourneyTest;

TEST_F(SearchReplaceJourneyTest, ReplaceAllFromTheBarsChangesTheScriptAndCtrlSSavesIt) {
    const QString script = WriteScript("shapes.tvm", "CARDS=4\nCARDSIZE=6,9\nRECTANGLE=\"1-4\", 0, 0, 6, 9, #00FF00\n"
                                                     "CIRCLE=\"1-2\", 1, 1, 2, 2, #00FF00\n");
    TfrmMain& window = StartWithScript(script);
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    TScriptEditor* editor = window.CurrentEditor();
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 2000));
    QTest::keyClick(editor, Qt::Key_H, Qt::ControlModifier);
    TSearchBars& bars = window.Search().SearchBars();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bars.ReplaceEdit()->isVisible(); }, 2000));
    TypeInto(bars.SearchEdit(), QStringLiteral("#00FF00"));
    TypeInto(bars.ReplaceEdit(), QStringLiteral("#0000FF"));

    QString message;
    AnswerNextModal<QMessageBox>([&message](QMessageBox& box) {
        message = box.text();
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        if (ok != nullptr) QTest::mouseClick(ok, Qt::LeftButton);
        else box.accept();
    });
    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnReplaceAll"));
    EXPECT_EQ(message, QStringLiteral("Replaced 2 occurrences in all the text"));
    const QString replaced = QStringLiteral("CARDS=4\nCARDSIZE=6,9\nRECTANGLE=\"1-4\", 0, 0, 6, 9, #0000FF\n"
                                            "CIRCLE=\"1-2\", 1, 1, 2, 2, #0000FF\n");
    EXPECT_EQ(editor->text(), replaced);

    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return testing::ReadAll(script) == replaced.toUtf8(); }, 2000))
        << testing::ReadAll(script).toStdString();
    EXPECT_FALSE(window.CurrentDeck()->Document().Modified);
}

}  // namespace
}  // namespace tavomir
