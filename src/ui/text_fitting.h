#pragma once
// Type made smaller where a caption's words would not fit its element.

#include <QFont>
#include <QLabel>
#include <QRect>

namespace tessolo {

// Gives `label` its designed font, made smaller only as far as needed for its
// wrapped text to fit the label (the free fonts run wider than the designed
// ones): the largest pixel size that fits, never below 8.
void shrinkToFit(QLabel* label, const QFont& designed);

// Where the ink of `label`'s text falls, in the label's own pixels, as the
// label draws it but with nothing cut off; empty for text that leaves none.
QRect textInk(const QLabel* label);
// Gives `label`'s type the largest pixel size, from its own down to
// `minPixels` (taken when none fits), at which its words keep clear of its
// edges: for a translated caption that would not fit its element at the
// designed size.
void fitWithin(QLabel* label, int minPixels);

}  // namespace tessolo
