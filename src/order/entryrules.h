#pragma once
// The rules of the order screen's entry boxes, free of any window.
#include <QString>
#include <optional>

namespace entryrules {

// The price box holds typed digits as cents; the amount box beside it shows
// them with the decimal point: "5" -> "0.05", "12" -> "0.12", "725" ->
// "7.25". A text that already holds a point comes out with a doubled point
// ("6.55" -> "6..55"), which the amount box's own rule turns back.
QString impliedDecimals(const QString& priceBox);

// Whether a key typed into the price box may reach it: Backspace always;
// any other key only when the box's text followed by it still reads as a
// number (a trailing Enter does not spoil it).
bool priceKeyPasses(const QString& priceBox, int keyAscii);

// The fraction of the line amount a discount box takes off: the percent
// rounded to a whole number, divided by 100, kept within 0 and 1 (a
// discount never raises a price, and never takes more than the price).
// Nothing when the box does not hold a number.
std::optional<double> discountFraction(const QString& discountBox);

// Whether a stock box marks its item sold out: its text is exactly "0" or
// starts with a number below zero. "0.0", " 0", "00", "" and words do not.
bool soldout(const QString& stockText);

// The tax rate a line of an item is rung at, from the item's tax field:
// "0" no tax, a number its own rate, and an empty field (or one that is no
// number) the rate already in force.
double itemtaxrate(const QString& taxField, double rateInForce);

// How a line was rung: the price box and the discount box as the add read
// them. Rung again at another quantity they give what a fresh ring of the
// item at that quantity gives, whatever the quantity's sign.
struct LineRing {
    QString price;
    QString discount;
};

// The quantity a quantity key leaves on a line: one more or one less. A
// key never brings a line to 0 nor takes it across 0 (a line sold does not
// turn into a line taken back, nor the other way round); nothing then, and
// the key is refused. A quantity that is no number steps from 0.
std::optional<QString> steppedquantity(const QString& quantity, int step);

// The ring that gives a kept line back as it was: rung at its quantity it
// gives the line's amount and discount exactly, whatever the quantity's
// sign or fraction. The item's own price, when it gives the line back, is
// the one taken (a rounded fraction can be given back by more than one).
// A line that no price and whole percent give back is rung without a
// discount at its amount over its quantity. The item's price is read as
// the price box reads it when the menu rings the item: cents digits ("799"
// is 7.99) or a decimal ("6.5").
LineRing ringback(const QString& amount, const QString& quantity, const QString& discountAmount,
                  const std::optional<QString>& itemprice = std::nullopt);

// The amount the price box rings for its text: cents digits get their
// point ("799" 7.99), a decimal stays as it is ("6.5").
QString priceboxamount(const QString& priceBox);

// Whether the quantity keys may ring a line again at another quantity:
// only an item, rung from the menu, a scan or the price box. A rule line,
// an employee's line or tip line, a line at a price below nothing (a
// coupon, a discount, points spent) and an information row such as the
// cashier's (no quantity) are no items: one more of them would change
// what is owed without anything sold.
bool quantitykeyapplies(const QString& text, const QString& amount, const QString& quantity,
                        const QString& menuslot);

// The entry boxes that ring a ticket line again at a new quantity.
struct Requantity {
    QString price;      // the unit price before the discount
    QString discount;   // the discount box, "0" without a discount
    QString quantity;   // the new quantity
};
// The line as the ticket holds it: its amount (discount already taken
// off), quantity, rate and discount amount, and the ring it was added with.
// The ring is taken when ringing it again at the line's quantity still
// gives the line's amount and discount; a line written since by other
// means (or none kept) is rung from its gross, the amount with the
// discount, over its quantity, at the whole percent the discount was of it.
Requantity requantity(const QString& amount, const QString& quantity, const QString& discountAmount,
                      const std::optional<LineRing>& ring, const QString& newquantity);

// What the entry boxes and the running totals hold when a line is added.
struct LineEntry {
    QString price;           // the price box, the amount with its point
    QString quantity;        // the quantity box
    QString discount;        // the discount box, a percent
    double taxRate = 0;      // the rate in force for the line
    double taxTotal = 0;     // the ticket's tax so far
    QString total;           // what is due so far, as its label shows it
    QString discountTotal;   // the ticket's discounts so far, as their box shows them
};

// The money of the added line and the totals it leaves.
struct LineMoney {
    QString quantity;      // as typed; "1" when the box holds no number or 0
    QString amount;        // price times quantity less the discount
    QString taxrate;       // the rate as a plain number
    // What the discount took off, "0.00" form: the gross less the amount,
    // so that the line and its discount add up to price times quantity.
    QString discount;
    double taxTotal = 0;   // tax so far plus the line's, rounded to cents
    // What is due with the line and its tax, rounded to cents; nothing when
    // the total so far is no number (the label is then left as it is).
    std::optional<QString> total;
    // The discounts with the line's; nothing when the line took none by a
    // number (the box is then left as it is).
    std::optional<QString> discountTotal;
};

// The price box empties itself on "0", so an amount that comes to "0" on
// the way reads as empty. A discount box of "0" leaves the amount as it was
// written; any other text, a number or not, writes it in "0.00" form.
// The totals take the line's share (lineShare of its amount and rate).
LineMoney lineMoney(const LineEntry& entry);

// What one ticket line puts on the running totals: its tax, and its amount
// with that tax, each rounded to cents on its own. Read from the line's
// amount and rate texts as the ticket keeps them, so that taking the line
// off takes back exactly what adding it put on, whatever came between.
struct LineShare {
    double tax = 0;
    double due = 0;
};
LineShare lineShare(const QString& amount, const QString& taxrate);

// The totals once a line leaves the ticket: its share and its discount come
// off again. A due text that is no number stays as it is (nothing).
struct LineRemoval {
    double taxTotal = 0;
    std::optional<QString> total;
    QString discountTotal;
};
LineRemoval lineRemoved(const QString& amount, const QString& taxrate, const QString& discount,
                        double taxTotal, const QString& total, const QString& discountTotal);

// The most digits a money text may have: the register writes its figures
// with 15 significant digits, so a longer text would lose its last ones.
inline constexpr int moneydigits = 15;

// Whether a price or amount text is held exactly: a plain decimal, sign
// allowed, of at most `moneydigits` digits. False for text that is no
// plain decimal at all.
bool heldexactly(const QString& text);
// A number, but one the register cannot hold exactly ("1234567890123456.78"):
// a typed price or amount that is refused.
bool toolong(const QString& text);

// A menu price as the settings keep it and the menu rings it: digits that
// mean cents ("725" rings 7.25) or a decimal with at most two decimals
// ("6.55", "6.5", "6."), no sign, no exponent, no letters, held exactly.
// An empty text is an item without a price and passes.
bool menupricevalid(const QString& price);

// What a window says when it refuses a price text.
QString notaprice(const QString& text);

// What a menu price puts into the price box: the price as stored, with a
// trailing point completed ("6." rings 6.00, not 0.60); nothing when the
// price is not valid.
std::optional<QString> menupricetext(const QString& price);

// A typed amount that must be above nothing (a discount): a plain decimal
// above 0 with at most two decimals, held exactly; nothing otherwise.
std::optional<double> positiveamount(const QString& text);

// A tax rate as the settings and the items keep it: a plain decimal from 0
// up to, not including, 1 ("0", "0.07", "0.0825", "0." and ".5" too),
// digits and one point only, held exactly. An empty text passes: an item
// without a rate of its own takes the main tax, and an extra tax without a
// rate is not used.
bool taxratevalid(const QString& rate);

// What a window says when it refuses a tax rate text.
QString notarate(const QString& text);

} // namespace entryrules
