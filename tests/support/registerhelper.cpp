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
//   registerhelper <folder> die-after <step>
//       files the day and is killed right after the given dayclose::Step
//   registerhelper <folder> pay-table <step> <slot>
//       records a sale that pays the order of data/opentablefile<slot>.txt
//       and is killed right after the given sales::RecordStep (None: after
//       the whole step)
#include "core/moduletables.h"
#include "order/salerecord.h"
#include "order/stockcount.h"
#include "platform/textfile.h"
#include "reports/dayclose.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QString>

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 4 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) return 2;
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
    if (what == u"pay-table" && argc == 5) {
        const QString slot = textfile::dataPath(QStringLiteral("opentablefile%1.txt")
                                                    .arg(QString::fromLatin1(argv[4])));
        sales::stopAfterRecordStepOnce(sales::RecordStep(n));
        sales::appendsalerecord(sale,
                                QStringLiteral("12/13/2026,12132026120000,Plate:9.00:1::0:0.00:::#"
                                               "Cash:9.00,9.00,0,0.00,1"),
                                {{slot, textfile::readAll(slot)}});
        ::raise(SIGKILL);
        return 1;
    }
    if (what == u"die-after") {
        const auto step = dayclose::Step(n);
        dayclose::stopAfterStepOnce(step);
        const dayclose::Result r = dayclose::fileTheDay();
        if (r.failedStep == step && r.reason.isEmpty()) ::raise(SIGKILL);
        return 1;
    }
    return 2;
}
