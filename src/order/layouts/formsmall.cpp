#include "order/layouts/formsmall.h"

namespace {

// Colours of the small screen's regions (0x00BBGGRR).
constexpr qint64 lightOrange = 0x0080C0FF;
constexpr qint64 orange = 0x000080FF;
constexpr qint64 lightBlue = 0x00FFFF80;
constexpr qint64 teal = 0x00808000;
constexpr qint64 highlight = -2147483635;   // the system's highlight colour
constexpr qint64 white = 0x00FFFFFF;

} // namespace

// 12045 x 9285 twips. The top strip Frame2 (0..2775) holds the logo, the
// clock, the cashier, two rows of shortcut labels and the category tiles;
// the window buttons stand over its right end. Under it, from the left:
// the counters, the entry boxes and the tender buttons with the total
// below them; the ticket with the keypad under it; the side-order grid,
// which the category page Frame4 covers exactly when shown.
const std::vector<OrderScreen::Geometry>& formsmall::arrangement() const
{
    static const std::vector<Geometry> g = [] {
        std::vector<Geometry> g;
        g.push_back({"Frame2", -1, 0, 0, 12060, 2775});

        // The strip, in Frame2: the shortcut labels in two rows, each with
        // its stock box at its lower left, and the category labels on the
        // same places. Labels 0 and 1 stand below the logo.
        for (int i = 0; i < 17; ++i) {
            int l, t, w = 930, h;
            if (i < 8) {
                l = 120 + i * 960;
                t = i < 2 ? 600 : 240;
                h = i < 2 ? 945 : 1300;
            } else {
                l = 120 + (i - 8) * 960;
                t = 1560;
                h = 1125;
                if (i == 16)
                    w = 1050;
            }
            g.push_back({"lblmainmenu", i, l, t, w, h});
            g.push_back({"lblcat", i, l, t, w, h});
            g.push_back({"txtmainmenuQT", i, l, i < 8 ? 1380 : 2520, 495, 150});
            g.push_back({"imgtop", i, l + 100, t + 30, w - 200, 300});
        }
        g.push_back({"lblcat", 17, 7800, 240, 1050, 1275});
        g.push_back({"lblcat", 18, 8880, 1560, 1095, 1095});
        // The markers without a label of their own wait at the strip's
        // top-left corner; the last one on the window.
        for (int i = 17; i < 29; ++i)
            g.push_back({"imgtop", i, 0, 0, 1035, 300});
        g.push_back({"imgtop", 29, 0, 0, 1035, 300});
        g.push_back({"Picture1", -1, 0, 0, 2025, 555});
        g.push_back({"lblcurcashier", -1, 3180, 0, 1275, 240});
        g.push_back({"Command28", -1, 4500, 0, 495, 225});
        g.push_back({"Command94", -1, 5040, 0, 675, 225});
        g.push_back({"Label43", -1, 5760, 0, 900, 240});
        g.push_back({"Check55", -1, 6720, 0, 2055, 225});
        g.push_back({"Command123", -1, 8880, 0, 2215, 615});
        g.push_back({"Command42", -1, 11160, 0, 855, 660});
        g.push_back({"Label2", -1, 7800, 240, 1050, 1275});
        g.push_back({"Label31", -1, 8880, 1560, 1095, 1095});
        g.push_back({"Command96", -1, 10000, 1560, 1095, 1095});
        g.push_back({"lblactivecatgory", -1, 8880, 2400, 495, 255});
        g.push_back({"lblordertype", -1, 9480, 2400, 495, 255});

        // Window buttons over the strip.
        g.push_back({"Command27", -1, 2520, 0, 615, 225});
        g.push_back({"Command37", -1, 8880, 660, 855, 420});
        g.push_back({"Command1", -1, 8880, 1110, 855, 420});
        g.push_back({"Command116", -1, 9760, 660, 1335, 420});
        g.push_back({"Command119", -1, 9760, 1110, 1335, 420});
        g.push_back({"Command124", -1, 11160, 700, 855, 780});
        g.push_back({"Command93", -1, 11160, 1520, 855, 600});
        g.push_back({"Command102", -1, 11160, 2160, 855, 540});

        // Under the strip, out of reach: pressed by code only.
        g.push_back({"btnadd", -1, 240, 1440, 1095, 495});
        g.push_back({"Command3", -1, 1380, 1440, 1095, 495});
        g.push_back({"Command2", -1, 240, 1950, 1095, 495});
        g.push_back({"Command77", -1, 1380, 1950, 1095, 495});
        g.push_back({"Command13", -1, 240, 1680, 1695, 615});

        // Region backgrounds.
        g.push_back({"Label21", -1, 0, 2760, 11995, 4935});
        g.push_back({"Label19", -1, 0, 7680, 11985, 1575});
        g.push_back({"Label17", -1, 120, 6360, 3450, 975});

        // Counters: titles over the numbers.
        g.push_back({"Label48", -1, 120, 2760, 495, 255});
        g.push_back({"Label33", -1, 120, 3000, 375, 255});
        g.push_back({"Label49", -1, 600, 2760, 495, 255});
        g.push_back({"Label42", -1, 600, 3000, 375, 255});
        g.push_back({"Label50", -1, 1080, 2760, 615, 255});
        g.push_back({"Label41", -1, 1080, 3000, 495, 255});
        g.push_back({"Label51", -1, 1680, 2760, 555, 255});
        g.push_back({"Label52", -1, 1680, 3000, 315, 255});
        g.push_back({"Check4", -1, 2280, 3000, 1095, 225});
        g.push_back({"Check1", -1, 2280, 3260, 1050, 195});
        g.push_back({"lblticketnumber2", -1, 600, 3480, 495, 255});
        g.push_back({"cmdusemypoint", -1, 120, 2760, 975, 290});
        g.push_back({"lblcashearn", -1, 1080, 2760, 1175, 285});
        g.push_back({"lblactivecutomer", -1, 2280, 2760, 1295, 240});
        g.push_back({"txtcustomertotpurchase", -1, 720, 2760, 255, 300});
        g.push_back({"lblordernumber", -1, 240, 3600, 495, 255});
        g.push_back({"lblhas_inventory_changed", -1, 1080, 3480, 495, 255});

        // Entry column.
        g.push_back({"Label6", -1, 120, 3240, 855, 240});
        g.push_back({"txtitemname", -1, 120, 3475, 2800, 405});
        g.push_back({"Command12", -1, 2955, 3475, 630, 405});
        g.push_back({"Label5", -1, 120, 3900, 525, 180});
        g.push_back({"txtqnt", -1, 120, 4080, 495, 360});
        g.push_back({"Label15", -1, 660, 3900, 610, 180});
        g.push_back({"txtdiscount", -1, 660, 4080, 610, 375});
        g.push_back({"Command5", -1, 1320, 3900, 975, 460});
        g.push_back({"Command4", -1, 2320, 3900, 1265, 460});
        g.push_back({"Command112", -1, 1320, 4380, 975, 510});
        g.push_back({"Command110", -1, 2320, 4380, 615, 510});
        g.push_back({"Command111", -1, 2970, 4380, 615, 510});
        g.push_back({"Command104", -1, 1320, 4920, 975, 510});
        g.push_back({"Label1", -1, 120, 4485, 1170, 255});
        g.push_back({"txtprice", -1, 120, 4800, 1095, 375});
        g.push_back({"Text1", -1, 120, 4740, 1170, 435});
        g.push_back({"Label44", -1, 120, 5190, 720, 240});
        g.push_back({"txtdicountholder", -1, 840, 5190, 465, 285});
        g.push_back({"cmdnotax", -1, 120, 5440, 830, 615});
        g.push_back({"Command25", -1, 960, 5440, 1320, 615});
        g.push_back({"Command39", -1, 2325, 5440, 1260, 615});
        g.push_back({"Command114", -1, 1080, 5640, 745, 315});
        g.push_back({"Command107", -1, 1080, 5640, 600, 315});

        // Tender column.
        g.push_back({"checkprinkbarccode", -1, 120, 6120, 1320, 225});
        g.push_back({"Check3", -1, 1440, 6120, 1935, 225});
        g.push_back({"Command115", -1, 120, 6360, 975, 645});
        g.push_back({"cmdcredit", -1, 1140, 6360, 1095, 800});
        g.push_back({"cmdcash", -1, 2280, 6360, 1305, 800});
        g.push_back({"Command103", -1, 120, 7200, 1095, 450});
        g.push_back({"Command117", -1, 1260, 7200, 975, 450});
        g.push_back({"Command101", -1, 2280, 7200, 1305, 450});
        g.push_back({"Label4", -1, 120, 7680, 2055, 300});
        g.push_back({"lbltotamountleft", -1, 240, 7920, 2535, 735});
        g.push_back({"Command98", -1, 2880, 7720, 705, 640});
        g.push_back({"Command36", -1, 2880, 8400, 735, 840});
        g.push_back({"Label14", -1, 120, 8680, 600, 240});
        g.push_back({"lbltotbeforetax", -1, 720, 8680, 600, 240});
        g.push_back({"Check5", -1, 1380, 8680, 1455, 225});
        g.push_back({"Command34", -1, 120, 8940, 825, 315});
        g.push_back({"Command31", -1, 960, 8940, 1095, 315});
        g.push_back({"Command33", -1, 2070, 8940, 780, 315});
        // Hidden tender boxes behind the strip.
        g.push_back({"Text4", -1, 480, 1080, 975, 840});
        g.push_back({"txtamounttend", -1, 720, 1080, 735, 840});
        g.push_back({"lbltotholder", -1, 360, 1320, 855, 375});

        // The ticket: quantity, text and amount side by side; the hidden
        // work lists on the text's place.
        g.push_back({"lstqt", -1, 3600, 2760, 375, 4020});
        for (const char* list : {"List1", "lstkeepQT", "lsttaxholder", "lstdiscount"})
            g.push_back({list, -1, 3960, 2760, 3135, 4020});
        g.push_back({"List3", -1, 7080, 2760, 660, 4020});
        // The screen-mode button, shown by "Add2", over the ticket's foot.
        g.push_back({"Command100", -1, 3600, 6300, 4140, 480});

        // Keypad: 7 8 9 0 Add2 / 4 5 6 00 Add3 / 1 2 3 Add.
        const char* keys[3][5] = {{"Command19", "Command20", "Command57", "Command21", "Command106"},
                                  {"Command24", "Command17", "Command18", "Command22", "Command105"},
                                  {"Command46", "Command45", "Command23", nullptr, nullptr}};
        const int tops[3] = {6840, 7590, 8400};
        const int heights[3] = {720, 780, 845};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c)
                if (keys[r][c])
                    g.push_back({keys[r][c], -1, 3600 + c * 840, tops[r], 810, heights[r]});
        g.push_back({"btnadd2", -1, 6120, 8400, 1650, 845});

        // Right panel: its heading, the side-order grid and the category
        // page over it.
        g.push_back({"Label35", -1, 7800, 2850, 2100, 255});
        g.push_back({"Check2", -1, 9960, 2850, 2055, 255});
        const int columns[3] = {7800, 9240, 10560};
        const int widths[3] = {1425, 1305, 1425};
        for (int i = 0; i < 30; ++i) {
            const int c = i % 3;
            const int l = columns[c];
            const int t = 3120 + (i / 3) * 600;
            g.push_back({"cmdsideorder", i, l, t, widths[c], 600});
            g.push_back({"txtsideorderQT", i, l + 30, t + 390, 495, 165});
            g.push_back({"imgside", i, l + 100, t + 30, widths[c] - 200, 300});
        }
        g.push_back({"Frame4", -1, 7800, 3120, 4215, 6060});
        for (int i = 0; i < 30; ++i) {
            const int c = i % 3;
            const int l = columns[c] - 7800;
            const int t = (i / 3) * 600;
            g.push_back({"cmdcats", i, l, t, widths[c], 600});
            g.push_back({"txtcatsQT", i, l + 30, t + 410, 495, 150});
            g.push_back({"imgcat", i, l + 100, t + 30, widths[c] - 200, 300});
        }
        // The specials page, beyond the right edge: never seen here.
        g.push_back({"Frame1", -1, 18740, 0, 4215, 12015});
        grid(g, "cmdspecials", "txtcmdspecialsQT", "imgmain", 30, 3, 120, 240, 1380, 1050, 90);

        // The find panel over the ticket's left foot, with the parked slot
        // 17 label and the stock boxes 17 and 18 out of its sight.
        g.push_back({"Frame6", -1, 2400, 5520, 3495, 1575});
        g.push_back({"Label12", -1, 120, 120, 3255, 255});
        g.push_back({"Text8", -1, 120, 420, 3255, 405});
        g.push_back({"Command26", -1, 120, 900, 1035, 555});
        g.push_back({"Command29", -1, 1230, 900, 1035, 555});
        g.push_back({"Command30", -1, 2340, 900, 1035, 555});
        g.push_back({"lblmainmenu", 17, 3600, 0, 930, 1125});
        g.push_back({"txtmainmenuQT", 17, 3600, 1200, 495, 150});
        g.push_back({"txtmainmenuQT", 18, 4200, 1200, 495, 150});

        // The on-screen keyboard.
        g.push_back({"Frame5", -1, 2400, 1800, 7815, 3735});
        const char* rows[4] = {"QWERTYUIOp", "ASDFGHJKL", "ZXCVBNM", "1234567890"};
        auto index = [](char ch) {
            if (ch == 'p')
                return 25;
            if (ch >= 'A' && ch <= 'Z')
                return ch < 'P' ? ch - 'A' : ch - 'A' - 1;
            const char* digits = "5376421908";
            for (int i = 0; i < 10; ++i)
                if (digits[i] == ch)
                    return 28 + i;
            return -1;
        };
        for (int r = 0; r < 4; ++r)
            for (int c = 0; rows[r][c]; ++c)
                g.push_back({"cmdkeyletter", index(rows[r][c]), 120 + c * 690, 120 + r * 900, 660, 840});
        g.push_back({"cmdkeyletter", 27, 120 + 7 * 690, 2040, 1020, 840});   // CAP
        g.push_back({"cmdkeyletter", 26, 120 + 7 * 690 + 1050, 2040, 1500, 840});   // Done
        g.push_back({"cmdkeyletter", 38, 120 + 10 * 690, 3000, 660, 600});   // <<

        // After a payment: the clear buttons over the strip, the entry
        // column and the top of the right panel; the receipt over the
        // ticket and its two print buttons on the right; the copy buttons
        // are slivers under the strip's clear button.
        g.push_back({"Command99", -1, 0, 0, 12000, 2730});
        g.push_back({"Command6", -1, 0, 2760, 3555, 4935});
        g.push_back({"Command97", -1, 7800, 2760, 4215, 1800});
        g.push_back({"Command109", -1, 7800, 4560, 4215, 2355});
        g.push_back({"Command7", -1, 7800, 6960, 4215, 2160});
        g.push_back({"Command10", -1, 840, 1200, 255, 360});
        g.push_back({"Command15", -1, 960, 1200, 495, 360});
        g.push_back({"Command14", -1, 960, 1320, 135, 675});
        g.push_back({"txtreporttop", -1, 3600, 2760, 2895, 855});
        g.push_back({"Text5", -1, 6480, 2760, 1320, 855});
        g.push_back({"txtreceipt", -1, 3600, 3600, 4150, 3195});

        // Below the window's bottom edge.
        g.push_back({"Label45", -1, 3600, 10440, 2415, 1335});

        // The attached customer, in the never-shown Frame3.
        g.push_back({"Frame3", -1, 240, 8640, 1095, 255});
        const char* customer[] = {"txtcustphone_left", "txtcustname_left", "txtcustinfo_left",
                                  "txtcustpoint_left", "txtjoindate_left", "txtpointperdollar_left",
                                  "txtcashvalue_left"};
        for (int i = 0; i < 7; ++i)
            g.push_back({customer[i], -1, 0, 0, 495, 255});
        // Hidden buttons of the shared set.
        g.push_back({"Command8", -1, 1380, 1440, 1095, 495});
        g.push_back({"Command9", -1, 1380, 1950, 1095, 495});
        g.push_back({"Command118", -1, 240, 1950, 1095, 495});
        return g;
    }();
    return g;
}

const std::vector<OrderScreen::Look>& formsmall::looks() const
{
    static const std::vector<Look> k = [] {
        std::vector<Look> k;
        const LookAdder look{k};
        // The strip holds the logo, the clock, the cashier and the labels.
        for (const char* n : {"Picture1", "Command28", "Command94", "lblcurcashier", "Label43",
                              "Check55", "Command123", "Command42", "Label2", "Label31",
                              "Command96", "lblactivecatgory", "lblordertype"})
            look.in("Frame2", n);
        stripContainers(k);

        look.caption("Label12", "Enter barcode or item name");
        look.caption("Check5", "Selct Emp on add");
        look.caption("Check4", "Print logo");
        look.caption("Check1", "Auto print");
        look.caption("Check3", "Don't print user");
        look.caption("Check55", "Done Show Keyboard");
        look.caption("Command117", "Dscnts");
        look.caption("Command39", "Delete Item >");
        look.caption("Command34", "Edit Kich Dis");
        look.caption("Command104", "Service");
        look.caption("Command103", "+Opn Order");
        look.caption("Command116", "Kitchen Display");
        look.caption("Label5", "Qntity");
        look.caption("Label35", "Top 27 Sides/More");
        look.caption("Check2", "Back to");
        look.caption("lblactivecutomer", "Active Customer>");
        look.caption("Command5", "5.00");

        // Fonts: smaller than the normal screen's.
        for (const char* list : {"List1", "List3", "lstqt"})
            look.font(list, "Arial", 12, true);
        look.font("lbltotamountleft", "Arial Black", 24, false);
        look.font("Label4", "Arial Black", 12, false);
        for (const char* b : {"cmdcash", "cmdcredit", "Command115"})
            look.font(b, "Arial", 9.75, true);
        for (int i = 0; i < 30; ++i) {
            look.font("cmdsideorder", "Arial Narrow", 9, true, i);
            look.font("cmdcats", "Arial Narrow", 9, true, i);
        }
        look.font("txtprice", "Arial", 15.75, false);
        // The receipt as printed: its amounts stand in one column.
        look.font("txtreceipt", "Consolas", 9, false);
        look.font("txtreporttop", "Consolas", 9, false);
        look.font("Text1", "Arial", 12, false);
        look.font("txtitemname", "Arial", 12, false);
        look.font("txtqnt", "Arial", 12, true);
        look.font("txtdiscount", "Arial", 12, true);
        look.font("Label5", "Arial", 7, true);
        look.font("Label15", "Arial", 7, true);
        look.font("Label44", "Arial", 6, false);
        for (const char* b : {"Command34", "Command31", "Command33"})
            look.font(b, "Arial", 6, false);
        look.font("Label6", "Arial", 9, false);
        look.font("Label1", "Arial", 9, false);
        look.font("Command36", "Arial", 9, true);
        look.font("Command98", "Arial", 9, true);
        for (const char* small :
             {"Command27", "Command28", "Command94", "Check55", "lblcurcashier", "Label43",
              "Command37", "Command1", "Command116", "Command119", "Command124", "Command93",
              "Command102", "Check4", "Check1", "Check3", "checkprinkbarccode", "Check5",
              "Command103", "Command117", "Command101",
              "Command12", "Command5", "Command4", "Command112", "Command110", "Command111",
              "Command104", "cmdnotax", "Command25", "Command39", "Label14", "lbltotbeforetax",
              "Label35", "Check2", "Label48", "Label49", "Label50", "Label51", "Label33",
              "Label42", "Label41", "Label52", "Command106", "Command105", "Command100"})
            look.font(small, "Arial", 7, false);

        // Colours of the regions; the four check boxes white on the
        // highlight colour.
        k.push_back({.name = "Frame2", .backColor = lightOrange});
        k.push_back({.name = "Frame4", .backColor = highlight});
        k.push_back({.name = "Frame1", .backColor = lightBlue});
        k.push_back({.name = "Frame6", .backColor = orange});
        k.push_back({.name = "Label21", .backColor = highlight});
        k.push_back({.name = "Label19", .backColor = orange});
        k.push_back({.name = "Label17", .backColor = teal});
        for (const char* c : {"Check1", "Check3", "Check4", "checkprinkbarccode"})
            k.push_back({.name = c, .foreColor = white, .backColor = highlight});
        k.push_back({.name = "Command109", .backColor = 0x008080FF});
        k.push_back({.name = "Command7", .backColor = 0x00FFFFC0});
        k.push_back({.name = "Command10", .backColor = 0x00FFFFC0});

        // Hidden work controls.
        for (const char* h : {"Command13", "Command8", "Command9", "Command118", "lblticketnumber2",
                              "txtamounttend",
                              "lblordernumber", "lblordertype", "lblcurcashier_id",
                              "lblhas_inventory_changed"})
            k.push_back({.name = h, .visible = 0});
        return k;
    }();
    return k;
}

const std::vector<OrderScreen::Named>& formsmall::lacks() const
{
    static const std::vector<Named> n = {
        {"lblmainmenu", 18}, {"cmdkeyletter", 40}, {"Label13"},   {"Command32"},
        {"Command108"},      {"Command113"}};
    return n;
}

const std::vector<OrderScreen::Named>& formsmall::adds() const
{
    static const std::vector<Named> n = [] {
        std::vector<Named> n = {{"Command5"}, {"Frame3"},  {"Label1"},  {"Label6"},
                                {"Label15"},  {"Label44"}, {"Label17"}, {"lblhas_inventory_changed"}};
        for (int i = 19; i < 30; ++i)
            n.push_back({"imgtop", i});
        return n;
    }();
    return n;
}

// Front to back where controls overlap: the find panel in front of all;
// the buttons under the strip behind it; "Find/barcode" over "Special" and
// "Tip"; the price display over the price box; the region backgrounds at
// the very back.
const std::vector<OrderScreen::Stacking>& formsmall::stacking() const
{
    static const std::vector<Stacking> s = {
        {"Command114"},           {"Command107"},         {"Command25"},
        {"txtprice"},             {"Text1"},
        {"Command77", -1, false}, {"Command2", -1, false}, {"Command3", -1, false},
        {"btnadd", -1, false},    {"Command13", -1, false}, {"Command8", -1, false},
        {"Command9", -1, false},  {"Command118", -1, false}, {"Label17", -1, false},
        {"Label19", -1, false},   {"Label21", -1, false},
        {"Command99"},            {"Command6"},           {"Command97"},
        {"Frame6"}};
    return s;
}
