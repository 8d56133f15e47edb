#pragma once
// The order screen's two buttons into the daily report and the sale editor;
// each goes through the login dialog when the options ask for the admin
// password.
class OrderScreen;

namespace reportbuttons {

// "Report" (Command1): the daily report window, shown for this screen.
void Command1_Click(OrderScreen& screen);

// "Edit Sales [admin]" (Command118): the sale editor.
void Command118_Click(OrderScreen& screen);

} // namespace reportbuttons
