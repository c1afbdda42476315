// Tables of directive lines run one by one through the directive checker, each with the messages
// it must log (after the origin "1: ") and whether it must come out disabled.
#pragma once

#include <QFontDatabase>

#include <vector>

#include "engine/DirectiveChecks.h"
#include "engine/PassTestSupport.h"
#include "engine/TDirectiveChecker.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir::testing {

struct TCheckCase {
    const char* Line;
    std::vector<const char*> Messages;
    bool Disabled;
};

// Each line alone in the deck's script, with a log of its own; "%F" in a line or message stands
// for the font given.
inline void ExpectCheckCases(TDeck& deck, const std::vector<TCheckCase>& cases, const QString& font = QString()) {
    const auto text = [&font](const char* utf8) { return QString::fromUtf8(utf8).replace(QStringLiteral("%F"), font); };
    for (const TCheckCase& check : cases) {
        const QString line = text(check.Line);
        TSeparateRun separate(deck);
        deck.SetScriptLines(NumberedScriptLines({line}));
        separate.Engine.CheckDirectiveParameters(separate.Run);
        QStringList expected;
        for (const char* message : check.Messages) expected.append(QStringLiteral("1: ") + text(message));
        EXPECT_EQ(separate.Logged(), expected) << check.Line;
        // Each warning that disables the line puts its own apostrophe in front.
        const QString checked = deck.ScriptLines().value(0).Text;
        EXPECT_EQ(checked.startsWith(u'\''), check.Disabled) << check.Line;
        EXPECT_TRUE(checked.endsWith(line)) << check.Line;
    }
}

// A fixture for checks of lines that name fonts: "%F" in its cases stands for a font the test
// machine has.
class TFontCaseTest : public TPassTest {
protected:
    void SetUp() override {
        const QStringList families = QFontDatabase::families();
        ASSERT_FALSE(families.isEmpty()) << "the test machine has no fonts";
        Installed = families.first();
    }
    void ExpectEach(const std::vector<TCheckCase>& cases) { ExpectCheckCases(Deck, cases, Installed); }
    // The lines in one pass, so that the pass state carries from line to line.
    void Check(const QStringList& lines) {
        SetScript(lines);
        Engine.CheckDirectiveParameters(Run);
    }

    QString Installed;  // "%F" in the cases
};

// One line through its directive's check alone, as the line with index 0, so that a test can
// look at the pass state the check leaves before the work after the last line changes it.
inline void RunOneCheck(TDirectiveChecker& checker, const QString& text) {
    TCheckedLine line;
    line.Text = text;
    line.Origin = QStringLiteral("1");
    const qsizetype equals = text.indexOf(u'=');
    line.EqualsPosition = static_cast<int>(equals + 1);
    line.Name = equals < 0 ? text.trimmed() : text.left(equals).trimmed();
    line.ParameterText = equals < 0 ? QString() : text.mid(equals + 1).trimmed();
    line.DirectiveNumber = FindKeywordIndex(line.Name);
    checker.Deck().SetScriptLines(NumberedScriptLines({text}));
    DirectiveCheck(line.DirectiveNumber)(checker, line);
}

}  // namespace tavomir::testing
