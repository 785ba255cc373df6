// The game's picture catalogue against the sets written out by hand: their
// order, every file name, and the spellings that are easy to get wrong.

#include "board/picture_catalogue.h"
#include "picture_sets_table.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tessolo::testing {
namespace {

TEST(PictureCatalogue, EverySetInOrderWithEveryFile)
{
    for (int size = 0; size < 3; ++size) {
        const std::vector<ExpectedSet>& expected = expectedPictureSets()[static_cast<std::size_t>(size)];
        const std::span<const PictureSet> sets = pictureCatalogue(size);
        ASSERT_EQ(sets.size(), expected.size()) << "board " << size;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << "board " << size << " set " << k);
            EXPECT_EQ(sets[k].theme, expected[k].theme);
            EXPECT_EQ(sets[k].thumbnail, expected[k].thumbnail);
            ASSERT_EQ(sets[k].pictures.size(), expected[k].pictures.size());
            ASSERT_EQ(sets[k].pictures.size(), static_cast<std::size_t>(size + 4));
            for (std::size_t p = 0; p < expected[k].pictures.size(); ++p)
                EXPECT_EQ(sets[k].pictures[p], expected[k].pictures[p]) << "picture " << p + 1;
        }
    }
    EXPECT_EQ(kBannerFile, kExpectedBanner);
}

int setOf(int size, std::string_view theme)
{
    const std::span<const PictureSet> sets = pictureCatalogue(size);
    for (std::size_t k = 0; k < sets.size(); ++k)
        if (sets[k].theme == theme)
            return static_cast<int>(k);
    return -1;
}

TEST(PictureCatalogue, OneThemeHasADifferentNumberOnEachBoard)
{
    // -1: the theme is not offered on that board.
    const struct {
        const char* theme;
        int sets[3];
    } themes[] = {
        {"dice", {2, 0, 0}},      {"polyhedra", {0, 7, 5}}, {"cards", {1, -1, -1}},  {"vehicles", {7, -1, -1}},
        {"numbers", {-1, 5, 3}},  {"letters", {-1, 6, 4}},  {"faces", {3, 3, -1}},   {"patterns", {5, 2, -1}},
        {"shapes", {6, 1, 1}},    {"flags", {4, 4, 2}},
    };
    for (const auto& t : themes)
        for (int size = 0; size < 3; ++size)
            EXPECT_EQ(setOf(size, t.theme), t.sets[size]) << t.theme << " on board " << size;
}

TEST(PictureCatalogue, SpellingsThatDifferFromThePattern)
{
    const struct {
        int size, set, picture;  // picture 0: the thumbnail
        const char* file;
    } cases[] = {
        {1, 0, 1, "Images\\dice\\1-5x5.jpg"},
        {1, 7, 4, "Images\\polyhedra\\tetra105x5.jpg"},  // the size straight after the picture's name
        {1, 7, 5, "Images\\polyhedra\\tetra55x5.jpg"},
        {2, 5, 6, "Images\\polyhedra\\greatdodec6x6.jpg"},
        {0, 0, 4, "Images\\polyhedra\\tetra10.jpg"},      // the 4x4 polyhedra carry no size
        {1, 5, 0, "Images\\numbers\\number.jpg"},         // singular, unlike the folder
        {2, 4, 0, "Images\\letters\\letter.jpg"},
    };
    for (const auto& c : cases) {
        const PictureSet& set = pictureCatalogue(c.size)[static_cast<std::size_t>(c.set)];
        const std::string_view file =
            c.picture == 0 ? set.thumbnail : set.pictures[static_cast<std::size_t>(c.picture - 1)];
        EXPECT_EQ(file, c.file) << "board " << c.size << " set " << c.set << " picture " << c.picture;
    }
}

}  // namespace
}  // namespace tessolo::testing
