#pragma once
// One line a control: a window's build() creates each control with its
// name, where it sits, its caption and its Click handler, so that the build
// reads like the window's control table:
//
//   ctl::make(Command3, w, {240, 1800, 4800, 840}, "Go", [this] { Command3_Click(); });
//   ctl::make(Label5, w, "Quntity");                     // placed by a table later
//   ctl::make(cmdprint, i, page, {left, top, 720, 300}, "Print", [this, i] { cmdprint_Click(i); });
//
// Every part after the parent is optional, in this order: the place (in
// twips), the caption, the Click handler. A caption is given only to a
// control that shows one and a Click handler only to one that has the event;
// anything else does not compile. Other events and looks (fonts, colours,
// hidden at design) follow on their own lines.
#include "platform/controls.h"
#include "platform/form.h"

#include <concepts>
#include <utility>

namespace ctl {

// A control's place in its parent, in twips.
struct Area {
    int left, top, width, height;
};

// Controls that show a caption (a text box's first text counts as one).
template <class T>
concept Captioned = std::derived_from<T, QAbstractButton> || std::derived_from<T, QLabel>
                 || std::derived_from<T, QLineEdit> || std::derived_from<T, QGroupBox>;

template <class T>
concept Clickable = requires(T& c) { c.onClick = Handler(); };

namespace detail {

template <class T>
void setCaption(T* c, const QString& caption)
{
    // The caption as it stands in the design, before any handler is set:
    // setting it runs no Change handler.
    if constexpr (std::derived_from<T, QGroupBox>)
        c->setTitle(caption);
    else
        c->setText(caption);
}

template <class T>
void dress(T*)
{
}

template <Captioned T>
void dress(T* c, const QString& caption)
{
    setCaption(c, caption);
}

template <Clickable T>
void dress(T* c, Handler click)
{
    c->onClick = std::move(click);
}

template <class T>
    requires Captioned<T> && Clickable<T>
void dress(T* c, const QString& caption, Handler click)
{
    setCaption(c, caption);
    c->onClick = std::move(click);
}

} // namespace detail

// A single control.
template <class T, class... Rest>
T* make(Ctl<T>& c, QWidget* parent, Rest&&... rest)
{
    T* w = c.create(parent);
    detail::dress(w, std::forward<Rest>(rest)...);
    return w;
}

template <class T, class... Rest>
T* make(Ctl<T>& c, QWidget* parent, Area at, Rest&&... rest)
{
    T* w = c.create(parent);
    place(w, at.left, at.top, at.width, at.height);
    detail::dress(w, std::forward<Rest>(rest)...);
    return w;
}

// Element i of a control array.
template <class T, class... Rest>
T* make(CtlArray<T>& a, int i, QWidget* parent, Rest&&... rest)
{
    T* w = a.create(i, parent);
    detail::dress(w, std::forward<Rest>(rest)...);
    return w;
}

template <class T, class... Rest>
T* make(CtlArray<T>& a, int i, QWidget* parent, Area at, Rest&&... rest)
{
    T* w = a.create(i, parent);
    place(w, at.left, at.top, at.width, at.height);
    detail::dress(w, std::forward<Rest>(rest)...);
    return w;
}

} // namespace ctl
