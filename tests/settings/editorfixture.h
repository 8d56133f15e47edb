#pragma once
// The settings editor on the default settings file, with slot 153 (row 3
// of category 5) holding "Tea" with a stock of " 5", on a 1024x768 screen.
#include "core/moduletables.h"
#include "platform/textfile.h"
#include "settings/grocerryandrestaredit.h"
#include "settings/settingsfile.h"
#include "support/fixture.h"

#include <QCoreApplication>
#include <QMouseEvent>

class EditorTest : public RegisterTest {
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        QStringList lines = textfile::splitLines(settingsfile::defaultsettingstext());
        lines[160] = QStringLiteral("Tea~150~0~~ 5~~~~~~");
        writeData(QStringLiteral("allsetting2.txt"), textfile::toAnsi(lines.join(QStringLiteral("\r\n"))));
        writeData(QStringLiteral("employee.txt"), "\r\n");
        writeData(QStringLiteral("kichenposition.txt"), "\r\n");
    }

    grocerryandrestaredit& editor()
    {
        grocerryandrestaredit& ed = form<grocerryandrestaredit>();
        ed.show();
        return ed;
    }

    // At the left edge, half way down: on a check or option box's mark.
    static void mouse(QWidget* w, QEvent::Type type)
    {
        const QPointF at(6, w->height() / 2);
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static void click(QWidget* w)
    {
        mouse(w, QEvent::MouseButtonPress);
        mouse(w, QEvent::MouseButtonRelease);
    }
    static void dblclick(QWidget* w)
    {
        click(w);
        mouse(w, QEvent::MouseButtonDblClick);
        mouse(w, QEvent::MouseButtonRelease);
    }
    // Presses on-screen keys in order; queued key presses ("<<") are delivered.
    static void keys(grocerryandrestaredit& ed, std::initializer_list<int> ks)
    {
        for (int k : ks) {
            ed.cmdkeyletter(k)->press();
            QCoreApplication::processEvents();
        }
    }
};
