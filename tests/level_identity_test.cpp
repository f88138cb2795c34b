/*
 * Checks that puzzleKey gives one key to a level, to its left-right mirror and to copies with the
 * colours consistently renamed. It gives different keys to levels that differ by one stone's
 * place, by the order of two stones, by a wall, or by turning the rows upside down.
 */
#include "pack/level_identity.h"
#include "tests/support/level_helpers.h"

#include <gtest/gtest.h>

using namespace tumblo;

namespace {

const TLevel level = bottomRows({"#  3     #", "# ##  1  #", "#13   2 2#", "##########"});

TEST(PuzzleKey, IsTheSameForMirrorsAndRenamedColours) {
    // Each row of mirror is the row reversed. renamed maps 3 to 8, 1 to 5 and 2 to 4 throughout,
    // and both does the two at once.
    const TLevel mirror = bottomRows({"#     3  #", "#  1  ## #", "#2 2   31#", "##########"});
    const TLevel renamed = bottomRows({"#  8     #", "# ##  5  #", "#58   4 4#", "##########"});
    const TLevel both = bottomRows({"#     8  #", "#  5  ## #", "#4 4   85#", "##########"});
    for (const TLevel& same : {level, mirror, renamed, both}) {
        EXPECT_EQ(puzzleKey(same), puzzleKey(level));
    }
}

TEST(PuzzleKey, TellsOtherLevelsApart) {
    const TLevel moved = bottomRows({"#   3    #", "# ##  1  #", "#13   2 2#", "##########"});
    // swapped exchanges the 1 and 3 on the bottom row, so the counts stay the same but the stones
    // sit in other places.
    const TLevel swapped = bottomRows({"#  3     #", "# ##  1  #", "#31   2 2#", "##########"});
    const TLevel walled = bottomRows({"#  3     #", "# ### 1  #", "#13   2 2#", "##########"});
    const TLevel upsideDown = bottomRows({"##########", "#13   2 2#", "# ##  1  #", "#  3     #"});
    for (const TLevel& other : {moved, swapped, walled, upsideDown}) {
        EXPECT_NE(puzzleKey(other), puzzleKey(level));
    }
}

} // namespace
