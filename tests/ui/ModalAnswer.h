// Answering a dialog that a call shows modally: a timer waits for a dialog of the type to be the
// modal window and hands it to the test's answer, which should confirm or cancel it; the answers
// never given can be dropped.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tavomir {

// The timers of the answers armed and not yet given.
inline const QString ModalAnswerName = QStringLiteral("modalAnswer");

template <typename TDialog>
void AnswerNextModal(std::function<void(TDialog&)> answer) {
    auto* timer = new QTimer(qApp);
    timer->setObjectName(ModalAnswerName);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        // The active modal window first; else any shown modal dialog of the type, so that a window
        // another test left open cannot hide the dialog from its answer.
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (dialog != nullptr) break;
            auto* candidate = qobject_cast<TDialog*>(window);
            if (candidate != nullptr && candidate->isVisible() && candidate->isModal()) dialog = candidate;
        }
        if (dialog == nullptr) return;
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start();
}

// The answers armed for dialogs that never showed, as when a check stopped the test before its
// dialog: gone, so that none answers a dialog of the next test for a test that has ended.
inline void DropModalAnswers() {
    for (QTimer* timer : qApp->findChildren<QTimer*>(ModalAnswerName, Qt::FindDirectChildrenOnly)) delete timer;
}

// While it lives, every modal dialog of the type that shows is rejected as soon as it is the modal
// window, and its class is noted: for a test that runs many commands, some of which ask.
template <typename TDialog>
class TModalRefusals {
public:
    TModalRefusals() {
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            Refused.append(QString::fromLatin1(dialog->metaObject()->className()));
            dialog->done(0);
        });
        FTimer.start();
    }
    QStringList Refused;

private:
    QTimer FTimer;
};

}  // namespace tavomir
