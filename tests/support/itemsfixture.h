#pragma once
// The extra items and the item browser under test: the default settings
// with main tax 0.08 and no extra taxes, every menu slot empty but
// 540 "Soup" 4.50 without tax, 541 "Stew" 5.00 with 10 % off and 542 "Pie"
// 3.00 with stock "0" tracked; data/itemsdata.txt holding 599 "Gum" 55555
// and, after an empty line, 600 "Mint" 66666.
#include "app/alertbigbox.h"
#include "settings/extraitems.h"
#include "support/orderfixture.h"

#include <QListWidget>
#include <QWindow>

class ItemsTest : public OrderTest {
protected:
    static constexpr const char* itemsFile =
        "Gum~99~~~~0~55555~Main Shortcuts~~~\r\n\r\nMint~50~0~~5~1~66666~sides~~Shelf 2~\r\n";

    void SetUp() override
    {
        OrderTest::SetUp();
        writeSettings([](QStringList& tax) {
            tax[mod::tax::main] = QStringLiteral("0.08");
            for (int k = 3; k <= 8; ++k)
                tax[k].clear();
            for (int s = 0; s < mod::fileslotcount; ++s)
                menuitem(s, "~~~~~0~~~~~");
            menuitem(540, "Soup~450~0~~~0~~~~~");
            menuitem(541, "Stew~500~~~~0~~~10~~");
            menuitem(542, "Pie~300~~~0~1~~~~~");
        });
        writeData("itemsdata.txt", itemsFile);
    }

    static void menuitem(int slot, const char* line)
    {
        const extraitems::menuitemrecord r = extraitems::parseItemLine(QString::fromLatin1(line));
        for (int k = 0; k < extraitems::itemfieldcount; ++k)
            extraitems::setItemField(slot, k, r.field[k]);
    }

    static bool notice(const QString& word)
    {
        return formExists<alertbigbox>() && form<alertbigbox>().isVisible() &&
               form<alertbigbox>().Label1->Caption() == word;
    }

    // A touch on row i of a list, as the cashier picks it.
    static void pickRow(QListWidget* list, int i)
    {
        QListWidgetItem* item = list->item(i);
        ASSERT_NE(item, nullptr);
        const QPointF at = list->visualItemRect(item).center();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent m(t, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list->viewport(), &m);
        }
    }

    // Whether the window is shown as owned by the screen.
    static bool ownedBy(Form& dialog, Form& owner)
    {
        QWindow* d = dialog.window()->windowHandle();
        return d && d->transientParent() == owner.window()->windowHandle();
    }

    // Replaces a box's text as the cashier would: select it all and type.
    static void retype(TextBox* box, const QString& text)
    {
        box->selectAll();
        if (text.isEmpty())
            box->typeKey(8);
        else
            box->typeText(text);
    }
};
