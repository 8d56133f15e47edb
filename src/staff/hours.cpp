#include "staff/hours.h"

#include "platform/textfile.h"
#include "platform/textrules.h"

#include <QDateTime>
#include <QRegularExpression>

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

QString buildhourstext(const QString& filetext, const QStringList& selecteddates)
{
    QStringList ins, outs;
    textfile::forEachLine(filetext, [&](QStringView line) {
        if (line.isEmpty())
            return;
        const std::optional<punch> p = readpunch(line);
        if (!p || !selecteddates.contains(p->date))
            return;
        if (p->event == QLatin1String("Logged-in"))
            ins.append(p->time);
        else if (p->event == QLatin1String("Logged-out"))
            outs.append(p->time);
    });
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    qint64 total = 0;
    for (qsizetype k = 0; k < ins.size(); ++k) {
        const QString n = QString::number(k + 1);
        text += QStringLiteral("Clock-in#") + n + u'\t' + ins[k] + crlf;
        const QString missing = QStringLiteral("Clock-out#") + n + QStringLiteral("\tDid not clock-out") + crlf;
        if (k >= outs.size()) {
            text += missing;
            continue;
        }
        text += QStringLiteral("Clock-out#") + n + u'\t' + outs[k] + crlf;
        const std::optional<qint64> from = minuteof(ins[k]);
        const std::optional<qint64> to = minuteof(outs[k]);
        if (!from || !to) {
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

daypunches punchesof(const QString& filetext, const QString& date)
{
    daypunches day;
    textfile::forEachLine(filetext, [&](QStringView line) {
        const std::optional<punch> p = readpunch(line);
        if (!p || p->date != date)
            return;
        if (p->event == QLatin1String("Logged-in"))
            day.ins.append(p->time);
        else if (p->event == QLatin1String("Logged-out"))
            day.outs.append(p->time);
    });
    return day;
}

std::optional<QString> edittimes(const QString& filetext, const QString& date, const daypunches& edited,
                                 QString* unreadable)
{
    const daypunches before = punchesof(filetext, date);
    // Each time as it goes into the file: one of the date's own times as
    // it stands, any other in the file's form.
    auto written = [&](const QStringList& times, QStringList& out) {
        for (const QString& t : times) {
            if (before.ins.contains(t) || before.outs.contains(t)) {
                out.append(t);
                continue;
            }
            const std::optional<QDateTime> read = readtime(t);
            if (!read) {
                if (unreadable)
                    *unreadable = t;
                return false;
            }
            out.append(textrules::dateTimeSlashed(*read));
        }
        return true;
    };
    QStringList ins, outs;
    if (!written(edited.ins, ins) || !written(edited.outs, outs))
        return std::nullopt;

    QStringList lines = textfile::splitLines(filetext);
    qsizetype last = -1;
    QString idname;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<punch> p = readpunch(lines[i]);
        if (!p || p->date != date)
            continue;
        if (idname.isNull()) {
            const QList<QStringView> f = QStringView(lines[i]).split(u'#');
            idname = f[0].toString() + u'#' + f[1].toString() + u'#';
        }
        last = i;
    }
    // The new lines follow the date's last line.
    QStringList added;
    for (qsizetype k = before.ins.size(); k < ins.size(); ++k)
        added.append(idname + QStringLiteral("Logged-in#") + ins[k]);
    for (qsizetype k = before.outs.size(); k < outs.size(); ++k)
        added.append(idname + QStringLiteral("Logged-out#") + outs[k]);
    if (!added.isEmpty() && last < 0)
        return std::nullopt;   // a date without lines has no times to edit
    QStringList result;
    qsizetype in = 0, out = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<punch> p = readpunch(lines[i]);
        const bool isin = p && p->date == date && p->event == QLatin1String("Logged-in");
        const bool isout = p && p->date == date && p->event == QLatin1String("Logged-out");
        if (isin || isout) {
            const QStringList& times = isin ? ins : outs;
            const qsizetype k = isin ? in++ : out++;
            if (k < times.size()) {
                QStringList f = lines[i].split(u'#');
                f[3] = times[k];
                result.append(f.join(u'#'));
            }
        } else {
            result.append(lines[i]);
        }
        if (i == last)
            result.append(added);
    }
    return result.join(QStringLiteral("\r\n"));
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
