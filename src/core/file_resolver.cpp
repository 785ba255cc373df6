/*
 * Builds a path one component at a time, starting from the given folder or the shared data folder.
 * Each component takes its spelling from disk, and the result of one step is the directory
 * searched in the next. A changed data folder affects later calls only.
 */
#include "core/file_resolver.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace tessolo {

namespace {

QString& dataFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

void setGameDataFolder(const QString& folder)
{
    dataFolder() = folder;
}

QString gameDataFolder()
{
    return dataFolder().isEmpty() ? QDir::currentPath() : dataFolder();
}

QString resolveGameFile(const QString& gameName, const QString& folder)
{
    QString name = gameName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QDir dir(folder.isEmpty() ? gameDataFolder() : folder);
    QString path = dir.path();
    bool found = true;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const bool last = i == parts.size() - 1;
        QString match;
        if (found) {
            if (QFileInfo::exists(path + QLatin1Char('/') + part)) {
                match = part;  // the common case: spelled as on disk
            } else {
                // A middle component must be a folder to be searched further; the last may be
                // either.
                const QDir::Filters filter = last ? (QDir::Files | QDir::Dirs | QDir::Hidden)
                                                  : (QDir::Dirs | QDir::Hidden);
                const QStringList entries = QDir(path).entryList(filter | QDir::NoDotAndDotDot);
                for (const QString& entry : entries) {
                    // If several entries differ only in case, the first listed wins.
                    if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                        match = entry;
                        break;
                    }
                }
            }
        }
        if (match.isEmpty()) {
            // One miss ends the disk lookups: if only "Images" exists, "images/dice/a.jpg" becomes
            // "Images/dice/a.jpg" below the folder.
            found = false;
            match = part;
        }
        path += QLatin1Char('/') + match;
    }
    return QDir::cleanPath(path);
}

}  // namespace tessolo
