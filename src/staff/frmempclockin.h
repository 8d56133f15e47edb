#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The current-cashier window.
class frmempclockin : public Form {
    Q_OBJECT
public:
    frmempclockin() : Form(QStringLiteral("frmempclockin")) {}
    void Form_Unload(int& cancel) override;

protected:
    void build() override;
};
