#include "platform/printer.h"

#include "platform/clock.h"
#include "platform/msgbox.h"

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
#include <QRegularExpression>

#include <cups/cups.h>
#include <zint.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

// ---------------------------------------------------------------- fonts

namespace {

constexpr double TwipsPerInch = 1440;

// Receipt columns are laid out for Consolas (advance 0.55 em); DejaVu Sans
// Mono advances 0.60 em, so it is narrowed to the same advance, or 30
// columns at 12 points would not fit an 80 mm roll.
const QString MonospaceFace = QStringLiteral("DejaVu Sans Mono");
constexpr int MonospaceStretch = 91;

// The barcode face is drawn, not rendered from a font. Its metrics grow with
// the font size the caller set: one module (narrow bar) is 1.25 twips per
// point (15 twips at 12 points), a character is 13 modules (Code 39 with a
// 2:1 ratio, gap included), the bars are 40 twips per point high.
double barcodeModule(double size) { return size * 1.25; }
double barcodeCharWidth(double size) { return 13 * barcodeModule(size); }
double barcodeBarHeight(double size) { return size * 40; }
double barcodeLineHeight(double size) { return size * 45; }

QStringList splitLines(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

// A Code 39 symbol as runs of dark modules, from left to right.
struct Code39 {
    int modules = 0;
    std::vector<std::pair<int, int>> bars;   // first module, module count
};

std::optional<Code39> encodeCode39(const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    // Characters outside Latin-1 become "?", which Code 39 rejects.
    const QByteArray data = code.toLatin1();
    zint_symbol* symbol = ZBarcode_Create();
    if (!symbol)
        return std::nullopt;
    symbol->symbology = BARCODE_CODE39;
    symbol->show_hrt = 0;
    symbol->whitespace_width = 0;
    symbol->output_options |= BARCODE_NO_QUIET_ZONES;
    std::optional<Code39> result;
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()), 0);
    if (rc < ZINT_ERROR && symbol->vector && symbol->width > 0 && symbol->vector->width > 0) {
        Code39 c;
        c.modules = symbol->width;
        const double unit = symbol->vector->width / symbol->width;
        for (zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next) {
            const int first = int(std::lround(r->x / unit));
            const int count = int(std::lround(r->width / unit));
            if (count > 0)
                c.bars.emplace_back(first, count);
        }
        if (!c.bars.empty())
            result = std::move(c);
    }
    ZBarcode_Delete(symbol);
    return result;
}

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

} // namespace

bool printerfonts::isBarcode(const QString& fontName)
{
    return fontName.compare(Barcode, Qt::CaseInsensitive) == 0;
}

QString printerfonts::barcodeData(const QString& text)
{
    QString code = text;
    if (code.startsWith(QLatin1Char('*')))
        code.remove(0, 1);
    if (code.endsWith(QLatin1Char('*')))
        code.chop(1);
    return code;
}

bool printerfonts::isCode39(const QString& code)
{
    // The symbol carries these characters only. The encoder would take a
    // small letter as its capital, and the label would scan back as a code
    // nobody stored.
    static const QString carried = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    if (code.isEmpty())
        return false;
    for (const QChar c : code)
        if (!carried.contains(c))
            return false;
    return encodeCode39(code).has_value();
}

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

// ---------------------------------------------------------------- capture

CapturePrinter::CapturePrinter()
    : installed_{QStringLiteral("Capture Printer")}, default_(installed_.first()),
      current_(installed_.first())
{
}

void CapturePrinter::setPrinters(const QStringList& deviceNames)
{
    installed_ = deviceNames;
    default_ = installed_.isEmpty() ? QString() : installed_.first();
    current_ = default_;
}

void CapturePrinter::setNoPrinter()
{
    setPrinters({});
}

void CapturePrinter::setDefault(const QString& deviceName)
{
    default_ = installed_.contains(deviceName) ? deviceName : QString();
}

QString CapturePrinter::systemDefault() const
{
    ++defaultLookups_;
    return default_;
}

void CapturePrinter::removePrinter(const QString& deviceName)
{
    installed_.removeAll(deviceName);
    if (default_ == deviceName)
        default_.clear();
}

void CapturePrinter::addPrinter(const QString& deviceName)
{
    if (deviceName.isEmpty() || installed_.contains(deviceName))
        return;
    installed_.append(deviceName);
}

void CapturePrinter::setWidth(int twips) { width_ = twips; }
void CapturePrinter::setScaleWidth(int twips) { scaleWidth_ = twips; }
void CapturePrinter::setScaleHeight(int twips) { scaleHeight_ = twips; }

void CapturePrinter::setTextWidth(std::function<double(const QString&, const PrinterFont&)> rule)
{
    textWidth_ = std::move(rule);
}

void CapturePrinter::setRefusing(const QString& deviceName, bool refusing)
{
    refusing_.removeAll(deviceName);
    if (refusing)
        refusing_.append(deviceName);
}

bool CapturePrinter::select(const QString& deviceName)
{
    if (!installed_.contains(deviceName))
        return false;
    current_ = deviceName;
    return true;
}

bool CapturePrinter::reselect(const QString& deviceName)
{
    if (deviceName.isEmpty())
        return false;
    current_ = deviceName;
    return true;
}

double CapturePrinter::textWidth(const QString& line, const PrinterFont& font) const
{
    if (textWidth_)
        return textWidth_(line, font);
    return double(line.size()) * font.size * 12;
}

double CapturePrinter::lineHeight(const PrinterFont& font) const
{
    return lineHeightFor(font.size);
}

bool CapturePrinter::draw(const PrintItem& item)
{
    if (current_.isEmpty() || failing_)
        return false;
    if (pending_.items.isEmpty())
        pending_.deviceName = current_;
    pending_.items.append(item);
    return true;
}

bool CapturePrinter::endDoc()
{
    if (pending_.items.isEmpty())
        return true;
    const PrintJob job = std::exchange(pending_, PrintJob());
    if (!installed_.contains(job.deviceName)) {
        refusal_ = QStringLiteral("the printer is not installed");
        return false;
    }
    if (refusing_.contains(job.deviceName)) {
        refusal_ = QStringLiteral("the printer is not accepting jobs");
        return false;
    }
    jobs_.append(job);
    return true;
}

QString CapturePrinter::refusalReason() const
{
    return refusal_.isEmpty() ? QStringLiteral("the printer is not accepting jobs") : refusal_;
}

// ---------------------------------------------------------------- painting backends

namespace {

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
            return double(line.size()) * barcodeCharWidth(font.size);
        QFontMetricsF m(qtFont(font), dev_.get());
        return toTwips(m.horizontalAdvance(line));
    }

    double lineHeight(const PrinterFont& font) const override
    {
        if (!dev_)
            return 0;
        if (printerfonts::isBarcode(font.name))
            return barcodeLineHeight(font.size);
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
        const std::optional<Code39> symbol = encodeCode39(item.code);
        if (!symbol)
            return false;
        // Whole device pixels per module keep every narrow bar, and every
        // wide one, the same width: a scanner needs the ratio.
        const int module = std::max(1, int(std::lround(toPx(barcodeModule(item.font.size)))));
        const double height = toPx(barcodeBarHeight(item.font.size));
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

Printer* theInstance = nullptr;

std::function<QString()>& kitchenPrinterName()
{
    static std::function<QString()> name;
    return name;
}

QString kitchenPrinter()
{
    const std::function<QString()>& name = kitchenPrinterName();
    return name ? name() : QString();
}

// What the cashier reads for a print sent for the counter to the kitchen
// printer standing in.
const QString astrayReason =
    QStringLiteral("the kitchen printer is the only printer installed, and it is not the default printer");

} // namespace

// ---------------------------------------------------------------- printer object

Printer::Printer() = default;

Printer& Printer::instance()
{
    // Never destroyed: a job must not be ended after the application object
    // is gone.
    if (!theInstance)
        theInstance = new Printer();
    if (!theInstance->backend_)
        theInstance->setBackend(std::make_unique<SystemBackend>());
    return *theInstance;
}

void Printer::setBackend(std::unique_ptr<PrinterBackend> backend)
{
    backend_ = std::move(backend);
    left_.clear();
    jobStarted_ = false;
    jobDamaged_ = false;
    jobName_.clear();
    jobForKitchen_ = false;
    jobFirstLine_.clear();
    printrefusal::clear();
    chosen_ = false;
    standIn_ = false;
    lastLook_ = QDateTime();
    follow();
    hadPrinter_ = backend_ && !backend_->current().isEmpty();
    resetState();
}

void Printer::setKitchenPrinter(std::function<QString()> deviceName)
{
    kitchenPrinterName() = std::move(deviceName);
}

QString Printer::choose(const QStringList& installed, const QString& systemDefault, const QString& kitchen)
{
    const auto forCounter = [&](const QString& name) {
        return kitchen.isEmpty() || !sameName(name, kitchen);
    };
    const bool other = std::any_of(installed.begin(), installed.end(), forCounter);
    if (!systemDefault.isEmpty() && installed.contains(systemDefault)
        && (forCounter(systemDefault) || !other))
        return systemDefault;
    for (const QString& name : installed)
        if (forCounter(name))
            return name;
    return installed.value(0);
}

void Printer::follow()
{
    // Never in the middle of a job, nor while the kitchen copy has the
    // kitchen printer current for a moment.
    if (!backend_ || looking_ || jobStarted_ || !left_.isEmpty())
        return;
    const QString kitchen = kitchenPrinter();
    const QString current = backend_->current();
    const bool renamed = kitchen != lookedKitchen_;
    const bool onKitchen = !kitchen.isEmpty() && sameName(current, kitchen);
    // The default can change while the register runs (another queue made
    // the default, or one made after the default's queue was deleted), so
    // the print system is asked again even while the default is current.
    // The printing calls come many to a receipt: it is asked at most once
    // a second, and only from them (the clock going back asks at once).
    const QDateTime now = Clock::now();
    if (chosen_ && !renamed && lastLook_.isValid() && now >= lastLook_ && lastLook_.msecsTo(now) < 1000)
        return;
    looking_ = true;
    lastLook_ = now;
    lookedKitchen_ = kitchen;
    const QStringList installed = backend_->printers();
    const QString systemDefault = backend_->systemDefault();
    const QString want = choose(installed, systemDefault, kitchen);
    const bool start = !chosen_;
    chosen_ = true;
    if (want.isEmpty() || want == current) {
        if (!current.isEmpty() && want == current)
            standIn_ = current != systemDefault;
        looking_ = false;
        return;
    }
    // After start, the current printer is left for the system's default
    // (a new default, or a default where a stand-in was), and the kitchen
    // printer for any other. Without a default, a current printer whose
    // queue went is kept, so its prints are said and not sent elsewhere.
    const bool better = start || want == systemDefault || current.isEmpty() || onKitchen;
    if (better && backend_->select(want)) {
        standIn_ = want != systemDefault;
        resetState();
    }
    looking_ = false;
}

bool Printer::kitchenStandsIn() const
{
    if (!backend_ || !standIn_ || !left_.isEmpty())
        return false;
    const QString kitchen = kitchenPrinter();
    return !kitchen.isEmpty() && sameName(backend_->current(), kitchen);
}

bool Printer::sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString Printer::installedName(const QString& deviceName) const
{
    if (!backend_ || deviceName.isEmpty())
        return QString();
    const QStringList installed = backend_->printers();
    if (installed.contains(deviceName))
        return deviceName;
    for (const QString& name : installed)
        if (sameName(name, deviceName))
            return name;
    return QString();
}

bool Printer::hasPrinterFor(const QString& what, const QString& meantFor)
{
    if (hasPrinter())
        return true;
    printrefusal::note(meantFor, what, QStringLiteral("no printer is installed"));
    return false;
}

void Printer::noteAstray(const QString& what, bool pulse)
{
    if (!kitchenStandsIn())
        return;
    printrefusal::note(QString(),
                       QStringLiteral("%1 (%2 \"%3\" instead)")
                           .arg(what, pulse ? QStringLiteral("sent to") : QStringLiteral("printed on"),
                                backend_->current()),
                       astrayReason);
}

void Printer::useSystem()
{
    useBackend(std::make_unique<SystemBackend>());
}

void Printer::usePdf(const QString& path, int widthTwips, int heightTwips)
{
    useBackend(std::make_unique<PdfBackend>(path, widthTwips, heightTwips));
}

CapturePrinter* Printer::useCapture()
{
    auto capture = std::make_unique<CapturePrinter>();
    CapturePrinter* raw = capture.get();
    useBackend(std::move(capture));
    return raw;
}

void Printer::useBackend(std::unique_ptr<PrinterBackend> backend)
{
    if (!theInstance)
        theInstance = new Printer();
    theInstance->setBackend(std::move(backend));
}

void Printer::resetState()
{
    // The starting font is the receipt face at the size the register's
    // line widths are laid out for, so a document that sets no font (the
    // kitchen copy) still prints its padded columns on one line each.
    font_ = PrinterFont{printerfonts::Receipt, Width() > 0 && Width() < 3292 ? 8.0 : 12.0, false, false};
    x_ = 0;
    y_ = 0;
}

bool Printer::hasPrinter() const
{
    // (The object is never made const.)
    const_cast<Printer*>(this)->follow();
    const bool has = backend_ && !backend_->current().isEmpty();
    if (has != hadPrinter_) {
        // A printer that appears where there was none (the spooler came up
        // after the register) starts from the starting state for its own
        // width.
        Printer* self = const_cast<Printer*>(this);
        self->hadPrinter_ = has;
        if (has)
            self->resetState();
    }
    return has;
}

QStringList Printer::Printers() const
{
    return backend_ ? backend_->printers() : QStringList();
}

QString Printer::DeviceName() const
{
    return hasPrinter() ? backend_->current() : QString();
}

bool Printer::setCurrent(const QString& deviceName)
{
    if (!backend_ || deviceName.isEmpty())
        return false;
    const QString from = backend_->current();
    if (deviceName == from) {
        if (deviceName == left_)
            left_.clear();
        return true;
    }
    // Going back to the printer left: it is the one the prints after the
    // switch belong to, whether or not its queue is still there. Any other
    // name must be installed.
    const bool back = deviceName == left_;
    if (!back && !backend_->printers().contains(deviceName))
        return false;
    finishJob();
    if (!(back ? backend_->reselect(deviceName) : backend_->select(deviceName)))
        return false;
    left_ = back ? QString() : from;
    resetState();
    return true;
}

int Printer::Width() const
{
    return hasPrinter() ? backend_->pageWidth() : 0;
}

int Printer::ScaleWidth() const
{
    return hasPrinter() ? backend_->innerWidth() : 0;
}

bool Printer::setFontName(const QString& name)
{
    if (!hasPrinter() || name.trimmed().isEmpty())
        return false;
    font_.name = name;
    return true;
}

bool Printer::setFontSize(double points)
{
    if (!hasPrinter() || !std::isfinite(points) || points <= 0 || points > 2048)
        return false;
    font_.size = points;
    return true;
}

bool Printer::setFontBold(bool on)
{
    if (!hasPrinter())
        return false;
    font_.bold = on;
    return true;
}

bool Printer::setFontItalic(bool on)
{
    if (!hasPrinter())
        return false;
    font_.italic = on;
    return true;
}

bool Printer::setCurrentX(double twips)
{
    if (!hasPrinter() || !std::isfinite(twips))
        return false;
    x_ = twips;
    return true;
}

bool Printer::setCurrentY(double twips)
{
    if (!hasPrinter() || !std::isfinite(twips))
        return false;
    y_ = twips;
    return true;
}

double Printer::TextWidth(const QString& text) const
{
    if (!hasPrinter())
        return 0;
    double widest = 0;
    for (const QString& line : splitLines(text))
        widest = std::max(widest, backend_->textWidth(line, font_));
    return widest;
}

void Printer::breakPageIfFull(double lineHeight)
{
    const int height = backend_->innerHeight();
    if (height <= 0 || y_ <= 0 || y_ + lineHeight <= height)
        return;
    PrintItem item;
    item.kind = PrintItem::NewPage;
    item.font = font_;
    backend_->draw(item);
    y_ = 0;
}

QStringList Printer::fitToPaper(const QString& line, double x) const
{
    const double paper = backend_->innerWidth();
    const auto width = [this](const QString& t) { return backend_->textWidth(t, font_); };
    if (paper <= 0 || x + width(line) <= paper)
        return {line};
    QStringList parts;
    QString rest = line;
    double room = paper - x;
    while (!rest.isEmpty() && width(rest) > room) {
        // The longest start that fits; one character at least, so the text
        // always moves on.
        qsizetype lo = 1, hi = rest.size();
        while (lo < hi) {
            const qsizetype mid = (lo + hi + 1) / 2;
            if (width(rest.left(mid)) <= room)
                lo = mid;
            else
                hi = mid - 1;
        }
        const qsizetype fits = lo;
        // A blank right after the part that fits is a break as good as one
        // inside it.
        const QString head = rest.left(fits + 1);
        qsizetype cut = -1;
        // The last gap between columns (two blanks or more) after some
        // text, then the last blank after some text.
        const qsizetype firstText = [&] {
            qsizetype i = 0;
            while (i < head.size() && head[i] == u' ')
                ++i;
            return i;
        }();
        for (qsizetype i = head.size() - 1; i > firstText && cut < 0; --i)
            if (head[i] == u' ' && head[i - 1] == u' ')
                cut = i - 1;
        for (qsizetype i = head.size() - 1; i > firstText && cut < 0; --i)
            if (head[i] == u' ')
                cut = i;
        qsizetype next = fits;
        if (cut < 0 && firstText > 0) {
            // Blanks in front, no break after them (an amount padded to
            // its column): the blanks give way, the text stays whole.
            rest = rest.mid(std::min(firstText, fits));
            while (!rest.isEmpty() && width(QLatin1Char(' ') + rest) <= room)
                rest.prepend(QLatin1Char(' '));
            continue;
        }
        if (cut > 0) {
            // The blanks of the break are left out: the part ends before
            // them and the next starts after them.
            while (cut > 0 && rest[cut - 1] == u' ')
                --cut;
            next = cut;
            while (next < rest.size() && rest[next] == u' ')
                ++next;
        } else {
            cut = fits;
        }
        parts << rest.left(cut);
        rest = rest.mid(next);
        room = paper;
    }
    if (!rest.isEmpty() || parts.isEmpty())
        parts << rest;
    return parts;
}

void Printer::noteItem(const PrintItem& item, bool drawn)
{
    jobStarted_ = true;
    if (!drawn)
        jobDamaged_ = true;
    if (jobFirstLine_.isEmpty() && item.kind == PrintItem::Text)
        jobFirstLine_ = item.text.trimmed();
}

bool Printer::printText(const QString& text, bool newline, bool barcode)
{
    if (!hasPrinter())
        return false;
    QStringList lines;
    if (barcode) {
        lines = splitLines(text);
        // A text the barcode face cannot show is refused whole, before
        // anything moves.
        for (const QString& line : lines)
            if (!printerfonts::isCode39(printerfonts::barcodeData(line)))
                return false;
    } else {
        // Each line of the text in the parts that fit the paper; only the
        // first starts at the print position.
        double x = x_;
        for (const QString& line : splitLines(text)) {
            const QStringList parts = fitToPaper(line, x);
            lines += parts;
            x = 0;
        }
    }
    const double lineHeight = backend_->lineHeight(font_);
    bool ok = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            x_ = 0;
            y_ += lineHeight;
        }
        breakPageIfFull(lineHeight);
        PrintItem item;
        item.kind = barcode ? PrintItem::Barcode : PrintItem::Text;
        item.text = lines[i];
        if (barcode)
            item.code = printerfonts::barcodeData(lines[i]);
        item.font = font_;
        item.x = x_;
        item.y = y_;
        item.width = backend_->textWidth(lines[i], font_);
        item.height = lineHeight;
        item.newline = newline || i + 1 < lines.size();
        const bool drawn = backend_->draw(item);
        noteItem(item, drawn);
        ok = drawn && ok;
        x_ += item.width;
    }
    if (newline) {
        x_ = 0;
        y_ += lineHeight;
    }
    return ok;
}

bool Printer::Print(const QString& text)
{
    return printText(text, true, printerfonts::isBarcode(font_.name));
}

bool Printer::PrintNoNewline(const QString& text)
{
    return printText(text, false, printerfonts::isBarcode(font_.name));
}

bool Printer::PrintBarcode(const QString& code)
{
    if (!hasPrinter())
        return false;
    const QString data = printerfonts::barcodeData(code);
    if (!printerfonts::isCode39(data))
        return false;
    PrinterFont face = font_;
    face.name = printerfonts::Barcode;
    const double lineHeight = backend_->lineHeight(face);
    breakPageIfFull(lineHeight);
    PrintItem item;
    item.kind = PrintItem::Barcode;
    item.text = code;
    item.code = data;
    item.font = font_;
    item.x = x_;
    item.y = y_;
    item.width = backend_->textWidth(QLatin1Char('*') + data + QLatin1Char('*'), face);
    item.height = lineHeight;
    item.newline = true;
    const bool ok = backend_->draw(item);
    noteItem(item, ok);
    x_ = 0;
    y_ += lineHeight;
    return ok;
}

bool Printer::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    if (!hasPrinter() || picture.isNull())
        return false;
    for (double v : {x, y, width, height})
        if (!std::isfinite(v))
            return false;
    if (width <= 0 || height <= 0)
        return false;
    PrintItem item;
    item.kind = PrintItem::Picture;
    item.font = font_;
    item.x = x;
    item.y = y;
    item.width = width;
    item.height = height;
    item.picture = picture;
    const bool ok = backend_->draw(item);
    noteItem(item, ok);
    return ok;
}

bool Printer::PaintPicture(const QString& path, double x, double y, double width, double height)
{
    if (!hasPrinter() || path.isEmpty())
        return false;
    return PaintPicture(QImage(path), x, y, width, height);
}

bool Printer::NewPage()
{
    if (!hasPrinter())
        return false;
    PrintItem item;
    item.kind = PrintItem::NewPage;
    item.font = font_;
    const bool ok = backend_->draw(item);
    x_ = 0;
    y_ = 0;
    return ok;
}

bool Printer::finishJob()
{
    const bool ended = backend_->endDoc();
    const bool whole = ended && !jobDamaged_;
    if (jobStarted_) {
        const QString what = !jobName_.isEmpty() ? jobName_ : printrefusal::printBeginning(jobFirstLine_);
        if (!whole)
            printrefusal::note(backend_->current(), what,
                               ended ? QStringLiteral("the printer could not take the job")
                                     : backend_->refusalReason());
        else if (!jobForKitchen_)
            noteAstray(what);
    }
    jobStarted_ = false;
    jobDamaged_ = false;
    jobName_.clear();
    jobForKitchen_ = false;
    jobFirstLine_.clear();
    return whole;
}

bool Printer::EndDoc()
{
    if (!hasPrinter())
        return false;
    const bool ok = finishJob();
    resetState();
    return ok;
}

// ---------------------------------------------------------------- refusals

namespace printrefusal {
namespace {

struct Refused {
    QString deviceName;
    QString reason;
    QStringList what;
};
QList<Refused> refused;
bool flushQueued = false;

} // namespace

void note(const QString& deviceName, const QString& what, const QString& reason)
{
    auto it = std::find_if(refused.begin(), refused.end(),
                           [&](const Refused& r) { return r.deviceName == deviceName; });
    if (it == refused.end()) {
        refused.append({deviceName, reason, {}});
        it = refused.end() - 1;
    }
    if (it->reason.isEmpty())
        it->reason = reason;
    if (!it->what.contains(what))
        it->what.append(what);
    if (flushQueued)
        return;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // Said when the action that printed has finished, so the pulse,
        // the receipt and the kitchen copy of one sale make one message.
        flushQueued = true;
        QMetaObject::invokeMethod(app, [] { flush(); }, Qt::QueuedConnection);
    } else {
        flush();
    }
}

QString pending()
{
    QStringList lines;
    for (const Refused& r : refused) {
        const QString where = r.deviceName.isEmpty() ? QStringLiteral("a receipt printer")
                                                     : QStringLiteral("the printer \"%1\"").arg(r.deviceName);
        lines << QStringLiteral("Not printed on %1: %2.").arg(where, r.what.join(QStringLiteral(", ")));
        if (!r.reason.isEmpty())
            lines << QStringLiteral("Reason: %1.").arg(r.reason);
    }
    if (lines.isEmpty())
        return QString();
    lines << QStringLiteral("Nothing else changed. Print again once the printer takes jobs.");
    return lines.join(QLatin1Char('\n'));
}

void flush()
{
    flushQueued = false;
    const QString text = pending();
    refused.clear();
    if (!text.isEmpty())
        msgbox::MsgBox(text, int(msgbox::OKOnly) | int(msgbox::Exclamation));
}

void clear()
{
    refused.clear();
}

QString printBeginning(const QString& text)
{
    for (const QString& line : splitLines(text)) {
        const QString shown = line.trimmed();
        if (!shown.isEmpty())
            return QStringLiteral("the print beginning \"%1\"").arg(shown.left(40));
    }
    return QStringLiteral("a print");
}

QString queueRefusal(const QString& deviceName)
{
    const QByteArray queue = deviceName.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = deviceName.section(QLatin1Char('/'), 1).toUtf8();
    if (queue.isEmpty())
        return QString();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) {
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
            return QStringLiteral("the printer is not installed");
        return QString();
    }
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    return refuses ? QStringLiteral("the printer is not accepting jobs") : QString();
}

} // namespace printrefusal
