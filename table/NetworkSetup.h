#pragma once
// The "Network Game Setup" dialog of the four-seat games: the creator drags
// the people's names between the seat places, picks the computer players'
// skill and presses Start, which makes the game's seating move. Each game
// derives its own dialog, button and name classes from these and keeps its
// own choices.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "scene/kelText.h"

class kelButtonGroup;
class kelRadioButton;
class kelView;
class NetworkSetupDialog;

// What the open dialog and its names share: set afresh at every opening.
struct NetworkSetupChoices {
    int16_t skill = 3;
    int16_t positions[4] = {0, 1, 2, 3};
    int16_t startX = 0, startY = 0;
    int16_t grabX = 0, grabY = 0;
    int16_t target = -1;
    int16_t targetX = 0, targetY = 0;

    void Reset() { *this = NetworkSetupChoices(); }
};

class NetworkSetupButton : public kelButton {
public:
    explicit NetworkSetupButton(NetworkSetupDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    NetworkSetupDialog* dialog_;
};

// A person's name that can be dragged onto another seat's place.
class NetworkSetupText : public kelText {
public:
    NetworkSetupText(NetworkSetupDialog* dialog, int seat) : dialog_(dialog), seat_(static_cast<int16_t>(seat)) {}
    int HandleEvent(kelEvent* event) override;
    int Seat() const { return seat_; }
    bool Dragging() const { return dragging_ != 0; }

private:
    NetworkSetupDialog* dialog_;
    int16_t seat_;
    int32_t dragging_ = 0;
};

class NetworkSetupDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25002;
    static constexpr int kNameBox = 1038;
    static constexpr int kRadio = 25004;
    static constexpr int kStartView = 25009;

    explicit NetworkSetupDialog(NetworkSetupChoices* choices);
    ~NetworkSetupDialog() override;

    void Build();
    void Show();
    // The Start button: the seating move made from the choices.
    void Start();
    // The 52 data bytes of the seating move (Start's step 4): people in the
    // seats below the player count, the drawn computer characters with the
    // skill in the others, the positions, the next character to come in.
    static void MakeSeeding(const NetworkSetupChoices& choices, int playerCount, uint8_t data[52]);
    // Four distinct computer characters from RandomBelow(10).
    static void DrawCharacters(int out[4]);

    NetworkSetupChoices& Choices() { return *choices_; }
    NetworkSetupText* Name(int seat) const { return seat >= 0 && seat < 4 ? names_[seat] : nullptr; }
    kelView* Box(int seat) const { return seat >= 0 && seat < 4 ? boxes_[seat] : nullptr; }
    NetworkSetupButton* GetStartButton() const { return start_; }
    kelButtonGroup* GetSkillGroup() const { return group_; }

protected:
    // The choice under the seats: the computer players' skill, unless the
    // game offers one of its own (its caption, up to three labels with the
    // values 1, 2, 3, the value checked at opening, and the value Start
    // takes).
    virtual const char* ChoiceCaption();
    virtual int ChoiceCount() { return 3; }
    virtual const char* ChoiceLabel(int i);
    virtual int ChoiceChecked() { return choices_->skill; }
    virtual void Chosen(int value) { choices_->skill = static_cast<int16_t>(value >= 1 && value <= 3 ? value : 3); }
    // Whether the dialog offers the computer players' skill (else the
    // choices' skill is sent as it is).
    virtual bool OffersSkill() const { return true; }
    // The game's own parts: the seat's shown name and whether a person holds
    // it, and the seating move sent.
    virtual const char* SeatName(int seat) = 0;
    virtual bool SeatHoldsPerson(int seat) = 0;
    // The number of players the session counts.
    virtual int PlayerCount() = 0;
    virtual void SendSeeding(const uint8_t data[52]) = 0;

private:
    NetworkSetupChoices* choices_;
    kelText* hint_ = nullptr;
    kelText* skillCaption_ = nullptr;
    kelButtonGroup* group_ = nullptr;
    kelRadioButton* skills_[3] = {};
    NetworkSetupButton* start_ = nullptr;
    kelText* labels_[4] = {};
    kelView* boxes_[4] = {};
    NetworkSetupText* names_[4] = {};
};
