#pragma once
#include <cstdint>

#include "scene/kelRect.h"
#include "scene/kelText.h"

// A one-line text entry: typed characters are appended, Backspace (and the
// Left arrow) removes the last one, and a caret blinks after the text.
// Enter, Escape and the other arrows are left to the dialog. Text wider
// than the box scrolls left, so the caret stays in view.
class EditBox : public kelText {
public:
    EditBox();
    ~EditBox() override;

    void Init() override;
    int HandleEvent(kelEvent* event) override;
    void Hide() override;
    void Show() override;
    void SetPosition(int x, int y) override;
    void SetText(const char* text) override;

    void SetMaxLength(int n) { maxLength_ = n; }
    int GetMaxLength() const { return maxLength_; }
    kelProp* GetCaretHost() const { return caretHost_; }

private:
    void RestartBlink();

    kelProp* caretHost_ = nullptr;
    int maxLength_ = 254;
};

// An etched frame with a caption set into its top edge, drawn around other
// controls of the same plane (it does not hold them). Its rectangles and
// caption are features of the plane, placed by Init.
class kelGroupBox : public kelFeature {
public:
    kelGroupBox();
    ~kelGroupBox() override;

    void Init() override;
    void SetPriority(int priority) override;
    void Hide() override;
    void Show() override;
    void SetPosition(int x, int y) override;
    void SetSize(int width, int height) override;

    void SetCaption(const char* text);
    const char* GetCaption() const { return caption_ ? caption_ : ""; }
    void SetCaptionFont(int font);
    void SetFaceColor(int r, int g, int b) { SetFaceColorRGB(kelRect::Pack(r, g, b)); }
    void SetHighlightColor(int r, int g, int b) { SetHighlightColorRGB(kelRect::Pack(r, g, b)); }
    void SetShadowColor(int r, int g, int b) { SetShadowColorRGB(kelRect::Pack(r, g, b)); }
    void SetFaceColorRGB(uint32_t rgb);
    void SetHighlightColorRGB(uint32_t rgb);
    void SetShadowColorRGB(uint32_t rgb);

    kelRect* GetOuter() const { return outer_; }
    kelRect* GetInner() const { return inner_; }
    kelText* GetCaptionText() const { return captionText_; }

private:
    void SizeCaption();

    uint32_t face_ = 0xDDDDDD;
    uint32_t highlight_ = 0xFBFBFB;
    uint32_t shadow_ = 0xA1A1A1;
    kelRect* outer_ = nullptr;
    kelRect* inner_ = nullptr;
    kelText* captionText_ = nullptr;
    char* caption_ = nullptr;
    int captionFont_ = -1;
};
