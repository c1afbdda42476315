// An event filter that hands the events of one watched object to a function, so that a window
// can follow a child's mouse without a filter method of its own.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;

namespace tavomir {

class TEventHook : public QObject {
    Q_OBJECT
public:
    // True from the function keeps the event from the watched object.
    using THandler = std::function<bool(QEvent&)>;

    // The hook is the watched object's child and ends with it; once the guard is gone (the
    // handler's owner is being destroyed) the events pass untouched.
    static TEventHook* Install(QObject& watched, const QObject& guard, THandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TEventHook(QObject& watched, const QObject& guard, THandler handler);

    QPointer<const QObject> FGuard;
    THandler FHandler;
};

}  // namespace tavomir
