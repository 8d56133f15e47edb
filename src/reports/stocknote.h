#pragma once
// The out-of-stock / messages note, data/outofstock.txt: free text, shown
// whole in a box and saved as the box's text followed by CR LF.
#include <QString>

namespace stocknote {

struct Loaded {
    bool found = false;   // the file was there: text is the note, line ends included
    bool ok = true;       // false: the file could not be read or created (see error)
    QString text;
    QString error;
};

// Reads the note. A missing file is created holding one empty line; the
// box then keeps its text (found is false).
Loaded load();

// Replaces the note file with the text followed by CR LF.
bool save(const QString& text);

} // namespace stocknote
