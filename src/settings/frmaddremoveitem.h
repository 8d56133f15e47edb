#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The extra-item editor. Its load appends the extra items of
// data/itemsdata.txt to the item tables behind slot 598.
class frmaddremoveitem : public Form {
    Q_OBJECT
public:
    frmaddremoveitem() : Form(QStringLiteral("frmaddremoveitem")) {}
    void Form_Load() override;

protected:
    void build() override;
};
