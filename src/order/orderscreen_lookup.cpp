// Ringing by barcode and by name: a scanner's burst into the price box, a
// code or name typed into the name box. An employee's ID opens the punch
// clock; an item's barcode or exact name rings it; a part of a name lists
// the items that hold it; anything else opens the extra-item editor.
#include "app/alertbigbox.h"
#include "core/moduletables.h"
#include "order/founditemsonsearch.h"
#include "order/orderscreen.h"
#include "platform/msgbox.h"
#include "settings/extraitems.h"
#include "settings/frmaddremoveitem.h"
#include "staff/clkinout.h"
#include "staff/employeefile.h"

namespace {
const QString notFound = QStringLiteral("Item Not Found");
}

void OrderScreen::openpunchclock(const QString& id)
{
    clkinout& clock = form<clkinout>();
    clock.show(this);
    Timer8->setEnabled(false);
    clock.getform = this;
    clock.Text3->setText(id);
    // Looked up once the clock is loaded: its load reads the employee file.
    const qsizetype e = employeefile::findEmployee(id);
    const bool clockedin = e >= 0 && employeefile::clockedin(mod::employeeclockedin.value(e));
    clock.Command6->setEnabled(clockedin);
    clock.Command3->setEnabled(!clockedin);
}

frmaddremoveitem& OrderScreen::openitemeditor()
{
    frmaddremoveitem& editor = form<frmaddremoveitem>();
    editor.show(this);
    editor.getform = this;
    return editor;
}

// Files from before barcodes were checked may give two items one code: the
// cashier is told which, rather than charged the price of the wrong one.
void OrderScreen::saysharedbarcode(const QString& code, const QList<qsizetype>& holders)
{
    QStringList names;
    for (const qsizetype s : holders)
        names << extraitems::itemlabel(s);
    const QString last = names.takeLast();
    msgbox::MsgBox(QStringLiteral("The barcode %1 belongs to %2 and %3: nothing was rung. Give "
                                  "each item its own barcode, then scan again.")
                       .arg(code, names.join(QStringLiteral(", ")), last),
                   msgbox::Exclamation);
}

// The Enter of a scanner's burst: the price box holds the code's digits.
void OrderScreen::lookupscannedcode()
{
    if (!txtitemname->Text().isEmpty())
        return;
    const QString code = txtprice->Text();
    if (code.isEmpty())
        return;

    if (employeefile::findEmployee(code) >= 0) {
        openpunchclock(code);
        txtprice->setText(QString());
        return;
    }
    // An item the other register added or changed rings as its file says.
    extraitems::followfile();
    const QList<qsizetype> holders = extraitems::barcodeholders(code);
    if (holders.size() > 1) {
        txtprice->setText(QString());
        saysharedbarcode(code, holders);
        return;
    }
    if (holders.size() == 1) {
        ringslot(int(holders[0]), false);
        return;
    }

    frmaddremoveitem& editor = openitemeditor();
    editor.txtbarcode(0)->setText(code);
    txtprice->setText(QString());
    editor.Command4->setCaption(QStringLiteral("Add and Ring"));
    editor.Command7->setEnabled(false);
    alertbigbox::notify(notFound);
}

void OrderScreen::txtitemname_KeyPress(int& KeyAscii)
{
    if (KeyAscii != 13)
        return;
    const QString text = txtitemname->Text();
    if (text.isEmpty())
        return;

    if (employeefile::findEmployee(text) >= 0) {
        openpunchclock(text);
        txtitemname->setText(QString());
        return;
    }

    extraitems::followfile();
    // A code that names two items rings neither.
    if (const QList<qsizetype> holders = extraitems::barcodeholders(text); holders.size() > 1) {
        txtitemname->setText(QString());
        saysharedbarcode(text, holders);
        return;
    }

    // One pass in slot order: the first exact barcode or name (any case)
    // rings at once; names that hold the text are hits.
    std::vector<int> hits;
    const qsizetype count = mod::itemslotcount();
    for (qsizetype s = 0; s < count; ++s) {
        const QString name = mod::menuitemname.value(s);
        if (mod::menuitembarcode.value(s) == text || name.compare(text, Qt::CaseInsensitive) == 0) {
            ringslot(int(s), false);
            return;
        }
        if (name.contains(text, Qt::CaseInsensitive)) {
            savedtaxrate = mod::currenttaxrate;
            if (hits.size() < size_t(founditemsonsearch::rowcount))
                hits.push_back(int(s));
        }
    }

    if (!hits.empty()) {
        founditemsonsearch& list = form<founditemsonsearch>();
        list.listhits(hits);
        list.show(this);
        list.getform = this;
        return;
    }

    frmaddremoveitem& editor = openitemeditor();
    editor.txtname(0)->setText(text);
    editor.txtbarcode(0)->setText(text);
    editor.txtprice(0)->setText(txtprice->Text());
    txtitemname->setText(QString());
    alertbigbox::notify(notFound);
}
