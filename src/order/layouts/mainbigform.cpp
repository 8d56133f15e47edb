#include "order/layouts/mainbigform.h"

#include <algorithm>
#include <tuple>

namespace {

// Colours of the big screen (0x00BBGGRR).
constexpr qint64 darkRed = 0x000000C0;
constexpr qint64 peach = 0x00C0E0FF;        // (255, 224, 192)
constexpr qint64 lightOrange = 0x0080C0FF;  // (255, 192, 128)
constexpr qint64 orange = 0x000080FF;       // (255, 128, 0)
constexpr qint64 pink = 0x00C0C0FF;         // (255, 192, 192)
constexpr qint64 salmon = 0x008080FF;       // (255, 128, 128)
constexpr qint64 lightYellow = 0x00C0FFFF;  // (255, 255, 192)
constexpr qint64 lightCyan = 0x00FFFFC0;    // (192, 255, 255)
constexpr qint64 lightGreen = 0x00C0FFC0;   // (192, 255, 192)
constexpr qint64 green = 0x0080FF80;        // (128, 255, 128)
constexpr qint64 lavender = 0x00FFC0C0;     // (192, 192, 255)
constexpr qint64 lightGrey = 0x00E0E0E0;
constexpr qint64 grey = 0x00C0C0C0;
constexpr qint64 darkGrey = 0x00404040;
constexpr qint64 darkGreen = 0x00004000;
constexpr qint64 olive = 0x0000C0C0;        // (192, 192, 0)
constexpr qint64 teal = 0x00808000;         // (0, 128, 128)
constexpr qint64 yellow = 0x0000FFFF;
constexpr qint64 brightGreen = 0x0000FF00;
constexpr qint64 white = 0x00FFFFFF;
constexpr qint64 black = 0x00000000;
constexpr qint64 highlight = -2147483635;   // the system's highlight colour
constexpr qint64 buttonFace = -2147483633;  // the system's button face

// The shortcut and category labels of the strip share one grid of cells:
// two rows of eight from the left, the first two cells of each row lower,
// and three wider cells on the right.
struct Cell {
    int left, top, width, height;
};
Cell stripCell(int i)
{
    if (i == 16)
        return {7800, 1080, 1050, 765};
    if (i == 17)
        return {7800, 240, 1050, 825};
    if (i == 18)
        return {8880, 1560, 2175, 765};
    const int k = i % 8;
    const bool first = i < 8;
    const int top = first ? (k < 2 ? 600 : 240) : (k < 2 ? 1440 : 1080);
    int width = 930;
    if (i == 0 || i == 8)
        width = 945;
    else if (i == 7 || i == 10)
        width = 940;
    return {120 + 960 * k, top, width, first ? 825 : 765};
}

} // namespace

void mainbigform::build()
{
    OrderScreen::build();
    Form::setBackColor(darkRed);
    // The quantity and discount boxes lie under the shortcut frame: the Tab
    // key still reaches them. The price box is reached by the keypad and
    // the scanner, not by Tab; the discount total is only shown.
    for (QWidget* box : {static_cast<QWidget*>(txtqnt), static_cast<QWidget*>(txtdiscount)})
        box->setFocusPolicy(Qt::StrongFocus);
    txtprice->setFocusPolicy(Qt::ClickFocus);
    for (TextBox* box : {txtqnt.get(), txtdiscount.get()}) {
        box->setAlignment(Qt::AlignCenter);
        box->setToolTip(QStringLiteral("Hit enter to collect payment box"));
    }
    Command115->setToolTip(QStringLiteral("Same as credit but online order add into order"));
    txtdicountholder->setReadOnly(true);
    txtdicountholder->setFocusPolicy(Qt::NoFocus);
    // The receipt is shown, not edited; the hidden tender boxes take no Tab.
    for (TextArea* receipt : {txtreporttop.get(), Text5.get(), txtreceipt.get()}) {
        receipt->setLocked(true);
        receipt->setFocusPolicy(Qt::NoFocus);
    }
    for (QWidget* box : {static_cast<QWidget*>(txtamounttend), static_cast<QWidget*>(Text4)})
        box->setFocusPolicy(Qt::ClickFocus);
    Check2->setChecked(true);
    // The logo only shows: a touch on it is a touch on the box holding it.
    Picture1->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblcurcashier->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Its caption stands at its top, above "Find/Scan" which covers the
    // rest of it.
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < 19; ++i) {
        lblcat(i)->setAlignment(Qt::AlignCenter);
        if (Label* l = lblmainmenu(i))
            l->setAlignment(Qt::AlignCenter);
    }
}

// 19350 x 11940 twips. The top band (0..2775) is the strip Frame2 with the
// shortcut frame Frame7 on the same place in front of it; the logo, "--",
// "X" and the customer look-up stand in front of both. Under it the amount
// display, the button column on the left, the three ticket lists and the
// side-order column they cover once widened, then the total. The right
// side holds the keypad and the tender buttons.
const std::vector<OrderScreen::Geometry>& mainbigform::arrangement() const
{
    static const std::vector<Geometry> g = [] {
        std::vector<Geometry> g;

        // ---- top band
        g.push_back({"Frame2", -1, 120, 0, 11985, 2775});
        g.push_back({"Frame7", -1, 120, 0, 12015, 2775});
        g.push_back({"Picture14", -1, 120, 0, 2055, 570});
        g.push_back({"Picture1", -1, 0, 0, 2025, 555});
        g.push_back({"Command28", -1, 2160, 0, 360, 225});
        g.push_back({"Command27", -1, 2640, 0, 855, 225});
        g.push_back({"Command119", -1, 4680, 0, 1050, 840});

        // The shortcut frame: a row of buttons, the discount total, the
        // name box across the frame and the hidden second name box.
        g.push_back({"Command94", -1, 3480, 0, 975, 855});
        g.push_back({"Command42", -1, 5760, 0, 1710, 855});
        g.push_back({"Command38", -1, 7560, 0, 975, 855});
        g.push_back({"Command40", -1, 8640, 0, 1095, 855});
        g.push_back({"Command35", -1, 9840, 0, 855, 855});
        g.push_back({"Command41", -1, 10800, 0, 1095, 855});
        g.push_back({"Check55", -1, 9840, 890, 2055, 195});
        g.push_back({"Label44", -1, 120, 600, 975, 255});
        g.push_back({"txtdicountholder", -1, 1080, 600, 735, 195});
        g.push_back({"Label13", -1, 120, 840, 3975, 255});
        g.push_back({"txtitemname", -1, 120, 1080, 11775, 1575});
        g.push_back({"Text9", -1, 120, 1080, 1095, 360});

        // The window buttons the shortcut frame covers; its own buttons
        // press the first four.
        g.push_back({"Command37", -1, 9000, 620, 855, 375});
        g.push_back({"Command124", -1, 11280, 720, 855, 795});
        g.push_back({"Command93", -1, 11280, 1520, 855, 615});
        g.push_back({"Command102", -1, 11280, 2160, 855, 595});
        g.push_back({"Command31", -1, 7080, 1890, 1890, 375});
        g.push_back({"checkprinkbarccode", -1, 2160, 1920, 1755, 225});
        // Behind the strip, pressed by code only.
        g.push_back({"btnadd", -1, 960, 1560, 855, 615});
        g.push_back({"Command2", -1, 1200, 1440, 1445, 855});
        g.push_back({"Command3", -1, 360, 1680, 1335, 495});
        g.push_back({"Command15", -1, 1080, 1200, 495, 360});
        g.push_back({"Command10", -1, 960, 1200, 255, 360});
        g.push_back({"Command14", -1, 1080, 1320, 135, 675});
        // Hidden work controls, behind the strip as well.
        g.push_back({"Command13", -1, 360, 1680, 1695, 615});
        g.push_back({"Command9", -1, 600, 1920, 1095, 405});
        g.push_back({"Command77", -1, 1440, 2040, 855, 405});
        g.push_back({"Command32", -1, 0, 0, 1455, 450});
        g.push_back({"Command8", -1, 11280, 840, 855, 435});
        g.push_back({"Command100", -1, 9480, 240, 1695, 225});
        g.push_back({"txtamounttend", -1, 840, 1080, 735, 840});
        g.push_back({"Text4", -1, 600, 1080, 975, 840});
        g.push_back({"lbltotholder", -1, 480, 1320, 855, 375});
        g.push_back({"lblordernumber", -1, 240, 600, 495, 255});
        g.push_back({"lblticketnumber2", -1, 840, 600, 495, 255});
        g.push_back({"lblcurcashier_id", -1, 1440, 600, 495, 255});
        g.push_back({"lblhas_inventory_changed", -1, 2040, 600, 495, 255});

        // The strip, in Frame2: the shortcut and category labels two by two
        // in one grid, each shortcut label with its stock box; the three
        // category shortcuts, the mode switch, the quantity and discount
        // boxes and the counters.
        for (int i = 0; i < 19; ++i) {
            const Cell c = stripCell(i);
            g.push_back({"lblcat", i, c.left, c.top, c.width, c.height});
            if (i > 16)
                continue;
            const int w = i == 0 ? 925 : (i == 7 || i == 10) ? 930 : c.width;
            g.push_back({"lblmainmenu", i, c.left, c.top, w, c.height});
            const int boxTop = i < 2 ? 1200 : i < 8 ? 870 : i < 10 ? 2040 : 1680;
            g.push_back({"txtmainmenuQT", i, c.left, boxTop, 495, 150});
            g.push_back({"imgtop", i, c.left + 100, c.top + 30, 1095, 375});
        }
        for (int i = 17; i < 29; ++i)
            g.push_back({"imgtop", i, 0, 0, 1095, 375});
        g.push_back({"imgtop", 29, 0, 0, 1095, 375});
        g.push_back({"Label2", -1, 7800, 240, 1050, 825});
        g.push_back({"Label31", -1, 8880, 1560, 1095, 765});
        g.push_back({"Command96", -1, 10000, 1560, 1125, 765});
        g.push_back({"Command123", -1, 8880, 90, 2255, 495});
        g.push_back({"lblactivecatgory", -1, 360, 1320, 735, 135});
        g.push_back({"lblordertype", -1, 1200, 1320, 735, 135});
        g.push_back({"Label6", -1, 3480, 1920, 855, 255});
        g.push_back({"Label5", -1, 4440, 1920, 735, 255});
        g.push_back({"txtqnt", -1, 4920, 1920, 735, 405});
        g.push_back({"Label15", -1, 5760, 1920, 615, 375});
        g.push_back({"txtdiscount", -1, 6240, 1920, 705, 405});
        // The counters under their titles.
        const std::pair<const char*, const char*> counters[] = {
            {"Label48", "Label33"}, {"Label49", "Label42"}, {"Label50", "Label41"}, {"Label51", "Label52"}};
        const int counterLeft[] = {120, 600, 1080, 1680};
        const int counterWidth[] = {375, 375, 495, 315};
        for (int i = 0; i < 4; ++i) {
            g.push_back({counters[i].first, -1, counterLeft[i], 2160, 480, 240});
            g.push_back({counters[i].second, -1, counterLeft[i], 2400, counterWidth[i], 255});
        }

        // ---- amount band
        g.push_back({"Label1", -1, 120, 2760, 1335, 495});
        g.push_back({"Text1", -1, 1320, 2880, 6555, 1935});
        g.push_back({"txtprice", -1, 3360, 3480, 1215, 375});
        // Small buttons inside the amount display's rectangle, behind it.
        g.push_back({"Command4", -1, 3600, 3600, 735, 405});
        g.push_back({"Command112", -1, 4080, 3480, 615, 405});
        g.push_back({"Command5", -1, 3240, 3360, 735, 405});
        g.push_back({"Command16", -1, 2880, 3480, 615, 405});
        g.push_back({"Command113", -1, 3240, 3480, 705, 405});
        g.push_back({"Command107", -1, 3720, 3360, 480, 315});
        g.push_back({"Command114", -1, 3000, 3360, 745, 315});
        g.push_back({"Command108", -1, 3600, 3600, 510, 405});
        g.push_back({"Command104", -1, 3720, 3120, 720, 405});
        g.push_back({"Label35", -1, 7920, 2880, 3495, 255});
        g.push_back({"Check2", -1, 9720, 2880, 2295, 255});

        // The button column on the left.
        const struct {
            const char* name;
            int top, width, height;
        } column[] = {{"Command25", 3000, 1200, 555},  {"Command117", 3600, 1200, 680},
                      {"Command111", 4320, 1200, 685}, {"Command110", 5040, 1200, 600},
                      {"Command106", 5640, 1200, 745}, {"Command105", 6420, 1200, 760},
                      {"Command33", 7200, 1200, 615},  {"Command101", 7860, 1185, 645},
                      {"Command103", 8540, 1185, 600}};
        for (const auto& b : column)
            g.push_back({b.name, -1, 120, b.top, b.width, b.height});
        g.push_back({"Command118", -1, 720, 8160, 135, 255});

        // The ticket: quantity, text and amount side by side; the hidden
        // work lists inside that area.
        g.push_back({"lstqt", -1, 1320, 4800, 855, 4470});
        g.push_back({"List1", -1, 2160, 4800, 4215, 4470});
        g.push_back({"List3", -1, 6360, 4800, 1530, 4470});
        g.push_back({"lsttaxholder", -1, 3720, 6000, 375, 510});
        g.push_back({"lstkeepQT", -1, 3720, 6240, 375, 255});
        g.push_back({"lstdiscount", -1, 3720, 6240, 615, 255});
        // The receipt over the same band after a sale.
        g.push_back({"txtreporttop", -1, 1320, 4800, 3675, 1095});
        g.push_back({"Text5", -1, 4920, 4800, 2970, 1095});
        g.push_back({"txtreceipt", -1, 1320, 5760, 6585, 3555});
        g.push_back({"Command39", -1, 7920, 9270, 2625, 300});
        g.push_back({"Command1", -1, 10560, 9270, 1530, 300});

        // The side-order column: the first fifteen in rows of three, the
        // rest piled over the middle.
        const std::pair<int, int> side[30] = {
            {8520, 3240}, {9360, 3120}, {10680, 3120}, {8640, 3840}, {9360, 3720}, {10680, 3720},
            {8400, 4320}, {9360, 4320}, {10680, 4320}, {8520, 4920}, {9360, 4920}, {10680, 4920},
            {8640, 5520}, {9360, 5520}, {10680, 5520}, {9000, 5760}, {9360, 6120}, {10680, 6120},
            {8640, 6120}, {9240, 5280}, {9480, 4920}, {9120, 5880}, {9480, 5880}, {9840, 5520},
            {9000, 5640}, {9480, 5280}, {9600, 5280}, {8880, 5520}, {9360, 5040}, {9600, 5160}};
        for (int i = 0; i < 30; ++i) {
            const auto [l, t] = side[i];
            // The right column ends just inside the amount list, which
            // covers it wholly once moved, whatever the rounding to pixels.
            const int w = std::min(i % 3 == 1 ? 1305 : 1425, 12070 - l);
            g.push_back({"cmdsideorder", i, l, t, w, 600});
            g.push_back({"imgside", i, l + 100, t + 30, 1035, 375});
            int bl, bt;
            if (i < 6) {
                const std::pair<int, int> first[6] = {{8520, 3600}, {9390, 3510}, {10710, 3510},
                                                      {8640, 4110}, {9390, 4110}, {10710, 4110}};
                std::tie(bl, bt) = first[i];
            } else if (i < 27) {
                const int lefts[3] = {7950, 9390, 10710};
                const int tops[7] = {4710, 5310, 5910, 6510, 7110, 7720, 8320};
                bl = lefts[(i - 6) % 3];
                bt = (i == 13 || i == 14) ? 5880 : tops[(i - 6) / 3];
            } else {
                const std::pair<int, int> last[3] = {{9840, 7560}, {9360, 7440}, {8400, 7680}};
                std::tie(bl, bt) = last[i - 27];
            }
            g.push_back({"txtsideorderQT", i, bl, bt, 495, 165});
        }

        // The category page over the column: three columns of rows 600
        // apart, eight buttons off the grid.
        g.push_back({"Frame4", -1, 7920, 3120, 4215, 6060});
        const std::pair<int, std::pair<int, int>> offGrid[] = {
            {0, {840, 120}},   {3, {960, 840}},   {20, {1800, 2280}}, {23, {1800, 1800}},
            {26, {1800, 2160}}, {27, {0, 4320}}, {28, {1320, 4320}},  {29, {1680, 1920}}};
        const std::pair<int, int> catBox[30] = {
            {720, 480},   {1440, 420},  {2760, 420},  {1080, 960},  {1440, 1010}, {2760, 1020},
            {10, 1620},   {1440, 1610}, {2760, 1620}, {0, 2220},    {1440, 2210}, {2760, 2220},
            {0, 2820},    {1440, 2810}, {2760, 2820}, {0, 3420},    {1440, 3410}, {2760, 3420},
            {10, 4020},   {1440, 4010}, {2760, 4020}, {0, 4620},    {1440, 4610}, {2760, 4620},
            {0, 5220},    {1440, 5210}, {2760, 5220}, {1560, 4320}, {1440, 4440}, {1680, 4920}};
        for (int i = 0; i < 30; ++i) {
            const int lefts[3] = {0, 1440, 2760};
            int l = lefts[i % 3];
            int t = 600 * (i / 3);
            for (const auto& [index, at] : offGrid)
                if (index == i)
                    std::tie(l, t) = at;
            g.push_back({"cmdcats", i, l, t, i % 3 == 1 ? 1305 : 1425, 600});
            g.push_back({"txtcatsQT", i, catBox[i].first, catBox[i].second, 495, 150});
            g.push_back({"imgcat", i, l + 100, t + 30, 1035, 375});
        }

        // The specials page: never shown here, only its caption line would
        // fit.
        g.push_back({"Frame1", -1, 7680, 600, 4215, 135});
        const int specialLeft[3] = {120, 1590, 2940};
        const int specialWidth[3] = {1455, 1335, 1215};
        const int specialTop[10] = {240, 1320, 2400, 3480, 4680, 5910, 7080, 8280, 9480, 10680};
        const int specialBox[10] = {1090, 2180, 3270, 4470, 5670, 6870, 8070, 9270, 10470, 11670};
        for (int i = 0; i < 30; ++i) {
            const int c = i % 3, r = i / 3;
            const int h = r < 3 ? 1065 : r == 5 ? 1155 : 1185;
            g.push_back({"cmdspecials", i, specialLeft[c], specialTop[r], specialWidth[c], h});
            g.push_back({"txtcmdspecialsQT", i, specialLeft[c], specialBox[r], 495, 165});
            g.push_back({"imgmain", i, specialLeft[c] + 100, specialTop[r] + 30, 1035, 375});
        }

        // ---- totals band
        g.push_back({"Label21", -1, 120, 2760, 12000, 6495});
        g.push_back({"Label19", -1, 120, 9240, 11985, 2655});
        g.push_back({"Label17", -1, 1800, 6480, 3450, 735});
        g.push_back({"Label45", -1, 3720, 10440, 2415, 1335});
        // The total reaches down to the window's edge, so that its figures
        // fit in full on a display lower than the design.
        g.push_back({"lbltotamountleft", -1, 360, 8760, 11655, 3180});
        g.push_back({"Label7", -1, 240, 8760, 1695, 3015});
        g.push_back({"Label4", -1, 240, 9360, 1575, 615});
        g.push_back({"Label43", -1, 240, 9240, 975, 255});
        g.push_back({"lblcurcashier", -1, 10560, 9600, 1335, 255});
        g.push_back({"Check3", -1, 5160, 9360, 1515, 225});
        g.push_back({"Check4", -1, 6720, 9360, 1095, 225});
        g.push_back({"Check1", -1, 8280, 9600, 1755, 195});
        g.push_back({"Check5", -1, 8640, 11460, 1785, 255});
        g.push_back({"Label14", -1, 10680, 11460, 615, 255});
        g.push_back({"lbltotbeforetax", -1, 11280, 11460, 735, 255});
        // The attached customer, shown only while one is.
        g.push_back({"lblactivecutomer", -1, 1320, 9360, 1875, 330});
        g.push_back({"cmdusemypoint", -1, 3240, 9360, 975, 340});
        g.push_back({"lblcashearn", -1, 4260, 9360, 615, 315});
        g.push_back({"txtcustomertotpurchase", -1, 4560, 9400, 255, 360});
        g.push_back({"Frame3", -1, 120, 8880, 855, 255});
        for (const char* box : {"txtcustphone_left", "txtcustname_left", "txtcustinfo_left",
                                "txtcustpoint_left", "txtjoindate_left", "txtpointperdollar_left",
                                "txtcashvalue_left"})
            g.push_back({box, -1, 0, 0, 495, 255});

        // ---- keypad and tender: three columns of four rows.
        const char* keys[4][3] = {{"Command19", "Command20", "Command57"},
                                  {"Command24", "Command17", "Command18"},
                                  {"Command46", "Command45", "Command23"},
                                  {nullptr, "Command21", nullptr}};
        const int keyTop[4] = {65, 1800, 3840, 5760};
        const int keyHeight[4] = {1695, 1995, 1870, 1870};
        const int keyLeft[3] = {12240, 14520, 16800};
        const int keyWidth[3] = {2280, 2280, 2520};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                if (keys[r][c])
                    g.push_back({keys[r][c], -1, keyLeft[c], keyTop[r], keyWidth[c], keyHeight[r]});
        g.push_back({"Command22", -1, 12240, 5760, 1680, 1125});
        g.push_back({"cmdnotax", -1, 12240, 5760, 2265, 1215});
        g.push_back({"Command12", -1, 16800, 5760, 2505, 1870});
        g.push_back({"Command98", -1, 12240, 7080, 2265, 1215});
        g.push_back({"Command36", -1, 12240, 8400, 2265, 840});
        g.push_back({"Command115", -1, 12240, 9360, 2265, 1065});
        g.push_back({"cmdcredit", -1, 12240, 10440, 2265, 1455});
        g.push_back({"btnadd2", -1, 14520, 7680, 4770, 2340});
        g.push_back({"cmdcash", -1, 14520, 10080, 3945, 1815});
        g.push_back({"Command116", -1, 18480, 10080, 825, 495});
        g.push_back({"Command34", -1, 18480, 10680, 825, 490});

        // ---- after a sale: the clear buttons over the top band, the
        // amount band and the right side; the print buttons over the
        // side-order column.
        g.push_back({"Command99", -1, 120, 0, 12000, 2805});
        g.push_back({"Command6", -1, 120, 2760, 7815, 2055});
        g.push_back({"Command97", -1, 12240, 0, 7095, 11895});
        g.push_back({"Command109", -1, 7920, 2760, 4215, 3885});
        g.push_back({"Command7", -1, 7920, 6600, 4215, 2640});

        // ---- the on-screen keyboard: letters in three rows, the digit
        // block on the right, "<<" and "Done" under the letters.
        g.push_back({"Frame5", -1, 360, 4320, 10575, 3495});
        const struct {
            int index, left, top, width, height;
        } board[] = {
            {15, 120, 120, 495, 855},   {21, 720, 120, 615, 855},   {4, 1440, 120, 615, 855},
            {16, 2160, 120, 615, 855},  {18, 2880, 120, 615, 855},  {23, 3600, 120, 615, 855},
            {19, 4320, 120, 735, 855},  {8, 5160, 120, 735, 855},   {14, 6000, 120, 735, 855},
            {25, 6840, 120, 735, 855},  {0, 120, 1080, 735, 855},   {17, 960, 1080, 735, 855},
            {3, 1800, 1080, 735, 855},  {5, 2640, 1080, 735, 855},  {6, 3480, 1080, 735, 855},
            {7, 4320, 1080, 735, 855},  {9, 5160, 1080, 735, 855},  {10, 6000, 1080, 735, 855},
            {11, 6840, 1080, 735, 855}, {24, 480, 2040, 735, 855},  {22, 1320, 2040, 735, 855},
            {2, 2160, 2040, 735, 855},  {20, 3000, 2040, 735, 855}, {1, 3840, 2040, 735, 855},
            {13, 4680, 2040, 735, 855}, {12, 5520, 2040, 735, 855}, {27, 6360, 2040, 1215, 855},
            {38, 3720, 3000, 1815, 375}, {26, 5640, 3000, 1935, 375},
            {34, 7680, 120, 855, 735},  {33, 8640, 120, 855, 735},  {29, 9600, 120, 855, 735},
            {32, 7680, 960, 855, 735},  {28, 8640, 960, 855, 735},  {31, 9600, 960, 855, 735},
            {30, 7680, 1800, 855, 735}, {37, 8640, 1800, 855, 735}, {35, 9600, 1800, 855, 735},
            {36, 7680, 2640, 855, 615}, {40, 8640, 2640, 1815, 615}};
        for (const auto& k : board)
            g.push_back({"cmdkeyletter", k.index, k.left, k.top, k.width, k.height});

        // ---- the find panel over the ticket's foot, with the parked slot
        // 17 label and the stock boxes 17 and 18 out of its sight.
        g.push_back({"Frame6", -1, 3240, 8040, 3495, 1575});
        g.push_back({"Label12", -1, 120, 120, 3255, 255});
        g.push_back({"Text8", -1, 120, 480, 3255, 405});
        g.push_back({"Command26", -1, 120, 960, 1095, 495});
        g.push_back({"Command29", -1, 1200, 960, 1215, 495});
        g.push_back({"Command30", -1, 2520, 960, 855, 495});
        g.push_back({"lblmainmenu", 17, -360, 1920, 330, 240});
        g.push_back({"txtmainmenuQT", 17, 0, 1920, 495, 150});
        g.push_back({"txtmainmenuQT", 18, 120, 1920, 495, 150});
        return g;
    }();
    return g;
}

const std::vector<OrderScreen::Look>& mainbigform::looks() const
{
    static const std::vector<Look> k = [] {
        std::vector<Look> k;
        const LookAdder look{k};
        // The shortcut frame holds the name box and the discount total.
        for (const char* n : {"txtitemname", "txtdicountholder", "Label44", "Label13", "Check55",
                              "Command42", "Command94"})
            look.in("Frame7", n);
        // The strip holds the labels, the quantity and discount boxes and
        // the counters.
        for (const char* n : {"txtqnt", "txtdiscount", "Label5", "Label15", "Label6", "Label33",
                              "Label41", "Label42", "Label52", "Label48", "Label49", "Label50",
                              "Label51", "Label2", "Label31", "Command96", "Command123",
                              "lblactivecatgory", "lblordertype"})
            look.in("Frame2", n);
        stripContainers(k);
        look.in("Picture14", "Picture1");

        look.caption("Frame7", "                                                             ");
        look.caption("Frame2", "");
        look.caption("Check5", "Select emp on add");
        look.caption("Label12", "Enter barcode or item name");
        look.caption("Label13", "Enter Barcode or Item Name");
        look.caption("Check4", "Print logo");
        look.caption("cmdnotax", "NoTax");
        look.caption("Check3", "Don't print user");
        look.caption("Command103", "+Open Order");
        look.caption("Command104", "Service");
        look.caption("Command25", "Find/Scan");
        look.caption("Command123", "More Category Mode");
        look.caption("Label5", "Qntity");
        look.caption("Label15", "Dcnt%");
        look.caption("Label6", "Item");
        look.caption("Label1", "Price/tend>");
        look.caption("Label35", "Top 27 Sides/More");
        look.caption("Check2", "Back to");
        look.caption("Label2", "gyro special");
        look.caption("Label31", "Sun Glasses");
        look.caption("lblcat", "Misc $15.00", 12);
        look.caption("lblcat", "More Menu", 18);
        look.caption("lblactivecutomer", "Active Customer>");

        look.font("txtitemname", "Arial", 36, true);
        look.font("Text9", "Arial", 9.75, true);
        for (const char* b : {"Command42", "Command40", "Command35", "Command41"})
            look.font(b, "Arial", 9.75, false);
        look.font("Command38", "Arial", 8.25, false);   // "Expense" in its narrow button
        // The check boxes and the discount total's title in their narrow
        // places, readable on a display narrower than the design.
        for (const char* small : {"Check1", "Check3", "Check4", "Check5", "Check55", "Label44"})
            look.font(small, "Arial", 6, false);
        for (int i = 0; i < 19; ++i) {
            look.font("lblcat", "Arial", 9.75, true, i);
            if (i < 17)
                look.font("lblmainmenu", "Arial", 9.75, true, i);
        }
        look.font("lblmainmenu", "Arial", 12, true, 17);
        look.font("Command123", "MS Sans Serif", 8.25, true);
        look.font("Command96", "Arial", 9.75, true);
        look.font("txtqnt", "Arial", 12, true);
        look.font("txtdiscount", "Arial", 12, true);
        look.font("Label33", "MS Sans Serif", 9.75, false);
        // Small enough to stay on one line above "Find/Scan".
        look.font("Label1", "Arial", 8.25, true);
        look.font("Text1", "Arial", 72, true);
        look.font("txtprice", "Arial", 15.75, true);
        for (const char* b : {"Command4", "Command112", "Command5", "Command16", "Command113",
                              "Command107", "Command114", "Command108", "Command104",
                              "Command117", "Command101"})
            look.font(b, "Arial", 8.25, false);
        look.font("Command111", "Arial Black", 24, true);
        // "-" is the lower of the two: its sign fits at a smaller size.
        look.font("Command110", "Arial Black", 20.25, true);
        look.font("Command106", "Arial", 11.25, true);
        look.font("Command105", "Arial", 11.25, true);
        for (const char* list : {"lstqt", "List1", "List3"})
            look.font(list, "Arial", 24, true);
        look.font("lsttaxholder", "Arial", 20.25, false);
        look.font("txtreporttop", "Consolas", 9, false);
        look.font("txtreceipt", "Consolas", 9, false);
        look.font("lbltotamountleft", "Arial Black", 129.75, true);
        look.font("Label7", "Arial Black", 129.75, true);
        look.font("Label4", "Arial Black", 12, true);
        look.font("lbltotholder", "MS Sans Serif", 12, false);
        look.font("Command39", "Arial Narrow", 9, true);
        look.font("Command1", "Arial Narrow", 9, true);
        look.font("txtcustomertotpurchase", "Arial", 9.75, false);
        for (const char* d : {"Command19", "Command20", "Command24", "Command18", "Command46",
                              "Command45", "Command23"})
            look.font(d, "Arial", 54.75, true);
        for (const char* d : {"Command57", "Command17", "Command21"})
            look.font(d, "Arial Narrow", 54.75, true);
        look.font("Command22", "Arial Narrow", 48, true);
        look.font("Command2", "Arial Narrow", 20.25, true);
        look.font("btnadd", "Arial", 26.25, true);
        look.font("Command3", "Arial", 15.75, true);
        for (const char* b : {"Command15", "Command10", "Command14"})
            look.font(b, "Arial", 15.75, false);
        look.font("Command12", "Arial", 26.25, true);
        for (const char* b : {"cmdnotax", "Command98", "Command36", "cmdcredit"})
            look.font(b, "Arial", 20.25, true);
        look.font("Command115", "Arial", 12, true);
        look.font("cmdcash", "Arial", 12, true);
        look.font("btnadd2", "Arial", 48, true);
        for (const char* b : {"Command99", "Command6", "Command97"})
            look.font(b, "Arial", 15.75, true);
        look.font("Command109", "Arial", 21.75, false);
        look.font("Command7", "Arial", 21.75, false);
        look.font("txtamounttend", "Arial", 36, true);
        look.font("Text4", "Arial", 36, true);
        for (int i = 0; i < 30; ++i) {
            look.font("cmdsideorder", "Arial", 9.75, true, i);
            look.font("cmdcats", "Arial", 9.75, true, i);
            look.font("cmdspecials", "Arial Narrow", 9.75, true, i);
        }
        // The keyboard: keys 15.75, "Done" and "Search" 11.25, "CAP" and
        // "<<" 8.25.
        for (int i = 0; i <= 40; ++i) {
            if (i == 39)
                continue;
            const double size = (i == 26 || i == 40) ? 11.25 : (i == 27 || i == 38) ? 8.25 : 15.75;
            look.font("cmdkeyletter", "Arial", size, true, i);
        }

        auto colours = [&k](const char* name, std::optional<qint64> fore, std::optional<qint64> back,
                            int index = -1) {
            k.push_back({.name = name, .index = index, .foreColor = fore, .backColor = back});
        };
        colours("Frame2", {}, peach);
        // The shortcut frame and the keyboard keep the button face of a
        // frame whose colour the design leaves alone.
        colours("Frame7", {}, buttonFace);
        colours("Frame5", {}, buttonFace);
        colours("Frame1", {}, lavender);
        colours("Frame4", {}, highlight);
        colours("Frame6", {}, orange);
        colours("Command119", {}, peach);
        colours("Command42", {}, salmon);
        colours("Command38", {}, lightOrange);
        colours("Command40", {}, lightYellow);
        colours("Command35", {}, lightGreen);
        colours("Command41", {}, lightGrey);
        colours("Label44", darkGrey, {});
        colours("txtdicountholder", darkGrey, buttonFace);
        colours("txtitemname", black, white);
        colours("checkprinkbarccode", {}, peach);
        colours("Command3", {}, olive);
        for (int i = 0; i < 19; ++i) {
            colours("lblcat", {}, teal, i);
            if (i < 17)
                colours("lblmainmenu", white, teal, i);
        }
        colours("Label2", white, darkRed);
        colours("Label31", white, darkRed);
        colours("txtqnt", {}, white);
        colours("txtdiscount", {}, white);
        for (const char* counter : {"Label33", "Label42", "Label41", "Label52"})
            colours(counter, {}, white);
        colours("Label1", white, {});
        colours("Text1", black, lavender);
        colours("txtprice", {}, white);
        for (const char* b : {"Command4", "Command112", "Command5", "Command16", "Command113",
                              "Command107", "Command114", "Command108", "Command104"})
            colours(b, {}, peach);
        colours("Check2", {}, highlight);
        colours("Command25", {}, lightOrange);
        colours("Command117", {}, pink);
        colours("Command111", {}, lightYellow);
        colours("Command110", {}, lightYellow);
        colours("Command106", {}, pink);
        colours("Command105", {}, lightCyan);
        colours("Command103", {}, lightGreen);
        for (const char* list : {"lstqt", "List1", "List3", "txtreceipt"})
            colours(list, {}, white);
        colours("lbltotamountleft", darkGreen, grey);
        colours("Label7", darkRed, {});
        colours("Label4", white, {});
        for (const char* c : {"Check3", "Check4", "Check1", "Check5"})
            colours(c, {}, orange);
        colours("lblactivecutomer", {}, yellow);
        colours("lblcashearn", {}, brightGreen);
        colours("Label19", {}, orange);
        colours("Label21", {}, highlight);
        colours("Label17", {}, teal);
        colours("Command98", {}, salmon);
        colours("Command115", {}, lightCyan);
        colours("cmdcredit", {}, lightGreen);
        colours("btnadd2", {}, green);
        colours("cmdcash", {}, lavender);
        for (const char* b : {"Command99", "Command6", "Command97"})
            colours(b, {}, lightOrange);
        colours("Command109", {}, salmon);
        colours("Command7", {}, lightCyan);
        colours("txtamounttend", {}, lightYellow);
        colours("Text4", {}, lightYellow);
        for (int i : {26, 27, 38, 40})
            colours("cmdkeyletter", {}, lightOrange, i);

        // Hidden work controls.
        for (const char* h : {"Command13", "Command8", "Command9", "Command77", "Command32",
                              "Command118", "txtamounttend", "lblticketnumber2", "lblordernumber",
                              "lblordertype", "lblcurcashier_id", "lblhas_inventory_changed"})
            k.push_back({.name = h, .visible = 0});
        return k;
    }();
    return k;
}

const std::vector<OrderScreen::Named>& mainbigform::lacks() const
{
    static const std::vector<Named> n = {{"lblmainmenu", 18}};
    return n;
}

const std::vector<OrderScreen::Named>& mainbigform::adds() const
{
    static const std::vector<Named> n = [] {
        std::vector<Named> n = shortcutFrame();
        for (const char* own : {"Picture14", "Label7", "Frame3", "Label1", "Label6", "Label15",
                                "Label44", "Label17", "lblhas_inventory_changed"})
            n.push_back({own});
        for (int i = 19; i < 30; ++i)
            n.push_back({"imgtop", i});
        return n;
    }();
    return n;
}

// Front to back where controls overlap. Raised from the back forward:
// the side-order column, the small buttons inside the amount display and
// the price box, the work buttons behind the strip, the strip, "00" behind
// "NoTax", the right half's clear button with the two display buttons in
// front of it, the amount display, the ticket and the receipt, the
// shortcut frame, the print and clear buttons, the four controls that stay
// in view over the top band, and the find panel. Then the labels go to
// the back, the totals' own labels in front of the total and the region
// backgrounds behind everything.
const std::vector<OrderScreen::Stacking>& mainbigform::stacking() const
{
    static const std::vector<Stacking> s = [] {
        std::vector<Stacking> s;
        auto front = [&s](const char* name, int index = -1) { s.push_back({name, index, true}); };

        // The category page's buttons in front of their stock boxes and
        // markers, in the page's own order (listed front first).
        const int cats[30] = {2,  1,  0,  5,  4,  3,  8,  7,  6,  9,  19, 20, 18, 21, 22,
                              23, 26, 25, 24, 15, 16, 17, 14, 13, 12, 11, 10, 27, 28, 29};
        for (int i = 29; i >= 0; --i)
            front("imgcat", i);
        for (int i = 29; i >= 0; --i)
            front("txtcatsQT", i);
        for (int i = 29; i >= 0; --i)
            front("cmdcats", cats[i]);

        // The side-order column, listed front first.
        std::vector<std::pair<const char*, int>> column = {
            {"imgtop", 29}, {"imgside", 29}, {"btnadd2", -1}, {"Check2", -1}};
        for (int i = 0; i < 29; ++i)
            column.push_back({"imgside", i});
        for (int i : {1, 2, 0})
            column.push_back({"cmdsideorder", i});
        for (int i : {0, 1, 2})
            column.push_back({"txtsideorderQT", i});
        for (int i : {4, 5, 7, 8, 10, 11, 9, 12, 6, 13, 3, 14, 17, 16, 15, 24, 25, 26, 23, 22, 21,
                      18, 20, 19, 29, 28, 27})
            column.push_back({"cmdsideorder", i});
        for (int i : {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                      18, 19, 20, 21, 22, 23, 25, 24, 26, 27, 28, 29})
            column.push_back({"txtsideorderQT", i});
        for (auto it = column.rbegin(); it != column.rend(); ++it)
            front(it->first, it->second);

        // Inside the amount display's rectangle: "30.00" behind the price
        // box, the price box behind the rest.
        for (const char* n : {"Command16", "txtprice", "Command113", "Command5", "Command112",
                              "Command4", "Command108", "Command107", "Command114", "Command104"})
            front(n);
        // Behind the strip.
        for (const char* n : {"Command100", "Command8", "Command32", "Command77", "Command9",
                              "Command13", "lbltotholder", "Text4", "txtamounttend", "Command14",
                              "Command10", "Command15", "Command3", "btnadd", "Command2",
                              "checkprinkbarccode", "Command31", "Command102", "Command93",
                              "Command124", "Command37"})
            front(n);
        front("Frame2");
        front("Command22");
        front("cmdnotax");
        front("Command97");
        front("Command116");
        front("Command34");
        front("Text1");
        for (const char* n : {"lstdiscount", "lstkeepQT", "lsttaxholder", "List3", "List1", "lstqt",
                              "txtreceipt", "Text5", "txtreporttop"})
            front(n);
        front("Frame7");
        front("Command7");
        front("Command109");
        front("Command6");
        for (const char* n : {"Command119", "Command27", "Command28", "Picture14"})
            front(n);
        front("Command99");
        front("Frame6");

        // Labels lie beneath the windowed controls: the totals' labels in
        // front of the total, the backgrounds at the very back.
        for (const char* n : {"Label1", "Label35", "lblactivecutomer", "lblcashearn", "lblcurcashier",
                              "lbltotbeforetax", "Label14", "Label43", "Label4", "Label7",
                              "lbltotamountleft", "Label45", "Label17", "Label19", "Label21"})
            s.push_back({n, -1, false});
        // In the strip, its labels beneath its stock boxes and markers.
        for (const char* n : {"Label2", "Label31", "Label5", "Label15", "Label6", "Label33",
                              "Label41", "Label42", "Label52", "Label48", "Label49", "Label50",
                              "Label51", "lblactivecatgory", "lblordertype"})
            s.push_back({n, -1, false});
        for (int i = 0; i < 19; ++i) {
            s.push_back({"lblcat", i, false});
            if (i < 17)
                s.push_back({"lblmainmenu", i, false});
        }
        // In the shortcut frame, the second name box behind the name box.
        s.push_back({"Text9", -1, false});
        return s;
    }();
    return s;
}
