#include "reports/dayfigures.h"

#include "platform/textfile.h"

#include <QFile>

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

bool DayFileReader::unchanged(const QString& path) const
{
    QFile f(path);
    if (text_.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() != text_.size())
        return false;
    constexpr qint64 piece = 1 << 20;
    QByteArray bytes;
    for (qsizetype at = 0; at < text_.size();) {
        bytes = f.read(piece);
        if (bytes.isEmpty() || f.error() != QFileDevice::NoError)
            return false;
        if (QStringView(textfile::fromAnsi(bytes)) != QStringView(text_).sliced(at, bytes.size()))
            return false;
        at += bytes.size();
    }
    return f.atEnd();
}

QString DayFileReader::read(const QString& path, bool* ok)
{
    if (unchanged(path)) {
        if (ok) *ok = true;
        return text_;
    }
    bool read = false;
    text_ = textfile::readAll(path, &read);
    if (!read) text_.clear();
    if (ok) *ok = read;
    return text_;
}

} // namespace reports
