#pragma once
#include "order/tenderrules.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <optional>

// The tip dialog of the tender. The cashier types the tip as digits with
// two implied decimals; "Enter" gives each employee on the ticket a share
// in proportion to the part of the ticket the employee served, writes it
// on the employee's tip line, marks the tip settled and presses the tender
// button that opened the dialog again (tippaymode), which then takes the
// payment. A blank tip settles a tip of 0.00.
class frmtipgiven2 : public Form {
    Q_OBJECT
public:
    frmtipgiven2() : frmtipgiven2(QStringLiteral("frmtipgiven2")) {}

    Ctl<Label> Label1{this, "Label1"};                        // "Tip:"
    Ctl<Label> Label2{this, "Label2"};                        // the hint
    Ctl<TextBox> Text8{this, "Text8"};                        // the tip shown, 12.50
    Ctl<TextBox> txtprice{this, "txtprice"};                  // the digits typed, 1250
    Ctl<Frame> Frame6{this, "Frame6"};                        // the keypad
    // Digit keys by their digit (0..9), "<<" at 10.
    CtlArray<CommandButton> cmdkeyletter{this, "cmdkeyletter"};
    Ctl<CommandButton> cmdkeyletter_loan{this, "cmdkeyletter_loan"};   // Enter

    void cmdkeyletter_Click(int Index);
    void cmdkeyletter_loan_Click();
    void txtprice_Change();
    void txtprice_KeyPress(int& KeyAscii);
    void Text8_Change();
    void Text8_Click();
    void Text8_GotFocus();

protected:
    explicit frmtipgiven2(const QString& className) : Form(className) {}
    void build() override;

    // The ticket the tip is split over: row texts and amounts (nothing: no
    // ticket), where a share is written, and the total that guards the
    // split ("0.00": nothing to split over). The tender's dialog works on
    // its getform, the order screen.
    virtual std::optional<QList<tender::tiprow>> tiprows();
    virtual void settipamount(int row, const QString& amount);
    virtual QString guardtotal();
    // Adds the change of the tip lines to the ticket's totals.
    virtual void addtototals(double change);
    // Presses the button that opened the dialog.
    virtual void pressopener();
};

// The tip dialog of a held order being rung back: the same window; its
// shares go to the held slot's lines of the table picker, no total is
// touched, and "Enter" presses the picker's "Ready To Pay" again. The
// held slot is the one the picker has selected (its Label3).
class frmtipgiven : public frmtipgiven2 {
    Q_OBJECT
public:
    frmtipgiven() : frmtipgiven2(QStringLiteral("frmtipgiven")) {}

protected:
    std::optional<QList<tender::tiprow>> tiprows() override;
    void settipamount(int row, const QString& amount) override;
    QString guardtotal() override;
    void addtototals(double) override {}
    void pressopener() override;
};
