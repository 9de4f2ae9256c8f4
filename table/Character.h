#pragma once
// The seat characters: a face prop and a mouth prop (with an optional
// accessory) at the seat, a name plate under them, an invisible button over
// them that opens the player dialogs, and a voice. Computer characters take
// their data from their PLYR record and talk in lip sync (CharacterScript);
// a human shows a player picture or a composed face and only blinks.
#include <cstdint>

#include "scene/kelFeature.h"
#include "scene/kelScript.h"
#include "shell/UserRecord.h"
#include "table/CharacterRecord.h"

class BoardCharacterChanger;
class BoardRoom;
class CharacterFace;
class CharacterScript;
class Plaque;
class ResourceManager;
class kelSound;
class kelText;

// Kinds of occupant.
enum : int {
    KIND_HUMAN = 100,
    KIND_EMPTY = 101,
    KIND_RANDOM = 102,   // only as an argument: draw a computer character
};

// Flags of a seat.
enum : int {
    CHAR_BIG_PORTRAIT = 1,
    CHAR_NO_PLATE = 2,
    CHAR_ALT_VIEWS = 4,
};

constexpr int kMouthPriority = 110;
constexpr int kFacePriority = 111;

class Character : public kelObject {
public:
    Character();
    ~Character() override;
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    virtual void SetSeat(int seat) { seat_ = seat; }
    virtual void StopTalking() {}
    virtual bool IsTalking() { return false; }

    void SetName(const char* name);
    const char* GetName() const { return name_ ? name_ : ""; }
    int GetKind() const { return kind_; }
    int GetSeat() const { return seat_; }
    int GetSyncBase() const { return syncBase_; }
    int GetFaceView() const { return faceView_; }
    int GetMouthView() const { return mouthView_; }
    int GetBlinkGroup() const { return blinkGroup_; }
    kelProp* GetFaceProp() const { return face_; }
    kelProp* GetMouthProp() const { return mouth_; }
    kelSound* GetVoice() const { return voice_; }
    ResourceManager* GetResourceManager() const { return manager_; }

protected:
    // Shows the face and mouth views at the seat.
    void ShowViews(int x, int y);

    char* name_ = nullptr;
    int32_t kind_ = KIND_EMPTY;
    int32_t faceView_ = 0;
    int32_t mouthView_ = 0;
    int32_t bigHabitBase_ = 0;
    int32_t bigHabitCount_ = 0;
    int32_t blinkGroup_ = 0;
    int32_t blinkViews_[3] = {0, 0, 0};
    kelProp* mouth_ = nullptr;
    kelProp* face_ = nullptr;
    kelSound* voice_ = nullptr;
    int32_t seat_ = 0;
    int32_t syncBase_ = 0;
    ResourceManager* manager_ = nullptr;
};

class BoardCharacter : public Character {
public:
    static constexpr int kNameWidth = 16;   // 15 characters and the end
    static constexpr int kFaceNameWidth = 26;
    static constexpr int kLeftPan = 10922;
    static constexpr int kCentrePan = 32768;
    static constexpr int kRightPan = 54612;
    static constexpr int kGestureFaceA = 1047;
    static constexpr int kGestureFaceB = 1048;

    // A seat as the game rooms make it: a human when a network name is given
    // or a signed-in player has no character yet, else empty in a game one
    // person plays alone, else a computer character.
    BoardCharacter(int x, int y, int flags, const char* netName);
    BoardCharacter(int x, int y, int seat, int kind, int flags, int changeable, const char* netName);
    ~BoardCharacter() override;

    void SetSeat(int) override {}
    void StopTalking() override;
    bool IsTalking() override;

    // ---- occupant ----
    void SetKind(int kind, int keepName);
    int PickRandomCharacter();
    void LoadCharacterData(int kind);
    void SetCustomFace(const char* faceName);
    void SetPicture(int picture);
    // The picture number alone (nothing is shown).
    void SetPictureNumber(int picture) { picture_ = static_cast<uint8_t>(picture); }
    void AllowChange();
    void RestoreFromSave(int seat, int show);

    // ---- display ----
    void Show();
    void Hide(int withPlaque);
    void SetPosition(int x, int y);
    void SetHighlight(int on);
    void UseMainViews() { flags_ &= ~CHAR_ALT_VIEWS; }
    void UseAltViews() { flags_ |= CHAR_ALT_VIEWS; }
    bool UsesMainViews() const { return (flags_ & CHAR_ALT_VIEWS) == 0; }
    int AnchorX();
    int AnchorY();

    // ---- queries ----
    bool IsHuman() const { return kind_ == KIND_HUMAN; }
    bool IsComputer() const { return kind_ >= 0 && kind_ <= 9; }
    bool IsEmpty() const { return kind_ == KIND_EMPTY; }
    bool IsSignedInUser() const;
    // Copies the occupant's name (16 bytes).
    void CopyName(char* buffer) const;
    const char* GetOccupantName() const { return occupant_; }
    void SetOccupantName(const char* name);
    int GetFlags() const { return flags_; }
    int GetX() const { return seatX_; }
    int GetY() const { return seatY_; }
    int GetPicture() const { return picture_; }
    const char* GetFaceName() const { return faceName_; }
    Plaque* GetPlaque() const { return plaque_; }
    int GetPlaqueView() const;
    int GetSkill() const;
    BoardCharacterChanger* GetChanger() const { return changer_; }
    int GetAccessoryView() const { return accessoryView_; }
    kelProp* GetAccessoryProp() const { return accessory_; }
    CharacterFace* GetCustomFace() const { return customFace_; }
    int GetViewSet() const;
    int GetBlinkView() const { return blinkViews_[GetViewSet()]; }
    int GetHabitCount() const { return habitCount_; }
    int GetHabitView(int i) const;
    int GetHabitGroup(int i) const;
    int GetBigHabitBase() const { return bigHabitBase_; }
    int GetBigHabitCount() const { return bigHabitCount_; }
    int GetAccessoryX() const { return accessoryX_; }
    int GetAccessoryY() const { return accessoryY_; }
    CharacterScript* GetScript() const;

    // ---- the human's settings block ----
    int LoadGameBlock();
    uint8_t* GameBlock();
    void SaveGameBlock();
    // The character's own copy of the block.
    uint8_t* OwnGameBlock() { return block_; }

    // ---- speech ----
    void DoLipSyncComplete(int gameSituation, int genericSituation, double chanceGeneric, double importance,
                           kelScript* caller, int minTicks);
    void Say(int situation, kelScript* caller);
    void PickLine(int group, int count, kelScript* caller);
    void SayLine(int situation, int index, kelScript* caller);
    int CountLines(int situation);
    int ReactFriendOrRival(int situation, kelScript* caller, int minTicks);
    int ReactToHomeRoom(int situation, kelScript* caller, int minTicks);
    void StopSpeech();
    bool IsLineUsed(int offset) const;

    BoardRoom* GetRoom() const { return room_; }

protected:
    void Setup(int x, int y, int seat, int kind, int flags, int changeable, const char* netName);
    void ClearData();
    void TakeSignedInPlayer();
    void PlaceMouth();
    void PlaceAccessory();
    void MarkLine(int offset, uint8_t used);
    void EnterRoomList();
    void LeaveRoomList();

    char occupant_[kNameWidth] = {};
    uint8_t picture_ = kNoPicture;
    uint8_t block_[kGameBlockSize] = {};
    char faceName_[kFaceNameWidth] = {};
    CharacterFace* customFace_ = nullptr;
    int32_t habitCount_ = 0;
    int32_t habitMain_[kMaxHabits] = {};
    int32_t habitAlternate_[kMaxHabits] = {};
    int32_t habitGroups_[kMaxHabits] = {};
    kelProp* accessory_ = nullptr;
    int32_t accessoryView_ = 0;
    int32_t seatX_ = 0, seatY_ = 0;
    int32_t mouthX_ = 0, mouthY_ = 0;
    int32_t flags_ = 0;
    BoardCharacterChanger* changer_ = nullptr;
    Plaque* plaque_ = nullptr;
    int32_t accessoryX_ = 0, accessoryY_ = 0;
    uint8_t usedLines_[2000] = {};
    BoardRoom* room_ = nullptr;
    bool changeable_ = false;
};

// The name plate under a seat.
class Plaque : public kelView {
public:
    explicit Plaque(BoardCharacter* character);
    ~Plaque() override;

    int HandleEvent(kelEvent*) override { return 0; }
    void Hide() override;
    void Show() override;
    // The plate goes under a face whose top-left is (x, y); GetX and GetY
    // answer that seat position, so the view can re-place itself.
    void SetPosition(int x, int y) override;
    int GetX() override { return anchorX_ - kOffsetX; }
    int GetY() override { return anchorY_ - kOffsetY; }
    // Top-left of the plate itself.
    int PlateX() const { return anchorX_; }
    int PlateY() const { return anchorY_; }
    void SetHighlight(int on);
    void SetName(const char* text);
    kelText* GetText() const { return text_; }
    // The plate picture for a highlight state in the current room and home.
    static int HighlightPicture(int on);

private:
    static constexpr int kOffsetX = 1, kOffsetY = 84;
    // A name too wide for the plate takes the narrow face of the same size.
    static constexpr int kNameFont = 4, kNarrowNameFont = 13;

    [[maybe_unused]] BoardCharacter* character_ = nullptr;   // the plate's character
    kelText* text_ = nullptr;
};

// The face script of a computer character: idle blinks and habits, and the
// states 30 to 33 in which a line is spoken.
class CharacterScript : public kelScript {
public:
    enum : int {
        IDLE = 0,
        REST = 1,
        HABIT = 10,
        HABIT_REST = 11,
        LEAD_IN = 30,
        SPEAK = 31,
        LEAD_OUT = 32,
        DONE = 33,
    };

    explicit CharacterScript(BoardCharacter* character);
    void SetState(int state) override;

    // What the next speech plays.
    void Prepare(int group, kelScript* caller, int minTicks, uint32_t startTick);
    void SetLine(int line) { line_ = line; }
    int GetGroup() const { return group_; }
    int GetLine() const { return line_; }
    kelScript* GetSpeechCaller() const { return caller_.Get(); }
    int GetMinTicks() const { return minTicks_; }

private:
    void RestFace();
    void StartHabit();

    BoardCharacter* character_;
    int32_t group_ = 0;
    int32_t line_ = 0;
    kelScriptRef caller_;
    int32_t minTicks_ = 0;
    uint32_t startTick_ = 0;
    char gesture_ = 0;
};

// The blinks of a human's picture on its mouth prop.
class ShadowBlinkScript : public kelScript {
public:
    ShadowBlinkScript(BoardCharacter* character, int group);
    void SetState(int state) override;
    int GetGroup() const { return group_; }

private:
    BoardCharacter* character_;
    int32_t group_;
};

// The blink group of a standard player picture 0..14 (0 for none).
int PictureBlinkGroup(int picture);
