#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The kitchen display: the open ticket as the order screen mirrors it.
class frmkichendiplay : public Form {
    Q_OBJECT
public:
    frmkichendiplay() : Form(QStringLiteral("frmkichendiplay")) {}
    Ctl<ListBox> List2{this, "List2"};

protected:
    void build() override;
};
