// The player ped's state as JSON (--state) and as the terminal's side panel.
#include "catalog/ped_catalog.h"
#include "common/name_hash.h"
#include "play.h"
#include "world/data_tattoos.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace play {

namespace {

// Empty string for a hash the world has no model for.
std::string modelName(const sim::World& world, std::uint32_t hash) {
    auto it = world.models.find(hash);
    return it == world.models.end() ? std::string() : it->second.name;
}

struct TattooName {
    std::string collection, overlay;
};

// Linear search of the overlay table that hashes both names of each entry until both hashes match.
// An unknown pair gives two empty names: the JSON shows them as empty strings, and the panel shows
// the raw hash instead.
TattooName tattooName(std::uint32_t collection, std::uint32_t overlay) {
    for (std::size_t i = 0; i < sim::data::kTattooOverlayCount; ++i) {
        const sim::data::TattooOverlay& t = sim::data::kTattooOverlays[i];
        if (vestora::nameHash(t.overlay) == overlay && vestora::nameHash(t.collection) == collection)
            return {t.collection, t.overlay};
    }
    return {};
}

// Escapes quotes, backslashes and control characters for a JSON string. Bytes from 0x80 up pass
// through unchanged, so the output is valid JSON only when the input is valid UTF-8.
std::string quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// NaN and infinities become null, since JSON has no number for them. Other values print with up to
// six significant digits, so 0.123456789 becomes 0.123457.
std::string number(double value) {
    if (!std::isfinite(value)) return "null";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

// Renders any range as a JSON array, with item turning each element into its JSON text. An empty
// range gives [].
template <typename Range, typename Fn> std::string list(const Range& range, Fn item) {
    std::string out = "[";
    bool first = true;
    for (const auto& value : range) {
        if (!first) out += ", ";
        first = false;
        out += item(value);
    }
    return out + "]";
}

// std::to_string is overloaded and cannot be passed to list by name, but this wrapper can.
std::string intText(int value) {
    return std::to_string(value);
}

} // namespace

// Writes every field in a fixed order with a two-space indent and one field per line.
std::string stateJson(const sim::World& world) {
    const sim::Ped& ped = world.player();
    // The catalogue row counts only if it is in range, has a non-empty model name, and that name
    // hashes back to the ped's model. Otherwise the JSON gives row -1 and an empty displayName.
    const int row = vestora::catalogIndex(ped.model);
    const bool inCatalog = row >= 0 && row < vestora::kPedRows && vestora::pedModelName(row)[0] != '\0' &&
                           vestora::nameHash(vestora::pedModelName(row)) == ped.model;
    std::ostringstream o;
    o << "{\n";
    o << "  \"model\": {\"hash\": " << ped.model << ", \"name\": " << quote(modelName(world, ped.model))
      << ", \"row\": " << (inCatalog ? row : -1)
      << ", \"displayName\": " << quote(inCatalog ? vestora::pedDisplayName(row) : "") << "},\n";
    o << "  \"human\": " << (ped.human ? "true" : "false") << ",\n";
    // Components are built by index from parallel arrays: texture and palette are read at every
    // index of drawable, so they must be at least as long.
    std::string components = "[";
    for (std::size_t c = 0; c < ped.drawable.size(); ++c) {
        if (c) components += ", ";
        components += "{\"drawable\": " + intText(ped.drawable[c]) +
                      ", \"texture\": " + intText(ped.texture[c]) +
                      ", \"palette\": " + intText(ped.palette[c]) + "}";
    }
    o << "  \"components\": " << components << "],\n";
    std::string props = "[";
    // Props likewise read propTexture at every index of propDrawable.
    for (std::size_t p = 0; p < ped.propDrawable.size(); ++p) {
        if (p) props += ", ";
        props += "{\"drawable\": " + intText(ped.propDrawable[p]) +
                 ", \"texture\": " + intText(ped.propTexture[p]) + "}";
    }
    o << "  \"props\": " << props << "],\n";
    const sim::HeadBlend& hb = ped.headBlend;
    // The shape and skin arrays go through list with intText, and the three mixes through number,
    // so a non-finite mix prints as null.
    o << "  \"headBlend\": {\"shape\": " << list(hb.shape, intText)
      << ", \"skin\": " << list(hb.skin, intText) << ", \"shapeMix\": " << number(hb.shapeMix)
      << ", \"skinMix\": " << number(hb.skinMix) << ", \"thirdMix\": " << number(hb.thirdMix)
      << ", \"isParent\": " << (hb.isParent ? "true" : "false") << "},\n";
    o << "  \"faceFeatures\": " << list(ped.faceFeatures, [](float f) { return number(f); }) << ",\n";
    o << "  \"hair\": {\"colour\": " << ped.hairColour << ", \"highlight\": " << ped.highlightColour
      << "},\n";
    o << "  \"eyeColour\": " << ped.eyeColour << ",\n";
    o << "  \"overlays\": " << list(ped.overlays, [](const sim::HeadOverlay& ov) {
        return "{\"value\": " + intText(ov.value) + ", \"opacity\": " + number(ov.opacity) +
               ", \"colourType\": " + intText(ov.colourType) + ", \"colour\": " + intText(ov.colour) +
               ", \"secondColour\": " + intText(ov.secondColour) + "}";
    }) << ",\n";
    // Each tattoo gives both raw hashes and the looked-up names, which are empty strings when the
    // table has no match.
    o << "  \"tattoos\": " << list(ped.decorations, [](const std::pair<std::uint32_t, std::uint32_t>& d) {
        const TattooName name = tattooName(d.first, d.second);
        return "{\"collectionHash\": " + std::to_string(d.first) +
               ", \"overlayHash\": " + std::to_string(d.second) +
               ", \"collection\": " + quote(name.collection) + ", \"overlay\": " + quote(name.overlay) + "}";
    }) << ",\n";
    o << "  \"weapons\": "
      << list(ped.weapons,
              [&](const std::pair<const std::uint32_t, sim::WeaponState>& w) {
                  // Ammo comes from world.ammoIn for the ped and hash, not from the stored
                  // WeaponState.
                  return "{\"hash\": " + std::to_string(w.first) +
                         ", \"name\": " + quote(world.weaponName(w.first)) +
                         ", \"ammo\": " + intText(world.ammoIn(ped, w.first)) +
                         ", \"tint\": " + intText(w.second.tint) + ", \"components\": " +
                         list(w.second.components,
                              [&](std::uint32_t c) { return quote(world.componentName(c)); }) +
                         "}";
              })
      << ",\n";
    o << "  \"heldWeapon\": {\"hash\": " << ped.currentWeapon
      << ", \"name\": " << quote(world.weaponName(ped.currentWeapon)) << "},\n";
    o << "  \"playerControl\": " << (world.playerControl ? "true" : "false") << ",\n";
    o << "  \"notifications\": " << list(world.notifications, [](const std::string& n) { return quote(n); })
      << ",\n";
    // The last field has no trailing comma, so the object stays valid JSON.
    o << "  \"simulatorErrors\": " << list(world.errors, [](const std::string& e) { return quote(e); })
      << "\n";
    o << "}\n";
    return o.str();
}

// One line per topic in a fixed order, each passed through add, plus one line per weapon. The
// first line always starts with "Model ".
std::vector<std::string> statePanelLines(const sim::World& world, std::size_t width) {
    std::vector<std::string> lines;
    auto add = [&](std::string line) {
        // Long lines wrap with an indent so nothing is lost on a narrow terminal.
        while (line.size() > width && width > 4) {
            lines.push_back(line.substr(0, width));
            line = "  " + line.substr(width);
        }
        lines.push_back(std::move(line));
    };
    const sim::Ped& ped = world.player();
    const int row = vestora::catalogIndex(ped.model);
    const bool inCatalog = row >= 0 && row < vestora::kPedRows && vestora::pedModelName(row)[0] != '\0' &&
                           vestora::nameHash(vestora::pedModelName(row)) == ped.model;
    std::string model = "Model " + modelName(world, ped.model);
    if (inCatalog) model += " (row " + std::to_string(row) + ", " + vestora::pedDisplayName(row) + ")";
    // Both markers can appear together if both counters are still running.
    if (world.deadFramesLeft > 0) model += " DEAD";
    if (world.arrestFramesLeft > 0) model += " ARRESTED";
    add(model);
    std::string clothes = "Clothes";
    for (std::size_t c = 0; c < ped.drawable.size(); ++c)
        clothes += " " + std::to_string(c) + ":" + std::to_string(ped.drawable[c]) + "/" +
                   std::to_string(ped.texture[c]);
    add(clothes);
    std::string props = "Props";
    // Only prop slots 0, 1, 2 and 6 are listed, so propDrawable and propTexture need at least
    // seven entries. A negative drawable shows as "-".
    for (const int p : {0, 1, 2, 6}) {
        const auto i = static_cast<std::size_t>(p);
        props += " " + std::to_string(p) + ":" +
                 (ped.propDrawable[i] < 0
                      ? std::string("-")
                      : std::to_string(ped.propDrawable[i]) + "/" + std::to_string(ped.propTexture[i]));
    }
    add(props);
    const sim::HeadBlend& hb = ped.headBlend;
    // The 160-byte buffer is reused for each formatted piece, and snprintf truncates anything
    // longer.
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "Head blend shape %d/%d skin %d/%d mix %.2f/%.2f", hb.shape[0],
                  hb.shape[1], hb.skin[0], hb.skin[1], static_cast<double>(hb.shapeMix),
                  static_cast<double>(hb.skinMix));
    add(buffer);
    std::string features = "Features";
    for (const float f : ped.faceFeatures) {
        std::snprintf(buffer, sizeof buffer, " %.1f", static_cast<double>(f));
        features += buffer;
    }
    add(features);
    std::snprintf(buffer, sizeof buffer, "Hair colour %d/%d  Eyes %d", ped.hairColour, ped.highlightColour,
                  ped.eyeColour);
    add(buffer);
    std::string overlays = "Overlays";
    for (std::size_t i = 0; i < ped.overlays.size(); ++i) {
        const sim::HeadOverlay& ov = ped.overlays[i];
        // Overlays whose value is 255 are skipped. If every overlay is skipped, the line reads
        // "Overlays none".
        if (ov.value == 255) continue;
        std::snprintf(buffer, sizeof buffer, " %zu:%d@%.2f c%d", i, ov.value, static_cast<double>(ov.opacity),
                      ov.colour);
        overlays += buffer;
    }
    add(overlays == "Overlays" ? "Overlays none" : overlays);
    // The count comes first, then each tattoo by its overlay name, or by its raw overlay hash when
    // the table has no match.
    std::string tattoos = "Tattoos " + std::to_string(ped.decorations.size());
    for (const auto& [collection, overlay] : ped.decorations) {
        const TattooName name = tattooName(collection, overlay);
        tattoos += " " + (name.overlay.empty() ? std::to_string(overlay) : name.overlay);
    }
    add(tattoos);
    add("Weapons " + std::to_string(ped.weapons.size()));
    // Each weapon gets its own indented line with ammo, tint and the names of its components.
    for (const auto& [hash, state] : ped.weapons) {
        std::string line = "  " + world.weaponName(hash) + " ammo " +
                           std::to_string(world.ammoIn(ped, hash)) + " tint " + std::to_string(state.tint);
        for (const std::uint32_t c : state.components) line += " " + world.componentName(c);
        add(line);
    }
    add("Held " + world.weaponName(ped.currentWeapon));
    return lines;
}

} // namespace play
