#pragma once
// Every file the game keeps ("lastgame.inf", "highscore.inf", the
// preferences, and any file kept beside them) is written here, and only here.
//
// How a file is written, and why
// ------------------------------
// A game folder may be shared with another player, or lie in a place where
// another user of the machine can rename, link and swap names. Looking at a
// name and then opening it by its path is two steps, and between them
// another user can put a link to one of the player's own files in its place:
// the game would then write its bytes through the link into that file. So no
// file is ever opened for writing by its path:
//
// 1. The folder is opened once (O_DIRECTORY | O_NOFOLLOW) and every later
//    step names a bare file name inside that descriptor, never a path: no
//    folder on the way can be swapped either.
// 2. The name is looked at without following a link. Only a plain file, or
//    nothing, may be replaced; a link, a folder, a pipe is left alone and
//    nothing is written.
// 3. A temporary file is made beside it with O_CREAT | O_EXCL | O_NOFOLLOW
//    (a new file of the game's own: nothing can stand there and be written
//    through), written whole, synced to the disk, and renamed over the name.
//    A rename replaces the name itself, never what a link there points to;
//    and a failure (a full disk above all) leaves the old file whole.
// 4. Only where the folder takes no new file (one the player may not write,
//    holding saved files the player may) is the file written in place: it is
//    opened without O_TRUNC, O_NOFOLLOW and O_NONBLOCK (a pipe would wait),
//    and checked through its descriptor before a byte changes: a plain file,
//    with one name only (no hard link to a file elsewhere), the very file the
//    look (and any read before the write) saw, and the player's own or in a
//    folder of the player's own. Only then is it cut to length and written
//    through that descriptor.
// 5. What the game reads in order to write (the tables merged at Exit, the
//    check whether a file is damaged) is read through the same folder
//    descriptor and checked the same way, so the bytes merged are the bytes
//    of the file then written.
//
// A name that is anything else at any step is left alone, and the result
// says why nothing was written, without words: the screens say it in the
// player's language.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace tessolo {

// Why a file was not written.
enum class KeptFileFailure {
    None,          // written
    DiskFull,      // no room left on the disk (or the player's quota)
    NotAllowed,    // the folder takes no new file, and the file is not one the game may write in place
    NotAFile,      // something else than a plain file stood at the name, or came there while writing
    NoFolder,      // the folder is missing, or is a link or no folder
    NothingKept,   // the game plays with no folder of its own and keeps no file
    Failed,        // the system refused for another reason (`error` says which)
};

struct KeptFileResult {
    KeptFileFailure failure = KeptFileFailure::None;
    int error = 0;  // the C library's error number, where there was one
    bool ok() const { return failure == KeptFileFailure::None; }
    explicit operator bool() const { return ok(); }
};

// Writes `bytes` as the file `name` (a bare file name, no slash) in `folder`
// (the working folder when empty), as described above. In the working folder
// of a game that keeps nothing (core/game_folder.h, savedFilesKept) nothing
// is written. This is the whole interface a new kept file needs.
KeptFileResult writeKeptFile(const QString& folder, const QString& name, const QByteArray& bytes);

// Writes `bytes` as `name` in `folder` only where nothing stands at that
// name: a default saved file seeding the player's folder, which never
// replaces a file of the player's. True when the file is there now, written.
bool seedKeptFile(const QString& folder, const QString& name, const QByteArray& bytes);

// The suffix of the copy kept of a damaged saved file: "highscore.inf.damaged".
inline constexpr char kDamagedSuffix[] = ".damaged";
// Where something else stands in that copy's place, it is kept as
// "highscore.inf.damaged.1", or the next number up to this one.
inline constexpr int kMaxDamagedNumber = 9;

// One folder opened once, for a save that reads, locks and writes several
// files in it (the save at a board's Exit): every step goes through the one
// descriptor. writeKeptFile is this for one file.
class KeptFolder {
public:
    explicit KeptFolder(const QString& folder);
    ~KeptFolder();
    KeptFolder(const KeptFolder&) = delete;
    KeptFolder& operator=(const KeptFolder&) = delete;

    // Why the folder could not be opened; None when it is open.
    KeptFileResult opened() const { return opened_; }

    // The bytes of `name` when it is a plain file there (never through a link,
    // never a pipe) of at most `limit` bytes, read to its end. A later write
    // of `name` in place writes only this very file.
    // `isFile` (when given) tells a plain file that did not read (too large,
    // a read error) from no file at all.
    std::optional<QByteArray> read(const QString& name, qint64 limit, bool* isFile = nullptr);

    enum class OldFile {
        Replace,    // the old file goes
        KeepAside,  // the old file is kept as name + kDamagedSuffix (or a number after it) first
        Keep,       // written only where nothing stands at the name; anything there stays
    };
    KeptFileResult write(const QString& name, const QByteArray& bytes, OldFile old = OldFile::Replace);

    // The lock file `name`: a plain file, or made; -1 when anything else
    // stands there. Close-on-exec; the caller closes it.
    int openLock(const QString& name) const;
    // Whether `fd` is the file at `name` now.
    bool isAt(int fd, const QString& name) const;
    // Removes `name` when it is the file `fd` holds.
    void removeIfAt(int fd, const QString& name) const;

private:
    // A file as it was looked at: an inode number comes free when its file
    // is removed and may be given to the next file made, so the time of its
    // last change is part of it.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        time_t changed = 0;
        long changedNanoseconds = 0;
        friend bool operator==(const Identity&, const Identity&) = default;
    };
    static Identity identityOf(const struct stat& info);
    KeptFileResult writeInPlace(const QByteArray& name, const QByteArray& bytes, const Identity& looked);
    bool keepAside(const QByteArray& name, const Identity& looked);
    bool keepAs(int source, const QByteArray& to);

    int fd_ = -1;
    uid_t folderOwner_ = 0;
    KeptFileResult opened_;
    QHash<QByteArray, Identity> read_;  // the files read, as they were
};

// A seam for tests: called between the steps above, where another user's
// swap could come. Null (the default) in the game.
enum class KeptFileStep {
    Looked,        // the name was looked at; nothing is opened yet
    Written,       // the temporary file is written and synced, not yet renamed
};
using KeptFileStepHook = void (*)(KeptFileStep step, const QByteArray& name);
void setKeptFileStepHook(KeptFileStepHook hook);

}  // namespace tessolo
