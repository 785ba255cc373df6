// The floor of the start-up figure: a bare Qt program that opens a frameless
// window of the title screen's size holding as many elements as the title
// screen (three pictures and three labels), and does nothing else. Given the
// three title pictures it shows them, so both programs decode the same files.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(434, 550);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);

    const QRect pictureRects[] = {{16, 8, 400, 144}, {96, 184, 240, 240}, {348, 416, 67, 95}};
    for (int i = 0; i < 3; ++i) {
        auto* picture = new QLabel(&window);
        picture->setGeometry(pictureRects[i]);
        QPixmap pixmap;
        if (i + 1 < argc)
            pixmap.load(QString::fromLocal8Bit(argv[i + 1]));
        if (pixmap.isNull()) {
            pixmap = QPixmap(pictureRects[i].size());
            pixmap.fill(QColor(40 * i, 120, 200));
        }
        picture->setPixmap(
            pixmap.scaled(pictureRects[i].size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    const QRect labelRects[] = {{104, 472, 105, 40}, {224, 472, 105, 40}, {8, 528, 417, 17}};
    const char* texts[] = {"OK", "Exit", "A bare window"};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromLatin1(texts[i]), &window);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(labelRects[i]);
    }

    const QRect screen = window.screen()->geometry();
    window.move(screen.width() / 2 - 217, screen.height() / 2 - 275);
    window.show();
    return app.exec();
}
