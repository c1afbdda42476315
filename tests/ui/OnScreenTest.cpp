// The main window on a real X server: what the screen shows after a script was opened and
// validated, read from the screen itself. Run by CTest in a virtual X server; skipped on the
// offscreen platform.
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/TScriptEditor.h"
#include "ui/TStatusLabel.h"

namespace tavomir {
namespace {

// How many pixels of the rectangle of the picture come close to the colour.
int PixelsNear(const QImage& picture, const QRect& area, QColor color) {
    int count = 0;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) < 60 && std::abs(pixel.green() - color.green()) < 60 &&
                std::abs(pixel.blue() - color.blue()) < 60)
                ++count;
        }
    return count;
}

// Lets the window system show and paint the window; false when it never became visible.
bool WaitUntilExposed(QWidget& window) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) return true;
        QThread::msleep(20);
    }
    return false;
}

void Settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// How many pixels of two pictures of the same size differ by more than a rounding.
int DifferingPixels(const QImage& first, const QImage& second) {
    if (first.size() != second.size()) return first.width() * first.height() + 1;
    int count = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 || std::abs(qBlue(a) - qBlue(b)) > 8)
                ++count;
        }
    return count;
}

QImage Rgb(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

// A status label of the window's own kind, look and size that shows the text, drawn offscreen.
QImage StatusLabelShowing(const QLabel& shown, const QString& text) {
    TStatusLabel label;
    label.setPalette(shown.palette());
    label.setFont(shown.font());
    label.setAlignment(shown.alignment());
    label.setMargin(shown.margin());
    label.setIndent(shown.indent());
    label.setFrameStyle(shown.frameStyle());
    label.setAutoFillBackground(shown.autoFillBackground());
    label.setText(text);
    label.resize(shown.size());
    return Rgb(label.grab().toImage());
}

using OnScreenTest = MainWindowTest;

TEST_F(OnScreenTest, TheWindowShowsTheScriptAndTheValidStatus) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmMain& window = StartWindow();
    window.OpenScriptFile(WriteScript("first.tvm"));
    window.showNormal();
    window.resize(1000, 700);
    ASSERT_TRUE(WaitUntilExposed(window));
    // A blinking caret would make the screen and the editor's own drawing differ by chance.
    TScriptEditor* editor = window.CurrentEditor();
    ASSERT_NE(editor, nullptr);
    editor->SendScintilla(QsciScintillaBase::SCI_SETCARETSTYLE, 0L);
    window.actValidateExecute();
    Settle(500);
    ASSERT_EQ(window.StatusText(), QStringLiteral("Deck valid"));

    const QImage screen = Rgb(window.screen()->grabWindow(window.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    const qreal scale = screen.width() / qreal(window.width());
    ASSERT_EQ(scale, 1.0);  // the comparisons below are pixel for pixel
    const auto onScreen = [&](const QWidget* widget) {
        return screen.copy(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()));
    };

    // The status bar shows "Deck valid": its pixels are those of a status label showing that text,
    // and not those of one showing nothing.
    const auto* status = window.findChild<QLabel*>(QStringLiteral("labLog"));
    ASSERT_NE(status, nullptr);
    const QImage statusOnScreen = onScreen(status);
    EXPECT_LE(DifferingPixels(statusOnScreen, StatusLabelShowing(*status, QStringLiteral("Deck valid"))), 4);
    EXPECT_GT(DifferingPixels(statusOnScreen, StatusLabelShowing(*status, QString())), 20);

    // The editor shows the script from its first line: the screen holds what the editor draws, and
    // the first line's band holds its directive name in the keyword colour (red unless set
    // otherwise).
    QWidget* viewport = editor->viewport();
    const QImage editorOnScreen = onScreen(viewport);
    EXPECT_LE(DifferingPixels(editorOnScreen, Rgb(viewport->grab().toImage())), 4);
    EXPECT_EQ(editor->text(0).trimmed(), QStringLiteral("CARDSIZE=6,9"));
    EXPECT_EQ(editor->firstVisibleLine(), 0);
    const int lineHeight = int(editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L));
    ASSERT_GT(lineHeight, 0);
    const QRect firstLine(0, 0, viewport->width(), lineHeight);
    EXPECT_GT(PixelsNear(editorOnScreen, firstLine, QColor(255, 0, 0)), 20);
    if (HasFailure()) screen.save(QStringLiteral("ui_screen_failure.png"));
}

}  // namespace
}  // namespace tavomir
