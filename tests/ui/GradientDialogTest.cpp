// The gradient dialog on the offscreen platform: the text its buttons compose, the text it reads,
// the preview painted by the deck's gradient filler, and cancelling.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <deque>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/ISharedDialogs.h"
#include "ui/ModalAnswer.h"
#include "ui/TfrmGradient.h"

namespace tavomir {
namespace {

// Operates the gradient dialog through its named buttons, number fields and stop list, and checks
// the text composed from them and the preview painted. In the fixture the colour question is
// answered from a queue, so tests that pick colours fill Answers before clicking. Two further
// suites do without the fixture: one lets the settings module's picker answer, the other runs the
// dialog modally to see what confirming and cancelling return.
class GradientDialogTest : public ::testing::Test {
protected:
    // Each question notes the preset it was given and takes the next answer from the front. An
    // empty queue counts as a cancelled colour dialog.
    void SetUp() override {
        Dialog.SetColorQuestion([this](const QString& preset) -> std::optional<QString> {
            Presets.append(preset);
            if (Answers.empty()) return std::nullopt;
            QString answer = Answers.front();
            Answers.pop_front();
            return answer;
        });
    }
    void Click(const char* name) { Dialog.findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
    QSpinBox* Edit(const char* name) { return Dialog.findChild<QSpinBox*>(QString::fromLatin1(name)); }
    QListWidget* Stops() { return Dialog.findChild<QListWidget*>(QStringLiteral("lbColors")); }
    void Answer(std::initializer_list<const char*> colors) {
        for (const char* color : colors) Answers.push_back(QString::fromLatin1(color));
    }
    // The mode button is found by its caption, so this depends on the text "Random" staying as it
    // is.
    void ChooseRandomMode() {
        for (QRadioButton* mode : Dialog.findChildren<QRadioButton*>())
            if (mode->text() == QStringLiteral("Random")) mode->click();
    }

    // Declared before the dialog, which receives its address: members are built in this order and
    // destroyed in reverse, so the deck outlives the dialog.
    TDeck Deck;
    TfrmGradient Dialog{&Deck};
    std::deque<QString> Answers;
    QStringList Presets;
};

TEST_F(GradientDialogTest, AFreshDialogConfirmedAtOnceGivesBlueToRed) {
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Insert gradient"));
    Click("btnConfirm");
    EXPECT_EQ(Dialog.GradientResult(), QStringLiteral("#0000FF#FF0000@0"));
}

TEST_F(GradientDialogTest, TheButtonsComposeColoursStopsAndShape) {
    Answer({"#00FF00", "#111111", "#222222"});
    Click("btnPickEnd");
    Click("btnAdd");
    // With no row selected the next stop is appended, giving the list 1, 2. The text writes it
    // backwards, so #222222 comes before #111111.
    Stops()->setCurrentRow(-1);
    Stops()->clearSelection();
    Click("btnAdd");
    Click("btnGradRadial");
    EXPECT_EQ(Presets, (QStringList{QStringLiteral("#0000FF"), QStringLiteral("#000000"), QStringLiteral("#000000")}));
    EXPECT_EQ(Dialog.ComposeGradientText(), QStringLiteral("#00FF00#222222#111111#FF0000@360"));

    ChooseRandomMode();
    Edit("speStripes")->setValue(3);
    Dialog.findChild<QCheckBox*>(QStringLiteral("cboNoCont"))->setChecked(true);
    Edit("spePerc")->setValue(20);
    // The radial angle chosen earlier no longer appears, because random mode writes its own marks
    // instead.
    EXPECT_EQ(Dialog.ComposeGradientText(),
              QStringLiteral("#00FF00#222222#111111#FF0000") + QString(3, QChar(0x00E7)) + QStringLiteral("!%20"));
    EXPECT_FALSE(Edit("speAngle")->isEnabled());
    EXPECT_TRUE(Edit("spePerc")->isEnabled());

    Edit("speStripes")->setValue(0);
    // Without stripes the "!" disappears along with the stripe marks, although its box is still
    // checked.
    EXPECT_EQ(Dialog.ComposeGradientText(), QStringLiteral("#00FF00#222222#111111#FF0000%20"));
}

TEST_F(GradientDialogTest, TheListAddsBeforeTheSelectionMovesAndReverses) {
    Answer({"#111111", "#222222", "#333333"});
    Click("btnAdd");
    Click("btnAdd");
    Stops()->setCurrentRow(0);
    Click("btnAdd");
    // Two adds give 1, 2, and the third goes in before the selected row 0, giving 3, 1, 2. Written
    // backwards that is 2, 1, 3.
    EXPECT_EQ(Dialog.ComposeGradientText(), QStringLiteral("#0000FF#222222#111111#333333#FF0000@0"));
    Stops()->setCurrentRow(0);
    // Row 0 cannot move up, so this click changes nothing. The selection travels with the stop:
    // #333333 goes from row 0 to 1 to 2, and the third click down finds it already last. The list
    // is then 1, 2, 3.
    Click("btnMoveUp");
    Click("btnMoveDown");
    EXPECT_EQ(Stops()->currentRow(), 1);
    Click("btnMoveDown");
    EXPECT_EQ(Stops()->currentRow(), 2);
    Click("btnMoveDown");
    EXPECT_EQ(Dialog.ComposeGradientText(), QStringLiteral("#0000FF#333333#222222#111111#FF0000@0"));
    Click("btnReverse");
    EXPECT_EQ(Dialog.ComposeGradientText(), QStringLiteral("#FF0000#111111#222222#333333#0000FF@0"));
    Stops()->setCurrentRow(0);
    // After reversing, the list is 3, 2, 1, so removing row 0 takes away #333333.
    Click("btnRemove");
    EXPECT_EQ(Dialog.ComposeGradientText(), QStringLiteral("#FF0000#111111#222222#0000FF@0"));
}

TEST_F(GradientDialogTest, ACancelledColourChangesNothing) {
    // No answers are queued, so both questions are cancelled: the start colour stays red and no
    // stop is added.
    Click("btnPickStart");
    Click("btnAdd");
    EXPECT_EQ(Dialog.ComposeGradientText(), QStringLiteral("#0000FF#FF0000@0"));
    EXPECT_EQ(Dialog.findChild<QPushButton*>(QStringLiteral("btnPickStart"))->text(), QStringLiteral("#FF0000"));
}

TEST_F(GradientDialogTest, ReadingATextPresetsTheControls) {
    Dialog.LoadGradientText(QStringLiteral("#0000FF#FF0000%20$5"));
    EXPECT_FALSE(Edit("speAngle")->isEnabled());
    EXPECT_EQ(Edit("spePerc")->value(), 20);
    EXPECT_EQ(Edit("speAnt")->value(), 5);
    // The second text replaces the first completely. Its "@" leaves random mode and enables the
    // angle field again, where 720 is cut to 500.
    Dialog.LoadGradientText(QStringLiteral("#00FF00#333333#FF0000@720"));
    EXPECT_TRUE(Edit("speAngle")->isEnabled());
    EXPECT_EQ(Edit("speAngle")->value(), 500);
    ASSERT_EQ(Stops()->count(), 1);
    EXPECT_EQ(Stops()->item(0)->text(), QStringLiteral("#333333"));
    EXPECT_EQ(Dialog.findChild<QPushButton*>(QStringLiteral("btnPickEnd"))->text(), QStringLiteral("#00FF00"));
}

// The preview is the deck's own fill: a linear gradient from red to blue across it.
TEST_F(GradientDialogTest, ThePreviewIsPaintedByTheDecksGradientFiller) {
    Dialog.LoadGradientText(QStringLiteral("#0000FF#FF0000@0"));
    const QImage& preview = Dialog.PreviewImage();
    // Sampled one pixel inside each edge at half height. The check accepts either direction, as
    // long as one side is clearly red and the other clearly blue.
    const QColor left = preview.pixelColor(1, preview.height() / 2);
    const QColor right = preview.pixelColor(preview.width() - 2, preview.height() / 2);
    EXPECT_NE(left, right);
    EXPECT_TRUE((left.red() > 200 && right.blue() > 200) || (left.blue() > 200 && right.red() > 200))
        << left.name().toStdString() << " " << right.name().toStdString();
    EXPECT_FALSE(Dialog.findChild<QLabel*>(QStringLiteral("imGradient"))->pixmap().isNull());
}

// A radial gradient runs from its first colour at the centre to its last at the corners: along the
// middle row the colour keeps changing out to both ends, with no solid band of the last colour.
TEST_F(GradientDialogTest, TheRadialPreviewChangesColourOutToItsEnds) {
    Dialog.LoadGradientText(QStringLiteral("#0000FF#FF0000@360"));
    const QImage& preview = Dialog.PreviewImage();
    const int middle = preview.height() / 2;
    const int width = preview.width();
    for (const int x : {2, width - 3}) {
        const QColor end = preview.pixelColor(x, middle);
        // Compares a pixel near each end with one a tenth of the width further towards the middle.
        // If the last colour were reached too early, both would lie in its solid band and be
        // equal.
        const QColor inside = preview.pixelColor(x < width / 2 ? x + width / 10 : x - width / 10, middle);
        EXPECT_NE(end, inside) << "x " << x << ": " << end.name().toStdString() << " " << inside.name().toStdString();
    }
    // The text ends in red, which therefore belongs to the outer rim, and the corner is the point
    // farthest from the centre.
    const QColor corner = preview.pixelColor(0, 0);
    EXPECT_GT(corner.red(), 200) << corner.name().toStdString();
}

// Without a question of its own the dialog asks the settings module's colour picker.
TEST(GradientDialogModuleTest, TheColoursComeFromTheSettingsModule) {
    struct TGreenPicker : THeadlessDialogs {
        QString Preset;
        std::optional<QString> PickColor(const QString& colorText, const TDeck*) override {
            Preset = colorText;
            return QStringLiteral("#00FF00");
        }
    } picker;
    TDMBase module(nullptr, nullptr, &picker);
    // Creating the module has to make it the one DMBase() returns, since the dialog is given no
    // colour question and no module of its own. The picker must then see the current start colour
    // as its preset.
    ASSERT_EQ(DMBase(), &module);
    TfrmGradient dialog(nullptr);
    dialog.findChild<QPushButton*>(QStringLiteral("btnPickStart"))->click();
    EXPECT_EQ(picker.Preset, QStringLiteral("#FF0000"));
    EXPECT_EQ(dialog.ComposeGradientText(), QStringLiteral("#0000FF#00FF00@0"));
}

TEST(GradientDialogModalTest, CancelAfterAChangeGivesAnEmptyText) {
    // The answer is arranged before PickGradient(), which does not return until the dialog closes.
    // The shape is changed first, so an empty result shows that cancelling drops the change too.
    AnswerNextModal<TfrmGradient>([](TfrmGradient& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("btnGradConic"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    EXPECT_EQ(TfrmGradient::PickGradient(nullptr, nullptr, QStringLiteral("#00FF00#FF0000@90")), QString());

    AnswerNextModal<TfrmGradient>([](TfrmGradient& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("btnGradConic"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();
    });
    // The conic button replaces the loaded 90 by 364, while both colours stay as they were read.
    EXPECT_EQ(TfrmGradient::PickGradient(nullptr, nullptr, QStringLiteral("#00FF00#FF0000@90")),
              QStringLiteral("#00FF00#FF0000@364"));
}

}  // namespace
}  // namespace tavomir
