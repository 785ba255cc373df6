#pragma once
// While Qt opens its display, its messages are held back. When it cannot open
// one it would abort with a page about reinstalling the application; the
// player is told in one line instead that the game needs a graphical desktop,
// and the program ends with kNoDisplayStatus. Once the display is open, the
// held messages go out as usual.

#include <QString>
#include <QStringList>

#include <functional>

namespace tessolo {

class DisplayGuard {
public:
    // The line comes in `language` (English when empty), from the game's
    // translation in the first of the folders `translationFolders` gives,
    // asked only when the line is said.
    DisplayGuard(const QString& language = QString(),
                 std::function<QStringList()> translationFolders = std::function<QStringList()>());
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The display is open: stop holding messages and pass on those held.
    void release();

private:
    bool active_ = true;
};

}  // namespace tessolo
