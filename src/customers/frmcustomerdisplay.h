#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The customer-facing display: the ticket's lines and its total.
class frmcustomerdisplay : public Form {
    Q_OBJECT
public:
    frmcustomerdisplay() : Form(QStringLiteral("frmcustomerdisplay")) {}
    Ctl<ListBox> List2{this, "List2"};
    Ctl<Label> Label3{this, "Label3"};

protected:
    void build() override;
};
