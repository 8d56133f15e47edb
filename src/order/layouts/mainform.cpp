#include "order/layouts/mainform.h"

#include <cstring>
#include <utility>

// 15360 x 11520 twips: the shortcut row across the top; the ticket, its
// totals, the entry boxes and the tender buttons on the left; the item
// buttons on the right with the shortcut buttons and the specials below.
// The on-screen keyboard inside Frame5: the letters as on a typewriter,
// the digits as a telephone pad to their right.
void mainform::keyboard(std::vector<Geometry>& g)
{
    auto key = [&g](int index, int left, int top, int width = 735, int height = 855) {
        g.push_back({"cmdkeyletter", index, left, top, width, height});
    };
    // Letter index: A..O are 0..14, P is 25, Q..Z are 15..24.
    auto letter = [](char c) { return c < 'P' ? c - 'A' : c == 'P' ? 25 : c - 'A' - 1; };
    const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    const int starts[] = {120, 480, 840};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; rows[r][i]; ++i)
            key(letter(rows[r][i]), starts[r] + i * 6720 / 9, 120 + r * 960);
    key(27, 6360, 2040, 1215);   // CAP
    // Digit index by caption: "5","3","7","6","4","2","1","9","0","8" are 28..37.
    const char* digits = "5376421908";
    auto digit = [digits](char c) { return 28 + int(std::strchr(digits, c) - digits); };
    const char* pad = "123456789";
    for (int i = 0; i < 9; ++i)
        key(digit(pad[i]), 7680 + (i % 3) * 960, 120 + (i / 3) * 840, 855, 795);
    key(digit('0'), 7680, 2640, 855, 795);
    key(40, 8640, 2640, 1815, 795);   // Search
    key(38, 3720, 3000, 1815);        // <<
    key(26, 5640, 3000, 1935);        // Done
}

const std::vector<OrderScreen::Geometry>& mainform::designArrangement()
{
    static const std::vector<Geometry> g = [] {
        std::vector<Geometry> g;
        // Shortcut row: slots 0..18, or the 19 categories in category mode.
        for (int i = 0; i < 19; ++i) {
            const int l = 60 + i * 805;
            g.push_back({"lblmainmenu", i, l, 60, 790, 1100});
            g.push_back({"lblcat", i, l, 60, 790, 1100});
            g.push_back({"txtmainmenuQT", i, l + 30, 90, 420, 285});
            g.push_back({"imgtop", i, l + 100, 860, 590, 300});
        }

        // Ticket, the quantity keys under it, and the totals.
        for (const char* list : {"List1", "lstkeepQT", "lsttaxholder", "lstdiscount"})
            g.push_back({list, -1, 60, 1260, 3600, 4200});
        g.push_back({"List3", -1, 3660, 1260, 1200, 4200});
        g.push_back({"lstqt", -1, 4860, 1260, 700, 4200});
        g.push_back({"Command110", -1, 60, 5500, 900, 480});
        g.push_back({"Command111", -1, 980, 5500, 900, 480});
        g.push_back({"Command77", -1, 1900, 5500, 1400, 480});
        // Shown by "Add2" and "Add3"; its long caption takes a small font
        // and the whole height between the ticket and the totals.
        g.push_back({"Command100", -1, 3320, 5470, 2240, 540});
        g.push_back({"Label4", -1, 60, 6020, 1400, 560});
        g.push_back({"lbltotamountleft", -1, 1460, 6020, 2500, 560});
        g.push_back({"Label14", -1, 3980, 6020, 685, 270});
        g.push_back({"lbltotholder", -1, 4680, 6020, 880, 270});
        g.push_back({"lbltotbeforetax", -1, 4680, 6020, 880, 270});
        g.push_back({"txtdicountholder", -1, 3980, 6310, 1580, 270});

        // Entry boxes.
        g.push_back({"Label13", -1, 60, 6620, 3000, 300});
        g.push_back({"Label5", -1, 3080, 6620, 1200, 300});
        g.push_back({"txtitemname", -1, 60, 6940, 3000, 420});
        g.push_back({"txtqnt", -1, 3080, 6940, 1200, 420});
        g.push_back({"txtdiscount", -1, 4300, 6940, 1260, 420});
        g.push_back({"txtprice", -1, 60, 7400, 1700, 500});
        g.push_back({"Text1", -1, 1780, 7400, 2200, 500});
        g.push_back({"btnadd", -1, 4000, 7400, 1560, 500});
        g.push_back({"txtamounttend", -1, 60, 7960, 1700, 420});
        g.push_back({"Text4", -1, 1780, 7960, 1700, 420});
        // Quick amounts for the keypad box.
        g.push_back({"Command4", -1, 3500, 7960, 670, 420});
        g.push_back({"Command112", -1, 4190, 7960, 670, 420});
        g.push_back({"Command113", -1, 4880, 7960, 680, 420});

        // Tender and ticket buttons.
        g.push_back({"cmdcash", -1, 60, 8540, 1800, 760});
        g.push_back({"cmdcredit", -1, 1880, 8540, 1800, 760});
        g.push_back({"Command115", -1, 3700, 8540, 1860, 760});
        g.push_back({"Command36", -1, 60, 9360, 1360, 560});
        g.push_back({"Command98", -1, 1440, 9360, 1360, 560});
        g.push_back({"Command39", -1, 2820, 9360, 1360, 560});
        g.push_back({"Command3", -1, 4200, 9360, 1360, 560});
        g.push_back({"btnadd2", -1, 60, 9980, 1800, 560});
        g.push_back({"cmdnotax", -1, 1880, 9980, 1800, 560});
        g.push_back({"Command33", -1, 3700, 9980, 1860, 560});

        // Status line and options.
        g.push_back({"Label43", -1, 60, 10600, 1360, 360});
        g.push_back({"lblcurcashier", -1, 1440, 10600, 1800, 360});
        g.push_back({"lblcurcashier_id", -1, 3260, 10600, 900, 360});
        g.push_back({"lblticketnumber2", -1, 4180, 10600, 1380, 360});
        g.push_back({"Check1", -1, 60, 11000, 2700, 360});
        g.push_back({"Check5", -1, 2780, 11000, 2780, 360});
        g.push_back({"lblordertype", -1, 5640, 11000, 1900, 360});
        g.push_back({"lblordernumber", -1, 7560, 11000, 1700, 360});
        g.push_back({"Check4", -1, 9280, 11000, 2100, 360});
        g.push_back({"checkprinkbarccode", -1, 11400, 11000, 1900, 360});
        g.push_back({"Check55", -1, 13320, 11000, 1980, 360});

        // Item buttons: the side-order grid and, over its left half, the
        // category page. Every third column is widened on wide screens, so
        // it has room to its right in both: the side-order grid runs as two
        // blocks of three with a gap between, the page has three columns.
        // The load stretches Frame2 to the screen's width, so it starts at
        // the window's left edge, behind the ticket, its grid on the right.
        g.push_back({"Frame2", -1, 0, 1260, 15300, 5100});
        for (int i = 0; i < 30; ++i) {
            const int col = i % 6;
            const int l = 5640 + col * 1525 + (col >= 3 ? 400 : 0);
            const int t = 200 + (i / 6) * 975;
            g.push_back({"cmdsideorder", i, l, t, 1490, 940});
            g.push_back({"txtsideorderQT", i, l + 1490 - 480, t + 940 - 330, 450, 300});
            g.push_back({"imgside", i, l + 100, t + 30, 1290, 300});
        }
        g.push_back({"Frame4", -1, 5640, 1260, 5600, 5100});
        grid(g, "cmdcats", "txtcatsQT", "imgcat", 30, 3, 60, 200, 1790, 450, 35);

        // Shortcut buttons under the grid, then the tax and name buttons,
        // the tip line and the held orders.
        // From 1280 pixels wide the load widens "Specials / More", "Edit
        // menu", "About" and "Edit Menu/ inventory" by 500 twips: each has
        // that room to its right, the last one past the end of the row.
        struct RowButton {
            const char* name;
            int width;
            bool widened;
        };
        const RowButton row[] = {
            {"Label2", 700, false},      {"Label31", 1000, false},   {"Command96", 860, true},
            {"Command123", 1000, false}, {"Command8", 860, true},   {"Command1", 900, false},
            {"Command94", 860, true},    {"Command118", 900, false}, {"Command124", 860, true}};
        int left = 5640;
        for (const RowButton& b : row) {
            g.push_back({b.name, -1, left, 6420, b.width, 520});
            left += b.width + (b.widened ? 530 : 33);
        }
        const char* quick[] = {"Command106", "Command105", "Command104", "Command108",
                               "Command114", "Command9",   "Command12",  "Command25",
                               "Command107", "Command103"};
        // The last one carries the longest caption and takes the room the
        // short ones leave.
        for (int i = 0; i < 9; ++i)
            g.push_back({quick[i], -1, 5640 + i * 866, 6980, 840, 480});
        g.push_back({quick[9], -1, 5640 + 9 * 866, 6980, 9660 - 9 * 866, 480});
        g.push_back({"Label35", -1, 5640, 7500, 3200, 260});
        // The customer windows, right of the keypad.
        g.push_back({"Command119", -1, 8480, 8040, 1960, 560});
        g.push_back({"Command31", -1, 10500, 8620, 1960, 460});
        // The kitchen display and its copy, right of the customer display.
        g.push_back({"Command116", -1, 12480, 8620, 1400, 460});
        g.push_back({"Command34", -1, 13940, 8620, 1360, 460});
        g.push_back({"Check3", -1, 8880, 7500, 2780, 260});
        g.push_back({"Check2", -1, 11700, 7500, 3600, 260});
        // Two rules the load stretches to the screen's width: across the
        // whole window, behind everything.
        g.push_back({"Label19", -1, 0, 7780, 15300, 110});
        g.push_back({"Label21", -1, 0, 7900, 15300, 110});

        // The price keypad: 1 2 3 / 4 5 6 / 7 8 9 / 0 00 0.00.
        const char* keypad[] = {"Command46", "Command45", "Command23", "Command24",
                                "Command17", "Command18", "Command19", "Command20",
                                "Command57", "Command21", "Command22", "Command2"};
        for (int i = 0; i < 12; ++i)
            g.push_back({keypad[i], -1, 5640 + (i % 3) * 930, 8040 + (i / 3) * 730, 900, 700});

        // The specials are shown on screens wider than 1526 pixels only, in
        // the room to the right of this arrangement.
        g.push_back({"Frame1", -1, 15420, 1260, 6840, 2900});
        grid(g, "cmdspecials", "txtcmdspecialsQT", "imgmain", 30, 6, 60, 200, 1080, 500, 35);

        // Find frame over the grid's foot, the keyboard over the keys.
        g.push_back({"Frame6", -1, 5640, 5800, 9660, 1200});
        g.push_back({"Label12", -1, 120, 240, 6000, 300});
        g.push_back({"Text8", -1, 120, 560, 5000, 500});
        g.push_back({"Command26", -1, 5200, 560, 2100, 500});
        g.push_back({"Command30", -1, 7400, 560, 2100, 500});
        g.push_back({"Command29", -1, 7400, 60, 2100, 440});
        g.push_back({"Frame5", -1, 4800, 7000, 10500, 4000});
        keyboard(g);

        // After a sale: one clear button across the top, the receipt with
        // its buttons under it, a second clear button beside the receipt
        // and a third at the right. From 1280 pixels wide the load makes
        // them taller (and two of them wider) into the room below and to
        // the right: the one across the top 2700 high over the shortcut
        // row, the beside one 5925 high, the right one 9105 high from 2400,
        // and "Print to 2nd Printer", last in its row, 3950 high.
        g.push_back({"Command99", -1, 20, 0, 15320, 1200});
        g.push_back({"txtreporttop", -1, 5640, 2760, 4800, 1200});
        g.push_back({"txtreceipt", -1, 5640, 3960, 4800, 3540});
        const char* receiptButtons[] = {"Command109", "Command14", "Command15", "Command10",
                                        "Command7"};
        for (int i = 0; i < 5; ++i)
            g.push_back({receiptButtons[i], -1, 5640 + i * 966, 7560, 936, 700});
        g.push_back({"Text5", -1, 10600, 2760, 2240, 1400});
        g.push_back({"Command6", -1, 10500, 4220, 2340, 3340});
        // Widened to 6299 from 1280 pixels, it still ends on the screen.
        g.push_back({"Command97", -1, 12900, 2400, 1120, 5160});
        g.push_back({"Picture1", -1, 13400, 9100, 1900, 1800});

        // The counters, each after its title, and their reset; the page
        // start of the category mode is not shown.
        g.push_back({"lblactivecatgory", -1, 60, 10600, 600, 300});
        const std::pair<const char*, int> counters[] = {
            {"Label48", 480}, {"Label33", 420}, {"Label49", 480}, {"Label42", 420},
            {"Label50", 680}, {"Label41", 420}, {"Label51", 420}, {"Label52", 420}};
        int x = 8480;
        for (const auto& [name, w] : counters) {
            g.push_back({name, -1, x, 10540, w, 360});
            x += w + 20;
        }
        g.push_back({"Command13", -1, 12160, 9990, 1220, 500});
        // Minimise and exit after the counters; the unmarked corner under
        // them ends the program too when "X" is hidden.
        g.push_back({"Command28", -1, 12420, 10540, 460, 420});
        g.push_back({"Command27", -1, 12900, 10540, 460, 420});
        g.push_back({"Label45", -1, 14760, 11380, 600, 140});

        // The attached customer.
        const char* customer[] = {"txtcustphone_left", "txtcustname_left", "txtcustinfo_left",
                                  "txtcustpoint_left", "txtjoindate_left", "txtpointperdollar_left",
                                  "txtcashvalue_left", "txtcustomertotpurchase"};
        for (int i = 0; i < 8; ++i)
            g.push_back({customer[i], -1, 5640 + (i % 4) * 1940, 9100 + (i / 4) * 440, 1900, 400});
        g.push_back({"lblactivecutomer", -1, 8480, 9600, 3640, 360});
        g.push_back({"lblcashearn", -1, 8480, 10000, 1800, 360});
        g.push_back({"cmdusemypoint", -1, 10320, 10000, 1800, 500});

        // Expenses beside the keypad.
        g.push_back({"Command93", -1, 10500, 8040, 1960, 560});
        // Discounts right of it, clear of the shortcut frame's own buttons.
        g.push_back({"Command117", -1, 12480, 8040, 1400, 560});
        // Refunds right of Discounts.
        g.push_back({"Command37", -1, 13940, 8040, 1360, 560});
        // Staff: the current cashier and the punch clock, beside the keypad
        // under the customer look-up.
        g.push_back({"Command101", -1, 8480, 8620, 980, 460});
        g.push_back({"Command102", -1, 9480, 8620, 990, 460});
        // The item browser and the extra-item editor, under the customer
        // display, clear of the logo.
        g.push_back({"Command42", -1, 10500, 9100, 1400, 460});
        g.push_back({"Command32", -1, 11940, 9100, 1420, 460});
        return g;
    }();
    return g;
}

const std::vector<OrderScreen::Look>& mainform::looks() const
{
    static const std::vector<Look> k = [] {
        std::vector<Look> k;
        const LookAdder look{k};
        // The receipt as printed: its amounts stand in one column.
        look.font("txtreceipt", "Consolas", 9, false);
        look.font("txtreporttop", "Consolas", 9, false);
        look.font("Command100", "Arial", 6, false);
        return k;
    }();
    return k;
}

const std::vector<OrderScreen::Stacking>& mainform::stacking() const
{
    // The stretched frame and rules lie behind everything else.
    static const std::vector<Stacking> s = {
        {"Frame2", -1, false}, {"Label21", -1, false}, {"Label19", -1, false}};
    return s;
}
