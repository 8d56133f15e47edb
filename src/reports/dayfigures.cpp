#include "reports/dayfigures.h"

namespace reports {

void DayFigures::add(const QString& text, Figures& to) const
{
    sales::forEachSaleRecord(text, [&](const sales::salerecord& r) {
        to.day.add(r);
        to.newest.push_back(r);
        if (qsizetype(to.newest.size()) > newestcount_)
            to.newest.pop_front();
    });
}

void DayFigures::update(const QString& text)
{
    if (text.constData() == text_.constData() && text.size() == text_.size())
        return;
    // A line feed ends a line whatever line ends the file uses, so the
    // lines before the last one stay as they are when the file grows.
    const bool grew = whole_ > 0 && text.size() >= whole_
                      && QStringView(text).first(whole_) == QStringView(text_).first(whole_);
    if (!grew) {
        wholelines_ = Figures();
        whole_ = 0;
    }
    const qsizetype end = text.lastIndexOf(u'\n') + 1;
    if (end > whole_)
        add(whole_ == 0 && end == text.size() ? text : text.sliced(whole_, end - whole_),
            wholelines_);
    whole_ = end;
    text_ = text;

    // A last line without its line end may still grow: it is counted now
    // and read again next time.
    Figures all = wholelines_;
    if (end < text.size())
        add(text.sliced(end), all);
    day_ = std::move(all.day);
    newest_ = std::move(all.newest);
}

} // namespace reports
