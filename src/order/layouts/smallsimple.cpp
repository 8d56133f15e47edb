#include "order/layouts/smallsimple.h"
#include "platform/make.h"

namespace {

// Colours of the tablet screen (0x00BBGGRR).
constexpr qint64 darkRed = 0x000000C0;
constexpr qint64 salmon = 0x008080FF;
constexpr qint64 lightOrange = 0x0080C0FF;
constexpr qint64 paleYellow = 0x00C0FFFF;
constexpr qint64 paleGreen = 0x00C0FFC0;
constexpr qint64 lightGrey = 0x00E0E0E0;
constexpr qint64 lavender = 0x00FFC0C0;
constexpr qint64 green = 0x0080FF80;
constexpr qint64 paleCyan = 0x00FFFFC0;
constexpr qint64 pink = 0x00C0C0FF;
constexpr qint64 orange = 0x000080FF;
constexpr qint64 teal = 0x00808000;
constexpr qint64 darkGreen = 0x00004000;
constexpr qint64 grey = 0x00C0C0C0;
constexpr qint64 peach = 0x00C0E0FF;
constexpr qint64 white = 0x00FFFFFF;
constexpr qint64 yellow = 0x0000FFFF;
constexpr qint64 highlight = -2147483635;   // the system's highlight colour

// The controls that lie in the top band beneath the shortcut frame: out of
// touch, but enabled, in the focus order and pressed by code.
const char* const beneathBand[] = {
    "Command3",   "btnadd",     "Command2",   "Command4",   "Command5",
    "Command112", "Command113", "Command16",  "Command104", "Command107",
    "Command108", "Command114", "checkprinkbarccode",       "Check2",
    "Command31",  "Command93",  "Command102", "Command37",  "Command124"};

// Controls of the shared set this screen never shows.
const char* const neverShown[] = {"Command32", "Command8",  "Command13", "Command118",
                                  "Command22", "Command9",  "Command77", "Label35",
                                  "lbltotholder", "lblcurcashier_id", "lblticketnumber2",
                                  "lblordernumber", "txtamounttend"};

} // namespace

// The window's own colour, the tip of "Online Paid", the counters centred
// under their headings, and "Back to" ticked as designed.
void smallsimple::build()
{
    OrderScreen::build();
    setBackColor(darkRed);
    Command115->setToolTip(QStringLiteral("Same as credit but online order add into order"));
    for (Label* l : {Label48.get(), Label49.get(), Label50.get(), Label51.get(), Label33.get(),
                     Label42.get(), Label41.get(), Label52.get()})
        l->setAlignment(Qt::AlignCenter);
    Check2->setChecked(true);
}

// 12045 x 9270 twips. The shortcut band (0..1215) across the top; the
// price display, the left column of buttons and the ticket on the left
// with the totals beneath; the keypad with "No Tax", "Void", "Clear" and
// "No sale" to its right; the tender buttons, options and counters
// beneath the keypad; a line of buttons along the bottom.
const std::vector<OrderScreen::Geometry>& smallsimple::arrangement() const
{
    static const std::vector<Geometry> g = [] {
        std::vector<Geometry> g;

        // The shortcut band: Frame7 and what it holds.
        g.push_back({"Frame7", -1, 120, 0, 11910, 1215});
        g.push_back({"txtitemname", -1, 20, 580, 5280, 615});
        g.push_back({"Label13", -1, 2160, 360, 3975, 255});
        g.push_back({"Command42", -1, 4320, 0, 1095, 495});
        g.push_back({"Command38", -1, 6600, 0, 975, 495});
        g.push_back({"Command40", -1, 7680, 0, 1095, 495});
        g.push_back({"Command35", -1, 8880, 0, 855, 495});
        g.push_back({"Command41", -1, 9840, 0, 1095, 495});
        g.push_back({"Text9", -1, 360, 600, 1935, 285});
        // In front of it, on the window.
        g.push_back({"Command28", -1, 2160, 0, 480, 225});
        g.push_back({"Command27", -1, 2760, 0, 1095, 225});
        g.push_back({"Command119", -1, 5640, 0, 930, 480});
        g.push_back({"Command1", -1, 11160, 0, 855, 495});
        // The logo box, in front of the parked side-order buttons.
        g.push_back({"Picture14", -1, 120, 0, 2055, 570});
        g.push_back({"Picture1", -1, 0, 0, 2025, 555});
        // Beneath it, in rows over the whole band; the copy receipt buttons
        // at the top edge.
        int k = 0;
        for (const char* n : beneathBand) {
            g.push_back({n, -1, 120 + (k % 6) * 1985, (k / 6) * 220, 1900, 555});
            ++k;
        }
        for (const char* n : {"Command10", "Command15", "Command14"})
            g.push_back({n, -1, 3360, -360, 615, 675});
        // The side orders parked under the logo box, their stock boxes and
        // markers with them.
        for (int i = 0; i < 30; ++i) {
            g.push_back({"cmdsideorder", i, 240, 120, 90, 240});
            g.push_back({"txtsideorderQT", i, 360, 120, 90, 240});
            g.push_back({"imgside", i, 480, 120, 90, 240});
        }

        // Region backgrounds.
        g.push_back({"Label21", -1, 0, 720, 5400, 6855});
        g.push_back({"Label19", -1, 120, 7560, 5280, 1695});
        g.push_back({"Label45", -1, 3720, 8160, 2325, 1110});

        // Price display and the left column.
        g.push_back({"Label1", -1, 120, 1215, 1200, 225});
        g.push_back({"txtprice", -1, 1320, 1440, 1215, 375});
        g.push_back({"Text1", -1, 1320, 1320, 4080, 780});
        g.push_back({"Command25", -1, 120, 1440, 1200, 555});
        g.push_back({"Command117", -1, 120, 2040, 1200, 680});
        g.push_back({"Command111", -1, 120, 2760, 1200, 675});
        g.push_back({"Command110", -1, 120, 3480, 1200, 570});
        g.push_back({"Command106", -1, 120, 4080, 1200, 735});
        g.push_back({"Command105", -1, 120, 4860, 1200, 730});
        g.push_back({"Command33", -1, 120, 5640, 1200, 615});
        g.push_back({"Command101", -1, 120, 6300, 1185, 645});
        g.push_back({"Command103", -1, 120, 6975, 1180, 600});

        // The ticket; the hidden work lists beside the text.
        g.push_back({"lstqt", -1, 1320, 2040, 375, 5310});
        g.push_back({"List1", -1, 1680, 2040, 3015, 5310});
        g.push_back({"List3", -1, 4680, 2040, 720, 5310});
        g.push_back({"lstkeepQT", -1, 3720, 6240, 375, 255});
        g.push_back({"lsttaxholder", -1, 3720, 6000, 375, 510});
        g.push_back({"lstdiscount", -1, 3720, 6240, 615, 255});
        g.push_back({"Command100", -1, 1320, 6960, 4125, 390});

        // The left half ends at 5400, where the receipt's print buttons
        // begin after a sale.
        // Totals: the clock and the discount total; a line for the attached
        // customer; "Total:" and the total; the cashier and the before-tax
        // total along the bottom.
        g.push_back({"Command94", -1, 2760, 7360, 855, 405});
        g.push_back({"Command39", -1, 3720, 7360, 1665, 405});
        g.push_back({"Label43", -1, 240, 7560, 840, 255});
        g.push_back({"Label44", -1, 1080, 7560, 960, 255});
        g.push_back({"txtdicountholder", -1, 2040, 7590, 690, 195});
        g.push_back({"lblactivecutomer", -1, 240, 7830, 3345, 255});
        g.push_back({"lblcashearn", -1, 3600, 7830, 1785, 255});
        g.push_back({"Label17", -1, 240, 8085, 1200, 900});
        g.push_back({"Label4", -1, 240, 8085, 1200, 900});
        g.push_back({"lbltotamountleft", -1, 1440, 8085, 3945, 900});
        g.push_back({"Check5", -1, 240, 9000, 2505, 255});
        g.push_back({"lblcurcashier", -1, 2820, 9000, 1215, 255});
        g.push_back({"Label14", -1, 4080, 9000, 600, 255});
        g.push_back({"lbltotbeforetax", -1, 4680, 9000, 705, 255});

        // Keypad: 7 8 9 / 4 5 6 / 1 2 3 / 0 and a double "Add".
        const char* keys[3][3] = {{"Command19", "Command20", "Command57"},
                                  {"Command24", "Command17", "Command18"},
                                  {"Command46", "Command45", "Command23"}};
        const int tops[3] = {600, 1980, 3420};
        const int heights[3] = {1335, 1395, 1395};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                g.push_back({keys[r][c], -1, 5640 + c * 1680, tops[r], 1640, heights[r]});
        g.push_back({"Command21", -1, 5640, 4860, 1640, 1395});
        g.push_back({"btnadd2", -1, 7320, 4860, 3285, 1395});
        // The right column.
        g.push_back({"cmdnotax", -1, 10720, 600, 1305, 1335});
        g.push_back({"Command98", -1, 10720, 1980, 1305, 1395});
        g.push_back({"Command12", -1, 10720, 3420, 1305, 1395});
        g.push_back({"Command36", -1, 10720, 4860, 1305, 1395});

        // Tender, options and counters.
        g.push_back({"Command115", -1, 5640, 6360, 1665, 1065});
        g.push_back({"cmdcredit", -1, 7440, 6360, 2145, 2535});
        g.push_back({"cmdcash", -1, 9600, 6360, 2430, 2485});
        g.push_back({"Check1", -1, 5640, 7440, 1665, 195});
        g.push_back({"Check4", -1, 5640, 7680, 1665, 225});
        g.push_back({"Check3", -1, 5640, 7960, 1665, 225});
        const char* headings[4] = {"Label48", "Label49", "Label50", "Label51"};
        const char* counters[4] = {"Label33", "Label42", "Label41", "Label52"};
        const int lefts[4] = {5640, 6050, 6440, 6960};
        const int widths[4] = {375, 375, 495, 345};
        for (int i = 0; i < 4; ++i) {
            g.push_back({headings[i], -1, lefts[i], 8280, widths[i], 240});
            g.push_back({counters[i], -1, lefts[i], 8520, widths[i], 255});
        }

        // The bottom line.
        g.push_back({"cmdusemypoint", -1, 5640, 8880, 975, 340});
        g.push_back({"Check55", -1, 7440, 9000, 2115, 195});
        g.push_back({"Command116", -1, 9600, 8880, 1050, 375});
        g.push_back({"Command34", -1, 10680, 8880, 1350, 375});

        // After a payment: the strip over the band, the clear buttons over
        // the keypad and the left column, the two print buttons; the
        // receipt over the ticket.
        g.push_back({"Command99", -1, 120, 0, 11880, 555});
        g.push_back({"Command97", -1, 5400, 600, 6630, 4200});
        g.push_back({"Command6", -1, 120, 2040, 1185, 5535});
        g.push_back({"Command109", -1, 5400, 4800, 6630, 3045});
        // Down to the bottom edge, so that no sliver of the tender or the
        // bottom line shows between or below the two.
        g.push_back({"Command7", -1, 5400, 7845, 6630, 1425});
        g.push_back({"txtreporttop", -1, 1320, 2040, 2595, 1095});
        g.push_back({"Text5", -1, 3840, 2040, 1605, 1095});
        g.push_back({"txtreceipt", -1, 1320, 3000, 4065, 4335});

        // Hidden work boxes above the window's top edge.
        g.push_back({"Text4", -1, 3000, -480, 975, 840});
        g.push_back({"txtamounttend", -1, 3240, -480, 735, 840});

        // The on-screen keyboard, by rows.
        g.push_back({"Frame5", -1, 1320, 2040, 7800, 3825});
        const int row1[] = {15, 21, 4, 16, 18, 23, 19, 8, 14, 25};
        const int row2[] = {0, 17, 3, 5, 6, 7, 9, 10, 11};
        const int row3[] = {24, 22, 2, 20, 1, 13, 12};
        const int row4[] = {34, 33, 29, 32, 28, 31, 30, 37, 35, 36, 38};
        for (int i = 0; i < 10; ++i)
            g.push_back({"cmdkeyletter", row1[i], 120 + i * 765, 120, 735, 855});
        for (int i = 0; i < 9; ++i)
            g.push_back({"cmdkeyletter", row2[i], 480 + i * 765, 1080, 735, 855});
        for (int i = 0; i < 7; ++i)
            g.push_back({"cmdkeyletter", row3[i], 120 + i * 765, 2040, 735, 855});
        g.push_back({"cmdkeyletter", 27, 5520, 2040, 1035, 855});   // CAP
        g.push_back({"cmdkeyletter", 26, 6600, 2040, 1095, 855});   // Done
        for (int i = 0; i < 11; ++i)
            g.push_back({"cmdkeyletter", row4[i], 120 + i * 690, 3000, 615, 735});

        // The find panel, with the parked slot 17 label and the stock boxes
        // 17 and 18 beyond its right edge.
        g.push_back({"Frame6", -1, 1320, 5880, 3495, 1470});
        g.push_back({"Label12", -1, 120, 120, 3255, 255});
        g.push_back({"Text8", -1, 120, 480, 3255, 405});
        g.push_back({"Command26", -1, 120, 960, 1035, 495});
        g.push_back({"Command29", -1, 1200, 960, 1275, 495});
        g.push_back({"Command30", -1, 2520, 960, 855, 495});
        g.push_back({"lblmainmenu", 17, 3600, 0, 930, 1125});
        g.push_back({"txtmainmenuQT", 17, 3600, 1200, 495, 150});
        g.push_back({"txtmainmenuQT", 18, 4200, 1200, 495, 150});

        // The never-shown containers and what they hold.
        g.push_back({"Frame2", -1, 120, 120, 10455, 255});
        for (int i = 0; i < 19; ++i) {
            g.push_back({"lblcat", i, i * 540, 0, 525, 240});
            if (i < 17) {
                g.push_back({"lblmainmenu", i, i * 540, 0, 525, 240});
                g.push_back({"txtmainmenuQT", i, i * 540, 0, 255, 240});
            }
        }
        for (int i = 0; i < 30; ++i)
            g.push_back({"imgtop", i, (i % 19) * 540, 0, 525, 240});
        g.push_back({"Label2", -1, 0, 0, 1050, 240});
        g.push_back({"Label31", -1, 1080, 0, 1050, 240});
        g.push_back({"Command96", -1, 2160, 0, 1095, 240});
        g.push_back({"Command123", -1, 3300, 0, 1095, 240});
        g.push_back({"txtqnt", -1, 4920, 1920, 735, 405});
        g.push_back({"txtdiscount", -1, 6240, 1920, 705, 405});
        g.push_back({"Label5", -1, 4920, 1680, 735, 240});
        g.push_back({"Label15", -1, 6240, 1680, 705, 240});
        g.push_back({"Label6", -1, 7200, 1680, 735, 240});
        g.push_back({"lblactivecatgory", -1, 8880, 0, 495, 240});
        g.push_back({"lblordertype", -1, 9480, 0, 495, 240});
        g.push_back({"Frame1", -1, 6240, 600, 4215, 135});
        grid(g, "cmdspecials", "txtcmdspecialsQT", "imgmain", 30, 3, 120, 240, 1320, 1050, 90);
        g.push_back({"Frame4", -1, 0, 0, 15, 15});
        grid(g, "cmdcats", "txtcatsQT", "imgcat", 30, 3, 0, 0, 1320, 600, 30);
        g.push_back({"Frame3", -1, 3840, 240, 735, 375});
        const char* customer[] = {"txtcustphone_left", "txtcustname_left", "txtcustinfo_left",
                                  "txtcustpoint_left", "txtjoindate_left", "txtpointperdollar_left",
                                  "txtcashvalue_left"};
        for (int i = 0; i < 7; ++i)
            g.push_back({customer[i], -1, 0, 0, 495, 255});
        g.push_back({"txtcustomertotpurchase", -1, 3840, 600, 735, 285});

        // Controls never shown, and hidden labels: under the band.
        int h = 0;
        for (const char* n : neverShown)
            g.push_back({n, -1, 120 + (h++ % 6) * 1985, 660, 1900, 555});
        return g;
    }();
    return g;
}

const std::vector<OrderScreen::Look>& smallsimple::looks() const
{
    static const std::vector<Look> k = [] {
        std::vector<Look> k;
        const LookAdder look{k};
        for (const char* n : {"txtitemname", "Label13", "Command42"})
            look.in("Frame7", n);
        look.in("Picture14", "Picture1");
        for (const char* n : {"Label2", "Label31", "Command96", "Command123", "txtqnt",
                              "txtdiscount", "Label5", "Label15", "Label6", "lblactivecatgory",
                              "lblordertype"})
            look.in("Frame2", n);
        stripContainers(k);
        // The side orders are parked on the window itself; only the first
        // three are shown, under the logo box.
        for (int i = 0; i < 30; ++i) {
            if (i >= 3)
                k.push_back({.name = "cmdsideorder", .index = i, .visible = 0});
            k.push_back({.name = "txtsideorderQT", .index = i, .visible = 0});
        }

        look.caption("Frame7", "                                                             ");
        look.caption("Label13", "Enter Barcode or Item Name");
        look.caption("Label12", "Enter barcode or item name");
        look.caption("cmdnotax", "No Tax");
        look.caption("Check1", "Auto print Rcpt");
        look.caption("Check4", "Print logo");
        look.caption("Check3", "Don't print user");
        look.caption("Check2", "Back to");
        look.caption("Label50", "N/Sal");
        look.caption("Label1", "Price/tend>");
        look.caption("Label5", "Qntity");
        look.caption("Command104", "Service");
        look.caption("Command103", "+Open Order");
        look.caption("Command25", "Find/Scan");
        look.caption("lblactivecutomer", "Active Customer>");

        look.font("txtitemname", "Arial", 18, true);
        look.font("txtprice", "Arial", 15.75, true);
        look.font("Text1", "Arial", 27.75, true);
        for (const char* list : {"lstqt", "List1", "List3"})
            look.font(list, "Arial", 9.75, true);
        look.font("lbltotamountleft", "Arial Black", 48, false);
        look.font("Label4", "Arial Black", 12, false);
        for (const char* key : {"Command19", "Command20", "Command57", "Command24", "Command17",
                                "Command18", "Command46", "Command45", "Command23", "Command21",
                                "btnadd2"})
            look.font(key, "Arial Black", 36, false);
        for (const char* b : {"cmdnotax", "Command98", "Command12", "Command36"})
            look.font(b, "Arial", 20.25, true);
        look.font("Command115", "Arial", 12, true);
        look.font("cmdcredit", "Arial", 27.75, true);
        look.font("cmdcash", "Arial", 27.75, true);
        look.font("Command111", "Arial Black", 24, false);
        look.font("Command110", "Arial Black", 24, false);
        look.font("Command106", "Arial", 11.25, true);
        look.font("Command105", "Arial", 11.25, true);
        look.font("Command39", "Arial", 9, true);
        look.font("Command109", "Arial", 18, false);
        look.font("txtreceipt", "Consolas", 9, false);
        look.font("txtreporttop", "Consolas", 9, false);
        look.font("Command7", "Arial", 18, false);

        auto colour = [&k](const char* name, qint64 back) {
            k.push_back({.name = name, .backColor = back});
        };
        colour("Command42", salmon);
        colour("Command38", lightOrange);
        colour("Command40", paleYellow);
        colour("Command35", paleGreen);
        colour("Command41", lightGrey);
        colour("Text1", lavender);
        colour("txtitemname", white);
        for (const char* list : {"lstqt", "List1", "List3"})
            colour(list, white);
        colour("btnadd2", green);
        colour("Command98", salmon);
        colour("Command115", paleCyan);
        colour("cmdcredit", paleGreen);
        colour("cmdcash", lavender);
        colour("Command25", lightOrange);
        colour("Command117", pink);
        colour("Command111", paleYellow);
        colour("Command110", paleYellow);
        colour("Command106", pink);
        colour("Command105", paleCyan);
        colour("Command103", paleGreen);
        colour("Command109", salmon);
        colour("Command7", paleCyan);
        for (const char* c : {"Command99", "Command97", "Command6"})
            colour(c, lightOrange);
        colour("Label21", highlight);
        colour("Label19", orange);
        colour("Label17", teal);
        colour("Frame2", peach);
        colour("Frame1", lavender);
        colour("Frame6", orange);
        for (const char* c : {"Label48", "Label49", "Label50", "Label51", "Label33", "Label42",
                              "Label41", "Label52"})
            colour(c, salmon);
        k.push_back({.name = "lbltotamountleft", .foreColor = darkGreen, .backColor = grey});
        k.push_back({.name = "Label4", .foreColor = white});
        k.push_back({.name = "txtdicountholder", .foreColor = white, .backColor = orange});
        k.push_back({.name = "lblactivecutomer", .foreColor = yellow});
        // Texts on the dark red read in white.
        for (const char* c : {"Label13", "Check1", "Check4", "Check3", "Check55"})
            k.push_back({.name = c, .foreColor = white});

        // Shown from the start: the shortcut frame. Never shown: the
        // containers of the category pages, the specials, the quantity and
        // discount boxes, and the customer boxes.
        k.push_back({.name = "Frame7", .visible = 1});
        for (const char* f : {"Frame2", "Frame1", "Frame4", "Frame3"})
            k.push_back({.name = f, .visible = 0});
        for (const char* n : neverShown)
            k.push_back({.name = n, .visible = 0});
        k.push_back({.name = "imgtop", .index = 29, .visible = 0});
        return k;
    }();
    return k;
}

const std::vector<OrderScreen::Named>& smallsimple::lacks() const
{
    static const std::vector<Named> n = {{"lblmainmenu", 18}, {"cmdkeyletter", 40}};
    return n;
}

const std::vector<OrderScreen::Named>& smallsimple::adds() const
{
    static const std::vector<Named> n = [] {
        std::vector<Named> n = {{"Frame3"},  {"Label1"},  {"Label6"},   {"Label15"},
                                {"Label44"}, {"Label17"}, {"Picture14"}};
        for (int i = 19; i < 30; ++i)
            n.push_back({"imgtop", i});
        const std::vector<Named>& shared = shortcutFrame();
        n.insert(n.end(), shared.begin(), shared.end());
        return n;
    }();
    return n;
}

// Front to back where controls overlap: the region backgrounds at the very
// back; the shortcut frame over the band's other controls; the logo box,
// "--", "X", "Custmr Lookup", "Report", the keys 7 8 9 and "No Tax" over
// the frame; the price display over the price box.
const std::vector<OrderScreen::Stacking>& smallsimple::stacking() const
{
    static const std::vector<Stacking> s = {
        {"Label45", -1, false},  {"Label17", -1, false},  {"Label19", -1, false},
        {"Label21", -1, false},  {"Frame7"},              {"Picture14"},
        {"Command28"},           {"Command27"},           {"Command119"},
        {"Command1"},            {"Command19"},           {"Command20"},
        {"Command57"},           {"cmdnotax"},            {"txtprice"},
        {"Text1"},               {"Command99"},           {"Command6"},
        {"Command97"},           {"Frame6"}};
    return s;
}
