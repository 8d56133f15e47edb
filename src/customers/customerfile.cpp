#include "customers/customerfile.h"

#include "platform/datalock.h"
#include "platform/textfile.h"
#include "platform/textrules.h"

#include <QStringView>

namespace customerfile {

namespace {

const QString crlf = QStringLiteral("\r\n");

// Field i of a line (0-based), or nothing when the line has fewer fields.
bool fieldOf(QStringView line, int i, QStringView& out)
{
    qsizetype start = 0;
    for (int k = 0; k < i; ++k) {
        const qsizetype hash = line.indexOf(u'#', start);
        if (hash < 0) return false;
        start = hash + 1;
    }
    const qsizetype end = line.indexOf(u'#', start);
    out = line.sliced(start, (end < 0 ? line.size() : end) - start);
    return true;
}

bool writeLines(const QStringList& lines)
{
    QString text;
    for (const QString& l : lines) {
        if (l.isEmpty()) continue;
        text += l;
        text += crlf;
    }
    return textfile::replaceAll(path(), text);
}

} // namespace

QString storedvalue(const QString& value)
{
    return textrules::fieldsafe(value, u"#", {}, u" ");
}

QString path()
{
    return textfile::dataPath(QStringLiteral("customers.txt"));
}

customerrecord parsecustomerline(const QString& line)
{
    const QStringList f = line.split(u'#');
    customerrecord r;
    r.fieldcount = int(f.size());
    r.Phone = f.value(0);
    r.Name = f.value(1);
    r.TotalSales = f.value(2);
    r.Points = f.value(3);
    r.Info = f.value(4);
    r.JoinDate = f.value(5);
    r.PointsPerDollar = f.value(6);
    r.CashValuePerPoint = f.value(7);
    return r;
}

QString shortescapeinfo(const QString& info)
{
    return textrules::escapeHash(textrules::escapeNewline(info));
}

QString fullescapeinfo(const QString& info)
{
    QString s = shortescapeinfo(info);
    s.replace(u',', u'.');
    s.replace(u':', u'|');
    return s;
}

QString showninfo(const QString& stored, bool phonesearch)
{
    QString s = stored;
    s.replace(QStringLiteral("+NL+"), crlf);
    // Other "+" stay: what is shown here is written back by an update and
    // by the points after a sale, so a changed "+" would be changed for good.
    if (phonesearch)
        s.replace(QStringLiteral("+!+"), crlf);
    return s;
}

QString customerline(const customerrecord& r, bool fullescape)
{
    const QChar h = u'#';
    return storedvalue(r.Phone) + h + storedvalue(r.Name) + h + storedvalue(r.TotalSales) + h
           + storedvalue(r.Points) + h + (fullescape ? fullescapeinfo(r.Info) : shortescapeinfo(r.Info))
           + h + storedvalue(r.JoinDate) + h + storedvalue(r.PointsPerDollar) + h
           + storedvalue(r.CashValuePerPoint);
}

QStringList readcustomerfile(bool* ok)
{
    const QString p = path();
    bool good = true;
    QStringList lines;
    if (!textfile::exists(p)) {
        good = textfile::replaceAll(p, QString());
        lines = QStringList{QString()};
    } else {
        lines = textfile::splitLines(textfile::readAll(p, &good));
    }
    if (ok) *ok = good;
    return lines;
}

qsizetype findcustomerline(const QStringList& lines, const QString& key, int fields)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString& line = lines[i];
        if (line.isEmpty()) continue;
        QStringView v;
        if ((fields & byphone) && fieldOf(line, 0, v) && v == key) return i;
        if ((fields & byname) && fieldOf(line, 1, v) && v == key) return i;
    }
    return -1;
}

bool appendcustomerline(const customerrecord& r)
{
    const QString p = path();
    return textfile::appendLine(p, customerline(r, true));
}

addresult addcustomer(const customerrecord& r)
{
    // Another register adding the same phone waits: one line per phone.
    const datalock::Hold lock;
    bool ok = true;
    const QStringList lines = readcustomerfile(&ok);
    if (!ok) return addresult::failed;
    if (findcustomerline(lines, storedvalue(r.Phone), byphone) >= 0) return addresult::duplicate;
    return appendcustomerline(r) ? addresult::added : addresult::failed;
}

namespace {

replaceresult replaceIn(QStringList& lines, qsizetype at, const customerrecord& values)
{
    customerrecord r = values;
    r.Phone = parsecustomerline(lines[at]).Phone;
    lines[at] = customerline(r, false);
    return writeLines(lines) ? replaceresult::replaced : replaceresult::failed;
}

} // namespace

replaceresult replacecustomerline(const QString& key, const customerrecord& values)
{
    // Read and rewritten as one step: a customer another register adds or
    // changes meanwhile is kept.
    const datalock::Hold lock;
    bool ok = true;
    QStringList lines = readcustomerfile(&ok);
    if (!ok) return replaceresult::failed;
    const qsizetype at = findcustomerline(lines, key, byphone);
    if (at < 0) return replaceresult::notfound;
    return replaceIn(lines, at, values);
}

updateresult updatecustomertotals(customerboxes& boxes, const QString& totalwithtax,
                                  bool pointsused)
{
    if (boxes.phone.isEmpty()) return updateresult::nocustomer;

    const double total = textrules::leadingNumber(totalwithtax);
    if (!pointsused) {
        boxes.points = textrules::format00(textrules::leadingNumber(boxes.points)
                                           + total * textrules::leadingNumber(boxes.pointsperdollar));
        if (!boxes.nameonly)
            boxes.totalpurchase =
                textrules::plainNumber(textrules::leadingNumber(boxes.totalpurchase) + total);
    }
    boxes.name.remove(u'#');
    boxes.points.remove(u'#');
    // A customer attached by name only is on the receipt, not in the file:
    // the points show there and are not saved.
    if (boxes.nameonly)
        return updateresult::notfound;

    const datalock::Hold lock;   // the file as it stands, rewritten as one step
    bool ok = true;
    QStringList lines = readcustomerfile(&ok);
    if (!ok) return updateresult::failed;
    const qsizetype at = findcustomerline(lines, boxes.phone, byphone);
    if (at < 0) return updateresult::notfound;

    customerrecord values;
    values.Name = boxes.name;
    values.Points = boxes.points;
    values.JoinDate = boxes.joindate;
    values.PointsPerDollar = boxes.pointsperdollar;
    values.CashValuePerPoint = boxes.cashvalue;
    values.TotalSales = boxes.totalpurchase;
    // The info is the customer's own text: while the box shows what the
    // line holds, the line keeps it exactly as stored.
    const QString stored = parsecustomerline(lines[at]).Info;
    const auto sameshown = [](QString a, QString b) {
        a.replace(crlf, QStringLiteral("\n"));
        b.replace(crlf, QStringLiteral("\n"));
        return a == b;
    };
    const bool unchanged =
        sameshown(boxes.info, showninfo(stored, false)) || sameshown(boxes.info, showninfo(stored, true));
    values.Info = unchanged ? stored : boxes.info;
    return replaceIn(lines, at, values) == replaceresult::replaced ? updateresult::updated
                                                                    : updateresult::failed;
}

QString notupdatedmessage(const QString& name)
{
    return QStringLiteral("The points and purchases of ")
           + (name.isEmpty() ? QStringLiteral("this customer") : name)
           + QStringLiteral(" could not be saved: data/customers.txt could not be written. "
                            "The sale itself is not affected; the customer's points stay as "
                            "they were and the receipt shows those.");
}

} // namespace customerfile
