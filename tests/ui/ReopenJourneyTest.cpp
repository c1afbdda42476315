// A user's way back to a script of before: "Reopen deck" on the left bar opens the menu of recent
// files beside its button, where the button stays in view, and the file clicked there is opened.
#include <QMenu>
#include <QPushButton>

#include "platform/SettingsFile.h"
#include "ui/JourneyFixture.h"
#include "ui/SessionFiles.h"

namespace tavomir {
namespace {

using ReopenJourneyTest = JourneyTest;

TEST_F(ReopenJourneyTest, TheRecentFilesOpenBesideTheReopenButton) {
    const QString earlier = WriteScript("earlier.tvm");
    testing::WriteFile(SettingsFileName(), "[MRU]\n1=" + TRecentFiles::MenuCaption(earlier).toUtf8() + "\n");
    TfrmMain& window = StartWithScript(WriteScript("now.tvm", "CARDSIZE=6,9\n"));
    auto* button = window.findChild<QPushButton*>(QStringLiteral("btnReopen"));
    ASSERT_NO_FATAL_FAILURE(Click(button, "btnReopen"));
    auto* menu = window.findChild<QMenu*>(QStringLiteral("popMRU"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000));
    const QRect buttonOnScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_EQ(menu->geometry().topLeft(), buttonOnScreen.topRight() + QPoint(1, 0));
    EXPECT_FALSE(menu->geometry().intersects(buttonOnScreen));

    ASSERT_NO_FATAL_FAILURE(ClickMenuItem(menu, TRecentFiles::MenuCaption(earlier)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().FileName == earlier; }, 5000))
        << window.CurrentDeck()->Document().FileName.toStdString();
}

}  // namespace
}  // namespace tavomir
