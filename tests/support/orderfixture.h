#pragma once
// The order screens under test: a settings file with main tax 0.07 before
// the start, fresh tables, and helpers that type and read as a cashier would.
#include "core/moduletables.h"
#include "app/resize.h"
#include "order/layouts/formsmall.h"
#include "order/layouts/mainbigform.h"
#include "order/layouts/mainform.h"
#include "order/layouts/smallsimple.h"
#include "order/salerecord.h"
#include "platform/screen.h"
#include "settings/settingsfile.h"
#include "support/fixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <functional>

// A receipt line: the label, then the value ending in column 30.
inline QString pad(const QString& label, const QString& value)
{
    return label + QString(30 - label.size() - value.size(), u' ') + value;
}

// What a touch at the centre of a control reaches.
inline QWidget* hitAtCentre(QWidget* c)
{
    QWidget* win = c->window();
    return win->childAt(c->mapTo(win, c->rect().center()));
}

// A control's rectangle on its window.
inline QRect onWindow(QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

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
        mod::taxsettings[mod::tax::main] = QStringLiteral("0.07");
        mod::optionflags[mod::flag::idlelock] = QStringLiteral("0");
        edit(mod::taxsettings);
        ASSERT_TRUE(settingsfile::saveSettingsFile());
        resetModuleTables();
    }

    // The normal order screen, shown.
    mainform& screen()
    {
        mainform& s = form<mainform>();
        if (!s.isVisible())
            s.show();
        return s;
    }

public:
    // A layout shown on a display of w x h pixels.
    template <class T>
    static T& showAt(int widthPx, int heightPx)
    {
        screen::setSize(widthPx * 15, heightPx * 15);
        T& s = form<T>();
        s.show();
        return s;
    }

    // Types a price into the price box and lets the 200 ms scanner window pass.
    static void typePrice(OrderScreen& s, const QString& digits)
    {
        s.txtprice->typeText(digits);
        Clock::advance(250);
    }

protected:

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
        const sales::TicketLine l = s.ticketLine(r);
        return {l.text, l.amount, l.quantity, l.taxrate, l.discount, l.menuslot};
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

// A fixture over one layout T: screen() is that layout, shown.
template <class T, class Base>
class ShownScreen : public Base {
protected:
    T& screen()
    {
        T& s = form<T>();
        if (!s.isVisible())
            s.show();
        return s;
    }
};

template <class T>
class EveryScreen : public ShownScreen<T, OrderTest> {};

using Layouts = ::testing::Types<mainform, formsmall, mainbigform, smallsimple>;

// A register ready to take payment at 11/14/2015 10:30:00 AM: printer
// "Receipt" 4000 twips wide; business "Cafe", "1 Main St", "Town",
// "555-0100", message "Thanks"; no extra taxes; no order-type question
// (flag 9 "1"); no automatic receipt or kitchen copy; cashier "!default";
// slot 35 "Fries" at 4.50, no tax, 10 in stock and tracked; an empty sale
// file.
class TenderTest : public OrderTest {
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        Clock::set(saleTime());
        printerCapture->setPrinters({QStringLiteral("Receipt")});
        printerCapture->setWidth(4000);
        writeData(QStringLiteral("mytodaydata.txt"), "\r\n");
        settings();
    }

    static QDateTime saleTime() { return QDateTime(QDate(2015, 11, 14), QTime(10, 30, 0)); }

    // The fixture's settings, then the test's own change of the tables;
    // before the screen loads.
    void settings(const std::function<void()>& edit = {})
    {
        writeSettings([&](QStringList& tax) {
            for (int k = 3; k <= 8; ++k)
                tax[k].clear();
            const QStringList business = {"Cafe", "1 Main St", "Town", "555-0100", "Thanks",
                                          "", "", "", "", "", "", ""};
            for (int i = 0; i < business.size(); ++i)
                mod::businessinfo[i] = business[i];
            mod::optionflags[mod::flag::autoprintreceipt] = "0";   // Auto print receipt
            mod::optionflags[mod::flag::autoprintkitchen] = "0";   // Auto print to kitchen
            mod::optionflags[mod::flag::noordertype] = "1";   // no order-type question
            item(35, "Fries", "4.50", "0");
            mod::menuitemstock[35] = "10";
            mod::menuitemtrackstock[35] = "1";
            if (edit)
                edit();
        });
    }

    // Ticket rows as the ring paths leave them: text, amount, quantity,
    // slot, tax rate, discount; the totals follow.
    struct line {
        QString text, amount, quantity, slot, rate = "0", discount = "0.00";
    };
    static void ticket(OrderScreen& s, const QList<line>& lines, const QString& total)
    {
        for (const line& l : lines)
            s.appendTicketLine({l.text, l.amount, l.quantity, l.slot, l.rate, l.discount});
        s.lbltotholder->setCaption(total);
        s.lbltotamountleft->setCaption(total);
    }
    // Fries, two on one line.
    static void fries(OrderScreen& s) { ticket(s, {{"Fries", "9.00", "2", "35"}}, "9.00"); }

    // The amount tendered, typed as digits in the amount box.
    static void tendered(OrderScreen& s, const QString& digits) { s.txtamounttend->typeText(digits); }

    // The non-empty lines of a data file.
    QStringList lines(const QString& file) const
    {
        QStringList out;
        for (const QString& l : QString::fromLatin1(readData(file)).split(QStringLiteral("\r\n")))
            if (!l.isEmpty())
                out << l;
        return out;
    }
    QStringList saleLines() const { return lines(QStringLiteral("mytodaydata.txt")); }
    // Field 2 of the last sale record.
    QString lastElements() const
    {
        return sales::parsesalerecord(saleLines().value(saleLines().size() - 1))
            .ticketelements().toString();
    }

    int pulses() const { return int(rawCapture->jobs().size()); }
};

template <class T>
class EveryTender : public ShownScreen<T, TenderTest> {};

// Ring sequences written as data: each step is what a cashier does next.
namespace ringsteps {

using Step = std::function<void(OrderScreen&)>;

// Digits typed slowly (no scanner), then Enter in the price box.
inline Step enter(const QString& digits)
{
    return [digits](OrderScreen& s) {
        OrderTest::typePrice(s, digits);
        s.txtprice->typeKey(13);
    };
}

// Digits typed, then a button of the screen, found by its name, pressed.
inline Step press(const char* name, const QString& digits = QString())
{
    return [digits, name](OrderScreen& s) {
        if (!digits.isEmpty())
            OrderTest::typePrice(s, digits);
        CommandButton* b = s.window()->findChild<CommandButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->press();
    };
}

} // namespace ringsteps
