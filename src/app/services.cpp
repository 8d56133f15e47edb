#include "app/services.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/rawprinter.h"

#include <QByteArray>
#include <algorithm>
#include <vector>

void opencashdrawer()
{
    // ESC p: drawer pin 0, on-time 25, off-time 30.
    static const char pulse[] = {0x1B, 0x70, 0x00, 0x19, 0x1E};
    try {
        Printer& p = printer();
        // No current printer (none installed since the start): no drawer
        // to open and nothing to say, so a register run without a printer
        // rings without a message. A pulse the current printer refuses is
        // said (RawPrinter).
        const QString device = p.DeviceName();
        if (device.isEmpty())
            return;
        const QString what = QStringLiteral("Cash drawer pulse");
        // The drawer at the counter does not open from the kitchen printer
        // standing in for a receipt printer: the cashier is told.
        if (RawPrinter::send(device, QStringLiteral("OPENCASH"), QByteArray(pulse, sizeof pulse), what))
            p.noteAstray(what, true);
    } catch (...) {
        // A drawer that does not open must not stop the sale.
    }
}

void movelistitem(ListBox* list, int from, int to)
{
    if (!list || from < 0 || from >= list->ListCount())
        return;
    const QString kept = list->List(from);
    list->RemoveItem(from);
    list->AddItem(kept, std::clamp(to, 0, list->ListCount()));
}

bool unloadallforms()
{
    // Counted again after every unload: an unload may itself unload other
    // windows or run this sweep again. A window whose own unload runs this
    // sweep is on its way out already: it is passed over, not taken for a
    // refusal, so the windows loaded before it go too.
    std::vector<Form*> passed;
    for (;;) {
        const std::vector<Form*>& loaded = forms::loaded();
        Form* last = nullptr;
        for (auto it = loaded.rbegin(); it != loaded.rend() && !last; ++it)
            if (std::find(passed.begin(), passed.end(), *it) == passed.end())
                last = *it;
        if (!last)
            return true;
        if (!last->unload(unloadmode::FormCode))
            return false;   // that window refused to close
        if (last->isLoaded())
            passed.push_back(last);
    }
}
