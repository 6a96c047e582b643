/*
 * Draws a Chan card from its id and tests touches against an outline read from JSON. createBody
 * asks the shared parser for the named body, scaled to the card's width, and keeps the result in
 * body_; hitsWorld then turns a world point into the card's space and tests it there. Until
 * createBody has found a body, a card cannot be hit.
 */
#include "ui/tables/chan/CardChan.h"

#include "engine/services/Files.h"
#include "games/rules/LogicGameChan.h"

namespace {

constexpr const char* kBodyName = "CardBody";
constexpr const char* kBorderName = "border";
// Added once to the whole width and height, so a centred frame stands out by 2.5 on each side.
constexpr float kBorderMargin = 5;

} // namespace

bool CardBody::contains(Vec2 local) const
{
    // Even-odd crossings of a ray to the right.
    for (const std::vector<Vec2>& polygon : polygons) {
        // Judged for each polygon by itself, so overlapping polygons add up and do not cut holes
        // in one another.
        bool inside = false;
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const Vec2 a = polygon[i], b = polygon[j];
            // The first test passes only when the edge's ends lie on different sides of the ray,
            // so the division never meets a zero height. In a square from 0 to 10, the point (4,
            // 5) crosses the edge at x = 10 but not the one at x = 0: one flip, inside.
            if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        if (inside)
            return true;
    }
    return false;
}

bool MyBodyParser::parseJsonFile(const std::string& path)
{
    if (path == path_ && document_.ok())
        return true;
    const std::optional<std::string> text = Files::getInstance()->read(path);
    path_ = path;
    return text && parse(*text);
}

bool MyBodyParser::parse(std::string_view text)
{
    document_ = JsonDocument(text);
    return document_.ok();
}

void MyBodyParser::clearCache()
{
    // With the path empty, the next parseJsonFile for a real path reads the file again.
    path_.clear();
    document_ = JsonDocument();
}

std::optional<CardBody> MyBodyParser::bodyFormJson(float width, const std::string& name) const
{
    const JsonReader bodies = document_["rigidBodies"];
    if (!bodies.isArray())
        return std::nullopt;
    for (const JsonReader& body : bodies.elements()) {
        if (body["name"].asString() != name)
            continue;
        if (!body.isObject())
            return std::nullopt;
        CardBody result;
        for (const JsonReader& polygon : body["polygons"].elements()) {
            std::vector<Vec2>& points = result.polygons.emplace_back();
            const std::vector<JsonReader> filed = polygon.elements();
            // The editor writes the points the other way round.
            for (auto point = filed.rbegin(); point != filed.rend(); ++point)
                points.emplace_back(width * (*point)["x"].asFloat(), width * (*point)["y"].asFloat());
        }
        return result;
    }
    return std::nullopt;
}

std::string CardChan::frameOf(int id)
{
    using namespace LogicGameChan;
    const int number = checkNum(id);
    // Tested before the suit, because 10 would otherwise be put into a file name; a 5 of kVan
    // gives "5_van.png".
    if (number == 10)
        return "matup.png";
    switch (checkType(id)) {
    case kChiChi: return "chi.png";
    case kVann: return fmt::format("{}_vann.png", number);
    case kVan: return fmt::format("{}_van.png", number);
    case kSach: return fmt::format("{}_sach.png", number);
    case kNoSuit: break;
    }
    return "matup.png";
}

CardChan::CardChan(int id) : Sprite(Picture(frameOf(id)))
{
    setTag(id);
}

Size CardChan::cardSize()
{
    return Picture("matup.png").size();
}

void CardChan::createBody()
{
    MyBodyParser& parser = *MyBodyParser::getInstance();
    // The outline fits the width at this moment; a later change of the width itself needs a new
    // call.
    if (parser.parseJsonFile(MyBodyParser::kCardFile))
        body_ = parser.bodyFormJson(width(), kBodyName);
}

bool CardChan::hitsWorld(Vec2 world) const
{
    return body_ && isShown() && body_->contains(toLocal(world));
}

NineSlice* CardChan::addBorder(int z)
{
    auto* border = add<NineSlice>({.at = center(), .z = z, .name = kBorderName, .visible = false}, "card_border.png",
                                  Size(width() + kBorderMargin, height() + kBorderMargin));
    border->setColor(kBorderColour);
    return border;
}

void CardChan::showBorder(bool shown)
{
    // A card that never got a border is passed over.
    if (Node* border = child(kBorderName))
        border->setVisible(shown);
}
