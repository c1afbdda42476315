// A visual editor opened on a block of a 6 x 9 cm deck of three cards, in a window large enough
// that the card area is 600 x 900 view pixels at scale 1, with the mouse driven on its work view.
#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QGraphicsView>
#include <QTest>

#include <memory>

#include "deck/TDeck.h"
#include "support/SettingsHome.h"
#include "ui/TfrmVisual.h"
#include "ui/TfrmWizKey.h"

namespace tavomir {

class VisualEditorTest : public SettingsHomeTest {
protected:
    TfrmVisual& Open(const QString& blockText, int cardCount = 3, QSize windowSize = QSize(1400, 1150)) {
        FWindow = std::make_unique<TfrmVisual>(FDeck);
        FWindow->resize(windowSize);
        FWindow->move(0, 0);
        if (Pictures) FWindow->State().SetPictureHook(Pictures);
        FWindow->SetAsker([this](const QString& question) {
            Questions << question;
            return Answer;
        });
        FWindow->SetTeller([this](const QString& message) { Messages << message; });
        // The directive wizard of "Modify object" is cancelled unless a test answers it.
        FWindow->SetWizardRunner([](TfrmWizKey& wizard) { wizard.actCancelExecute(); });
        FWindow->show();
        QApplication::setActiveWindow(FWindow.get());
        // A virtual X server has no window manager to make the window active.
        if (QGuiApplication::platformName() == u"offscreen") EXPECT_TRUE(QTest::qWaitForWindowActive(FWindow.get()));
        else EXPECT_TRUE(QTest::qWaitForWindowExposed(FWindow.get()));
        TVisualEditorSetup setup;
        setup.CardWidthPx = 708;
        setup.CardHeightPx = 1063;
        setup.CardCount = cardCount;
        setup.LabelNames = {QStringLiteral("[NAMES]")};
        setup.LabelValues = {QStringLiteral("Ann|Bob|Cid")};
        FWindow->Open(setup, blockText);
        QCoreApplication::processEvents();
        return *FWindow;
    }

    QWidget* Viewport() const { return FWindow->View()->viewport(); }
    QPoint At(QPointF cardAreaPoint) const { return FWindow->ViewportPointOf(cardAreaPoint); }

    // Presses at one point of the card area, moves in two steps to another and releases there.
    void Drag(QPointF from, QPointF to, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(Viewport(), button, keys, At(from));
        QTest::mouseMove(Viewport(), At((from + to) / 2));
        SendMove(At(to), keys, button);
        QTest::mouseRelease(Viewport(), button, keys, At(to));
    }
    // A move with the button held and the keys down, which QTest's own move does not carry.
    void SendMove(QPoint at, Qt::KeyboardModifiers keys, Qt::MouseButton button) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), Viewport()->mapToGlobal(QPointF(at)), Qt::NoButton, button, keys);
        QApplication::sendEvent(Viewport(), &move);
    }

    TVisualObject& Command(int line) { return *FWindow->State().Commands().at(static_cast<std::size_t>(line)).Object; }
    static QRectF PlaceOf(const TVisualObject& object) {
        return QRectF(QPointF(object.Left(), object.Top()), QPointF(object.Right(), object.Bottom()));
    }

    TDeck FDeck;
    std::unique_ptr<TfrmVisual> FWindow;
    QStringList Questions;
    QStringList Messages;
    bool Answer = true;
    // Draws the objects' pictures from the start when set.
    TVisualPictureHook Pictures;
};

}  // namespace tavomir
