// "+", "-" and Delete Item on lines of any quantity, with and without a
// line discount: whatever the keys did, each line, its discount, the totals
// and the sale record are what ringing the lines left afresh gives.
#include "adjust/discoutnfrm.h"
#include "order/entryrules.h"
#include "order/salerecord.h"
#include "platform/msgbox.h"
#include "platform/textrules.h"
#include "settings/grocerryandrestaredit.h"
#include "support/orderfixture.h"
#include "tables/frmaddopenbig.h"

namespace {

// Soda 1.15 and Pasta 12.95 on the side-order grid, at the main rate.
template <class T> class QuantityKeys : public EveryTender<T> {
protected:
    void SetUp() override
    {
        EveryTender<T>::SetUp();
        this->settings([] {
            OrderTest::item(30, "Soda", "1.15");
            OrderTest::item(31, "Pasta", "1295");
        });
    }

    static void mainrate(const QString& rate)
    {
        form<grocerryandrestaredit>().txtmaintax(mod::tax::main)->setText(rate);
        Clock::advance(1000);
    }

    // Types into a box as the cashier does: a touch empties it first.
    void type(TextBox* box, const QString& text)
    {
        this->click(box);
        box->typeText(text);
    }

    // One line of an item button at a quantity and a line percent, typed.
    void ringitem(OrderScreen& s, int button, const QString& quantity, const QString& percent)
    {
        type(s.txtdiscount, percent);
        type(s.txtqnt, quantity);
        s.cmdsideorder(button)->press();
        type(s.txtdiscount, "0");
    }

    // What a user reads off the ticket and the totals.
    struct Seen {
        QList<QStringList> lines;   // name, amount, quantity, discount
        QString due, beforetax, discounts, tax;
        QString recordtotal, recordtax;
    };
    Seen seen(OrderScreen& s)
    {
        Seen v;
        for (const sales::TicketLine& l : s.ticketLines())
            v.lines.append({l.text, l.amount, l.quantity, l.discount});
        v.due = s.lbltotamountleft->Caption();
        v.beforetax = s.lbltotbeforetax->Caption();
        // The discounts box reads "" or "0.00" for none.
        v.discounts = textrules::format00(textrules::leadingNumber(s.txtdicountholder->Text()));
        v.tax = textrules::format00(s.taxholder);
        return v;
    }
    // Pays the ticket by Cash and reads fields 3 and 4 of its record.
    void pay(OrderScreen& s, Seen& v)
    {
        this->writeData("mytodaydata.txt", "\r\n");
        s.cmdcash->press();
        EXPECT_EQ(this->saleLines().size(), 1);
        const sales::salerecord r = sales::parsesalerecord(this->saleLines().value(0));
        v.recordtotal = r.totalwithtax().toString();
        v.recordtax = r.taxtotal().toString();
        s.Command3->press();
    }
};
TYPED_TEST_SUITE(QuantityKeys, Layouts);

TYPED_TEST(QuantityKeys, LinesAfterAnyKeysEqualAFreshRing)
{
    // Each sequence runs over every line of a ticket of six lines rung at
    // -3, -2, -1, 1, 2 and 3; "D" deletes every other line. A key that would bring
    // a line to 0 or across it is refused with the message, as "-" at 1 is.
    const QStringList quantities = {"-3", "-2", "-1", "1", "2", "3"};
    const char* sequences[] = {"+", "-", "++", "--", "+-", "-+", "+++-", "---+", "+D", "-+D"};
    OrderScreen& s = this->screen();
    for (const char* rate : {"0.0825", "0.13"}) {
        this->mainrate(QString::fromLatin1(rate));
        for (const char* percent : {"0", "10", "15", "12.5"}) {
            for (const char* seq : sequences) {
                SCOPED_TRACE(std::string(seq) + " at " + rate + ", " + percent + " %");
                s.Command3->press();
                for (int r = 0; r < quantities.size(); ++r)
                    this->ringitem(s, r % 2, quantities[r], QString::fromLatin1(percent));

                // The quantities a cashier expects; the lines deleted go.
                QStringList expected = quantities;
                QList<int> kept = {0, 1, 2, 3, 4, 5};
                for (int r = int(quantities.size()) - 1; r >= 0; --r) {
                    for (const char* k = seq; *k; ++k) {
                        if (*k == 'D') {
                            if (r % 2 == 0) {
                                s.List1->setListIndex(r);
                                s.Command39->press();
                                expected.removeAt(r);
                                kept.removeAt(r);
                            }
                            break;
                        }
                        s.List1->setListIndex(r);
                        msgbox::clearShown();
                        const int step = *k == '+' ? 1 : -1;
                        const double q = expected[r].toDouble();
                        const double next = q + step;
                        const bool refused = next == 0;
                        (step > 0 ? s.Command111 : s.Command110)->press();
                        if (refused) {
                            ASSERT_FALSE(msgbox::shown().empty());
                            EXPECT_EQ(msgbox::shown().back().text,
                                      "Select item from the list with QT>1 to increase/decrease "
                                      "value");
                        } else {
                            EXPECT_TRUE(msgbox::shown().empty());
                            expected[r] = QString::number(next);
                        }
                        EXPECT_TRUE(s.List1->ListIndex() == r) << "the line stays selected";
                    }
                }
                typename TestFixture::Seen keyed = this->seen(s);
                this->pay(s, keyed);

                for (int i = 0; i < expected.size(); ++i)
                    this->ringitem(s, kept[i] % 2, expected[i], QString::fromLatin1(percent));
                typename TestFixture::Seen fresh = this->seen(s);
                this->pay(s, fresh);

                EXPECT_EQ(keyed.lines, fresh.lines);
                EXPECT_EQ(keyed.due, fresh.due);
                EXPECT_EQ(keyed.beforetax, fresh.beforetax);
                EXPECT_EQ(keyed.discounts, fresh.discounts);
                EXPECT_EQ(keyed.tax, fresh.tax);
                EXPECT_EQ(keyed.recordtotal, fresh.recordtotal);
                EXPECT_EQ(keyed.recordtax, fresh.recordtax);
                EXPECT_EQ(keyed.recordtotal, keyed.due);
            }
        }
    }
}

// The two tickets of the report, by hand: a line of Soda taken back two,
// one up; Pasta at 15 %, four up and four down.
TYPED_TEST(QuantityKeys, HandWorkedTickets)
{
    OrderScreen& s = this->screen();
    this->mainrate("0.13");

    this->ringitem(s, 0, "-2", "0");
    s.List1->setListIndex(0);
    s.Command111->press();
    EXPECT_EQ(this->row(s, 0), (QStringList{"Soda", "-1.15", "-1", "0.13", "0.00", "30"}));
    EXPECT_EQ(s.lbltotamountleft->Caption(), "-1.30");

    s.Command3->press();
    this->ringitem(s, 1, "1", "15");
    s.List1->setListIndex(0);
    QStringList amounts, discounts;
    for (const char* k : {"+", "+", "+", "+", "-", "-", "-", "-"}) {
        (*k == '+' ? s.Command111 : s.Command110)->press();
        amounts << s.List3->List(0);
        discounts << s.lstdiscount->List(0);
    }
    EXPECT_EQ(amounts, (QStringList{"22.02", "33.02", "44.03", "55.04", "44.03", "33.02", "22.02", "11.01"}));
    // Each line and its discount make up its gross: 25.90 = 22.02 + 3.88.
    EXPECT_EQ(discounts, (QStringList{"3.88", "5.83", "7.77", "9.71", "7.77", "5.83", "3.88", "1.94"}));
    EXPECT_EQ(s.lbltotamountleft->Caption(), "12.44");
    EXPECT_EQ(s.txtdicountholder->Text(), "1.94");
    s.cmdcash->press();
    const sales::salerecord r = sales::parsesalerecord(this->saleLines().value(0));
    EXPECT_EQ(r.totalwithtax().toString(), "12.44");
    EXPECT_EQ(r.taxtotal().toString(), "1.43");
}

// "+" and "-" ring items again, and nothing else: on a coupon, a
// percentage and its rule, an employee's or tip line, the "Tips" line or
// the cashier's row they are refused with the message and the ticket, its
// totals and its record stay as they were (one more coupon would pay out).
TYPED_TEST(QuantityKeys, OnlyItemLinesTakeTheQuantityKeys)
{
    OrderScreen& s = this->screen();
    this->mainrate("0.0875");
    this->ringitem(s, 1, "1", "0");   // Pasta 12.95
    s.Command117->press();
    discoutnfrm& d = form<discoutnfrm>();
    d.Command7->press();   // 5.00
    d.Command2->press();   // "Add": a coupon of -5.00
    s.Command117->press();
    form<discoutnfrm>().Command12->press();   // 10 %: rule and discount
    s.Command107->press();                    // "Tips", typed in the price box
    s.txtprice->typeText("200");
    Clock::advance(250);
    s.txtprice->typeKey(13);
    // An employee's pair as a table's ring-back leaves it, and the
    // cashier's row as the tender leaves it.
    s.appendTicketLine({"  !Ana", "0.00", "1", "", "0", "0.00"});
    s.appendTicketLine({"  Ana[tip]", "3.49", "1", "", "0", "0.00"});
    s.appendTicketLine({"!default", "0", "", "", "", ""});
    const QStringList texts = {"Pasta",        "Coupon",  "---------------------------",
                               "10% Discount", "Tips",    "  !Ana",
                               "  Ana[tip]",   "!default"};
    ASSERT_EQ(s.ticketLineCount(), texts.size());
    for (int r = 0; r < texts.size(); ++r)
        ASSERT_EQ(s.ticketLine(r).text, texts[r]) << r;

    const typename TestFixture::Seen before = this->seen(s);
    for (int r = 1; r < texts.size(); ++r) {
        for (CommandButton* key : {s.Command111.get(), s.Command110.get()}) {
            SCOPED_TRACE(texts[r].toStdString() + " " + key->objectName().toStdString());
            s.List1->setListIndex(r);
            msgbox::clearShown();
            key->press();
            ASSERT_FALSE(msgbox::shown().empty());
            // The cashier's row has no quantity: "-" says so as it always did.
            if (!s.ticketLine(r).quantity.isEmpty()) {
                EXPECT_EQ(msgbox::shown().back().text,
                          "Select item from the list with price to increase/decrease value");
            }
            const typename TestFixture::Seen after = this->seen(s);
            EXPECT_EQ(after.lines, before.lines);
            EXPECT_EQ(after.due, before.due);
            EXPECT_EQ(after.discounts, before.discounts);
            EXPECT_EQ(after.tax, before.tax);
        }
    }
    // The item itself still goes up.
    s.List1->setListIndex(0);
    msgbox::clearShown();
    s.Command111->press();
    EXPECT_TRUE(msgbox::shown().empty());
    EXPECT_EQ(s.ticketLine(0).quantity, "2");
    EXPECT_EQ(s.ticketLine(0).amount, "25.90");
}

// A line of a menu item held on a table and rung back after a restart is
// rung again by "+" and "-" at the item's own price, as a fresh ring of the
// new quantity is: whether the menu keeps the price as cents digits or as
// a decimal, at fractional and negative quantities, with and without a
// percent.
class HeldQuantityKeys : public TenderTest {
protected:
    void SetUp() override
    {
        TenderTest::SetUp();
        settings([] {
            mod::taxsettings[mod::tax::main] = "0.0875";
            item(31, "Chai", "799");
        });
    }

    // The line of slot 31 rung at a quantity and percent, as the cashier
    // types them; what the ticket then shows of it.
    static sales::TicketLine ringchai(OrderScreen& s, const QString& quantity, const QString& percent)
    {
        s.txtdiscount->setText(percent);
        s.txtqnt->setText(quantity);
        s.cmdsideorder(1)->press();
        s.txtdiscount->setText("0");
        return s.ticketLine(s.ticketLineCount() - 1);
    }
};

TEST_F(HeldQuantityKeys, APriceRungBackRingsAsTheMenuDoes)
{
    const struct {
        const char* stored;
        const char* quantity;
        const char* percent;
    } cases[] = {
        {"799", "0.5", "20"},  {"799", "-0.5", "20"}, {"799", "-2", "0"},  {"799", "2.5", "33"},
        {"7.99", "0.5", "20"}, {"7.99", "-3", "15"},  {"6.5", "0.5", "0"}, {"6.5", "-0.5", "33"},
        {"1295", "1.5", "12"}, {"333", "-1.5", "20"},
    };
    OrderScreen& s = screen();
    frmaddopenbig& p = form<frmaddopenbig>();
    // A table each time: a ticket dropped after a ring-back leaves its
    // table held.
    int table = 20;
    for (const auto& c : cases) {
        for (int step : {1, -1}) {
            SCOPED_TRACE(std::string(c.stored) + " x " + c.quantity + " at " + c.percent + " %, " +
                         (step > 0 ? "+" : "-"));
            mod::menuitemprice[31] = QString::fromLatin1(c.stored);
            const std::optional<QString> next =
                entryrules::steppedquantity(QString::fromLatin1(c.quantity), step);
            if (!next)
                continue;
            s.Command3->press();
            const sales::TicketLine fresh = ringchai(s, *next, QString::fromLatin1(c.percent));
            const QString freshdue = s.lbltotamountleft->Caption();
            s.Command3->press();

            ++table;
            ringchai(s, QString::fromLatin1(c.quantity), QString::fromLatin1(c.percent));
            s.Command103->press();
            p.Command8->press();
            p.Command1(table)->press();
            p.Command5->press();
            ASSERT_EQ(s.ticketLineCount(), 0);
            // A restart: the table comes back from its file.
            p.Command2->press();
            ASSERT_TRUE(p.unload());
            s.Command103->press();
            p.Command8->press();
            p.Command1(table)->press();
            p.Command6->press();
            ASSERT_EQ(s.ticketLineCount(), 1);

            s.List1->setListIndex(0);
            (step > 0 ? s.Command111 : s.Command110)->press();
            const sales::TicketLine keyed = s.ticketLine(0);
            EXPECT_EQ(keyed.amount, fresh.amount);
            EXPECT_EQ(keyed.discount, fresh.discount);
            EXPECT_EQ(keyed.quantity, fresh.quantity);
            EXPECT_EQ(s.lbltotamountleft->Caption(), freshdue);
            p.Command2->press();
            ASSERT_TRUE(p.unload());
        }
    }
}

}   // namespace
