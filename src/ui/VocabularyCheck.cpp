// A check of the vocabulary tables.
#include "ui/VocabularyCheck.h"

#include "vocabulary/Vocabulary.h"

namespace tavomir {

// Walks keywords 1 to KeywordCount and lists those where just one of flags slot and flag letters
// is present; a zero slot, null letters and empty letters count as absent.
QStringList InconsistentFlagDirectives() {
    QStringList names;
    for (int number = 1; number <= KeywordCount; ++number) {
        const TKeyword_flags& flags = KeywordFlags(number);
        const bool hasSlot = flags.FlagsSlot != 0;
        const bool hasLetters = flags.FlagLetters != nullptr && flags.FlagLetters[0] != u'\0';
        if (hasSlot != hasLetters) names.append(KeywordName(number));
    }
    return names;
}

}  // namespace tavomir
