#include "settings/frmaddremoveitem.h"

#include "app/alertbigbox.h"
#include "app/opener.h"
#include "app/resize.h"
#include "core/moduletables.h"
#include "order/entryrules.h"
#include "order/orderscreen.h"
#include "platform/datalock.h"
#include "platform/keyboard.h"
#include "platform/make.h"
#include "platform/msgbox.h"
#include "settings/barcodeprint.h"
#include "settings/checkedbox.h"
#include "settings/extraitems.h"
#include "settings/settingsfile.h"

using namespace extraitems;

namespace {

using keyboard::doneKey;
const QString addAndRing = QStringLiteral("Add and Ring");

}   // namespace

// The item's boxes down the left with their captions, the search and the
// list of extra items on the right, the buttons under both, and the
// keyboard across the foot, hidden until a box takes the focus.
void frmaddremoveitem::build()
{
    setDesignSize(11400, 10080);
    QWidget* w = window();
    w->setWindowTitle(QStringLiteral("Add/Remove Item"));

    ctl::make(Label2, w, {120, 120, 11160, 480},
              "Only use this form if you do not want use edit menu/inventory to add items or you "
              "ran out of space from that page.");
    Label2->setWordWrap(true);

    // One row a field: caption, then its box.
    const int top = 720, step = 480, h = 420, lw = 1900, bx = 2100, wide = 3600, narrow = 1500;
    auto row = [&](int r, const char* caption) {
        ctl::make(Label1, r, w, {120, top + r * step, lw, h}, caption);
        return top + r * step;
    };
    ctl::make(txtname, 0, w, {bx, row(0, "Item Name"), wide, h});
    ctl::make(txtprice, 0, w, {bx, row(1, "Price"), narrow, h});
    ctl::make(txttax, 0, w, {bx, row(2, "Tax"), narrow, h});
    ctl::make(cbweight, 0, w, {bx, row(3, "Weight"), narrow, h});
    ctl::make(txtinventory, 0, w, {bx, row(4, "Invntry"), narrow, h});
    ctl::make(Label1, 10, w, {bx + narrow + 240, top + 4 * step, 900, h}, "Track?");
    ctl::make(Check1, 0, w, {bx + narrow + 1140, top + 4 * step, 420, h});
    ctl::make(txtbarcode, 0, w, {bx, row(5, "BarCode/Shortcuut #"), wide, h});
    ctl::make(Combo1, w, {bx, row(6, "Select Category"), wide, h});
    ctl::make(txtkey, 0, w, {bx, row(7, "Key"), narrow, h});
    ctl::make(Text1, 0, w, {bx, row(8, "Discnt%"), narrow, h});
    ctl::make(txtpic, 0, w, {bx, row(9, "Location"), wide, h});
    ctl::make(txtcolor, 0, w, {bx, top + 10 * step, narrow, h});
    txtcolor(0)->setVisible(false);

    // Search and the list of extra items.
    const int rx = 6000, rw = 5280;
    ctl::make(Label3, w, {rx, top, rw, 900},
              "Enter barcode or item name to search and edit or click on load avail items to pick "
              "from the list and edit - this will not search items from edit / inventry");
    Label3->setWordWrap(true);
    ctl::make(Text2, w, {rx, top + 2 * step, 3000, h});
    ctl::make(Command6, w, {rx + 3120, top + 2 * step, rw - 3120, h}, "Search", [this] { Command6_Click(); });
    ctl::make(Command3, w, {rx, top + 3 * step, rw, h}, "Load Avail Items", [this] { Command3_Click(); });
    ctl::make(List1, w, {rx, top + 4 * step, 3960, 6 * step - 60});
    ctl::make(List2, w, {rx + 4020, top + 4 * step, rw - 4020, 6 * step - 60});

    // Buttons under the boxes and the list.
    const int by = top + 10 * step + 120, bw = 2640, bh = 600;
    ctl::make(Command4, w, {120, by, bw, bh}, "Add", [this] { Command4_Click(); });
    ctl::make(Command7, w, {120 + (bw + 200), by, bw, bh}, "Update", [this] { Command7_Click(); });
    ctl::make(Command1, w, {120 + 2 * (bw + 200), by, bw, bh}, "Print Barcode", [this] { Command1_Click(); });
    ctl::make(Command2, w, {120 + 3 * (bw + 200), by, bw, bh}, "Close", [this] { Command2_Click(); });
    // Pressed by the keyboard's "Done" where there is nothing to run.
    ctl::make(cmddonoting, w, {0, 0, 0, 0}, "", [this] { cmddonoting_Click(); });
    cmddonoting->setVisible(false);

    ctl::make(Frame5, w, {120, by + bh + 120, 11160, 3540});
    Frame5->setVisible(false);
    keys();

    // Every edit of a picked item goes straight into its table.
    struct Box {
        TextBox* box;
        int field;
    };
    const Box boxes[] = {{txtname(0), fName},
                         {txtinventory(0), fStock},
                         {txtbarcode(0), fBarcode},
                         {Text1(0), fDiscount},
                         {txtpic(0), fLocation}};
    for (const Box& b : boxes)
        b.box->onChange = [this, b] { writethrough(b.field, b.box->Text()); };
    txtprice(0)->onChange = [this] { checkedwritethrough(txtprice(0), fPrice, checkedbox::Rule::price); };
    txttax(0)->onChange = [this] { checkedwritethrough(txttax(0), fTax, checkedbox::Rule::rate); };
    cbweight(0)->onChange = [this] { writethrough(fWeight, cbweight(0)->Text()); };
    cbweight(0)->onClick = cbweight(0)->onChange;
    Combo1->onChange = [this] { writethrough(fKey, Combo1->Text()); };
    Combo1->onClick = Combo1->onChange;
    Check1(0)->onClick = [this] {
        writethrough(fTrack, Check1(0)->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    };

    // Which box the keyboard types into, what its "Done" presses, and
    // which boxes let a picked item's edits through.
    txtname(0)->onGotFocus = [this] { target(txtname(0), cmddonoting, true); };
    txtbarcode(0)->onGotFocus = [this] { target(txtbarcode(0), cmddonoting, true); };
    txtpic(0)->onGotFocus = [this] { target(txtpic(0), cmddonoting, true); };
    Text1(0)->onGotFocus = [this] { target(Text1(0), cmddonoting, true); };
    txtinventory(0)->onGotFocus = [this] { target(txtinventory(0), cmddonoting, false); };
    txtprice(0)->onGotFocus = [this] {
        checkedbox::begin(txtprice(0));
        target(txtprice(0), Command6, true);
    };
    txttax(0)->onGotFocus = [this] {
        checkedbox::begin(txttax(0));
        target(txttax(0), Command6, true);
    };
    Text2->onGotFocus = [this] { target(Text2, Command6, false); };

    List1->onClick = [this] { List1_Click(); };
}

// The shared keys with "." and this window's "Done" on their bottom row.
void frmaddremoveitem::keys()
{
    const ctl::Area at{120, 240, 10920, 3180};
    keyboard::makeKeys(cmdkeyletter, Frame5, at, true, [this](int i) { cmdkeyletter_Click(i); });
    const int half = at.width / 27, high = at.height / 4 - 30;
    CommandButton* done = ctl::make(cmdkeyletter, doneKey, Frame5,
                                    {at.left + 12 * half, at.top + 3 * (at.height / 4), 8 * half - 30, high},
                                    "Done", [this] { cmdkeyletter_Click(doneKey); });
    done->setFocusPolicy(Qt::NoFocus);
}

void frmaddremoveitem::Form_Load()
{
    // Drawn taller than a tablet's screen: there it is scaled to fit.
    resize::fitToScreen(*this);
    fillingboxes = false;
    edits_ = {};
    checkedbox::filled(txtprice(0));
    checkedbox::filled(txttax(0));
    extraitems::loadExtraItems();
    for (int c = 0; c < mod::categorycount; ++c)
        Combo1->AddItem(mod::categoryname.value(c));
    Combo1->setListIndex(0);
}

void frmaddremoveitem::Form_Unload(int&)
{
    // Edits never updated go with the window: every item rings as stored.
    edits_ = {};
    // Loaded hidden at start there is no screen to go back to.
    auto* screen = getformAs<OrderScreen>();
    if (!screen || !screen->isVisible())
        return;
    screen->show();
    opener::idleon(screen);
    keyboard::focusTarget(screen->txtprice);
}

// ---------------------------------------------------------------- boxes

void frmaddremoveitem::target(QWidget* box, CommandButton* done, bool editsnow)
{
    keyboardtarget = box;
    donebutton = done;
    if (editsnow)
        fillingboxes = false;
    Frame5->setVisible(true);
    Frame5->raise();
}

qsizetype frmaddremoveitem::pickedslot() { return slotatrow(List2->ListIndex()); }

qsizetype frmaddremoveitem::slotatrow(int row)
{
    if (row < 0 || row >= List2->ListCount())
        return -1;
    // Only a slot of an extra item is ever edited from here.
    bool ok = false;
    const qsizetype slot = List2->List(row).toLongLong(&ok);
    if (!ok || slot < mod::firstextraslot || slot >= mod::itemslotcount())
        return -1;
    return slot;
}

void frmaddremoveitem::writethrough(int field, const QString& value)
{
    if (fillingboxes || clearing_ || field < 0 || field >= itemfieldcount)
        return;
    if (pickedslot() < 0)
        return;
    // Held back from the tables until Update has checked and saved them:
    // a half-typed or refused barcode must not ring (or hide) an item.
    edits_[field] = settingsfile::cleanField(value);
}

void frmaddremoveitem::checkedwritethrough(TextBox* box, int field, checkedbox::Rule rule)
{
    if (clearing_)
        return;
    if (fillingboxes) {
        checkedbox::filled(box);
        return;
    }
    if (const std::optional<QString> value = checkedbox::changed(box, rule))
        writethrough(field, *value);
}

void frmaddremoveitem::clearboxes()
{
    clearing_ = true;
    for (CtlArray<TextBox>* b :
         {&txtname, &txtprice, &txttax, &txtinventory, &txtbarcode, &txtkey, &Text1, &txtpic, &txtcolor})
        b->at(0)->setText(QString());
    cbweight(0)->setText(QString());
    Check1(0)->setValue(0);
    checkedbox::filled(txtprice(0));
    checkedbox::filled(txttax(0));
    clearing_ = false;
}

// ---------------------------------------------------------------- add

void frmaddremoveitem::Command4_Click()
{
    menuitemrecord item;
    item.field[fName] = txtname(0)->Text();
    item.field[fPrice] = txtprice(0)->Text();
    item.field[fTax] = txttax(0)->Text();
    item.field[fWeight] = cbweight(0)->Text();
    item.field[fStock] = txtinventory(0)->Text();
    item.field[fTrack] = Check1(0)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    item.field[fBarcode] = txtbarcode(0)->Text();
    item.field[fKey] = Combo1->Text();
    item.field[fDiscount] = Text1(0)->Text();
    item.field[fLocation] = txtpic(0)->Text();
    item.field[fColor] = txtcolor(0)->Text();
    for (QString& f : item.field)
        f = settingsfile::cleanField(f);
    // Only a price the order screen rings right becomes an item, and only
    // a tax rate that taxes its rings right.
    const bool price = entryrules::menupricevalid(txtprice(0)->Text());
    const bool rate = entryrules::taxratevalid(txttax(0)->Text());

    // Checked against the file as it stands and appended in one hold of
    // the lock: the other register cannot add the same barcode between.
    bool taken = false;
    std::optional<AppendResult> added;
    {
        const datalock::Hold lock;
        readforchange();
        taken = refusesNewItem(txtname(0)->Text(), txtbarcode(0)->Text());
        if (!taken && price && rate)
            added = addItem(item);   // the slot is there for this run whatever becomes of the file
    }
    if (taken) {
        msgbox::MsgBox(QStringLiteral("Item/barcode exit Already or you left barcode blank"));
        return;
    }
    if (!price) {
        msgbox::MsgBox(entryrules::notaprice(txtprice(0)->Text()));
        return;
    }
    if (!rate) {
        msgbox::MsgBox(entryrules::notarate(txttax(0)->Text()));
        return;
    }
    const int slot = int(mod::itemslotcount() - 1);
    switch (*added) {
    case AppendResult::appended:
        alertbigbox::notify(QStringLiteral("Added"));
        clearboxes();
        List1->setListIndex(-1);
        break;
    case AppendResult::failed:
        // The cashier keeps the boxes to try again after Update.
        msgbox::MsgBox(QStringLiteral("The item could not be written to the items file. It can be "
                                      "sold until the register closes; press Update to save it."),
                       msgbox::Exclamation);
        break;
    case AppendResult::nofile:
        break;
    }

    if (Command4->Caption() != addAndRing)
        return;
    if (auto* screen = getformAs<OrderScreen>(); screen && screen->isLoaded())
        screen->ringslot(slot, false);
    unload();
}

// ---------------------------------------------------------------- search and list

void frmaddremoveitem::Command6_Click()
{
    Frame5->setVisible(false);
    const QString text = Text2->Text();
    if (text.isEmpty())
        return;
    followfile();
    const qsizetype slot = findExtraItem(text);
    if (slot < 0) {
        alertbigbox::notify(QStringLiteral("Item Not Found"));
        return;
    }
    List1->Clear();
    List2->Clear();
    List1->AddItem(mod::menuitemname.value(slot));
    List2->AddItem(QString::number(slot));
}

void frmaddremoveitem::Command3_Click()
{
    // The items as the file holds them now, the other register's too.
    followfile();
    List1->Clear();
    List2->Clear();
    for (qsizetype s = mod::firstextraslot; s < mod::itemslotcount(); ++s) {
        if (removed(s))
            continue;
        List1->AddItem(mod::menuitemname.value(s));
        List2->AddItem(QString::number(s));
    }
}

void frmaddremoveitem::List1_Click()
{
    const int row = List1->ListIndex();
    if (slotatrow(row) < 0)
        return;
    // Shown as the file holds it now: Update compares with what was shown.
    followfile();
    const qsizetype slot = slotatrow(row);
    if (slot < 0 || removed(slot)) {
        const QString name = List1->List(row);
        droprow(row);
        msgbox::MsgBox(QStringLiteral("%1 is no longer in the items file: another register removed it.")
                           .arg(name),
                       msgbox::Exclamation);
        return;
    }
    showitem(slot);
    // One item is edited at a time: a new one is added after a fresh open.
    Command4->setEnabled(false);
    List2->setListIndex(row);
}

void frmaddremoveitem::droprow(int row)
{
    List1->RemoveItem(row);
    List2->RemoveItem(row);
    List1->setListIndex(-1);
    List2->setListIndex(-1);
    edits_ = {};
    clearboxes();
}

void frmaddremoveitem::showitem(qsizetype slot)
{
    fillingboxes = true;
    const menuitemrecord item = itemAt(slot);
    txtname(0)->setText(item.field[fName]);
    txtprice(0)->setText(item.field[fPrice]);
    txttax(0)->setText(item.field[fTax]);
    cbweight(0)->setText(item.field[fWeight]);
    txtinventory(0)->setText(item.field[fStock]);
    txtbarcode(0)->setText(item.field[fBarcode]);
    Combo1->setText(item.field[fKey]);
    Text1(0)->setText(item.field[fDiscount]);
    txtpic(0)->setText(item.field[fLocation]);
    txtcolor(0)->setText(item.field[fColor]);
    checkedbox::filled(txtprice(0));
    checkedbox::filled(txttax(0));
    edits_ = {};
    shown_ = item;
    if (item.field[fTrack] == QLatin1String("1"))
        Check1(0)->setValue(1);
    else if (item.field[fTrack] == QLatin1String("0"))
        Check1(0)->setValue(0);
}

// ---------------------------------------------------------------- update

void frmaddremoveitem::Command7_Click()
{
    if (List1->ListIndex() < 0) {
        msgbox::MsgBox(QStringLiteral("Select from the list to edit and update"));
        return;
    }
    // A price or rate still refused in its box would be saved as its old
    // value while the box shows another.
    for (TextBox* box : {txtprice(0), txttax(0)}) {
        if (!checkedbox::refused(box))
            continue;
        msgbox::MsgBox(
            QStringLiteral("\"%1\" cannot be kept in %2. Correct it first. Nothing was "
                           "updated.")
                .arg(box->Text(), box == txtprice(0) ? QStringLiteral("Price") : QStringLiteral("Tax")),
            msgbox::Exclamation);
        return;
    }
    const qsizetype picked = pickedslot();
    if (picked < 0)
        return;
    QString message;   // the barcode refusal, or the fields changed elsewhere
    const Updated result = updatepicked(picked, message);
    const QString name = shown_.field[fName];
    switch (result) {
    case Updated::saved:
        edits_ = {};
        alertbigbox::notify(QStringLiteral("Updated"));
        clearboxes();
        List1->setListIndex(-1);
        List2->setListIndex(-1);
        return;
    case Updated::changed:
        // The file's version in the boxes, still picked, for the edit again.
        showitem(picked);
        List1->setList(List1->ListIndex(), mod::menuitemname.value(picked));
        msgbox::MsgBox(QStringLiteral("%1 was changed on another register meanwhile: %2. It is shown "
                                      "again as the items file holds it now; nothing was saved.")
                           .arg(name, message),
                       msgbox::Exclamation);
        return;
    case Updated::removed:
        droprow(List1->ListIndex());
        msgbox::MsgBox(QStringLiteral("%1 is no longer in the items file: another register removed "
                                      "it. Nothing was saved.")
                           .arg(name),
                       msgbox::Exclamation);
        return;
    case Updated::unreadable:
        msgbox::MsgBox(QStringLiteral("The items file could not be read. It is unchanged, and so "
                                      "are the items; the edits stay in the boxes to try again."),
                       msgbox::Exclamation);
        return;
    case Updated::unwritten:
        // The old file stands, and so do the items; the edits stay in the boxes.
        msgbox::MsgBox(QStringLiteral("The items file could not be written. It is unchanged, and "
                                      "so are the items; the edits stay in the boxes to try again."),
                       msgbox::Exclamation);
        return;
    case Updated::barcode:
        // The edits stay for another barcode.
        msgbox::MsgBox(message, msgbox::Exclamation);
        return;
    }
}

namespace {

// A field as the refusal names it to the manager.
QString fieldname(int f)
{
    static const char* const names[extraitems::itemfieldcount] = {
        "name", "price", "tax", "weight", "stock count", "stock tracking", "barcode", "category",
        "discount", "location", "colour"};
    return QString::fromLatin1(names[f]);
}

} // namespace

frmaddremoveitem::Updated frmaddremoveitem::updatepicked(qsizetype picked, QString& message)
{
    // Read, checked and written in one hold of the lock, so the line
    // changed is the line as it stands; no message is shown inside it.
    const datalock::Hold lock;
    std::optional<ItemsFile> file = readforchange();
    if (!file)
        return Updated::unreadable;
    const qsizetype line = file->lineof(picked);
    menuitemrecord item = itemAt(picked);
    if (file->exists && line < 0 && !unsaved(picked))
        return Updated::removed;
    auto typed = [&](int f) { return edits_[f] && *edits_[f] != shown_.field[f]; };
    if (file->exists && line >= 0) {
        // A count lowered by a sale is no change of the item, unless a
        // count typed here would be written over it.
        QStringList changed;
        for (int f = 0; f < itemfieldcount; ++f)
            if ((f != fStock || typed(f)) && item.field[f] != shown_.field[f])
                changed << fieldname(f);
        if (!changed.isEmpty()) {
            message = changed.join(QStringLiteral(", "));
            return Updated::changed;
        }
    }
    // Only the fields edited here change; the rest stay as the file holds
    // them (a count the other register's sales lowered included).
    for (int f = 0; f < itemfieldcount; ++f)
        if (typed(f))
            item.field[f] = *edits_[f];

    // Items added here that the file could not take go with the update.
    QList<qsizetype> unsavedslots;
    for (qsizetype s = mod::firstextraslot; s < mod::itemslotcount(); ++s)
        if (s != picked && unsaved(s))
            unsavedslots << s;

    // A scan rings the item its barcode names: an extra item must not take
    // a barcode another item holds.
    const menuitemrecord before = itemAt(picked);
    for (int f = 0; f < itemfieldcount; ++f)
        setItemField(picked, f, item.field[f]);
    auto putback = [&] {
        for (int f = 0; f < itemfieldcount; ++f)
            setItemField(picked, f, before.field[f]);
    };
    std::optional<SharedBarcode> shared = sharedbarcode(picked, picked + 1);
    for (qsizetype s : std::as_const(unsavedslots))
        if (!shared)
            shared = sharedbarcode(s, s + 1);
    if (shared) {
        message = barcodetaken(*shared);
        putback();
        return Updated::barcode;
    }

    bool written = false;
    if (!file->exists) {
        written = rewriteItemsFile();   // nothing on disk to keep
    } else {
        const QString text = formatItemLine(item);
        if (line >= 0) {
            file->lines[line] = text;
        } else {
            file->lines << text;
            file->lineslots << picked;
        }
        for (qsizetype s : std::as_const(unsavedslots)) {
            file->lines << formatItemLine(itemAt(s));
            file->lineslots << s;
        }
        written = writechange(*file, true);
    }
    if (!written) {
        putback();
        return Updated::unwritten;
    }
    return Updated::saved;
}

// ---------------------------------------------------------------- print and close

void frmaddremoveitem::Command1_Click()
{
    // The same label as the settings editor's. A register run without a
    // printer skips it without a word, as it skips every other print.
    barcodeprint::printbarcode(txtbarcode(0)->Text());
}

void frmaddremoveitem::Command2_Click()
{
    Form* screen = getform;
    unload();
    if (!screen)
        return;
    // Back to the screen even when it was hidden.
    screen->show();
    opener::idleon(screen);
    if (auto* s = qobject_cast<OrderScreen*>(screen))
        keyboard::focusTarget(s->txtprice);
}

// ---------------------------------------------------------------- keyboard

void frmaddremoveitem::cmddonoting_Click() { Frame5->setVisible(false); }

void frmaddremoveitem::cmdkeyletter_Click(int Index)
{
    if (Index != doneKey) {
        keyboard::press(cmdkeyletter, Index, keyboardtarget);
        return;
    }
    if (donebutton)
        donebutton->press();
    if (!isLoaded())
        return;
    Frame5->setVisible(false);
    DoEvents();
    if (!isLoaded())
        return;
    if (keyboardtarget)
        keyboardtarget->setFocusPolicy(Qt::ClickFocus);
    window()->setFocus();
    if (Frame5->isVisible())
        Frame5->setVisible(false);
}
