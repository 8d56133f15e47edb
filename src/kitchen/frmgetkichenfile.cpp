/*
 * Lets the user type the folder that holds the register's files and saves it as the contents of
 * kichen_display.txt in the program folder. It then hands the folder straight to the kitchen
 * display's Text1, so the display switches over without reopening. Loading only makes sure a
 * data-folder kichen_display.txt exists.
 */
#include "kitchen/frmgetkichenfile.h"
#include "platform/make.h"

#include "kitchen/frmkichendiplay.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"

const QString frmgetkichenfile::notsavedmessage =
    QStringLiteral("The kitchen folder was not saved: kichen_display.txt cannot be written in the "
                   "program folder. The display keeps reading the folder it read before.");

void frmgetkichenfile::build()
{
    setDesignSize(7860, 2730);
    QWidget* w = window();
    w->setWindowFlag(Qt::Tool, true);
    w->setWindowTitle(QString());
    ctl::make(Label1, w, {120, 120, 7620, 255}, "Enter: complete location where mytodaydata.txt is located");
    ctl::make(Text1, w, {120, 420, 6300, 375});
    ctl::make(Command1, w, {6540, 420, 1200, 375}, "Save", [this] { Command1_Click(); });
    ctl::make(Label2, w, {120, 900, 7620, 255}, "Example: C:\\register\\data\\");
    ctl::make(Label3, w, {120, 1200, 7620, 255}, "Example on the network: \\\\REGISTER\\register\\data\\");
    ctl::make(Label4, w, {120, 1560, 7620, 1050},
              "The kitchen computer must be allowed to reach the register's folder over the local "
              "network: share the register's data folder and give the kitchen computer access to it.");
    Label4->setWordWrap(true);
}

void frmgetkichenfile::Form_Load()
{
    const QString file = textfile::dataPath(QStringLiteral("kichen_display.txt"));
    // An existing file is left untouched; a missing one is created holding just a line break, so
    // it starts with an empty folder line.
    if (!textfile::exists(file) && !textfile::replaceAll(file, QStringLiteral("\r\n")))
        msgbox::MsgBox(QStringLiteral("data/kichen_display.txt could not be created: the data "
                                      "folder cannot be written."),
                       int(msgbox::OKOnly) | int(msgbox::Exclamation));
}

void frmgetkichenfile::Command1_Click()
{
    // A failed write keeps the window open with the folder still typed.
    if (!textfile::replaceAll(textfile::programFolder() + QStringLiteral("/kichen_display.txt"),
                              Text1->Text() + QStringLiteral("\r\n"))) {
        msgbox::MsgBox(notsavedmessage, int(msgbox::OKOnly) | int(msgbox::Exclamation));
        return;
    }
    // The display's refreshboxes reads its sources from this Text1, so the new folder takes effect
    // at the next refresh.
    form<frmkichendiplay>().Text1->setText(Text1->Text());
    unload();
}
