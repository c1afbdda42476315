// Control characters of script texts made visible for terminals and log files.
#pragma once

#include <QString>

namespace tavomir {

// The text with every control character but tab written in caret notation, as "cat -v" writes
// them: "\x1B" becomes "^[", a line break "^J", DEL "^?", and the C1 controls U+0080 to U+009F
// "M-^@" to "M-^_". A script's text can then neither move the cursor, clear the screen nor
// begin a line of its own in a terminal or a log file. Every other character stays.
QString ShowControlCharacters(const QString& text);

// The same with tabs too written "^I": for a name that must hold none, shown where a tab would
// pass for blanks.
QString ShowControlCharactersAndTabs(const QString& text);

// The first control character of the text (tab included: no file name holds one), shown as
// ShowControlCharacters shows it with its code, "^[ (code 27)"; empty when there is none.
QString FirstControlCharacterShown(const QString& text);

}  // namespace tavomir
