#pragma once
// Pictures already shown in this run, kept in memory at the size they were
// drawn at: a board visited again, or the start screen shown again after a
// board's Exit, decodes none of its pictures a second time.
//
// A kept picture stands for its file only while the file is unchanged (its
// device, inode, length, and modification and change times): a file replaced
// on disk is read again. What the kept pictures hold of their own (those no
// element shows any more) is bounded in bytes; past the limit the one unused
// for longest goes first, so a run that shows every picture set of every
// board still keeps its memory within budget.

#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

#include <sys/types.h>
#include <time.h>

namespace tessolo {

// One picture file drawn at one size (in pixels, at a device pixel ratio): what is kept for it, and the way to keep
// it. The file is stamped when this is made, before it is read, so a file
// that changes while it is decoded is read again next time.
class PictureKeeping {
public:
    PictureKeeping(const QString& path, QSize size, qreal ratio);

    // The picture kept for the file as it is now, or a null pixmap.
    QPixmap kept() const;
    // Keeps `picture`, made from the file as it was stamped. A null picture,
    // or a file that could not be stamped, keeps nothing.
    void keep(const QPixmap& picture) const;

    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t length = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Stamp& other) const;
    };

private:
    QString path_;
    QSize size_;
    qreal ratio_ = 1;
    std::optional<Stamp> stamp_;
};

// The most the kept pictures hold of their own unless set: what the peak
// memory of a whole game (within 1.15x the bare window's) leaves room for
// beside the fonts kept for the run. That is the start screen's two pictures
// (163 KiB of pixels), which every board's Exit shows again, with room beside
// them for a board's small ones (its corner marks).
inline constexpr qint64 kKeptPictureLimit = 192 * 1024;

// The bytes the kept pictures hold of their own now, and the most they may
// hold.
qint64 keptPictureBytes();
void setKeptPictureLimit(qint64 bytes);
// Lets every kept picture go.
void forgetKeptPictures();

}  // namespace tessolo
