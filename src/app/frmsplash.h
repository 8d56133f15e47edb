#pragma once
#include "platform/controls.h"
#include "platform/form.h"

class OrderScreen;

// The start window: it brings the shared data into memory, tells the
// printer's page width and lets the cashier pick the order-screen layout.
class frmsplash : public Form {
    Q_OBJECT
public:
    frmsplash() : Form(QStringLiteral("frmsplash")) {}
    Ctl<CommandButton> Command1{this, "Command1"};
    Ctl<CommandButton> Command2{this, "Command2"};
    Ctl<CommandButton> Command5{this, "Command5"};
    Ctl<CommandButton> Command4{this, "Command4"};
    Ctl<Label> Label5{this, "Label5"};
    Ctl<Label> Label6{this, "Label6"};
    Ctl<Label> Label3{this, "Label3"};
    Ctl<Label> Label8{this, "Label8"};

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // The first line of the page-width message, before the width.
    static QString printerWidthMessage(int widthTwips);
    // Shown at start when the settings file was found but not taken.
    static const QString settingsunreadmessage;
    // Shown at start when tax rates in the settings file are no rates
    // (each named with its text, settingsfile::badrates).
    static QString badratesmessage(const QStringList& bad);

protected:
    void build() override;

private:
    void pick(OrderScreen& screen, int button);
    bool picked_ = false;
};
