// The program's shared counters record.
#include "engine/SharedCounters.h"

namespace tavomir {

TarCounters& SharedCounters() {
    // The user-interface thread runs validation and the build; worker threads never see it.
    static TarCounters counters;
    return counters;
}

}  // namespace tavomir
