#pragma once
// The tender's save of the stock counts, told to the cashier: "Saved" when
// every file took the counts, a message when one did not; the sale goes on
// either way and nothing shows when nothing was counted.
#include "order/stockcount.h"

namespace stockcount {

// True unless a file could not take the counts.
bool savecountsandtell(const QList<stockchange>& changes);

} // namespace stockcount
