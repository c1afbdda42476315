// Answering a dialog that a call shows modally: a timer waits for a dialog of the type to be the
// modal window and hands it to the test's answer, which should confirm or cancel it.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace tavomir {

template <typename TDialog>
void AnswerNextModal(std::function<void(TDialog&)> answer) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start();
}

}  // namespace tavomir
