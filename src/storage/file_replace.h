#pragma once
// Replacing one saved file whole, or not at all.

#include <QByteArray>
#include <QString>

namespace tessolo {

// The suffix of the copy kept of a damaged saved file: "highscore.inf.damaged".
inline constexpr char kDamagedSuffix[] = ".damaged";
// Where something else stands in that copy's place, it is kept as
// "highscore.inf.damaged.1", or the next number up to this one.
inline constexpr int kMaxDamagedNumber = 9;

// Writes `content` as the file at `path`: to a temporary file beside it,
// every byte of it checked to have reached the disk, and then renamed over
// the old file, so that a failure (a full disk above all) leaves the old file
// whole. Only a folder that takes no new file but holds the file, writable,
// has it written in place instead.
// Only a plain file or nothing is ever replaced: a symbolic link, a folder or
// a pipe in the file's place is left as it is and the writing fails.
// With `keepOld`, the old file is first kept beside it under its name with
// kDamagedSuffix (replacing an earlier copy), or where anything else stands
// there, with a number after it; only where it cannot be kept under any of
// these names is it not replaced either.
bool replaceFile(const QString& path, const QByteArray& content, bool keepOld);

}  // namespace tessolo
