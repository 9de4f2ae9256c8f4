/*
 * Builds the table of recipes by passing one registry through the Register function of each recipe
 * family, and offers a small helper that wraps a single image as a sprite.
 */
#include "tools/resgen/src/Recipes.h"

namespace resgen {

// The registry is filled on the first call and constant afterwards; the language makes that first
// call safe between threads. A new family appears only once its Register function is called here.
const Registry& Recipes() {
    static const Registry r = [] {
        Registry reg;
        RegisterBasics(reg);
        RegisterControls(reg);
        RegisterCards(reg);
        RegisterTables(reg);
        RegisterRooms(reg);
        RegisterCharacters(reg);
        RegisterSounds(reg);
        RegisterTablePieces(reg);
        RegisterCabin(reg);
        RegisterSpace(reg);
        RegisterFaceParts(reg);
        RegisterFaceMaker(reg);
        RegisterThumbs(reg);
        RegisterBridge(reg);
        RegisterDialogArt(reg);
        RegisterSolitaire(reg);
        RegisterPoker(reg);
        RegisterCribbage(reg);
        RegisterPinochle(reg);
        RegisterEuchre(reg);
        RegisterCrazy(reg);
        RegisterGoFish(reg);
        RegisterMemory(reg);
        RegisterOldMaid(reg);
        RegisterWar(reg);
        return reg;
    }();
    return r;
}

// img is taken by value and moved on, so a caller can pass a temporary without copying pixels.
Sprite OneCel(Image img, RunPolicy policy, int ox, int oy) {
    Sprite s;
    s.policy = policy;
    s.loops.push_back({Cel{std::move(img), ox, oy}});
    return s;
}

}  // namespace resgen
