// The event filter that calls a function.
#include "ui/TEventHook.h"

namespace tavomir {

TEventHook::TEventHook(QObject* parent, THandler handler) : QObject(parent), FHandler(std::move(handler)) {}

void TEventHook::Watch(QObject* watched) { watched->installEventFilter(this); }

bool TEventHook::eventFilter(QObject* watched, QEvent* event) {
    FHandler(watched, event);
    return QObject::eventFilter(watched, event);
}

}  // namespace tavomir
