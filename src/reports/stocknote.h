#pragma once
// The out-of-stock / messages note, data/outofstock.txt: free text, shown
// whole in a box and saved as the box's text followed by CR LF. Two
// registers (and two windows of one register) may show the note at once:
// a save is measured against the note as that window last read or wrote
// it, so nobody's line is lost to a save from an older copy.
#include "platform/textfile.h"

#include <QString>

namespace stocknote {

QString path();   // data/outofstock.txt

struct Loaded {
    bool found = false;   // the file was there: text is the note, line ends included
    bool ok = true;       // false: the file could not be read or created (see error)
    QString text;
    QString error;
    // The file's whole text as this read left it ("\r\n" when it was just
    // created) and its stamp: what a later save is measured against.
    QString held;
    textfile::Stamp stamp;
};

// Reads the note. A missing file is created holding one empty line; the
// box then keeps its text (found is false).
Loaded load();

enum class Outcome { saved, changed, failed };
struct Saved {
    Outcome outcome = Outcome::failed;
    // The file's whole text now and its stamp: the text saved followed by
    // CR LF, or, when changed, the note as the other writer left it.
    QString held;
    textfile::Stamp stamp;
};

// Replaces the note file with the text followed by CR LF, under the data
// folder's lock, when the file still holds `held` (the note as the window
// last read or wrote it). When it holds anything else, nothing is written
// and the outcome is changed.
Saved save(const QString& text, const QString& held);

// What a window says when its save was refused as changed.
QString changedmessage();

} // namespace stocknote
