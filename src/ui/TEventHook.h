// An event filter that hands the events of the objects it watches to a function, so that a window
// can follow a control's keys or clicks without subclassing it.
#pragma once

#include <QObject>

#include <functional>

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
    // Follows the events of every object given to Watch and lets them go on.
    using THandler = std::function<void(QObject* watched, QEvent* event)>;
    // Watches one object, which owns the hook; answering true takes the event from the object.
    using TFilter = std::function<bool(QEvent& event)>;

    TEventHook(QObject* parent, THandler handler);
    TEventHook(QObject& watched, TFilter filter);
    // Watches the object until either of the two is destroyed.
    void Watch(QObject* watched);
    // True from the function keeps the event from the watched object.
    using THandler = std::function<bool(QEvent&)>;

    // The hook is the watched object's child and ends with it; once the guard is gone (the
    // handler's owner is being destroyed) the events pass untouched.
    static TEventHook* Install(QObject& watched, const QObject& guard, THandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QObject* watched, QEvent* event)> FFilter;
    TEventHook(QObject& watched, const QObject& guard, THandler handler);

    QPointer<const QObject> FGuard;
    THandler FHandler;
};

}  // namespace tavomir
