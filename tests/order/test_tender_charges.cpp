// What the tender charges beyond the lines rung, on each of the four order
// screens: the extra taxes, which split the tax the ticket was charged.
// Receipt, record and daily report agree with what was taken.
#include "order/salerecord.h"
#include "platform/textrules.h"
#include "reports/onedayreport.h"
#include "settings/grocerryandrestaredit.h"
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

// GST 0.05 and PST 0.03 make the main rate 0.08. A tax-free 1.00 item
// carries none of them; the two taxed lines' 0.72 is split 0.45 + 0.27.
// Two 1.06 lines are taxed 0.08 each: 0.11 GST leaves PST 0.05. The day's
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
        {"the last takes the rounding rest",
         [this](OrderScreen& s) {
             this->enter(s, "106");
             this->enter(s, "106");
         },
         "0.16", "0.11", "0.05"},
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
        EXPECT_TRUE(body.contains(pad("GST. fed", QString::fromLatin1(sale.gst))))
            << body.join('\n').toStdString();
        EXPECT_TRUE(body.contains(pad("PST", QString::fromLatin1(sale.pst))));
        EXPECT_TRUE(body.contains(pad("Tot Tax:", QString::fromLatin1(sale.tax))));
    }
    EXPECT_EQ(mod::menuitemstock[33], "18") << "the tender saved the settings";

    const QStringList report = this->dailyreport(s);
    EXPECT_TRUE(report.contains("GST, fed\t0.56")) << report.join('\n').toStdString();
    EXPECT_TRUE(report.contains("PST\t0.32"));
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
