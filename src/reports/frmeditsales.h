#pragma once
#include "platform/controls.h"
#include "platform/form.h"

#include <QStringList>

// The sale editor: lists the sales of today or of a closed day, newest
// first, each marked as a cash or a card sale, shows the day's cash and
// card totals and deletes the selected sale from its file.
class frmeditsales : public Form {
    Q_OBJECT
public:
    frmeditsales() : Form(QStringLiteral("frmeditsales")) {}

    Ctl<Label> Label1{this, "Label1"};
    Ctl<ListBox> List1{this, "List1"};   // "Today", then the closed days
    Ctl<Label> Label2{this, "Label2"};
    Ctl<ListBox> List2{this, "List2"};   // the picked day's sales
    Ctl<TextBox> Text1{this, "Text1"};   // the day's totals
    Ctl<CommandButton> Command16{this, "Command16"};   // Delete
    Ctl<CommandButton> Command25{this, "Command25"};   // Close

    // The file shown, its lines as last listed, and the mark of the entry
    // deleted last (empty until the first Delete in this window).
    QString editfilepath;
    QStringList editlines;
    QString deletedmark;
    // The stored line behind each sale-list entry, in list order: the list
    // shows names as the ticket did, the file keeps them escaped.
    QStringList listedlines;

    void Form_Load() override;
    void Form_Resize() override;
    void List1_Click();
    void Command16_Click();
    // Lists the closed days of data_dates.txt after "Today".
    void listdays();
    // Reads the days and the picked day's sales again, keeping the pick
    // when that day is still listed.
    void readagain();

protected:
    void build() override;
};
