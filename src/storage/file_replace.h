#pragma once
// Replacing one saved file whole, or not at all.

#include <QByteArray>
#include <QString>

namespace tessolo {

// The suffix of the copy kept of a damaged saved file: "highscore.inf.damaged".
inline constexpr char kDamagedSuffix[] = ".damaged";

// Writes `content` as the file at `path`: to a temporary file beside it,
// every byte of it checked to have reached the disk, and then renamed over
// the old file, so that a failure (a full disk above all) leaves the old file
// whole. Only a folder that takes no new file but holds the file, writable,
// has it written in place instead.
// Only a plain file or nothing is ever replaced: a symbolic link, a folder or
// a pipe in the file's place is left as it is and the writing fails.
// With `keepOld`, the old file is first kept beside it under its name with
// kDamagedSuffix (replacing an earlier copy); where it cannot be kept, it is
// not replaced either.
bool replaceFile(const QString& path, const QByteArray& content, bool keepOld);

}  // namespace tessolo
