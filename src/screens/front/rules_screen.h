#pragma once
// The rules screen (Fandlerules): the rule of each board size with an example
// puzzle and its solution, over the start screen in the game window's size.
// It always opens on the 4x4 rules.

#include "ui/screen.h"

class QRadioButton;

namespace tessolo {

class CaptionLabel;
class PictureElement;
class ScreenWindow;

struct RulesElements {
    ScreenWindow* window = nullptr;
    PictureElement* title = nullptr;
    PictureElement* logo = nullptr;
    PictureElement* puzzle = nullptr;    // the chosen board's example puzzle
    PictureElement* solution = nullptr;  // and its solution
    CaptionLabel* boardName = nullptr;   // the chosen board's heading
    CaptionLabel* ruleText = nullptr;    // and its rule
};

class RulesScreen final : public ScreenWith<RulesElements> {
    Q_OBJECT
public:
    explicit RulesScreen(QObject* parent = nullptr);

    void sizeClicked(int index);  // Option1_Click
    void exitClicked();           // Label3_Click

protected:
    QWidget* createWindow() override;
    void formLoad() override;

private:
    // The example puzzle and solution of board size `index`, and their names.
    void showExample(int index);
    // Says the board's name and its rule through the screen reader.
    void sayRule();
};

}  // namespace tessolo
