#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/textfile.h"
#include "vendors/expensereports.h"

#include <QPointer>
#include <optional>

// The vendors, stock and expense window: the vendor list and its
// information, expenses entered by touch for a picked date, the edit list
// that deletes them, the reports by date and by vendor, and the
// out-of-stock / messages note shared with the daily report window.
// Six pages lie in one place, one in front; the date-lists panel Frame4
// lies over the vendor list or behind it.
class Form4big : public Form {
    Q_OBJECT
public:
    Form4big() : Form(QStringLiteral("Form4big")) {}

    // The expense file's text as the last load read it, and the vendor
    // records (each followed by CR LF) the information view searches.
    QString expensetext;
    QString vendortext;
    // The box the keyboard and the amount keypad write into.
    QPointer<QWidget> keyboardtarget;

    // Page buttons.
    Ctl<CommandButton> Command27{this, "Command27"};   // Venders
    Ctl<CommandButton> Command29{this, "Command29"};   // Add Venders
    Ctl<CommandButton> Command28{this, "Command28"};   // Add Expenses
    Ctl<CommandButton> Command25{this, "Command25"};   // Expense By Date
    Ctl<CommandButton> Command30{this, "Command30"};   // Expense by vender
    Ctl<CommandButton> Command32{this, "Command32"};   // Edit Expenses
    Ctl<CommandButton> Command15{this, "Command15"};   // Stock/Messages
    Ctl<CommandButton> Command35{this, "Command35"};   // Close

    // Left column.
    Ctl<ListBox> List1{this, "List1"};                 // vendors
    Ctl<ListBox> List2{this, "List2"};                 // hidden: a total per vendor
    Ctl<Frame> Frame4{this, "Frame4"};                 // the date lists
    Ctl<Label> lbldaily{this, "lbldaily"}, lblmonthly{this, "lblmonthly"},
        lblyearly{this, "lblyearly"};
    Ctl<ListBox> List5{this, "List5"}, List6{this, "List6"}, List7{this, "List7"};
    Ctl<CommandButton> Command11{this, "Command11"};   // Add to out of stock

    // Vendor information page.
    Ctl<Frame> framevenders{this, "framevenders"};
    Ctl<TextArea> Text5{this, "Text5"};
    Ctl<CommandButton> Command26{this, "Command26"};   // Print

    // Add vendor page.
    Ctl<Frame> Frame1{this, "Frame1"};
    Ctl<Label> lblvendername{this, "lblvendername"}, lblvendorinfo{this, "lblvendorinfo"};
    Ctl<TextBox> Text3{this, "Text3"};
    Ctl<TextArea> Text4{this, "Text4"};
    Ctl<CommandButton> Command3{this, "Command3"};     // Add

    // Add expense page.
    Ctl<Frame> Frame2{this, "Frame2"};
    Ctl<Label> lblexpensefor{this, "lblexpensefor"}, lblpickdate{this, "lblpickdate"},
        lblmonth{this, "lblmonth"}, lblday{this, "lblday"}, lblyear{this, "lblyear"},
        lblamount{this, "lblamount"};
    Ctl<TextBox> Text7{this, "Text7"};
    Ctl<ComboBox> Combo1{this, "Combo1"}, Combo2{this, "Combo2"}, Combo3{this, "Combo3"};
    Ctl<TextBox> txtprice{this, "txtprice"};           // the typed digits, under Text8
    Ctl<TextBox> Text8{this, "Text8"};                 // the amount shown
    Ctl<CommandButton> Command46{this, "Command46"}, Command45{this, "Command45"},
        Command23{this, "Command23"}, Command24{this, "Command24"}, Command17{this, "Command17"},
        Command18{this, "Command18"}, Command19{this, "Command19"}, Command20{this, "Command20"},
        Command57{this, "Command57"}, Command21{this, "Command21"}, Command22{this, "Command22"},
        Command1{this, "Command1"}, Command4{this, "Command4"};
    Ctl<CommandButton> Command6{this, "Command6"};     // Add Expense
    Ctl<CommandButton> Command8{this, "Command8"};     // Add

    // Note page.
    Ctl<Frame> framemessage{this, "framemessage"};
    Ctl<Label> lblmessagetitle{this, "lblmessagetitle"};
    Ctl<TextArea> Text2{this, "Text2"};                // the note
    Ctl<Label> Label4{this, "Label4"};                 // the note's state
    Ctl<CommandButton> Command2{this, "Command2"};     // Save
    Ctl<CommandButton> Command9{this, "Command9"};     // Empty
    Ctl<CommandButton> Command12{this, "Command12"};   // Print

    // Report page.
    Ctl<Frame> Frame3{this, "Frame3"};
    Ctl<Label> lblreportdetailed{this, "lblreportdetailed"}, lblreportall{this, "lblreportall"};
    Ctl<TextArea> Text6{this, "Text6"}, Text10{this, "Text10"};
    Ctl<CommandButton> Command10{this, "Command10"}, Command13{this, "Command13"};   // Print

    // Edit page.
    Ctl<Frame> Frame5{this, "Frame5"};
    Ctl<ListBox> List4{this, "List4"};
    Ctl<CommandButton> Command33{this, "Command33"};   // Delete

    // The keyboard.
    Ctl<Frame> Frame6{this, "Frame6"};
    CtlArray<CommandButton> cmdkeyletter{this, "cmdkeyletter"};

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    void Command27_Click();
    void Command29_Click();
    void Command28_Click();
    void Command25_Click();
    void Command30_Click();
    void Command32_Click();
    void Command15_Click();
    void Command3_Click();
    void Command6_Click();
    void Command33_Click();
    void Command2_Click();
    void Command9_Click();
    void Command11_Click();
    void List1_Click();
    void datelist_Click(ListBox* list);
    void Text3_Click();
    void Text4_Click();
    void Text2_Click();
    void Text8_Click();
    void Text8_GotFocus();
    void txtprice_Change();
    void keypad(const QString& digits);
    void Command4_Click();
    void cmdkeyletter_Click(int index);

protected:
    void build() override;

private:
    // Brings one page to the front, the date lists over or under the vendor
    // list, and shows or hides "Add to out of stock" (unchanged: no value).
    void showpage(Frame* page, bool datelists, std::optional<bool> addtostock);
    // The pick lists at today.
    void picktoday();
    // Reads the expense and vendor files into the lists (the note stays).
    void reloadlists();
    // Reads them again when either changed since they were read (the other
    // register added a vendor or an expense), keeping the picked entries.
    void refreshlists();
    // The note box from the file, and what it was measured against.
    void loadnote();
    void shownote(const QString& text, const QString& held, const textfile::Stamp& stamp);
    // The note read again when the file changed since and the box holds
    // nothing typed since it was shown.
    void refreshnote();
    // A save refused because the note changed: said, and the note shown
    // as the file holds it.
    void notechanged(const QString& held, const textfile::Stamp& stamp);
    void vendorexpensereport(const QString& V);
    void showdatereport(expenses::Kind kind, const QString& entry);
    // The report shown counted again when the expense file changed since
    // it was counted (the other register added an expense, one was
    // deleted here): the page's buttons and its prints show the file as
    // it stands.
    void refreshreport();
    void showkeyboard(QWidget* box);

    // The files as the lists were last read from them.
    textfile::Stamp expensestamp, vendorstamp;
    // What the report page shows, and the expense file it counted.
    enum class Shown { nothing, vendor, date };
    Shown reportshown = Shown::nothing;
    QString reportof;   // the vendor, or the day, month or year
    expenses::Kind reportkind = expenses::Kind::day;
    textfile::Stamp reportstamp;
    // The note file's text and stamp as this window last read or wrote
    // it, and the box's text as it was then shown.
    QString noteheld, noteshown;
    textfile::Stamp notestamp;
};
