// Answering the directive wizard while the main window shows it modally: a timer waits for the
// wizard to be the modal window and hands it to the test's answer.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>

#include "ui/TfrmWizKey.h"

namespace tavomir {

// The answer runs once, on the first wizard that becomes modal; it should confirm or cancel it.
inline void AnswerNextWizard(std::function<void(TfrmWizKey&)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        auto* wizard = qobject_cast<TfrmWizKey*>(QApplication::activeModalWidget());
        if (wizard == nullptr) return;
        timer->stop();
        timer->deleteLater();
        answer(*wizard);
    });
    timer->start();
}

}  // namespace tavomir
