#pragma once
// Today's figures kept between runs of the daily report. The sale file only
// grows between day closes, so a run whose text begins with the text of the
// last run adds only the new lines; any other text is read from the start.
// QtCore only.
#include "order/salerecord.h"
#include "reports/aggregate.h"

#include <QString>
#include <deque>

namespace reports {

class DayFigures {
public:
    // How many of the newest records are kept for the receipt boxes.
    explicit DayFigures(int newestcount = 40) : newestcount_(newestcount) {}

    // Brings the figures up to `text`, a whole sale file. The same text
    // again costs nothing.
    void update(const QString& text);

    // The figures of every record of the text last given.
    const Aggregate& day() const { return day_; }
    // Its newest records, oldest first, at most newestcount.
    const std::deque<sales::salerecord>& newest() const { return newest_; }

private:
    struct Figures {
        Aggregate day;
        std::deque<sales::salerecord> newest;
    };
    void add(const QString& text, Figures& to) const;

    int newestcount_;
    QString text_;              // the text last given
    qsizetype whole_ = 0;       // its length up to and including its last LF
    Figures wholelines_;        // of the lines within whole_
    Aggregate day_;             // with the text after whole_ as well
    std::deque<sales::salerecord> newest_;
};

// Reads the day's file for the runs of the daily report. A file whose text
// is the one last read is compared piece by piece and gives that same text
// again: no second copy of a large day is built for a run that finds
// nothing new (a start runs the report three times).
class DayFileReader {
public:
    // The file's whole text, as textfile::readAll gives it.
    QString read(const QString& path, bool* ok);

private:
    bool unchanged(const QString& path) const;
    QString text_;
};

} // namespace reports
