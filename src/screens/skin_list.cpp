/*
 * Runs the skin list: pages of catalogue rows followed by add-on peds, and a find mode over both.
 * A list row number below kFirstAddonRow is a catalogue row; from there on it is an add-on index
 * plus kFirstAddonRow. The SkinList cursor keeps the page in x and the line in y, so the row is
 * page·kSkinPageRows + line. applyFind splits the typed text into lowered words and stores every
 * matching row in SkinFind; while find.shown is set, keys and drawing go to the found list
 * instead. Picking a row from either list changes the player's model and, on success, opens the
 * categories.
 */
#include "screens/skin_list.h"

#include "catalog/ped_catalog.h"
#include "common/stepping.h"
#include "host/notification.h"
#include "look/skin_switch.h"
#include "menu/draw.h"
#include "screens/save_load.h"

namespace vestora {

// Catalogue pages plus enough add-on pages to hold every add-on, rounding up: no add-ons add no
// page, kSkinPageRows + 1 add-ons add two.
int skinPageCount(int addonCount) {
    return kSkinPages + (addonCount + kSkinPageRows - 1) / kSkinPageRows;
}

int skinPageLines(int row, int addonCount) {
    if (row < kFirstAddonRow) return catalogPageLines(row);
    // First row of the add-on page holding row; the division rounds down, so row kFirstAddonRow +
    // kSkinPageRows + 3 gives kFirstAddonRow + kSkinPageRows.
    const int pageStart = kFirstAddonRow + (row - kFirstAddonRow) / kSkinPageRows * kSkinPageRows;
    // Add-ons from the page start to the end of the list. A partly filled page returns that many
    // (3 add-ons give 3 lines); a full page, or a page with none left, returns kSkinPageRows.
    const int left = kFirstAddonRow + addonCount - pageStart;
    if (left > 0 && left < kSkinPageRows) return left;
    return kSkinPageRows;
}

namespace {

// Add-on rows past the list count give "", which drawSkinList leaves undrawn.
const char* rowName(int row, const AddonPedList& addons) {
    const int addon = row - kFirstAddonRow;
    if (addon < 0) return pedDisplayName(row);
    return addon < addons.count ? addons[addon].label : "";
}

// The "" for rows past the list makes rowMatches reject them.
const char* rowModelName(int row, const AddonPedList& addons) {
    const int addon = row - kFirstAddonRow;
    if (addon < 0) return pedModelName(row);
    return addon < addons.count ? addons[addon].modelName : "";
}

// One line of a list: the highlighted one between "< " and " >".
void drawListLine(const char* name, int i, bool highlighted, float left, float top) {
    char text[96] = "";
    ColourPair colours = kNormalColours;
    if (highlighted) {
        appendText(text, sizeof text, "< ");
        appendText(text, sizeof text, name);
        appendText(text, sizeof text, " >");
        colours = kHighlightColours;
    } else {
        appendText(text, sizeof text, name);
    }
    // Each line sits 22 units below the previous one, counted from top.
    drawMenuLine(text, 200, 2, top + 22.0f * static_cast<float>(i), left, 3, false, colours.text, 0.35f, 0,
                 colours.box);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

char lower(char c) {
    // Lowers A–Z only; other bytes pass through, so finding ignores case for plain ASCII letters.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// word is lower case already.
bool contains(const char* name, const char* word, int length) {
    // Needs a word of at least one letter, which splitWords always gives. Each position whose
    // letter matches the first is tried; the inner loop stops at the end of name, so "cop" is
    // found in "Cop" but not in "Co".
    const char first = word[0];
    for (; *name != '\0'; ++name) {
        if (lower(*name) != first) continue;
        int i = 1;
        while (i < length && name[i] != '\0' && lower(name[i]) == word[i]) ++i;
        if (i == length) return true;
    }
    return false;
}

// The words of a find text, lowered once, pointing into their own copy of it.
struct FindWords {
    // Holds at most kFindTextSize - 1 letters plus the NUL.
    char lowered[kFindTextSize];
    // Words are separated by at least one blank, so a text of that size holds at most half as many
    // words, plus one.
    const char* start[kFindTextSize / 2 + 1];
    int length[kFindTextSize / 2 + 1];
    int count = 0;
};

void splitWords(const char* text, FindWords& words) {
    int n = 0;
    // Lowered while copying, cut at kFindTextSize - 1 bytes.
    for (; text[n] != '\0' && n < kFindTextSize - 1; ++n) words.lowered[n] = lower(text[n]);
    words.lowered[n] = '\0';
    words.count = 0;
    const char* at = words.lowered;
    while (*at != '\0') {
        while (isBlank(*at)) ++at;
        const char* start = at;
        while (*at != '\0' && !isBlank(*at)) ++at;
        // Reached when only trailing blanks were left.
        if (at == start) break;
        // Points into this object's own lowered buffer.
        words.start[words.count] = start;
        words.length[words.count] = static_cast<int>(at - start);
        ++words.count;
    }
}

bool rowMatches(int row, const FindWords& words, const AddonPedList& addons) {
    const char* model = rowModelName(row, addons);
    const char* name = rowName(row, addons);
    // No words matches nothing, and a row with no model name, such as an add-on row past the list,
    // never matches.
    if (words.count == 0 || model[0] == '\0') return false;
    // Every word must appear in the display name or the model name: "fem cop" needs both "fem" and
    // "cop", each in either name.
    for (int w = 0; w < words.count; ++w) {
        if (!contains(name, words.start[w], words.length[w]) &&
            !contains(model, words.start[w], words.length[w]))
            return false;
    }
    return true;
}

int lastListRow(const AddonPedList& addons) {
    // One past the last listed row; add-ons beyond kMaxAddonPeds are never listed.
    return kFirstAddonRow + (addons.count < kMaxAddonPeds ? addons.count : kMaxAddonPeds);
}

// Turns the player into the row's model and opens its categories; an add-on the game refuses leaves the
// player, the record and the list as they were.
void pickRow(int row, Appearance& appearance, MenuCursor& cursor, WeaponEntry& weaponState,
             SwitchState& switching, const AddonPedList& addons) {
    // An add-on row past the list count returns with nothing changed.
    if (row >= kFirstAddonRow) {
        const int addon = row - kFirstAddonRow;
        if (addon >= addons.count || !pickAddonPed(appearance, addons[addon].model, weaponState, switching))
            return;
    } else if (!pickSkin(appearance, row, weaponState, switching)) {
        return; // it never loaded: still in the list
    }
    // Only a successful pick gets here; the categories open at their first row and column.
    cursor.yOf(MenuMode::Categories) = 0;
    cursor.xOf(MenuMode::Categories) = 0;
    menuMode = MenuMode::Categories;
}

// Asks for a find text with the game's on-screen keyboard and shows what it finds; a cancelled keyboard
// changes nothing.
void runFind(SkinFind& find, const AddonPedList& addons) {
    // The keyboard allows kFindMaxLength letters; the buffer holds kFindTextSize bytes.
    char typed[kFindTextSize];
    if (!askOnScreenKeyboard("Find Skin", "", kFindMaxLength, typed, sizeof typed)) return;
    // An Ended outcome, from blank text, closes the found list without a message.
    if (applyFind(find, typed, addons) == FindOutcome::NothingFound) showNotification("No skin found.");
}

void handleFoundListKey(MenuAction action, Appearance& appearance, MenuCursor& cursor,
                        WeaponEntry& weaponState, SwitchState& switching, const AddonPedList& addons,
                        SkinFind& find) {
    switch (action) {
    case MenuAction::Select:
        // foundRow gives -1 when the cursor is past the found rows.
        if (foundRow(find) < 0) break;
        pickRow(foundRow(find), appearance, cursor, weaponState, switching, addons);
        break;
    // Back only hides the found list; the SkinList cursor was never touched, so the plain list
    // reappears where it was.
    case MenuAction::Back: find.shown = false; break;
    case MenuAction::Left:
    case MenuAction::Right:
        // After the page changes, the line is pulled back onto the new page's last line if that
        // page is shorter.
        find.page =
            stepping::wrapped(action == MenuAction::Right, find.page, 0, foundPageCount(find.count) - 1);
        if (find.line >= foundPageLines(find.page, find.count))
            find.line = foundPageLines(find.page, find.count) - 1;
        break;
    case MenuAction::Up:
    case MenuAction::Down:
        find.line = stepping::wrapped(action == MenuAction::Down, find.line, 0,
                                      foundPageLines(find.page, find.count) - 1);
        break;
    case MenuAction::Find: runFind(find, addons); break;
    case MenuAction::None:
    case MenuAction::NextPage:
    case MenuAction::PreviousPage: break;
    }
}

} // namespace

// Rows outside the list are rejected before any name lookup.
bool skinRowMatches(int row, const char* text, const AddonPedList& addons) {
    if (row < 0 || row >= lastListRow(addons)) return false;
    FindWords words;
    splitWords(text, words);
    return rowMatches(row, words, addons);
}

FindOutcome applyFind(SkinFind& find, const char* typed, const AddonPedList& addons) {
    while (isBlank(*typed)) ++typed;
    int length = 0;
    while (typed[length] != '\0' && length < kFindTextSize - 1) ++length;
    if (typed[length] != '\0')
        length = static_cast<int>(wholeLetterLength(typed, static_cast<std::size_t>(length)));
    while (length > 0 && isBlank(typed[length - 1])) --length;
    // A blank text ends the find instead of being searched.
    if (length == 0) {
        find.shown = false;
        return FindOutcome::Ended;
    }
    char text[kFindTextSize];
    for (int i = 0; i < length; ++i) text[i] = typed[i];
    text[length] = '\0';
    FindWords words;
    splitWords(text, words);
    // The first match is looked for before the list is touched: a find that finds nothing leaves the list on
    // screen as it was. The rest are taken from there, so the list is read once whatever matches.
    const int last = lastListRow(addons);
    // The first match is found before find is changed, so NothingFound leaves the previous find
    // intact.
    int first = 0;
    while (first < last && !rowMatches(first, words, addons)) ++first;
    if (first == last) return FindOutcome::NothingFound;
    find.count = 0;
    for (int row = first; row < last; ++row) {
        // The first row is stored without being matched a second time.
        if (row == first || rowMatches(row, words, addons))
            find.rows[static_cast<std::size_t>(find.count++)] = static_cast<std::int16_t>(row);
    }
    // Copies the terminating NUL too, hence the <= bound.
    for (int i = 0; i <= length; ++i) find.text[i] = text[i];
    find.shown = true;
    // Every new find opens on its first page and first line.
    find.page = 0;
    find.line = 0;
    return FindOutcome::Found;
}

int foundPageCount(int count) {
    // Rounds up, and an empty find still has one page: kSkinPageRows + 1 rows give two.
    return count <= 0 ? 1 : (count + kSkinPageRows - 1) / kSkinPageRows;
}

int foundPageLines(int page, int count) {
    const int left = count - page * kSkinPageRows;
    // The last page may be partial; a page with nothing left still reports one line so the line
    // always has a valid place.
    return left <= 0 ? 1 : left < kSkinPageRows ? left : kSkinPageRows;
}

int foundRow(const SkinFind& find) {
    // -1 when page and line point past the stored rows.
    const int index = find.page * kSkinPageRows + find.line;
    return index >= 0 && index < find.count ? find.rows[static_cast<std::size_t>(index)] : -1;
}

void drawSkinList(int page, int line, float left, float top, const AddonPedList& addons) {
    char header[64] = "";
    appendText(header, sizeof header, "Page ");
    // Pages are shown one-based.
    appendText(header, sizeof header, formatInt(page + 1).text);
    appendText(header, sizeof header, " of ");
    appendText(header, sizeof header, formatInt(skinPageCount(addons.count)).text);
    drawPageHeader(header);
    for (int i = 0; i < kSkinPageRows; ++i) {
        const char* name = rowName(page * kSkinPageRows + i, addons);
        // Empty rows keep their place but draw nothing unless the cursor is on them.
        if (i == line || name[0] != '\0') drawListLine(name, i, i == line, left, top);
    }
}

void drawFoundList(const SkinFind& find, float left, float top, const AddonPedList& addons) {
    char header[kFindTextSize + 64] = "";
    appendText(header, sizeof header, "Find \"");
    appendText(header, sizeof header, find.text);
    appendText(header, sizeof header, "\": ");
    appendText(header, sizeof header, counterLabel("Page ", find.page + 1, foundPageCount(find.count)).text);
    drawFittedHeader(header);
    // Rows left from this page on; zero or fewer draws no lines.
    const int lines = find.count - find.page * kSkinPageRows;
    for (int i = 0; i < kSkinPageRows && i < lines; ++i) {
        const int row = find.rows[static_cast<std::size_t>(find.page * kSkinPageRows + i)];
        drawListLine(rowName(row, addons), i, i == find.line, left, top);
    }
}

// Left or Right steps the page; every action then clamps the line to the line count of the page
// the cursor is now on.
void stepPage(MenuAction action, MenuCursor& cursor, int addonCount) {
    std::int32_t& page = cursor.xOf(MenuMode::SkinList);
    std::int32_t& line = cursor.yOf(MenuMode::SkinList);
    if (action == MenuAction::Left || action == MenuAction::Right)
        page = stepping::wrapped(action == MenuAction::Right, page, 0, skinPageCount(addonCount) - 1);
    const int lines = skinPageLines(page * kSkinPageRows + line, addonCount);
    if (line >= lines) line = lines - 1;
}

void handleSkinListKey(MenuAction action, Appearance& appearance, MenuCursor& cursor,
                       WeaponEntry& weaponState, SwitchState& switching, const AddonPedList& addons,
                       SkinFind& find) {
    // While the found list is shown it takes every key, Back included.
    if (find.shown) {
        handleFoundListKey(action, appearance, cursor, weaponState, switching, addons, find);
        return;
    }
    std::int32_t& page = cursor.xOf(MenuMode::SkinList);
    std::int32_t& line = cursor.yOf(MenuMode::SkinList);
    // Computed before the switch, so Up and Down bound the line by the current page's length.
    const int row = page * kSkinPageRows + line;
    switch (action) {
    case MenuAction::Select: pickRow(row, appearance, cursor, weaponState, switching, addons); break;
    case MenuAction::Back: menuMode = MenuMode::MainBar; break;
    case MenuAction::Left:
    case MenuAction::Right: stepPage(action, cursor, addons.count); break;
    case MenuAction::Up:
    case MenuAction::Down:
        // Down counts as the forward step within the current page's lines.
        line = stepping::wrapped(action == MenuAction::Down, line, 0, skinPageLines(row, addons.count) - 1);
        break;
    case MenuAction::Find: runFind(find, addons); break;
    case MenuAction::None:
    case MenuAction::NextPage:
    case MenuAction::PreviousPage: break;
    }
}

} // namespace vestora
