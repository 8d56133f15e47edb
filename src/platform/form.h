#pragma once
// Base of every window. One object per window class lives for the whole
// run and keeps its public members; its controls exist only while it is
// loaded. Loading builds the controls from their design state and runs
// Form_Load; it happens at the first touch of a control (through Ctl /
// CtlArray), at show(), or by load(), and never twice while loaded.
// unload() may be refused by QueryUnload / Form_Unload; otherwise it
// destroys the controls only, and the next touch loads them afresh.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class Form;
class FormTimer;

namespace unloadmode {
enum { FormControlMenu = 0, FormCode = 1, AppWindows = 2, FormOwner = 5 };
}

// The top-level widget of a loaded window; it hands the window system's
// events to its Form.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(Form* form);
    Form* form() const { return form_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Form* form_;
};

class CtlBase {
public:
    virtual ~CtlBase() = default;
    virtual void reset() = 0;
};

class Form : public QObject {
    Q_OBJECT
public:
    explicit Form(const QString& className);
    ~Form() override;

    QString name() const { return objectName(); }
    bool isLoaded() const { return window_ != nullptr; }
    bool isLoading() const { return loading_; }

    void load();
    // True when the window is (now) unloaded; false when it refused.
    bool unload(int mode = unloadmode::FormCode);

    void show();                 // modeless
    void show(Form* owner);      // modeless, stays above its owner
    // Modal: interactively waits until the window is hidden or unloaded;
    // under tests (see setModalNeverBlocks) it only shows.
    void showModal(Form* owner = nullptr);
    void hide();
    bool isVisible() const;
    void setVisible(bool on) { on ? show() : hide(); }

    // The window's widget (loads it).
    FormWindow* window();
    FormWindow* windowIfLoaded() const { return window_; }

    // Window geometry in twips.
    int Width();
    int Height();
    int ScaleWidth();
    int ScaleHeight();
    int Left();
    int Top();
    void Move(int left, int top, int width = -1, int height = -1);
    void setCaption(const QString& caption);
    QString Caption();
    void setBackColor(qint64 winColor);
    void setEnabled(bool on);
    bool Enabled();

    // The window that opened this one (dialogs call back through it).
    QPointer<Form> getform;

    template <class T> T* getformAs() const { return dynamic_cast<T*>(getform.data()); }

    // Handlers of the window's own events; subclasses override.
    virtual void Form_Load() {}
    virtual void QueryUnload(int& cancel, int mode) {}
    virtual void Form_Unload(int& cancel) {}
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}
    // A click on the window's own background, not on a control.
    virtual void Form_Click() {}

    void registerCtl(CtlBase* c) { ctls_.push_back(c); }

    static void setModalNeverBlocks(bool on);

protected:
    // Creates the controls in their design state, children of window().
    virtual void build() = 0;
    // Design size of the window in twips (used by build()).
    void setDesignSize(int widthTwips, int heightTwips);

private:
    friend class FormWindow;
    FormWindow* window_ = nullptr;
    bool loading_ = false;
    bool unloading_ = false;
    std::vector<CtlBase*> ctls_;
};

// A window's build() forgot a control: a fault of the program, reported by name.
[[noreturn]] void missingControl(const Form* owner, const char* name);

// A control of a window: touching it loads the window.
template <class T>
class Ctl : public CtlBase {
public:
    Ctl(Form* owner, const char* name) : owner_(owner), name_(name) { owner->registerCtl(this); }
    T* operator->() { return get(); }
    operator T*() { return get(); }
    T* get()
    {
        if (!owner_->isLoaded() && !owner_->isLoading())
            owner_->load();
        if (!p_ && owner_->isLoaded())
            missingControl(owner_, name_);
        return p_;
    }
    T* ifLoaded() const { return p_; }
    // Used by build(): creates the control as a child of the window.
    template <class... A>
    T* create(QWidget* parent, A&&... args)
    {
        p_ = new T(std::forward<A>(args)..., parent);
        p_->setObjectName(QString::fromLatin1(name_));
        return p_;
    }
    void reset() override { p_ = nullptr; }
    const char* name() const { return name_; }

private:
    Form* owner_;
    const char* name_;
    T* p_ = nullptr;
};

// A control array: element i is named "name(i)".
template <class T>
class CtlArray : public CtlBase {
public:
    CtlArray(Form* owner, const char* name) : owner_(owner), name_(name) { owner->registerCtl(this); }
    // The element, or nullptr when it does not exist.
    T* operator()(int i) { return at(i); }
    T* operator[](int i) { return at(i); }
    T* at(int i)
    {
        if (!owner_->isLoaded() && !owner_->isLoading())
            owner_->load();
        auto it = items_.find(i);
        return it == items_.end() ? nullptr : it->second;
    }
    bool contains(int i) { return at(i) != nullptr; }
    int count() { at(0); return int(items_.size()); }
    int ubound() { at(0); return items_.empty() ? -1 : items_.rbegin()->first; }
    int lbound() { at(0); return items_.empty() ? 0 : items_.begin()->first; }
    std::vector<int> indexes()
    {
        at(0);
        std::vector<int> r;
        for (auto& [i, p] : items_)
            r.push_back(i);
        return r;
    }
    template <class... A>
    T* create(int i, QWidget* parent, A&&... args)
    {
        T* p = new T(std::forward<A>(args)..., parent);
        p->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name_)).arg(i));
        items_[i] = p;
        return p;
    }
    // Removes an element created at run time.
    void destroy(int i)
    {
        auto it = items_.find(i);
        if (it == items_.end())
            return;
        it->second->deleteLater();
        items_.erase(it);
    }
    void reset() override { items_.clear(); }
    const char* name() const { return name_; }

private:
    Form* owner_;
    const char* name_;
    std::map<int, T*> items_;
};

// The one object of each window class, created at its first use.
namespace forms {
Form*& slot(std::type_index t);
void adopt(std::type_index t, Form* f);
// Loaded windows in load order.
const std::vector<Form*>& loaded();
void noteLoaded(Form* f);
void noteUnloaded(Form* f);
// Unloads every window and destroys every window object (tests).
void resetAll();
// The program ends when its last loaded window is unloaded and no other
// window has been loaded by the time the event loop comes round again (a
// handler may unload its own window and then load the next one). The end
// goes through this hook: by default QCoreApplication::quit(); tests put
// in one that only records it. Returns the hook it replaced.
using QuitHook = std::function<void()>;
QuitHook setQuitHook(QuitHook hook);
}

template <class T>
T& form()
{
    Form*& s = forms::slot(typeid(T));
    if (!s) {
        T* f = new T();
        forms::adopt(typeid(T), f);
        return *f;
    }
    return *static_cast<T*>(s);
}

template <class T>
bool formExists()
{
    return forms::slot(typeid(T)) != nullptr;
}

// Lets pending window events run once (from inside a handler).
void DoEvents();
