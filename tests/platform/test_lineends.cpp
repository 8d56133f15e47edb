// Every reader of the register's files takes CR LF, LF and CR line ends
// alike, and the writers that follow a load write CR LF.
#include "core/moduletables.h"
#include "customers/customerfile.h"
#include "order/salerecord.h"
#include "platform/textfile.h"
#include "reports/dayclose.h"
#include "reports/sampleday.h"
#include "settings/extraitems.h"
#include "settings/settingsfile.h"
#include "staff/employeefile.h"
#include "support/rulesfixture.h"

namespace {

// A line end's bytes, with a label for SCOPED_TRACE.
struct LineEnd {
    const char* what;
    QByteArray end;
};
const LineEnd lineEnds[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};

// Takes the text by value and changes every CR LF to the given end. With CR LF itself the text
// comes back unchanged.
QByteArray withEnds(QByteArray crlfText, const QByteArray& end)
{
    return crlfText.replace("\r\n", end);
}

// What the loads put in the tables, to compare one line end with another.
struct Loaded {
    QStringList items, taxes, employees, customers;
    QString closeDate;
    int sales = 0;
    double cash = 0;

    // Compares every field, cash exactly: each load sums the same sales in the same order.
    bool operator==(const Loaded&) const = default;
};

// Lets gtest print counts rather than whole lists when two loads differ.
void PrintTo(const Loaded& l, std::ostream* os)
{
    *os << l.items.size() << " items, " << l.employees.size() << " employees, "
        << l.customers.size() << " customers, " << l.sales << " sales";
}

using LineEnds = RulesTest;

TEST_F(LineEnds, EveryReaderTakesEveryLineEndAndSavesWriteCrLf)
{
    const QByteArray settings = textfile::toAnsi(settingsfile::defaultsettingstext());
    const QByteArray employees = "1#Ann#day shift#0\r\n2#Bob#night#1\r\n";
    const QByteArray customers =
        "5551234#Ann Lee#12.00#3#+NL+back door#12/01/2026#1#0.01\r\n"
        "5559876#Bob Ray#40.00#9##12/02/2026#1#0.01\r\n";
    const QByteArray day = sampleday::text();
    const QByteArray extras = "Gift card~10.00~0~~~~~~~~\r\nBag~0.10~~~~~~~~~\r\n";

    // Writes all five files with one line end, runs each loader, and gathers what the tables then
    // hold.
    auto loadAll = [&](const QByteArray& end) {
        writeData("allsetting2.txt", withEnds(settings, end));
        writeData("employee.txt", withEnds(employees, end));
        writeData("customers.txt", withEnds(customers, end));
        writeData("mytodaydata.txt", withEnds(day, end));
        writeData("itemsdata.txt", withEnds(extras, end));
        Loaded l;
        settingsfile::loadSettingsFile();
        l.items = mod::menuitemname;
        l.taxes = mod::taxsettings;
        employeefile::loadEmployees();
        l.employees = mod::employeename;
        // Empty lines are skipped so that they add no customer.
        for (const QString& line : customerfile::readcustomerfile())
            if (!line.isEmpty())
                l.customers << customerfile::parsecustomerline(line).Name;
        const QString daytext = textfile::readAll(dataFile("mytodaydata.txt"));
        l.closeDate = dayclose::closeDate(daytext);
        sales::forEachSaleRecord(daytext, [&](const sales::salerecord& r) {
            ++l.sales;
            l.cash += r.cashpaid();
        });
        return l;
    };

    // The CR LF load is the reference. The checks below make sure it really loaded something, so
    // that equal results mean something.
    const Loaded expected = loadAll("\r\n");
    // The menu slots plus the two extra items, with "Bag" last.
    ASSERT_EQ(expected.items.size(), mod::menuslotcount + 2);
    ASSERT_EQ(expected.items.back(), "Bag");
    // At least three items are not blank.
    ASSERT_GT(expected.items.size() - expected.items.count(QString()), 2) << "the sample menu";
    ASSERT_EQ(expected.employees, QStringList({"", "Ann", "Bob"}));
    ASSERT_EQ(expected.customers, QStringList({"Ann Lee", "Bob Ray"}));
    ASSERT_EQ(expected.sales, 3);
    for (const LineEnd& e : lineEnds) {
        SCOPED_TRACE(e.what);
        EXPECT_EQ(loadAll(e.end), expected);

        // A save after such a load keeps every item and writes CR LF.
        ASSERT_TRUE(settingsfile::saveTablesOnly());
        const QByteArray saved = readData("allsetting2.txt");
        EXPECT_FALSE(saved.contains("\r\r")) << "no CR without its LF";
        // With no CR CR pair and as many LFs as CR LFs, every line end the save writes is CR LF.
        EXPECT_EQ(saved.count("\n"), saved.count("\r\n"));
        // Reading the saved file back must give the same items and taxes as the reference.
        settingsfile::loadSettingsFile();
        EXPECT_EQ(mod::menuitemname, expected.items);
        EXPECT_EQ(mod::taxsettings, expected.taxes);
    }
}

// An append after a last line that has no line end must first end that line, so the file becomes
// two lines, each ended by CR LF.
TEST_F(LineEnds, ASaleOrCustomerAfterAnUnendedLastLineStandsOnItsOwnLine)
{
    writeData("mytodaydata.txt", sampleday::cashSale);   // no CR LF after it
    ASSERT_TRUE(textfile::appendLine(dataFile("mytodaydata.txt"), QString::fromLatin1(sampleday::partPaidSale)));
    EXPECT_EQ(readData("mytodaydata.txt"), sampleday::cashSale + "\r\n" + sampleday::partPaidSale + "\r\n");

    // Finding both phones shows the appended customer was not joined onto Ann's unended line.
    writeData("customers.txt", "5551234#Ann Lee#12.00#3##12/01/2026#1#0.01");
    customerfile::customerrecord bob;
    bob.Phone = QStringLiteral("5559876");
    bob.Name = QStringLiteral("Bob Ray");
    ASSERT_TRUE(customerfile::appendcustomerline(bob));
    const QStringList lines = customerfile::readcustomerfile();
    EXPECT_GE(customerfile::findcustomerline(lines, QStringLiteral("5551234"), customerfile::byphone), 0);
    EXPECT_GE(customerfile::findcustomerline(lines, QStringLiteral("5559876"), customerfile::byphone), 0);
}

} // namespace
