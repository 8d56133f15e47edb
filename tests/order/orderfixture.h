#pragma once
// The order screens under test: a settings file with main tax 0.07 before
// the start, fresh tables, and helpers that type and read as a cashier would.
#include "app/moduletables.h"
#include "app/resize.h"
#include "order/layouts/formsmall.h"
#include "order/layouts/mainbigform.h"
#include "order/layouts/mainform.h"
#include "order/layouts/smallsimple.h"
#include "settings/settingsfile.h"
#include "support/fixture.h"

#include <QCoreApplication>
#include <QMouseEvent>

class OrderTest : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        resetModuleTables();
        resize::resetlayouts();
        writeSettings([](QStringList&) {});
    }

    void TearDown() override
    {
        RegisterTest::TearDown();
        resetModuleTables();
    }

    // The default settings file with main tax 0.07 and an edit of the tables.
    template <class Edit>
    void writeSettings(Edit edit)
    {
        settingsfile::parseSettingsText(settingsfile::defaultsettingstext());
        mod::taxsettings[0] = QStringLiteral("0.07");
        mod::optionflags[1] = QStringLiteral("0");
        edit(mod::taxsettings);
        ASSERT_TRUE(settingsfile::saveSettingsFile());
        resetModuleTables();
    }

    // Types a price into the price box and lets the 200 ms scanner window pass.
    static void typePrice(OrderScreen& s, const QString& digits)
    {
        s.txtprice->typeText(digits);
        Clock::advance(250);
    }

    // Adds a line the way a ring path does: entry boxes set, no scanner.
    static void ring(OrderScreen& s, const QString& price, const QString& name = QString())
    {
        s.scanforbar = false;
        if (!name.isNull())
            s.txtitemname->setText(name);
        s.txtprice->setText(price);
        s.btnadd_Click();
    }

    static QStringList rows(ListBox* l) { return l->items(); }

    static QStringList row(OrderScreen& s, int r)
    {
        return {s.List1->List(r), s.List3->List(r), s.lstqt->List(r), s.lsttaxholder->List(r),
                s.lstdiscount->List(r), s.lstkeepQT->List(r)};
    }

    static void mouseMove(QWidget* w)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

    // The left mouse button going down or up over a control, and both.
    static void mouseButton(QWidget* w, bool down)
    {
        QMouseEvent e(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, QPointF(3, 3),
                      w->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static void click(QWidget* w)
    {
        mouseButton(w, true);
        mouseButton(w, false);
    }

    // A box taking or losing the focus as the window system reports it.
    static void focusIn(QWidget* w)
    {
        QFocusEvent e(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }
    static void focusOut(QWidget* w)
    {
        QFocusEvent e(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(w, &e);
    }

    // Puts an item into a menu slot of the tables (before the screen loads
    // inside writeSettings, or into the live tables).
    static void item(int slot, const QString& name, const QString& price,
                     const QString& tax = QString(), const QString& barcode = QString())
    {
        mod::menuitemname[slot] = name;
        mod::menuitemprice[slot] = price;
        mod::menuitemtax[slot] = tax;
        mod::menuitembarcode[slot] = barcode;
    }
};

// The four layouts, each with the idle interval it starts with.
template <class T> struct Layout;
template <> struct Layout<mainform> { static constexpr int firstIdleMs = 60000; };
template <> struct Layout<formsmall> { static constexpr int firstIdleMs = 6000; };
template <> struct Layout<mainbigform> { static constexpr int firstIdleMs = 6000; };
template <> struct Layout<smallsimple> { static constexpr int firstIdleMs = 6000; };

template <class T>
class EveryScreen : public OrderTest {
protected:
    T& screen()
    {
        T& s = form<T>();
        if (!s.isVisible())
            s.show();
        return s;
    }
};

using Layouts = ::testing::Types<mainform, formsmall, mainbigform, smallsimple>;
