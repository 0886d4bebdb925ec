#pragma once
// The player ped as a figure: its shape, where each part of the look sits, and the colours and patterns
// every part of the ped's state maps to. Pure functions of the state, so the same state always gives the
// same picture; the PNG and the terminal both draw from here.
#include "world/world.h"

#include <array>
#include <cstdint>

typedef struct _cairo cairo_t;

namespace play {

enum class FigureKind { Male, Female, FourLegged, Bird, Swimmer };

FigureKind figureKind(const sim::World& world, const sim::Ped& ped);

struct Box {
    double x = 0, y = 0, w = 0, h = 0; // pixels
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// Where the figure draws each part, in pixels of a width x height picture. Every part draws only inside
// its box (parts may overlap); a box is empty when the kind has no such part.
struct FigureLayout {
    FigureKind kind = FigureKind::Male;
    Box figure;                      // all of it
    Box face;                        // head shape, eyes, nose, mouth, the neck: head blend, face features
    std::array<Box, 12> component{}; // clothing components; 2 is the hair
    std::array<Box, 10> prop{};      // props: 0 hat, 1 glasses, 2 ears, 6 watch, 7 bracelet
    std::array<Box, 13> overlay{};   // head overlays
    std::array<Box, 6> tattooZone{}; // the game's tattoo zones: torso, head, left arm, right arm, legs
    Box weapon;                      // the held weapon
};

FigureLayout figureLayout(FigureKind kind, int width, int height);

struct Rgb {
    double r = 0, g = 0, b = 0; // 0..1
};

// Approximations of the game's 64 hair (and beard, eyebrow) tints and 64 make-up tints.
Rgb hairTint(int index);
Rgb makeupTint(int index);
Rgb eyeColour(int index);
Rgb skinTone(const sim::World& world, const sim::Ped& ped);

// What a clothing item looks like: the same model, slot, drawable and texture always give the same look;
// the next drawable always changes the colour and style, the next texture the pattern and its colour.
// Slots 0-11 are components, 12 + n is prop n.
struct ItemLook {
    Rgb base, accent;
    int pattern = 0; // 0 plain, 1 rows, 2 columns, 3 checks, 4 dots, 5 diagonal
    int style = 0;   // the drawable's cut: a small number each part reads its own way
};
ItemLook itemLook(std::uint32_t model, int slot, int drawable, int texture);

// The colour of a weapon tint (the eight classic tints first, then the later ones).
Rgb weaponTint(int tint);
// The weapon's group in the game's data, "" when unknown.
const char* weaponGroup(std::uint32_t weapon);

// How the picture shows the figure: standing at its place on the right (the game's own camera), or, while
// a script camera renders, as that camera sees the player's head: scaled and moved so the head is where
// the camera shows it, and as large. Hidden when the camera looks away from it.
struct FigureView {
    double scale = 1, dx = 0, dy = 0; // a point of the usual picture is drawn at point * scale + (dx, dy)
    bool closeUp = false;
    bool hidden = false;
};
FigureView figureView(const sim::World& world, int width, int height);
Box seenBox(const FigureView& view, const Box& box);
// The layout of the player's figure as the picture shows it now.
FigureLayout figureLayoutSeen(const sim::World& world, int width, int height);
// The head and shoulders of a human figure in the usual picture: what a small picture shows of a close-up.
Box headAndShoulders(int width, int height);

// Draws the player's figure (ground shadow included) onto the picture, in the view of figureView.
void drawFigure(cairo_t* cr, const sim::World& world, int width, int height);

} // namespace play
