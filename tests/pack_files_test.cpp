/*
 * Exercises the pack's two text formats. Rows written by writeTableRow must come back through
 * readPackTable unchanged, and readPackRecipes groups level lines under series lines into folders,
 * file names, seeds and recipes. Both readers return an empty optional for any input they cannot
 * read, and the refusal tests check this one bad line at a time.
 */
#include "pack/pack_recipes.h"
#include "pack/pack_table.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace tumblo;

namespace {

TEST(PackTable, ReadsBackTheRowsItWrites) {
    const std::vector<PackEntry> entries{
        {"1-anfaenger/001-erste-schritte.rlv", {1, 3, 4, 0, false, false}},
        {"4-meister/100-finale.rlv", {38, 912345, 31, 12, true, true}}};
    std::ostringstream out;
    // A comment line and a blank line come before the rows, and the reader must skip both.
    out << "# comment\n\n";
    for (const PackEntry& entry : entries) {
        writeTableRow(out, entry);
    }
    std::istringstream in(out.str());
    EXPECT_EQ(readPackTable(in), entries);
}

TEST(PackTable, RefusesRowsThatDoNotRead) {
    for (const char* row : {"a.rlv 1 3 0/4 no", "a.rlv 1 3 0/4 no no extra", "a.rlv 1 3 0-4 no no",
                            "a.rlv x 3 0/4 no no", "a.rlv 1 3 0/4 ja no", " a.rlv"}) {
        // The readable comment line before each row shows that the refusal comes from the row
        // itself.
        std::istringstream in(std::string("# fine\n") + row + '\n');
        EXPECT_EQ(readPackTable(in), std::nullopt) << row;
    }
}

TEST(PackRecipes, GroupsLevelsIntoSeries) {
    std::istringstream in("# The pack\n"
                          "series 1-anfaenger Anfänger\n"
                          "erste-schritte 12 1 0 3 0\n"
                          "\n"
                          "series 2-koenner Die Könner\n"
                          "zweiter 7 5 1 8 0\n"
                          "dritter 4294967295 8 2 10 3\n"
                          "von-hand drawn drawn/von-hand.rlv\n");
    const auto pack = readPackRecipes(in);
    ASSERT_TRUE(pack.has_value());
    ASSERT_EQ(pack->size(), 2U);
    EXPECT_EQ((*pack)[0].folder, "1-anfaenger");
    EXPECT_EQ((*pack)[0].title, "Anfänger");
    EXPECT_EQ((*pack)[1].title, "Die Könner");
    ASSERT_EQ((*pack)[0].levels.size(), 1U);
    ASSERT_EQ((*pack)[1].levels.size(), 3U);
    // Numbered through the whole list, not per series.
    EXPECT_EQ((*pack)[0].levels[0].file, "1-anfaenger/001-erste-schritte.rlv");
    const LevelRecipe& made = (*pack)[1].levels[1];
    // dritter is the third level line overall, so it gets 003 although it is the second level of
    // its series; its seed is the largest 32-bit unsigned value.
    EXPECT_EQ(made.file, "2-koenner/003-dritter.rlv");
    EXPECT_EQ(made.seed, 4294967295U);
    EXPECT_EQ(made.recipe, (Recipe{8, 2, 10, 3}));
    // A generated level has an empty drawn path, while a drawn level names its file and still
    // takes the number of its place, here 004.
    EXPECT_EQ(made.drawn, "");
    const LevelRecipe& drawn = (*pack)[1].levels[2];
    EXPECT_EQ(drawn.file, "2-koenner/004-von-hand.rlv");
    EXPECT_EQ(drawn.drawn, "drawn/von-hand.rlv");
}

TEST(PackRecipes, RefusesLinesThatDoNotRead) {
    // Refused inputs are a level before any series, too few or too many fields, a negative seed, a
    // series without a title, a letter for a number, recipe values out of range, and drawn lines
    // with no path, two paths or a path followed by recipe numbers.
    for (const char* text :
         {"001-a 1 1 0 3 0\n", "series 1-a A\n001-a 1 1 0 3\n", "series 1-a A\n001-a 1 1 0 3 0 9\n",
          "series 1-a A\n001-a -1 1 0 3 0\n", "series 1-a\n", "series 1-a A\n001-a x 1 0 3 0\n",
          "series 1-a A\n001-a 1 9 0 3 0\n", "series 1-a A\n001-a 1 2 0 3 9\n",
          "series 1-a A\n001-a drawn\n", "series 1-a A\n001-a drawn a.rlv b.rlv\n",
          "series 1-a A\n001-a drawn a.rlv 1 0 3 0\n"}) {
        std::istringstream in(text);
        EXPECT_EQ(readPackRecipes(in), std::nullopt) << text;
    }
}

} // namespace
