// The floor of the start-up figure: a bare Qt program that opens a frameless
// window of the title screen's size holding as many elements as the title
// screen (three pictures and three labels), and does nothing else. It is told
// the window's size, each picture's place and file and each label's place and
// caption, as the game lays its title out, so both programs decode the same
// files into elements of the same sizes:
//   tessolo_floor_title window W H [picture X Y W H FILE]... [label X Y W H TEXT]...
// It stays free of the game's own libraries, which would count in its start.
//
// Built as tessolo_floor_sound it also takes "sound FILE", a WAV file it plays
// on every click of the window, in the plainest way there is: PulseAudio's
// simple interface on a thread of its own, the file read whole on the click.
// It is the floor of the game's peak memory with Play Sound on.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef TESSOLO_FLOOR_SOUND
#include <pulse/simple.h>

#include "ui/pulse_sample_layout.h"

#include <thread>

namespace {

using tessolo::SampleLayout;

// Plays the samples of a plain 16-bit or 8-bit PCM WAV file, whole.
void playWav(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    SampleLayout layout{PA_SAMPLE_S16LE, 44100, 1};
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const char* chunk = bytes.constData() + at;
        quint32 length = 0;
        std::memcpy(&length, chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
            quint16 channels = 0, bits = 0;
            quint32 rate = 0;
            std::memcpy(&channels, chunk + 10, 2);
            std::memcpy(&rate, chunk + 12, 4);
            std::memcpy(&bits, chunk + 22, 2);
            layout = {bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE, rate, static_cast<uint8_t>(channels)};
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            const qsizetype size = std::min<qsizetype>(length, bytes.size() - at - 8);
            if (pa_simple* stream =
                    pa_simple_new(nullptr, "floor", PA_STREAM_PLAYBACK, nullptr, "sound", &layout, nullptr, nullptr, nullptr)) {
                pa_simple_write(stream, chunk + 8, static_cast<size_t>(size), nullptr);
                pa_simple_drain(stream, nullptr);
                pa_simple_free(stream);
            }
            return;
        }
        at += 8 + length + (length & 1);
    }
}

class SoundWindow final : public QWidget {
public:
    SoundWindow() : QWidget(nullptr, Qt::FramelessWindowHint) {}
    QString sound;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        if (!sound.isEmpty())
            std::thread([path = sound] { playWav(path); }).detach();
    }
};

}  // namespace
#endif

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
#ifdef TESSOLO_FLOOR_SOUND
    SoundWindow window;
#else
    QWidget window(nullptr, Qt::FramelessWindowHint);
#endif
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
#ifdef TESSOLO_FLOOR_SOUND
        } else if (std::strcmp(kind, "sound") == 0 && i + 1 < argc) {
            window.sound = QString::fromLocal8Bit(argv[i + 1]);
            i += 2;
#endif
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
