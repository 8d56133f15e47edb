#pragma once
// The order screen: one class for the four layouts. It owns every shared
// control, public member and procedure; a layout gives only its
// arrangement and its few differences of its own.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/formtimer.h"

class OrderScreen : public Form {
    Q_OBJECT
public:
    explicit OrderScreen(const QString& className);

    // Ticket lines, totals and receipt boxes.
    Ctl<ListBox> List1{this, "List1"};
    Ctl<ListBox> List3{this, "List3"};
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<TextArea> Text5{this, "Text5"};
    Ctl<TextArea> txtreceipt{this, "txtreceipt"};
    // The shortcut frame; only the big and tablet layouts show it.
    Ctl<Frame> Frame7{this, "Frame7"};

    Ctl<FormTimer> Timer1{this, "Timer1"};
    Ctl<FormTimer> Timer8{this, "Timer8"};

protected:
    void build() override;

    // What a layout decides.
    struct Geometry {
        const char* name;
        int index;     // -1: not an array element
        int left, top, width, height;
    };
    virtual int designWidth() const = 0;
    virtual int designHeight() const = 0;
    virtual int displayTimerInterval() const = 0;  // Timer1
    virtual int idleTimerInterval() const = 0;     // Timer8 at load
    virtual bool hasShortcutFrame() const { return false; }
    virtual const std::vector<Geometry>& arrangement() const = 0;

private:
    void arrange();
};
