#include "theme_art.h"

#include <QLatin1StringView>

#include <vector>

namespace art {

namespace {

// Theme files register from static constructors in other translation units,
// so the list must exist before the first of them runs: a function-local
// static is built on first use whatever the order of initialisation.
std::vector<ThemeArt>& themes()
{
    static std::vector<ThemeArt> list;
    return list;
}

}  // namespace

void registerTheme(const ThemeArt& art)
{
    // A second registration of the same folder replaces the first: the
    // pictures of one folder must come from one painter.
    for (ThemeArt& known : themes()) {
        if (QLatin1StringView(known.theme) == QLatin1StringView(art.theme)) {
            known = art;
            return;
        }
    }
    themes().push_back(art);
}

const ThemeArt* findTheme(const QString& theme)
{
    for (const ThemeArt& known : themes())
        if (theme == QLatin1StringView(known.theme))
            return &known;
    return nullptr;
}

}  // namespace art
