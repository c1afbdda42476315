// A user's way through the visual editor, by clicks, keys and drags on the shown windows: a deck
// opened and validated, the editor opened by its key before any build, a circle dragged across
// the card and the block confirmed; the dragged line alone changes in the script.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/TScriptEditor.h"
#include "ui/TScriptFiles.h"
#include "ui/TfrmVisual.h"

namespace tavomir {
namespace {

constexpr const char* FourCards = "CARDS=4\n"
                                  "CARDSIZE=6,9\n"
                                  "DPI=30\n"
                                  "VISUAL=\n"
                                  "RECTANGLE=1-4,10%,10%,30%,30%,#FF0000\n"
                                  "CIRCLE=1-2,50%,50%,20%,20%,#0000FF\n"
                                  "ENDVISUAL\n";
constexpr int CircleLine = 5;

class VisualEditorJourneyTest : public MainWindowTest {
protected:
    TfrmMain& ShowWindow() {
        TfrmMain& window = StartWindow();
        window.resize(1400, 1000);
        window.show();
        QApplication::setActiveWindow(&window);
        // A virtual X server without a window manager makes no window active by itself.
        if (QGuiApplication::platformName() == u"offscreen") EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        else EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }

    // Runs the user's steps once the visual editor shows, while the key that opened it waits.
    void OnceTheEditorShows(const std::function<void(TfrmVisual&)>& steps) {
        FPoll.setInterval(10);
        QObject::connect(&FPoll, &QTimer::timeout, [this, steps] {
            auto* editor = qobject_cast<TfrmVisual*>(QApplication::activeModalWidget());
            if (editor == nullptr || !editor->isVisible()) return;
            FPoll.stop();
            Shown = true;
            steps(*editor);
        });
        FPoll.start();
    }

    // Presses on one point of the card area, moves in two steps to another and lets go there.
    static void Drag(TfrmVisual& editor, QPointF from, QPointF to) {
        QWidget* viewport = editor.View()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, editor.ViewportPointOf(from));
        QTest::mouseMove(viewport, editor.ViewportPointOf((from + to) / 2));
        // QTest's own move carries no held button.
        const QPoint end = editor.ViewportPointOf(to);
        QMouseEvent move(QEvent::MouseMove, QPointF(end), viewport->mapToGlobal(QPointF(end)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
    }

    QTimer FPoll;
    bool Shown = false;
};

TEST_F(VisualEditorJourneyTest, ADraggedCircleIsTheOneLineTheConfirmedEditorChanges) {
    TfrmMain& window = ShowWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("journey.tvm", FourCards));
    TScriptEditor* script = window.CurrentEditor();
    ASSERT_NE(script, nullptr);
    auto* validate = window.findChild<QAbstractButton*>(QStringLiteral("btnValidate"));
    ASSERT_NE(validate, nullptr);
    ASSERT_TRUE(validate->isVisible());
    QTest::mouseClick(validate, Qt::LeftButton);
    ASSERT_TRUE(window.Action(QStringLiteral("actBuild"))->isEnabled()) << window.LogText().toStdString();
    script->setCursorPosition(CircleLine, 0);
    script->setFocus();

    QString cardLabel;
    QString draggedLine;
    double movedBy = 0;
    OnceTheEditorShows([&](TfrmVisual& editor) {
        cardLabel = editor.findChild<QLabel*>(QStringLiteral("lblCard"))->text();
        ASSERT_EQ(editor.State().Commands().size(), 2U);
        TVisualObject& circle = *editor.State().Commands()[1].Object;
        const double left = circle.Left();
        const QPointF middle((circle.Left() + circle.Right()) / 2, (circle.Top() + circle.Bottom()) / 2);
        const double step = editor.State().CardArea().Right / 5;
        Drag(editor, middle, middle - QPointF(step, 0));
        movedBy = left - circle.Left();
        draggedLine = editor.State().ObjectToDirectiveLine(circle, TDirectiveLineForm::Script(true));
        QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
    });
    QTest::keyClick(script, Qt::Key_F4);
    FPoll.stop();

    ASSERT_TRUE(Shown) << window.LogText().toStdString();
    // The deck's four cards, though none is built yet.
    EXPECT_EQ(cardLabel, QStringLiteral("1 / 4"));
    EXPECT_GT(movedBy, 0);
    const QStringList before = QString::fromLatin1(FourCards).split(u'\n');
    const QStringList after = script->text().split(u'\n');
    ASSERT_EQ(after.size(), before.size()) << script->text().toStdString();
    for (int line = 0; line < before.size(); ++line) {
        if (line == CircleLine) continue;
        EXPECT_EQ(after[line], before[line]) << line;
    }
    // Dragged left by a fifth of the card, still on its two cards.
    EXPECT_EQ(after[CircleLine], draggedLine);
    EXPECT_TRUE(after[CircleLine].startsWith(QStringLiteral("CIRCLE=1-2,"))) << after[CircleLine].toStdString();
    EXPECT_TRUE(after[CircleLine].endsWith(QStringLiteral(",50%,20%,20%,#0000FF"))) << after[CircleLine].toStdString();
    EXPECT_NE(after[CircleLine], before[CircleLine]);
    EXPECT_TRUE(window.CurrentDeck()->Document().Modified);
}

}  // namespace
}  // namespace tavomir
