#pragma once
// The title screen (Titlefrm): the first screen of the game. Its load step
// reads the saved files; "OK" (or a click on a picture) opens the game behind
// the backdrop, "Exit" ends it. Brought back by the start screen's "Exit", it
// shows "Cancel" in place of "OK" and has read the saved files again.

#include "ui/screen.h"

namespace tessolo {

class CaptionLabel;
class FrontHost;
class PictureElement;
class ScreenWindow;

struct TitleElements {
    ScreenWindow* window = nullptr;
    PictureElement* title = nullptr;    // the name's art
    PictureElement* opening = nullptr;  // the solved board below it
    PictureElement* logo = nullptr;
    CaptionLabel* ok = nullptr;
};

class TitleScreen final : public ScreenWith<TitleElements> {
    Q_OBJECT
public:
    explicit TitleScreen(FrontHost& host, QObject* parent = nullptr);

    // Label5's caption, "OK" as designed; setting it loads the screen first.
    void setOkCaption(const QString& caption);
    QString okCaption();

    void okClicked();    // Label5_Click and Image1_Click
    void exitClicked();  // Label7_Click

protected:
    QWidget* createWindow() override;
    void formLoad() override;

private:
    FrontHost& host_;
};

}  // namespace tessolo
