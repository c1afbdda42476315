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
}

}  // namespace tavomir
