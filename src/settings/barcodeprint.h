#pragma once
// "Print Barcode" of both menu editors (the settings editor's grid and the
// extra-item editor): one label with the code as a Code 39 barcode, centred
// on the current printer. One rule for both, so the two buttons print the
// same label.
#include <QString>

namespace barcodeprint {

enum class Result {
    printed,     // one document with the barcode was sent
    empty,       // no code: the user was told "Enter barcode in the barcode box"
    noprinter,   // no current printer: nothing printed, nothing said
    refused,     // the label would not scan back as the code: nothing printed, the user was told why
};

// The barcode's font size for a page `pagewidth` twips wide: 8 on a narrow
// roll (below 3292), 12 otherwise, except at exactly 12000 twips, where the
// printer keeps the size it has (`current`).
double fontsize(int pagewidth, double current);

// Prints "*code*" in the barcode face as one line, centred by the width of
// the code without its stars, and ends the document.
Result printbarcode(const QString& code);

// Why `code` cannot go on paper as a label that scans back as exactly
// `code`, on the current printer in the barcode face at `size` points: a
// character Code 39 cannot carry (small letters, "*", anything beyond its
// 43 characters), or a symbol wider than the paper. Empty when it can.
QString whynot(const QString& code, double size);

// One symbol of `code` on the current printer at `size` points, as one
// job named `what` ("Label", "Badge"): centred by the width of the code
// without its stars (moved left when the stars would run off the paper).
// A code whynot() refuses is not printed; the message says why.
Result printcode(const QString& code, double size, const QString& what);

} // namespace barcodeprint
