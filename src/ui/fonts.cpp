#include "ui/fonts.h"

#include "core/twips.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace tessolo {

namespace {

QString tahomaFamily;
bool loaded = false;
bool tahomaAdded = false;

// Wine's free Tahoma lies outside fontconfig's folders. It is added when a
// Tahoma font is first asked for: the title shows none, and reading the font
// files before the title is on view would only hold the title up.
void addTahoma()
{
    if (!loaded || tahomaAdded)
        return;
    tahomaAdded = true;
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id >= 0 && tahomaFamily.isEmpty()) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                tahomaFamily = families.first();
        }
    }
}

// The first family of a face that is on the system, looked up once per face.
// A font that names only the family it will use takes no list of fallback
// families to sort out before its first text is drawn; a glyph the family
// lacks is still found in the system's fallbacks when it is needed. The
// families are looked up by name in the database's list: asking for each
// (hasFamily) would run fontconfig's substitution rules for every name.
// Until the game's own fonts are loaded the answer may change, so it is kept
// only from then on.
QStringList usedFamilies(Face face)
{
    static std::array<QStringList, 3> used;
    QStringList& kept = used[static_cast<std::size_t>(face)];
    if (!kept.isEmpty())
        return kept;
    if (face == Face::Tahoma)
        addTahoma();
    const QStringList families = faceFamilies(face);
    const QStringList installed = QFontDatabase::families();
    QStringList chosen = families;
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            chosen = QStringList{family};
            break;
        }
    }
    if (loaded)
        kept = chosen;
    return chosen;
}

}  // namespace

void loadGameFonts()
{
    loaded = true;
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
    font.setFamilies(usedFamilies(face));
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    return font;
}

QFont drawnFont(Face face, double pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(faceFamilies(face));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace tessolo
