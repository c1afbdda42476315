// The caret context on a real X server: the syntax hint shows the parameter under the caret in
// bold, and a colour under the caret fills the value preview. Read from the screen itself; run by
// CTest in a virtual X server and skipped on the offscreen platform.
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>

#include "ui/MainWindowFixture.h"
#include "ui/ScreenCapture.h"
#include "ui/TScriptEditor.h"
#include "ui/TCaretContext.h"

namespace tavomir {
namespace {

class OnScreenCaretContext : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
        StartWindow();
        Window->showNormal();
        Window->resize(1100, 750);
        ASSERT_TRUE(WaitUntilExposed(*Window));
    }

    void PlaceCaret(const QString& script, int line, int column) {
        Window->CurrentEditor()->setText(script);
        Window->CurrentEditor()->setCursorPosition(line, column);
        Window->Caret().UpdateCaretContext();
        Settle(300);
    }
    // What the screen shows of the widget.
    QImage Shown(const QWidget& widget) {
        const QImage screen = Rgb(Window->screen()->grabWindow(Window->winId()).toImage());
        return screen.copy(QRect(widget.mapTo(Window.get(), QPoint(0, 0)), widget.size()));
    }
    QTextEdit& Hint() { return *Window->findChild<QTextEdit*>(QStringLiteral("rieHint")); }
};

// Bold letters take more ink than the same letters plain, and the hint's text is the same.
TEST_F(OnScreenCaretContext, HintShowsTheParameterUnderTheCaretInBold) {
    const QString line = QStringLiteral("RECTANGLE=1,0,0,6,9,#FF0000");
    PlaceCaret(line, 0, 3);
    const QImage plain = Shown(Hint());
    PlaceCaret(line, 0, static_cast<int>(line.size()));
    const QImage emphasised = Shown(Hint());
    ASSERT_EQ(plain.size(), emphasised.size());
    const QColor ink = Hint().palette().color(QPalette::Text);
    const int plainInk = PixelsNear(plain, plain.rect(), ink);
    EXPECT_GT(plainInk, 50) << "the hint's text is on the screen";
    EXPECT_GT(PixelsNear(emphasised, emphasised.rect(), ink), plainInk + 20);
    EXPECT_GT(DifferingPixels(plain, emphasised), 20);
}

TEST_F(OnScreenCaretContext, ColourUnderTheCaretFillsTheValuePreview) {
    PlaceCaret(QStringLiteral("RECTANGLE=1,0,0,6,9,#00FF00"), 0, 23);
    auto& memo = *Window->findChild<QPlainTextEdit*>(QStringLiteral("memPreview"));
    ASSERT_TRUE(memo.isVisible());
    const QImage swatch = Shown(memo);
    EXPECT_GT(PixelsNear(swatch, swatch.rect(), QColor(0, 255, 0)), swatch.width() * swatch.height() / 2);
}

}  // namespace
}  // namespace tavomir
