#pragma once
// A screen of the game. Each exists at most once. It is loaded, and its load
// step runs, the first time it is shown or one of its elements is touched;
// unloading destroys its window and elements but keeps the screen's own
// fields, and the next use loads it again from its design.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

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
    // The screen's unload step, run while its elements still exist.
    virtual void formUnload() {}

private:
    // Drops every pointer to the elements of the window that goes.
    virtual void forgetElements() {}

    QPointer<QWidget> window_;
};

// A screen whose elements are one plain struct of pointers, as Qt's Ui::
// classes are: createWindow fills a fresh one, the window owns the elements
// it points to, and unloading drops the struct whole, so no pointer outlives
// its element.
template <typename Elements>
class ScreenWith : public Screen {
public:
    using Screen::Screen;

protected:
    // The first step of createWindow.
    Elements& newElements()
    {
        ui_ = std::make_unique<Elements>();
        return *ui_;
    }

    // The loaded window's elements; null while the screen is unloaded.
    std::unique_ptr<Elements> ui_;

private:
    void forgetElements() final { ui_.reset(); }
};

}  // namespace tessolo
