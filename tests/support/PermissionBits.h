// Permission bits that keep a test out whoever runs it. Root passes every bit by two capabilities
// (one overrides the bits, the other reads and searches past them): the scope below takes them
// from the test's own thread for a while, and a program the test starts can be kept from ever
// having them, so that a folder of mode 000 keeps root out as it keeps out any other user.
#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tavomir::testing {

namespace permission_bits {

inline constexpr unsigned PassingCapabilities[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};

using TCapabilities = __user_cap_data_struct[_LINUX_CAPABILITY_U32S_3];

inline bool ReadCapabilities(TCapabilities& data) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

// For the calling thread only: capabilities are each thread's own.
inline bool WriteCapabilities(const TCapabilities& data) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace permission_bits

// While the scope lasts the calling thread works without the two capabilities, as any other user
// does; they come back at its end, and other threads keep theirs throughout. Anyone but root
// loses nothing.
class TPermissionBitsHeld {
public:
    TPermissionBitsHeld() {
        using namespace permission_bits;
        FSaved = ReadCapabilities(FCapabilities);
        if (!FSaved) return;
        TCapabilities held;
        for (unsigned word = 0; word < _LINUX_CAPABILITY_U32S_3; ++word) held[word] = FCapabilities[word];
        for (const unsigned capability : PassingCapabilities)
            held[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        (void)WriteCapabilities(held);
    }
    ~TPermissionBitsHeld() {
        if (FSaved) (void)permission_bits::WriteCapabilities(FCapabilities);
    }
    TPermissionBitsHeld(const TPermissionBitsHeld&) = delete;
    TPermissionBitsHeld& operator=(const TPermissionBitsHeld&) = delete;

private:
    permission_bits::TCapabilities FCapabilities{};
    bool FSaved = false;
};

// For QProcess::setChildProcessModifier: the started program has neither capability, nor can it
// gain them, as a program of any other user has not. Runs between fork and exec, so it makes
// system calls only; for anyone but root there is nothing to drop and the calls fail harmlessly.
inline void DropPermissionPassing() {
    using namespace permission_bits;
    for (const unsigned capability : PassingCapabilities) (void)::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    TCapabilities capabilities;
    if (!ReadCapabilities(capabilities)) return;
    for (const unsigned capability : PassingCapabilities) {
        auto& word = capabilities[CAP_TO_INDEX(capability)];
        word.effective &= ~CAP_TO_MASK(capability);
        word.permitted &= ~CAP_TO_MASK(capability);
        word.inheritable &= ~CAP_TO_MASK(capability);
    }
    (void)WriteCapabilities(capabilities);
}

}  // namespace tavomir::testing
