// The event filter that calls a function.
#include "ui/TEventHook.h"

namespace tavomir {

TEventHook::TEventHook(QObject* parent, THandler handler)
    : QObject(parent), FFilter([handler = std::move(handler)](QObject* watched, QEvent* event) {
          handler(watched, event);
          return false;
      }) {}

TEventHook::TEventHook(QObject& watched, TFilter filter)
    : QObject(&watched), FFilter([filter = std::move(filter)](QObject*, QEvent* event) { return filter(*event); }) {
    watched.installEventFilter(this);
}

void TEventHook::Watch(QObject* watched) { watched->installEventFilter(this); }

bool TEventHook::eventFilter(QObject* watched, QEvent* event) {
    return FFilter(watched, event) || QObject::eventFilter(watched, event);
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
