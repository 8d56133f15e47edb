// A second register for the tests of a shared data folder: a process of its
// own that works on the data folder of the given program folder through the
// same rules the register uses, so two of them meet only through the files
// and the data folder's lock.
//
//   registerhelper <folder> ring <count> <date M/d/yyyy> <tag>
//       appends <count> sale lines dated <date>, receipt numbers <tag>0000..
//   registerhelper <folder> close <times>
//       runs the day's filing <times> times, 20 ms apart
//   registerhelper <folder> sell <count> <slot>
//       loads the settings, then <count> times counts one item of <slot>
//       down and saves the counts, as the tender does after a sale
//   registerhelper <folder> die-after <step> [settle]
//       files the day (with "settle": closes it as the scheduled and the
//       manual close do) and is killed right after the given dayclose::Step
//   registerhelper <folder> customers <count> <tag>
//       adds <count> customers with phones <tag>0, <tag>1, ... and after
//       each rewrites the line of customer 5550000, as the look-up does
//   registerhelper <folder> edit <deletes> <refunds> <tag>
//       deletes, one at a time as the sale editor does, the sale lines of
//       the sale file whose receipt number starts with <tag>, newest first,
//       and between them appends <refunds> refund lines to the sale file as
//       the refund window does
//   registerhelper <folder> hire <count> <tag>
//       adds <count> employees, IDs <tag>0000.., as the Add Employee
//       window does
//   registerhelper <folder> number <count> <time mmddyyyyhhmmss> <slot>
//       with the clock stopped at <time>: <count> times a cash sale to the
//       sale file and an add to data/opentablefile<slot>.txt, each taking
//       its receipt number under the lock of its record's append, 4 ms apart
//   registerhelper <folder> pay-table <step> <slot>
//       records a sale that pays the order of data/opentablefile<slot>.txt
//       and is killed right after the given sales::RecordStep (None: after
//       the whole step)
#include "core/moduletables.h"
#include "core/startup.h"
#include "customers/customerfile.h"
#include "order/keptrecords.h"
#include "order/receiptnumber.h"
#include "order/salerecord.h"
#include "order/stockcount.h"
#include "platform/datalock.h"
#include "platform/textfile.h"
#include "platform/textrules.h"
#include "reports/dayclose.h"
#include "reports/editsales.h"
#include "settings/settingsfile.h"
#include "staff/employeefile.h"

#include <QDateTime>
#include <QDir>
#include <QString>

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 4 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) return 2;
    startup::prepareProcess();
    const QString what = QString::fromLatin1(argv[2]);
    const int n = QString::fromLatin1(argv[3]).toInt();
    const QString sale = textfile::dataPath(QStringLiteral("mytodaydata.txt"));

    if (what == u"ring" && argc == 6) {
        const QString date = QString::fromLatin1(argv[4]);
        const QString tag = QString::fromLatin1(argv[5]);
        for (int k = 0; k < n; ++k) {
            const QString number = tag + QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
            const QString line = date + u',' + number
                                 + QStringLiteral(",Tea:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,1");
            if (!sales::appendsalerecord(sale, line)) return 1;
        }
        return 0;
    }
    if (what == u"close") {
        for (int k = 0; k < n; ++k) {
            if (dayclose::fileTheDay().failed()) return 1;
            ::usleep(20000);
        }
        return 0;
    }
    if (what == u"sell" && argc == 5) {
        resetModuleTables();
        settingsfile::loadSettingsFile();
        const QString slot = QString::fromLatin1(argv[4]);
        for (int k = 0; k < n; ++k) {
            sales::TicketLine row;
            row.text = QStringLiteral("Item");
            row.amount = QStringLiteral("1.00");
            row.quantity = QStringLiteral("1");
            row.menuslot = slot;
            const QList<stockcount::stockchange> changes =
                stockcount::countdown({row}, mod::menuitemstock);
            stockcount::applycountdown(changes);
            if (stockcount::savecounts(changes) != stockcount::SaveResult::Saved) return 1;
        }
        return 0;
    }
    if (what == u"hire" && argc == 5) {
        const QString tag = QString::fromLatin1(argv[4]);
        for (int k = 0; k < n; ++k) {
            const QString id = tag + QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
            const employeefile::addoutcome added = employeefile::addemployee(
                {id, QStringLiteral("E") + id, QString(), QStringLiteral("0")}, QDate(2026, 12, 5));
            if (added.result != employeefile::added::yes)
                return 1;
        }
        return 0;
    }
    if (what == u"number" && argc == 6) {
        const QDateTime now = QDateTime::fromString(QString::fromLatin1(argv[4]), QStringLiteral("MMddyyyyHHmmss"));
        const QString table = textfile::dataPath(QStringLiteral("opentablefile%1.txt").arg(QString::fromLatin1(argv[5])));
        const QString date = textrules::shortDate(now.date());
        for (int k = 0; k < n; ++k) {
            {
                const datalock::Hold lock;
                const QString number = sales::choosereceiptnumber(true, QString(), now).number;
                if (!sales::appendsalerecord(sale, date + u',' + number +
                                                       QStringLiteral(",Tea:1.00:1::0:0.00:::#Cash:1.00,1.00,0,0.00,1")))
                    return 1;
            }
            const datalock::Hold lock;
            const QString number =
                sales::choosereceiptnumber(false, QString(), now, sales::NumberUse::heldorder).number;
            if (!sales::writerecordnow(table, QStringLiteral("0/0/0000,") + number +
                                                  QStringLiteral(",Cake:2.00:1::0:0.00::#Cash:0,0,0,0.00,1")))
                return 1;
            // A cashier's pace, so the two registers' records interleave.
            ::usleep(4000);
        }
        return 0;
    }
    if (what == u"pay-table" && argc == 5) {
        const QString slot = textfile::dataPath(QStringLiteral("opentablefile%1.txt")
                                                    .arg(QString::fromLatin1(argv[4])));
        sales::stopAfterRecordStepOnce(sales::RecordStep(n));
        sales::appendsalerecord(sale,
                                QStringLiteral("12/13/2026,12132026120000,Plate:9.00:1::0:0.00:::#"
                                               "Cash:9.00,9.00,0,0.00,1") +
                                    QString(25, u','),
                                {{slot, textfile::readAll(slot)}});
        ::raise(SIGKILL);
        return 1;
    }
    if (what == u"die-after") {
        const auto step = dayclose::Step(n);
        dayclose::stopAfterStepOnce(step);
        const bool settle = argc == 5 && QString::fromLatin1(argv[4]) == u"settle";
        const dayclose::Result r = settle ? dayclose::settle() : dayclose::fileTheDay();
        if (r.failedStep == step && r.reason.isEmpty()) ::raise(SIGKILL);
        return 1;
    }
    if (what == u"customers" && argc == 5) {
        const QString tag = QString::fromLatin1(argv[4]);
        for (int k = 0; k < n; ++k) {
            customerfile::customerrecord r;
            r.Phone = tag + QString::number(k);
            r.Name = QStringLiteral("New");
            if (customerfile::addcustomer(r) != customerfile::addresult::added)
                return 1;
            customerfile::customerrecord shared;
            shared.Name = r.Phone;
            if (customerfile::replacecustomerline(QStringLiteral("5550000"), shared) !=
                customerfile::replaceresult::replaced)
                return 1;
        }
        return 0;
    }
    if (what == u"edit" && argc == 6) {
        const int refunds = QString::fromLatin1(argv[4]).toInt();
        const QString tag = QString::fromLatin1(argv[5]);
        QStringList mine;
        for (const QString& line : textfile::readLines(sale))
            if (line.section(u',', 1, 1).startsWith(tag))
                mine.prepend(line);
        for (int k = 0; k < n || k < refunds; ++k) {
            if (k < n && k < mine.size() && editsales::deleteline(sale, mine[k]) != editsales::Deleted::Yes)
                return 1;
            if (k < refunds) {
                const QString number = QStringLiteral("R%1").arg(k, 4, 10, QLatin1Char('0'));
                const QString line = QStringLiteral("12/5/2026,") + number +
                                     QStringLiteral(",Refund Tea:-1.00#Cash:-1.00,-1.00,0,0.00,1");
                if (editsales::appendline(sale, line) != editsales::Appended::Yes)
                    return 1;
            }
        }
        return 0;
    }
    return 2;
}
