#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The punch clock. Its load reads the employee file into the employee tables.
class clkinout : public Form {
    Q_OBJECT
public:
    clkinout() : Form(QStringLiteral("clkinout")) {}
    Ctl<TextBox> Text3{this, "Text3"};
    void Form_Load() override;

protected:
    void build() override;
};
