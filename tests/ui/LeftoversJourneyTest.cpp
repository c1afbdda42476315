// One journey after another in the same program, as the journeys run: a journey that a failed
// check stopped midway leaves nothing that the next one meets.
#include <QMessageBox>

#include <memory>
#include <optional>

#include "platform/FileOperations.h"
#include "ui/JourneyFixture.h"
#include "ui/ModalAnswer.h"

namespace tavomir {
namespace {

using LeftoversJourneyTest = JourneyTest;

// The first journey stops where a check failed, with an answer armed for a message that never
// came, a message of its own still shown and a folder dialog of its own in place; the fixture ends
// it as it ends every journey. In the next journey, "Close current tab" on the only tab shows its
// message to the answer this journey armed, "all" asks for no folder, as no dialog is set, and the
// main window is the one window shown.
TEST_F(LeftoversJourneyTest, AJourneyStoppedMidwayLeavesNothingForTheNext) {
    const QString script = WriteScript(QStringLiteral("deck.tvm"));
    StartWithScript(script);
    const auto staleAnswers = std::make_shared<int>(0);
    AnswerNextModal<QMessageBox>([staleAnswers](QMessageBox& box) {
        ++*staleAnswers;
        box.reject();
    });
    auto* left = new QMessageBox(QMessageBox::Information, QStringLiteral("Left"), QStringLiteral("Left by the first journey"));
    left->setAttribute(Qt::WA_DeleteOnClose);
    left->show();
    const auto foldersAsked = std::make_shared<int>(0);
    SetFolderPrompt([foldersAsked](const QString&, const QString&) -> std::optional<QString> {
        ++*foldersAsked;
        return std::nullopt;
    });
    Windows.reset();
    EndJourney();

    TfrmMain& window = StartWithScript(script);
    TScriptEditor* editor = window.CurrentEditor();
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus() && window.isActiveWindow(); }, 3000));
    QString message;
    AnswerNextModal<QMessageBox>([&message](QMessageBox& box) {
        message = box.text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QTest::keyClick(editor, Qt::Key_F4, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty() || *staleAnswers > 0; }, 5000));
    EXPECT_EQ(message.toStdString(), "You can't close the last tab");
    EXPECT_EQ(*staleAnswers, 0);

    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnOpenAll"));
    EXPECT_EQ(*foldersAsked, 0);
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->isVisible() && shown != &window)
            ADD_FAILURE() << "shown: " << shown->metaObject()->className() << " " << shown->windowTitle().toStdString();
}

}  // namespace
}  // namespace tavomir
