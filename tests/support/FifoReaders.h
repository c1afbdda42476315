// Whether some work opens a FIFO to read it. Such an open waits for a writer, for ever when none
// comes: the test plays the writer that comes, so the work goes on and the test tells what it
// did instead of hanging.
#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace tavomir::testing {

// The FIFO's writing end opens without waiting only while a reader holds it open, a reader still
// waiting in its open among them. The end is closed at once: the reader goes on and reads the end
// of the file. Whether there was a reader; false for a name that is no FIFO.
inline bool LetFifoReaderGo(const QString& fifo) {
    const int descriptor = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat opened {};
    const bool isFifo = ::fstat(descriptor, &opened) == 0 && S_ISFIFO(opened.st_mode);
    ::close(descriptor);
    return isFifo;
}

// Runs the work on this thread (a window's, say) while a thread of its own watches the FIFO
// until the work ends; whether the work opened the FIFO to read at any time. A reader is let go
// as soon as it is seen, so the work ends either way: the watch waits for the work, never for a
// time.
inline bool OpensFifoToRead(const QString& fifo, const std::function<void()>& work) {
    std::atomic<bool> done = false;
    std::atomic<bool> opened = false;
    std::thread watcher([&] {
        while (!done) {
            if (LetFifoReaderGo(fifo)) opened = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    work();
    done = true;
    watcher.join();
    return opened;
}

}  // namespace tavomir::testing
