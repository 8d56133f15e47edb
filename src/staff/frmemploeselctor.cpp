/*
 * Runs the employee picker over the order screen. build makes a hidden button 0 and nineteen name
 * buttons in a four-column grid. Form_Load captions them from the employee file and disables the
 * opener until unload. A click re-reads the file when its stamp has changed and refuses a name
 * that is no longer there. Otherwise it adds two zero-price, zero-discount lines for the name
 * through the order screen's add button, with the tax rate forced to zero, then restores the
 * discount and the rate.
 */
#include "staff/frmemploeselctor.h"

#include "core/moduletables.h"
#include "order/orderscreen.h"
#include "platform/make.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "staff/employeefile.h"

void frmemploeselctor::build()
{
    setDesignSize(9675, 7275);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Select Employee"));
    // Button 0 exists only so that button indexes line up with file lines; it stays hidden.
    ctl::make(cmdempllist, 0, w, {120, 1320, 2295, 390}, QString(), [this] { cmdempllist_Click(0); });
    cmdempllist(0)->setVisible(false);
    // Four columns and five rows; the first cell holds the cashier hint.
    for (int i = 1; i < 20; ++i) {
        // Column i%4, row i/4: i=5 sits at left 2520, top 1320, and i=19 at left 7320, top 5280,
        // just above Label1. The cell of i=0 (left 120, top 0) is left to Label2.
        const ctl::Area at{120 + (i % 4) * 2400, (i / 4) * 1320, 2295, 1195};
        CommandButton* b = ctl::make(cmdempllist, i, w, at, QString(), [this, i] { cmdempllist_Click(i); });
        ctl::setFont(b, QStringLiteral("Arial"), 18);
        ctl::setBackColor(b, 0xC0E0FF);   // RGB 255, 224, 192
    }
    ctl::make(Label2, w, {120, 0, 2415, 1215},
              "Keep one employee account for the cashier only; never pick it for a service.");
    Label2->setWordWrap(true);
    ctl::make(Label1, w, {240, 6600, 6975, 615},
              "Use This page make one receipt for multiple employee service provided - example nail "
              "salon can have one employee do the feet and the other does the hand and both employee "
              "will paid in receipt and the program will keep track of how much each employee made");
    Label1->setWordWrap(true);
    ctl::setFontSize(Label1, 6.75);
    ctl::make(Command1, w, {7320, 6600, 2295, 615}, "Cancel", [this] { unload(); });
}

void frmemploeselctor::Form_Load()
{
    captionemployees();
    if (getform)
        getform->setEnabled(false);
}

void frmemploeselctor::captionemployees()
{
    captioned = textfile::stamp(employeefile::path());
    // Every caption is cleared first, so a button whose line has gone ends up blank.
    for (int i : cmdempllist.indexes())
        cmdempllist(i)->setCaption(QString());
    const QStringList lines =
        textfile::splitLines(textfile::exists(employeefile::path()) ? textfile::readAll(employeefile::path())
                                                                     : QString());
    // A file rewritten after a punch has its first employee on line 0, which
    // would fall on the hidden button: its lines then move one button on.
    const int shift = !lines.isEmpty() && !lines[0].isEmpty() ? 1 : 0;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        CommandButton* b = cmdempllist(int(k) + shift);
        // Lines beyond the last button get no button and are dropped. An empty line leaves its
        // button blank.
        if (!b || lines[k].isEmpty())
            continue;
        const QString name = employeefile::parseEmployeeLine(lines[k]).name;
        if (!name.isEmpty())
            b->setCaption(name);
    }
}

void frmemploeselctor::Form_Unload(int&)
{
    if (getform)
        getform->setEnabled(true);
}

void frmemploeselctor::cmdempllist_Click(int Index)
{
    auto* screen = getformAs<OrderScreen>();
    CommandButton* b = cmdempllist(Index);
    // Without an order screen or a valid button, the picker just closes.
    if (!screen || !b) {
        unload();
        return;
    }
    const QString name = b->Caption();
    // The buttons show the employees as they were when the picker opened:
    // one deleted on the other register since gets no line.
    if (!name.isEmpty() && textfile::stamp(employeefile::path()) != captioned) {
        captionemployees();
        bool employed = false;
        for (int i : cmdempllist.indexes())
            employed = employed || cmdempllist(i)->Caption() == name;
        if (!employed) {
            msgbox::MsgBox(QStringLiteral("%1 is no longer an employee: deleted on another "
                                          "register. Nothing was added; the employees are shown "
                                          "again as they are now.")
                               .arg(name),
                           int(msgbox::OKOnly) | int(msgbox::Exclamation));
            // After the refusal the picker stays open, showing the fresh captions.
            return;
        }
    }
    screen->Timer8->setInterval(60000);
    // The rate and the discount are saved here and restored only after both lines have been added.
    const double rate = mod::currenttaxrate;
    const QString discount = screen->txtdiscount->Text();
    // Each click adds two lines: "  !" plus the name, and "  " plus the name plus "[tip]".
    for (const QString& line : {QStringLiteral("  !") + name, QStringLiteral("  ") + name + QStringLiteral("[tip]")}) {
        screen->scanforbar = false;
        // The rate is set to zero before each add, so both lines carry no tax.
        mod::currenttaxrate = 0;
        screen->txtitemname->setText(line);
        screen->txtprice->setText(QStringLiteral("0.00"));
        screen->txtdiscount->setText(QStringLiteral("0"));
        screen->btnadd_Click();
    }
    screen->txtdiscount->setText(discount);
    screen->Timer8->setInterval(60000);
    mod::currenttaxrate = rate;
    unload();
}
