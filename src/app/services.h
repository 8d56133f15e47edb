#pragma once
// Small procedures that windows of several subsystems share.

// Opens the cash drawer wired to the current printer's kick-out port: one
// raw job "OPENCASH" with the ESC/POS pulse. With no current printer
// nothing is sent and nothing is said; a pulse the spooler refuses (the
// current printer's queue deleted or stopped included), or one sent to
// the kitchen printer standing in for a receipt printer, is said to the
// cashier.
void opencashdrawer();

class ListBox;

// Moves the row at `from` so that it ends at `to`, counted after its
// removal. Rows outside the list leave it unchanged.
void movelistitem(ListBox* list, int from, int to);

// Unloads every loaded window, the most recently loaded first; stops at a
// window that refuses to close (the windows loaded before it stay). False
// when one refused: whoever ends the program then keeps its own window.
bool unloadallforms();
