#pragma once
// The rules of the order screen's entry boxes, free of any window.
#include <QString>
#include <optional>

namespace entryrules {

// The price box holds typed digits as cents; the amount box beside it shows
// them with the decimal point: "5" -> "0.05", "12" -> "0.12", "725" ->
// "7.25". A text that already holds a point comes out with a doubled point
// ("6.55" -> "6..55"), which the amount box's own rule turns back.
QString impliedDecimals(const QString& priceBox);

// Whether a key typed into the price box may reach it: Backspace always;
// any other key only when the box's text followed by it still reads as a
// number (a trailing Enter does not spoil it).
bool priceKeyPasses(const QString& priceBox, int keyAscii);

// The fraction of the line amount a discount box takes off: the percent
// rounded to a whole number, divided by 100, kept within 0 and 1 (a
// discount never raises a price, and never takes more than the price).
// Nothing when the box does not hold a number.
std::optional<double> discountFraction(const QString& discountBox);

} // namespace entryrules
