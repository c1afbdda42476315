// An event filter that hands the events of the objects it watches to a function, so that a window
// can follow a control's keys or clicks without subclassing it.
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
    // A filter of one watched object that stops once the guard is gone (the filter's owner is
    // being destroyed): from then on the events pass untouched.
    static TEventHook* Install(QObject& watched, const QObject& guard, TFilter filter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QObject* watched, QEvent* event)> FFilter;
    QPointer<const QObject> FGuard;
    bool FGuarded = false;
};

}  // namespace tavomir
