#include "platform/printbackends.h"

#include "platform/printrefusal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

QStringList PrintJob::lines() const
{
    QStringList out;
    QString line;
    bool open = false;
    for (const PrintItem& item : items) {
        if (item.kind != PrintItem::Text && item.kind != PrintItem::Barcode)
            continue;
        line += item.text;
        open = true;
        if (item.newline) {
            out << line;
            line.clear();
            open = false;
        }
    }
    if (open)
        out << line;
    return out;
}

namespace {

constexpr double TwipsPerInch = 1440;

// Receipt columns are laid out for Consolas (advance 0.55 em); DejaVu Sans
// Mono advances 0.60 em, so it is narrowed to the same advance, or 30
// columns at 12 points would not fit an 80 mm roll.
const QString MonospaceFace = QStringLiteral("DejaVu Sans Mono");
constexpr int MonospaceStretch = 91;

QFont qtFont(const PrinterFont& f)
{
    QFont q;
    if (f.name.compare(printerfonts::Receipt, Qt::CaseInsensitive) == 0) {
        q.setFamily(MonospaceFace);
        q.setStyleHint(QFont::TypeWriter);
        q.setStretch(MonospaceStretch);
    } else {
        q.setFamily(f.name);
    }
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}

// Draws on a QPrinter in its device pixels; positions come in twips from
// the top left of the printable area, which is where a QPainter on a
// QPrinter has its origin.
class PaintBackend : public PrinterBackend {
public:
    ~PaintBackend() override { finish(); }

    int pageWidth() const override
    {
        return dev_ ? int(std::lround(dev_->pageLayout().fullRect(QPageLayout::Inch).width() * TwipsPerInch)) : 0;
    }
    int innerWidth() const override
    {
        return dev_ ? int(std::lround(dev_->pageLayout().paintRect(QPageLayout::Inch).width() * TwipsPerInch)) : 0;
    }
    int innerHeight() const override
    {
        return dev_ ? int(std::lround(dev_->pageLayout().paintRect(QPageLayout::Inch).height() * TwipsPerInch)) : 0;
    }

    double textWidth(const QString& line, const PrinterFont& font) const override
    {
        if (!dev_)
            return 0;
        if (printerfonts::isBarcode(font.name))
            return double(line.size()) * printerfonts::barcodeCharWidth(font.size);
        QFontMetricsF m(qtFont(font), dev_.get());
        return toTwips(m.horizontalAdvance(line));
    }

    double lineHeight(const PrinterFont& font) const override
    {
        if (!dev_)
            return 0;
        if (printerfonts::isBarcode(font.name))
            return printerfonts::barcodeLineHeight(font.size);
        QFontMetricsF m(qtFont(font), dev_.get());
        return toTwips(m.lineSpacing());
    }

    bool draw(const PrintItem& item) override
    {
        if (!dev_ || !begin())
            return false;
        switch (item.kind) {
        case PrintItem::Text: {
            if (item.text.isEmpty())
                return true;
            const QFont f = qtFont(item.font);
            painter_.setFont(f);
            painter_.setPen(Qt::black);
            QFontMetricsF m(f, dev_.get());
            painter_.drawText(QPointF(toPx(item.x), toPx(item.y) + m.ascent()), item.text);
            return true;
        }
        case PrintItem::Barcode:
            return drawBarcode(item);
        case PrintItem::Picture:
            painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter_.drawImage(QRectF(toPx(item.x), toPx(item.y), toPx(item.width), toPx(item.height)),
                               item.picture);
            return true;
        case PrintItem::NewPage:
            return dev_->newPage();
        }
        return false;
    }

    bool endDoc() override
    {
        failed_ = false;
        if (!painter_.isActive())
            return true;
        return painter_.end();
    }

protected:
    // Called before each job begins (the PDF backend names its file here).
    virtual void prepareJob() {}

    void finish()
    {
        if (painter_.isActive())
            painter_.end();
    }

    double dpi() const { return dev_ ? dev_->resolution() : 1440; }
    double toPx(double twips) const { return twips * dpi() / TwipsPerInch; }
    double toTwips(double px) const { return px * TwipsPerInch / dpi(); }

    bool begin()
    {
        if (painter_.isActive())
            return true;
        if (failed_)
            return false;   // the job was refused; wait for EndDoc
        prepareJob();
        if (!painter_.begin(dev_.get())) {
            failed_ = true;
            return false;
        }
        painter_.setRenderHint(QPainter::Antialiasing, false);
        return true;
    }

    bool drawBarcode(const PrintItem& item)
    {
        const std::optional<printerfonts::Code39> symbol = printerfonts::encodeCode39(item.code);
        if (!symbol)
            return false;
        // Whole device pixels per module keep every narrow bar, and every
        // wide one, the same width: a scanner needs the ratio.
        const int module = std::max(1, int(std::lround(toPx(printerfonts::barcodeModule(item.font.size)))));
        const double height = toPx(printerfonts::barcodeBarHeight(item.font.size));
        const double left = toPx(item.x);
        const double top = toPx(item.y);
        for (const auto& [first, count] : symbol->bars)
            painter_.fillRect(QRectF(left + first * module, top, count * module, height), Qt::black);
        return true;
    }

    std::unique_ptr<QPrinter> dev_;
    QPainter painter_;
    bool failed_ = false;
};

// The system's printers through Qt PrintSupport (CUPS). The printer
// object chooses which is current (Printer::follow); until then none is.
class SystemBackend : public PaintBackend {
public:
    QStringList printers() const override
    {
        return qGuiApp ? QPrinterInfo::availablePrinterNames() : QStringList();
    }

    QString systemDefault() const override
    {
        return qGuiApp ? QPrinterInfo::defaultPrinterName() : QString();
    }

    QString current() const override { return name_; }

    bool select(const QString& deviceName) override
    {
        if (deviceName.isEmpty() || !printers().contains(deviceName))
            return false;
        const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
        if (info.isNull())
            return false;
        finish();
        // The printer left is kept, to go back to even if its queue goes.
        parked_ = std::move(dev_);
        parkedName_ = std::exchange(name_, QString());
        open(info);
        return true;
    }

    bool reselect(const QString& deviceName) override
    {
        // Installed: opened afresh (a queue made again may hold other paper).
        if (select(deviceName))
            return true;
        if (deviceName.isEmpty() || deviceName != parkedName_ || !parked_)
            return false;
        // Its queue has gone: the printer kept from before stays current,
        // so its prints are refused and said, and reach the queue by its
        // name once it is made again.
        finish();
        std::swap(dev_, parked_);
        std::swap(name_, parkedName_);
        failed_ = false;
        return true;
    }

    bool endDoc() override
    {
        const bool sent = painter_.isActive();
        const bool ended = PaintBackend::endDoc();
        if (!sent)
            return ended;
        // Qt hands the finished job to CUPS without saying whether it was
        // taken. A queue that rejects jobs, or one deleted while the
        // register runs, refuses it at once; a stopped queue takes it and
        // holds it, which is no refusal.
        reason_ =
            ended ? printrefusal::queueRefusal(name_) : QStringLiteral("the printer could not take the job");
        return reason_.isEmpty();
    }

    QString refusalReason() const override { return reason_; }

private:
    void open(const QPrinterInfo& info)
    {
        dev_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        // QPrinter starts on the locale's paper (A4 or Letter) whatever the
        // printer holds; a receipt printer's queue names its roll as the
        // default size, and Width/ScaleWidth must be the roll's.
        const QPageSize paper = info.defaultPageSize();
        if (paper.isValid())
            dev_->setPageSize(paper);
        const QString app = QCoreApplication::applicationName();
        dev_->setDocName(app.isEmpty() ? QStringLiteral("Register") : app);
        name_ = info.printerName();
        failed_ = false;
    }

    QString name_;
    QString reason_;
    // The printer the last switch left.
    std::unique_ptr<QPrinter> parked_;
    QString parkedName_;
};

// One printer, "PDF", writing every job to a file of its own.
class PdfBackend : public PaintBackend {
public:
    PdfBackend(const QString& path, int widthTwips, int heightTwips) : path_(path)
    {
        dev_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        dev_->setOutputFormat(QPrinter::PdfFormat);
        dev_->setPageLayout(QPageLayout(
            QPageSize(QSizeF(std::max(widthTwips, 1) / TwipsPerInch, std::max(heightTwips, 1) / TwipsPerInch),
                      QPageSize::Inch, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
        dev_->setFullPage(true);
    }

    QStringList printers() const override { return {name()}; }
    QString systemDefault() const override { return name(); }
    QString current() const override { return name(); }
    bool select(const QString& deviceName) override { return deviceName == name(); }

protected:
    void prepareJob() override
    {
        ++jobs_;
        QString file = path_;
        if (jobs_ > 1) {
            const QFileInfo fi(path_);
            file = fi.dir().filePath(QStringLiteral("%1-%2.%3")
                                         .arg(fi.completeBaseName())
                                         .arg(jobs_)
                                         .arg(fi.suffix().isEmpty() ? QStringLiteral("pdf") : fi.suffix()));
        }
        dev_->setOutputFileName(file);
    }

private:
    static QString name() { return QStringLiteral("PDF"); }
    QString path_;
    int jobs_ = 0;
};

} // namespace

std::unique_ptr<PrinterBackend> printbackends::system() { return std::make_unique<SystemBackend>(); }

std::unique_ptr<PrinterBackend> printbackends::pdf(const QString& path, int widthTwips, int heightTwips)
{
    return std::make_unique<PdfBackend>(path, widthTwips, heightTwips);
}
