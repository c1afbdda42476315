// An event filter that hands the events of one watched object to a function.
#include "ui/TEventHook.h"

#include <QEvent>

namespace tavomir {

TEventHook::TEventHook(QObject& watched, const QObject& guard, THandler handler)
    : QObject(&watched), FGuard(&guard), FHandler(std::move(handler)) {}

TEventHook* TEventHook::Install(QObject& watched, const QObject& guard, THandler handler) {
    auto* hook = new TEventHook(watched, guard, std::move(handler));
    watched.installEventFilter(hook);
    return hook;
}

bool TEventHook::eventFilter(QObject* watched, QEvent* event) {
    if (FGuard && watched == parent() && event != nullptr && FHandler(*event)) return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace tavomir
