#include "customers/customerfile.h"

#include "platform/datalock.h"
#include "platform/textfile.h"
#include "platform/textrules.h"

#include <QStringView>

#include <optional>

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
        const datalock::Hold lock;
        if (!textfile::exists(p)) {
            good = textfile::replaceAll(p, QString());
            lines = QStringList{QString()};
        }
    }
    if (lines.isEmpty())
        lines = textfile::splitLines(textfile::readAll(p, &good));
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

QStringList changedfields(const customerrecord& a, const customerrecord& b)
{
    const std::pair<QString customerrecord::*, const char*> fields[] = {
        {&customerrecord::Name, "name"},
        {&customerrecord::TotalSales, "total sales"},
        {&customerrecord::Points, "points"},
        {&customerrecord::Info, "info"},
        {&customerrecord::JoinDate, "join date"},
        {&customerrecord::PointsPerDollar, "points per 1.00"},
        {&customerrecord::CashValuePerPoint, "cash value per point"}};
    QStringList named;
    for (const auto& [field, name] : fields)
        if (a.*field != b.*field)
            named << QString::fromLatin1(name);
    return named;
}

replaceoutcome replacecustomerline(const QString& key, const customerrecord& values,
                                   const customerrecord& shown)
{
    replaceoutcome out;
    const datalock::Hold lock;
    bool ok = true;
    QStringList lines = readcustomerfile(&ok);
    if (!ok)
        return out;
    const qsizetype at = findcustomerline(lines, key, byphone);
    if (at < 0) {
        out.result = replaceresult::notfound;
        return out;
    }
    out.now = parsecustomerline(lines[at]);
    out.fields = changedfields(shown, out.now);
    if (!out.fields.isEmpty()) {
        out.result = replaceresult::changed;
        return out;
    }
    out.result = replaceIn(lines, at, values);
    return out;
}

QString changedmessage(const customerrecord& shown, const QStringList& fields)
{
    const QString who =
        shown.Name.isEmpty() ? shown.Phone : shown.Name + QStringLiteral(" (") + shown.Phone + u')';
    return QStringLiteral("The customer %1 was changed on another register meanwhile: %2. It is shown "
                          "again as it is now; nothing was saved.")
        .arg(who, fields.join(QStringLiteral(", ")));
}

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

namespace {

// The customer's points on the line as it stands, with what this ticket
// changed of them: before the sale adds its own, and after.
struct ticketpoints {
    QString before;
    QString after;
};

ticketpoints pointsofticket(const customerrecord& line, const customerboxes& boxes, bool pointsused,
                            double earned)
{
    using textrules::leadingNumber;
    const double filepoints = leadingNumber(line.Points);
    const bool known = !boxes.attachedpoints.isEmpty();
    const double attached = leadingNumber(boxes.attachedpoints);
    // Nobody changed the points since the attach (or that cannot be
    // told): the line takes what the box shows, "0" once spent.
    if (pointsused && (!known || filepoints == attached))
        return {boxes.points, boxes.points};
    const double spent = known ? attached - leadingNumber(boxes.points) : 0.0;
    // Points this ticket left alone read as the line holds them.
    return {spent == 0 ? line.Points : textrules::format00(filepoints - spent),
            textrules::format00(filepoints - spent + earned)};
}

// The attached customer's line in the file as it stands (the caller holds
// the lock): its index in `lines`, -1 when the file keeps none; nothing
// when the file cannot be read. The sale's record and the points update
// find her the same way.
std::optional<qsizetype> attachedline(const customerboxes& boxes, QStringList& lines)
{
    bool ok = true;
    lines = readcustomerfile(&ok);
    if (!ok)
        return std::nullopt;
    return findcustomerline(lines, boxes.phone, byphone);
}

} // namespace

QString pointsbeforesale(const customerboxes& boxes, bool pointsused)
{
    QString points = boxes.points;
    points.remove(u'#');
    if (boxes.phone.isEmpty() || boxes.nameonly)
        return points;
    const datalock::Hold lock;
    QStringList lines;
    const std::optional<qsizetype> at = attachedline(boxes, lines);
    if (!at || *at < 0)
        return points;
    customerboxes b = boxes;
    b.points = points;
    return pointsofticket(parsecustomerline(lines[*at]), b, pointsused, 0.0).before;
}

updateresult updatecustomertotals(customerboxes& boxes, const QString& totalwithtax,
                                  bool pointsused)
{
    using textrules::leadingNumber;
    if (boxes.phone.isEmpty()) return updateresult::nocustomer;

    const double total = leadingNumber(totalwithtax);
    const double earned = pointsused ? 0.0 : total * leadingNumber(boxes.pointsperdollar);
    boxes.name.remove(u'#');
    boxes.points.remove(u'#');
    boxes.pointsbefore = boxes.points;
    // The boxes' own values raised: what a customer the file does not keep
    // shows on the receipt.
    const auto raiseboxes = [&] {
        if (pointsused)
            return;
        boxes.points = textrules::format00(leadingNumber(boxes.points) + earned);
        if (!boxes.nameonly)
            boxes.totalpurchase = textrules::plainNumber(leadingNumber(boxes.totalpurchase) + total);
    };
    // A customer attached by name only is on the receipt, not in the file:
    // the points show there and are not saved.
    if (boxes.nameonly) {
        raiseboxes();
        return updateresult::notfound;
    }

    const datalock::Hold lock;   // the file as it stands, rewritten as one step
    QStringList lines;
    const std::optional<qsizetype> found = attachedline(boxes, lines);
    if (!found)
        return updateresult::failed;
    const qsizetype at = *found;
    if (at < 0) {
        raiseboxes();
        return updateresult::notfound;
    }

    customerrecord r = parsecustomerline(lines[at]);
    const ticketpoints points = pointsofticket(r, boxes, pointsused, earned);
    const QString held = r.Points;
    r.Points = points.after;
    if (!pointsused)
        r.TotalSales = textrules::plainNumber(leadingNumber(r.TotalSales) + total);
    if (replaceIn(lines, at, r) != replaceresult::replaced) {
        // Nothing of this sale reached the line: it keeps what it held.
        boxes.points = held;
        boxes.pointsbefore = held;
        return updateresult::failed;
    }
    boxes.pointsbefore = points.before;
    boxes.points = r.Points;
    boxes.attachedpoints = r.Points;
    boxes.totalpurchase = r.TotalSales;
    return updateresult::updated;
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
