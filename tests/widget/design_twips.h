#pragma once
// A rectangle as the design gives it, in twips, and where it lies on screen.
// Every design rectangle is a whole number of pixels: one that is not is a
// typing slip in a test table, caught here.

#include <QRect>

#include <gtest/gtest.h>

namespace tessolo::testing {

struct Twips {
    int left, top, width, height;
};

inline QRect onScreen(const Twips& t)
{
    EXPECT_TRUE(t.left % 15 == 0 && t.top % 15 == 0 && t.width % 15 == 0 && t.height % 15 == 0)
        << t.left << "," << t.top << " " << t.width << "x" << t.height;
    return QRect(t.left / 15, t.top / 15, t.width / 15, t.height / 15);
}

}  // namespace tessolo::testing
