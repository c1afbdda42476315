// Work that may block for ever (an open that waits for a writer, a read without end), run where
// the test can stop waiting for it: in a child process of the test, killed at a deadline, so the
// test fails at once instead of hanging with it.
#pragma once

#include <QByteArray>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>

namespace tavomir::testing {

namespace work_in_child {

inline bool WriteWhole(int descriptor, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += count;
    }
    return true;
}

// Reads until the other end is closed; false when the deadline came first. While it waits it
// looks again and again (a few milliseconds apart) when the caller gives a look.
inline bool ReadUntilClosed(int descriptor, std::chrono::steady_clock::time_point deadline,
                            const std::function<void()>& whileWaiting, QByteArray& read) {
    using namespace std::chrono;
    for (;;) {
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0) return false;
        const milliseconds wait = whileWaiting ? std::min(left, milliseconds(5)) : left;
        pollfd end{descriptor, POLLIN, 0};
        const int ready = ::poll(&end, 1, int(wait.count()));
        if (whileWaiting) whileWaiting();
        if (ready < 0 && errno != EINTR) return false;
        if (ready <= 0) continue;
        char block[4096];
        const ssize_t count = ::read(descriptor, block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return count == 0;
        read.append(block, count);
    }
}

}  // namespace work_in_child

// Runs the work in a child process of this one and gives back what it returned, or nullopt when
// it did not end within the time limit (the child is killed then) or ended any other way than by
// returning. The test's own thread forks, and waits in a loop that calls whileWaiting each few
// milliseconds (to play the writer a FIFO waits for, say); the child leaves without running the
// test program's exit handlers.
inline std::optional<QByteArray> RunInChildWithin(std::chrono::milliseconds limit, const std::function<QByteArray()>& work,
                                                  const std::function<void()>& whileWaiting = {}) {
    int ends[2];
    if (::pipe(ends) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(ends[0]);
        const bool told = work_in_child::WriteWhole(ends[1], work());
        ::_exit(told ? 0 : 1);
    }
    ::close(ends[1]);
    QByteArray answer;
    const bool ended =
        work_in_child::ReadUntilClosed(ends[0], std::chrono::steady_clock::now() + limit, whileWaiting, answer);
    ::close(ends[0]);
    if (!ended) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return answer;
}

}  // namespace tavomir::testing
