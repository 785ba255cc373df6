/*
 * Gives the catalogue tests a fixed answer to compare with: one list of sets for each board size,
 * index 0 for 4x4, 1 for 5x5 and 2 for 6x6. A test takes the list of its board from
 * expectedPictureSets() and walks it beside the game's own, set by set and picture by picture. The
 * order of the entries is therefore part of what is expected, as much as their spelling. The table
 * is built once, on the first call, and is only read after that.
 */
#pragma once
// The picture sets of every board size, written out here by hand rather than
// taken from the game, so that a file moved, renamed or put in another set in
// the game's own catalogue shows up as a difference. Set k of a size is the
// thumbnail Image4(k) of that board's chooser; file p of a set is picture p.

#include <array>
#include <vector>

namespace tessolo::testing {

// One set as the chooser offers it. The texts are string literals, so the pointers stay valid for
// the whole run and copying a set copies no text. Compare them with a string or string_view:
// EXPECT_EQ on two plain char pointers compares addresses, not letters.
struct ExpectedSet {
    // Also the name of the folder under Images that holds the set's files. It occurs at most once
    // per board, which lets a test find a set by its theme.
    const char* theme;
    // Carries no board size: a theme has the same thumbnail on every board that offers it. The
    // name mostly repeats the folder's, but numbers and letters use number.jpg and letter.jpg.
    const char* thumbnail;
    // Picture p is at index p - 1, and a set has as many pictures as its board has cells in a row.
    // Where a theme returns on a larger board, its list begins with the same pictures in the same
    // order and adds to the end: the polyhedra gain tetra5 on 5x5 and greatdodec on 6x6. A
    // picture's number thus stays the same from board to board.
    std::vector<const char*> pictures;
};

// Inline because the function is defined in a header: several test files may include it without
// clashing at link time, and they all share one table.
inline const std::array<std::vector<ExpectedSet>, 3>& expectedPictureSets()
{
    // The outer pair of braces is for std::array and the inner one for the plain array inside it.
    // The backslashes are doubled for the compiler, so each file name holds single ones. A set
    // added, removed or moved here needs the same change in the game's catalogue, and in the tests
    // that number sets by their place.
    static const std::array<std::vector<ExpectedSet>, 3> sets{{
        // 4x4
        {
            {"polyhedra", "Images\\polyhedra\\polyhedra.jpg",
             {"Images\\polyhedra\\greatstell.jpg", "Images\\polyhedra\\greaticos.jpg",
              "Images\\polyhedra\\smallstell.jpg", "Images\\polyhedra\\tetra10.jpg"}},
            {"cards", "Images\\cards\\cards.jpg",
             {"Images\\cards\\clubs4x4.jpg", "Images\\cards\\spades4x4.jpg", "Images\\cards\\diamonds4x4.jpg",
              "Images\\cards\\hearts4x4.jpg"}},
            {"dice", "Images\\dice\\dice.jpg",
             {"Images\\dice\\1-4x4.jpg", "Images\\dice\\2-4x4.jpg", "Images\\dice\\3-4x4.jpg",
              "Images\\dice\\4-4x4.jpg"}},
            {"faces", "Images\\faces\\faces.jpg",
             {"Images\\faces\\zumi4x4.jpg", "Images\\faces\\bim4x4.jpg", "Images\\faces\\moustache4x4.jpg",
              "Images\\faces\\skippy4x4.jpg"}},
            {"flags", "Images\\flags\\flags.jpg",
             {"Images\\flags\\uk4x4.jpg", "Images\\flags\\usa4x4.jpg", "Images\\flags\\sa4x4.jpg",
              "Images\\flags\\germany4x4.jpg"}},
            {"patterns", "Images\\patterns\\patterns.jpg",
             {"Images\\patterns\\dots4x4.jpg", "Images\\patterns\\stripes4x4.jpg",
              "Images\\patterns\\tiles4x4.jpg", "Images\\patterns\\triangles4x4.jpg"}},
            {"shapes", "Images\\shapes\\shapes.jpg",
             {"Images\\shapes\\polygon4x4.jpg", "Images\\shapes\\triangle4x4.jpg", "Images\\shapes\\star4x4.jpg",
              "Images\\shapes\\square4x4.jpg"}},
            {"vehicles", "Images\\vehicles\\vehicles.jpg",
             {"Images\\vehicles\\ambulance4x4.jpg", "Images\\vehicles\\fire4x4.jpg",
              "Images\\vehicles\\police4x4.jpg", "Images\\vehicles\\boat4x4.jpg"}},
        },
        // 5x5
        {
            {"dice", "Images\\dice\\dice.jpg",
             {"Images\\dice\\1-5x5.jpg", "Images\\dice\\2-5x5.jpg", "Images\\dice\\3-5x5.jpg",
              "Images\\dice\\4-5x5.jpg", "Images\\dice\\5-5x5.jpg"}},
            {"shapes", "Images\\shapes\\shapes.jpg",
             {"Images\\shapes\\polygon5x5.jpg", "Images\\shapes\\triangle5x5.jpg", "Images\\shapes\\star5x5.jpg",
              "Images\\shapes\\square5x5.jpg", "Images\\shapes\\rectangle5x5.jpg"}},
            {"patterns", "Images\\patterns\\patterns.jpg",
             {"Images\\patterns\\dots5x5.jpg", "Images\\patterns\\stripes5x5.jpg",
              "Images\\patterns\\tiles5x5.jpg", "Images\\patterns\\triangles5x5.jpg",
              "Images\\patterns\\link5x5.jpg"}},
            {"faces", "Images\\faces\\faces.jpg",
             {"Images\\faces\\zumi5x5.jpg", "Images\\faces\\bim5x5.jpg", "Images\\faces\\moustache5x5.jpg",
              "Images\\faces\\skippy5x5.jpg", "Images\\faces\\scruff5x5.jpg"}},
            {"flags", "Images\\flags\\flags.jpg",
             {"Images\\flags\\uk5x5.jpg", "Images\\flags\\usa5x5.jpg", "Images\\flags\\sa5x5.jpg",
              "Images\\flags\\germany5x5.jpg", "Images\\flags\\australia5x5.jpg"}},
            {"numbers", "Images\\numbers\\number.jpg",
             {"Images\\numbers\\1-5x5.jpg", "Images\\numbers\\2-5x5.jpg", "Images\\numbers\\3-5x5.jpg",
              "Images\\numbers\\4-5x5.jpg", "Images\\numbers\\5-5x5.jpg"}},
            {"letters", "Images\\letters\\letter.jpg",
             {"Images\\letters\\A-5x5.jpg", "Images\\letters\\B-5x5.jpg", "Images\\letters\\C-5x5.jpg",
              "Images\\letters\\D-5x5.jpg", "Images\\letters\\E-5x5.jpg"}},
            {"polyhedra", "Images\\polyhedra\\polyhedra.jpg",
             {"Images\\polyhedra\\greatstell5x5.jpg", "Images\\polyhedra\\greaticos5x5.jpg",
              "Images\\polyhedra\\smallstell5x5.jpg", "Images\\polyhedra\\tetra105x5.jpg",
              "Images\\polyhedra\\tetra55x5.jpg"}},
        },
        // 6x6
        {
            {"dice", "Images\\dice\\dice.jpg",
             {"Images\\dice\\1-6x6.jpg", "Images\\dice\\2-6x6.jpg", "Images\\dice\\3-6x6.jpg",
              "Images\\dice\\4-6x6.jpg", "Images\\dice\\5-6x6.jpg", "Images\\dice\\6-6x6.jpg"}},
            {"shapes", "Images\\shapes\\shapes.jpg",
             {"Images\\shapes\\polygon6x6.jpg", "Images\\shapes\\triangle6x6.jpg", "Images\\shapes\\star6x6.jpg",
              "Images\\shapes\\square6x6.jpg", "Images\\shapes\\rectangle6x6.jpg",
              "Images\\shapes\\doughnut6x6.jpg"}},
            {"flags", "Images\\flags\\flags.jpg",
             {"Images\\flags\\uk6x6.jpg", "Images\\flags\\usa6x6.jpg", "Images\\flags\\sa6x6.jpg",
              "Images\\flags\\germany6x6.jpg", "Images\\flags\\australia6x6.jpg", "Images\\flags\\france6x6.jpg"}},
            {"numbers", "Images\\numbers\\number.jpg",
             {"Images\\numbers\\1-6x6.jpg", "Images\\numbers\\2-6x6.jpg", "Images\\numbers\\3-6x6.jpg",
              "Images\\numbers\\4-6x6.jpg", "Images\\numbers\\5-6x6.jpg", "Images\\numbers\\6-6x6.jpg"}},
            {"letters", "Images\\letters\\letter.jpg",
             {"Images\\letters\\A-6x6.jpg", "Images\\letters\\B-6x6.jpg", "Images\\letters\\C-6x6.jpg",
              "Images\\letters\\D-6x6.jpg", "Images\\letters\\E-6x6.jpg", "Images\\letters\\F-6x6.jpg"}},
            {"polyhedra", "Images\\polyhedra\\polyhedra.jpg",
             {"Images\\polyhedra\\greatstell6x6.jpg", "Images\\polyhedra\\greaticos6x6.jpg",
              "Images\\polyhedra\\smallstell6x6.jpg", "Images\\polyhedra\\tetra106x6.jpg",
              "Images\\polyhedra\\tetra56x6.jpg", "Images\\polyhedra\\greatdodec6x6.jpg"}},
        },
    }};
    // The static lives until the program ends, so callers may keep references into it, as the
    // catalogue test does for the list of one board.
    return sets;
}

// The banner beside the chooser (Image4(8) on 4x4, Image6 on 5x5 and 6x6).
inline constexpr const char* kExpectedBanner = "Images\\tessolo4.jpg";

}  // namespace tessolo::testing
