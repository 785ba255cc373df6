#pragma once
// A screen of the game. Each exists at most once. It is loaded, and its load
// step runs, the first time it is shown or one of its elements is touched;
// unloading destroys its window and elements but keeps the screen's own
// fields, and the next use loads it again from its design.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace tessolo {

class Screen : public QObject {
    Q_OBJECT
public:
    explicit Screen(const QString& name, QObject* parent = nullptr);
    ~Screen() override;

    QString name() const { return objectName(); }
    bool isLoaded() const { return window_ != nullptr; }

    // The screen's window; touching it loads the screen first.
    QWidget* window();
    // Loads the screen if needed, shows it and brings it to the front. Never blocks.
    void show();
    // Destroys the window and its elements; safe from inside the screen's own handlers.
    void unload();

protected:
    // Builds the window and its elements as designed (a parentless top-level widget).
    virtual QWidget* createWindow() = 0;
    // The screen's load step, run right after its elements exist.
    virtual void formLoad() {}
    // Called while unloading, before the window goes: drop pointers to elements.
    virtual void forgetElements() {}

private:
    QPointer<QWidget> window_;
};

}  // namespace tessolo
