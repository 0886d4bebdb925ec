// Drawable and texture of every clothing slot, on any model: the game reports what the model offers.
#include "screens/clothing_editor.h"

#include "common/stepping.h"
#include "menu/editor_grid.h"

#include "catalog/ped_catalog.h"
#include "menu/draw.h"
#include "screens/category_screens.h"

namespace vestora {

// Indexed by list position, not by slot: position p's label goes with clothingRowSlot(p, ...). The
// panels use positions 0 and 1, the Clothing list positions 2 to 15.
const char* const slotLabelsOther[16] = {
    "Face & Skin", "Hair",  "Mask/Hats", "Face/Glasses", "Ear",         "Facial Hair", "Upper Body", "Neck",
    "Decals",      "Watch", "Hands",     "Lower Body",   "Accessories", "Equipment",   "Other",      "Other",
};
const char* const slotLabelsProtagonist[16] = {
    "Face & Skin", "Hair",  "Mask/Hats", "Glasses",    "Ear",   "Facial Hair", "Upper Body", "Neck",
    "Decals",      "Watch", "Hands",     "Lower Body", "Shoes", "Accessories", "Equipment",  "Other",
};
const char* const slotLabelsFreemode[16] = {
    "Face",   "Hair",       "Hats",  "Mask",  "Glasses", "Ear",         "Top",   "Upper Skin",
    "Decals", "Under Coat", "Watch", "Pants", "Shoes",   "Accessories", "Armor", "Parachute",
};

namespace {

// Position-to-slot maps. Each holds every slot from 0 to 15 once, and position 1 (Hair) is slot 2
// in all three. Example: freemode list row 0 is position 2, slot 12, labelled "Hats".
constexpr int kOtherSlots[16] = {0, 2, 12, 13, 14, 1, 3, 11, 10, 15, 5, 4, 8, 9, 6, 7};
constexpr int kProtagonistSlots[16] = {0, 2, 12, 13, 14, 1, 3, 11, 10, 15, 5, 4, 6, 8, 9, 7};
constexpr int kFreemodeSlots[16] = {0, 2, 12, 1, 13, 14, 11, 3, 10, 8, 15, 4, 6, 7, 9, 5};

constexpr int kListRows = 14; // positions 2..15
constexpr int kColumns = 3;   // label, Model, Texture
constexpr int kFaceCategory = 0;
constexpr int kHairCategory = 1;

// kClothingSlots bounds the appearance arrays; every index into them is checked here first.
bool validSlot(int slot) {
    return slot >= 0 && slot < kClothingSlots;
}

// Column 0 is the label, so only Model (1) and Texture (2) change anything; any other column does
// nothing.
void stepValues(MenuAction action, Appearance& appearance, int slot, int column) {
    if (column == 1)
        stepDrawable(action, appearance, slot);
    else if (column == 2)
        stepTexture(action, appearance, slot);
}

// Only the cursor's Editor row is highlighted. A slot the game offers no drawables for draws blank
// value cells, so the row keeps its three columns.
void drawSlotRow(MenuMode mode, const MenuCursor& cursor, float left, float top, int row, const char* label,
                 int slot, const Appearance& appearance) {
    const bool editing = mode == MenuMode::Editor && cursor.yOf(MenuMode::Editor) == row;
    const int column = cursor.xOf(MenuMode::Editor);
    drawEditorCell(label, row, 0, left, top, editing && column == 0);
    const int drawables = drawableCount(slot);
    if (drawables <= 0 || !validSlot(slot)) {
        drawEditorCell(" ", row, 1, left, top, editing && column == 1);
        drawEditorCell(" ", row, 2, left, top, editing && column == 2);
        return;
    }
    const std::int32_t d = appearance.drawables[static_cast<std::size_t>(slot)];
    const std::int32_t t = appearance.textures[static_cast<std::size_t>(slot)];
    // Shown from 1: drawable 0 reads "Model 1", and a prop's -1 ("no prop") reads "Model 0". The
    // +1 is taken in 64 bits, so it cannot overflow before stepping::saturated gets it.
    drawEditorCell(counterLabel("Model ", stepping::saturated(std::int64_t{d} + 1), drawables).text, row, 1,
                   left, top, editing && column == 1);
    drawEditorCell(
        counterLabel("Texture ", stepping::saturated(std::int64_t{t} + 1), textureCount(slot, d)).text, row,
        2, left, top, editing && column == 2);
}

} // namespace

// Asked of the player's ped on each call, not taken from the appearance. Prop slots go to the prop
// natives under propOfSlot's index, and an invalid slot gives 0.
int drawableCount(int slot) {
    if (!validSlot(slot)) return 0;
    const Ped ped = PLAYER::PLAYER_PED_ID();
    if (isPropSlot(slot)) return PED::GET_NUMBER_OF_PED_PROP_DRAWABLE_VARIATIONS(ped, propOfSlot(slot));
    return PED::GET_NUMBER_OF_PED_DRAWABLE_VARIATIONS(ped, slot);
}

int textureCount(int slot, int drawable) {
    if (!validSlot(slot)) return 0;
    const Ped ped = PLAYER::PLAYER_PED_ID();
    if (isPropSlot(slot))
        return PED::GET_NUMBER_OF_PED_PROP_TEXTURE_VARIATIONS(ped, propOfSlot(slot), drawable);
    return PED::GET_NUMBER_OF_PED_TEXTURE_VARIATIONS(ped, slot, drawable);
}

// Positions outside 0..15 give -1, which validSlot rejects further on. Freemode wins over
// protagonist when both flags are set.
int clothingRowSlot(int position, bool freemode, bool protagonist) {
    if (position < 0 || position >= 16) return -1;
    if (freemode) return kFreemodeSlots[position];
    if (protagonist) return kProtagonistSlots[position];
    return kOtherSlots[position];
}

void stepDrawable(MenuAction action, Appearance& appearance, int slot) {
    if (!validSlot(slot) || (action != MenuAction::Up && action != MenuAction::Down)) return;
    std::int32_t& d = appearance.drawables[static_cast<std::size_t>(slot)];
    std::int32_t& t = appearance.textures[static_cast<std::size_t>(slot)];
    const bool prop = isPropSlot(slot);
    const std::int64_t count = drawableCount(slot);
    // Remembered so a prop coming back from "no prop" can restart its texture at 0.
    const std::int32_t before = d;
    if (action == MenuAction::Up) {
        // Past the last drawable a prop slot comes to "no prop", a component to its first drawable.
        d = stepping::wrapped(true, d, prop ? -1 : 0, count <= 0 ? (prop ? -1 : 0) : count - 1);
    } else if (count > 0 && d >= count) {
        d = static_cast<std::int32_t>(count - 1); // from a damaged save: the last drawable
    } else {
        // Below the first a prop slot comes to its last drawable through "no prop".
        d = (prop ? d < 0 : d <= 0) ? static_cast<std::int32_t>(count - 1) : d - 1;
    }
    // "No prop" carries texture -1 as well.
    if (prop && d < 0) t = -1;
    if (prop && before < 0 && d >= 0) t = 0; // a prop is put on again
    // Keep the texture number when the new drawable has it, else take its last texture.
    const int m = textureCount(slot, d);
    // Example: texture 5 on a drawable with 3 textures becomes 2. When the count is 0, the texture
    // is left as it is.
    if (m > 0 && t >= m) t = m - 1;
    // Applied to the ped at once, so each step shows on the model.
    applyClothingSlot(appearance, PLAYER::PLAYER_PED_ID(), slot);
}

void stepTexture(MenuAction action, Appearance& appearance, int slot) {
    if (!validSlot(slot) || (action != MenuAction::Up && action != MenuAction::Down)) return;
    std::int32_t& t = appearance.textures[static_cast<std::size_t>(slot)];
    const int m = textureCount(slot, appearance.drawables[static_cast<std::size_t>(slot)]);
    // The count is for the slot's current drawable. Example: 4 textures at texture 3, and Up wraps
    // to 0.
    if (m > 0)
        t = stepping::wrapped(action == MenuAction::Up, t, 0, m - 1);
    else
        t = action == MenuAction::Up ? 0 : m - 1; // the game offers no texture: stepping stays at the start
    applyClothingSlot(appearance, PLAYER::PLAYER_PED_ID(), slot);
}

// The Face and Hair panels have one row each and edit slot 0 or slot 2. Up and Down in the label
// column call stepValues, which does nothing there.
void handleSlotPanelKey(MenuAction action, Appearance& appearance, int category, MenuCursor& cursor) {
    std::int32_t& row = cursor.yOf(MenuMode::Editor);
    std::int32_t& column = cursor.xOf(MenuMode::Editor);
    const bool hair = category == kHairCategory;
    const int slot = hair ? 2 : 0;
    switch (action) {
    case MenuAction::Select:
        // Select moves the category cursor on (Face to Hair at position 1, Hair to position 2) and
        // opens that editor at row 0 in the Model column.
        cursor.yOf(MenuMode::Categories) = hair ? 2 : kHairCategory;
        row = 0;
        column = 1;
        break;
    // Back from Face, or from Hair's label column, returns to the category list; from Hair's value
    // columns it goes to the Face panel.
    case MenuAction::Back:
        if (!hair || column == 0) {
            menuMode = MenuMode::Categories;
        } else {
            cursor.yOf(MenuMode::Categories) = kFaceCategory;
            row = 0;
            column = 1;
        }
        break;
    case MenuAction::Left: grid::leftOrLeave(cursor); break;
    case MenuAction::Right: grid::nextColumn(cursor, kColumns); break;
    case MenuAction::Up:
    case MenuAction::Down: stepValues(action, appearance, slot, column); break;
    case MenuAction::None:
    case MenuAction::Find:
    case MenuAction::NextPage:
    case MenuAction::PreviousPage: break;
    }
}

// row is the model's catalogue row; r and c are the Editor cursor's row and column.
void handleClothingKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int row) {
    std::int32_t& r = cursor.yOf(MenuMode::Editor);
    std::int32_t& c = cursor.xOf(MenuMode::Editor);
    std::int32_t& category = cursor.yOf(MenuMode::Categories);
    const bool freemode = isFreemodeRow(row);
    const bool protagonist = !freemode && isProtagonistRow(row);
    switch (action) {
    case MenuAction::Select:
        grid::selectNext(cursor, kListRows);
        // Where Clothing is the last category listed (animals), the next one is the first.
        if (category >= categoryCount(row)) category = 0;
        break;
    case MenuAction::Back:
        // Back onto the previous category: Face Detail for freemode, else the Hair panel.
        grid::backOrPrevious(cursor, landingRowBefore(category, row));
        break;
    case MenuAction::Left: grid::leftOrLeave(cursor); break;
    case MenuAction::Right: grid::nextColumn(cursor, kColumns); break;
    case MenuAction::Up:
    case MenuAction::Down:
        // The label column moves between list rows. The value columns step slot clothingRowSlot(r
        // + 2), because list row 0 is position 2. Example: freemode row 4 is position 6, slot 11,
        // "Top".
        if (c == 0)
            grid::moveRow(action, cursor, kListRows);
        else
            stepValues(action, appearance, clothingRowSlot(r + 2, freemode, protagonist), c);
        break;
    case MenuAction::None:
    case MenuAction::Find:
    case MenuAction::NextPage:
    case MenuAction::PreviousPage: break;
    }
}

// One row at grid row 0: Face is position 0 and slot 0, Hair is position 1 and slot 2, the same
// slots handleSlotPanelKey steps.
void drawSlotPanel(MenuMode mode, const MenuCursor& cursor, float left, float top, int category,
                   bool protagonist, const Appearance& appearance) {
    const int position = category == kHairCategory ? 1 : 0;
    const char* const* labels = protagonist ? slotLabelsProtagonist : slotLabelsOther;
    drawSlotRow(mode, cursor, left, top, 0, labels[position], position == 1 ? 2 : 0, appearance);
}

void drawClothingList(MenuMode mode, const MenuCursor& cursor, float left, float top, bool freemode,
                      bool protagonist, const Appearance& appearance) {
    // Same precedence as clothingRowSlot (freemode over protagonist), so each row's label and slot
    // come from matching tables.
    const char* const* labels = freemode      ? slotLabelsFreemode
                                : protagonist ? slotLabelsProtagonist
                                              : slotLabelsOther;
    for (int r = 0; r < kListRows; ++r) {
        const int position = r + 2;
        drawSlotRow(mode, cursor, left, top, r, labels[position],
                    clothingRowSlot(position, freemode, protagonist), appearance);
    }
}

} // namespace vestora
