/*
 * Runs the punch clock and its hours report in one window, with the report frame laid over the
 * punch view and the hours edit frame inside the report. Typing an ID disables punching until
 * Check status looks the ID up and offerpunch enables the one punch that fits. punchemployee then
 * writes the status and appends the punch line, both under the data lock. The report lists
 * employees from the tables and former histories from the data folder, keeping List1, List3 and
 * listedids row-aligned; selectedrow finds a row's employee again by ID and name. Edit Hours
 * records editfile, editdate and editshown, and Save re-reads the file under the lock and refuses
 * when those shifts changed.
 */
#include "staff/clkinout.h"

#include "app/alertbigbox.h"
#include "app/opener.h"
#include "core/moduletables.h"
#include "order/receiptprint.h"
#include "settings/barcodeprint.h"
#include "platform/clock.h"
#include "platform/datalock.h"
#include "platform/make.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/textfile.h"
#include "staff/employeefile.h"
#include "staff/frmaddemplo.h"
#include "staff/frmlogin.h"
#include "staff/hours.h"

#include <QFileInfo>

namespace {
// Back colours given to the alert box after a clock-in and after a clock-out.
constexpr qint64 green = 0x00FF00;
constexpr qint64 red = 0x0000FF;
}

void clkinout::build()
{
    // Every rectangle below is in these design units, so the layout scales with the window as a
    // whole.
    setDesignSize(9600, 6300);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Clockin/Out"));

    // The punch view.
    ctl::make(Label6, w, {240, 120, 4200, 375}, "Enter Employee ID:");
    ctl::make(Label1, w, {240, 600, 1500, 375}, "Employee ID:");
    ctl::make(Text3, w, {1800, 480, 4200, 600});
    ctl::setFont(Text3, QStringLiteral("Arial"), 18, true);
    Text3->onChange = [this] { Text3_Change(); };
    // Key 13 is Enter, so a scanner or keyboard that ends the ID with Enter runs Check status at
    // once.
    Text3->onKeyPress = [this](int& k) {
        if (k == 13)
            Command5->press();
    };
    ctl::make(Frame5, w, {240, 1200, 4200, 4800});
    // The digits as a telephone pad, "<<" beside the 0.
    const int digitkey[] = {36, 34, 33, 29, 32, 28, 31, 30, 37, 35};   // the key of 0..9
    for (int d = 1; d <= 9; ++d) {
        const int i = digitkey[d];
        ctl::make(cmdkeyletter, i, Frame5, {120 + (d - 1) % 3 * 1320, 300 + (d - 1) / 3 * 900, 1200, 800},
                  QString::number(d), [this, i] { cmdkeyletter_Click(i); });
    }
    // The 0 key takes digitkey[0], index 36, under the first column. "<<" takes index 38, which
    // cmdkeyletter_Click treats as backspace.
    ctl::make(cmdkeyletter, 36, Frame5, {120, 3000, 1200, 800}, "0", [this] { cmdkeyletter_Click(36); });
    ctl::make(cmdkeyletter, 38, Frame5, {1440, 3000, 2520, 800}, "<<", [this] { cmdkeyletter_Click(38); });
    // Clicking a key leaves keyboard focus in Text3, so Enter still reaches its key handler.
    for (int i : cmdkeyletter.indexes())
        cmdkeyletter(i)->setFocusPolicy(Qt::NoFocus);
    ctl::make(Command13, Frame5, {120, 3960, 3840, 700}, "Print Employee ID Barcode",
              [this] { Command13_Click(); });
    ctl::make(Command5, w, {4800, 1200, 4440, 800}, "Check status", [this] { Command5_Click(); });
    ctl::make(Command3, w, {4800, 2160, 2160, 800}, "Clock-in/", [this] { Command3_Click(); });
    ctl::make(Command6, w, {7080, 2160, 2160, 800}, "Clock-Out", [this] { Command6_Click(); });
    ctl::make(Command1, w, {4800, 3360, 4440, 700}, "Add Employee", [this] { Command1_Click(); });
    ctl::make(Command4, w, {4800, 4200, 4440, 700}, "Report", [this] { Command4_Click(); });
    ctl::make(Command2, w, {4800, 5160, 4440, 700}, "Close", [this] { Command2_Click(); });

    // The report view covers the whole window.
    ctl::make(Frame1, w, {0, 0, 9600, 6300}, "Report");
    ctl::make(List1, Frame1, {120, 360, 2400, 3000});
    List1->onClick = [this] { List1_Click(); };
    // Hidden twin of List1: each row holds that employee's table index as text, or an empty string
    // for a former employee's history, which selectedrow reads as "former".
    ctl::make(List3, Frame1, {120, 360, 600, 600});
    List3->setVisible(false);
    ctl::make(List2, Frame1, {2640, 360, 2000, 3000});
    List2->setSelectionMode(QAbstractItemView::MultiSelection);
    connect(List2.get(), &QListWidget::itemSelectionChanged, this, [this] {
        // The edit frame shows one date: another choice closes it.
        Frame2->setVisible(false);
        // With no dates listed there is nothing to total.
        if (List2->ListCount() > 0)
            buildhourstext();
    });
    ctl::make(Text1, Frame1, {4760, 360, 4720, 4680});
    ctl::setFont(Text1, printerfonts::Receipt, 9);
    // No wrapping, so each line of the hours text stays one line as it will be printed by
    // Command11.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    ctl::make(Command11, Frame1, {120, 3480, 2400, 600}, "Print", [this] { Command11_Click(); });
    ctl::make(Command10, Frame1, {120, 4200, 2400, 600}, "Delete Employee", [this] { Command10_Click(); });
    ctl::make(Command12, Frame1, {120, 4920, 2400, 840}, "Delete Employee History",
              [this] { Command12_Click(); });
    ctl::make(Command9, Frame1, {2640, 3480, 2000, 600}, "Edit Hours", [this] { Command9_Click(); });
    ctl::make(Command8, Frame1, {2640, 4200, 2000, 840}, "Delete selected date Worked",
              [this] { Command8_Click(); });
    ctl::make(Command7, Frame1, {4760, 5280, 2300, 700}, "Go back", [this] { Frame1->setVisible(false); });
    ctl::make(Command14, Frame1, {7180, 5280, 2300, 700}, "Close", [this] { unload(); });

    ctl::make(Frame2, Frame1, {4760, 360, 4720, 4680}, "Edit Hours - Please Keep the format the same whn editing");
    // Twelve boxes: even i is the Clock-in and odd i the Clock-Out of shift row i/2. For i=5 that
    // is row 2, column 1, captioned "Clock-Out 3", with its label at y=1520 and its box at y=1760.
    for (int i = 0; i < 12; ++i) {
        const int row = i / 2, col = i % 2;
        const QString caption = (col == 0 ? QStringLiteral("Clock-in ") : QStringLiteral("Clock-Out "))
                                + QString::number(row + 1);
        // Each caption over its box, so the box is wide enough to show a
        // whole time ("01/05/2016 09:00 AM").
        ctl::make(Label2, i, Frame2, {120 + col * 2300, 240 + row * 640, 2200, 240}, caption);
        ctl::make(Text2, i, Frame2, {120 + col * 2300, 480 + row * 640, 2200, 380});
    }
    ctl::make(Command16, Frame2, {120, 4140, 2100, 480}, "Cancel", [this] { Frame2->setVisible(false); });
    ctl::make(Command15, Frame2, {2400, 4140, 2100, 480}, "Save", [this] { Command15_Click(); });
    // Both frames start hidden so the window opens on the punch view.
    Frame2->setVisible(false);
    Frame1->setVisible(false);
}

void clkinout::Form_Load()
{
    // The employee tables are read from employee.txt before any ID is looked up.
    employeefile::loadEmployees();
}

void clkinout::Form_Unload(int&)
{
    opener::backtoopener(getform);
}

void clkinout::Text3_Change()
{
    Command3->setEnabled(false);
    Command6->setEnabled(false);
    Command13->setEnabled(false);
}

void clkinout::cmdkeyletter_Click(int Index)
{
    const QString id = Text3->Text();
    // Index 38 is "<<": it drops the last character and does nothing on an empty ID.
    if (Index == 38) {
        if (!id.isEmpty())
            Text3->setText(id.left(id.size() - 1));
        return;
    }
    // Any other key appends its caption; an index with no button adds nothing.
    if (CommandButton* key = cmdkeyletter(Index))
        Text3->setText(id + key->Caption());
}

void clkinout::Command5_Click()
{
    const QString id = Text3->Text();
    // The empty check matters: table entry 0 is an empty employee, so an empty ID would find it.
    if (id.isEmpty())
        return;
    // findEmployee first re-reads the file if it changed since it was loaded, and gives -1 when
    // the ID is not there.
    const qsizetype e = employeefile::findEmployee(id);
    if (e < 0) {
        alertbigbox::notify(QStringLiteral("ID Not Found"));
        return;
    }
    // Any status but "0", an empty one included, counts as clocked in and offers Clock-Out.
    offerpunch(employeefile::clockedin(mod::employeeclockedin.value(e)));
}

void clkinout::offerpunch(bool clockedin)
{
    Command6->setEnabled(clockedin);
    Command3->setEnabled(!clockedin);
    Command13->setEnabled(true);
}

void clkinout::Command3_Click()
{
    if (!Text3->Text().isEmpty())
        punchemployee(Text3->Text(), true);
}

void clkinout::Command6_Click()
{
    if (!Text3->Text().isEmpty())
        punchemployee(Text3->Text(), false);
}

namespace {

void warn(const QString& text) { msgbox::MsgBox(text, int(msgbox::OKOnly) | int(msgbox::Exclamation)); }

// "data/Ann.txt" for a file of the data folder, as messages name it.
QString shownpath(const QString& file)
{
    return QStringLiteral("data/") + QFileInfo(file).fileName();
}

} // namespace

void clkinout::punchemployee(const QString& id, bool clockin)
{
    // setback stays true unless restoring the old status after a failed punch line also fails.
    enum { punched, notfound, badname, already, statusunwritten, lineunwritten } result = punched;
    QString name;
    QString file;
    bool setback = true;
    {
        // The employee and their status as the file holds them now, and
        // nothing written by the other register between that look and the
        // punch: a punch is made against the file, never against what this
        // register read earlier.
        const datalock::Hold lock;
        const qsizetype e = employeefile::findEmployee(id);
        // With e of -1, value() gives an empty name, so the later messages show no name.
        name = mod::employeename.value(e);
        // Punch lines must never land in another data file; such a name
        // (only a hand-edited employee file holds one) gets no punch at
        // all, so the status never claims a punch the hours report cannot
        // see.
        file = e < 0 ? QString() : employeefile::employeetimefile(name);
        const QString before = mod::employeeclockedin.value(e);
        if (e < 0)
            result = notfound;
        else if (file.isEmpty())
            result = badname;
        else if (employeefile::clockedin(before) == clockin)
            result = already;   // punched on the other register since the status was shown
        // The status goes first, since it can be set back; the punch line
        // is appended after it, and a punch whose line is not written is
        // no punch.
        else if (!employeefile::writestatus(e, clockin ? QStringLiteral("1") : QStringLiteral("0")))
            result = statusunwritten;
        else if (!textfile::appendLine(file, employeefile::punchline(id, name, clockin, Clock::now()))) {
            // The earlier status text is written back, so the file again matches the punch lines
            // written.
            result = lineunwritten;
            setback = employeefile::writestatus(e, before);
        }
    }
    // The messages come after the lock's block ends, so no dialog waits while the lock is held.
    switch (result) {
    case notfound:
        alertbigbox::notify(QStringLiteral("ID Not Found"));
        return;
    case badname:
        warn(QStringLiteral("The punch was not recorded: the name \"%1\" cannot name the "
                            "employee's time file. Delete the employee and add them again under "
                            "a name of letters, digits and blanks.")
                 .arg(name));
        return;
    case already:
        // The status shown again as the file holds it, with the punch it
        // offers.
        offerpunch(clockin);
        warn(clockin ? QStringLiteral("%1 is clocked in already: the status changed after it was "
                                      "checked, on another register. Nothing was recorded; "
                                      "Clock-Out is offered.")
                           .arg(name)
                     : QStringLiteral("%1 is clocked out already: the status changed after it was "
                                      "checked, on another register or in the hours report. "
                                      "Nothing was recorded; Clock-in is offered.")
                           .arg(name));
        return;
    case statusunwritten:
        warn(QStringLiteral("The punch was not recorded: %1's line in data/employee.txt could "
                            "not be written.")
                 .arg(name));
        return;
    case lineunwritten:
        warn(QStringLiteral("The punch was not recorded: %1 could not be written.").arg(shownpath(file))
             + (setback ? QString()
                        : QStringLiteral(" data/employee.txt could not be set back either: it "
                                         "shows %1 clocked %2.")
                              .arg(name, clockin ? QStringLiteral("in") : QStringLiteral("out"))));
        return;
    case punched:
        break;
    }
    // Reached only when both the status and the punch line were written.
    form<alertbigbox>().setBackColor(clockin ? green : red);
    alertbigbox::notify((clockin ? QStringLiteral("Hello: Clocked-IN ") : QStringLiteral("GoodBye: Clocked-OUT "))
                        + name);
    // The ID is cleared and the form hidden, ready for the next employee.
    Text3->setText(QString());
    hide();
}

void clkinout::Command2_Click()
{
    // QPointer becomes null if the opening form was deleted, so a form that is gone is never
    // shown.
    QPointer<Form> target = getform;
    if (target) {
        target->show();
        opener::idleon(target);
    }
    unload();
}

void clkinout::Command1_Click()
{
    // Only a flag of exactly "1" asks for a password: frmLogin gets a tag naming the action and
    // this form, and the action is not run here.
    if (mod::askpasswordflag == QLatin1String("1")) {
        form<frmLogin>().askpassword(logintag::addemployee, this, this);
        return;
    }
    form<frmaddemplo>().show(this);
}

void clkinout::Command4_Click()
{
    if (mod::askpasswordflag == QLatin1String("1"))
        form<frmLogin>().askpassword(logintag::empreport, this, this);
    else
        showhoursreport();
}

void clkinout::Command13_Click()
{
    if (mod::askpasswordflag == QLatin1String("1"))
        form<frmLogin>().askpassword(logintag::printempbarcode, this, this);
    else
        printemployeebadge();
}

void clkinout::printemployeebadge()
{
    // An employee deleted on the other register since "Check status" gets
    // no badge to clock in with.
    const QString id = Text3->Text();
    // The ID is looked up again, so one deleted since Check status prints nothing.
    if (!id.isEmpty() && employeefile::findEmployee(id) < 0) {
        Command13->setEnabled(false);
        alertbigbox::notify(QStringLiteral("ID Not Found"));
        return;
    }
    // A badge that would scan as another ID (small letters read as
    // capitals) is refused with the reason, like an item label.
    barcodeprint::printcode(id, receiptprint::fontsize(printer().Width()), QStringLiteral("Badge"));
}

// ---------------------------------------------------------------- report

void clkinout::showhoursreport()
{
    Frame1->setVisible(true);
    Frame1->raise();
    Frame2->setVisible(false);
    // All three lists and listedids are emptied together; the loops below append to each once per
    // row, which keeps them aligned.
    List1->Clear();
    List2->Clear();
    List3->Clear();
    listedids.clear();
    // Picks up changes made on the other register before listing.
    employeefile::refresh();
    for (qsizetype i = 0; i < mod::employeename.size(); ++i) {
        // Skips entry 0 and any line without a name.
        if (mod::employeename[i].isEmpty())
            continue;
        List1->AddItem(mod::employeename[i]);
        List3->AddItem(QString::number(i));
        listedids.append(mod::employeeid.value(i));
    }
    // The hours of former employees whose name a new employee took stay
    // to be shown and paid; they belong to no employee of the tables.
    for (const QString& kept : employeefile::formerhistories()) {
        List1->AddItem(kept);
        List3->AddItem(QString());
        listedids.append(QString());
    }
}

clkinout::listedrow clkinout::selectedrow()
{
    listedrow r;
    r.row = List1->ListIndex();
    if (r.row < 0)
        return r;
    // Former rows have no employee to find, so index stays -1 for them.
    r.former = List3->List(r.row).isEmpty();
    if (!r.former)
        r.index = employeefile::findEmployee(listedids.value(r.row), List1->List(r.row));
    return r;
}

void clkinout::listchanged()
{
    // Names the selected row before showhoursreport relists and clears the selection.
    warn(QStringLiteral("%1 is no longer in data/employee.txt: the employees were changed on "
                        "another register. They are listed again as they are now; nothing was "
                        "changed.")
             .arg(List1->List(List1->ListIndex())));
    showhoursreport();
    Text1->setText(QString());
}

QString clkinout::punchfile()
{
    const int row = List1->ListIndex();
    // For a former history the listed stem names its own file: "Ann#20160105" gives
    // data/Ann#20160105.txt, since '#' is allowed and that is no data file stem.
    return row < 0 ? QString() : employeefile::employeetimefile(List1->List(row));
}

bool clkinout::statusfollows(const QString& file, const QString& text)
{
    // A change to a file other than the selected row's leaves the status alone.
    if (file != punchfile())
        return true;
    // An employee deleted meanwhile has no status to follow.
    const qsizetype k = selectedrow().index;
    // No write when the employee is gone, already clocked out, or the text still ends with an open
    // shift.
    if (k < 0 || !employeefile::clockedin(mod::employeeclockedin.value(k)) || hours::lastshiftopen(text))
        return true;
    // Clocks them out; the result says whether employee.txt was written.
    return employeefile::writestatus(k, QStringLiteral("0"));
}

QString clkinout::punchfiletext()
{
    const QString file = punchfile();
    // No usable file name reads as no punches.
    return file.isEmpty() ? QString() : textfile::readAll(file);
}

int clkinout::selecteddatecount()
{
    return int(List2->selectedItems().size());
}

QString clkinout::selecteddate()
{
    const QList<QListWidgetItem*> items = List2->selectedItems();
    // Gives empty unless exactly one date is selected.
    return items.size() == 1 ? items.front()->text() : QString();
}

void clkinout::List1_Click() { listdates(QString()); }

void clkinout::listdates(const QString& select)
{
    Frame2->setVisible(false);
    List2->Clear();
    Text1->setText(QString());
    const QStringList dates = hours::punchdates(punchfiletext());
    for (const QString& d : dates)
        List2->AddItem(d);
    if (dates.isEmpty())
        return;
    // With dates [a, b, c], select "b" gives row 1; an empty or unlisted select gives row 2, the
    // last. List2 was just cleared, so this becomes the only selection, and the selection signal
    // builds the hours text.
    const qsizetype row = dates.contains(select) ? dates.indexOf(select) : dates.size() - 1;
    List2->setCurrentRow(int(row), QItemSelectionModel::Select);
}

void clkinout::buildhourstext()
{
    QStringList selected;
    // Selected dates go in list order, not in click order.
    for (int i = 0; i < List2->ListCount(); ++i)
        if (List2->item(i)->isSelected())
            selected << List2->List(i);
    Text1->setText(hours::buildhourstext(punchfiletext(), selected));
}

void clkinout::Command9_Click()
{
    if (selecteddatecount() != 1) {
        msgbox::MsgBox(QStringLiteral("Select 1 item from date list to edit"));
        return;
    }
    Frame2->setVisible(true);
    Frame2->raise();
    buildhourstext();
    // The boxes hold the date's shifts as written, one row a shift, in
    // the order they began: a night shift shows its clock-in and its
    // clock-out from either date.
    // Shifts beyond the sixth are kept as they are.
    editfile = punchfile();
    editdate = selecteddate();
    editshown = hours::shiftsof(punchfiletext(), editdate);
    // Row k fills boxes 2k and 2k+1. value(k) gives an empty shift past the end, so unused rows
    // show blank.
    for (int k = 0; k < 6; ++k) {
        Text2(2 * k)->setText(editshown.value(k).in);
        Text2(2 * k + 1)->setText(editshown.value(k).out);
    }
}

namespace {

// Why the edit frame's hours were not saved, naming the row by its boxes'
// captions.
QString refusaltext(const hours::editrefusal& refusal, const QList<hours::shift>& edited)
{
    // Rows count from 1 to match the box captions: refusal.row 2 names "Clock-in 3".
    const QString n = QString::number(refusal.row + 1);
    const hours::shift row = edited.value(refusal.row);
    switch (refusal.why) {
    case hours::editrefusal::backwards:
        return QStringLiteral("Clock-Out %1 (%2) is earlier than Clock-in %1 (%3): a shift must end after it "
                              "begins. Nothing was saved.")
            .arg(n, row.out, row.in);
    case hours::editrefusal::overlaps:
        return QStringLiteral("Clock-in %1 and Clock-Out %1 overlap another shift, so they would not be read "
                              "back as the shift typed. Nothing was saved.")
            .arg(n);
    case hours::editrefusal::running:
        return QStringLiteral(
                   "The shift clocked in at %1 has no clock-out yet: a shift after it would leave it "
                   "without one. Type its clock-out too, or enter that shift once it is clocked out. "
                   "Nothing was saved.")
            .arg(refusal.time);
    case hours::editrefusal::unreadable:
    // These two cases fall through to the unreadable-time message.
    case hours::editrefusal::nolines:
        break;
    }
    return QStringLiteral("\"%1\" cannot be read as a time: write it as mm/dd/yyyy hh:mm AM/PM, "
                          "as in 01/05/2016 05:30 PM. Nothing was saved.")
        .arg(refusal.time);
}

}   // namespace

void clkinout::Command15_Click()
{
    // Both are empty until Edit Hours fills the frame and again after a save, so Save does nothing
    // then.
    if (editfile.isEmpty() || editdate.isEmpty())
        return;
    // Each row is its shift; an emptied box takes its punch away.
    QList<hours::shift> edited;
    for (int k = 0; k < 6; ++k)
        edited.append({Text2(2 * k)->Text().trimmed(), Text2(2 * k + 1)->Text().trimmed()});
    // Shifts past the sixth go back unchanged: with eight shown, edited holds the six rows plus
    // shifts 7 and 8.
    edited += editshown.mid(6);

    enum { saved, changed, refused, unwritten } result = saved;
    bool statuswritten = true;
    hours::editrefusal refusal;
    {
        const datalock::Hold lock;
        // A missing file counts as read with no text; an existing file that fails to read sets ok
        // false.
        bool ok = !textfile::exists(editfile);
        const QString text = ok ? QString() : textfile::readAll(editfile, &ok);
        if (!ok) {
            result = unwritten;
        } else if (hours::shiftsof(text, editdate) != editshown) {
            result = changed;
        } else {
            const std::optional<QString> newtext = hours::editshifts(text, editdate, edited, &refusal);
            if (!newtext)
                result = refusal.why == hours::editrefusal::nolines ? changed : refused;
            else if (*newtext != text && !textfile::replaceAll(editfile, *newtext))
                result = unwritten;
            else if (*newtext != text)
                statuswritten = statusfollows(editfile, *newtext);
        }
    }
    switch (result) {
    case refused:
        warn(refusaltext(refusal, edited));
        return;
    case changed:
        warn(QStringLiteral("The hours of %1 were changed on another register meanwhile. They are "
                            "shown again as they are now; nothing was saved.")
                 .arg(editdate));
        // Refills the boxes from the file as it is now, provided one date is still selected.
        Command9_Click();
        return;
    case unwritten:
        warn(QStringLiteral("The hours were not saved: %1 could not be written.").arg(shownpath(editfile)));
        return;
    case saved:
        if (!statuswritten)
            warn(QStringLiteral("The hours were saved, but data/employee.txt could not be written: it "
                                "still shows %1 clocked in.")
                     .arg(List1->List(List1->ListIndex())));
        break;
    }
    // The date is copied before clearing, so listdates can select it again after the relist.
    const QString date = editdate;
    editfile.clear();
    editdate.clear();
    listdates(date);
}

void clkinout::Command8_Click()
{
    if (selecteddatecount() != 1) {
        msgbox::MsgBox(QStringLiteral("Select 1 item from date list to delete"));
        return;
    }
    const QString file = punchfile();
    const QString date = selecteddate();
    // A name that cannot name a file has no hours to delete.
    if (file.isEmpty())
        return;
    if (msgbox::MsgBox(QStringLiteral("Delete every clock-in and clock-out of %1 from the hours of %2?")
                           .arg(date, List1->List(List1->ListIndex())),
                       int(msgbox::YesNo) | int(msgbox::Question)) != msgbox::Yes)
        return;
    bool written = true;
    bool statuswritten = true;
    {
        const datalock::Hold lock;
        bool ok = false;
        const QString text = textfile::readAll(file, &ok);
        const QString rest = hours::withoutdate(text, date);
        // written is true when the read worked and either the date had no lines or the rewrite
        // succeeded.
        written = ok && (rest == text || textfile::replaceAll(file, rest));
        // The status is only looked at after a rewrite that changed the text.
        statuswritten = !written || rest == text || statusfollows(file, rest);
    }
    if (!written) {
        warn(QStringLiteral("%1 was not deleted: %2 could not be written.").arg(date, shownpath(file)));
        return;
    }
    if (!statuswritten)
        warn(QStringLiteral("%1 was deleted, but data/employee.txt could not be written: it still shows "
                            "%2 clocked in.")
                 .arg(date, List1->List(List1->ListIndex())));
    // No date is given, so the last date is selected.
    listdates(QString());
}

void clkinout::Command10_Click()
{
    const int row = List1->ListIndex();
    if (row < 0) {
        msgbox::MsgBox(QStringLiteral("Select item from list to delete"));
        return;
    }
    // A former history has no employee line; only Delete Employee History removes it.
    if (selectedrow().former) {
        warn(QStringLiteral("%1 holds the hours of a former employee; it is no employee. Delete "
                            "Employee History removes it.")
                 .arg(List1->List(row)));
        return;
    }
    enum { removed, gone, unwritten } result = removed;
    {
        const datalock::Hold lock;
        // Looked up again under the lock, so the employee removed is the one the file holds now.
        const qsizetype k = selectedrow().index;
        // Only the selected employee's line goes: lines the list does not
        // show (no name, a bare ID) stay in the file.
        if (k < 0)
            result = gone;
        else if (!employeefile::removeemployee(k))
            result = unwritten;
    }
    if (result == gone) {
        listchanged();
        return;
    }
    if (result == unwritten) {
        warn(QStringLiteral("%1 was not deleted: data/employee.txt could not be written.")
                 .arg(List1->List(row)));
        return;
    }
    // The tables follow the file at once, so the deleted ID stops working
    // and no later rewrite brings the employee back.
    employeefile::loadEmployees();
    // The tables were renumbered by the reload, so the list and its indexes are rebuilt.
    showhoursreport();
    alertbigbox::notify(QStringLiteral("Done"));
    List2->Clear();
    Text1->setText(QString());
}

void clkinout::Command12_Click()
{
    const int row = List1->ListIndex();
    if (row < 0) {
        msgbox::MsgBox(QStringLiteral("Select 1 item from employee list to delete history of employee"));
        return;
    }
    const QString name = List1->List(row);
    // For a former row this is its kept file; for an employee it is their punch file.
    const QString file = employeefile::employeetimefile(name);
    enum { cleared, gone, fileunwritten, statusunwritten } result = cleared;
    {
        // The history and the status go together: a punch on the other
        // register cannot fall between them.
        const datalock::Hold lock;
        const listedrow r = selectedrow();
        // Former rows always have index -1, so only an employee's row can be gone.
        if (!r.former && r.index < 0)
            result = gone;
        // A former employee's kept history goes whole; an employee's punch
        // file stays, empty, for the punches to come.
        else if (!file.isEmpty() &&
                 !(r.former ? textfile::remove(file) : textfile::replaceAll(file, QStringLiteral("\r\n"))))
            result = fileunwritten;
        else if (r.index > 0 && employeefile::clockedin(mod::employeeclockedin.value(r.index)) &&
                 !employeefile::writestatus(r.index, QStringLiteral("0")))
            result = statusunwritten;
    }
    switch (result) {
    case gone:
        listchanged();
        return;
    case fileunwritten:
        warn(QStringLiteral("%1's history was not deleted: %2 could not be written.")
                 .arg(name, shownpath(file)));
        return;
    case statusunwritten:
    case cleared:
        break;
    }
    List2->Clear();
    Text1->setText(QString());
    // The history is gone in this case too, so the lists were cleared above before the warning.
    if (result == statusunwritten) {
        warn(QStringLiteral("%1's history was deleted, but %1's line in data/employee.txt could not "
                            "be written: it still shows %1 clocked in.")
                 .arg(name));
        return;
    }
    // Only a full success clears the ID and hides the form.
    alertbigbox::notify(QStringLiteral("Cleared"));
    Text3->setText(QString());
    hide();
}

void clkinout::Command11_Click()
{
    // Prints the hours text as shown, then closes the form.
    receiptprint::printdocument(Text1->Text());
    unload();
}
