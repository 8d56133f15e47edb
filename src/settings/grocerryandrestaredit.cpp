#include "settings/grocerryandrestaredit.h"
#include "platform/make.h"
#include "app/alertbigbox.h"
#include "core/moduletables.h"
#include "app/opener.h"
#include "app/resize.h"
#include "platform/colors.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/textrules.h"
#include "settings/settingsfile.h"

namespace {
// The close times offered; "2 00 AM" stands twice, as stored files expect.
const char* const closetimes[] = {
    "", "2 00 AM", "1 00 AM", "2 00 AM", "3 00 AM", "4 00 AM", "5 00 AM", "6 00 AM",
    "7 00 AM", "8 00 AM", "9 00 AM", "10 00 AM", "11 00 AM", "1 00 PM", "2 00 PM",
    "3 00 PM", "4 00 PM", "5 00 PM", "6 00 PM", "7 00 PM", "8 00 PM", "9 00 PM",
    "10 00 PM", "11 00 PM", "12 00 PM"};

void setEntry(QStringList& table, int i, const QString& text)
{
    if (i >= 0 && i < table.size())
        table[i] = settingsfile::cleanField(text);
}
}

void grocerryandrestaredit::build()
{
    setDesignSize(15360, 11520);
    window()->setWindowTitle(QStringLiteral("Settings"));
    QWidget* w = window();

    auto textArray = [&](CtlArray<TextBox>& arr, int n, int left, int top, int width,
                         QStringList& table) {
        for (int i = 0; i < n; ++i) {
            TextBox* t = ctl::make(arr, i, w, {left, top + i * 480, width, 420});
            t->onChange = [this, t, i, &table] {
                if (!filling_)
                    setEntry(table, i, t->Text());
            };
        }
    };
    textArray(txtcategory, mod::categorycount, 120, 120, 2400, mod::categoryname);
    textArray(txtcatcolor, mod::categorycount, 2640, 120, 1200, mod::categorycolor);
    textArray(txtmaintax, mod::tax::count, 3960, 120, 1800, mod::taxsettings);
    textArray(txtbusinfo, 12, 5880, 120, 4200, mod::businessinfo);
    textArray(Text2, mod::text::count, 10200, 120, 3000, mod::optiontexts);
    for (int j = 0; j < mod::categorycount; ++j) {
        TextBox* c = txtcatcolor(j);
        c->onChange = [this, c, j] {
            if (filling_)
                return;
            setEntry(mod::categorycolor, j, c->Text());
            const QColor col = colors::fromText(c->Text());
            if (col.isValid())
                ctl::setBackColor(txtcategory(j), colors::toWin(col));
        };
    }

    for (int i = 0; i < mod::flag::count; ++i) {
        CheckBox* c = ctl::make(Check7, i, w, {10200, 3240 + i * 420, 3000, 400},
                                QStringLiteral("Option %1").arg(i));
        c->onClick = [this, c, i] {
            if (!filling_ && i < mod::optionflags.size())
                mod::optionflags[i] = c->Value() ? QStringLiteral("1") : QStringLiteral("0");
        };
    }

    ctl::make(comboboxtime, w, {3960, 6120, 1800, 420});
    auto closeTimeChanged = [this] {
        if (!filling_)
            mod::dayclosetime = settingsfile::cleanField(comboboxtime->Text());
    };
    comboboxtime->onChange = closeTimeChanged;
    comboboxtime->onClick = closeTimeChanged;

    ctl::make(Frame3, w, {3960, 6660, 1800, 1200});
    ctl::make(Command9, w, {3960, 7980, 1800, 500}, "Multi Tax");

    ctl::make(Command1, w, {13320, 10440, 1800, 700}, "Save", [this] { Command1_Click(); });
}

void grocerryandrestaredit::Form_Load()
{
    filling_ = true;
    comboboxtime->Clear();
    for (const char* t : closetimes)
        comboboxtime->AddItem(QString::fromLatin1(t));
    filling_ = false;

    resize::resizeform(*this);
    Move(0, 0, screen::width(), screen::height());

    settingsfile::loadSettingsFile();
    showTables();

    const bool multitax = !mod::taxentry(mod::tax::extraname(0)).isEmpty()
                         && !mod::taxentry(mod::tax::extrarate(0)).isEmpty();
    Frame3->setVisible(multitax);
    Command9->setCaption(multitax ? QStringLiteral("Sngl Tax") : QStringLiteral("Multi Tax"));
}

// Shows the tables in the fields without writing back: the tables keep the
// file's text as read ("!.!" in the business lines, flags that are no number).
void grocerryandrestaredit::showTables()
{
    filling_ = true;
    for (int j = 0; j < mod::categorycount; ++j) {
        txtcategory(j)->setText(mod::categoryname.value(j));
        txtcatcolor(j)->setText(mod::categorycolor.value(j));
        const QColor col = colors::fromText(mod::categorycolor.value(j));
        if (col.isValid())
            ctl::setBackColor(txtcategory(j), colors::toWin(col));
    }
    for (int j = 0; j < mod::tax::count; ++j)
        txtmaintax(j)->setText(mod::taxentry(j));
    for (int j = 0; j < 12; ++j)
        txtbusinfo(j)->setText(textrules::showcommas(mod::businessinfo.value(j)));
    for (int j = 0; j < mod::text::count; ++j)
        Text2(j)->setText(mod::optiontext(j));
    for (int j = 0; j < mod::flag::count; ++j) {
        bool ok = false;
        const int v = mod::flagtext(j).trimmed().toInt(&ok);
        if (ok)
            Check7(j)->setValue(v != 0);
    }
    comboboxtime->setText(mod::dayclosetime);
    filling_ = false;
}

void grocerryandrestaredit::Form_Resize()
{
    resize::resizeform(*this);
}

void grocerryandrestaredit::Command1_Click()
{
    if (settingsfile::applyExtraTaxRule())
        txtmaintax(mod::tax::main)->setText(mod::taxentry(mod::tax::main));
    if (!settingsfile::saveSettingsFile()) {
        // The old file is untouched; the editor stays open with the edits.
        msgbox::MsgBox(QStringLiteral("The settings could not be saved. Nothing was changed on "
                                      "disk; please try again."),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation), QStringLiteral("Save"));
        return;
    }
    alertbigbox::notify(QStringLiteral("Saved"));
    QPointer<Form> opener = getform;
    unload();
    mod::settingssavedflag = true;
    if (opener)
        opener->Form_Load();
}

void grocerryandrestaredit::Form_Unload(int&)
{
    opener::backtoopener(getform);
}
