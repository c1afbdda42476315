// The Screentop export's JSON texts and settings file, without a window.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <set>

#include <nlohmann/json.hpp>

#include "table/ScreentopJson.h"
#include "table/TSggSettings.h"

namespace tavomir {
namespace {

using TJson = nlohmann::ordered_json;

// The parser throws on text that is not valid JSON, so each test that goes through here checks the
// syntax as well as the values.
TJson Parsed(const QString& text) { return TJson::parse(text.toStdString()); }

// The fields are filled by position: kind, name, then range, offset and asset for the front and
// again for the back. The parameters come in another order, with the name last.
TSggVariantFields Variants(const QString& frontRange, const QString& backRange, const QString& name) {
    return {QStringLiteral("TILE"), name, frontRange, QStringLiteral("0"), QStringLiteral("deck"), backRange,
            QStringLiteral("0"), QStringLiteral("deck")};
}

// Starts from the default settings, so a test states only what it changes. The § in the name is
// replaced by the anchor's number.
TSggAnchorFields Anchors() {
    TSggAnchorFields fields = TSggSettings().Anchors;
    fields.Name = QStringLiteral("Spot §");
    return fields;
}

TEST(ScreentopVariants, OneMemberPerCardLaidOutLineByLine) {
    const QString json = BuildVariantsJson(Variants(QStringLiteral("1-3"), QStringLiteral("4"), QStringLiteral("Variant §")), {});
    const QStringList lines = json.split(u'\n');
    // Two lines for the outer braces, and for each card nine fields between an opening and a
    // closing line: 2 + 3 * 11 = 35.
    ASSERT_EQ(lines.size(), 2 + 3 * 11);
    EXPECT_EQ(lines.mid(0, 12), (QStringList{
                                    QStringLiteral("{"),
                                    QStringLiteral("  \"1\": {"),
                                    QStringLiteral("    \"kind\": \"TILE\","),
                                    QStringLiteral("    \"name\": \"Variant 1\","),
                                    QStringLiteral("    \"frontFillColor\": \"#ffffff\","),
                                    QStringLiteral("    \"backFillColor\": \"#ffffff\","),
                                    QStringLiteral("    \"strokeColor\": \"#000000\","),
                                    QStringLiteral("    \"frontAsset\": \"deck\","),
                                    QStringLiteral("    \"frontAssetIndex\": 1,"),
                                    QStringLiteral("    \"backAsset\": \"deck\","),
                                    QStringLiteral("    \"backAssetIndex\": 4"),
                                    QStringLiteral("  },"),
                                }));
    EXPECT_EQ(lines.last(), QStringLiteral("}"));
    // The last member closes without the comma that the earlier ones have, which JSON would not
    // accept there.
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("  }"));
    const TJson parsed = Parsed(json);
    for (int card = 1; card <= 3; ++card) {
        const TJson& member = parsed[std::to_string(card)];
        EXPECT_EQ(member["name"], "Variant " + std::to_string(card));
        EXPECT_EQ(member["frontAssetIndex"], card);
        // A back range of one card serves all the fronts.
        EXPECT_EQ(member["backAssetIndex"], 4);
    }
}

TEST(ScreentopVariants, EntriesAreSortedByCardAcrossRangeItems) {
    // The first item counts down through 3, 2 and 1 and the second adds another 2, so the written
    // order is 3, 1 or 2 at no point sorted. The assets below pair with the range items: "a" for
    // 3-1 and "b" for 2.
    TSggVariantFields fields = Variants(QStringLiteral("3-1|2"), QStringLiteral("9"), QStringLiteral("V§"));
    fields.FrontAsset = QStringLiteral("a|b");
    const TJson parsed = Parsed(BuildVariantsJson(fields, {}));
    ASSERT_EQ(parsed.size(), 4u);
    const int cards[] = {1, 2, 2, 3};
    // Members are numbered after sorting, so keys 1 to 4 hold cards 1, 2, 2 and 3.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(parsed[std::to_string(n)]["frontAssetIndex"], cards[n - 1]) << n;
    EXPECT_EQ(parsed["1"]["frontAsset"], "a");
    EXPECT_EQ(parsed["4"]["frontAsset"], "a");
    // Card 2 comes once from each range item; their order is open, their assets are not.
    std::set<std::string> cardTwoAssets{parsed["2"]["frontAsset"], parsed["3"]["frontAsset"]};
    EXPECT_EQ(cardTwoAssets, (std::set<std::string>{"a", "b"}));
}

TEST(ScreentopVariants, NamesRepeatWithNumberedSuffixesAndComeFromLabels) {
    const TJson plain = Parsed(BuildVariantsJson(Variants(QStringLiteral("1-3"), QStringLiteral("4"), QStringLiteral("Card")), {}));
    // A name without § is the same for all three cards. The first keeps it as it is and the
    // suffixes start at (1) with the second.
    EXPECT_EQ(plain["1"]["name"], "Card");
    EXPECT_EQ(plain["2"]["name"], "Card (1)");
    EXPECT_EQ(plain["3"]["name"], "Card (2)");

    // The label is found although the field below differs in case and has spaces around it. Its
    // two names are used in turn, so card 3 starts again with the first and becomes "Hero 3".
    const TLabelList labels{{QStringLiteral("[Names]"), QStringLiteral("Hero §|Villain"), {}}};
    const TJson labelled =
        Parsed(BuildVariantsJson(Variants(QStringLiteral("1-3"), QStringLiteral("4"), QStringLiteral(" [names] ")), labels));
    EXPECT_EQ(labelled["1"]["name"], "Hero 1");
    EXPECT_EQ(labelled["2"]["name"], "Villain");
    EXPECT_EQ(labelled["3"]["name"], "Hero 3");
    // An unknown label is a name like any other.
    const TJson unknown = Parsed(BuildVariantsJson(Variants(QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("[other]")), labels));
    EXPECT_EQ(unknown["1"]["name"], "[other]");
}

TEST(ScreentopVariants, EntriesWithoutIntegersAreLeftOutAndKeepTheirNumber) {
    TSggVariantFields fields = Variants(QStringLiteral("1-2|3"), QStringLiteral("4"), QStringLiteral("V§"));
    fields.FrontOffset = QStringLiteral("x|");  // the first item's entries are left out; empty counts as 0
    const TJson parsed = Parsed(BuildVariantsJson(fields, {}));
    ASSERT_EQ(parsed.size(), 1u);
    // The remaining entry is still "3": leaving out the two before it does not renumber it.
    EXPECT_EQ(parsed["3"]["name"], "V3");
    EXPECT_EQ(parsed["3"]["frontAssetIndex"], 3);
    // Without a back range there is no back card, and so no entry; quotes stay valid JSON.
    TSggVariantFields noBack = Variants(QStringLiteral("1"), QString(), QStringLiteral("say \"hi\""));
    EXPECT_EQ(BuildVariantsJson(noBack, {}), QStringLiteral("{\n}"));
    noBack.BackRange = QStringLiteral("2");
    // The quotes are escaped in the text, so parsing gives back the name as it was typed.
    EXPECT_EQ(Parsed(BuildVariantsJson(noBack, {}))["1"]["name"], "say \"hi\"");
}

TEST(ScreentopAnchors, CentresMapIntoTheContainer) {
    // Each frame is written as left, top, width and height in card units. Points holds the
    // expected centres in anchor order, and an empty offset counts as 0.
    struct TCase {
        const char* Name;
        QStringList Frames;
        bool Relative;
        QString OffsetX, OffsetY;
        std::vector<std::pair<int, int>> Points;
    };
    // One scale serves both axes, set by the longer side of the reference area. For the 6 x 9 card
    // it is 1000 / 9 = 111.1, so the frame 1,1,2,2 with its centre at (2, 2) lands on (2 - 3) *
    // 111.1 = -111 and (2 - 4.5) * 111.1 = -278. In the relative case it is 1000 / 4 = 250 around
    // (4, 2), so the centre (2.5, 1.5) gives -375 and -125.
    const std::vector<TCase> cases{
        // A 6 x 9 card: the height spans 1000, the width 667, both centred on 0.
        {"centre of the card", {QStringLiteral("2.5,4,1,1")}, false, QStringLiteral("5"), QStringLiteral("-7"), {{5, -7}}},
        {"corners", {QStringLiteral("0,0,0,0"), QStringLiteral("6,9,0,0")}, false, {}, {}, {{-333, -500}, {333, 500}}},
        {"duplicates count once", {QStringLiteral("1,1,2,2"), QStringLiteral("1,1,2,2")}, false, {}, {}, {{-111, -278}}},
        // Relative: the frames' own box (2..6 x 1..3, 4 x 2) is the reference, wider than high.
        {"relative", {QStringLiteral("2,1,1,1"), QStringLiteral("5,2,1,1")}, true, {}, {}, {{-375, -125}, {375, 125}}},
    };
    for (const TCase& c : cases) {
        TSggAnchorFields fields = Anchors();
        fields.Relative = c.Relative;
        fields.OffsetX = c.OffsetX;
        fields.OffsetY = c.OffsetY;
        const TSggAnchorsResult result = BuildAnchorsJson(fields, c.Frames, 6, 9);
        // The count has to match before the loop below looks up one member for each expected
        // point.
        ASSERT_EQ(result.Count, int(c.Points.size())) << c.Name;
        const TJson parsed = Parsed(result.Json);
        for (std::size_t s = 1; s <= c.Points.size(); ++s) {
            const TJson& anchor = parsed[std::to_string(s)];
            EXPECT_EQ(anchor["x"], c.Points[s - 1].first) << c.Name << ' ' << s;
            EXPECT_EQ(anchor["y"], c.Points[s - 1].second) << c.Name << ' ' << s;
            EXPECT_EQ(anchor["name"], "Spot " + std::to_string(s)) << c.Name;
        }
    }
}

TEST(ScreentopAnchors, FieldsGoInAsWrittenAndAFlatAreaGivesTheOrigin) {
    TSggAnchorFields fields = Anchors();
    // Capacity and auto-rotate reach the JSON without quotes, so "3" becomes a number, "true" a
    // boolean and the default "null" a null.
    fields.Capacity = QStringLiteral("3");
    fields.AutoRotate = QStringLiteral("true");
    fields.ContainerWidth = QStringLiteral("wide");  // not an integer: 1000
    // The card now lies on its side, so its width sets the scale of 1000 / 9 and the same frame
    // gives -278 and -111, the reverse of the upright card.
    const TSggAnchorsResult result = BuildAnchorsJson(fields, {QStringLiteral("1,1,2,2")}, 9, 6);
    EXPECT_EQ(result.Json.split(u'\n').mid(1, 10),
              (QStringList{QStringLiteral("  \"1\": {"), QStringLiteral("    \"kind\": \"POINT\","),
                           QStringLiteral("    \"name\": \"Spot 1\","), QStringLiteral("    \"x\": -278,"),
                           QStringLiteral("    \"y\": -111,"), QStringLiteral("    \"capacity\": 3,"),
                           QStringLiteral("    \"autoRotate\": true,"), QStringLiteral("    \"setContainer\": null,"),
                           QStringLiteral("    \"setTile\": null"), QStringLiteral("  }")}));
    // Frames in one line have no height: every anchor sits at 0, 0 without offsets.
    fields.Relative = true;
    // The offset is set to show that it is not added: with a flat reference area x stays 0, not
    // 10.
    fields.OffsetX = QStringLiteral("10");
    const TJson flat = Parsed(BuildAnchorsJson(fields, {QStringLiteral("1,1,2,0"), QStringLiteral("4,1,2,0")}, 9, 6).Json);
    EXPECT_EQ(flat["2"]["x"], 0);
    EXPECT_EQ(flat["2"]["y"], 0);
}

TEST(ScreentopSettings, DefaultsRoundTripAndTheFileSitsBesideTheScript) {
    QTemporaryDir folder;
    const QString ini = GetSggIniFileName(folder.filePath(QStringLiteral("game.tvm")));
    EXPECT_EQ(ini, folder.filePath(QStringLiteral("game_screentop.ini")));
    // Without a script name there is no file to sit beside, so a fixed file name is used.
    EXPECT_TRUE(GetSggIniFileName({}).endsWith(QStringLiteral("/mod_SGG.ini")));
    // Nothing has been written to the new temporary folder yet, so this read finds no file and
    // gives the defaults.
    const TSggSettings defaults = TSggSettings::Read(ini);
    EXPECT_EQ(defaults.Variants.Name, QStringLiteral("Variant §"));
    EXPECT_EQ(defaults.Anchors.Capacity, QStringLiteral("null"));
    EXPECT_EQ(defaults.Anchors.ContainerHeight, QStringLiteral("1000"));

    TSggSettings changed = defaults;
    // The bar and the minus signs are part of the value and have to survive the trip through the
    // settings file.
    changed.Variants.FrontRange = QStringLiteral("1-9|10");
    changed.Anchors.OffsetY = QStringLiteral("-40");
    changed.Anchors.Relative = true;
    ASSERT_TRUE(bool(changed.Write(ini)));
    const TSggSettings read = TSggSettings::Read(ini);
    EXPECT_EQ(read.Variants.FrontRange, QStringLiteral("1-9|10"));
    EXPECT_EQ(read.Anchors.OffsetY, QStringLiteral("-40"));
    EXPECT_TRUE(read.Anchors.Relative);
    // A field that was not changed comes back from the file with its default.
    EXPECT_EQ(read.Variants.Kind, QStringLiteral("TILE"));
}

}  // namespace
}  // namespace tavomir
