#pragma once
// Filing the day: the day's sale file is copied into the day file of its
// newest sale date, that date is listed in data_dates.txt, and the sale file
// is emptied, so the next sale starts a new day. Held orders are unpaid and
// stay held through the close. QtCore only; the windows call it and show its
// outcome.
//
// A sale is never lost: the day file, the date list and the emptied sale
// file change together or not at all. When listing the date or emptying the
// sale file fails, the day file and the date list get their old bytes back
// (a day file this filing created is removed), so a retry files the day
// exactly once.
#include <QString>

#include <optional>

namespace dayclose {

// The steps of a filing, in the order they run.
enum class Step {
    None,
    ReadSaleFile,     // read the day's sale file whole
    FindDate,         // the newest line dated month/day/year names the day file
    WriteDayFile,     // append the day's text + CR LF to data/<mm-dd-yyyy>.txt
    ListDate,         // append mm-dd-yyyy to data/data_dates.txt
    EmptySaleFile,    // the day's sale file holds one empty line
    CreateSaleFile,   // (settle only) a missing sale file is created empty
};

enum class Outcome {
    Done,             // the day was filed
    NothingToFile,    // no line carries a sale date: nothing written or emptied
    SaleFileCreated,  // (settle only) the sale file was missing and is now one empty line
    Failed,           // stopped at failedStep; see reason
};

struct Result {
    Outcome outcome = Outcome::NothingToFile;
    Step failedStep = Step::None;
    QString reason;     // what failed, for the report window's status label
    QString daytext;    // the sale file's text as read (empty when it could not be read)
    QString dayname;    // the day file's date, "mm-dd-yyyy" (empty when none was found)

    bool done() const { return outcome == Outcome::Done; }
    bool failed() const { return outcome == Outcome::Failed; }
};

// The day file's date of a day's text: the newest non-empty line whose
// sale date reads as a month/day/year calendar date gives it as
// "mm-dd-yyyy"; empty when no line does. Only such a date names a file, so
// no name can lead outside the data folder.
QString closeDate(const QString& daytext);

// The sale date of the newest non-empty line of a day's text, trimmed;
// nothing when the text holds no such line.
std::optional<QString> newestSaleDate(const QString& daytext);

// What the daily summary's run does about closing the day.
enum class CloseCheck {
    Nothing,          // no record, or a clock-time mode that is not met
    ReloadOnly,       // close mode "0" or empty, the newest record is today's
    FileAtDateChange, // close mode "0" or empty, the newest record is of another day
    FileAtClockTime,  // the attached order screen's clock label equals the close mode
};
// closemode: the settings' close mode ("0", "", "manual" or a clock text
// "h mm AM/PM"); today: today's short date; clocklabel: the attached order
// screen's clock caption, read only when one is attached. The dates are
// compared as texts, the way the records carry them.
CloseCheck closeCheck(const QString& closemode, const QString& daytext, const QString& today,
                      bool screenattached, const QString& clocklabel);

// The filing: read the sale file, find the date, write the day file, list
// the date, empty the sale file; stops at the
// first step that fails.
Result fileTheDay();

// The manual and scheduled close: a missing sale file is created holding one
// empty line and nothing else happens (SaleFileCreated); otherwise the filing.
Result settle();

// Test hook: the write of the given step fails once, without touching its
// file, the next time a filing reaches it.
void failStepOnce(Step step);

} // namespace dayclose
