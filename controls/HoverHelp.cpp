/*
 * Finds which listed control the mouse is over and puts the text chosen for it on the help line.
 */
#include "controls/HoverHelp.h"

#include "scene/kelEvent.h"
#include "scene/kelFeature.h"
#include "scene/kelText.h"

int FindHovered(const HoverEntry* entries, int count, kelEvent* event) {
    if (!event || !event->IsMouse())
        return -1;
    for (int i = 0; i < count; ++i)
        if (entries[i].control && entries[i].control->HitTestEvent(event))
            return entries[i].code;
    return -1;
}

void ShowHoverText(kelText* help, const char* text, kelEvent* event) {
    if (!help || !event)
        return;
    // An empty string counts as a text here and blanks the line on any event.
    if (text)
        help->SetText(text);
    else if (event->type == EVT_MOUSE_MOVE)
        help->SetText("");
}
