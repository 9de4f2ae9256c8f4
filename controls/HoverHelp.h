#pragma once
// Hover help: a dialog's help line explains the control under the pointer.
// The line walks a fixed list of (control, code) entries in order and takes
// the first control that exists, is shown and contains the pointer (edges
// included); a mouse move over none of them empties the line. It never
// claims the event.
class kelEvent;
class kelFeature;
class kelText;

struct HoverEntry {
    kelFeature* control;
    int code;
};

// The code of the first entry hit by a mouse event; -1 for none (and for
// every event that is not of the mouse).
int FindHovered(const HoverEntry* entries, int count, kelEvent* event);

// Puts the chosen text on the help line. Without one (null), a mouse move
// empties the line and any other event leaves it as it is.
void ShowHoverText(kelText* help, const char* text, kelEvent* event);
