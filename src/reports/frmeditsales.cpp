#include "reports/frmeditsales.h"

#include "app/resize.h"
#include "platform/clock.h"
#include "platform/datalock.h"
#include "platform/make.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/editsales.h"

#include <QFileInfo>

namespace {

// The file's text; a missing file is created empty, as the day list and the
// history reports expect every listed file to be there.
QString readOrCreate(const QString& path)
{
    if (!textfile::exists(path)) {
        textfile::ensureDataFolder();
        textfile::replaceAll(path, QString());
        return {};
    }
    return textfile::readAll(path);
}

} // namespace

void frmeditsales::build()
{
    setDesignSize(12000, 9000);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Edit Sales"));

    ctl::make(Label1, w, {240, 120, 3000, 360}, "Pick a Date");
    ctl::make(List1, w, {240, 480, 3000, 7800});
    List1->AddItem(QStringLiteral("Today"));
    List1->onClick = [this] { List1_Click(); };

    ctl::make(Label2, w, {3480, 120, 8280, 360}, "Transactions");
    ctl::make(List2, w, {3480, 480, 8280, 6600});
    ctl::make(Text1, w, {3480, 7200, 8280, 480});

    ctl::make(Command16, w, {3480, 7920, 2400, 720}, "Delete", [this] { Command16_Click(); });
    ctl::make(Command25, w, {9360, 7920, 2400, 720}, "Close", [this] { unload(); });
}

void frmeditsales::Form_Load()
{
    editfilepath.clear();
    editlines.clear();
    deletedmark.clear();
    listedlines.clear();
    resize::resizeform(*this);
    Move(0, 0, screen::width(), screen::height());
    resize::resizeform(*this);

    List1->setListIndex(0);
    listdays();
}

void frmeditsales::listdays()
{
    // Only lines that read as dates are offered, so every path the list
    // leads to is a day file inside the data folder.
    const QString dates = readOrCreate(textfile::dataPath(QStringLiteral("data_dates.txt")));
    for (const QString& line : textfile::splitLines(dates)) {
        const QString entry = editsales::dayentry(line);
        if (!entry.isEmpty())
            List1->AddItem(entry);
    }
}

void frmeditsales::readagain()
{
    const int picked = List1->ListIndex();
    const QString entry = picked > 0 ? List1->List(picked) : QString();
    List1->Clear();
    List1->AddItem(QStringLiteral("Today"));
    listdays();
    int index = 0;
    for (int i = 1; i < List1->ListCount() && !entry.isEmpty(); ++i)
        if (List1->List(i) == entry) {
            index = i;
            break;
        }
    List1->setListIndex(index);
}

void frmeditsales::Form_Resize()
{
    resize::resizeform(*this);
}

void frmeditsales::List1_Click()
{
    List2->Clear();
    const int picked = List1->ListIndex();
    const QString entry = picked > 0 ? List1->List(picked) : QString();
    const QDate day = editsales::dateofentry(entry);
    editfilepath = textfile::dataPath(day.isValid() ? textrules::dateDashed(day) + QStringLiteral(".txt")
                                                    : QStringLiteral("mytodaydata.txt"));

    QString text;
    {
        // Read under the lock: a day close another register runs is either
        // before or after this read, and one that stopped half-way is put
        // right first.
        const datalock::Hold lock;
        text = readOrCreate(editfilepath);
    }
    editlines = textfile::splitLines(text);
    listedlines.clear();
    for (const editsales::Entry& e : editsales::entries(text)) {
        List2->AddItem(e.text);
        listedlines.append(e.line);
    }

    Text1->setText(QString());
    Text1->setText(editsales::totalsline(
        editsales::totals(text, textrules::shortDate(Clock::today()), day)));

    // After a Delete the lowest sale with the same mark is ready for the next.
    List2->setListIndex(-1);
    if (deletedmark.isEmpty())
        return;
    for (int i = List2->ListCount(); i-- > 0;) {
        if (List2->List(i).left(editsales::marklength) == deletedmark) {
            List2->setListIndex(i);
            break;
        }
    }
}

void frmeditsales::Command16_Click()
{
    const int selected = List2->ListIndex();
    if (selected >= 0 && selected < listedlines.size()) {
        deletedmark = List2->List(selected).left(editsales::marklength);
        const QString line = listedlines[selected];
        const QString shownfile = QFileInfo(editfilepath).fileName();
        // The file is read again here: sales recorded while the list was
        // shown stay, and a file the day close emptied stays empty.
        switch (editsales::deleteline(editfilepath, line)) {
        case editsales::Deleted::Yes:
            break;
        case editsales::Deleted::Failed:
            msgbox::MsgBox(QStringLiteral("The sale was not deleted: data/") + shownfile +
                               QStringLiteral(" could not be changed."),
                           int(msgbox::OKOnly) | int(msgbox::Exclamation));
            break;
        case editsales::Deleted::NoSuchLine:
            // Another register closed the day or deleted the sale since the
            // list was read: the manager learns where it is, and the days
            // and sales are shown as the files are now.
            msgbox::MsgBox(editsales::notdeletedmessage(shownfile, editsales::fileholding(line)),
                           int(msgbox::OKOnly) | int(msgbox::Exclamation));
            readagain();
            return;
        }
    }
    List1_Click();
}
