#include "ui/fonts.h"

#include "core/twips.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace tessolo {

namespace {

QString tahomaFamily;
bool loaded = false;

}  // namespace

void loadGameFonts()
{
    if (loaded)
        return;
    loaded = true;
    // Wine's free Tahoma lies outside fontconfig's folders.
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id >= 0 && tahomaFamily.isEmpty()) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                tahomaFamily = families.first();
        }
    }
}

QStringList faceFamilies(Face face)
{
    switch (face) {
    case Face::Arial:
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
    case Face::Tahoma:
        return {tahomaFamily.isEmpty() ? QStringLiteral("Tahoma") : tahomaFamily, QStringLiteral("DejaVu Sans")};
    case Face::ArialRounded:
        break;
    }
    return {QStringLiteral("Quicksand"), QStringLiteral("Comfortaa"), QStringLiteral("DejaVu Sans")};
}

QFont gameFont(Face face, double points, bool bold)
{
    QFont font;
    font.setFamilies(faceFamilies(face));
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    return font;
}

}  // namespace tessolo
