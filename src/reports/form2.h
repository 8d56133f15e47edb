#pragma once
#include "platform/form.h"

// The history report window as the login dialog's "allreport" reaches it:
// its getform (the order screen) is set before it loads, because its load
// reads it. Its reports come with the sales history.
class Form2 : public Form {
    Q_OBJECT
public:
    Form2() : Form(QStringLiteral("Form2")) {}

protected:
    void build() override;
};
