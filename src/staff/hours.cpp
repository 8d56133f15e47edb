#include "staff/hours.h"

#include "platform/textfile.h"
#include "platform/textrules.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>

namespace hours {

namespace {

struct punch {
    QString event;
    QString time;
    QString date;
};

std::optional<punch> readpunch(QStringView line)
{
    const QList<QStringView> f = line.split(u'#');
    if (f.size() < 4)
        return std::nullopt;
    punch p;
    p.event = f[2].toString();
    p.time = f[3].toString();
    const qsizetype blank = p.time.indexOf(u' ');
    p.date = blank < 0 ? p.time : p.time.left(blank);
    return p;
}

// A punch time as written: "mm/dd/yyyy hh:mm AM/PM" (or a 24-hour time),
// or none when it cannot be read.
std::optional<QDateTime> readtime(const QString& time)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s+(\\d{1,2}):(\\d{2})\\s*([AaPp][Mm])?\\s*$"));
    const QRegularExpressionMatch m = form.match(time);
    if (!m.hasMatch())
        return std::nullopt;
    int hour = m.captured(4).toInt();
    const int minute = m.captured(5).toInt();
    const QString half = m.captured(6).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        hour = hour % 12 + (half == QLatin1String("PM") ? 12 : 0);
    }
    const QDate d(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    const QTime t(hour, minute);
    if (!d.isValid() || !t.isValid())
        return std::nullopt;
    return QDateTime(d, t);
}

// The same in minutes since the epoch.
std::optional<qint64> minuteof(const QString& time)
{
    const std::optional<QDateTime> t = readtime(time);
    if (!t)
        return std::nullopt;
    return t->date().toJulianDay() * 1440 + t->time().hour() * 60 + t->time().minute();
}

} // namespace

QStringList punchdates(const QString& filetext)
{
    QStringList dates;
    textfile::forEachLine(filetext, [&](QStringView line) {
        if (line.isEmpty())
            return;
        const std::optional<punch> p = readpunch(line);
        if (p && !dates.contains(p->date))
            dates.append(p->date);
    });
    return dates;
}

QString hoursminutes(qint64 minutes)
{
    return QString::number(minutes / 60) + u':' + QString::number(minutes % 60);
}

namespace {

// A shift by the indexes of its lines in the file's lines (-1: none).
struct shiftlines {
    qsizetype in = -1;
    qsizetype out = -1;
    bool operator==(const shiftlines&) const = default;
};

// The file's shifts by their lines, in the order they began. The
// clock-ins and clock-outs are walked in time order, not file order: a
// shift added in the edit frame while another is running is written
// after that shift's clock-in, and the punch clock appends the running
// shift's clock-out at the file's end later, so only time tells which
// clock-out ends which clock-in. A clock-in that another one follows
// before any clock-out stays open, and a clock-out with no open shift
// before it stands alone.
//
// Lines of one minute keep their file order, the order the punch clock
// wrote them, with one exception: when a shift is still open as the
// minute begins, the minute's first clock-out ends it before a clock-in
// of that minute opens the next, so a shift typed to end the minute
// another began takes neither's clock-out. A line whose time cannot be
// read stays right after the clock-in or clock-out before it in the file
// (where the punch clock, which writes in time order, put it); before
// any other it goes first.
QList<shiftlines> allshiftlines(const QStringList& lines)
{
    struct walked {
        qsizetype line;
        qint64 minute;
        bool in;
        bool readable;
    };
    QList<walked> walk;
    qint64 minute = std::numeric_limits<qint64>::min();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<punch> p = readpunch(lines[i]);
        if (!p)
            continue;
        const bool in = p->event == QLatin1String("Logged-in");
        if (!in && p->event != QLatin1String("Logged-out"))
            continue;
        const std::optional<qint64> m = minuteof(p->time);
        if (m)
            minute = *m;
        walk.append({i, minute, in, m.has_value()});
    }
    std::stable_sort(walk.begin(), walk.end(),
                     [](const walked& a, const walked& b) { return a.minute < b.minute; });

    QList<shiftlines> all;
    qsizetype open = -1;
    const auto take = [&](const walked& w) {
        if (w.in) {
            all.append({w.line, -1});
            open = all.size() - 1;
            return;
        }
        if (open >= 0)
            all[open].out = w.line;
        else
            all.append({-1, w.line});
        open = -1;
    };
    for (qsizetype from = 0; from < walk.size();) {
        qsizetype to = from;
        while (to < walk.size() && walk[to].minute == walk[from].minute)
            ++to;
        qsizetype first = -1;   // the clock-out that ends the shift left open
        for (qsizetype k = from; open >= 0 && first < 0 && k < to; ++k)
            if (!walk[k].in && walk[k].readable)
                first = k;
        if (first >= 0)
            take(walk[first]);
        for (qsizetype k = from; k < to; ++k)
            if (k != first)
                take(walk[k]);
        from = to;
    }
    return all;
}

// The shifts of `all` (the file's, allshiftlines) with a line on `date`.
QList<shiftlines> shiftlinesof(const QStringList& lines, const QList<shiftlines>& all, const QString& date)
{
    const auto on = [&](qsizetype i) { return i >= 0 && readpunch(lines[i])->date == date; };
    QList<shiftlines> out;
    for (const shiftlines& s : all)
        if (on(s.in) || on(s.out))
            out.append(s);
    return out;
}

QString timeofline(const QStringList& lines, qsizetype i)
{
    return i < 0 ? QString() : readpunch(lines[i])->time;
}

// The shift of `shifts` begun last, or -1.
qsizetype lastbegun(const QList<shiftlines>& shifts)
{
    for (qsizetype k = shifts.size() - 1; k >= 0; --k)
        if (shifts[k].in >= 0)
            return k;
    return -1;
}

// The minutes a shift spans, for telling which row lies over which: a
// missing or unreadable end stands at the other end. None when neither
// end can be read.
std::optional<std::pair<qint64, qint64>> spanof(const shift& s)
{
    std::optional<qint64> from = minuteof(s.in);
    std::optional<qint64> to = minuteof(s.out);
    if (!from)
        from = to;
    if (!to)
        to = from;
    if (!from)
        return std::nullopt;
    return std::pair{*from, *to};
}

// "ID#Name#" of a punch line.
QString idnameof(const QString& line)
{
    const QList<QStringView> f = QStringView(line).split(u'#');
    return f[0].toString() + u'#' + f[1].toString() + u'#';
}

}   // namespace

QString buildhourstext(const QString& filetext, const QStringList& selecteddates)
{
    // The whole file is paired before the dates are picked, so a shift
    // that crosses midnight is never cut by them: a shift is listed under
    // the date of its clock-in, with the clock-out that ends it.
    const QStringList lines = textfile::splitLines(filetext);
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    qint64 total = 0;
    int k = 0;
    for (const shiftlines& s : allshiftlines(lines)) {
        if (s.in < 0)
            continue;
        const punch in = *readpunch(lines[s.in]);
        if (!selecteddates.contains(in.date))
            continue;
        const QString n = QString::number(++k);
        text += QStringLiteral("Clock-in#") + n + u'\t' + in.time + crlf;
        const QString missing =
            QStringLiteral("Clock-out#") + n + QStringLiteral("\tDid not clock-out") + crlf;
        if (s.out < 0) {
            text += missing;
            continue;
        }
        const QString out = readpunch(lines[s.out])->time;
        text += QStringLiteral("Clock-out#") + n + u'\t' + out + crlf;
        const std::optional<qint64> from = minuteof(in.time);
        const std::optional<qint64> to = minuteof(out);
        // Walked in time order, no clock-out reads earlier than the
        // clock-in it ends; should one ever, it counts nothing rather than
        // below zero, like one that cannot be read.
        if (!from || !to || *to < *from) {
            text += missing;
            continue;
        }
        const qint64 minutes = *to - *from;
        if (minutes != 0)
            text += QStringLiteral("Total-hour\t") + hoursminutes(minutes) + crlf;
        total += minutes;
    }
    text += QString(34, u'-') + crlf;
    text += QStringLiteral("All-Total\t") + hoursminutes(total) + crlf;
    return text;
}

QList<shift> shiftsof(const QString& filetext, const QString& date)
{
    const QStringList lines = textfile::splitLines(filetext);
    QList<shift> out;
    for (const shiftlines& s : shiftlinesof(lines, allshiftlines(lines), date))
        out.append({timeofline(lines, s.in), timeofline(lines, s.out)});
    return out;
}

std::optional<QString> editshifts(const QString& filetext, const QString& date, const QList<shift>& edited,
                                  editrefusal* refusal)
{
    const auto refuse = [&](editrefusal::reason why, qsizetype row, const QString& time = QString()) {
        if (refusal)
            *refusal = {why, row, time};
        return std::nullopt;
    };
    const QStringList lines = textfile::splitLines(filetext);
    const QList<shiftlines> was = allshiftlines(lines);
    const QList<shiftlines> before = shiftlinesof(lines, was, date);
    QStringList own;
    for (const shiftlines& s : before)
        own << timeofline(lines, s.in) << timeofline(lines, s.out);
    // Each time as it goes into the file: one of the shown times as it
    // stands, any other in the file's form; empty stays empty.
    QList<shift> times;
    for (const shift& e : edited) {
        shift w;
        for (auto [from, to] : {std::pair{&e.in, &w.in}, std::pair{&e.out, &w.out}}) {
            if (from->isEmpty() || own.contains(*from)) {
                *to = *from;
                continue;
            }
            const std::optional<QDateTime> read = readtime(*from);
            if (!read)
                return refuse(editrefusal::unreadable, times.size(), *from);
            *to = textrules::dateTimeSlashed(*read);
        }
        const std::optional<qint64> in = minuteof(w.in);
        const std::optional<qint64> out = minuteof(w.out);
        if (in && out && *out < *in)
            return refuse(editrefusal::backwards, times.size());
        times.append(w);
    }

    // What becomes of each line: its new text or that it goes, and the
    // lines that come in right before or after it.
    QStringList result = lines;
    QList<bool> gone(lines.size(), false);
    QList<QStringList> ahead(lines.size()), behind(lines.size());
    const auto settime = [&](qsizetype i, const QString& time) {
        if (time.isEmpty()) {
            gone[i] = true;
            return;
        }
        QStringList f = lines[i].split(u'#');
        f[3] = time;
        result[i] = f.join(u'#');
    };
    for (qsizetype k = 0; k < before.size() && k < times.size(); ++k) {
        const shiftlines& s = before[k];
        const shift& t = times[k];
        if (s.in >= 0)
            settime(s.in, t.in);
        else if (!t.in.isEmpty())
            ahead[s.out].append(idnameof(lines[s.out]) + QStringLiteral("Logged-in#") + t.in);
        if (s.out >= 0)
            settime(s.out, t.out);
        else if (!t.out.isEmpty())
            behind[s.in].append(idnameof(lines[s.in]) + QStringLiteral("Logged-out#") + t.out);
    }

    // New shifts follow the date's last line.
    qsizetype last = -1;
    QString idname;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<punch> p = readpunch(lines[i]);
        if (!p || p->date != date)
            continue;
        if (idname.isNull())
            idname = idnameof(lines[i]);
        last = i;
    }
    QStringList added;
    for (qsizetype k = before.size(); k < times.size(); ++k) {
        if (!times[k].in.isEmpty())
            added.append(idname + QStringLiteral("Logged-in#") + times[k].in);
        if (!times[k].out.isEmpty())
            added.append(idname + QStringLiteral("Logged-out#") + times[k].out);
    }
    if (!added.isEmpty()) {
        if (last < 0)
            return refuse(editrefusal::nolines, before.size());
        // Not between a night shift's clock-in and its clock-out, so a
        // shift's lines stay together in the file.
        for (const shiftlines& s : was)
            if (s.in >= 0 && s.in <= last && last < s.out)
                last = s.out;
        behind[last].append(added);
    }

    QStringList out;
    QList<qsizetype> moved(lines.size(), -1);   // each kept line's place in `out`
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out.append(ahead[i]);
        if (!gone[i]) {
            moved[i] = out.size();
            out.append(result[i]);
        }
        out.append(behind[i]);
    }

    // The saved file must read back as the rows typed, each row one shift
    // with its own times, and every other shift of the file as it was. A
    // shift typed over another would not: the clock-in that another
    // clock-in follows stays open and the clock-outs end other shifts than
    // typed, so the report would show hours nobody entered. The other
    // shift may lie on another date, out of the frame's sight.
    struct expected {
        shift times;
        bool changed;   // a row the manager typed into
    };
    QList<expected> expect;
    for (qsizetype k = 0; k < before.size() || k < times.size(); ++k) {
        const shift shown = k < before.size() ? shift{timeofline(lines, before[k].in), timeofline(lines, before[k].out)}
                                              : shift{};
        if (k < times.size())
            expect.append({times[k], k >= before.size() || times[k] != shown});
        else
            expect.append({shown, false});
    }
    for (const shiftlines& s : was)
        if (!before.contains(s))
            expect.append({{timeofline(lines, s.in), timeofline(lines, s.out)}, false});
    const QList<shiftlines> now = allshiftlines(out);
    QList<shift> readback;
    for (const shiftlines& s : now)
        readback.append({timeofline(out, s.in), timeofline(out, s.out)});
    QList<qsizetype> broken;
    for (qsizetype k = expect.size() - 1; k >= 0; --k) {
        if (expect[k].times.in.isEmpty() && expect[k].times.out.isEmpty())
            continue;
        const qsizetype found = readback.indexOf(expect[k].times);
        if (found < 0)
            broken.append(k);
        else
            readback.removeAt(found);
    }
    if (!broken.isEmpty()) {
        // The row named is one the manager typed into: the last such row
        // that does not read back, else the last that lies over a shift
        // that no longer does (from the last row, so a shift added below
        // the others is the one named).
        for (qsizetype k : broken)
            if (expect[k].changed)
                return refuse(editrefusal::overlaps, k);
        for (qsizetype k = times.size() - 1; k >= 0; --k) {
            const auto row = spanof(expect[k].times);
            if (!expect[k].changed || !row)
                continue;
            for (qsizetype b : broken) {
                const auto other = spanof(expect[b].times);
                if (other && row->first <= other->second && other->first <= row->second)
                    return refuse(editrefusal::overlaps, k);
            }
        }
        for (qsizetype k = times.size() - 1; k >= 0; --k)
            if (expect[k].changed)
                return refuse(editrefusal::overlaps, k);
        return refuse(editrefusal::overlaps, std::min(broken.front(), times.size() - 1));
    }

    // The shift the employee is clocked in for, the last one begun and
    // still open, must stay the last begun unless the edit gives it its
    // clock-out: the punch clock's clock-out, appended later, ends the
    // last clock-in, and a shift typed after the running one would leave
    // that one open for good.
    const qsizetype running = lastbegun(was);
    if (running >= 0 && was[running].out < 0 && moved[was[running].in] >= 0) {
        const qsizetype line = moved[was[running].in];
        const qsizetype last = lastbegun(now);
        for (qsizetype k = 0; k < now.size(); ++k)
            if (now[k].in == line && now[k].out < 0 && k != last)
                return refuse(editrefusal::running, -1, timeofline(out, line));
    }
    return out.join(QStringLiteral("\r\n"));
}

bool lastshiftopen(const QString& filetext)
{
    const QStringList lines = textfile::splitLines(filetext);
    const QList<shiftlines> all = allshiftlines(lines);
    const qsizetype last = lastbegun(all);
    return last >= 0 && all[last].out < 0;
}

QString withoutdate(const QString& filetext, const QString& date)
{
    QStringList kept;
    for (const QString& line : textfile::splitLines(filetext)) {
        const std::optional<punch> p = readpunch(line);
        if (!p || p->date != date)
            kept.append(line);
    }
    return kept.join(QStringLiteral("\r\n"));
}

} // namespace hours
