// What the table reads of the Game's player record.
#include "table/CardCode.h"
#include "table/ZevraCard.h"

int CurrentCardFaces() { return kFacesRegularSmall; }
int CurrentCardBack() { return kDefaultCardBack; }
