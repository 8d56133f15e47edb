/*
 * Reads and appends the vendor list and the expense file. A vendor record is name#info and an
 * expense record is date#stamp#vendor#amount. ensurefile creates a missing file holding one CR LF
 * line. addvendor checks the file for the name and appends the record while it holds one
 * datalock::Hold.
 */
#include "vendors/vendorfile.h"

#include "platform/datalock.h"
#include "platform/textfile.h"
#include "platform/textrules.h"

namespace vendors {

namespace {
const QString crlf = QStringLiteral("\r\n");
}

QString venderspath() { return textfile::dataPath(QStringLiteral("venders.txt")); }
QString expensepath() { return textfile::dataPath(QStringLiteral("expense.txt")); }

bool ensurefile(const QString& path)
{
    // The file is checked once without the lock, then again under it. Another register may create
    // the file between the two checks, and replacing it then would drop the lines it already
    // wrote.
    if (textfile::exists(path))
        return true;
    const datalock::Hold lock;
    if (textfile::exists(path))
        return true;
    textfile::ensureDataFolder();
    // The new file holds one empty line, which readvendors skips.
    return textfile::replaceAll(path, crlf);
}

VendorList readvendors(bool* ok)
{
    VendorList v;
    const QString text = textfile::readAll(venderspath(), ok);
    textfile::forEachLine(text, [&](QStringView line) {
        // Empty lines give no vendor, such as the single one in a new file.
        if (line.isEmpty())
            return;
        v.vendortext += line.toString() + crlf;
        // The name is the text before the first "#", or the whole line when there is none:
        // "Acme#555-1234" gives "Acme".
        v.names << line.left(line.indexOf(u'#') < 0 ? line.size() : line.indexOf(u'#')).toString();
    });
    return v;
}

QString vendorname(const QString& typed) { return textrules::fieldsafe(typed, u"#", {}, u" "); }

QString joininfo(const QString& text) { return textrules::fieldsafe(text, {}, {}, u"#"); }

QString vendorline(const QString& name, const QString& joinedinfo)
{
    return name + u'#' + joinedinfo;
}

bool appendrecord(const QString& path, const QString& line)
{
    if (!ensurefile(path))
        return false;
    return textfile::appendLine(path, line);
}

Added addvendor(const QString& name, const QString& record)
{
    const datalock::Hold lock;
    if (!ensurefile(venderspath()))
        return Added::failed;
    bool ok = true;
    const VendorList v = readvendors(&ok);
    if (!ok)
        return Added::failed;
    // Names are compared exactly and case-sensitively, so "acme" and "Acme" count as two vendors.
    if (v.names.contains(name))
        return Added::duplicate;
    return appendrecord(venderspath(), record) ? Added::added : Added::failed;
}

QString expenseline(const QString& month, const QString& day, const QString& year,
                    const QDateTime& now, const QString& vendor, const QString& amount)
{
    return month + u'/' + day + u'/' + year + u'#' + textrules::receiptNumber(now) + u'#' + vendor
         + u'#' + amount;
}

std::optional<QString> expenseamount(const QString& shown)
{
    QString amount = shown;
    // One pass of replace turns "5...5" into "5..5", so the loop repeats until it reaches "5.5".
    while (amount.contains(QLatin1String("..")))
        amount.replace(QLatin1String(".."), QLatin1String("."));
    if (!textrules::toNumber(amount))
        return std::nullopt;
    return amount;
}

} // namespace vendors
