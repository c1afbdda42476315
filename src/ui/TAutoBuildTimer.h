// TAutoBuildTimer: the wait between the last edit of a script and the automatic "Build card".
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace tavomir {

// Every edit starts the second again, so that the build runs once, after the user paused; a road
// that builds quietly edits without starting it.
class TAutoBuildTimer : public QObject {
public:
    static constexpr int DelayMs = 1000;

    explicit TAutoBuildTimer(std::function<void()> build, QObject* parent = nullptr);

    // An edit of a script, or a change of its font: the wait starts again when Auto build is on
    // and no quiet road is running.
    void Edited(bool autoBuild, bool quiet);
    bool IsWaiting() const { return FTimer.isActive(); }
    void Stop() { FTimer.stop(); }

private:
    void Elapsed();

    QTimer FTimer;
    std::function<void()> FBuild;
};

}  // namespace tavomir
