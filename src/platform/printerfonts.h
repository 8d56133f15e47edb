#pragma once
// The faces the register asks the printer for: the receipt face, drawn with
// an installed monospace face, and the barcode face, drawn as Code 39 bars
// rather than rendered from a font, so no barcode font has to be installed.
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The font the caller asked for; the backend maps it to an installed face.
struct PrinterFont {
    QString name;
    double size = 12;    // points
    bool bold = false;
    bool italic = false;
};

namespace printerfonts {
// Receipts and reports ask for this face; it is drawn with an installed
// monospace face of the same advance so padded columns stay aligned.
inline const QString Receipt = QStringLiteral("Consolas");
// Text printed in this face is drawn as a Code 39 barcode ("*" framed
// codes, as the barcode font expects).
inline const QString Barcode = QStringLiteral("IDAHC39M Code 39 Barcode");
bool isBarcode(const QString& fontName);
// The code inside an optional "*" frame: "*1001*" -> "1001".
QString barcodeData(const QString& text);
// Whether the code can be drawn as Code 39 so that it scans back exactly:
// not empty, and only capital letters, digits, blank and "-.$/+%". A small
// letter is refused, not drawn as the capital a scanner would read.
bool isCode39(const QString& code);

// The barcode face's metrics grow with the font size the caller set: one
// module (narrow bar) is 1.25 twips per point (15 twips at 12 points), a
// character is 13 modules (Code 39 with a 2:1 ratio, gap included), the
// bars are 40 twips per point high. Twips.
inline double barcodeModule(double size) { return size * 1.25; }
inline double barcodeCharWidth(double size) { return 13 * barcodeModule(size); }
inline double barcodeBarHeight(double size) { return size * 40; }
inline double barcodeLineHeight(double size) { return size * 45; }

// A Code 39 symbol as runs of dark modules, from left to right.
struct Code39 {
    int modules = 0;
    std::vector<std::pair<int, int>> bars;   // first module, module count
};
// The symbol of the code (without its "*" frame); none when it cannot be
// encoded.
std::optional<Code39> encodeCode39(const QString& code);
}
