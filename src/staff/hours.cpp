#include "staff/hours.h"

#include "platform/textfile.h"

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

// A punch time as written: "mm/dd/yyyy hh:mm AM/PM", in minutes since the
// epoch, or none when it cannot be read.
std::optional<qint64> minuteof(const QString& time)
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
    return d.toJulianDay() * 1440 + hour * 60 + minute;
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

} // namespace hours
