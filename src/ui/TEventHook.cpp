// The event filter that calls a function.
#include "ui/TEventHook.h"

#include <QEvent>

namespace tavomir {

// The handler has no say over the event: the wrapper always answers false. Nothing is watched
// until Watch is called.
TEventHook::TEventHook(QObject* parent, THandler handler)
    : QObject(parent), FFilter([handler = std::move(handler)](QObject* watched, QEvent* event) {
          handler(watched, event);
          return false;
      }) {}

TEventHook::TEventHook(QObject& watched, TFilter filter)
    : QObject(&watched), FFilter([filter = std::move(filter)](QObject*, QEvent* event) { return filter(*event); }) {
    watched.installEventFilter(this);
}

TEventHook* TEventHook::Install(QObject& watched, const QObject& guard, TFilter filter) {
    auto* hook = new TEventHook(watched, std::move(filter));
    hook->FGuard = &guard;
    // A null FGuard alone can't tell a hook that never had a guard from one whose guard was
    // destroyed; this flag does.
    hook->FGuarded = true;
    return hook;
}

void TEventHook::Watch(QObject* watched) { watched->installEventFilter(this); }

bool TEventHook::eventFilter(QObject* watched, QEvent* event) {
    if (FGuarded && !FGuard) return QObject::eventFilter(watched, event);
    // A true answer from the filter ends the matter; otherwise the base class decides, and it lets
    // the event through.
    return (event != nullptr && FFilter(watched, event)) || QObject::eventFilter(watched, event);
}

}  // namespace tavomir
