#pragma once
// The dialog that asks whether to sign out the people a game has no room for.
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class kelText;
class TooManyLoginsDialog;

// OK (0), Cancel (1) and Players (2).
class TMLButton : public kelButton {
public:
    TMLButton(TooManyLoginsDialog* dialog, int id) : dialog_(dialog), id_(id) {}
    void Click() override;
    int Id() const { return id_; }

private:
    TooManyLoginsDialog* dialog_;
    int id_;
};

class TooManyLoginsDialog : public kelDialogBox {
public:
    explicit TooManyLoginsDialog(int game);
    ~TooManyLoginsDialog() override;

    void Build();
    void Show();
    int GameNumber() const { return game_; }
    kelText* Message() const { return text_; }
    TMLButton* Button(int id) const { return id >= 0 && id < 3 ? buttons_[id] : nullptr; }
    // The answer of a button: closes the dialog, then acts.
    void Answer(int id);

private:
    int game_;
    kelText* text_ = nullptr;
    TMLButton* buttons_[3] = {};
};
