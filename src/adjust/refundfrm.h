#pragma once
#include "platform/form.h"

// The refund window as the login dialog's "refund" reaches it: a window
// with the opener in getform. Its controls come with the refunds.
class refundfrm : public Form {
    Q_OBJECT
public:
    refundfrm() : Form(QStringLiteral("refundfrm")) {}

protected:
    void build() override;
};
