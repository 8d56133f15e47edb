#pragma once
// The daily report window under test: 11/14/2015 10:30 AM, a café's
// settings (admin password "123", no idle lock), a 4000-twip printer
// (30 characters a line) and the normal order screen loaded as the
// window's getform.
#include "core/moduletables.h"
#include "app/resize.h"
#include "order/layouts/mainform.h"
#include "reports/onedayreport.h"
#include "settings/settingsfile.h"
#include "support/fixture.h"

#include <QDir>
#include <QMap>

class ReportWindowTest : public RegisterTest {
protected:
    static QDateTime dayTime() { return QDateTime(QDate(2015, 11, 14), QTime(10, 30)); }

    void SetUp() override
    {
        RegisterTest::SetUp();
        Clock::set(dayTime());
        printerCapture->setWidth(4000);
        // Printable width for the widest report line (65 characters at 12
        // points here), so a print reads line for line as its box; lines
        // wider than the paper are the printer's own tests.
        printerCapture->setScaleWidth(65 * 12 * 12);
        writeSettings(QStringLiteral("0"));
    }

    void TearDown() override
    {
        RegisterTest::TearDown();
        resetModuleTables();
    }

    // The settings file with the café's texts and the given close mode.
    static void writeSettings(const QString& closemode)
    {
        settingsfile::parseSettingsText(settingsfile::defaultsettingstext());
        const QStringList business = {"Cafe", "1 Main St", "Town", "555-0100", "Thanks"};
        for (int i = 0; i < 12; ++i)
            mod::businessinfo[i] = business.value(i);
        mod::optiontexts[mod::text::password] = QStringLiteral("123");
        mod::optionflags[mod::flag::idlelock] = QStringLiteral("0");   // no idle lock
        mod::optionflags[mod::flag::dailyreportonly] = QStringLiteral("0");
        mod::optionflags[mod::flag::reportpassword] = QStringLiteral("0");
        mod::dayclosetime = closemode;
        ASSERT_TRUE(settingsfile::saveSettingsFile());
        resetModuleTables();
    }

    // The normal order screen, loaded (which attaches the report window).
    mainform& loadScreen(bool visible)
    {
        mainform& s = form<mainform>();
        if (visible)
            s.show();
        else
            s.load();
        return s;
    }

    onedayreport& report() { return form<onedayreport>(); }

    // Every file of the data folder and its bytes.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(dataFile(QString())).entryList(QDir::Files))
            files[name] = readData(name);
        return files;
    }

    // A box's text as its lines.
    static QStringList lines(const QString& boxtext) { return boxtext.split(u'\n'); }

    // A box's text as the printer puts it on paper: a TAB moves to the
    // next stop of 8 characters. Written out here rather than borrowed
    // from the printing code, so that a fault there shows.
    static QString tabsAt8(const QString& text)
    {
        QString out;
        for (const QChar c : text) {
            if (c == u'\t')
                do out += u' '; while ((out.size() - out.lastIndexOf(u'\n') - 1) % 8);
            else
                out += c;
        }
        return out;
    }
};
