// A full disk for a test: while a TFileSizeLimit lives, this process and the programs it starts
// cannot make a file larger than the limit. With SIGXFSZ ignored, a write past the limit writes
// what fits and the next one fails with EFBIG ("File too large"), as on a full disk.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace tavomir::testing {

class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit limited = FOld;
        limited.rlim_cur = bytes;
        FSet = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    bool IsSet() const { return FSet; }

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = SIG_DFL;
    bool FSet = false;
};

}  // namespace tavomir::testing
