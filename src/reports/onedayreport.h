#pragma once
#include "platform/controls.h"
#include "platform/form.h"
#include "reports/dailyreport.h"
#include "reports/dayclose.h"
#include "reports/dayfigures.h"

#include <QDateTime>

// The daily report window: today's summary and detailed reports, the last
// 40 receipts on five pages of eight, the out-of-stock / messages note, and
// the way to the sale editor and the manual day close.
//
// getform (the order screen whose business texts, counters, clock and
// day-close timers the reports use) and daytext outlive unloads. The two
// report procedures load the window first when it is not loaded (the load
// runs both reports, then the call goes on); settle_t touches no control
// and so never loads it.
class onedayreport : public Form {
    Q_OBJECT
public:
    onedayreport() : Form(QStringLiteral("onedayreport")) {}

    // The day's sale file as the latest summary run or filing read it.
    QString daytext;

    // ---- summary
    Ctl<Label> Label6{this, "Label6"};
    Ctl<TextArea> txtreport1{this, "txtreport1"};   // shown, with the refunds
    Ctl<TextArea> txtreport2{this, "txtreport2"};   // hidden, the one printed
    Ctl<CommandButton> Command1{this, "Command1"};   // Print Report
    // ---- note
    Ctl<Label> Label9{this, "Label9"};
    Ctl<TextArea> Text16{this, "Text16"};
    Ctl<CommandButton> Command2{this, "Command2"};     // Save
    Ctl<CommandButton> Command12{this, "Command12"};   // View bigger
    // ---- detailed report
    Ctl<Label> Label4{this, "Label4"};
    Ctl<TextArea> Text1{this, "Text1"};     // full form
    Ctl<TextArea> Text15{this, "Text15"};   // short form, hidden at first
    Ctl<CommandButton> Command4{this, "Command4"};     // Print Report
    Ctl<CommandButton> Command20{this, "Command20"};   // Edit Sales
    Ctl<CommandButton> Command6{this, "Command6"};     // Settle/Start New
    Ctl<CommandButton> Command19{this, "Command19"};   // Close
    // ---- the sales history
    Ctl<CommandButton> Command5{this, "Command5"};     // All Report
    Ctl<Label> Label2{this, "Label2"};                 // no caption: a double-click opens it
    // ---- receipt pages
    Ctl<Label> Label5{this, "Label5"};
    Ctl<CommandButton> Command13{this, "Command13"};   // >>Next>>
    Ctl<Label> Label12{this, "Label12"};               // page in front, "0".."4"
    CtlArray<Frame> Frame1{this, "Frame1"};            // pages 0..4, stacked
    CtlArray<TextArea> txtreport{this, "txtreport"};   // boxes 0..39, 8p..8p+7 on page p
    CtlArray<CommandButton> cmdprint{this, "cmdprint"};
    // ---- status: the description of the last step that failed
    Ctl<Label> Label3{this, "Label3"};

    static constexpr int pagecount = 5;
    static constexpr int boxesperpage = 8;
    static constexpr int boxcount = pagecount * boxesperpage;

    void Form_Load() override;
    // Today's figures brought up to date in the window, as its load does:
    // both reports and the receipt boxes. Loads the window when it is not
    // loaded.
    void refresh();
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    // Today's summary and receipt boxes from the day's sale file; makes the
    // day-close check on the newest record, which may file the day and
    // read the settings, extra items and employees again.
    void dodailyreport_t();
    // The detailed report (full and short forms) from daytext.
    void dodailyreport_detailed_new();
    // Closes the day: pauses the order screen's check for a minute, files
    // the day (a missing sale file is only created) and unloads this window.
    // A failure stops it where it happened; the result says which.
    dayclose::Result settle_t();
    // Tells the cashier that a close failed (dayclose::failureMessage). The
    // same failure again within a minute (the start runs the close more than
    // once, each run retries it) is not told again.
    void tellclosefailed(const dayclose::Result& r);

    // Handlers.
    void cmdprint_Click(int Index);
    void Command1_Click();
    void Command4_Click();
    void Command13_Click();
    void Label12_Change();
    void Command2_Click();
    void Command12_Click();
    void Command20_Click();
    void Command6_Click();
    void Command19_Click();
    void Command5_Click();
    void Label2_DblClick();
    void txtreport1_DblClick();
    void Text1_DblClick();
    void Text15_DblClick();

protected:
    void build() override;

private:
    // The load's reports: the summary, then the detailed report.
    void runreports();
    void loadstocknote();
    // The note file's text as the last load read it or the last save
    // wrote it: a save over a note changed since is refused.
    QString noteheld_;
    // The report inputs as of now, with the attached order screen's texts.
    dailyreport::ReportInputs inputs() const;
    // The close of the summary run, for what closeCheck found.
    void closeday(dayclose::CloseCheck check, const QString& today);
    // A run that loads the window runs again inside the load: the day is
    // filed (or a failed filing told) once per outermost run.
    int rundepth_ = 0;
    bool closetried_ = false;
    QString toldreason_;
    QDateTime toldat_;
    // Reads the settings, extra items and employees into the tables again.
    void reload();
    void fail(const QString& description);

    // The figures of daytext; kept for the whole run, so a run over a day
    // that only grew reads only the new sales.
    reports::DayFigures figures_{boxcount};
    reports::DayFileReader reader_;
};
