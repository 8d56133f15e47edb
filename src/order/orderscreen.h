#pragma once
// The order screen: one class for the four layouts. It owns every shared
// control, public member and procedure; a layout gives only its
// arrangement and its few differences of its own, which the shared
// procedures ask for through the virtual members at the end.
//
// The ticket is six parallel lists, one row per line: List1 text, List3
// amount, lstqt quantity, lstkeepQT menu slot (empty for a line that is not
// a menu item), lsttaxholder tax rate, lstdiscount discount amount. Only
// the ticket's line functions below touch them row by row, so the six can
// never fall out of step.
#include "order/entryrules.h"
#include "order/keptrecords.h"
#include "order/salerecord.h"
#include "order/tenderrules.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/formtimer.h"

#include <QImage>
#include <QPointer>

#include <optional>
#include <vector>

namespace customerfile {
enum class updateresult;
}

class frmaddremoveitem;

class OrderScreen : public Form {
    Q_OBJECT
public:
    explicit OrderScreen(const QString& className);
    ~OrderScreen() override;

    // ---- public procedures (other windows call them through getform)
    // Adds the line described by the entry boxes; also "Add" (btnadd).
    void btnadd_Click();
    // Run the Cash / Credit buttons as a click would.
    void ppcmdcash();
    void ppcmdcard();
    void SelectAllText(TextBox* box);
    // Empties the ticket and puts the screen back in its ready state.
    void clearmeall();
    // One more void on the void counter Label42.
    void countvoid();
    // Builds the screen from the shared tables; the settings editor's Save
    // runs it again on the live screen.
    void Form_Load() override;
    // Appends an information line (no quantity, no slot, rate and discount
    // "0.00") without touching the totals.
    void addticketline(double amount, const QString& text);
    // Rings one menu slot as an item button does; the buttons and the
    // search-hit list also take the item's own discount.
    void ringslot(int slot, bool itemdiscount);
    // The attached customer's points were spent on this ticket ("Use Point
    // "): the sale earns none.
    void setpointsused() { pointsusedflag = true; }
    // What the ticket being built still owes, to the cent: nothing on a
    // paid screen (a line rung there begins the next ticket), the due
    // itself while the amount box shows only the change.
    double amountdue();

    // Writes the spend of the used points to the customer's line now: a
    // held ticket is paid later, and meanwhile the same points must not be
    // spent again on another ticket. False when the line could not be
    // written; true when there was nothing to write.
    bool savepointsspent();

    // ---- the ticket's lines: the only way to its six lists
    int ticketLineCount();
    sales::TicketLine ticketLine(int row);
    QList<sales::TicketLine> ticketLines();
    // The rows' texts and amounts, as the tip prompt and the tip split read
    // them.
    QList<tender::tiprow> tipRows();
    // Puts a line in at a row (-1 or past the end: at the end). A line put
    // in above the selected one moves the selection down with it.
    void insertTicketLine(int row, const sales::TicketLine& line);
    void appendTicketLine(const sales::TicketLine& line) { insertTicketLine(-1, line); }
    // Rewrites the row in place; a row that is not there is left alone.
    void setTicketLine(int row, const sales::TicketLine& line);
    void removeTicketLine(int row);
    void clearTicket();
    // How the row's line was rung, kept with the row while it stands on the
    // ticket; nothing for a row put there by other means.
    std::optional<entryrules::LineRing> ticketRing(int row);
    void setTicketRing(int row, const std::optional<entryrules::LineRing>& ring);
    // The selected line (-1: none). Selecting one selects it in every shown
    // column, as a touch on its amount does (the focus goes to the price
    // box).
    int selectedTicketLine();
    void selectTicketLine(int row);
    // No line selected in any column: the next line goes at the end.
    void clearTicketSelection();
    // Scrolls the ticket until the row is whole in view.
    void showTicketLine(int row);

    // Whether this layout has the control (name, or element index of the
    // array name): the shared procedures pass over what it lacks.
    bool has(const char* name, int index = -1) const;

    // The sold-out banner every marker holds (the item browser's too).
    static const QImage& soldOutPicture();

    // ---- public variables
    bool scanforbar = false;
    // The window's border style as "--" and the item labels set it: 5 (a
    // tool window) on the way to minimised, 0 again at the next mouse move
    // over an item label. Only recorded: the window keeps its frame, so a
    // minimised screen can always be restored.
    int BorderStyle = 2;
    double taxholder = 0;
    QString stufftowritetofile;
    // A ticket being held in a table slot: its stock is counted down when
    // it is paid, not when it is parked.
    bool holding = false;
    // The held record could not be written to the slot's file: the sale
    // was not completed and the ticket is still open.
    bool holdwritefailed = false;
    // ... because data/receiptnumbers.txt could not list its number, which
    // no file would keep taken once the table is paid.
    bool holdnotlisted = false;
    // The tables rung back onto this ticket, as their files stood: the
    // record that takes the ticket (its sale or a hold) settles them in the
    // same step; an emptied ticket leaves them held.
    QList<sales::settledtext> rungback;
    // The tip of the tables rung back onto this ticket was given when they
    // were: the tender does not ask for it again, a share of 0.00 being a
    // share like any other. Until the ticket is paid in full or dropped.
    bool tipgivenatringback = false;
    // A ticket paying tables that another register has paid since they
    // were rung back is not paid again: said, and true.
    bool refusedpaidtable();
    // Says what the record steps found that the cashier must hear of.
    static void tellrecordnotices();
    // Takes off the rows the tender added after the first `rows` rows and
    // opens the ticket again (a hold that could not be written).
    void reopenticket(int rows);
    QString bussname, bussaddress, citystatezipcode, phonenumber;
    QString thankyoumsg, thankyoumsg2, thankyoumsg3, thankyoumsg4, thankyoumsg5, thankyoumsg6,
        thankyoumsg7, thankyoumsg8;
    QString cusumernumeber, customername, custmerpoint;
    QString multitaxvalue1, multitaxvalue2;
    QString Timemustbeready, completedtime;
    // The attached customer came by "Add only Name/# to Receipt": the info
    // and purchase-total boxes are not this customer's, so the customer's
    // line keeps its own.
    bool customernameonly = false;
    // The points the attached customer's line held at the attach, or when
    // this screen last wrote them: what "Use Point " spent is taken from
    // the line as it stands, so points earned elsewhere meanwhile stay.
    QString customerattachedpoints;

    // ---- the ticket
    Ctl<ListBox> List1{this, "List1"};
    Ctl<ListBox> List3{this, "List3"};
    Ctl<ListBox> lstqt{this, "lstqt"};
    Ctl<ListBox> lstkeepQT{this, "lstkeepQT"};
    Ctl<ListBox> lsttaxholder{this, "lsttaxholder"};
    Ctl<ListBox> lstdiscount{this, "lstdiscount"};

    // ---- totals
    Ctl<Label> lbltotamountleft{this, "lbltotamountleft"};
    Ctl<Label> Label4{this, "Label4"};
    Ctl<Label> lbltotholder{this, "lbltotholder"};
    Ctl<Label> lbltotbeforetax{this, "lbltotbeforetax"};
    Ctl<TextBox> txtdicountholder{this, "txtdicountholder"};

    // ---- entry boxes
    Ctl<TextBox> txtitemname{this, "txtitemname"};
    Ctl<TextBox> txtprice{this, "txtprice"};
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<TextBox> txtqnt{this, "txtqnt"};
    Ctl<TextBox> txtdiscount{this, "txtdiscount"};
    Ctl<TextBox> txtamounttend{this, "txtamounttend"};
    Ctl<TextBox> Text4{this, "Text4"};
    Ctl<TextBox> Text8{this, "Text8"};   // find box

    // ---- buttons
    Ctl<CommandButton> btnadd{this, "btnadd"};
    Ctl<CommandButton> btnadd2{this, "btnadd2"};
    Ctl<CommandButton> cmdnotax{this, "cmdnotax"};
    Ctl<CommandButton> cmdcash{this, "cmdcash"};
    Ctl<CommandButton> cmdcredit{this, "cmdcredit"};
    Ctl<CommandButton> Command115{this, "Command115"};   // Online Paid
    Ctl<CommandButton> Command36{this, "Command36"};     // No sale
    Ctl<CommandButton> Command98{this, "Command98"};     // Void
    Ctl<CommandButton> Command13{this, "Command13"};     // Reset Counter
    Ctl<CommandButton> Command39{this, "Command39"};     // Delete Item
    Ctl<CommandButton> Command3{this, "Command3"};       // Clear/ Start Over
    Ctl<CommandButton> Command6{this, "Command6"};       // the three clear buttons
    Ctl<CommandButton> Command97{this, "Command97"};
    Ctl<CommandButton> Command99{this, "Command99"};
    Ctl<CommandButton> Command7{this, "Command7"};       // Print to 2nd Printer
    Ctl<CommandButton> Command14{this, "Command14"};
    Ctl<CommandButton> Command15{this, "Command15"};
    Ctl<CommandButton> Command10{this, "Command10"};
    Ctl<CommandButton> Command109{this, "Command109"};   // Print Receipt
    Ctl<CommandButton> Command33{this, "Command33"};     // Lock Screen
    Ctl<CommandButton> Command26{this, "Command26"};     // Find/add
    Ctl<CommandButton> Command8{this, "Command8"};       // Edit menu
    Ctl<CommandButton> Command94{this, "Command94"};     // About
    Ctl<CommandButton> Command119{this, "Command119"};   // Customer Look-up
    Ctl<CommandButton> Command31{this, "Command31"};     // Customer Display
    Ctl<CommandButton> Command116{this, "Command116"};   // Kitchen Display
    Ctl<CommandButton> Command34{this, "Command34"};     // Edit Kitchen Display
    Ctl<CommandButton> Command93{this, "Command93"};     // Expenses/Venders
    // The shortcut frame's buttons: each presses a window button that
    // the frame covers.
    Ctl<CommandButton> Command38{this, "Command38"};     // Expense
    Ctl<CommandButton> Command40{this, "Command40"};     // Clock-in
    Ctl<CommandButton> Command41{this, "Command41"};     // Edit/Menu
    Ctl<CommandButton> Command27{this, "Command27"};     // X: ends the program
    Ctl<CommandButton> Command28{this, "Command28"};     // --: minimises the screen
    Ctl<CommandButton> Command124{this, "Command124"};   // Edit Menu/ inventory
    Ctl<CommandButton> Command96{this, "Command96"};     // Side/ More
    Ctl<CommandButton> Command123{this, "Command123"};   // category mode
    Ctl<CommandButton> Command110{this, "Command110"};   // -
    Ctl<CommandButton> Command111{this, "Command111"};   // +
    Ctl<CommandButton> Command106{this, "Command106"};   // Add2 (tax of slot 279)
    Ctl<CommandButton> Command105{this, "Command105"};   // Add3 (tax of slot 281)
    Ctl<CommandButton> Command104{this, "Command104"};   // Srvc
    Ctl<CommandButton> Command108{this, "Command108"};   // Misc
    Ctl<CommandButton> Command114{this, "Command114"};   // Special
    Ctl<CommandButton> Command9{this, "Command9"};       // Misc Item
    Ctl<CommandButton> Command77{this, "Command77"};     // Misc Item
    Ctl<CommandButton> Command12{this, "Command12"};     // Clear
    Ctl<CommandButton> Command25{this, "Command25"};     // Find/barcode
    Ctl<CommandButton> Command30{this, "Command30"};     // Done (find frame)
    Ctl<CommandButton> Command100{this, "Command100"};   // screen mode, hidden at design
    Ctl<CommandButton> Command1{this, "Command1"};       // Report
    Ctl<CommandButton> Command118{this, "Command118"};   // Edit Sales [admin]
    Ctl<CommandButton> Command103{this, "Command103"};   // +Open/ Call-in / Online Order
    Ctl<CommandButton> Command101{this, "Command101"};   // the current-cashier window
    Ctl<CommandButton> Command102{this, "Command102"};   // the punch clock
    Ctl<CommandButton> Command107{this, "Command107"};   // Tip
    Ctl<CommandButton> Command117{this, "Command117"};   // Discounts
    Ctl<CommandButton> Command37{this, "Command37"};     // Return / Excng
    Ctl<CommandButton> Command35{this, "Command35"};     // Refund, in Frame7
    // A second name box in Frame7, hidden: it mirrors into txtitemname.
    Ctl<TextBox> Text9{this, "Text9"};
    Ctl<CommandButton> Command29{this, "Command29"};     // New/update, in Frame6
    Ctl<CommandButton> Command32{this, "Command32"};     // Item Look-up
    Ctl<CommandButton> Command42{this, "Command42"};     // Items
    // Quick amounts for the keypad box: 10.00, 20.00, 50.00.
    Ctl<CommandButton> Command4{this, "Command4"};
    Ctl<CommandButton> Command112{this, "Command112"};
    Ctl<CommandButton> Command113{this, "Command113"};
    // Two more quick amounts where a layout adds them: 25.00 (5.00 on the
    // small screen) and 30.00.
    Ctl<CommandButton> Command5{this, "Command5"};
    Ctl<CommandButton> Command16{this, "Command16"};
    // The price keypad.
    Ctl<CommandButton> Command46{this, "Command46"};     // 1
    Ctl<CommandButton> Command45{this, "Command45"};     // 2
    Ctl<CommandButton> Command23{this, "Command23"};     // 3
    Ctl<CommandButton> Command24{this, "Command24"};     // 4
    Ctl<CommandButton> Command17{this, "Command17"};     // 5
    Ctl<CommandButton> Command18{this, "Command18"};     // 6
    Ctl<CommandButton> Command19{this, "Command19"};     // 7
    Ctl<CommandButton> Command20{this, "Command20"};     // 8
    Ctl<CommandButton> Command57{this, "Command57"};     // 9
    Ctl<CommandButton> Command21{this, "Command21"};     // 0
    Ctl<CommandButton> Command22{this, "Command22"};     // 00
    Ctl<CommandButton> Command2{this, "Command2"};       // 0.00
    // The on-screen keyboard in Frame5: 0..38 and 40 (there is no 39).
    CtlArray<CommandButton> cmdkeyletter{this, "cmdkeyletter"};

    // ---- frames
    Ctl<Frame> Frame1{this, "Frame1"};   // specials ("Quick Ring From ...")
    Ctl<Frame> Frame2{this, "Frame2"};   // main buttons
    Ctl<Frame> Frame4{this, "Frame4"};   // category page
    Ctl<Frame> Frame5{this, "Frame5"};   // on-screen keyboard
    Ctl<Frame> Frame6{this, "Frame6"};   // find
    // The shortcut frame; only the big and tablet layouts show it.
    Ctl<Frame> Frame7{this, "Frame7"};

    // ---- receipt
    Ctl<TextArea> txtreceipt{this, "txtreceipt"};
    Ctl<TextArea> Text5{this, "Text5"};
    Ctl<TextArea> txtreporttop{this, "txtreporttop"};
    Ctl<PictureBox> Picture1{this, "Picture1"};
    // The logo's own box where a layout holds the logo in one.
    Ctl<PictureBox> Picture14{this, "Picture14"};

    // ---- check boxes
    Ctl<CheckBox> Check1{this, "Check1"};     // Auto print Receipt
    Ctl<CheckBox> Check2{this, "Check2"};     // Go Back to: ...
    Ctl<CheckBox> Check3{this, "Check3"};     // Don't print user/dfalt
    Ctl<CheckBox> Check4{this, "Check4"};     // Print logo on receipt
    Ctl<CheckBox> Check5{this, "Check5"};     // Select employee on each add
    Ctl<CheckBox> Check55{this, "Check55"};   // Done Show keyboard
    Ctl<CheckBox> checkprinkbarccode{this, "checkprinkbarccode"};   // Print barcode

    // ---- labels
    Ctl<Label> Label43{this, "Label43"};      // clock
    // The counters, whole numbers as text, never saved: tickets, no-sales,
    // voids and deletes; each under its small title.
    Ctl<Label> Label33{this, "Label33"};
    Ctl<Label> Label41{this, "Label41"};
    Ctl<Label> Label42{this, "Label42"};
    Ctl<Label> Label52{this, "Label52"};
    Ctl<Label> Label48{this, "Label48"};      // Ring
    Ctl<Label> Label49{this, "Label49"};      // Void
    Ctl<Label> Label50{this, "Label50"};      // N/Sale
    Ctl<Label> Label51{this, "Label51"};      // Del
    Ctl<Label> lblticketnumber2{this, "lblticketnumber2"};
    Ctl<Label> lblcurcashier{this, "lblcurcashier"};
    Ctl<Label> lblcurcashier_id{this, "lblcurcashier_id"};
    Ctl<Label> lblordertype{this, "lblordertype"};
    Ctl<Label> lblordernumber{this, "lblordernumber"};
    Ctl<Label> lblactivecatgory{this, "lblactivecatgory"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<Label> Label31{this, "Label31"};
    Ctl<Label> Label35{this, "Label35"};
    Ctl<Label> Label19{this, "Label19"};
    Ctl<Label> Label21{this, "Label21"};
    Ctl<Label> Label5{this, "Label5"};     // Quntity
    Ctl<Label> Label12{this, "Label12"};   // find frame heading
    Ctl<Label> Label13{this, "Label13"};   //  Name/Barcode
    Ctl<Label> Label14{this, "Label14"};   // B/Tax:
    Ctl<Label> Label45{this, "Label45"};   // no caption: "X" when "X" is hidden
    Ctl<Label> Label7{this, "Label7"};     // "$" before the total, hidden
    // Headings and region backgrounds of the small screen.
    Ctl<Label> Label1{this, "Label1"};     // Price/tend
    Ctl<Label> Label6{this, "Label6"};     // Item
    Ctl<Label> Label15{this, "Label15"};   // Dcnt%
    Ctl<Label> Label44{this, "Label44"};   // Total Dscnts:
    Ctl<Label> Label17{this, "Label17"};   // behind the tender buttons
    Ctl<Label> lblhas_inventory_changed{this, "lblhas_inventory_changed"};
    // The small screen keeps the attached customer's boxes in it, unseen.
    Ctl<Frame> Frame3{this, "Frame3"};

    // ---- customer boxes (written by the customer look-up)
    Ctl<TextBox> txtcustphone_left{this, "txtcustphone_left"};
    Ctl<TextBox> txtcustname_left{this, "txtcustname_left"};
    Ctl<TextBox> txtcustinfo_left{this, "txtcustinfo_left"};
    Ctl<TextBox> txtcustpoint_left{this, "txtcustpoint_left"};
    Ctl<TextBox> txtjoindate_left{this, "txtjoindate_left"};
    Ctl<TextBox> txtpointperdollar_left{this, "txtpointperdollar_left"};
    Ctl<TextBox> txtcashvalue_left{this, "txtcashvalue_left"};
    Ctl<TextBox> txtcustomertotpurchase{this, "txtcustomertotpurchase"};
    Ctl<Label> lblcashearn{this, "lblcashearn"};
    Ctl<Label> lblactivecutomer{this, "lblactivecutomer"};
    Ctl<CommandButton> cmdusemypoint{this, "cmdusemypoint"};

    // ---- item buttons with stock boxes and sold-out markers
    CtlArray<Label> lblcat{this, "lblcat"};                    // 0..18
    CtlArray<Label> lblmainmenu{this, "lblmainmenu"};          // 0..18, slots 0..18
    CtlArray<TextBox> txtmainmenuQT{this, "txtmainmenuQT"};
    CtlArray<PictureBox> imgtop{this, "imgtop"};
    CtlArray<CommandButton> cmdsideorder{this, "cmdsideorder"};  // 0..29, slots 30..59
    CtlArray<TextBox> txtsideorderQT{this, "txtsideorderQT"};
    CtlArray<PictureBox> imgside{this, "imgside"};
    CtlArray<CommandButton> cmdspecials{this, "cmdspecials"};    // 0..29, slots 90..119
    CtlArray<TextBox> txtcmdspecialsQT{this, "txtcmdspecialsQT"};
    CtlArray<PictureBox> imgmain{this, "imgmain"};
    CtlArray<CommandButton> cmdcats{this, "cmdcats"};            // 0..29, the category page
    CtlArray<TextBox> txtcatsQT{this, "txtcatsQT"};
    CtlArray<PictureBox> imgcat{this, "imgcat"};

    // ---- timers
    Ctl<FormTimer> Timer1{this, "Timer1"};   // display mirror and default tax
    Ctl<FormTimer> Timer2{this, "Timer2"};
    Ctl<FormTimer> Timer3{this, "Timer3"};
    Ctl<FormTimer> Timer4{this, "Timer4"};
    Ctl<FormTimer> Timer5{this, "Timer5"};
    Ctl<FormTimer> Timer6{this, "Timer6"};   // clock
    Ctl<FormTimer> Timer7{this, "Timer7"};   // scanner-burst window
    Ctl<FormTimer> Timer8{this, "Timer8"};   // idle lock

    // ---- handlers
    void txtprice_KeyPress(int& KeyAscii);
    void txtprice_Change();
    void txtprice_GotFocus();
    void Text1_Change();
    void Text1_Click();
    void Text1_GotFocus();
    void Text1_KeyPress(int& KeyAscii);
    void txtitemname_Change();
    void btnadd2_Click();
    void lbltotamountleft_Change();
    void lbltotamountleft_Click();
    void txtdicountholder_Change();
    void List1_Click();
    void List3_Click();
    void lstqt_Click();
    void List1_MouseMove();
    void Command33_Click();
    void Text8_GotFocus();
    void Text8_KeyPress(int& KeyAscii);
    void txtitemname_KeyPress(int& KeyAscii);
    void txtitemname_GotFocus();
    void txtdiscount_GotFocus();
    void txtdiscount_Click();
    void txtdiscount_LostFocus();
    void txtqnt_GotFocus();
    void txtqnt_Click();

    // Item buttons and category pages.
    void cmdcats_Click(int Index);
    void cmdsideorder_Click(int Index);
    void cmdspecials_Click(int Index);
    void lblmainmenu_Click(int Index);
    void lblmainmenu_MouseDown(int Index);
    void lblmainmenu_MouseUp(int Index);
    void lblcat_Click(int Index);
    void Command96_Click();
    void Command123_Click();
    void imgmain_Click(int Index);

    // Ticket editing.
    void Command39_Click();   // Delete Item
    void Command110_Click();  // -
    void Command111_Click();  // +
    void Command3_Click();    // Clear/  Start Over
    void Command103_Click();  // +Open/ Call-in / Online Order

    // Per-line tax and quick names.
    void cmdnotax_Click();
    void Command106_Click();
    void Command105_Click();
    void Command104_Click();
    void Command108_Click();
    void Label2_Click();
    void Label31_Click();
    void Label21_Click();

    // Keypad, keyboard and find frame.
    void cmdkeyletter_Click(int Index);
    void Command25_Click();
    void Command26_Click();
    void Command30_Click();
    void Command114_Click();
    void Command9_Click();
    void Command77_Click();
    void Command12_Click();
    void Timer1_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer8_Timer();
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    // Taking a payment: the amount-tendered box, the counters and their
    // buttons, the paid-state switch.
    void txtamounttend_KeyPress(int& KeyAscii);
    void txtamounttend_Change();
    void txtamounttend_GotFocus();
    void Command36_Click();   // No sale
    void Command98_Click();   // Void
    void Command13_Click();   // Reset Counter
    void Label33_Change();
    void Label4_Change();

    // The tender: "Cash" and "Credit" are one procedure in two kinds, and
    // the buttons that feed it.
    void cmdcash_Click();
    void cmdcredit_Click();
    void Command115_Click();      // Online Paid
    void cmdusemypoint_Click();   // Use Point
    void Command107_Click();      // Tip
    void Command4_Click();        // 10.00
    void Command112_Click();      // 20.00
    void Command113_Click();      // 50.00
    void Command5_Click();        // 25.00 (5.00 on the small screen)
    void Command16_Click();       // 30.00
    // A quick amount: the amount in the price boxes, ready for "Add".
    void quickamount(const QString& amount);
    void Text4_Change();
    void Text4_Click();
    void Text4_GotFocus();

    // Receipts: the receipt, its copies, the kitchen copy, and the two
    // boxes that show what they print.
    void Command109_Click();      // Print Receipt
    void Command10_Click();       // 1 TO HERE Receipt
    void Command15_Click();       // 1 TO GO Receipt
    void Command14_Click();       // 2 TO GO Receipt
    void Timer3_Timer();          // the second TO GO copy
    void Command7_Click();        // Print to 2nd Printer
    void Check3_Click();
    void checkprinkbarccode_Click();
    void txtreceipt_Change();
    void txtreporttop_Change();
    // Set while a sale puts its body into txtreceipt: that body is composed
    // readable (names as the ticket showed them), so the box's decoding of
    // stored marks would change them.
    bool receiptcomposed = false;

    // The daily report and the sale editor.
    void Command1_Click();
    void Command118_Click();

    // The staff windows: who rings, and the punch clock.
    void Command101_Click();
    void Command102_Click();

    // The next ticket, the About window, and the end of the program.
    void Command6_Click();
    void Command97_Click();
    void Command99_Click();
    void Command94_Click();   // About
    void Command119_Click();  // Customer Look-up
    void Command31_Click();   // Customer Display
    void Command116_Click();  // Kitchen Display
    void Command34_Click();   // Edit Kitchen Display
    void Command117_Click();  // Discounts
    void Command37_Click();   // Return / Excng
    void Command93_Click();   // Expenses/Venders
    void Command124_Click();  // Edit Menu/ inventory
    void Command8_Click();    // Edit menu
    void Command29_Click();   // New/update
    void Command32_Click();   // Item Look-up
    void Command42_Click();   // Items
    // The second name box: what is typed in it is the name box's text.
    void Text9_Change();
    void Text9_Click();
    void Text9_GotFocus();
    void Text9_KeyPress(int& KeyAscii);
    void Command27_Click();   // X
    void Command28_Click();   // --
    void Label45_DblClick();
    // Refuses while sales kept in memory cannot be written and the cashier
    // does not want to close anyway.
    void QueryUnload(int& cancel, int mode) override;

    // The sold-out rule of one stock box (0 top row, 1 side orders,
    // 2 specials, 3 category page).
    void stockbox_Change(int family, int index);

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- what a layout decides
    struct Geometry {
        const char* name;
        int index;     // -1: not an array element
        int left, top, width, height;
    };
    virtual int designWidth() const = 0;
    virtual int designHeight() const = 0;
    virtual QString designCaption() const = 0;
    virtual int displayTimerInterval() const = 0;  // Timer1
    virtual int idleTimerInterval() const = 0;     // Timer8 at load
    // Whether the load fits the controls to the screen width first.
    virtual bool fitsToScreenWidth() const { return false; }
    // Whether the controls are scaled to the screen as soon as the window
    // takes its size.
    virtual bool scalesToScreen() const { return false; }
    // Whether the fonts shrink with the controls on a screen smaller than
    // the design, so that a caption whole at the design size stays whole.
    virtual bool fontsFollowScale() const { return false; }
    // Whether the window has a border and a title bar.
    virtual bool bordered() const { return true; }
    // How much room a few shared buttons have for their captions: the
    // normal screen shows the full ones ("Customer Look-up"), the others
    // short ones ("Custmr Lookup"); a layout's looks may shorten more.
    enum class Captions { full, shortened };
    virtual Captions captions() const { return Captions::shortened; }
    bool shortCaptions() const { return captions() != Captions::full; }
    virtual const std::vector<Geometry>& arrangement() const = 0;

    // How a layout dresses the controls the shared build made, as data:
    // where a control lives, its caption, font, colours and whether it
    // shows at start. A field left empty keeps the shared design state.
    struct Look {
        const char* name;
        int index = -1;
        // The container it lives in ("": the window itself).
        const char* container = nullptr;
        const char* caption = nullptr;
        const char* font = nullptr;
        double fontSize = 0;
        bool bold = false;
        std::optional<qint64> foreColor = {};
        std::optional<qint64> backColor = {};
        int visible = -1;   // -1: as built, 0: hidden, 1: shown
    };
    // Adds looks to a layout's list, one kind of look a call.
    struct LookAdder {
        std::vector<Look>& k;
        void in(const char* container, const char* name, int index = -1) const
        {
            k.push_back({.name = name, .index = index, .container = container});
        }
        void caption(const char* name, const char* text, int index = -1) const
        {
            k.push_back({.name = name, .index = index, .caption = text});
        }
        void font(const char* name, const char* family, double size, bool bold, int index = -1) const
        {
            k.push_back({.name = name, .index = index, .font = family, .fontSize = size, .bold = bold});
        }
    };
    // A control or one element of an array (index -1: the single control).
    struct Named {
        const char* name;
        int index = -1;
    };
    // The stacking a layout asks for, applied in order after the places:
    // `front` brings the control in front of its siblings, otherwise it
    // goes behind all of them.
    struct Stacking {
        const char* name;
        int index = -1;
        bool front = true;
    };
    virtual const std::vector<Look>& looks() const;
    // Controls of the shared set this layout does not have: never created,
    // and passed over by every shared procedure.
    virtual const std::vector<Named>& lacks() const;
    // Controls of its own beyond the shared set.
    virtual const std::vector<Named>& adds() const;
    virtual const std::vector<Stacking>& stacking() const;
    // The pieces the big and tablet layouts add alike: the shortcut frame
    // Frame7 with its four buttons and the hidden second name box, and the
    // quick amounts 25.00 and 30.00. Their places are each layout's.
    static const std::vector<Named>& shortcutFrame();
    // The containers the three layouts with a top strip share: the shortcut
    // and category labels with their stock boxes and markers in Frame2, slot
    // 17's label and the last two stock boxes parked in Frame6, the side
    // orders on the window itself and the customer boxes in Frame3.
    static void stripContainers(std::vector<Look>& k);

    // Adds a family of item buttons in rows of `columns`, each with its stock
    // box in its lower right corner and its sold-out marker across its top.
    static void grid(std::vector<Geometry>& g, const char* button, const char* stock,
                     const char* marker, int count, int columns, int left, int top, int width,
                     int height, int gap);
    // An arrangement drawn for another design size, scaled to this one.
    static std::vector<Geometry> scaled(const std::vector<Geometry>& from, int fromWidth,
                                        int fromHeight, int toWidth, int toHeight);

private:
    // The layout's tables applied to the controls, found by name once.
    using ControlMap = QHash<QString, QWidget*>;
    void arrange(const ControlMap& byName);
    void dress(const ControlMap& byName);
    void stack(const ControlMap& byName);
    void widthLayoutStep();
    // The controls' fonts at their design size times the window's smaller
    // ratio, never above the design size.
    void fontsToScale();
    void loadCashier();
    void lockIfAsked();
    void updateBeforeTaxTotal();
    // Every change of the six lists or of what is due: the change counter
    // the display tick compares, and the recorded total.
    void ticketchanged();
    // lbltotholder: the whole ticket with tax, what is due plus the part
    // payments taken; left alone while the due label shows the change.
    void followtotal();
    void restoreDefaultTaxRate();
    void lookupscannedcode();
    // Names the items that share a scanned or typed barcode.
    void saysharedbarcode(const QString& code, const QList<qsizetype>& holders);
    // Puts a slot's own tax rate in force for the next line, keeping the
    // rate it replaces in savedtaxrate.
    void applyitemtax(int slot);
    // What the screen says when an item's stored tax rate is no rate and
    // nothing is rung by it (an item, or a button taxed at its rate).
    static QString badrate(int slot);
    void addTaxedBy(int slot);
    void changequantity(int step);
    // The punch clock for an employee's ID, ready to clock in or out.
    void openpunchclock(const QString& id);
    // The employee picker after an add, when Check5 asks for it.
    void openemployeepicker();
    // The extra-item editor for a code or name that nothing holds.
    frmaddremoveitem& openitemeditor();
    void keypad(const QString& digits);
    void showkeyboard(TextBox* box);
    // Moves the focus and runs the box's own focus handling, also while
    // the window is not the active one.
    void focusbox(TextBox* box);
    void emptyticket();
    // "Clear/  Start Over" once it may clear: the ticket, the part
    // payments, the customer and the receipt display start over.
    void startover();
    // Whether the open ticket may be cleared: true when it holds no part
    // payment (or is paid), else the cashier is asked, naming the money
    // taken.
    bool maydropticket();
    void showreceiptbuttons();
    void pressLabel(QWidget* label);
    void releaseLabel(QWidget* label);
    void addLineFromEntryBoxes();
    void fixCommaDot();
    void selectRowIn(ListBox* list, int row);
    // The shown columns of the ticket select each other: the row touched in
    // one is selected in the others.
    void selectAcrossColumns(ListBox* touched);

    // The payment the Enter key of the amount box takes.
    void takepayment();
    // Refuses, with a message, an amount typed longer than the register
    // holds exactly; the amount boxes are emptied for it.
    bool refusedamount(const QString& amount);
    void takepartpayment(const QString& kind, double tendered, double due);
    void completesale(const QString& kind, double tendered, double due);
    // Adds the sale to the attached customer's points and purchases and
    // rewrites the customer's line; the caller tells the outcome
    // (tellcustomertotals) once the sale is written.
    customerfile::updateresult updatecustomertotals();
    // Puts back what was due when the change was only shown (key 139).
    void endchangepreview();
    void leavepaidstate();

    // The tender's steps.
    void runtender(tender::kind k);
    CommandButton* tenderbutton(tender::kind k);
    // Appends the closing lines of a full payment: entry boxes, gratuity
    // (charged: what is due grows by it), the stock count-down and its
    // save, the info lines, the customer. Once per ticket.
    void closeticket();
    void refreshstockboxes();
    // The first slot of the category page shown in Frame4.
    int categorypagestart();
    void enterpaidstate();
    // The focus back on the price box, the receipt boxes and their print
    // buttons shown; Print Receipt and the kitchen copy in front unless
    // asked otherwise.
    void showreceiptdisplay(bool tofront);

    // Whether the register may close with the sales it could not write;
    // asked once per close, whatever windows the close goes through.
    bool maycloseregister();
    enum class closeanswer { notasked, close, stay };
    closeanswer closeanswer_ = closeanswer::notasked;

    double savedtaxrate = 0;
    qint16 misclinecount = 0;
    bool pointsusedflag = false;
    // The receipt number of the last completed sale ("mmddyyyyhhmmss", or
    // the held order's number), printed as the receipt's barcode.
    QString receiptbarcode;
    // A sale was completed and the ticket not cleared since: the texts of
    // that sale still stand in stufftowritetofile and txtreceipt.
    bool salecompleted = false;
    // The tender closed the ticket (closing lines, gratuity, stock) and the
    // sale is not completed yet: the gratuity made the payment a part
    // payment, and the next tender takes the rest without closing again.
    bool ticketclosed = false;
    // What was due while the amount box shows the change only; empty when
    // it shows none.
    QString previewdue;
    bool scanwindowarmed = false;
    // The scan window as the keys timed it: the time of the key that
    // opened it (0: opened by code or by a key without a time, so Timer7
    // alone says whether it is open).
    quint64 scanwindowopenedat = 0;
    bool scanwindowopen();
    QPointer<QWidget> keyboardtarget;
    QString screendate;
    bool lockCheckedOnShow_ = false;
    // Bumped by every change of the ticket; the display tick mirrors only
    // when it differs from the change it mirrored last.
    quint64 ticketrevision_ = 0;
    quint64 mirroredrevision_ = 0;
    // The default-rate text the tick read last and its value.
    QString maintaxtext_;
    std::optional<double> maintaxrate_;
    bool resizing_ = false;
};
