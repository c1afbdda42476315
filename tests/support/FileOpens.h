// How often a file was opened, and whether this process holds it open: the kernel's own account,
// for tests of how often a file is read.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

namespace tavomir::testing {

// The opens of the file, by any reader, while run ran. Reads and closes are watched as well: the
// kernel merges an event with the one before it when the two are alike, and every reader reads
// after it opens.
template <typename Run>
int OpensOfFile(const QString& fileName, Run run) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const uint32_t events = IN_OPEN | IN_ACCESS | IN_CLOSE;
    if (watch < 0 || inotify_add_watch(watch, QFile::encodeName(fileName).constData(), events) < 0) {
        ADD_FAILURE() << "cannot watch " << fileName.toStdString();
        if (watch >= 0) close(watch);
        return -1;
    }
    run();
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(watch, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            opens += (event->mask & IN_OPEN) != 0;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    close(watch);
    return opens;
}

// Sets the file's modification time an hour back: a file nobody wrote lately.
inline bool DateFileBack(const QString& fileName) {
    const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    return utimensat(AT_FDCWD, QFile::encodeName(fileName).constData(), times, 0) == 0;
}

// Whether one of this process's descriptors leads to the file.
inline bool HoldsFileOpen(const QString& fileName) {
    const QString target = QFileInfo(fileName).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& descriptor : descriptors.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (descriptor.symLinkTarget() == target) return true;
    return false;
}

}  // namespace tavomir::testing
