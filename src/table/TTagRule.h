// TTagRule: one TAGS rule made ready for the hand simulator: its parts, each a tag and a test on
// the values of that tag in a hand ("$" pattern, "£" differences with aliases, "=" exact, "+" at
// least), and the name its hits count under.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tavomir {

class TSimulatorTables;

// Buffers a worker lends to every rule test, so that a hand's test allocates nothing.
struct TRuleScratch {
    std::vector<int> Ids;
    std::vector<int> Counts;
    std::vector<long long> Integers;
    std::vector<const QString*> Texts;  // pointers: copies would share counts across workers
};

class TTagRule {
public:
    enum class TTest { None, Pattern, Differences, Exact, AtLeast };

    // "N>M": a value reading N reads M for a second try of the differences.
    struct TAlias {
        int FromText = -1;  // the tables' number of the text N, -1 when no card's value reads so
        QString To;
        std::optional<int> ToInteger;
        bool ToPlain = false;  // M is its integer written the usual way
    };

    struct TPart {
        int Tag = -1;
        TTest Test = TTest::None;
        // "$": how often each distinct chunk stands in the pattern, largest first.
        std::vector<int> PatternCounts;
        // "£": the differences asked for, and whether every chunk was an integer.
        std::vector<int> Steps;
        bool StepsAreIntegers = true;
        std::vector<TAlias> Aliases;
        // "=" and "+": the values asked for, duplicates kept.
        std::vector<int> Required;
    };

    // The tag text (upper case, "|" between tags), schema and name of a TAGS line; the tables
    // give the tags' numbers and the value texts that aliases name.
    TTagRule(const QString& tagText, const QString& schemaText, const QString& nameText,
             const TSimulatorTables& tables);

    // The name of the last part, which the rule's hits count under.
    const QString& CountedName() const { return FCountedName; }
    const std::vector<TPart>& Parts() const { return FParts; }
    // Every part holds for the hand (card numbers in the order drawn).
    bool Holds(const std::vector<int>& hand, const TSimulatorTables& tables, TRuleScratch& scratch) const;

    // The test of one part, and the schema text it came from.
    static TPart ParsePart(const QString& schema, int tag, const TSimulatorTables& tables);

private:
    std::vector<TPart> FParts;
    QString FCountedName;
};

}  // namespace tavomir
