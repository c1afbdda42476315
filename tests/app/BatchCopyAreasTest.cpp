// COPY with a source and a destination range in batch mode: the area taken from a source card
// reaches the destination cards built after it, and every later COPY line pastes it again.
#include "app/SmallCardBatch.h"
#include "support/TestColors.h"

namespace tavomir {
namespace {

using testing::TRunResult;
using namespace testing::colors;

class BatchCopyAreasTest : public testing::TSmallCardBatch {};

// Card 1's red corner goes to the middle of cards 5 and 6; card 6's blue corner waits for card 1,
// which was built before it and never gets it. The yellow square over the pasted area of cards 5
// and 6 is covered again by the last COPY line, which applies to card 2 alone but pastes the
// stored areas on every card.
TEST_F(BatchCopyAreasTest, AreasReachTheLaterDestinationCardsAtEveryCopyLine) {
    const TRunResult result = Run(QStringLiteral("copies"),
                                  "RECTANGLE=1, 0, 0, 0.5, 0.5, #FF0000, #FF0000\n"
                                  "RECTANGLE=6, 0, 0, 0.5, 0.5, #0000FF, #0000FF\n"
                                  "COPY=1|5-6, 0, 0, 0.5, 0.5, 1, 1, 0.5, 0.5\n"
                                  "COPY=6|1, 0, 0, 0.5, 0.5, 1, 0, 0.5, 0.5\n"
                                  "RECTANGLE=5-6, 1, 1, 0.5, 0.5, #FFFF00, #FFFF00\n"
                                  "COPY=2, 0, 0, 0.1, 0.1, 1.5, 0, 0.1, 0.1\n",
                                  6);
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QPoint middle(125, 125), upperRight(125, 25), corner(25, 25);
    for (int card = 1; card <= 6; ++card) {
        const QImage picture = Card(QStringLiteral("copies"), card);
        ASSERT_FALSE(picture.isNull()) << card;
        EXPECT_EQ(picture.pixel(middle), card >= 5 ? Red : White) << "card " << card;
        EXPECT_EQ(picture.pixel(upperRight), White) << "card " << card;
    }
    EXPECT_EQ(Card(QStringLiteral("copies"), 1).pixel(corner), Red);
    EXPECT_EQ(Card(QStringLiteral("copies"), 5).pixel(corner), White);
}

}  // namespace
}  // namespace tavomir
