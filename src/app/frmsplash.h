#pragma once
#include "platform/controls.h"
#include "platform/form.h"

// The start window: the register opens on it and the cashier picks the
// order-screen layout from it.
class frmsplash : public Form {
    Q_OBJECT
public:
    frmsplash() : Form(QStringLiteral("frmsplash")) {}

protected:
    void build() override;
};
