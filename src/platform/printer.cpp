#include "platform/printer.h"

#include "platform/clock.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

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

Printer::Printer() = default;

Printer& Printer::instance()
{
    // Never destroyed: a job must not be ended after the application object
    // is gone.
    if (!theInstance)
        theInstance = new Printer();
    if (!theInstance->backend_)
        theInstance->setBackend(printbackends::system());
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
    useBackend(printbackends::system());
}

void Printer::usePdf(const QString& path, int widthTwips, int heightTwips)
{
    useBackend(printbackends::pdf(path, widthTwips, heightTwips));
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
    for (const QString& line : textfile::splitLines(text))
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
        lines = textfile::splitLines(text);
        // A text the barcode face cannot show is refused whole, before
        // anything moves.
        for (const QString& line : lines)
            if (!printerfonts::isCode39(printerfonts::barcodeData(line)))
                return false;
    } else {
        // Each line of the text in the parts that fit the paper; only the
        // first starts at the print position.
        double x = x_;
        for (const QString& line : textfile::splitLines(text)) {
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
