// The built-in settings and sample menu, written to data/allsetting2.txt
// when the register starts without one. The sample business and items are
// placeholders for a new shop to overwrite in the settings editor.
#include "settings/settingsfile.h"

#include "core/moduletables.h"

namespace settingsfile {

namespace {

// One sample item. slot is the index of its line among the slot lines. barcode and color default
// to empty, so an entry that gives only slot, name and price gets empty fields there.
struct SampleItem {
    int slot;
    const char* name;
    const char* price;
    const char* barcode = "";
    const char* color = "";
};

// Sample items of categories 0 to 4 and 18 (slot = category * 30 + place).
constexpr SampleItem sampleitems[] = {
    // category 0: Main Shortcuts
    {0, "Grilled Chicken Plate", "9.95", "", "8438015"},
    {1, "Beef Burger", "7.50", "", "12648447"},
    {2, "Cheese Burger", "7.95"},
    {3, "Veggie Wrap", "6.75"},
    {4, "Fish and Chips", "10.50", "", "16777088"},
    {5, "Chicken Tenders", "8.25"},
    {6, "Club Sandwich", "8.50"},
    {7, "Garden Salad", "5.95"},
    {8, "Pasta Marinara", "9.25"},
    {9, "Steak Platter", "15.95"},
    {10, "Pulled Pork Roll", "8.75"},
    {11, "Turkey Melt", "8.25"},
    {12, "Shrimp Basket", "11.95"},
    {13, "Lentil Soup", "4.50"},
    {14, "Chili Bowl", "5.25"},
    {15, "Breakfast Combo", "6.95"},
    {16, "Pancake Stack", "5.50"},
    {17, "Omelette", "6.25"},
    {18, "Kids Meal", "4.95"},
    {19, "Grilled Cheese", "4.75"},
    {20, "Falafel Plate", "8.95"},
    {21, "Rice Bowl", "7.25"},
    {22, "Noodle Bowl", "7.75"},
    {23, "Hot Dog", "3.50"},
    // category 1: sides
    {30, "French Fries", "2.95"},
    {31, "Sweet Potato Fries", "3.50"},
    {32, "Onion Rings", "3.25"},
    {33, "Coleslaw", "1.95"},
    {34, "Side Salad", "2.95"},
    {35, "Mashed Potatoes", "2.50"},
    {36, "Rice Pilaf", "2.25"},
    {37, "Garlic Bread", "2.75"},
    {38, "Corn on the Cob", "2.25"},
    {39, "Baked Beans", "2.25"},
    {40, "Steamed Veggies", "2.95"},
    {41, "Fruit Cup", "2.50"},
    {42, "Cup of Soup", "3.25"},
    {43, "Pickle Spear", "0.75"},
    {44, "Extra Cheese", "0.95"},
    {45, "Extra Sauce", "0.50"},
    {46, "Bacon Strips", "1.95"},
    {47, "Side of Toast", "1.50"},
    {48, "Hash Browns", "2.25"},
    {49, "Dinner Roll", "0.95"},
    // category 2: Drink/Small Order
    {60, "Small Soda", "1.50", "", "8454016"},
    {61, "Medium Soda", "1.95"},
    {62, "Large Soda", "2.45"},
    {63, "Bottled Water", "1.25"},
    {64, "Iced Tea", "1.95"},
    {65, "Hot Tea", "1.75"},
    {66, "Coffee", "1.75"},
    {67, "Decaf Coffee", "1.75"},
    {68, "Hot Chocolate", "2.25"},
    {69, "Lemonade", "2.25"},
    {70, "Orange Juice", "2.50"},
    {71, "Apple Juice", "2.50"},
    {72, "Milk", "1.50"},
    {73, "Chocolate Milk", "1.75"},
    {74, "Milkshake", "3.95"},
    {75, "Smoothie", "4.25"},
    {76, "Sparkling Water", "1.95"},
    {77, "Cookie", "1.25"},
    {78, "Brownie", "1.95"},
    {79, "Muffin", "2.25"},
    // category 3: Specials /More
    {90, "Lunch Special", "8.99", "", "12632256"},
    {91, "Dinner Special", "12.99"},
    {92, "Soup and Sandwich", "7.99"},
    {93, "Family Pack", "29.99"},
    {94, "Party Platter", "39.99"},
    {95, "Taco Tuesday", "6.99"},
    {96, "Fish Friday", "10.99"},
    {97, "Pizza Slice Deal", "4.99"},
    {98, "Two Burger Deal", "12.50"},
    {99, "Wing Basket", "9.99"},
    {100, "Catch of the Day", "14.99"},
    {101, "Chef Salad", "8.49"},
    {102, "Seafood Pasta", "13.99"},
    {103, "Roast Dinner", "12.49"},
    {104, "Brunch Plate", "9.49"},
    {105, "Mini Sliders", "7.49"},
    {106, "Sampler Platter", "11.99"},
    {107, "Dessert of the Day", "3.99"},
    {108, "Pie Slice", "3.49"},
    {109, "Ice Cream Cup", "2.99"},
    // category 4: category5
    {120, "Bread Loaf", "3.25"},
    {121, "Bagel", "1.25"},
    {122, "Croissant", "1.95"},
    {123, "Eggs Dozen", "3.49"},
    {124, "Butter", "2.99"},
    {125, "Jam Jar", "3.75"},
    {126, "Honey Jar", "5.25"},
    {127, "Ground Coffee", "7.99"},
    {128, "Tea Box", "4.49"},
    {129, "Potato Chips", "1.49"},
    {130, "Pretzels", "1.79"},
    {131, "Granola Bar", "1.19"},
    {132, "Candy Bar", "1.09"},
    {133, "Chewing Gum", "0.99"},
    {134, "Paper Napkins", "2.49"},
    {135, "Gift Card", "25.00"},
    {136, "Mints", "0.89"},
    {137, "Trail Mix", "3.29"},
    {138, "Crackers", "2.59"},
    {139, "Ice Bag", "2.00"},
    // category 18: testdddd
    {540, "Test Item 1", "1.00"},
    {541, "Test Item 2", "2.00"},
    {542, "Test Item 3", "3.00"},
    {543, "Test Item 4", "4.00"},
    {544, "Test Item 5", "5.00"},
    {545, "Test Item 6", "6.00"},
    {546, "Test Item 7", "7.00"},
    {547, "Test Item 8", "8.00"},
    {548, "Test Item 9", "9.00"},
    {549, "Test Item 10", "10.00"},
    {550, "Test Scan Item", "0.99", "200000012342", ""},
    {551, "Test Open Price", "0.01"},
    {552, "Test Weight Item", "1.99"},
    {553, "Test Tax Item", "2.99"},
    {554, "Test Long Name Item", "3.99"},
};

// An unused slot of a category: nothing but "not tracked".
constexpr char16_t emptyslot[] = u"~~~~~0~~~~~";
// Slots 59 and 89: no item, one in stock, tracked.
constexpr char16_t stockedslot[] = u"~~~~1~1~~~~~";
// Slots 570..591 belong to no category: all eleven fields empty.
constexpr char16_t spareslot[] = u"~~~~~~~~~~";

// Builds the whole file text: the seven head lines, then one line per file slot, each line ending
// in CR LF.
QString buildDefault()
{
    // Lines 0..6: category names, category colours, taxes (main tax 0.104),
    // business info (commas as "!.!"), option texts, option flags, close time.
    static const char16_t* const head[] = {
        u"Main Shortcuts^sides^Drink/Small Order^Specials /More^category5^category6^"
        u"category7^category8^category9^category10^category11^category12^category13^"
        u"category14^category15^category16^category17^test^testdddd^",
        u"^192^192^192^^^8438015^^^^^^^^^^^^^",
        u"0.104^^^^^^^^^^^^",
        u"Demo Corner Cafe^418 Lantern Row!.! Suite 2 ^Sampletown!.! ST 00000^"
        u"(555) 555-0142^Thank you for dining with us^Please come again soon. Open daily.^"
        u"^^^^^^^^",
        u"2580^^^^^Kitchen Printer^",
        u"^0^0^^0^^1^^^0^^^^^",
        u"",
    };

    // Sized to the file's slot count; the loop below fills every entry.
    QStringList lines(mod::fileslotcount);
    const int categoryslots = mod::categorycount * mod::slotspercategory;
    // Slots before categoryslots (categories times slots per category) get emptyslot; the slots
    // after it get spareslot.
    for (int s = 0; s < mod::fileslotcount; ++s)
        lines[s] = QString::fromUtf16(s < categoryslots ? emptyslot : spareslot);
    // This runs after the fill, so these two lines replace their emptyslot. A sample item at 59 or
    // 89 would overwrite them in turn, but none is listed there.
    lines[59] = lines[89] = QString::fromUtf16(stockedslot);
    for (const SampleItem& item : sampleitems) {
        // Each line has eleven fields in the item tables' order: name, price, empty tax, weight
        // and stock, a 0 in the track-stock field, the barcode, empty key, discount and location,
        // then the colour. For example, Test Scan Item becomes its name, 0.99, three empty fields,
        // 0, 200000012342 and four empty fields.
        lines[item.slot] = QString::fromUtf8(item.name) + u'~' + QString::fromUtf8(item.price) +
                           QStringLiteral("~~~~0~") + QString::fromUtf8(item.barcode) +
                           QStringLiteral("~~~~") + QString::fromUtf8(item.color);
    }

    QString text;
    // Only a capacity hint: the string still grows if the text is longer, and the result does not
    // depend on the figure.
    text.reserve(10043);
    // The head lines come first, then the slots in slot order. The empty seventh head line becomes
    // a bare CR LF.
    for (const char16_t* line : head) {
        text += QString::fromUtf16(line);
        text += u"\r\n";
    }
    for (const QString& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return text;
}

} // namespace

const QString& defaultsettingstext()
{
    // Built on the first call only; C++ makes the initialisation of a function-local static
    // thread-safe. Every later call returns a reference to the same string.
    static const QString text = buildDefault();
    return text;
}

} // namespace settingsfile
