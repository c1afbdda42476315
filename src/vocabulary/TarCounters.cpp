// Resetting the deck's counters.
#include "vocabulary/TarCounters.h"

namespace tavomir {

// Puts every field back to its start value, filling the counter arrays first because index 3 is
// then turned into a die; with its defaults of 1 and 6, "X" dice of "1-Y" mean one of 1-6.
void TarCounters::Reset() {
    Counters.fill(TarCounter{});
    FloatCounters.fill(TarCountfl{});
    TextLeft = TextTop = TextRight = TextBottom = 0;
    ImageWidth = ImageHeight = 0;
    ObjectLeft = ObjectTop = ObjectRight = ObjectBottom = 0;
    CardNumber = FrameNumber = 0;
    TextFit = TextUnfitted = 0;
    ManualCounters = false;
    TarCounter& die = Counters[3];
    die.IsDice = true;
    die.DiceFaces = QStringLiteral("1-Y");
    die.DiceCount = QStringLiteral("X");
    die.DiceMode = QStringLiteral("+");
    die.DiceDefaultX = 1;
    die.DiceDefaultY = 6;
    die.Rerolls = 0;
    die.IsSet = true;
}

}  // namespace tavomir
