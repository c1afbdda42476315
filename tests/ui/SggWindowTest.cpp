// The Screentop dialog without a screen: reading the DECK lines, Create on both pages, the
// frames count and its message, Default, the clipboard and the settings file.
#include "ui/SggWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <nlohmann/json.hpp>

#include "ui/ModalAnswer.h"

namespace tavomir {
namespace {

using TJson = nlohmann::ordered_json;

// A null button is a fatal failure that leaves this helper alone, because ASSERT_NE returns from
// the function it stands in. The calling test runs on and may report further failures that follow
// from the same missing button.
void Click(QWidget* button) {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST_F(SggWindowTest, VariantsComeFromTheDeckLinesOfTheScript) {
    TfrmModSGG& dialog = OpenDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Screentop - JSON creation"));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(Child<QTabWidget>("pcMain")->tabText(0), QStringLiteral("Variants"));
    EXPECT_EQ(Child<QLabel>("lblFrames")->text(), QStringLiteral("Frames"));
    // The name list offers the script's labels.
    EXPECT_GE(Child<QComboBox>("cbNameVar")->findText(QStringLiteral("[names]"), Qt::MatchFixedString), 0);
    ShowPage(0);
    Click(Child<QPushButton>("btnTableRead"));
    EXPECT_EQ(Child<QLineEdit>("edtFrontAsset")->text(), QStringLiteral("Heroes|Villains"));
    EXPECT_EQ(Child<QLineEdit>("edtFrontRange")->text(), QStringLiteral("1-3|4-5"));
    // The label is typed in upper case while the script defines [names], so Create has to find it
    // regardless of letter case.
    Child<QComboBox>("cbNameVar")->setEditText(QStringLiteral("[NAMES]"));
    Click(Child<QPushButton>("btnCreate"));
    const QString json = Child<QPlainTextEdit>("meJson")->toPlainText();
    const TJson parsed = TJson::parse(json.toStdString());
    // Ranges 1-3 and 4-5 cover five cards, so card 6 gets no entry. The size is asserted before
    // the keys are read, since reading an absent key of a const json object is undefined.
    ASSERT_EQ(parsed.size(), 5u) << json.toStdString();
    EXPECT_EQ(parsed["1"]["name"], "Hero 1");
    EXPECT_EQ(parsed["2"]["name"], "Villain");
    // Card 4 falls in the second range, 4-5, and so takes the second name of Heroes|Villains.
    EXPECT_EQ(parsed["4"]["frontAsset"], "Villains");
    Click(Child<QPushButton>("btnCopy"));
    EXPECT_EQ(QApplication::clipboard()->text(), json);
}

// With two tabs validated, the window opened from the first tab reads the first tab's DECK lines,
// not those of the tab validated last.
TEST_F(SggWindowTest, ReadingTheScriptTakesTheCurrentTabsDecks) {
    // Called for its side effects: it starts the window with heroes.tvm open and validated. The
    // dialog it returns is not the one tested here.
    OpenDialog();
    TfrmMain& window = *Window;
    RunSecondTabThenChooseTheFirst(window);
    QString frontAsset;
    // The answer is set up before the action is triggered, because the dialog is modal and trigger
    // returns after it has closed. The field's text is copied out while the dialog still exists.
    // If the field is not found, frontAsset stays empty and the final check fails.
    AnswerNextModal<TfrmModSGG>([&](TfrmModSGG& dialog) {
        Click(dialog.findChild<QPushButton*>(QStringLiteral("btnTableRead")));
        if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("edtFrontAsset"))) frontAsset = field->text();
        dialog.reject();
    });
    window.Action(QStringLiteral("actModSGG"))->trigger();
    EXPECT_EQ(frontAsset, QStringLiteral("Heroes|Villains"));
}

TEST_F(SggWindowTest, AnchorsCountTheFramesOnceAndReportAMissingOne) {
    OpenDialog();
    ShowPage(1);
    Click(Child<QPushButton>("btnCreate"));
    const TJson parsed = TJson::parse(Child<QPlainTextEdit>("meJson")->toPlainText().toStdString());
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(Child<QLabel>("lblFrames")->text(), QStringLiteral("Frames (count: 2)"));
    // Frame A sits in the middle of the 6 x 9 card.
    EXPECT_EQ(parsed["1"]["x"], 0);
    // The frame's centre is 2.5 + 1/2 = 3 across and 4 + 1/2 = 4.5 down, half of 6 and 9, so both
    // offsets from the card's centre are 0.
    EXPECT_EQ(parsed["1"]["y"], 0);
    EXPECT_EQ(parsed["1"]["name"], "Anchor 1");
    EXPECT_TRUE(parsed["1"]["capacity"].is_null());

    // A Create that fails must leave the JSON of the last successful one in place, so the text is
    // kept for comparison.
    const QString before = Child<QPlainTextEdit>("meJson")->toPlainText();
    Child<QLineEdit>("edtFrames")->setText(QStringLiteral("Z"));
    Click(Child<QPushButton>("btnCreate"));
    EXPECT_EQ(Questions.Messages, QStringList{QStringLiteral("Frames not found <Z>")});
    EXPECT_EQ(Child<QPlainTextEdit>("meJson")->toPlainText(), before);
}

TEST_F(SggWindowTest, DefaultResetsItsPageAndTheSettingsOutliveTheDialog) {
    OpenDialog();
    ShowPage(1);
    Child<QLineEdit>("edtKindAnc")->setText(QStringLiteral("SPOT"));
    Child<QLineEdit>("edtContWidth")->setText(QStringLiteral("500"));
    Child<QLineEdit>("edtCapacity")->setText(QStringLiteral("4"));
    Child<QCheckBox>("chkRelative")->setChecked(true);
    // This field belongs to the Variants page, while Default is clicked with page 1 showing.
    Child<QLineEdit>("edtKindVar")->setText(QStringLiteral("CARD"));
    Click(Child<QPushButton>("btnDefault"));
    EXPECT_EQ(Child<QLineEdit>("edtKindAnc")->text(), QStringLiteral("POINT"));
    EXPECT_EQ(Child<QLineEdit>("edtContWidth")->text(), QStringLiteral("1000"));
    EXPECT_EQ(Child<QLineEdit>("edtCapacity")->text(), QStringLiteral("4"));  // not one of Default's fields
    EXPECT_EQ(Child<QLineEdit>("edtKindVar")->text(), QStringLiteral("CARD"));  // the other page's

    // The old dialog is destroyed before the new one is made, so its settings are in the file by
    // the time the new one reads them.
    RemakeDialog();
    EXPECT_EQ(Child<QLineEdit>("edtCapacity")->text(), QStringLiteral("4"));
    EXPECT_EQ(Child<QLineEdit>("edtKindVar")->text(), QStringLiteral("CARD"));
    EXPECT_TRUE(Child<QCheckBox>("chkRelative")->isChecked());
    EXPECT_TRUE(QFileInfo::exists(Folder.filePath(QStringLiteral("heroes_screentop.ini"))));
}

}  // namespace
}  // namespace tavomir
