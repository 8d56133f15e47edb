#pragma once
// Filing the day: each line of the day's sale file is copied into the day
// file of the day it was rung (its sale date; a line without one goes with
// the newest sale date), each such date not yet in data_dates.txt is listed
// there, and the sale file is emptied, so the next sale starts a new day
// (records of a day after the closing register's own stay in it).
// Held orders are unpaid and stay held through the close. QtCore only; the
// windows call it and show its outcome.
//
// A sale is filed exactly once. The day files, the date list and the
// emptied sale file change together or not at all: before writing, the
// filing notes in data/dayclosepending.txt what it is about to add to which
// file; once every file holds its text the note says so, the sale file is
// emptied, and the note goes. A filing that stops half-way (a failed step,
// a power cut, a kill) is put right from its note alone: stopped before the
// note said every file holds its text, the added text is taken out again;
// stopped after, the sale file is emptied. That happens before anything
// else writes the shared files (at start, and first thing whenever this
// register takes the data folder's lock), so a sale, an edit or a refund
// never lands between the stop and the putting right. The filing holds the
// lock, so a sale another register appends meanwhile waits and lands after
// the emptying.
#include <QString>
#include <QStringList>

#include <optional>

namespace dayclose {

// The steps of a filing, in the order they run.
enum class Step {
    None,
    FinishEarlierClose,   // put right what a filing that stopped half-way left
    ReadSaleFile,         // read the day's sale file whole
    FindDate,             // the newest line dated month/day/year is the close date
    WriteJournal,         // note what the filing adds to which file
    WriteDayFile,         // append each day's lines + CR LF to data/<mm-dd-yyyy>.txt
    ListDate,             // append the dates not yet listed to data/data_dates.txt
    MarkFiled,            // the note says every file holds its text
    EmptySaleFile,        // the day's sale file holds one empty line
    CreateSaleFile,       // (settle only) a missing sale file is created empty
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
    QString dayname;    // the close date, "mm-dd-yyyy" (empty when none was found)
    QStringList daynames;  // every day file the filing adds to, oldest line first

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
    ReloadOnly,       // close mode "0" or empty, the newest record is today's, of a later
                      // day (the other register's clock is ahead), or of an earlier day
                      // but written after today's records (late)
    FileAtDateChange, // close mode "0" or empty, the newest record is of an earlier day
    FileAtClockTime,  // the attached order screen's clock label equals the close mode
};
// closemode: the settings' close mode ("0", "", "manual" or a clock text
// "h mm AM/PM"); today: today's short date; clocklabel: the attached order
// screen's clock caption, read only when one is attached. The dates are
// compared as texts, the way the records carry them.
CloseCheck closeCheck(const QString& closemode, const QString& daytext, const QString& today,
                      bool screenattached, const QString& clocklabel);

// The filing: put right an earlier filing that stopped half-way, read the
// sale file, find the dates, note the writes, write the day files, list the
// new dates, empty the sale file; stops at the first step that fails.
// `today` is the closing register's date: records dated after it (rung on
// the other register, whose clock has passed midnight first, or stands
// days ahead) are not filed; they stay in the sale file, after its empty
// first line, for the day they were rung in. With `atDateChange` (the
// close at a change of date) the date check is made again on the sale file
// as read under the lock: a sale the other register wrote after the first
// look (a record of today, or of a later day) leaves the day open, and
// nothing is written (NothingToFile). Without a date everything is filed.
Result fileTheDay(const QString& today = QString(), bool atDateChange = false);

// Puts right a filing that stopped half-way, as its note says (see above),
// under the data folder's lock. Empty when nothing is left to put right;
// otherwise what the cashier is told, naming the file that could not be
// written.
QString finishStoppedClose();

// Makes finishStoppedClose the first work of every hold of the data folder's
// lock in this process (datalock::setFirstWork). Every start runs it.
void finishStoppedClosesFirst();

// The manual and scheduled close: a missing sale file is created holding one
// empty line and nothing else happens (SaleFileCreated); otherwise the filing
// (records dated after `today` stay, as above).
Result settle(const QString& today = QString());

// What the register tells the cashier when a close failed: the reason and,
// when the day was not filed, that it was not closed and that the sales
// are safe in the sale file. Empty when it did not fail.
QString failureMessage(const Result& r);

// Test hook: the write of the given step fails once, without touching its
// file, the next time a filing reaches it.
void failStepOnce(Step step);

// Test hook: the next filing stops right after the given step as if the
// register had died there: nothing is put back and the note stays.
void stopAfterStepOnce(Step step);

} // namespace dayclose
