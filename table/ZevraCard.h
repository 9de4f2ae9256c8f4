#pragma once
// A playing card on the table: an actor that shows its face or its back and
// that the player can drag with the left button.
#include <cstdint>

#include "scene/kelFeature.h"
#include "table/CardCode.h"
#include "table/CardDrag.h"

// The player's card-face set (its base picture) and card back; the defaults
// while nobody is signed in.
int CurrentCardFaces();
int CurrentCardBack();

class ZevraCard : public kelActor {
public:
    ZevraCard();
    ~ZevraCard() override = default;

    void Init() override;
    // Left-button drag; a right-button press is swallowed.
    int HandleEvent(kelEvent* event) override;

    // Face down, user word cleared.
    void Reset();
    // Store the picture numbers; the view is left as it is.
    void SetFacePicture(int picture) { facePicture_ = picture; }
    void SetBackPicture(int picture) { backPicture_ = picture; }
    int GetFacePicture() const { return facePicture_; }
    int GetBackPicture() const { return backPicture_; }
    void ShowFace();
    void ShowBack();
    bool IsFaceUp() const { return faceUp_ != 0; }

    void SetRank(int rank) { rank_ = rank; }
    int GetRank() const { return rank_; }
    void SetSuit(int suit) { suit_ = suit; }
    int GetSuit() const { return suit_; }
    void SetHand(int id) { hand_ = id; }
    int GetHand() const { return hand_; }
    void SetLayer(int layer) { layer_ = layer; }
    int GetLayer() const { return layer_; }
    void SetUserWord(intptr_t word) { user_ = word; }
    intptr_t GetUserWord() const { return user_; }

    void SavePriority() { savedPriority_ = GetPriority(); }
    int GetSavedPriority() const { return savedPriority_; }
    void SavePosition() {
        savedX_ = GetX();
        savedY_ = GetY();
    }
    int GetSavedX() const { return savedX_; }
    int GetSavedY() const { return savedY_; }
    bool IsDragging() const { return dragging_ != 0; }

    ZevraCardCode GetCode() const { return ZevraCardCode::Of(rank_, suit_); }
    // Rank and suit from the code and the face picture from the player's
    // face set; the back picture and the view are left alone.
    void SetCode(ZevraCardCode code);

protected:
    CardDrag Drag() { return {*this, dragging_, grabX_, grabY_, savedX_, savedY_, savedPriority_}; }

    intptr_t user_ = 0;
    int32_t dragging_ = 0;
    int32_t savedX_ = 0, savedY_ = 0;
    int32_t savedPriority_ = 0;
    int32_t facePicture_ = 0;
    int32_t backPicture_ = 0;
    int32_t grabX_ = 0, grabY_ = 0;
    int32_t layer_ = 0;
    int32_t rank_ = 0;
    int32_t suit_ = 0;
    int32_t hand_ = -1;
    int32_t faceUp_ = 0;
};

// 1 when the two rectangles, each including its edges, share a point.
int RectsOverlap(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2, int bottom2);
