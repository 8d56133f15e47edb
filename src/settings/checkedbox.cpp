#include "settings/checkedbox.h"

#include "order/entryrules.h"
#include "platform/msgbox.h"
#include "settings/settingsfile.h"

namespace checkedbox {

namespace {

// Kept on the box itself: the grid's boxes show one slot after another.
constexpr const char* startedFrom = "checkedboxstart";
constexpr const char* holdsRefused = "checkedboxrefused";
constexpr const char* refusalShown = "checkedboxsaid";

QString start(const TextBox* box)
{
    const QVariant v = box->property(startedFrom);
    return v.isValid() ? v.toString() : box->Text();
}

void setRefused(TextBox* box, bool on, bool shown)
{
    box->setProperty(holdsRefused, on);
    box->setProperty(refusalShown, shown);
}

}   // namespace

bool passes(Rule rule, const QString& text)
{
    switch (rule) {
    case Rule::price:
        return entryrules::menupricevalid(text);
    case Rule::rate:
        return entryrules::taxratevalid(text);
    case Rule::password:
        // The settings line keeps its entries apart with "^" (and the item
        // lines with "~"): a password holding one would come back another.
        return settingsfile::cleanField(text) == text;
    }
    return false;
}

QString refusal(Rule rule, const QString& typed, const QString& kept)
{
    const QString stays = kept.isEmpty() ? QStringLiteral("empty") : kept;
    switch (rule) {
    case Rule::price:
        return entryrules::notaprice(typed) + QStringLiteral(" The price stays %1.").arg(stays);
    case Rule::rate:
        return entryrules::notarate(typed) + QStringLiteral(" The rate stays %1.").arg(stays);
    case Rule::password:
        return QStringLiteral("A password cannot hold \"^\" or \"~\" or a line break: the settings "
                              "file keeps its entries apart with them. The password stays as it "
                              "was until the box holds one without them.");
    }
    return {};
}

void filled(TextBox* box)
{
    box->setProperty(startedFrom, box->Text());
    setRefused(box, false, false);
}

void begin(TextBox* box)
{
    if (!refused(box))
        box->setProperty(startedFrom, box->Text());
}

std::optional<QString> changed(TextBox* box, Rule rule)
{
    const QString text = box->Text();
    const QString kept = start(box);
    // Back to where the edit started, even to a value a file brought in
    // that no longer passes: nothing is changed.
    if (text == kept || passes(rule, text)) {
        setRefused(box, false, false);
        return text;
    }
    // On the way to ".5" or "0.5", or a bad value a file brought in being
    // taken apart key by key: nothing to say yet, nothing taken.
    const bool started = text == QLatin1String(".") && rule != Rule::password;
    const bool mending = !passes(rule, kept) && text.size() < kept.size();
    if (started || mending) {
        setRefused(box, true, false);
        return kept;
    }
    // Said once for a run of keys, not at every key that follows.
    const bool shown = box->property(refusalShown).toBool();
    setRefused(box, true, true);
    if (!shown)
        msgbox::MsgBox(refusal(rule, text, kept), int(msgbox::OKOnly) | int(msgbox::Exclamation));
    return kept;
}

bool refused(TextBox* box) { return box && box->property(holdsRefused).toBool(); }

}   // namespace checkedbox
