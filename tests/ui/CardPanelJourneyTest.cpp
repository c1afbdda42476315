// A user's way to the virtual table: the deck named on the command line is in the window, the
// Validate and Build buttons run it, and the table's button under the card shows its deck. The
// clicks land on the shown buttons, as a person's would.
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/ProgramMain.h"
#include "ui/ScreenCapture.h"
#include "ui/TApplicationWindows.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmTable.h"

namespace tavomir {
namespace {

class CardPanelJourneyTest : public MainWindowTest {
protected:
    void TearDown() override {
        Windows.reset();
        MainWindowTest::TearDown();
    }
    template <typename TButton>
    void Click(const char* name) {
        auto* button = Windows->Main().findChild<TButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    std::unique_ptr<TApplicationWindows> Windows;
};

TEST_F(CardPanelJourneyTest, OpenValidateBuildAndOpenTheTableFromItsButton) {
    const QString script = WriteScript("journey.tvm", "CARDS=10\nCARDSIZE=6,9\nRECTANGLE=\"1-10\", 0, 0, 6, 9, #00FF00\n"
                                                      "DECK=1-10,Main,#FF0000,300\n");
    Windows = std::make_unique<TApplicationWindows>();
    TfrmMain& window = Windows->Main();
    window.Module().SetDialogs(&Dialogs);
    LoadScriptAtStart(window, script);
    window.showNormal();
    window.resize(1024, 768);
    ASSERT_TRUE(WaitUntilExposed(window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().FileName == script; }, 5000));
    EXPECT_TRUE(window.CurrentEditor()->text().contains(QStringLiteral("DECK=1-10,Main")));

    Click<QPushButton>("btnValidate");
    ASSERT_TRUE(window.CurrentDeck()->Document().Valid) << window.LogText().toStdString();
    Click<QPushButton>("btnBuild");
    ASSERT_TRUE(window.CurrentDeck()->Document().Built) << window.LogText().toStdString();
    auto* table = qobject_cast<TfrmTable*>(Windows->Window(QStringLiteral("frmTable")));
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->isVisible());  // no TABLE line deals the cards: the button opens it

    Click<QToolButton>("btnTable");
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->isVisible(); }, 3000));
    ASSERT_FALSE(table->Model().Objects().empty());
    EXPECT_EQ(table->Model().Objects()[0]->Name, QStringLiteral("Main"));
    table->hide();
}

}  // namespace
}  // namespace tavomir
