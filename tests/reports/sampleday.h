#pragma once
// The day used across the report tests: a cash sale, a sale paid 5.00 in
// cash then 7.00 by card, and a refund, as the register writes them.
#include <QByteArray>

namespace sampleday {

inline const QByteArray cashSale =
    "11/14/2015,11142015093005,Burger:5.00:1:10:0.07:0.00:3:5:#Fries:2.00:1::0.07:0.00:31:7:#"
    "---------------------------:0:::0.00:0.00::7.49:#!default:0:::0.00:0.00::7.49:#Cash:7.49,"
    "7.49,0.49,0.00,1,,,,,,,,,,,0,0,0,0,,,,,,,,,,,";
inline const QByteArray partPaidSale =
    "11/14/2015,11142015100510,Cash:5.00~Plate:12.00:1::0:0.00:40:12:#"
    "---------------------------:0:::0.00:0.00::12.00:#!default:0:::0.00:0.00::12:#Credit:7.00,"
    "12.00,0,0.00,2,,,,,,,,,,,0,0,1,0,,,,,,,,,,,";
inline const QByteArray refund =
    "11/14/2015,11142015101500,Refund Soup:-4.50#Cash:-4.86,-4.86,-0.36,0.00,2,!default,,,,,,,,,,"
    "0,0,1,0,,,,,11/14/2015 note,";

// The three lines, each ending CR LF.
inline QByteArray text() { return cashSale + "\r\n" + partPaidSale + "\r\n" + refund + "\r\n"; }

} // namespace sampleday
