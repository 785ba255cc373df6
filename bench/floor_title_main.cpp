// The floor of the start-up figure: a bare Qt program that opens a frameless
// window of the title screen's size holding as many elements as the title
// screen (three pictures and three labels), and does nothing else. It is told
// the window's size, each picture's place and file and each label's place and
// caption, as the game lays its title out, so both programs decode the same
// files into elements of the same sizes:
//   tessolo_floor_title window W H [picture X Y W H FILE]... [label X Y W H TEXT]...
// It stays free of the game's own libraries, which would count in its start.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);

    auto number = [&](int i) { return i < argc ? std::atoi(argv[i]) : 0; };
    int pictures = 0;
    for (int i = 1; i < argc;) {
        const char* kind = argv[i];
        if (std::strcmp(kind, "window") == 0 && i + 2 < argc) {
            window.setFixedSize(number(i + 1), number(i + 2));
            i += 3;
        } else if ((std::strcmp(kind, "picture") == 0 || std::strcmp(kind, "label") == 0) && i + 5 < argc) {
            const QRect rect(number(i + 1), number(i + 2), number(i + 3), number(i + 4));
            const QString what = QString::fromLocal8Bit(argv[i + 5]);
            auto* element = new QLabel(&window);
            element->setGeometry(rect);
            if (kind[0] == 'p') {
                QPixmap pixmap(what);
                if (pixmap.isNull()) {
                    pixmap = QPixmap(rect.size());
                    pixmap.fill(QColor(40 * pictures, 120, 200));
                }
                element->setPixmap(pixmap.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                ++pictures;
            } else {
                element->setTextFormat(Qt::PlainText);
                element->setAlignment(Qt::AlignCenter);
                element->setText(what);
            }
            i += 6;
        } else {
            std::fputs("usage: tessolo_floor_title window W H [picture X Y W H FILE]... [label X Y W H TEXT]...\n",
                       stderr);
            return 2;
        }
    }

    const QRect screen = window.screen()->geometry();
    window.move(screen.width() / 2 - window.width() / 2, screen.height() / 2 - window.height() / 2);
    window.show();
    return app.exec();
}
