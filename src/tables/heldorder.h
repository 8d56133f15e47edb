#pragma once
// Held orders: the tickets parked under a table, call-in or online slot
// until they are paid. Each of the 138 slots has a file in data/,
// "opentablefile<slot>.txt": the sale record of the first hold, then one
// add-on record per later add, taken out when the order rung back is paid;
// an unpaid order stays held through the day close. The picker reads the
// files and keeps what they do not say in memory;
// these are the rules of the file, the slots' buttons and the printouts.
#include "order/salerecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace heldorder {

constexpr int slotCount = sales::tableslotcount;   // slots 0..137
constexpr int buttonCount = 132;   // slots 0..131 have a button
constexpr int slotsPerFrame = 33;
// Field 0 of an add-on record.
inline constexpr QStringView addOnDate = u"0/0/0000";

// The file of a slot, under data/.
QString slotFileName(int slot);

// The customer attached to a held order: the customer earns the points
// when the order is paid, not when it is held.
struct HeldCustomer {
    QString phone;             // empty: no customer
    QString name;
    QString points;            // the points shown when it was held
    bool nameonly = false;     // attached by "Add only Name/# to Receipt"
    bool empty() const { return phone.isEmpty(); }
};

// One slot's held order.
struct HeldOrder {
    QList<sales::TicketLine> lines;
    QString total = QStringLiteral("0.00");      // with tax
    QString tax = QStringLiteral("0.00");
    QString discount = QStringLiteral("0.00");   // the tickets' discount totals, summed
    QString orderNumber;                         // "mmddyyyyhhmmss" of the last hold or add
    QString ticketNumber;                        // given at the first hold, carried by each add
    HeldCustomer customer;
    bool empty() const { return lines.isEmpty(); }
};

// Fields a held order's records carry beyond a sale's: field 8 holds the
// ticket's discount total (the receipt's "Discount:"), which the lines
// alone cannot give (a percent discount is no line discount); fields 11 to
// 13 the attached customer's phone, name and points, as a sale's do, but
// kept exactly (textrules::storedField: a "," too); field 14 how the
// customer was attached ("nameonly" by "Add only Name/# to Receipt", empty
// otherwise, as in every record written before).
constexpr int discountField = 8;
constexpr int attachField = 14;
inline constexpr QStringView nameOnlyAttach = u"nameonly";
// The discount total as field 8 holds it: a plain number, "0" for none, so
// a record of this register is never without it.
QString discountFieldText(const QString& discount);
// Field 14 of a record holding this customer.
QString attachFieldText(const HeldCustomer& customer);

// A slot's order from its file's text. The first record gives the ticket
// rows before the tender's own rule row (the last rule row followed by the
// cashier row "!..."; without one, every element) and its total and tax
// (fields 3 and 4); every add-on record ("0/0/0000") gives all its
// elements, each adding its share as the ticket charges it
// (entryrules::lineShare: its tax and its amount with tax, each to cents). The records store rows trimmed: an employee row "!Ann"
// followed by its tip row "Ann[tip]" comes back as "  !Ann" and
// "  Ann[tip]", as the employee picker rang them. Each record adds its
// field 8 to the discount (a record without one, written by an older
// register, the sum of its lines' discounts) and, when it carries field 8,
// its customer (the newest record naming one wins; an older register had
// already credited the customer when it held the order). The numbers are
// those the register that held and added had given the order: the order
// number is field 1 of the last record (the newest hold or add, which the
// sale that pays the order keeps, and by which the kitchen knows what it
// has made), the ticket number field 6 of the first record that has one
// (given at the first hold, and carried by every add). An order without
// lines has neither.
HeldOrder restore(const QString& fileText);

// Adds a ticket to a held order: its lines with text, and its discount,
// tax and total to the order's.
void addTicket(HeldOrder& order, const QList<sales::TicketLine>& rows, const QString& total,
               double tax, const QString& discount);

// The add-on record of an add: one element per row
// (name:amount:quantity:stock:rate:discount:slot:), then "Cash:0", fields
// 3..5 "0", "0", "0.00" and the 21 tail fields, with the add's discount
// total in field 8 and its customer (if any) in fields 11 to 14; no line
// end. `number` is the add's receipt number (sales::choosereceiptnumber).
QString addOnLine(const QList<sales::TicketLine>& rows, const QString& number, const QStringList& tail,
                  const QString& discount, const HeldCustomer& customer);

// The order type a ring-back gives by the picker's mode word (empty: none).
QString orderTypeForMode(const QString& mode);

// ---------------------------------------------------------------- buttons

// The caption of a slot's button at design.
QString slotCaption(int slot);
// Where a slot's button sits: its frame (0 tables, 1 call-in, 2 online,
// 3 more tables) and its place in the frame, twips.
struct SlotPlace {
    int frame;
    int left, top, width, height;
};
SlotPlace slotPlace(int slot);

// ---------------------------------------------------------------- printouts

// One held line as the printouts read it.
struct PrintLine {
    QString text, quantity, amount;
};

// The bill's header: nine lines, centred by the printing.
QStringList billHeader(const QString& name, const QString& address, const QString& cityLine,
                       const QString& phone, const QDateTime& now, int slot,
                       const QString& orderNumber);
// The bill's body: an empty line, the lines with their amounts, "Tax:",
// "Total:", an empty line, "**NOT FINAL**" and the eight messages.
QStringList billBody(const QList<PrintLine>& lines, const QString& tax, const QString& total,
                     const QStringList& messages, int width);
// The kitchen copy's header: three lines and an empty one.
QStringList kitchenHeader(const QDateTime& now, int slot, const QString& orderNumber);
// The kitchen copy's body: an empty line, then the selected lines' texts
// only when some are selected, else every line with its quantity line.
QStringList kitchenBody(const QList<PrintLine>& lines, const QList<bool>& selected);

} // namespace heldorder
