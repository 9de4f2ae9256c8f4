// Layout, input and drawing of the menu bar and its popups.
#include "os/sdl/MenuView.h"

#include <cctype>

namespace os::sdl {
namespace {

// The look of a classic desktop menu.
constexpr uint32_t kFace = 0xFFD4D0C8;
constexpr uint32_t kLight = 0xFFFFFFFF;
constexpr uint32_t kShadow = 0xFF808080;
constexpr uint32_t kDark = 0xFF404040;
constexpr uint32_t kText = 0xFF000000;
constexpr uint32_t kHighlight = 0xFF0A246A;
constexpr uint32_t kHighlightText = 0xFFFFFFFF;

constexpr int kBarHeight = 20;
constexpr int kBarPad = 7;        // each side of a bar item's text
constexpr int kItemHeight = 20;
constexpr int kSeparatorHeight = 9;
// Items start this far in from the popup's edge, which leaves room for the two-pixel raised frame.
constexpr int kBorder = 3;
constexpr int kCheckWidth = 20;   // left of the label: the check mark
constexpr int kArrowWidth = 20;   // right of the accelerator: the popup arrow
constexpr int kAccelGap = 24;
constexpr int kColumnGap = 6;
// The smallest column width, check and arrow margins included, so a label narrower than 50 pixels
// without an accelerator still gets 90.
constexpr int kMinColumn = 90;

// Grayed items count as selectable: the highlight may rest on them, and Activate turns them down
// later.
bool Selectable(const MenuItem& item) { return !(item.flags & MF_SEPARATOR); }
bool Grayed(const MenuItem& item) { return (item.flags & (MF_GRAYED | MF_DISABLED)) != 0; }

// Applied to the letters in labels and to the keys typed, so the two compare without regard to
// case. Only ASCII letters change.
int LowerMnemonic(int ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 'a';
    return ch;
}

}  // namespace

// Splits a raw item text at the first tab and takes out the '&' marks. "E&xit\tAlt+F4" gives the
// text "Exit", the mnemonic 'x' at byte 1 and the accelerator "Alt+F4".
MenuLabel ParseMenuLabel(const std::string& raw) {
    MenuLabel label;
    std::string body = raw;
    size_t tab = raw.find('\t');
    if (tab != std::string::npos) {
        body = raw.substr(0, tab);
        label.accelerator = raw.substr(tab + 1);
    }
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '&' && i + 1 < body.size()) {
            ++i;
            // A doubled "&&" puts one '&' in the text and marks nothing. After the first mnemonic,
            // further marks are only removed.
            if (body[i] != '&' && label.mnemonicAt < 0) {
                label.mnemonicAt = static_cast<int>(label.text.size());
                label.mnemonic = LowerMnemonic(static_cast<unsigned char>(body[i]));
            }
        } else if (body[i] == '&') {
            continue;   // a lone '&' at the end
        }
        label.text += body[i];
    }
    return label;
}

// Without a loaded font the height is 0, and through Usable that switches the whole menu off.
int MenuView::BarHeight() const { return font_ && font_->Loaded() ? kBarHeight : 0; }

void MenuView::SetArea(int width, int height) {
    // Leaving early on an unchanged size keeps an open menu open when the same size is reported
    // again.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // Popups were placed to fit the old size, so they are closed and not moved.
    Close();
    LayoutBar();
    redraw_ = true;
}

bool MenuView::Usable() const { return BarHeight() > 0 && MenuIsLive(GetMenu()); }

void MenuView::Close() {
    // Asks for a redraw only when something was showing, because Validate may call this on every
    // event.
    if (mode_ != Mode::Closed || !levels_.empty()) redraw_ = true;
    mode_ = Mode::Closed;
    levels_.clear();
    barHot_ = -1;
}

// Keeps the view in step with the tree; false when there is no bar to use.
bool MenuView::Validate() {
    if (!Usable()) {
        Close();
        // The pointer and the rectangles go together, so nothing later reads a tree that is no
        // longer live.
        bar_ = nullptr;
        barItems_.clear();
        return false;
    }
    // bar_ is followed only when it equals the current menu, which Usable has just found live. A
    // changed item count means the rectangles no longer match the items.
    if (GetMenu() != bar_ || barItems_.size() != bar_->items.size()) {
        Close();
        LayoutBar();
    }
    // An inert bar is tested last so that its layout stays valid: Draw still shows it, while input
    // is refused.
    if (MenuIsInert()) {
        Close();
        return false;
    }
    return true;
}

// Measures the labels and sets the items side by side from x = 2. With a label 22 pixels wide the
// first item is 22 + 14 = 36 wide and the next starts at 38.
void MenuView::LayoutBar() {
    bar_ = Usable() ? GetMenu() : nullptr;
    barItems_.clear();
    if (!bar_) return;
    int x = 2;
    for (const MenuItem& item : bar_->items) {
        int w = font_->Measure(ParseMenuLabel(item.text).text) + 2 * kBarPad;
        barItems_.push_back({x, 0, w, kBarHeight});
        x += w;
    }
    redraw_ = true;
}

// Measures a popup and places its items relative to its own top left corner. OpenBar and OpenSub
// choose the position and then shift everything into window coordinates.
MenuView::Level MenuView::LayoutPopup(Menu menu) const {
    Level level;
    level.menu = menu;
    const auto& items = menu->items;
    level.items.resize(items.size());
    level.accelRight.resize(items.size());
    // Columns start at items that carry a break.
    std::vector<size_t> starts{0};
    for (size_t i = 1; i < items.size(); ++i)
        if (items[i].flags & (MF_MENUBREAK | MF_MENUBARBREAK)) starts.push_back(i);
    // The closing entry lets each column run from one start to the next: six items with a break at
    // item 3 give 0, 3, 6, so items 0 to 2 and 3 to 5.
    starts.push_back(items.size());
    int x = kBorder, tallest = 0;
    for (size_t c = 0; c + 1 < starts.size(); ++c) {
        size_t from = starts[c], to = starts[c + 1];
        // Only a bar break gets a gap with a line; columns after a plain break touch. The line is
        // two pixels wide and sits in the middle of the six-pixel gap.
        if (c > 0 && from < items.size() && (items[from].flags & MF_MENUBARBREAK)) {
            level.columnLines.push_back(x + kColumnGap / 2 - 1);
            x += kColumnGap;
        }
        int labelW = 0, accelW = 0;
        for (size_t i = from; i < to; ++i) {
            MenuLabel label = ParseMenuLabel(items[i].text);
            int lw = font_->Measure(label.text), aw = font_->Measure(label.accelerator);
            if (lw > labelW) labelW = lw;
            if (aw > accelW) accelW = aw;
        }
        // A label of 60 and an accelerator of 30 give 20 + 60 + 24 + 30 + 20 = 154. All items in a
        // column share this width, so their highlights line up.
        int columnW = kCheckWidth + labelW + (accelW ? kAccelGap + accelW : 0) + kArrowWidth;
        if (columnW < kMinColumn) columnW = kMinColumn;
        int y = kBorder;
        for (size_t i = from; i < to; ++i) {
            int h = (items[i].flags & MF_SEPARATOR) ? kSeparatorHeight : kItemHeight;
            level.items[i] = {x, y, columnW, h};
            level.accelRight[i] = x + columnW - kArrowWidth;
            y += h;
        }
        if (y > tallest) tallest = y;
        x += columnW;
    }
    level.w = x + kBorder;
    // A popup without items leaves tallest at kBorder and gets a height of 10, enough for the
    // frame to be drawn.
    level.h = (tallest > kBorder ? tallest : kBorder + 4) + kBorder;
    return level;
}

namespace {
void Place(std::vector<int>* lines, int dx) {
    for (int& v : *lines) v += dx;
}
}  // namespace

void MenuView::OpenBar(int index, bool highlightFirst) {
    if (index < 0 || index >= static_cast<int>(barItems_.size())) return;
    // The old chain is dropped first, so at most one bar item has popups open.
    levels_.clear();
    barHot_ = index;
    redraw_ = true;
    Menu popup = bar_->items[index].popup;
    if (!popup) {   // a command on the bar itself
        // There is nothing to drop down, so the item is only highlighted; MouseUp or Return
        // chooses it.
        mode_ = Mode::BarFocus;
        return;
    }
    Level level = LayoutPopup(popup);
    int x = barItems_[index].x, y = kBarHeight;
    // Slides the popup left until it fits: 154 wide at x = 550 in a 640-pixel window moves to 486.
    // The next test wins for a popup wider than the window, which then starts at 0.
    if (x + level.w > width_) x = width_ - level.w;
    if (x < 0) x = 0;
    for (Rect& r : level.items) {
        r.x += x;
        r.y += y;
    }
    for (int& a : level.accelRight) a += x;
    Place(&level.columnLines, x);
    level.x = x;
    level.y = y;
    // Opening by key highlights the first item so that Return has a target; opening by mouse
    // leaves the highlight to the pointer.
    level.hot = highlightFirst ? FirstSelectable(popup) : -1;
    levels_.push_back(level);
    mode_ = Mode::Open;
}

void MenuView::OpenSub(int levelIndex, int item, bool highlightFirst) {
    // Closes whatever was open below this level. levelIndex must name an open level, or this would
    // add empty ones.
    levels_.resize(static_cast<size_t>(levelIndex) + 1);
    Level& parent = levels_[levelIndex];
    parent.hot = item;
    redraw_ = true;
    Menu popup = parent.menu->items[item].popup;
    if (!popup) return;
    Level level = LayoutPopup(popup);
    const Rect& at = parent.items[item];
    // The submenu overlaps its parent by the border, and starts a border higher so that its first
    // item lines up with the item it belongs to.
    int x = parent.x + parent.w - kBorder, y = at.y - kBorder;
    // Without room on the right it opens on the parent's left side. Near the bottom it slides up,
    // and the top left corner is kept in view last.
    if (x + level.w > width_) x = parent.x - level.w + kBorder;
    if (x < 0) x = 0;
    if (y + level.h > height_) y = height_ - level.h;
    if (y < 0) y = 0;
    for (Rect& r : level.items) {
        r.x += x;
        r.y += y;
    }
    for (int& a : level.accelRight) a += x;
    Place(&level.columnLines, x);
    level.x = x;
    level.y = y;
    level.hot = highlightFirst ? FirstSelectable(popup) : -1;
    // Adding a level may move the others in memory, so parent and at must not be used after this.
    levels_.push_back(level);
}

int MenuView::FirstSelectable(Menu menu) const {
    for (size_t i = 0; i < menu->items.size(); ++i)
        if (Selectable(menu->items[i])) return static_cast<int>(i);
    return -1;
}

void MenuView::Activate(int levelIndex, int item) {
    // An item of -1 arrives when Return is pressed with nothing highlighted.
    if (levelIndex < 0 || item < 0) return;
    const MenuItem& it = levels_[levelIndex].menu->items[item];
    if (!Selectable(it)) return;
    if (it.popup) {
        OpenSub(levelIndex, item, true);
        return;
    }
    if (Grayed(it)) return;
    uint32_t id = it.id;
    // The menu closes before the command goes out, and from here on only the copied id is used.
    Close();
    ChooseCommand(id);
}

void MenuView::MoveHot(int step) {
    Level& level = levels_.back();
    int n = static_cast<int>(level.menu->items.size());
    if (n == 0) return;
    // With no highlight, the start lies just outside the list, so down reaches the first item and
    // up the last.
    int at = level.hot < 0 ? (step > 0 ? -1 : n) : level.hot;
    for (int k = 0; k < n; ++k) {
        // Adding n keeps the sum from going negative: up from item 0 of 4 gives (0 - 1 + 4) % 4 =
        // 3. A popup of separators alone ends the loop with the highlight unchanged.
        at = (at + step + n) % n;
        if (Selectable(level.menu->items[at])) {
            level.hot = at;
            redraw_ = true;
            return;
        }
    }
}

void MenuView::HitPopup(int x, int y, int* level, int* item) const {
    *level = *item = -1;
    // Searches from the deepest level up, because a submenu is drawn over its parent and must win
    // where they overlap. On the frame, level is set but item stays -1.
    for (int k = static_cast<int>(levels_.size()) - 1; k >= 0; --k) {
        if (!levels_[k].Contains(x, y)) continue;
        *level = k;
        for (size_t i = 0; i < levels_[k].items.size(); ++i)
            if (levels_[k].items[i].Contains(x, y)) *item = static_cast<int>(i);
        return;
    }
}

int MenuView::HitBarItem(int x, int y) const {
    for (size_t i = 0; i < barItems_.size(); ++i)
        if (barItems_[i].Contains(x, y)) return static_cast<int>(i);
    return -1;
}

// The strip counts over its full width, also to the right of the last item, where HitBarItem finds
// nothing.
bool MenuView::HitsBar(int x, int y) const { return BarHeight() > 0 && y >= 0 && y < kBarHeight && x >= 0 && x < width_; }

bool MenuView::MouseMove(int x, int y) {
    // The mouse handlers return true when the menu has taken the event. The strip keeps its clicks
    // even while the bar is inert.
    if (!Validate()) return HitsBar(x, y);
    if (mode_ != Mode::Open) return HitsBar(x, y);
    int bar = HitBarItem(x, y);
    if (bar >= 0) {
        // With a popup open, sliding along the bar opens the neighbours. Staying on the same item
        // must not reopen it, as that would close its submenus.
        if (bar != barHot_) OpenBar(bar, false);
        return true;
    }
    int level, item;
    HitPopup(x, y, &level, &item);
    if (level < 0) return false;
    Level& l = levels_[level];
    if (item >= 0 && Selectable(l.menu->items[item])) {
        if (l.menu->items[item].popup) {
            // Opening the same submenu again on each movement would throw away its highlight and
            // the levels below it.
            bool alreadyOpen = static_cast<int>(levels_.size()) > level + 1 && levels_[level + 1].menu == l.menu->items[item].popup;
            if (!alreadyOpen) OpenSub(level, item, false);
        } else if (l.hot != item || static_cast<int>(levels_.size()) > level + 1) {
            // Moving onto a plain command closes the submenus that were open beyond this level.
            levels_.resize(static_cast<size_t>(level) + 1);
            levels_[level].hot = item;
            redraw_ = true;
        }
    }
    return true;
}

bool MenuView::MouseDown(int x, int y) {
    if (!Validate()) return HitsBar(x, y);
    int bar = HitBarItem(x, y);
    if (bar >= 0) {
        // A second press on an open title closes it.
        if (mode_ == Mode::Open && barHot_ == bar) Close();
        else OpenBar(bar, false);
        return true;
    }
    int level, item;
    HitPopup(x, y, &level, &item);
    // A press inside a popup is only swallowed; MouseUp does the choosing. This way both separate
    // clicks and a drag from the title to an item work.
    if (level >= 0) return true;
    if (HitsBar(x, y)) {
        Close();
        return true;
    }
    if (Active()) {
        Close();   // the click that closes the menu goes nowhere else
        return true;
    }
    return false;
}

bool MenuView::MouseUp(int x, int y) {
    if (!Validate()) return HitsBar(x, y);
    int bar = HitBarItem(x, y);
    if (bar >= 0) {
        // A command standing on the bar itself is chosen on release.
        if (mode_ == Mode::BarFocus && bar == barHot_ && !bar_->items[bar].popup && !Grayed(bar_->items[bar])) {
            uint32_t id = bar_->items[bar].id;
            Close();
            ChooseCommand(id);
        }
        return true;
    }
    int level, item;
    HitPopup(x, y, &level, &item);
    if (level >= 0) {
        if (item >= 0) Activate(level, item);
        return true;
    }
    return HitsBar(x, y) || Active();
}

void MenuView::FocusBar() {
    // An empty bar is refused because barHot_ must name an existing item in every mode but Closed.
    if (!Validate() || barItems_.empty()) return;
    mode_ = Mode::BarFocus;
    levels_.clear();
    barHot_ = 0;
    redraw_ = true;
}

bool MenuView::OpenByMnemonic(int ch) {
    if (!Validate()) return false;
    ch = LowerMnemonic(ch);
    for (size_t i = 0; i < bar_->items.size(); ++i) {
        // The first item with the letter wins. False tells the caller that no item took the key.
        if (ParseMenuLabel(bar_->items[i].text).mnemonic == ch) {
            OpenBar(static_cast<int>(i), true);
            return true;
        }
    }
    return false;
}

void MenuView::Key(int vk) {
    // Past this test there is at least one bar item and barHot_ is in range, so the divisions by
    // count and the lookups below hold. In Open mode levels_ is never empty.
    if (!Validate() || mode_ == Mode::Closed) return;
    int count = static_cast<int>(barItems_.size());
    int deepest = static_cast<int>(levels_.size()) - 1;
    switch (vk) {
        case VK_ESCAPE:
            // Escape goes back one step at a time: submenu, first popup, focus on the bar, closed.
            if (mode_ == Mode::Open && levels_.size() > 1) {
                levels_.pop_back();
                redraw_ = true;
            } else if (mode_ == Mode::Open) {
                levels_.clear();
                mode_ = Mode::BarFocus;
                redraw_ = true;
            } else {
                Close();
            }
            return;
        case VK_MENU:
        case VK_F10:
            Close();
            return;
        case VK_LEFT:
            if (mode_ == Mode::Open && levels_.size() > 1) {
                levels_.pop_back();
                redraw_ = true;
            } else if (mode_ == Mode::Open) {
                // Adding count before the remainder wraps to the end: from item 0 of 3, (0 - 1 +
                // 3) % 3 = 2.
                OpenBar((barHot_ - 1 + count) % count, true);
            } else {
                barHot_ = (barHot_ - 1 + count) % count;
                redraw_ = true;
            }
            return;
        case VK_RIGHT:
            if (mode_ == Mode::Open) {
                const Level& l = levels_.back();
                // Right enters the highlighted submenu; otherwise it moves to the next title, from
                // whatever depth.
                if (l.hot >= 0 && l.menu->items[l.hot].popup) OpenSub(deepest, l.hot, true);
                else OpenBar((barHot_ + 1) % count, true);
            } else {
                barHot_ = (barHot_ + 1) % count;
                redraw_ = true;
            }
            return;
        case VK_UP:
        case VK_DOWN:
            if (mode_ == Mode::Open) MoveHot(vk == VK_DOWN ? 1 : -1);
            else OpenBar(barHot_, true);
            return;
        case VK_RETURN:
        case VK_SPACE:
            if (vk == VK_SPACE) return;
            if (mode_ == Mode::Open) {
                Activate(deepest, levels_.back().hot);
            } else if (bar_->items[barHot_].popup) {
                OpenBar(barHot_, true);
            } else if (!Grayed(bar_->items[barHot_])) {
                uint32_t id = bar_->items[barHot_].id;
                Close();
                ChooseCommand(id);
            }
            return;
        default: break;
    }
    // Virtual-key codes of letters and digits equal their ASCII capitals and digits, so they can
    // be compared with mnemonics once lowered.
    bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
    if (!letter) return;
    int ch = LowerMnemonic(vk);
    if (mode_ == Mode::BarFocus) {
        OpenByMnemonic(ch);
        return;
    }
    // In a popup: one match acts, several move the highlight among them.
    Level& l = levels_.back();
    std::vector<int> matches;
    for (size_t i = 0; i < l.menu->items.size(); ++i)
        if (Selectable(l.menu->items[i]) && ParseMenuLabel(l.menu->items[i].text).mnemonic == ch)
            matches.push_back(static_cast<int>(i));
    if (matches.size() == 1) {
        Activate(deepest, matches[0]);
    } else if (!matches.empty()) {
        // Takes the first match after the highlight, or the first of all when none follows. With
        // matches at 1 and 4, repeated presses go 1, 4, 1.
        int next = matches[0];
        for (int m : matches)
            if (m > l.hot) {
                next = m;
                break;
            }
        l.hot = next;
        redraw_ = true;
    }
}

// Brings the view back in step after the tree has changed, keeping the open popups as far as they
// still exist.
void MenuView::Changed() {
    redraw_ = true;
    if (!Usable()) {
        Close();
        bar_ = nullptr;
        barItems_.clear();
        return;
    }
    if (GetMenu() != bar_) {
        Close();
        LayoutBar();
        return;
    }
    // Even for the same bar the texts may differ, so the widths are measured again.
    LayoutBar();
    if (barHot_ >= static_cast<int>(barItems_.size())) {
        Close();
        return;
    }
    if (mode_ != Mode::Open) return;
    // Lay the open chain out again; it ends where an item no longer leads on.
    std::vector<int> hots;
    // OpenBar clears the levels, so the highlights are saved first. Only indices are kept; the
    // menus are looked up afresh from the bar down.
    for (const Level& l : levels_) hots.push_back(l.hot);
    size_t keep = levels_.size();
    OpenBar(barHot_, false);
    // The bar item may have lost its popup, in which case there is no chain to rebuild.
    if (mode_ != Mode::Open) return;
    for (size_t k = 0; k < keep; ++k) {
        // Fetched anew on each pass, since OpenSub may move the levels. Level k exists because the
        // pass before opened it.
        Level& l = levels_[k];
        int hot = hots[k];
        if (hot < 0 || hot >= static_cast<int>(l.menu->items.size())) break;
        l.hot = hot;
        if (k + 1 < keep) {
            if (!l.menu->items[hot].popup) break;
            OpenSub(static_cast<int>(k), hot, false);
        }
    }
}

bool MenuView::TakeRedraw() {
    // Reading clears the request, so each one is reported once, and the caller that gets true has
    // to do the drawing.
    bool r = redraw_;
    redraw_ = false;
    return r;
}

// Gives a point in window coordinates inside an item of an open popup. On false, x and y are left
// as they were.
bool MenuView::ItemCentre(int level, int item, int* x, int* y) const {
    if (level < 0 || level >= static_cast<int>(levels_.size())) return false;
    const Level& l = levels_[level];
    if (item < 0 || item >= static_cast<int>(l.items.size())) return false;
    *x = l.items[item].x + l.items[item].w / 2;
    *y = l.items[item].y + l.items[item].h / 2;
    return true;
}

bool MenuView::BarItemCentre(int item, int* x, int* y) const {
    if (item < 0 || item >= static_cast<int>(barItems_.size())) return false;
    *x = barItems_[item].x + barItems_[item].w / 2;
    *y = barItems_[item].y + barItems_[item].h / 2;
    return true;
}

void MenuView::DrawLabel(Canvas* canvas, int x, int baseline, const std::string& raw, uint32_t color,
                         bool underline) {
    MenuLabel label = ParseMenuLabel(raw);
    font_->Draw(canvas, x, baseline, label.text, color);
    if (underline && label.mnemonicAt >= 0) {
        // Glyph advances simply add up, so the width of the text before the letter is where the
        // letter was drawn. For "Exit" with the mark at byte 1, the line runs from the width of
        // "E" to that of "Ex".
        int from = x + font_->Measure(label.text.substr(0, static_cast<size_t>(label.mnemonicAt)));
        size_t next = static_cast<size_t>(label.mnemonicAt);
        // Steps over a whole character, so a mnemonic of several bytes is not cut in the middle.
        NextCodepoint(label.text, &next);
        int to = x + font_->Measure(label.text.substr(0, next));
        canvas->HLine(from, to - 1, baseline + 2, color);
    }
}

void MenuView::Draw(Canvas* canvas) {
    if (!Usable()) return;
    // Repeats part of Validate instead of calling it, because Validate refuses an inert bar, which
    // must still be drawn, in gray.
    if (GetMenu() != bar_ || barItems_.size() != bar_->items.size()) {
        Close();
        LayoutBar();
    }
    canvas->Fill(0, 0, width_, kBarHeight, kFace);
    // Centres the text line in the bar: a line height of 16 and an ascent of 12 put the baseline
    // at 2 + 12 = 14.
    int baseline = (kBarHeight - font_->LineHeight()) / 2 + font_->Ascent();
    bool inert = MenuIsInert();
    for (size_t i = 0; i < barItems_.size(); ++i) {
        const Rect& r = barItems_[i];
        const MenuItem& item = bar_->items[i];
        bool hot = static_cast<int>(i) == barHot_ && mode_ != Mode::Closed;
        if (hot) canvas->Fill(r.x, r.y + 1, r.w, r.h - 2, kHighlight);
        // Grayed text looks engraved: a white copy one pixel down and right goes first, and the
        // gray text then covers most of it.
        if (Grayed(item) && !hot) DrawLabel(canvas, r.x + kBarPad + 1, baseline + 1, item.text, kLight, true);
        uint32_t color = hot ? kHighlightText : (Grayed(item) || inert ? kShadow : kText);
        DrawLabel(canvas, r.x + kBarPad, baseline, item.text, color, true);
    }
    // Parents are drawn before their submenus, the reverse of the order in which HitPopup
    // searches.
    for (const Level& level : levels_) DrawPopup(canvas, level);
}

namespace {

// A check mark of 7 by 7 pixels.
const char* const kCheck[7] = {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."};

void DrawCheck(Canvas* canvas, int x, int y, uint32_t color) {
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col)
            if (kCheck[row][col] == '#') canvas->Fill(x + col, y + row, 1, 1, color);
}

void DrawArrow(Canvas* canvas, int x, int y, uint32_t color) {
    // Four columns of 7, 5, 3 and 1 pixels make a triangle pointing right.
    for (int i = 0; i < 4; ++i) canvas->VLine(x + i, y + i, y + 6 - i, color);
}

}  // namespace

void MenuView::DrawPopup(Canvas* canvas, const Level& level) {
    int x = level.x, y = level.y, w = level.w, h = level.h;
    canvas->Fill(x, y, w, h, kFace);
    // raised frame: light outside top-left, shadows bottom-right
    canvas->HLine(x, x + w - 2, y, kFace);
    canvas->VLine(x, y, y + h - 2, kFace);
    canvas->HLine(x + 1, x + w - 3, y + 1, kLight);
    canvas->VLine(x + 1, y + 1, y + h - 3, kLight);
    canvas->HLine(x + 1, x + w - 2, y + h - 2, kShadow);
    canvas->VLine(x + w - 2, y + 1, y + h - 2, kShadow);
    // The dark lines come last and take the full width and height, so they own the corners they
    // share with the lighter ones.
    canvas->HLine(x, x + w - 1, y + h - 1, kDark);
    canvas->VLine(x + w - 1, y, y + h - 1, kDark);
    for (int lineX : level.columnLines) {
        canvas->VLine(lineX, y + kBorder, y + h - kBorder - 1, kShadow);
        canvas->VLine(lineX + 1, y + kBorder, y + h - kBorder - 1, kLight);
    }
    const auto& items = level.menu->items;
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        const Rect& r = level.items[i];
        if (item.flags & MF_SEPARATOR) {
            int my = r.y + r.h / 2 - 1;
            canvas->HLine(r.x + 1, r.x + r.w - 2, my, kShadow);
            canvas->HLine(r.x + 1, r.x + r.w - 2, my + 1, kLight);
            continue;
        }
        bool hot = static_cast<int>(i) == level.hot;
        if (hot) canvas->Fill(r.x, r.y, r.w, r.h, kHighlight);
        bool grayed = Grayed(item);
        uint32_t color = hot ? (grayed ? kShadow : kHighlightText) : (grayed ? kShadow : kText);
        int baseline = r.y + (r.h - font_->LineHeight()) / 2 + font_->Ascent();
        MenuLabel label = ParseMenuLabel(item.text);
        // Highlighted gray items skip the white copy and show plain gray on the highlight colour.
        if (grayed && !hot) {
            DrawLabel(canvas, r.x + kCheckWidth + 1, baseline + 1, item.text, kLight, true);
            if (!label.accelerator.empty())
                font_->Draw(canvas, level.accelRight[i] - font_->Measure(label.accelerator) + 1, baseline + 1,
                            label.accelerator, kLight);
        }
        DrawLabel(canvas, r.x + kCheckWidth, baseline, item.text, color, true);
        if (!label.accelerator.empty())
            font_->Draw(canvas, level.accelRight[i] - font_->Measure(label.accelerator), baseline,
                        label.accelerator, color);
        // The mark is 7 pixels wide and starts 7 in, near the middle of the 20-pixel margin left
        // of the label.
        if (item.flags & MF_CHECKED) DrawCheck(canvas, r.x + 7, r.y + (r.h - 7) / 2, color);
        if (item.popup) DrawArrow(canvas, r.x + r.w - 12, r.y + (r.h - 7) / 2, color);
    }
}

}  // namespace os::sdl
