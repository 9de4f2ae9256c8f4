#pragma once
// The bridge dialogs: the bidding box, the auction (in play and for
// review), the contract box of the play and the rubber score sheet. Each is
// made once by the game, built after its picture is set, and shown again
// and again; each reads what it shows from the game's deal history. The
// controls are features of the dialog's plane, which deletes them.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"

class kelText;
class kelView;

class BridgeCallDialog;

class BridgeCallButton : public kelButton {
public:
    BridgeCallButton(int code, BridgeCallDialog* dialog) : code_(int16_t(code)), dialog_(dialog) {}
    int HandleEvent(kelEvent* event) override;
    void Click() override;
    int Code() const { return code_; }

private:
    int16_t code_;
    BridgeCallDialog* dialog_;
    int modifiers_ = 0;
};

// The bidding box: PASS, DOUBLE or REDOUBLE in one place, the 35 bids with
// their suit symbols, and the score lines of the side to call.
class BridgeCallDialog : public kelDialogBox {
public:
    static constexpr int kCalls = 38;
    static constexpr int kSymbols = 28;
    static constexpr int kBidButton = 27639;

    BridgeCallDialog(int unused, bool modal) : kelDialogBox(unused, modal) {}
    ~BridgeCallDialog() override;

    void Build();
    // Fills the lines, enables the legal calls and shows the box.
    void ShowBox();
    // A click on the call of the code (Ctrl and Shift held: the debug
    // toggle as well).
    void Called(int code, bool ctrlShift);
    // The enabled button of a code clicked as the person would.
    void ClickCall(int code);
    BridgeCallButton* Button(int code) const { return code >= 0 && code < kCalls ? buttons_[code] : nullptr; }
    kelView* Symbol(int k) const { return k >= 0 && k < kSymbols ? symbols_[k] : nullptr; }
    const char* LabelText(int line) const;
    const char* ValueText(int line) const;

private:
    BridgeCallButton* buttons_[kCalls] = {};
    kelView* symbols_[kSymbols] = {};
    kelText* labels_[3] = {};
    kelText* values_[3] = {};
};

class BridgeAuctionDialog;

class BridgeAuctionOkayButton : public kelButton {
public:
    explicit BridgeAuctionOkayButton(BridgeAuctionDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    BridgeAuctionDialog* dialog_;
};

// The calls of the current deal in four columns (West, North, East, South)
// with a question mark where the next call goes. The in-game form shows its
// last five rows; the review form (modal, with OK) its first seven.
class BridgeAuctionDialog : public kelDialogBox {
public:
    static constexpr int kMaxRows = 7;

    BridgeAuctionDialog(int unused, bool modal);
    ~BridgeAuctionDialog() override;

    void Build();
    // Refreshes from the current auction and shows the dialog.
    void Refresh();
    int Rows() const { return rows_; }
    kelText* CallText(int row, int column) const { return calls_[row][column]; }
    kelView* SuitView(int row, int column) const { return suits_[row][column]; }
    kelText* DebugText() const { return debug_; }

private:
    int rows_;
    bool scrolls_;
    bool hasOk_;
    kelText* headers_[4] = {};
    kelText* calls_[kMaxRows][4] = {};
    kelView* suits_[kMaxRows][4] = {};
    kelText* debug_ = nullptr;
    BridgeAuctionOkayButton* ok_ = nullptr;
};

// "Contract": the contract with its doubling and declarer, and the tricks
// of the declaring side ("MADE") and of the defenders ("LOST").
class BridgePlaySummaryDialog : public kelDialogBox {
public:
    BridgePlaySummaryDialog(int unused, bool modal) : kelDialogBox(unused, modal) {}
    ~BridgePlaySummaryDialog() override;

    void Build();
    void ShowSummary();
    void Refresh();
    const char* ContractText() const;
    const char* DoublingText() const;
    const char* MadeText() const;
    const char* LostText() const;
    kelView* Symbol() const { return symbol_; }
    kelText* DebugText() const { return debug_; }

private:
    kelText* contract_ = nullptr;
    kelText* doubling_ = nullptr;
    kelView* symbol_ = nullptr;
    kelText* madeLabel_ = nullptr;
    kelText* lostLabel_ = nullptr;
    kelText* made_ = nullptr;
    kelText* lost_ = nullptr;
    kelText* debug_ = nullptr;
    bool symbolShown_ = true;
};

class BridgeRubberScoreDialog;

class BridgeRubberScoreOkayButton : public kelButton {
public:
    explicit BridgeRubberScoreOkayButton(BridgeRubberScoreDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    BridgeRubberScoreDialog* dialog_;
};

// The rubber's score in "We" and "They" columns: the last deal's items
// above the line, the trick scores of each game (each deal in four-deal
// scoring) and the running totals; a finished rubber names its winner.
class BridgeRubberScoreDialog : public kelDialogBox {
public:
    static constexpr int kRows = 11;
    static constexpr int kMarker = 2288;

    BridgeRubberScoreDialog(int unused, bool modal) : kelDialogBox(unused, modal) {}
    ~BridgeRubberScoreDialog() override;

    void Build();
    // The in-game sheet (OK lets the game go on) or the viewing sheet.
    void ShowSheet(bool continueOnOk);
    // (Not the plane's per-tick Update.)
    void UpdateSheet();
    // OK: hides the sheet; the in-game sheet also clears the hands, hides
    // the contract box and lets the room's script go on.
    void Close();
    bool Continues() const { return continueOnOk_; }
    const char* TitleText() const { return title_; }
    const char* Label(int row) const;
    const char* WeValue(int row) const;
    const char* TheyValue(int row) const;
    bool MarkerShown() const { return markerShown_; }
    kelView* Marker() const { return marker_; }
    kelText* WeHeader() const { return we_; }
    kelText* TheyHeader() const { return they_; }
    bool FourDealForm() const;
    // The sheet's lines to the scenario log.
    void LogLines() const;

private:
    void SetRow(int row, const char* label, int we, int they);
    void SetRowText(int row, const char* label, const char* we, const char* they);

    BridgeRubberScoreOkayButton* ok_ = nullptr;
    kelText* we_ = nullptr;
    kelText* they_ = nullptr;
    kelText* labels_[kRows] = {};
    kelText* weValues_[kRows] = {};
    kelText* theyValues_[kRows] = {};
    kelView* marker_ = nullptr;
    bool markerShown_ = false;
    bool continueOnOk_ = false;
    char title_[64] = "Rubber Score";
};
