// Whether a text may be expanded now: a text that depends on the card waits for the build.
#pragma once

#include <QStringView>

#include "vocabulary/TarCounters.h"

namespace tavomir {

// True when the text holds neither "?}" nor "§", or when a card is being built (the counters'
// card number is not 0); so during validation a text that depends on the card stays as written.
bool CanExpandNow(const TarCounters& counters, QStringView text);

}  // namespace tavomir
