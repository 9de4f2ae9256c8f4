/*
 * Keeps helper views in step with the cards and piles that own them, and replaces a seat's
 * character. A card has no second view until PrepareViews runs, and that call also clears the
 * follow flag, so SetShowSecondView has to come after it. From then on ShowFace and ShowBack bring
 * the view to the card's current position each time.
 */
#include "table/MyCard.h"

#include "table/Character.h"

// ---- MyCard ---------------------------------------------------------------------------

MyCard::MyCard() { facePicture_ = 0; }

MyCard::~MyCard() {
    delete secondView_;
    secondView_ = nullptr;
}

void MyCard::Hide() {
    ZevraCard::Hide();
    if (secondView_)
        secondView_->Hide();
}

void MyCard::PrepareViews() {
    SetView(facePicture_);
    SetCel(0);
    showSecondView_ = 0;
    if (!secondView_) {
        secondView_ = new kelView;
        if (!secondView_)
            return;
        // The plane is copied only when the view is made, so the card needs its own plane before
        // the first call; later calls reuse the view as it is.
        secondView_->SetPlane(GetPlane());
    }
    secondView_->SetView(kSecondPicture);
    secondView_->SetCel(0);
    secondView_->Init();
    secondView_->Hide();
}

void MyCard::ShowFace() {
    ZevraCard::ShowFace();
    SecondViewFollows();
}

void MyCard::ShowBack() {
    ZevraCard::ShowBack();
    SecondViewFollows();
}

void MyCard::SecondViewFollows() {
    if (!showSecondView_ || !secondView_)
        return;
    secondView_->SetPriority(GetPriority() + 1);
    secondView_->SetPosition(GetX(), GetY());
    secondView_->Show();
}

// ---- MyCardStack ----------------------------------------------------------------------

MyCardStack::~MyCardStack() {
    delete thickness_;
    thickness_ = nullptr;
}

void MyCardStack::Init() {
    kelProp::Init();
    if (!thickness_) {
        thickness_ = new kelView;
        if (!thickness_)
            return;
        thickness_->SetPlane(GetPlane());
        thickness_->Init();
    }
    // Runs at each Init, so a pile initialised again starts with its edge hidden.
    thickness_->Hide();
}

// ---- MyCardHand -----------------------------------------------------------------------

MyCardHand::MyCardHand() {
    SetNext(0, 0);
    SetX(0);
    SetY(0);
    SetSpread(0);
    SetKind(0);
    SetFlag(0);
    SetTag(0);
}

// ---- MyCardPlayer ---------------------------------------------------------------------

MyCardPlayer::~MyCardPlayer() {
    delete character_;
    character_ = nullptr;
}

void MyCardPlayer::SetCharacter(BoardCharacter* character) {
    // Without this test, setting the same character again would delete it and keep a pointer to
    // freed memory.
    if (character == character_)
        return;
    delete character_;
    character_ = character;
}
