/*
 * Queues Qt's messages from the guard's construction until its release. The constructor installs
 * hold, which fills the queue; release restores the earlier handler and replays the queue through
 * pass, in order of arrival. A fatal message cuts this short inside hold. The state is shared by
 * the whole process, so only one guard may live at a time: a second would record hold itself as
 * the earlier handler.
 */
#include "app/display_guard.h"

#include "app/command_line.h"

#include <QByteArray>
#include <QString>
#include <QTranslator>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tessolo {

namespace {

// Owns copies of the context's strings, whose pointers need not outlive the handler's call.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QString heldLanguage;
std::function<QStringList()> heldFolders;
std::vector<HeldMessage>& held()
{
    static std::vector<HeldMessage> messages;
    return messages;
}

void pass(const HeldMessage& m)
{
    // An empty copy goes out as null, since a null pointer was stored as an empty array.
    const QMessageLogContext context(m.file.isEmpty() ? nullptr : m.file.constData(), m.line,
                                     m.function.isEmpty() ? nullptr : m.function.constData(),
                                     m.category.isEmpty() ? nullptr : m.category.constData());
    if (previousHandler)
        previousHandler(m.type, context, m.text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(m.text));
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    HeldMessage message{type, QByteArray(context.file), context.line, QByteArray(context.function),
                        QByteArray(context.category), text};
    if (type != QtFatalMsg) {
        held().push_back(std::move(message));
        return;
    }
    if (text.contains(QLatin1String("platform plugin"))) {
        // No display could be opened: one line, not Qt's page and a core dump.
        // The application object is still being made and holds no
        // translation: the words are read from one of their own.
        QTranslator words;
        bool loaded = false;
        if (!heldLanguage.isEmpty() && heldFolders) {
            for (const QString& folder : heldFolders()) {
                // With "de" this looks for "tessolo_de"; the first folder that loads ends the
                // search.
                loaded = words.load(QStringLiteral("tessolo_") + heldLanguage, folder);
                if (loaded)
                    break;
            }
        }
        const QTranslator* spoken = loaded ? &words : nullptr;
        const QString display = qEnvironmentVariable("DISPLAY");
        const QString detail = display.isEmpty() ? QString() : unopenedDisplay(display, spoken);
        std::fprintf(stderr, "%s\n", qPrintable(noDisplayMessage(detail, spoken)));
        std::fflush(stderr);
        // Leaves without destructors or exit handlers, as the application is half built; the queue
        // is dropped.
        std::_Exit(kNoDisplayStatus);
    }
    // Qt aborts once a fatal message's handler returns, so release would come too late for these.
    for (const HeldMessage& m : held())
        pass(m);
    held().clear();
    pass(message);
}

}  // namespace

DisplayGuard::DisplayGuard(const QString& language, std::function<QStringList()> translationFolders)
{
    heldLanguage = language;
    heldFolders = std::move(translationFolders);
    previousHandler = qInstallMessageHandler(hold);
}

DisplayGuard::~DisplayGuard()
{
    release();
}

void DisplayGuard::release()
{
    // The destructor's call after an explicit release must not reinstall the old handler.
    if (!active_)
        return;
    active_ = false;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : held())
        pass(m);
    held().clear();
}

}  // namespace tessolo
