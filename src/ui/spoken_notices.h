#pragma once
// What a screen reader says when something happens rather than when the
// player moves: a verdict appearing, a command's result, a summary asked for.
//
// Orca speaks an object that appears only when it is a notification (or a
// tooltip); inside a status bar it says the notification's words alone,
// without announcing the role each time. So every window that speaks owns a
// status bar of a few notification lines, one pixel in size and drawing
// nothing, and say() shows the next line with the sentence as its name. The
// lines take turns, so a sentence said just after another does not rename
// the line the reader is still about to read; sentences said in one go (a
// key's result and the caption it changed) are said as one notice, since a
// reader cuts a notice short for the next one.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

namespace tessolo {

class SpokenNotice;

class SpokenNotices final : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotices(QWidget* window);

    // Says `sentence` through the window's reader, as soon as the game is
    // back in its event loop; an empty one says nothing.
    void say(const QString& sentence);
    // The sentences said last (at most kSaidKept), in order, as asked for:
    // a game played by keys says one a key, so older ones are let go.
    static constexpr qsizetype kSaidKept = 256;
    const QStringList& said() const { return said_; }

    // The window's notices, made on first use.
    static SpokenNotices& of(QWidget* window);

private:
    std::array<SpokenNotice*, 4> lines_{};
    std::size_t next_ = 0;
    QStringList pending_;
    QStringList said_;

    void flush();
};

// One notification line: its sentence is its name.
class SpokenNotice final : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* parent);
    QString sentence;
};

}  // namespace tessolo
