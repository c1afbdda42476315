// Whether a text may be expanded now.
#include "vocabulary/CanExpandNow.h"

namespace tavomir {

bool CanExpandNow(const TarCounters& counters, QStringView text) {
    if (!text.contains(u"?}") && !text.contains(u'§')) return true;
    return counters.CardNumber != 0;
}

}  // namespace tavomir
