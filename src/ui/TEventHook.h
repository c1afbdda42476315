// An event filter that hands the events of the objects it watches to a function and lets them
// go on, so that a window can follow a control's keys or clicks without subclassing it.
#pragma once

#include <QObject>

#include <functional>

namespace tavomir {

class TEventHook : public QObject {
    Q_OBJECT
public:
    using THandler = std::function<void(QObject* watched, QEvent* event)>;
    TEventHook(QObject* parent, THandler handler);
    // Watches the object until either of the two is destroyed.
    void Watch(QObject* watched);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    THandler FHandler;
};

}  // namespace tavomir
