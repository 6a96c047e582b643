#pragma once

#include "base/Json.h"
#include "base/Singleton.h"
#include "ui/framework/Ui.h"

/// Where a finger touches a card: polygons in the card's own space, from its bottom-left corner, so that they follow
/// the drawn rectangle whatever the anchor, the turn or the scale.
struct CardBody {
    std::vector<std::vector<Vec2>> polygons;

    bool contains(Vec2 local) const;
};

/// The touch outlines of "chan/Chan.json": an object whose "rigidBodies" are named bodies, each with "polygons" of
/// points
/// {"x", "y"} in widths of the card from its bottom-left corner. The file is read once.
class MyBodyParser : public Singleton<MyBodyParser> {
public:
    static constexpr const char* kCardFile = "chan/Chan.json";

    /// Reads the file unless it is the one already read; false when it does not parse.
    bool parseJsonFile(const std::string& path);
    bool parse(std::string_view text);
    /// The body of that name for a node of this width; none without the file's array or the name.
    std::optional<CardBody> bodyFormJson(float width, const std::string& name) const;
    void clearCache();

private:
    std::string path_;
    JsonDocument document_;
};

/// A Chan card, named by its id (the tag), from the sheet "chan/cardChan.plist". An id outside 0..99 shows the back.
class CardChan : public Sprite {
public:
    static constexpr const char* kSheet = "chan/cardChan.plist";
    static constexpr Color kBorderColour{0, 255, 0};

    explicit CardChan(int id);

    static std::string frameOf(int id);
    static Size cardSize();

    int getIDCardChan() const { return tag(); }

    /// Gives the card the outline "CardBody", which a hand card needs to be touched.
    void createBody();
    bool hasBody() const { return body_.has_value(); }
    bool hitsWorld(Vec2 world) const;

    /// The green frame that marks a selected or a winning card, hidden at first.
    NineSlice* addBorder(int z = 2);
    void showBorder(bool shown);

private:
    std::optional<CardBody> body_;
};
