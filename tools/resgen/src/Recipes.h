#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tools/resgen/src/Canvas.h"
#include "tools/resgen/src/Generator.h"

namespace resgen {

void RegisterBasics(Registry&);
void RegisterControls(Registry&);
void RegisterCards(Registry&);
void RegisterTables(Registry&);
void RegisterRooms(Registry&);
void RegisterCharacters(Registry&);
void RegisterSounds(Registry&);
void RegisterTablePieces(Registry&);
void RegisterCabin(Registry&);
void RegisterSpace(Registry&);
void RegisterFaceParts(Registry&);
void RegisterFaceMaker(Registry&);
void RegisterThumbs(Registry&);
void RegisterBridge(Registry&);
void RegisterDialogArt(Registry&);
void RegisterSolitaire(Registry&);
void RegisterPoker(Registry&);
void RegisterCribbage(Registry&);
void RegisterPinochle(Registry&);
void RegisterEuchre(Registry&);
void RegisterCrazy(Registry&);
void RegisterGoFish(Registry&);
void RegisterMemory(Registry&);
void RegisterOldMaid(Registry&);
void RegisterWar(Registry&);
std::vector<std::pair<int, int>> FacePartNumbers();

// The face maker's skin colours 0 to 3.
uint32_t FaceSkin(int skin);
// The pieces the parts file lists, by part in the order of the face record,
// with the clothing of each torso.
struct FaceMakerLists {
    std::vector<int> pieces[12];
    std::vector<std::vector<int>> clothing;
};
FaceMakerLists FaceMakerPieces();

Sprite OneCel(Image img, RunPolicy policy = RunPolicy::Solid, int ox = 0, int oy = 0);

// The control colours every framed control shares.
inline Colour FaceGrey() { return Colour::Hex(0xDDDDDD); }
inline Colour HighlightGrey() { return Colour::Hex(0xFBFBFB); }
inline Colour ShadowGrey() { return Colour::Hex(0xA1A1A1); }

// A playing card's face (suits 0 spades, 1 clubs, 2 diamonds, 3 hearts; ranks 1 to 13) in a face
// style ("classic", "large", "designer", "space"), and a card back of a design.
Image CardFace(const std::string& style, int suit, int rank, int w, int h);
Image CardBack(const std::string& design, int w, int h, uint64_t seed);
// The 640x480 picture another recipe makes for the keys of an entry, and a picture shrunk by averaging.
Image RenderRecipe(const std::string& recipe, const Entry& like);
Image Shrink(const Image& src, int w, int h);
// One push-button state (0 normal, 1 pressed, 2 disabled, 3 highlight) on a
// canvas the size of the button.
void DrawButton(Canvas& c, int state, const Colour& base, int radius);
// Slide 0..6 of the start room's slide show, drawn over the whole canvas.
void SlidePicture(Canvas& c, int slide);

// The card faces (suit, rank) a Getting Started illustration ("scene=" of a
// "pageart" entry) shows, in the order it draws them.
std::vector<std::pair<int, int>> PageSceneCards(const std::string& scene, int w, int h);
// A dialog background: bevelled panel with a title band (shared by dialogs and message boxes).
Image DialogPanel(int w, int h, uint32_t accent, bool titleBand, uint64_t seed);

}  // namespace resgen
