#pragma once

#include "engine/nodes/Sprite.h"

#include <string>

namespace Z708::Core {

/// One of the 52 cards, and the sprite that shows it. Any other id is a hidden card and shows the back.
/// The table loads the sheet with the cards' pictures.
class Card : public RefCounted {
public:
    static constexpr const char* kBackFrame = "matsau.png";

    explicit Card(int id) : id_(id) {}

    /// Where id 0 is a two and the ace is high: Mau Binh and Xi To.
    static std::string aceHighFrame(int id);
    /// Where id 0 is an ace: Phom.
    static std::string aceLowFrame(int id);

    int getIDCard() const { return id_; }
    void setIDCard(int id) { id_ = id; }
    /// Null until one is made or set.
    engine::Sprite* getCardSprite() const { return sprite_.get(); }
    void setCardSprite(engine::Sprite* sprite) { sprite_ = sprite; }

    // Each makes a new sprite, which is in no scene yet, and leaves an earlier one where it is.
    engine::Sprite* createSpriteFromId() { return createSprite(aceHighFrame(id_)); }
    engine::Sprite* createSpriteFromPhomId() { return createSprite(aceLowFrame(id_)); }
    engine::Sprite* createSecretCard() { return createSprite(kBackFrame); }

private:
    engine::Sprite* createSprite(const std::string& frame);

    int id_;
    RefPtr<engine::Sprite> sprite_;
};

} // namespace Z708::Core
