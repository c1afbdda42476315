// The comparison of two script versions: the changes it reports in both forms, the unchanged
// lines, and its bound on memory.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <vector>

#include "deck/CompareScriptLines.h"

namespace tavomir {
namespace {

// Checks the script comparison in three ways: fixed cases with their expected reports, random
// short scripts against a plain reference walk, and long scripts against the memory bound. The
// reference fills a complete table and walks it back from the end, so its report has to agree
// entry for entry with the real one, order included.
QStringList Lines(const char* text) {
    const QString all = QString::fromUtf8(text);
    // Splitting an empty text would give one empty line; a script without lines needs an empty
    // list.
    return all.isEmpty() ? QStringList() : all.split(u'\n');
}

// Old and New hold whole scripts with their lines parted by newlines. Expected is compared in
// order: the unchanged lines first if they are asked for and there are any, then the changes from
// the last line to the first.
struct TComparisonCase {
    const char* Name;
    const char* Old;
    const char* New;
    TComparisonForm Form;
    bool ReportUnchanged;
    QStringList Expected;
};

TEST(CompareScriptLines, ReportsTheChangesFromTheEndTowardsTheStart) {
    const TComparisonCase cases[] = {
        {"only the case of a line differs", "A\nfont=Arial\nC", "A\nFONT=ARIAL\nC", TComparisonForm::Readable, false, {}},
        {"equal length, line 5 differs", "1\n2\n3\n4\nRECTANGLE=1,2\n6", "1\n2\n3\n4\nRECTANGLE=1,3\n6",
         TComparisonForm::Readable, false,
         {QStringLiteral("Line 5 modified: \"RECTANGLE=1,2\" ==> \"RECTANGLE=1,3\"")}},
        {"a line inserted in the middle", "A\nB\nC", "A\nX\nB\nC", TComparisonForm::Readable, false,
         {QStringLiteral("Line \"X\" inserted (2)")}},
        {"old script empty: every line inserted, last first", "", "A\nB\nC", TComparisonForm::Readable, false,
         {QStringLiteral("Line \"C\" inserted (3)"), QStringLiteral("Line \"B\" inserted (2)"),
          QStringLiteral("Line \"A\" inserted (1)")}},
        {"a line removed", "A\nB\nC\nD", "A\nC\nD", TComparisonForm::Readable, false,
         {QStringLiteral("Line \"B\" removed (2)")}},
        {"different lengths: a changed line is removed and inserted", "A\nB\nC", "A\nX\nC\nD", TComparisonForm::Readable,
         false,
         {QStringLiteral("Line \"D\" inserted (4)"), QStringLiteral("Line \"B\" removed (2)"),
          QStringLiteral("Line \"X\" inserted (2)")}},
        {"machine form of the three kinds", "A\nB", "A\nC", TComparisonForm::Machine, false, {QStringLiteral("MOD|B|C|2")}},
        {"machine form, insert and remove", "A\nB\nC", "X\nA\nC\nY", TComparisonForm::Machine, false,
         {QStringLiteral("ADD|Y|4"), QStringLiteral("REM|B|2"), QStringLiteral("ADD|X|1")}},
        {"unchanged lines first, quoted where they hold a comma, blank or quote", "A\nTEXT=1,\"x y\"\nB\nC",
         "A\nTEXT=1,\"x y\"\nD\nC", TComparisonForm::Readable, true,
         {QStringLiteral("Not changed: A,\"TEXT=1,\"\"x y\"\"\",C"), QStringLiteral("Line 3 modified: \"B\" ==> \"D\"")}},
        {"machine form of the unchanged lines", "A\nB", "A\nB\nC", TComparisonForm::Machine, true,
         {QStringLiteral("UNC|A,B"), QStringLiteral("ADD|C|3")}},
        {"nothing unchanged: no first line", "A", "B", TComparisonForm::Machine, true, {QStringLiteral("MOD|A|B|1")}},
    };
    for (const TComparisonCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const TResult<QStringList> result =
            CompareScriptLines(Lines(test.Old), Lines(test.New), test.Form, test.ReportUnchanged);
        ASSERT_TRUE(result) << result.Reason().toStdString();
        EXPECT_EQ(result.Value(), test.Expected);
    }
}

// The walk over the whole table, the common end included: what the comparison must still give.
QStringList CompareWithWholeTable(const QStringList& a, const QStringList& b) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // A cell holds the length of the longest common subsequence of the first i old and the first j
    // new lines. Row 0 and column 0 stand for an empty script and stay 0.
    std::vector<std::vector<int>> table(n + 1, std::vector<int>(m + 1, 0));
    // Table indexes count from 1 and list indexes from 0, hence the shift; i and j must be at
    // least 1 here.
    const auto same = [&](qsizetype i, qsizetype j) { return a[i - 1].compare(b[j - 1], Qt::CaseInsensitive) == 0; };
    for (qsizetype i = 1; i <= n; ++i)
        for (qsizetype j = 1; j <= m; ++j)
            table[i][j] = same(i, j) ? table[i - 1][j - 1] + 1 : std::max(table[i - 1][j], table[i][j - 1]);
    QStringList changes;
    QStringList unchanged;
    qsizetype i = n;
    qsizetype j = m;
    // Walks from the last lines back to the first. For A B C against A X C D it adds D (4), keeps
    // C, removes B (2), adds X (2) and keeps A.
    while (i >= 1 || j >= 1) {
        if (i >= 1 && j >= 1 && same(i, j)) {
            // Prepending restores script order, as the walk runs backwards. Where two lines differ
            // only in case, the old spelling is kept.
            unchanged.prepend(a[i - 1]);
            --i, --j;
        } else if (i >= 1 && j >= 1 && n == m) {
            // With equal lengths i and j start equal and step together, so one line number serves
            // both scripts and the two branches below are never reached.
            changes.append(QStringLiteral("MOD|%1|%2|%3").arg(a[i - 1], b[j - 1]).arg(i));
            --i, --j;
        } else if (i == 0 || (j >= 1 && table[i - 1][j] < table[i][j - 1])) {
            // A new line is reported when the old script is used up, or when skipping the old line
            // would shorten the common subsequence more than skipping the new one.
            changes.append(QStringLiteral("ADD|%1|%2").arg(b[j - 1]).arg(j));
            --j;
        } else {
            // Ties end up here, as does every old line left once the new script is used up. In the
            // example above, B against X has 1 on both sides, so B is removed first.
            changes.append(QStringLiteral("REM|%1|%2").arg(a[i - 1]).arg(i));
            --i;
        }
    }
    // A plain join is enough because the random words hold no comma, blank or quote, which the
    // real comparison would put in quotes.
    if (!unchanged.isEmpty()) changes.prepend(QStringLiteral("UNC|") + unchanged.join(u','));
    return changes;
}

// Only four words, two of them equal but for case, so that short scripts often repeat lines and
// have several equally good matches.
QStringList RandomLines(QRandomGenerator& random, int count) {
    static const QString words[] = {QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("C")};
    QStringList lines;
    for (int index = 0; index < count; ++index) lines.append(words[random.bounded(4)]);
    return lines;
}

// Matching the common end without a table gives exactly what the whole table gave, repeated
// lines and lines equal but for case included.
TEST(CompareScriptLines, TheCommonEndChangesNothingInTheResult) {
    QRandomGenerator random(64);
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 6, so empty scripts occur as well. In about a third of the rounds
        // the new script is the old one with up to two lines appended, and with none appended the
        // two are identical.
        const QStringList a = RandomLines(random, random.bounded(7));
        const QStringList b = random.bounded(3) == 0 ? a.mid(0, a.size()) + RandomLines(random, random.bounded(3))
                                                     : RandomLines(random, random.bounded(7));
        const TResult<QStringList> result = CompareScriptLines(a, b, TComparisonForm::Machine, true);
        ASSERT_TRUE(result);
        ASSERT_EQ(result.Value(), CompareWithWholeTable(a, b)) << a.join(u' ').toStdString() << " / "
                                                               << b.join(u' ').toStdString();
    }
}

// The number makes each line unique, so an edited line cannot match a neighbour and the common end
// stops right at the edit.
QStringList NumberedLines(int count) {
    QStringList lines;
    lines.reserve(count);
    for (int index = 1; index <= count; ++index) lines.append(QStringLiteral("TEXT=%1, \"card\", 1, 1, 4, 1").arg(index));
    return lines;
}

// Two scripts of 20,000 lines would take 1.6 GB of cells: changed near the start they need few,
// changed near the end the comparison says it cannot compare instead of taking the memory.
TEST(CompareScriptLines, LongScriptsStayWithinTheCellBound) {
    const QStringList original = NumberedLines(20000);
    QStringList earlyEdit = original;
    earlyEdit[9] = QStringLiteral("CIRCLE=1, 1, 2, 2");
    const TResult<QStringList> early = CompareScriptLines(original, earlyEdit, TComparisonForm::Machine);
    ASSERT_TRUE(early) << early.Reason().toStdString();
    EXPECT_EQ(early.Value(), QStringList{QStringLiteral("MOD|%1|CIRCLE=1, 1, 2, 2|10").arg(original[9])});

    QStringList lateEdit = original;
    lateEdit[19990] = QStringLiteral("CIRCLE=1, 1, 2, 2");
    const TResult<QStringList> late = CompareScriptLines(original, lateEdit, TComparisonForm::Machine);
    ASSERT_TRUE(late.IsFailed());
    EXPECT_TRUE(late.Reason().contains(QStringLiteral("19991 old and 19991 new lines"))) << late.Reason().toStdString();
}

}  // namespace
}  // namespace tavomir
