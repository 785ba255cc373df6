// Tessolo: the program a player starts. It runs from its game folder, which
// holds Images/, wav/ and the two saved files, and opens on the title screen.

#include "app/screen_registry.h"
#include "screens/title_screen.h"
#include "ui/fonts.h"
#include "ui/sound_effect_player.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tessolo"));
    // The game ends only through the title screen's "Exit"; while one screen
    // hands over to the next there may be a moment with no window on view.
    app.setQuitOnLastWindowClosed(false);
    tessolo::loadGameFonts();
    tessolo::useSoundEffects();

    tessolo::ScreenRegistry screens;
    screens.title().show();
    return app.exec();
}
