// Finding label-function calls in a text.
#include "labels/LabelFunctionCalls.h"

#include <array>
#include <vector>

#include "platform/Checks.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

char16_t UpperChar(char16_t ch) {
    if (ch < 128) return (ch >= u'a' && ch <= u'z') ? static_cast<char16_t>(ch - 32) : ch;
    return QChar(ch).toUpper().unicode();
}

// The label functions grouped by the last letter of their name, so that a "(" is matched
// against the two or three names that can end there rather than against all 63: every line
// of every card goes through this scan.
class TNameIndex {
public:
    TNameIndex() {
        const QStringList& names = FunctionNameTable();
        for (int number = 1; number <= names.size(); ++number) Add(number, names[number - 1]);
    }

    const std::vector<int>& Candidates(char16_t upperLast) const {
        static const std::vector<int> none;
        return upperLast < 128 ? FByLastChar[upperLast] : none;
    }

private:
    // A name whose last letter is outside ASCII could never be matched here; it stays out.
    void Add(int number, const QString& name) {
        const char16_t last = name.at(name.size() - 2).unicode();
        TAVOMIR_CHECK_OR_RETURN_VOID(last < 128);
        FByLastChar[last].push_back(number);
    }

    std::array<std::vector<int>, 128> FByLastChar;
};

const TNameIndex& NameIndex() {
    static const TNameIndex index;
    return index;
}

// Whether the name (with its "(") ends at the 0-based index of the text's "(", any case.
bool NameEndsAt(QStringView text, qsizetype parenIndex, const QString& name) {
    const qsizetype start = parenIndex + 1 - name.size();
    if (start < 0) return false;
    for (qsizetype k = name.size() - 2; k >= 0; --k)
        if (UpperChar(text[start + k].unicode()) != name[k].unicode()) return false;
    return true;
}

}  // namespace

const QString& LabelFunctionName(int number) {
    static const QString none;
    const QStringList& names = FunctionNameTable();
    if (number < 1 || number > names.size()) return none;
    return names[number - 1];
}

QString LabelFunctionSyntax(int number) {
    const QString& name = LabelFunctionName(number);
    return name.isEmpty() ? QString() : FunctionSyntaxText(QStringView(name).chopped(1));
}

int MatchFunctionName(QStringView text, int position) {
    // A name longer than the text before the "(" cannot match: the table's names hold a single
    // "(", at their end, so taking the text's first characters instead never gives a name.
    const qsizetype parenIndex = position - 1;
    if (parenIndex < 1 || parenIndex >= text.size()) return LABELFN_NONE;
    const char16_t last = UpperChar(text[parenIndex - 1].unicode());
    for (const int number : NameIndex().Candidates(last))
        if (NameEndsAt(text, parenIndex, LabelFunctionName(number))) return number;
    return LABELFN_NONE;
}

TLabelFunctionCall FindNextFunctionCall(QStringView text) {
    TLabelFunctionCall call;
    // Most texts hold no parenthesis at all: one vectorised search settles them.
    if (!text.contains(u'(')) return call;
    int nesting = 0;
    bool inQuotes = false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar ch = text[index];
        const int position = static_cast<int>(index + 1);
        if (ch == u'(' && !inQuotes) {
            if (const int number = MatchFunctionName(text, position); number != LABELFN_NONE) {
                call.OpenPosition = position;
                call.Number = number;
                nesting = 0;
            } else {
                ++nesting;
            }
        } else if (ch == u')' && !inQuotes) {
            if (nesting > 0) --nesting;
            else if (call.Number != LABELFN_NONE) call.ClosePosition = position;
        } else if (ch == u'"' && call.OpenPosition != 0) {
            inQuotes = !inQuotes;
        }
        if (call.OpenPosition != 0 && call.ClosePosition != 0) break;
    }
    return call;
}

}  // namespace tavomir
