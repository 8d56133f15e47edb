#pragma once
// An older settings file (allsetting.txt) of 141 lines: line 0 the tax,
// 1 and 19 category names, 140 the business, every other line k "Ik:k".
#include <QByteArray>
#include <QString>
#include <functional>

inline QByteArray legacysettings(const std::function<QString(int, const QString&)>& change = {})
{
    QByteArray text;
    for (int k = 0; k <= 140; ++k) {
        QString line = QStringLiteral("I%1:%1").arg(k);
        switch (k) {
        case 0: line = QStringLiteral("Tax:0.07"); break;
        case 1: line = QStringLiteral("Lunch:0"); break;
        case 5: line = QStringLiteral("Fish~Chips:5"); break;
        case 19: line = QStringLiteral("Dinner:0"); break;
        case 139: line = QStringLiteral("x"); break;
        case 140: line = QStringLiteral("Biz:1 Main St:Town ST 1:555-0100"); break;
        }
        if (change)
            line = change(k, line);
        text += line.toLatin1() + "\r\n";
    }
    return text;
}
