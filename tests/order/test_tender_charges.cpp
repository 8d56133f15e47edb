// What the tender charges beyond the lines rung, on each of the four order
// screens: the gratuity, taken once per ticket as part of what is due, and
// the extra taxes, which split the tax the ticket was charged. Receipt,
// record and daily report agree with what was taken.
#include "order/salerecord.h"
#include "platform/textrules.h"
#include "reports/onedayreport.h"
#include "settings/grocerryandrestaredit.h"
#include "settings/settingsfile.h"
#include "support/orderfixture.h"

namespace {

template <class T>
class TenderCharges : public EveryTender<T> {
protected:
    // A price typed and rung by Enter.
    static void enter(OrderScreen& s, const QString& digits)
    {
        OrderTest::typePrice(s, digits);
        s.txtprice->typeKey(13);
    }

    static void press(OrderScreen& s, const char* name)
    {
        CommandButton* b = s.window()->findChild<CommandButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->press();
    }

    // A box's lines, whichever line ends it keeps.
    static QStringList boxlines(const QString& text)
    {
        QStringList lines = text.split(u'\n');
        for (QString& l : lines)
            if (l.endsWith(u'\r'))
                l.chop(1);
        return lines;
    }
    static QStringList receipt(OrderScreen& s) { return boxlines(s.txtreceipt->Text()); }

    // The full daily report, through the screen's "Report" button.
    static QStringList dailyreport(OrderScreen& s)
    {
        mod::askpasswordflag = "0";
        s.Command1->press();
        onedayreport& r = form<onedayreport>();
        const QStringList lines = boxlines(r.Text1->Text());
        r.unload();
        return lines;
    }

    static int elementsNamed(const sales::salerecord& r, QStringView name)
    {
        int n = 0;
        for (const sales::ticketelement& e : r.elements)
            n += e.itemname == name ? 1 : 0;
        return n;
    }
};
TYPED_TEST_SUITE(TenderCharges, Layouts);

// Gratuity 18 % over 20 on a 35.22 ticket: 6.34 is charged with it, so
// 41.56 is due. An amount that covered the ticket alone becomes a part
// payment; the rest is taken by the next tender, which adds no second
// gratuity, closing lines or stock count.
TYPED_TEST(TenderCharges, GratuityIsChargedOncePerTicket)
{
    this->settings([] {
        mod::optiontexts[mod::text::gratuity] = "18";
        mod::optiontexts[mod::text::gratuityover] = "20";
    });
    struct Case {
        const char* name;
        const char* button;
        const char* typed;       // the amount tendered, as digits
        const char* stilldue;    // after that tender; nullptr: the sale is complete
        const char* parts;       // the record's part payments
        const char* payment;     // its final payment
        const char* change;
    };
    const Case cases[] = {
        {"cash with change", "cmdcash", "5000", nullptr, "", "Cash:41.56", "8.44"},
        {"card above what is due", "cmdcredit", "5000", nullptr, "", "Credit:41.56", "0.00"},
        {"nothing typed", "cmdcash", "", nullptr, "", "Cash:41.56", "0.00"},
        {"cash covering the ticket, not the gratuity", "cmdcash", "4000", "1.56", "Cash:40.00~",
         "Cash:1.56", "0.00"},
        {"card covering the ticket, not the gratuity", "cmdcredit", "3600", "5.56", "Credit:36.00~",
         "Cash:5.56", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrderScreen& s = this->screen();
        s.Command3->press();
        this->writeData("mytodaydata.txt", "\r\n");
        // The stock save takes the count as it stands in the file, so the
        // case starts from 10 there too.
        mod::menuitemstock[35] = "10";
        ASSERT_TRUE(settingsfile::saveSettingsFile());

        // Fries 4.50 untaxed, and 28.71 with 2.01 tax: 35.22.
        this->press(s, "cmdsideorder(5)");
        this->enter(s, "2871");
        ASSERT_EQ(s.lbltotamountleft->Caption(), "35.22");

        this->tendered(s, QString::fromLatin1(c.typed));
        this->press(s, c.button);
        if (c.stilldue) {
            EXPECT_TRUE(this->saleLines().isEmpty()) << "a part payment records nothing yet";
            EXPECT_EQ(s.Label4->Caption(), "Total:");
            EXPECT_EQ(s.lbltotamountleft->Caption(), QString::fromLatin1(c.stilldue));
            EXPECT_EQ(s.lbltotholder->Caption(), "41.56");
            EXPECT_TRUE(ctl::enabled(s.cmdcash));
            s.cmdcash->press();
        }

        ASSERT_EQ(this->saleLines().size(), 1);
        const sales::salerecord r = sales::parsesalerecord(this->saleLines().value(0));
        EXPECT_EQ(r.totalwithtax(), u"41.56");
        EXPECT_EQ(r.taxtotal(), u"2.01");
        EXPECT_EQ(r.changedue().toString(), QString::fromLatin1(c.change));
        EXPECT_TRUE(r.ticketelements().startsWith(QString::fromLatin1(c.parts) + "Fries:"))
            << r.ticketelements().toString().toStdString();
        EXPECT_EQ(r.payment.text.toString(), QString::fromLatin1(c.payment));
        EXPECT_EQ(textrules::format00(r.cashpaid() + r.cardpaid()), "41.56");
        EXPECT_EQ(this->elementsNamed(r, u"18% Gratuity"), 1);
        EXPECT_EQ(this->elementsNamed(r, u"!default"), 1) << "the closing lines once";
        EXPECT_TRUE(r.ticketelements().contains(u"#18% Gratuity:6.34:::0.00:0.00::"));
        EXPECT_EQ(mod::menuitemstock[35], "9") << "the stock counted once";

        const QStringList body = this->receipt(s);
        EXPECT_TRUE(body.contains(pad("18% Gratuity", "6.34"))) << body.join('\n').toStdString();
        EXPECT_TRUE(body.contains(pad("Total:", "41.56")));
        EXPECT_TRUE(body.contains(pad("Change:", QString::fromLatin1(c.change))));
        EXPECT_EQ(s.lbltotamountleft->Caption(), QString::fromLatin1(c.change));

        // The tips the report books were taken, and the rest is the ticket.
        const QStringList report = this->dailyreport(s);
        EXPECT_TRUE(report.contains("Total Tips:\t6.34")) << report.join('\n').toStdString();
        EXPECT_TRUE(report.contains("Gross w/o Tip:\t35.22"));
        EXPECT_TRUE(report.contains("Total W/Tax:\t41.56"));
    }
}

// GST 0.05 and PST 0.03 make the main rate 0.08. A tax-free 1.00 item
// carries none of them; the two taxed lines' 0.72 is split 0.45 + 0.27.
// Two 1.06 lines are taxed 0.08 each: their 0.16 splits 0.10 + 0.06 by
// the rates (GST alone would round to 0.11, PST to 0.06). The day's
// split lines add up to its tax. The tax name stays as typed through the
// sales and the settings saves they make.
TYPED_TEST(TenderCharges, ExtraTaxesSplitTheTaxTaken)
{
    this->settings([] {
        mod::taxsettings[mod::tax::main] = "0.08";
        mod::taxsettings[mod::tax::extraname(0)] = "GST, fed";
        mod::taxsettings[mod::tax::extrarate(0)] = "0.05";
        mod::taxsettings[mod::tax::extraname(1)] = "PST";
        mod::taxsettings[mod::tax::extrarate(1)] = "0.03";
        OrderTest::item(32, "Pop", "1.00", "0");
        OrderTest::item(33, "Soup", "4.50");
        mod::menuitemstock[33] = "20";
        mod::menuitemtrackstock[33] = "1";
    });
    OrderScreen& s = this->screen();
    s.Command3->press();

    const struct {
        const char* name;
        std::function<void(OrderScreen&)> ring;
        const char* tax;
        const char* gst;
        const char* pst;
    } tickets[] = {
        {"a tax-free item and two taxed",
         [this](OrderScreen& s) {
             this->press(s, "cmdsideorder(2)");
             s.txtqnt->setText("2");
             this->press(s, "cmdsideorder(3)");
         },
         "0.72", "0.45", "0.27"},
        {"the tax charged is split, not the net",
         [this](OrderScreen& s) {
             this->enter(s, "106");
             this->enter(s, "106");
         },
         "0.16", "0.1", "0.06"},
    };
    for (const auto& sale : tickets) {
        SCOPED_TRACE(sale.name);
        s.Command3->press();
        sale.ring(s);
        s.cmdcash->press();

        const sales::salerecord r =
            sales::parsesalerecord(this->saleLines().value(this->saleLines().size() - 1));
        EXPECT_EQ(r.taxtotal().toString(), QString::fromLatin1(sale.tax));
        EXPECT_EQ(r.extrataxname(1), u"GST. fed");
        EXPECT_EQ(r.extrataxamount(1).toString(), QString::fromLatin1(sale.gst));
        EXPECT_EQ(r.extrataxname(2), u"PST");
        EXPECT_EQ(r.extrataxamount(2).toString(), QString::fromLatin1(sale.pst));
        const QStringList body = this->receipt(s);
        EXPECT_TRUE(body.contains(pad("GST. fed", textrules::format00(QString(sale.gst).toDouble()))))
            << body.join('\n').toStdString();
        EXPECT_TRUE(body.contains(pad("PST", textrules::format00(QString(sale.pst).toDouble()))));
        EXPECT_TRUE(body.contains(pad("Tot Tax:", QString::fromLatin1(sale.tax))));
    }
    EXPECT_EQ(mod::menuitemstock[33], "18") << "the tender saved the settings";

    const QStringList report = this->dailyreport(s);
    EXPECT_TRUE(report.contains("GST, fed\t0.55")) << report.join('\n').toStdString();
    EXPECT_TRUE(report.contains("PST\t0.33"));
    EXPECT_TRUE(report.contains("Total Tax:\t0.88"));

    // The editor reads the settings file afresh and shows the name as
    // typed; saved and read again, it stays.
    EXPECT_EQ(mod::taxsettings[mod::tax::extraname(0)], "GST, fed");
    grocerryandrestaredit& editor = form<grocerryandrestaredit>();
    if (editor.isLoaded())
        editor.unload();
    EXPECT_EQ(editor.txtmaintax(mod::tax::extraname(0))->Text(), "GST, fed");
    editor.Command1->press();
    editor.unload();
    EXPECT_EQ(editor.txtmaintax(mod::tax::extraname(0))->Text(), "GST, fed");
    EXPECT_EQ(mod::taxsettings[mod::tax::extraname(0)], "GST, fed");
}

} // namespace
