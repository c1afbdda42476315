// A user's way to the hand simulator: after Validate and Build from the left bar, the simulator's
// button under the card opens it; the sample count and hand size typed into their boxes and Run
// clicked, its log shows the average of the deal.
#include <QPlainTextEdit>
#include <QSpinBox>

#include "ui/JourneyFixture.h"
#include "ui/TfrmSimulator.h"

namespace tavomir {
namespace {

using SimulatorJourneyTest = JourneyTest;

TEST_F(SimulatorJourneyTest, TheButtonOpensTheSimulatorAndARunShowsTheAverageHand) {
    // Thirteen cards whose tag VALUE is the card's number.
    const QString script = WriteScript("tagged.tvm", "CARDS=13\nCARDSIZE=6,9\nRECTANGLE=\"1-13\", 0, 0, 6, 9, #00FF00\n"
                                                     "TAG=\"1-13\", value, {\xC2\xA7}\n");
    TfrmMain& window = StartWithScript(script);
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    auto* simulator = qobject_cast<TfrmSimulator*>(Windows->Window(QStringLiteral("frmSimulator")));
    ASSERT_NE(simulator, nullptr);
    QStringList messages;
    simulator->SetMessageHandler([&messages](const QString& text) { messages.append(text); });
    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnSimulator"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return simulator->isVisible(); }, 3000));
    ASSERT_TRUE(WaitUntilExposed(*simulator));
    simulator->activateWindow();
    Settle(200);

    for (const auto& [name, value] : {std::pair{"speSamples", "13000"}, std::pair{"speHandSize", "1"}}) {
        auto* box = simulator->findChild<QSpinBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        // In the box's text, away from its arrows.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 3, box->height() / 2));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromLatin1(value));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->value(), QString::fromLatin1(value).toInt()) << name;
    }
    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(*simulator, "btnRun"));
    auto* log = simulator->findChild<QPlainTextEdit*>(QStringLiteral("memLog"));
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log->toPlainText().isEmpty(); }, 10000)) << messages.join(u'\n').toStdString();
    const QStringList lines = log->toPlainText().split(u'\n');
    ASSERT_TRUE(lines[0].startsWith(u"VALUE = ")) << log->toPlainText().toStdString();
    // One card of 1 to 13 a hand: the average is 7.
    EXPECT_NEAR(lines[0].mid(8).toDouble(), 7.0, 0.2);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    simulator->hide();
}

}  // namespace
}  // namespace tavomir
