// The ticket's money whatever way its lines came and went: after any mix of
// rings and edits the totals are what ringing the lines left would give,
// and the sale records the total shown; the amount before tax follows every
// ring path; prices and amounts the register cannot ring right are refused.
#include "order/salerecord.h"
#include "platform/clock.h"
#include "platform/textrules.h"
#include "settings/grocerryandrestaredit.h"
#include "support/orderfixture.h"

#include <functional>

namespace {

using namespace ringsteps;

Step add(const QString& digits) { return press("btnadd", digits); }

// An item button of the side-order grid: slot 30 + i.
Step item(int i)
{
    return [i](OrderScreen& s) { s.cmdsideorder(i)->press(); };
}

// A scanner types the code and Enter at once.
Step scan(const QString& code)
{
    return [code](OrderScreen& s) {
        s.txtprice->typeText(code);
        s.txtprice->typeKey(13);
    };
}

// A touch on a ticket row, then a button.
Step onrow(int row, const char* name)
{
    return [row, name](OrderScreen& s) {
        s.List1->setListIndex(row);
        press(name)(s);
    };
}
Step plus(int row) { return onrow(row, "Command111"); }
Step minus(int row) { return onrow(row, "Command110"); }
Step del(int row) { return onrow(row, "Command39"); }

// The percent of the next line.
Step percent(const QString& p)
{
    return [p](OrderScreen& s) { s.txtdiscount->setText(p); };
}

// Whole cents, halves away from zero, of n / 10000.
qint64 roundedCents(qint64 n)
{
    const qint64 m = n < 0 ? -n : n;
    const qint64 r = (m + 5000) / 10000;
    return n < 0 ? -r : r;
}

QString cents(qint64 c)
{
    const qint64 m = c < 0 ? -c : c;
    return QString::asprintf("%s%lld.%02lld", c < 0 ? "-" : "", m / 100, m % 100);
}

// What ringing the ticket's lines afresh gives, worked out in whole cents
// and ten-thousandths of a rate: each line's tax and its amount with tax
// rounded to cents, the amount before tax of the lines not below zero.
struct Fresh {
    QString due, tax, beforetax;
};
Fresh freshring(OrderScreen& s)
{
    qint64 due = 0, tax = 0, beforetax = 0;
    for (const sales::TicketLine& l : s.ticketLines()) {
        const double a = l.amount.toDouble() * 100;
        const qint64 amount = qRound64(a);
        EXPECT_NEAR(a, double(amount), 1e-6) << "whole cents: " << l.amount.toStdString();
        const qint64 rate = qRound64(l.taxrate.toDouble() * 10000);
        tax += roundedCents(amount * rate);
        due += roundedCents(amount * (10000 + rate));
        if (amount >= 0)
            beforetax += amount;
    }
    return {cents(due), cents(tax), cents(beforetax)};
}

// Burger 4.73 (scanned as 4242) and Soda 2.00 at the main rate, Salad 8.99
// at 0.05 of its own; Fries 4.50 untaxed on button 5.
template <class T>
class TicketMoney : public EveryTender<T> {
protected:
    void SetUp() override
    {
        EveryTender<T>::SetUp();
        this->settings([] {
            OrderTest::item(30, "Burger", "473", "", "4242");
            OrderTest::item(31, "Soda", "2.00");
            OrderTest::item(32, "Salad", "8.99", "0.05");
        });
    }

    // The main rate from now on, typed into the settings editor's field,
    // which the screen reads every second.
    static void mainrate(const QString& rate)
    {
        form<grocerryandrestaredit>().txtmaintax(mod::tax::main)->setText(rate);
        Clock::advance(1000);
    }
};
TYPED_TEST_SUITE(TicketMoney, Layouts);

TYPED_TEST(TicketMoney, EditsTakeOffWhatRingingPutOnAndTheRecordTakesTheTotalShown)
{
    struct Case {
        const char* name;
        QList<Step> steps;
        const char* at7;   // the total at 0.07, as a hand sum gives it
    };
    const Case cases[] = {
        {"a line rung by Add and deleted", {add("1450"), item(1), del(0)}, "2.14"},
        {"three pairs of + and - on one line",
         {add("1450"), item(1), plus(0), minus(0), plus(0), minus(0), plus(0), minus(0)}, "17.66"},
        {"Enter, buttons, a scan and Add, edited in between",
         {enter("333"), item(0), scan("4242"), add("999"), plus(1), del(0), enter("125"), minus(0),
          item(2), item(5), del(3), plus(2)},
         "32.37"},
        {"a discounted line made bigger and smaller",
         {percent("15"), enter("1999"), percent("0"), add("1"), plus(0), plus(0), minus(0), del(1)},
         "36.36"},
        {"lines whose tax ends in half a cent, deleted and changed",
         {enter("50"), enter("250"), add("200"), add("600"), item(2), del(0), plus(0), del(1),
          plus(2), minus(2)},
         "21.21"},
        {"every line deleted but one",
         {item(5), enter("1000"), item(0), del(0), del(1)}, "10.70"},
    };
    OrderScreen& s = this->screen();
    for (const char* rate : {"0.07", "0.0825"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + rate);
            this->mainrate(QString::fromLatin1(rate));
            s.Command3->press();
            this->writeData("mytodaydata.txt", "\r\n");
            for (const Step& step : c.steps)
                step(s);
            ASSERT_GT(s.ticketLineCount(), 0);
            EXPECT_TRUE(this->rows(s.lsttaxholder).contains(QString::fromLatin1(rate)));
            EXPECT_TRUE(this->messages().isEmpty()) << this->messages().join('|').toStdString();

            const Fresh fresh = freshring(s);
            if (QLatin1String(rate) == QLatin1String("0.07")) {
                EXPECT_EQ(fresh.due, QString::fromLatin1(c.at7));
            }
            EXPECT_EQ(s.lbltotamountleft->Caption(), fresh.due);
            EXPECT_EQ(s.lbltotholder->Caption(), fresh.due);
            EXPECT_EQ(textrules::format00(s.taxholder), fresh.tax);
            EXPECT_DOUBLE_EQ(s.taxholder, fresh.tax.toDouble()) << "kept to the cent";
            EXPECT_EQ(s.lbltotbeforetax->Caption(), fresh.beforetax);

            s.cmdcash->press();
            ASSERT_EQ(this->saleLines().size(), 1);
            const sales::salerecord r = sales::parsesalerecord(this->saleLines().value(0));
            EXPECT_EQ(r.totalwithtax().toString(), fresh.due);
        }
    }
}

// "B/Tax:" sums the lines rung so far, discount lines left out, however
// each line came.
TYPED_TEST(TicketMoney, AmountBeforeTaxFollowsEveryRingPath)
{
    struct Case {
        const char* way;
        Step step;
        const char* beforetax;
    };
    const Case cases[] = {
        {"item button", item(0), "4.73"},
        {"Enter", enter("200"), "6.73"},
        {"Enter", enter("200"), "8.73"},
        {"Enter", enter("200"), "10.73"},
        {"scan", scan("4242"), "15.46"},
        {"Add", add("100"), "16.46"},
        {"Add beside the keypad", press("btnadd2", "100"), "17.46"},
        {"No Tax", press("cmdnotax", "100"), "18.46"},
        {"Add2", press("Command106", "100"), "19.46"},
        {"a line's own discount", [](OrderScreen& s) {
             s.txtdiscount->setText("50");
             enter("1000")(s);
             s.txtdiscount->setText("0");
         }, "24.46"},
        {"a name typed in the name box", [](OrderScreen& s) {
             s.txtitemname->setText("Soda");
             s.txtitemname->typeKey(13);
         }, "26.46"},
        {"Delete Item", del(1), "24.46"},
        {"+", plus(0), "29.19"},
        {"-", minus(0), "24.46"},
    };
    OrderScreen& s = this->screen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        c.step(s);
        EXPECT_EQ(s.lbltotbeforetax->Caption(), QString::fromLatin1(c.beforetax));
        EXPECT_EQ(s.lbltotbeforetax->Caption(), freshring(s).beforetax);
    }
    EXPECT_TRUE(this->messages().isEmpty()) << this->messages().join('|').toStdString();
}

// A price or amount longer than the register writes would lose its last
// digits in the record: it is refused, and the ticket stays as it was.
TYPED_TEST(TicketMoney, PricesAndAmountsLongerThanTheRegisterHoldsAreRefused)
{
    OrderScreen& s = this->screen();
    this->mainrate("0");
    struct Case {
        QString digits;
        bool taken;
    };
    const Case cases[] = {
        {"999999999999999", true},   // 15 digits: 9999999999999.99
        {"1234567890123456", false},
        {"12345678901234567890", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits.toStdString());
        s.Command3->press();
        msgbox::clearShown();
        this->typePrice(s, c.digits);
        s.btnadd->press();
        if (c.taken) {
            EXPECT_EQ(s.List3->List(0), QString(c.digits).insert(c.digits.size() - 2, u'.'));
            EXPECT_TRUE(this->messages().isEmpty());
            continue;
        }
        EXPECT_EQ(s.ticketLineCount(), 0);
        EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");
        EXPECT_TRUE(s.Text1->Text().isEmpty()) << "typed again";
        EXPECT_EQ(this->messages(),
                  QStringList{"The price " + QString(c.digits).insert(c.digits.size() - 2, u'.')
                              + " is too long: a price can have at most 15 digits."});
    }

    // The amount tendered: refused before anything of the sale happens.
    s.Command3->press();
    enter("500")(s);
    msgbox::clearShown();
    this->tendered(s, "12345678901234567890");
    s.cmdcash->press();
    EXPECT_EQ(this->messages(),
              QStringList{"The amount 123456789012345678.90 is too long: an amount can have at most "
                          "15 digits."});
    EXPECT_EQ(this->saleLines().size(), 0);
    EXPECT_EQ(s.ticketLineCount(), 1);
    EXPECT_EQ(s.lbltotamountleft->Caption(), "5.00");
    EXPECT_EQ(s.Label4->Caption(), "Total:");
    this->tendered(s, "1000");
    s.cmdcash->press();
    ASSERT_EQ(this->saleLines().size(), 1);
    EXPECT_EQ(sales::parsesalerecord(this->saleLines().value(0)).totalwithtax().toString(), "5.00");
}

// Menu prices as a settings file may hold them: the forms the editor
// stores ring; any other rings nothing and names the item.
template <class T>
class MenuPrices : public EveryScreen<T> {};
TYPED_TEST_SUITE(MenuPrices, Layouts);

TYPED_TEST(MenuPrices, AStoredPriceRingsOnlyWhenItIsAPrice)
{
    struct Case {
        const char* price;
        const char* amount;   // the line's amount; null: nothing rung
    };
    const Case cases[] = {
        {"450", "4.50"}, {"4.50", "4.50"}, {"725", "7.25"}, {"6.5", "6.5"}, {"6.", "6.00"},
        {"1e5", nullptr}, {"-5", nullptr}, {"abc", nullptr}, {"3.999", nullptr}, {"+5", nullptr},
    };
    this->writeSettings([&](QStringList&) {
        for (int i = 0; i < int(std::size(cases)); ++i)
            OrderTest::item(30 + i, QStringLiteral("Item %1").arg(i), QString::fromLatin1(cases[i].price));
    });
    OrderScreen& s = this->screen();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.price);
        s.Command3->press();
        msgbox::clearShown();
        s.cmdsideorder(i)->press();
        if (c.amount) {
            EXPECT_EQ(this->rows(s.List3), QStringList{QString::fromLatin1(c.amount)});
            EXPECT_TRUE(msgbox::shown().empty());
            continue;
        }
        EXPECT_EQ(s.ticketLineCount(), 0);
        EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");
        EXPECT_TRUE(s.txtprice->Text().isEmpty());
        ASSERT_EQ(msgbox::shown().size(), 1u);
        EXPECT_EQ(msgbox::shown().back().text,
                  QStringLiteral("Item %1 was not added: its price in the menu, \"%2\", is not a price. "
                                 "Correct the price in the menu editor.")
                      .arg(i)
                      .arg(QString::fromLatin1(c.price)));
    }

    // A scanned code of an item with a bad price: nothing rung, the code
    // does not stay in the price box.
    s.Command3->press();
    mod::menuitembarcode[35] = "777";
    s.txtprice->typeText("777");
    s.txtprice->typeKey(13);
    EXPECT_EQ(s.ticketLineCount(), 0);
    EXPECT_TRUE(s.txtprice->Text().isEmpty());
}

// Tax rates as a settings file may hold them: a plain decimal from 0 to
// below 1 rings at that rate (an empty one at the main tax); any other rings
// nothing, by button, scan or the Add2 button, and names the item.
TYPED_TEST(MenuPrices, AStoredRateRingsOnlyWhenItIsARate)
{
    struct Case {
        const char* tax;
        const char* rate;   // the line's rate; null: nothing rung
        const char* due;
    };
    const Case cases[] = {
        {"", "0.07", "21.40"},     {"0", "0", "20.00"},        {"0.0825", "0.0825", "21.65"},
        {"0.13", "0.13", "22.60"}, {"-0.5", nullptr, nullptr}, {"0,06", nullptr, nullptr},
        {"abc", nullptr, nullptr}, {"1e-1", nullptr, nullptr}, {"+0.1", nullptr, nullptr},
        {"1", nullptr, nullptr},   {"7", nullptr, nullptr},    {"0.9999", "0.9999", "40.00"},
    };
    this->writeSettings([&](QStringList&) {
        for (int i = 0; i < int(std::size(cases)); ++i)
            OrderTest::item(30 + i, QStringLiteral("Item %1").arg(i), "20.00",
                            QString::fromLatin1(cases[i].tax), QStringLiteral("9000%1").arg(i));
    });
    OrderScreen& s = this->screen();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.tax);
        for (const bool scanned : {false, true}) {
            s.Command3->press();
            msgbox::clearShown();
            if (scanned) {
                s.txtprice->typeText(QStringLiteral("9000%1").arg(i));
                s.txtprice->typeKey(13);
            } else {
                s.cmdsideorder(i)->press();
            }
            if (c.rate) {
                ASSERT_EQ(s.ticketLineCount(), 1);
                EXPECT_EQ(this->row(s, 0)[3], c.rate);
                EXPECT_EQ(s.lbltotamountleft->Caption(), c.due);
                EXPECT_TRUE(msgbox::shown().empty());
                continue;
            }
            EXPECT_EQ(s.ticketLineCount(), 0);
            EXPECT_EQ(s.lbltotamountleft->Caption(), "0.00");
            EXPECT_TRUE(s.txtprice->Text().isEmpty());
            EXPECT_EQ(this->messages(),
                      QStringList{QStringLiteral("Nothing was added: the tax rate of Item %1 in the "
                                                 "menu, \"%2\", is not a rate. Correct the tax in "
                                                 "the menu editor.")
                                      .arg(i)
                                      .arg(QString::fromLatin1(c.tax))});
        }
    }
}

} // namespace
