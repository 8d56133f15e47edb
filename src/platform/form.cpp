/*
 * Runs each window class through one Form object and, while it is loaded, one FormWindow widget
 * that passes close, resize, activation and background-click events back to it. load() builds the
 * widget and its controls and adds the form to the shared loaded list. unload() asks QueryUnload
 * and Form_Unload, then stops timers, clears the control pointers, silences the widget and leaves
 * its deletion to the event loop. The shared store keeps one form per type and their creation
 * order. When unloading empties the loaded list, a queued check ends the program unless another
 * window has loaded by then.
 */
#include "platform/form.h"
#include "platform/colors.h"
#include "platform/formtimer.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

namespace {
// Set through Form::setModalNeverBlocks; while true, showModal returns as soon as the window is
// shown.
bool modalNeverBlocks = false;

void bringToFront(QWidget* w)
{
    // The offscreen platform of the tests has no stacking order.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
}

// One store for the whole process; resetAll empties it and bumps its generation.
struct Store {
    std::map<std::type_index, Form*> objects;
    // resetAll walks this backwards, so forms created later are deleted before earlier ones.
    std::vector<std::type_index> created;   // creation order, for destruction
    std::vector<Form*> loaded;
    forms::QuitHook quit = [] { QCoreApplication::quit(); };
    // Bumped by resetAll(), so an end asked before it is dropped.
    unsigned generation = 0;
    // Keeps at most one queued end check at a time.
    bool endPending = false;
};
Store& store()
{
    static Store s;
    return s;
}

// An unloaded window lives on until the event loop deletes it; the window
// system may still activate it or hand it focus and clicks meanwhile. Its
// handlers must not run then: one would touch a control and load the
// window again behind the user's back.
class DeadWindowFilter : public QObject {
public:
    // Returning true swallows the event; every other event type passes through unchanged.
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::WindowActivate:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
        }
    }
};

// Only the children that exist at this moment get the filter; one static filter object serves
// every unloaded window.
void quieten(QWidget* w)
{
    static DeadWindowFilter filter;
    w->setEnabled(false);
    w->installEventFilter(&filter);
    for (QWidget* c : w->findChildren<QWidget*>())
        c->installEventFilter(&filter);
}
}

FormWindow::FormWindow(Form* form) : QWidget(nullptr), form_(form)
{
    setObjectName(form->name());
    // Closing never deletes the widget; only unload disposes of it, through deleteLater.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // The close box unloads the window, unless it refuses.
    e->ignore();
    // The comparison skips a dead window that still gets a close; if the unload is refused, the
    // window simply stays open.
    if (form_->isLoaded() && form_->windowIfLoaded() == this)
        form_->unload(unloadmode::FormControlMenu);
}

void FormWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Resizes made by build(), such as setDesignSize, do not reach Form_Resize because loading_ is
    // still set.
    if (form_->windowIfLoaded() == this && !form_->isLoading())
        form_->Form_Resize();
}

void FormWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
}

void FormWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Brought to the front again after another window.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && form_->windowIfLoaded() == this)
        form_->Form_Activate();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    // A null childAt means the background was hit; the rect test drops releases after a drag
    // outside the window.
    if (e->button() == Qt::LeftButton && !childAt(e->position().toPoint())
        && rect().contains(e->position().toPoint()) && form_->windowIfLoaded() == this)
        form_->Form_Click();
}

Form::Form(const QString& className)
{
    setObjectName(className);
}

Form::~Form()
{
    // The widget is deleted at once here rather than later, and the form leaves the loaded list
    // first.
    if (window_) {
        forms::noteUnloaded(this);
        delete window_;
        window_ = nullptr;
    }
}

void Form::load()
{
    if (window_ || loading_)
        return;
    // loading_ stops Ctl::get from calling load again while build() creates controls; it is
    // cleared before Form_Load so resizes made there do reach Form_Resize.
    loading_ = true;
    window_ = new FormWindow(this);
    build();
    forms::noteLoaded(this);
    loading_ = false;
    Form_Load();
}

bool Form::unload(int mode)
{
    // Already unloaded, or re-entered from its own handlers, counts as success.
    if (!window_ || unloading_)
        return true;
    unloading_ = true;
    int cancel = 0;
    QueryUnload(cancel, mode);
    if (!cancel)
        Form_Unload(cancel);
    unloading_ = false;
    // Refused, with the window still present, returns false.
    if (cancel || !window_)
        return !window_;
    FormWindow* w = window_;
    // Timers stop at once; the widgets go when the event loop next runs,
    // since the unload may have been asked from inside one of their handlers.
    for (FormTimer* t : w->findChildren<FormTimer*>())
        t->setEnabled(false);
    // With the pointers cleared, the next touch of any control loads the window afresh.
    for (CtlBase* c : ctls_)
        c->reset();
    // Cleared before hide(), so events raised by hiding see windowIfLoaded() differ from the
    // widget and skip the handlers.
    window_ = nullptr;
    quieten(w);
    forms::noteUnloaded(this);
    w->hide();
    w->deleteLater();
    return true;
}

void Form::show()
{
    load();
    if (!window_)
        return;
    // Form_Activate runs only when the window becomes visible; window_ is checked again because
    // show() can run handlers that unload it.
    const bool wasVisible = window_->isVisible();
    window_->show();
    bringToFront(window_);
    if (!wasVisible && window_)
        Form_Activate();
}

void Form::show(Form* owner)
{
    load();
    if (!window_)
        return;
    if (owner && owner != this && owner->isLoaded()) {
        // An owned window stays above its owner without being its Qt child,
        // so disabling the owner never disables it.
        window_->winId();
        owner->window()->winId();
        if (window_->windowHandle() && owner->window()->windowHandle())
            window_->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    const bool wasVisible = window_->isVisible();
    window_->show();
    bringToFront(window_);
    if (!wasVisible && window_)
        Form_Activate();
}

void Form::showModal(Form* owner)
{
    show(owner);
    if (modalNeverBlocks || !window_)
        return;
    // The loop ends when the widget is deleted, hidden, or replaced by a fresh load;
    // WaitForMoreEvents sleeps until something arrives.
    QPointer<FormWindow> w = window_;
    QEventLoop loop;
    while (w && w->isVisible() && window_ == w)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void Form::hide()
{
    if (window_)
        window_->hide();
}

bool Form::isVisible() const { return window_ && window_->isVisible(); }

FormWindow* Form::window()
{
    load();
    return window_;
}

// Each of these loads the window if needed.
int Form::Width() { return twips::fromPx(window()->width()); }
int Form::Height() { return twips::fromPx(window()->height()); }
int Form::ScaleWidth() { return twips::fromPx(window()->width()); }
int Form::ScaleHeight() { return twips::fromPx(window()->height()); }
int Form::Left() { return twips::fromPx(window()->x()); }
int Form::Top() { return twips::fromPx(window()->y()); }

void Form::Move(int left, int top, int width, int height)
{
    QWidget* w = window();
    w->move(twips::toPx(left), twips::toPx(top));
    // A negative size argument keeps that dimension; Move(100, 200) only moves the window.
    if (width >= 0 || height >= 0)
        w->resize(width >= 0 ? twips::toPx(width) : w->width(),
                  height >= 0 ? twips::toPx(height) : w->height());
}

void Form::setCaption(const QString& caption) { window()->setWindowTitle(caption); }
QString Form::Caption() { return window()->windowTitle(); }

void Form::setBackColor(qint64 winColor)
{
    QWidget* w = window();
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colors::fromWin(winColor));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void Form::setEnabled(bool on) { window()->setEnabled(on); }
bool Form::Enabled() { return window()->isEnabled(); }

void Form::setDesignSize(int widthTwips, int heightTwips)
{
    // Uses window_ directly, so it is only valid while build() runs.
    window_->resize(twips::toPx(widthTwips), twips::toPx(heightTwips));
}

void Form::setModalNeverBlocks(bool on) { modalNeverBlocks = on; }

namespace forms {
// An unknown type gets a null entry through map::operator[].
Form*& slot(std::type_index t) { return store().objects[t]; }

void adopt(std::type_index t, Form* f)
{
    store().objects[t] = f;
    store().created.push_back(t);
}

const std::vector<Form*>& loaded() { return store().loaded; }

void noteLoaded(Form* f) { store().loaded.push_back(f); }

void noteUnloaded(Form* f)
{
    Store& s = store();
    auto& l = s.loaded;
    const auto was = l.size();
    l.erase(std::remove(l.begin(), l.end(), f), l.end());
    // Goes on only when this removal emptied a list that had entries; with loaded = {A}, unloading
    // A gives was = 1 and an empty list, so a check is queued.
    if (was == 0 || !l.empty() || s.endPending || !QCoreApplication::instance())
        return;
    // Looked at again once the handler that unloaded the window is done.
    s.endPending = true;
    // resetAll increments the generation, so a check queued before it finds a different value and
    // does nothing.
    const unsigned generation = s.generation;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [generation] {
            Store& s = store();
            if (generation != s.generation)
                return;
            s.endPending = false;
            if (s.loaded.empty() && s.quit)
                s.quit();
        },
        Qt::QueuedConnection);
}

QuitHook setQuitHook(QuitHook hook)
{
    QuitHook old = std::move(store().quit);
    store().quit = std::move(hook);
    return old;
}

void resetAll()
{
    Store& s = store();
    // The destructors call noteUnloaded; any check they queue is dropped by the generation bump
    // below.
    for (auto it = s.created.rbegin(); it != s.created.rend(); ++it) {
        Form*& f = s.objects[*it];
        delete f;
        f = nullptr;
    }
    s.objects.clear();
    s.created.clear();
    s.loaded.clear();
    ++s.generation;
    s.endPending = false;
    // Deletes the widgets that unload handed to deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}

void missingControl(const Form* owner, const char* name)
{
    // qFatal ends the process, which keeps the [[noreturn]] promise.
    qFatal("%s has no control %s: its build() never created it", qPrintable(owner->name()), name);
}

void DoEvents()
{
    // Deferred deletions are sent explicitly first, so widgets of windows unloaded inside the
    // current handler are gone before events run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
