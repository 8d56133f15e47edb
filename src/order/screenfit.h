#pragma once
// What the cashier must read whole on the order screen, at any display
// size: a cut price or total would be a wrong one to the person reading it.
class ListBox;
class QWidget;

namespace screenfit {
// The ticket's name, amount and quantity lists read as one ticket: the
// name list carries the ticket's only scroll bar and the other two follow
// it, their rows as high as its rows, so a line stands level across the
// three at every scroll position; no amount or quantity column gives its
// width to a bar of its own. An amount or quantity list whose widest row
// does not fit takes a smaller font until it does.
void ticket(ListBox* names, ListBox* amounts, ListBox* quantities);
// Brings the ticket's row `row` whole into view in all three lists, the
// name list's bar showing where the ticket stands: the line just rung is
// the one the cashier checks.
void showRow(ListBox* names, ListBox* amounts, ListBox* quantities, int row);

// A label's or button's caption that does not fit takes a smaller font
// until it does, and the size the window gave it again when there is
// room: after every change of the control's size, of its given font and,
// for a label, of its caption.
void caption(QWidget* control);
// Fits every control of the window again, after captions were set.
void refit(QWidget* window);
}
