#pragma once
// The backdrop (Grey): a plain blue window over the whole screen that hides
// the desktop behind the game. It has no elements and always stays behind the
// game's windows.

#include "ui/screen.h"

#include <QColor>

namespace tessolo {

class Backdrop final : public Screen {
    Q_OBJECT
public:
    explicit Backdrop(QObject* parent = nullptr);

    static QColor colour();

    // Loads it if needed and puts it on view behind every other window
    // (it never comes to the front, unlike Screen::show).
    void show();

protected:
    QWidget* createWindow() override;
    void formLoad() override;
};

}  // namespace tessolo
