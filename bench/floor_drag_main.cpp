// The floor of the drag figure: a bare Qt program whose only element, one
// picture label in a frameless window of a board's size, follows the pointer
// while the left button is held (move and raise, Qt repaints). The probe drags
// it exactly as it drags a piece of the game.

#include "board/board_variant.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class FollowingLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override { grabOffset_ = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        move(mapToParent(event->position().toPoint()) - grabOffset_);
        raise();
    }

private:
    QPoint grabOffset_;
};

}  // namespace

int main(int argc, char** argv)
{
    // tessolo_floor_drag W H X Y PW PH [FILE]: the window's size, and the
    // place and size of the first tray piece of the 4x4 board and its picture.
    if (argc < 7) {
        std::fputs("usage: tessolo_floor_drag W H X Y PIECE_W PIECE_H [FILE]\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
    QPalette palette = window.palette();
    const tessolo::Rgb floor = tessolo::levelColour(0);  // a board at level 1
    palette.setColor(QPalette::Window, QColor(floor.r, floor.g, floor.b));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    // Placed and sized like the first tray piece of the 4x4 board.
    auto* piece = new FollowingLabel(&window);
    const QRect place(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
    piece->setGeometry(place);
    QPixmap pixmap;
    if (argc > 7)
        pixmap.load(QString::fromLocal8Bit(argv[7]));
    if (pixmap.isNull()) {
        pixmap = QPixmap(place.size());
        pixmap.fill(QColor(220, 160, 40));
    }
    piece->setPixmap(pixmap.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    piece->setFrameStyle(QFrame::Box | QFrame::Plain);

    window.move(0, 0);
    window.show();
    return app.exec();
}
