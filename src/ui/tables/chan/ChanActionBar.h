#pragma once

#include "ui/framework/Ui.h"

/// Hears a press on a Chan button, by its tag.
class IGetListenBTN {
public:
    virtual void onListenBTN(int tag) = 0;

protected:
    ~IGetListenBTN() = default;
};

/// The tags of the Chan buttons.
namespace ChanButton {
constexpr int Boc = 0;
constexpr int Danh = 1;
constexpr int An = 2;
constexpr int U = 3;
constexpr int Chiu = 4;
constexpr int TraCua = 5;
constexpr int Duoi = 6;
} // namespace ChanButton

/// The action bar: the six buttons of a turn and its countdown ring. It decides nothing: the table enables the buttons
/// that the turn allows, and hears the presses.
class controlBTN : public Node {
public:
    void setIGetListenBTN(IGetListenBTN* listener) { listenBtn_ = listener; }

    void DisLayAllVisible(bool enabled);
    void OnOfVisiblefVIP(bool visible);
    void OnOffVIP(bool enabled);
    void OnOffBTN_AN(bool enabled);
    void OnOffBTN_CHIU(bool enabled);
    /// One of the three buttons that lie on one spot: discard (1), give back (5) or pass on (6). Enabling one puts it
    /// on top and disables the other two.
    void OnOffBTN_AC(bool on, int kind);
    /// Puts the discard button on top, changing nothing else.
    void OffBTN_AC2(bool);
    /// Puts discard (1), give back (5) or pass on (6) on top of their spot, enabling nothing: the spot names the
    /// action of the turn before a card is chosen.
    void showOnTop(int kind);
    /// The ring goes from green through yellow to red in `seconds`.
    void OnOffCountDown(bool on, float seconds);

    Button& button(int tag) const;
    Color ringColour() const { return ringSprite_->color(); }
    float ringPercent() const { return countdownPercent_; }
    const Sprite& ring() const { return *ringSprite_; }

protected:
    void setUp() override;

private:
    void UpdateProgressTime();
    void stack(Button* top, Button* middle, Button* bottom);

    Layout* rootNode_ = nullptr;
    std::map<int, Button*> buttons_;
    Node* ring_ = nullptr;
    Sprite* ringSprite_ = nullptr;
    RadialProgress* ringBar_ = nullptr;
    IGetListenBTN* listenBtn_ = nullptr;
    float countdownSeconds_ = 0;
    float countdownPercent_ = 0;
    int ringRed_ = 0, ringGreen_ = 255, ringBlue_ = 0;
};

/// The stock of undealt cards, its count and the draw button.
class controlNOC : public Node {
public:
    void setIGetListenBTN(IGetListenBTN* listener) { listenBtn_ = listener; }

    /// Enables the draw button, and lights it.
    void DislayVisiblieBTN(bool on);
    void OnOffLight(bool on);
    void setNumCard(int count);
    void OnOffTextNoti(const std::string& text, float seconds);

    Button& drawButton() const { return *drawButton_; }

protected:
    void setUp() override;

private:
    Layout* rootNode_ = nullptr;
    Button* drawButton_ = nullptr;
    IGetListenBTN* listenBtn_ = nullptr;
};
