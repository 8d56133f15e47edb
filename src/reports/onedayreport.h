#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The daily report window. Its getform (the order screen whose counters,
// clock and timers the reports use) and daytext outlive unloads.
class onedayreport : public Form {
    Q_OBJECT
public:
    onedayreport() : Form(QStringLiteral("onedayreport")) {}
    QString daytext;
    Ctl<Label> Label3{this, "Label3"};

    void Form_Load() override;
    void dodailyreport_t();
    void dodailyreport_detailed_new();

protected:
    void build() override;
};
