#include "ui/readable_menu.h"

#include "ui/element_reading.h"
#include "ui/fonts.h"
#include "ui/screen_window.h"
#include "ui/spoken_notices.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

namespace tessolo {

namespace {

// The size of Qt's own menu words.
constexpr double kMenuPoints = 9;

}  // namespace

ReadableMenu::ReadableMenu(QWidget* owner, const QString& objectName, const QString& name,
                           std::span<const MenuRow> rows)
    : owner_(owner)
{
    installElementReading();
    // The plain face and size of the screens' notices, which the game has
    // loaded by the time a menu opens: Qt's own menu face would be looked up
    // and loaded for the menu alone, the slowest part of its first opening.
    setFont(gameFont(Face::Arial, kMenuPoints, false));
    setObjectName(objectName);
    setAccessibleName(name);
    for (const MenuRow& row : rows)
        addRow(row);
    // A tick chosen by Return or a click closes the menu: the owner says what it became.
    connect(this, &QMenu::triggered, this, [this](QAction* item) {
        // A list's choice is told by what choosing it does.
        if (item->isCheckable() && !item->actionGroup() && owner_)
            SpokenNotices::of(owner_->window()).say(tickSentence(item));
    });
}

void ReadableMenu::addRow(const MenuRow& row)
{
    switch (row.kind) {
    case MenuRow::Kind::Separator: addSeparator(); return;
    case MenuRow::Kind::List: {
        auto* list = new ReadableMenu(owner_, row.objectName, row.words, {});
        list->setParent(this, list->windowFlags());
        list->setTitle(row.words);
        auto* choices = row.picked ? new QActionGroup(list) : nullptr;
        for (const auto& [what, key] : row.list) {
            QAction* choice = list->addAction(key.isEmpty() ? what : QStringLiteral("%1\t%2").arg(what, key));
            if (!row.picked)
                continue;
            const int index = static_cast<int>(list->actions().size()) - 1;
            choice->setObjectName(QStringLiteral("%1_%2").arg(row.objectName).arg(index));
            choice->setCheckable(true);
            choice->setChecked(index == row.current);
            choices->addAction(choice);
            connect(choice, &QAction::triggered, list, [picked = row.picked, index] { picked(index); });
        }
        addMenu(list);
        // Left or Escape closes the list onto the item that opened it, which
        // Qt leaves current without a word: a reader is told it has the
        // focus again, or it stays on the list's item, gone from view.
        connect(list, &QMenu::aboutToHide, this, [this, way = QPointer<QAction>(list->menuAction())] {
            QTimer::singleShot(0, this, [this, way] {
                if (way && isVisible() && activeAction() == way)
                    tellCurrent(way);
            });
        });
        return;
    }
    case MenuRow::Kind::Command:
    case MenuRow::Kind::Tick: break;
    }
    QAction* item = addAction(row.words);
    item->setObjectName(row.objectName);
    if (row.kind == MenuRow::Kind::Tick) {
        item->setCheckable(true);
        item->setChecked(row.ticked);
        if (row.chosen)
            connect(item, &QAction::toggled, this, row.chosen);
        return;
    }
    item->setShortcut(row.key);
    item->setEnabled(row.enabled);
    if (row.chosen)
        connect(item, &QAction::triggered, this, [chosen = row.chosen] { chosen(false); });
}

void ReadableMenu::open(const QPoint& globalPos, bool fromKeys)
{
    setAttribute(Qt::WA_DeleteOnClose);
    popup(globalPos);
    if (!fromKeys)
        return;
    // A reader names no popup menu as it enters one: the owner names it.
    if (owner_)
        SpokenNotices::of(owner_->window()).say(accessibleName());
    // Once the window beneath has told a reader it lost the keys, so that
    // the first item is the reader's last word.
    QTimer::singleShot(0, this, [this] {
        if (activeAction())
            return;
        for (QAction* item : actions())
            if (!item->isSeparator() && item->isEnabled() && item->isVisible()) {
                setActiveAction(item);
                return;
            }
    });
}

QString ReadableMenu::tickSentence(const QAction* tick)
{
    const QString words = QString(tick->text()).remove(QLatin1Char('&'));
    return tick->isChecked() ? QCoreApplication::translate("Menu", "%1: on").arg(words)
                             : QCoreApplication::translate("Menu", "%1: off").arg(words);
}

void ReadableMenu::keyPressEvent(QKeyEvent* event)
{
    QAction* item = activeAction();
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier || !item || !item->isEnabled()) {
        QMenu::keyPressEvent(event);
        return;
    }
    if (item->isCheckable()) {
        // Turned over where it stands: the menu stays open on it.
        item->toggle();
        update();
        tellChecked(item);
        return;
    }
    // A command or a list, chosen as Return chooses it.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QMenu::keyPressEvent(&enter);
}

void ReadableMenu::tellCurrent(QAction* item)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(static_cast<int>(actions().indexOf(item)));
    QAccessible::updateAccessibility(&event);
}

void ReadableMenu::tellChecked(QAction* tick)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    event.setChild(static_cast<int>(actions().indexOf(tick)));
    QAccessible::updateAccessibility(&event);
}

namespace {

ReadableMenu* menuOf(const QAction* item)
{
    for (QObject* o : item->associatedObjects())
        if (auto* m = qobject_cast<ReadableMenu*>(o))
            return m;
    return nullptr;
}

// The game window an open menu reads inside: its owner's. A reader then
// stays in that window while the menu is open, and takes the window's
// return to the front as it closes for no change of window, so it says
// the window's name only when the window opens. A list's menu, a closed
// menu, or one whose owner is no game window has none.
ScreenWindow* windowOfMenu(const ReadableMenu* menu)
{
    if (!menu->isVisible() || (menu->menuAction() && menuOf(menu->menuAction())) || !menu->owner())
        return nullptr;
    return qobject_cast<ScreenWindow*>(menu->owner()->window());
}

// The menus open over `window`, in the order they opened.
QList<ReadableMenu*> menusOver(const QWidget* window)
{
    QList<ReadableMenu*> menus;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<ReadableMenu*>(w); menu && windowOfMenu(menu) == window)
            menus.append(menu);
    return menus;
}

// The words of an item and its key, which a list item holds after a tab.
std::pair<QString, QString> wordsAndKey(const QAction* item)
{
    QString words = QString(item->text()).remove(QLatin1Char('&'));
    QString key = item->shortcut().toString(QKeySequence::NativeText);
    if (const qsizetype tab = words.indexOf(QLatin1Char('\t')); tab >= 0) {
        key = words.mid(tab + 1);
        words.truncate(tab);
    }
    return {words, key};
}

// An item of a ReadableMenu: a command, a tick, a line, or the way into a list.
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemAccessible(QAction* item) : item_(item) {}

    bool isValid() const override { return item_ && menu(); }
    QObject* object() const override { return item_; }
    QWindow* window() const override
    {
        ReadableMenu* m = menu();
        return m ? m->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        ReadableMenu* m = menu();
        return m ? QAccessible::queryAccessibleInterface(m) : nullptr;
    }
    // The way into a list holds the list's menu.
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && item_ && item_->menu() ? QAccessible::queryAccessibleInterface(item_->menu()) : nullptr;
    }
    int childCount() const override { return item_ && item_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && item_ && item_->menu() && child->object() == item_->menu() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!item_)
            return {};
        if (t == QAccessible::Name)
            return wordsAndKey(item_).first;
        if (t == QAccessible::Accelerator)
            return wordsAndKey(item_).second;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        ReadableMenu* m = menu();
        if (!m || !item_)
            return {};
        const QRect local = m->actionGeometry(item_);
        return QRect(m->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override
    {
        if (item_ && item_->isSeparator())
            return QAccessible::Separator;
        return item_ && item_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        ReadableMenu* m = menu();
        if (!item_ || !m)
            return s;
        if (item_->isCheckable()) {
            s.checkable = true;
            s.checked = item_->isChecked();
        }
        if (item_->menu())
            s.hasPopup = true;
        s.focusable = !item_->isSeparator();
        s.disabled = !item_->isEnabled();
        s.invisible = !item_->isVisible() || !m->isVisible();
        s.focused = m->isVisible() && m->activeAction() == item_;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!item_ || item_->isSeparator())
            return {};
        return {item_->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString& action) override
    {
        if (item_ && item_->isEnabled() && (action == toggleAction() || action == pressAction()))
            item_->trigger();
    }
    // As a reader parses it: the mnemonic, the whole path, then the key.
    QStringList keyBindingsForAction(const QString&) const override
    {
        if (!item_)
            return {};
        const QString key = wordsAndKey(item_).second;
        return key.isEmpty() ? QStringList() : QStringList{QString(), QString(), key};
    }

private:
    ReadableMenu* menu() const { return item_ ? menuOf(item_) : nullptr; }

    QPointer<QAction> item_;
};

// A ReadableMenu: its items are its children, each in its place, lines included.
class MenuAccessible final : public QAccessibleWidget {
public:
    explicit MenuAccessible(ReadableMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAction*> items = menu()->actions();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* item = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        QAction* item = menu()->activeAction();
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    // A list's menu lies under the item that opens it; the board's menu in its window.
    QAccessibleInterface* parent() const override
    {
        if (QAction* way = menu()->menuAction())
            if (menuOf(way))
                return QAccessible::queryAccessibleInterface(way);
        if (ScreenWindow* window = windowOfMenu(menu()))
            return QAccessible::queryAccessibleInterface(window);
        return QAccessible::queryAccessibleInterface(qApp);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return menu()->accessibleName();
        return QAccessibleWidget::text(t);
    }

private:
    ReadableMenu* menu() const { return static_cast<ReadableMenu*>(widget()); }
};

// The program as a reader sees it: its windows, an open menu among them.
// Qt leaves every popup out, so a reader took the menu for one gone.
class ProgramAccessible final : public QAccessibleObject {
public:
    ProgramAccessible() : QAccessibleObject(qApp) {}

    QWindow* window() const override { return nullptr; }
    int childCount() const override { return static_cast<int>(windows().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QObjectList list = windows();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(windows().indexOf(child->object())) : -1;
    }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* focusChild() const override
    {
        QWindow* w = QGuiApplication::focusWindow();
        return w ? w->accessibleRoot() : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QGuiApplication::applicationName();
        if (t == QAccessible::Description)
            return QGuiApplication::applicationFilePath();
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }

private:
    static QObjectList windows()
    {
        QObjectList list;
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (w->type() == Qt::Desktop)
                continue;
            QAccessibleInterface* root = w->accessibleRoot();
            if (!root || !root->object())
                continue;
            auto* menu = qobject_cast<ReadableMenu*>(root->object());
            if (w->type() == Qt::Popup &&
                !(menu && menu->isVisible() && !menuOf(menu->menuAction()) && !windowOfMenu(menu)))
                continue;
            list.append(root->object());
        }
        return list;
    }
};

// A game window: its elements, then the menus open over it.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(ScreenWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + static_cast<int>(menusOver(widget()).size());
    }
    QAccessibleInterface* child(int index) const override
    {
        const int elements = QAccessibleWidget::childCount();
        if (index < elements)
            return QAccessibleWidget::child(index);
        const QList<ReadableMenu*> menus = menusOver(widget());
        return index - elements < menus.size() ? QAccessible::queryAccessibleInterface(menus.at(index - elements))
                                               : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (auto* menu = child ? qobject_cast<ReadableMenu*>(child->object()) : nullptr) {
            const qsizetype place = menusOver(widget()).indexOf(menu);
            return place < 0 ? -1 : QAccessibleWidget::childCount() + static_cast<int>(place);
        }
        return QAccessibleWidget::indexOfChild(child);
    }
};

}  // namespace

QAccessibleInterface* readWindow(ScreenWindow* window)
{
    return new WindowAccessible(window);
}

QAccessibleInterface* readMenuPart(QObject* object)
{
    if (object == qApp)
        return new ProgramAccessible;
    if (auto* menu = qobject_cast<ReadableMenu*>(object))
        return new MenuAccessible(menu);
    if (auto* item = qobject_cast<QAction*>(object))
        return menuOf(item) ? new MenuItemAccessible(item) : nullptr;
    return nullptr;
}

bool readsOpenMenus(const QAccessibleInterface* program)
{
    return dynamic_cast<const ProgramAccessible*>(program) != nullptr;
}

}  // namespace tessolo
