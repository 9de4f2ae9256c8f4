/*
 * Resets a block of numeric state and manages a wait message made of a text and a picture.
 * SetupNetWait has to run first: ShowNetWait fills and shows just the parts that exist and creates
 * none.
 */
#include "table/MyCardGame.h"

#include <cstdio>

#include "scene/kelFeature.h"
#include "scene/kelText.h"
#include "table/CardCode.h"
#include "table/ZevraCard.h"

namespace {
constexpr int kWaitPicture = 25086;
}

MyCardGame::~MyCardGame() {
    delete waitText_;
    delete waitPicture_;
}

void MyCardGame::ResetState() {
    a_[0] = a_[1] = 0;   // the third is left alone
    // The fourth 16-bit field is left alone.
    b_[0] = b_[1] = b_[2] = 0;
    b_[4] = b_[5] = 0;
    // This field and c_[2] to c_[4] reset to 1, while a newly constructed object holds 0 in them
    // until the first reset.
    b_[6] = 1;
    static const int32_t c[10] = {0, 0, 1, 1, 1, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i)
        c_[i] = c[i];
}

void MyCardGame::SetupNetWait() {
    // The state is reset at every call, even when the text and picture already exist.
    ResetState();
    if (!waitText_) {
        waitText_ = new kelText;
        if (waitText_) {
            waitText_->Setup(2, "Waiting for master to start game...", 350, 25, 140, 215, 10,
                             ALIGN_HCENTER | ALIGN_VCENTER);
            waitText_->Hide();
        }
    }
    if (!waitPicture_) {
        waitPicture_ = new kelView;
        if (waitPicture_) {
            waitPicture_->InitAt(kWaitPicture, 0, 0, 1);
            waitPicture_->CenterInPlane();
            waitPicture_->Hide();
        }
    }
}

void MyCardGame::ShowNetWait(const char* name) {
    if (waitPicture_)
        waitPicture_->Show();
    if (waitText_) {
        char text[80];
        // The fixed words take 29 of the 79 usable characters, so a name of up to 50 fits whole; a
        // longer one pushes the end of the sentence out, and the text stays terminated.
        std::snprintf(text, sizeof text, "Waiting for %s to start game...", name ? name : "");
        waitText_->SetText(text);
        waitText_->Show();
    }
}

int MyCardGame::CardFaceStyle() {
    int faces = CurrentCardFaces();
    if (faces == kFacesDesigner)
        return 2;
    if (faces == kFacesSpaceBlue)
        return 1;
    return 0;
}
