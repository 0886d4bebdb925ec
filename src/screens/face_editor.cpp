// "Base Face" and "Face Shape": parents, mixes and the twenty face-shape features of the freemode characters.
#include "screens/face_editor.h"

#include "common/stepping.h"
#include "menu/editor_grid.h"

#include "menu/draw.h"

namespace vestora {

// Indexed by row: 0 mother, 1 father, 2 face mix, 3 skin mix; the switch in stepBaseFaceValue and
// the branches in drawBaseFaceScreen use the same order.
const char* const baseFaceLabels[4] = {"Mother", "Father", "Face M:F", "Skin M:F"};

// Indexed by feature row, the same index used for appearance.faceFeatures and passed to
// applyFaceFeature.
const char* const faceFeatureLabels[kFaceFeatures] = {
    "Nose Width",  "Nose Height", "Nose Depth",  "Nose Ridge",     "Nose Tip Height",
    "Nose Broken", "Brow Height", "Brow Depth",  "Chkbone Height", "Chkbone Out",
    "Cheek Gaunt", "Eye size",    "Lip Size",    "Jaw Width",      "Jaw Rounded",
    "Chin Height", "Chin Out",    "Chin Pointy", "Chin Indent",    "?",
};

namespace {

constexpr int kBaseFaceRows = 4;

// The parent lists: mothers are heads of types 1 and 3, fathers of types 0 and 2. Asked anew each time.
int motherCount() {
    return PED::_GET_NUM_PARENT_PEDS_OF_TYPE(1) + PED::_GET_NUM_PARENT_PEDS_OF_TYPE(3);
}
int fatherCount() {
    return PED::_GET_NUM_PARENT_PEDS_OF_TYPE(0) + PED::_GET_NUM_PARENT_PEDS_OF_TYPE(2);
}

// A game that reports no heads leaves nothing to choose: the first position.
void stepParent(MenuAction action, std::int32_t& value, int count) {
    // Count is widened before subtracting one, so count 0 gives an upper bound of -1 without int
    // overflow concerns; Up counts as the forward step.
    value = stepping::wrapped(action == MenuAction::Up, value, 0, static_cast<std::int64_t>(count) - 1);
}

void stepMix(MenuAction action, std::uint32_t& mix) {
    // The mix stays within 0..kMixMax whatever key is held at a limit.
    mix = stepping::clamped(action == MenuAction::Up, mix, 0, kMixMax);
}

bool isStep(MenuAction action) {
    return action == MenuAction::Up || action == MenuAction::Down;
}

// Left, Right and Back in the label column are the same on both screens.
} // namespace

void applyFaceMixes(const Appearance& appearance, Ped ped) {
    // Each mix is scaled by 1/16: faceMix 8 becomes 0.5. The third value is always 0.
    PED::UPDATE_PED_HEAD_BLEND_DATA(ped, static_cast<float>(appearance.faceMix) * 0.0625f,
                                    static_cast<float>(appearance.skinMix) * 0.0625f, 0.0f);
}

void stepBaseFaceValue(MenuAction action, Appearance& appearance, MenuCursor& cursor) {
    // Any other action returns before a native call, so no head data is re-applied.
    if (!isStep(action)) return;
    // A cursor row outside 0..3 takes the default branch and returns without touching the ped.
    // Parent rows go through applyHeadBlend below, mix rows only through applyFaceMixes.
    switch (cursor.yOf(MenuMode::Editor)) {
    case 0: stepParent(action, appearance.mother, motherCount()); break;
    case 1: stepParent(action, appearance.father, fatherCount()); break;
    case 2: stepMix(action, appearance.faceMix); break;
    case 3: stepMix(action, appearance.skinMix); break;
    default: return;
    }
    // Re-applied even at a limit, so the ped always shows what the record holds.
    if (cursor.yOf(MenuMode::Editor) <= 1)
        applyHeadBlend(appearance, PLAYER::PLAYER_PED_ID());
    else
        applyFaceMixes(appearance, PLAYER::PLAYER_PED_ID());
}

void handleBaseFaceKey(MenuAction action, Appearance& appearance, MenuCursor& cursor) {
    // References into the cursor, so the decrement on Back moves the cursor itself.
    std::int32_t& row = cursor.yOf(MenuMode::Editor);
    std::int32_t& column = cursor.xOf(MenuMode::Editor);
    switch (action) {
    case MenuAction::Select: grid::selectNext(cursor, kBaseFaceRows); break; // on to "Face Shape"
    // In the value column, Back walks up one row (row 2 goes to row 1); from row 0 or from
    // anywhere in the label column it leaves to the category list.
    case MenuAction::Back:
        // There is no category before "Base Face": its first row leaves to the category list.
        if (column != 0 && row > 0)
            --row;
        else
            menuMode = MenuMode::Categories;
        break;
    case MenuAction::Left: grid::leftOrLeave(cursor); break;
    // Two columns: label (0) and value (1).
    case MenuAction::Right: grid::nextColumn(cursor, 2); break;
    case MenuAction::Up:
    case MenuAction::Down:
        // Column 0 moves between the four rows; any other column steps the current row's value.
        if (column != 0)
            stepBaseFaceValue(action, appearance, cursor);
        else
            grid::moveRow(action, cursor, kBaseFaceRows);
        break;
    // Listed so the switch names every action; these do nothing here.
    case MenuAction::None:
    case MenuAction::Find:
    case MenuAction::NextPage:
    case MenuAction::PreviousPage: break;
    }
}

void handleFaceShapeKey(MenuAction action, Appearance& appearance, MenuCursor& cursor) {
    std::int32_t& row = cursor.yOf(MenuMode::Editor);
    std::int32_t& column = cursor.xOf(MenuMode::Editor);
    switch (action) {
    case MenuAction::Select: grid::selectNext(cursor, kFaceFeatures); break;       // on to "Face Detail"
    // Back from this screen lands on row 3 of "Base Face", the skin mix.
    case MenuAction::Back: grid::backOrPrevious(cursor, kBaseFaceRows - 1); break; // "Base Face", last row
    case MenuAction::Left: grid::leftOrLeave(cursor); break;
    case MenuAction::Right: grid::nextColumn(cursor, 2); break;
    case MenuAction::Up:
    case MenuAction::Down:
        if (column != 0) {
            // The row comes from the cursor and indexes faceFeatures directly, so out-of-range
            // rows are dropped.
            if (row < 0 || row >= kFaceFeatures) return;
            std::int32_t& value = appearance.faceFeatures[static_cast<std::size_t>(row)];
            // Clamped to -kFeatureMax..kFeatureMax, then only this row's feature is re-applied to
            // the player ped.
            value = stepping::clamped(action == MenuAction::Up, value, -kFeatureMax, kFeatureMax);
            applyFaceFeature(appearance, PLAYER::PLAYER_PED_ID(), row);
        } else {
            grid::moveRow(action, cursor, kFaceFeatures);
        }
        break;
    case MenuAction::None:
    case MenuAction::Find:
    case MenuAction::NextPage:
    case MenuAction::PreviousPage: break;
    }
}

void drawBaseFaceScreen(MenuMode mode, int column, int row, float originX, float originY,
                        const Appearance& appearance) {
    const bool editing = mode == MenuMode::Editor;
    for (int r = 0; r < kBaseFaceRows; ++r) {
        // A cell is highlighted only in Editor mode and only where both row and column match the
        // cursor.
        drawEditorCell(baseFaceLabels[r], r, 0, originX, originY, editing && row == r && column == 0);
        LabelText value;
        // Starts empty because the mix rows build the text by appending.
        value.text[0] = '\0';
        if (r == 0) {
            // Shown one-based: mother 0 reads as 1 of the count. The sum is formed in 64 bits
            // before saturated, so no int32 value overflows.
            value = counterLabel("", stepping::saturated(std::int64_t{appearance.mother} + 1), motherCount());
        } else if (r == 1) {
            value = counterLabel("", stepping::saturated(std::int64_t{appearance.father} + 1), fatherCount());
        } else {
            const std::uint32_t mix = r == 2 ? appearance.faceMix : appearance.skinMix;
            // Shows kMixMax minus mix, a colon, then mix, so the two sides always add up to
            // kMixMax; mix 0 reads kMixMax:0.
            appendText(value.text, sizeof value.text, formatUint(kMixMax - mix).text);
            appendText(value.text, sizeof value.text, ":");
            appendText(value.text, sizeof value.text, formatUint(mix).text);
        }
        drawEditorCell(value.text, r, 1, originX, originY, editing && row == r && column == 1);
    }
}

void drawFaceShapeScreen(MenuMode mode, int column, int row, float originX, float originY,
                         const Appearance& appearance) {
    const bool editing = mode == MenuMode::Editor;
    for (int r = 0; r < kFaceFeatures; ++r) {
        drawEditorCell(faceFeatureLabels[r], r, 0, originX, originY, editing && row == r && column == 0);
        // Widened to 64 bits so both kFeatureMax - v and v + kFeatureMax stay exact for any stored
        // int32.
        const std::int64_t v = appearance.faceFeatures[static_cast<std::size_t>(r)];
        LabelText value;
        value.text[0] = '\0';
        // Text is (kFeatureMax - v):(v + kFeatureMax), always summing to 2·kFeatureMax; v 0 shows
        // kFeatureMax on both sides, v at kFeatureMax shows 0 on the left.
        appendText(value.text, sizeof value.text, formatInt(stepping::saturated(kFeatureMax - v)).text);
        appendText(value.text, sizeof value.text, ":");
        appendText(value.text, sizeof value.text, formatInt(stepping::saturated(v + kFeatureMax)).text);
        drawEditorCell(value.text, r, 1, originX, originY, editing && row == r && column == 1);
    }
}

} // namespace vestora
