// The frame tags of TAGFRAME: tags given in turn, read back by name, and cleared.
#include "deck/TFrameTags.h"

#include <gtest/gtest.h>

namespace tavomir {
namespace {

TEST(TFrameTagsTest, TagsGoRoundTheItemsAndStayWithTheName) {
    TFrameTags tags;
    tags.TagFrames({"T1", "", "T3", "T4"}, {"a", "b"});
    // The nameless frame uses up its item; a frame without a tag gives an empty one.
    EXPECT_EQ(tags.GetFrameTags({"T1", "T3", "T4", "U1"}), "a|a|b|");
    tags.TagFrames({"T1"}, {});
    EXPECT_EQ(tags.GetFrameTag("T1"), "a");
    tags.SetFrameTag("t3", "gold");
    EXPECT_EQ(tags.GetFrameTag("T3"), "gold");
    EXPECT_EQ(tags.GetFrameTags({}), "");
    tags.Clear();
    EXPECT_EQ(tags.GetFrameTag("T3"), "");
}

}  // namespace
}  // namespace tavomir
