// The floor of the drag figure: a bare Qt program whose only element, one
// picture label in a frameless 1024 x 768 window, follows the pointer while
// the left button is held (move and raise, Qt repaints). The probe drags it
// exactly as it drags a piece of the game.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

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
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(1024, 768);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    // Placed and sized like the first tray piece of the 4x4 board.
    auto* piece = new FollowingLabel(&window);
    piece->setGeometry(72, 16, 104, 104);
    QPixmap pixmap;
    if (argc > 1)
        pixmap.load(QString::fromLocal8Bit(argv[1]));
    if (pixmap.isNull()) {
        pixmap = QPixmap(104, 104);
        pixmap.fill(QColor(220, 160, 40));
    }
    piece->setPixmap(pixmap.scaled(104, 104, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    piece->setFrameStyle(QFrame::Box | QFrame::Plain);

    window.move(0, 0);
    window.show();
    return app.exec();
}
