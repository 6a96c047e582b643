/*
 * Reads layout files from JSON into checked trees of LayoutNode, and keeps the results by name.
 * Layouts::get looks in the cache first; for a new name it reads the file, parses it and counts
 * its nodes together with those of the layouts it includes, which loads these through get as well.
 * Parsing runs each property through a table that maps its name to a reader for one member. Bad
 * input anywhere throws std::runtime_error, which Layouts::read turns into a report and an empty
 * layout, so callers of get do not see the exception.
 */
#include "engine/widgets/LayoutFile.h"

#include "base/Log.h"
#include "engine/services/Files.h"
#include "engine/services/MissingAssets.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

using Type = LayoutNode::Type;
template <class T>
using Names = std::map<std::string, T>;

/// For a layout with all that it includes.
constexpr int kMaxNodes = 5000;
// Bounds the percentage and the units of a textual length taken together. It also keeps out "inf"
// and "nan", which std::from_chars accepts: neither passes a <= comparison with it.
constexpr float kLargestNumber = 1e5F;
// Upper bound for both the font size and the outline width.
constexpr float kLargestFont = 400;

// The message carries only the value; setProperty adds the property and the node it belongs to.
void require(bool condition, const JsonReader& value)
{
    if (!condition)
        throw std::runtime_error("bad value " + value.toString());
}

template <class T>
T readChoice(const JsonReader& in, const Names<T>& choices)
{
    const auto choice = choices.find(in.asString());
    require(choice != choices.end(), in);
    return choice->second;
}

/// "50%", "100%-20" or a number: a fraction, and units.
std::pair<float, float> readLength(const JsonReader& in)
{
    if (in.isNumber())
        return {0, readNumber(in)};
    std::string text = in.asString();
    // std::from_chars takes neither leading blanks nor a plus sign, so "100% + 20" is first
    // reduced to "100%20" and read as 100 and 20. A minus sign stays, so "100%-20" gives a
    // fraction of 1 and -20 units.
    std::erase_if(text, [](char c) { return c == ' ' || c == '+'; });
    const char* end = text.data() + text.size();
    float percent = 0;
    float units = 0;
    auto read = std::from_chars(text.data(), end, percent);
    // Reading the character at the end is allowed, because a std::string is followed by a null
    // character; a text without a percent sign is therefore refused here.
    require(read.ec == std::errc() && *read.ptr == '%', in);
    // Steps over the percent sign. For "50%" nothing is left, so the units stay 0 and the earlier
    // success still stands for the check below.
    if (++read.ptr != end)
        read = std::from_chars(read.ptr, end, units);
    // Having to stop exactly at the end refuses trailing text, as in "50%10px".
    require(read.ec == std::errc() && read.ptr == end && std::abs(percent) + std::abs(units) <= kLargestNumber, in);
    return {percent / 100, units};
}

// The overloads of read let the into template choose the right reader from a member's type. A new
// member type needs an overload of its own.
void read(const JsonReader& in, bool& out)
{
    require(in.get(out), in);
}

void read(const JsonReader& in, int& out)
{
    require(in.get(out), in);
}

void read(const JsonReader& in, std::string& out)
{
    require(in.get(out), in);
}

void read(const JsonReader& in, float& out)
{
    require(in.isNumber(), in);
    out = readNumber(in);
}

void read(const JsonReader& in, Color& out)
{
    const auto color = Color::parse(in.asString());
    require(color.has_value(), in);
    out = *color;
}

/// A pair, one number for both, or the name of a point such as "topLeft".
void read(const JsonReader& in, Vec2& out)
{
    using namespace anchors;
    static const Names<Vec2> kPoints = {
        {"topLeft", kTopLeft},         {"top", kTop},     {"topRight", kTopRight},     {"left", kLeft},
        {"center", kCenter},           {"right", kRight}, {"bottomLeft", kBottomLeft}, {"bottom", kBottom},
        {"bottomRight", kBottomRight},
    };
    if (in.isString()) {
        out = readChoice(in, kPoints);
    } else {
        // A single number serves both axes, so a scale of 2 becomes (2, 2).
        read(in.isArray() ? in.at(0) : in, out.x);
        read(in.isArray() ? in.at(1) : in, out.y);
    }
}

void read(const JsonReader& in, Measure& out)
{
    // Each axis may have its own form: ["50%", 20] gives fractions (0.5, 0) and units (0, 20).
    const auto [xFraction, xUnits] = readLength(in.isArray() ? in.at(0) : in);
    const auto [yFraction, yUnits] = readLength(in.isArray() ? in.at(1) : in);
    out = {{xFraction, yFraction}, {xUnits, yUnits}};
}

void read(const JsonReader& in, Insets& out)
{
    std::size_t index = 0;
    // An array is taken in the order left, top, right, bottom; a single number is used for all
    // four sides.
    for (float* side : {&out.left, &out.top, &out.right, &out.bottom})
        read(in.isArray() ? in.at(index++) : in, *side);
}

void read(const JsonReader& in, Align& out)
{
    out = readChoice<Align>(in, {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
}

void read(const JsonReader& in, VerticalAlign& out)
{
    out = readChoice<VerticalAlign>(
        in, {{"top", VerticalAlign::Top}, {"center", VerticalAlign::Center}, {"bottom", VerticalAlign::Bottom}});
}

// A property that is present always fills the optional, so the builder can tell a given value from
// one left to the node's default.
template <class T>
void read(const JsonReader& in, std::optional<T>& out)
{
    read(in, out.emplace());
}

using PropertyReader = void (*)(const JsonReader&, LayoutNode&);

// The member is a template argument, so that each instance is a plain function whose address fits
// the table of readers.
template <auto member>
void into(const JsonReader& in, LayoutNode& node)
{
    read(in, node.*member);
}

void readOpacity(const JsonReader& in, LayoutNode& node)
{
    read(in, node.opacity);
    // The builder multiplies this by 255, so the range has to hold before it gets there.
    require(node.opacity >= 0 && node.opacity <= 1, in);
}

void readSlice(const JsonReader& in, LayoutNode& node)
{
    // A boolean leaves the insets as they were, perhaps set by a style. Any other value is read as
    // the insets and implies slicing, so 12 means 12 on each side.
    node.sliced = in.asBool(true);
    if (!in.isBool())
        read(in, node.insets);
}

void readFont(const JsonReader& in, LayoutNode& node)
{
    std::string& font = node.textStyle.font;
    read(in, font);
    // Two short names stand for the standard fonts; anything else is kept as the font's own name.
    font = font == "bold" ? kBoldFont : font == "regular" ? kRegularFont : font;
}

void readFontSize(const JsonReader& in, LayoutNode& node)
{
    read(in, node.textStyle.size);
    require(node.textStyle.size >= 1 && node.textStyle.size <= kLargestFont, in);
}

// Expects a pair, first the colour and then the width.
void readOutline(const JsonReader& in, LayoutNode& node)
{
    read(in.at(0), node.textStyle.outlineColor);
    read(in.at(1), node.textStyle.outline);
    require(node.textStyle.outline >= 0 && node.textStyle.outline <= kLargestFont, in);
}

// The table is built on the first call and shared from then on. The names "pin", "style" and
// "children" are not in it, because they do not map to one member and are handled by NodeParser.
const Names<PropertyReader>& propertyReaders()
{
    using N = LayoutNode;
    static const Names<PropertyReader> kReaders = {
        {"at", into<&N::at>},
        {"size", into<&N::size>},
        {"anchor", into<&N::anchor>},
        {"scale", into<&N::scale>},
        {"rotation", into<&N::rotation>},
        {"z", into<&N::z>},
        {"visible", into<&N::visible>},
        {"opacity", readOpacity},
        {"tint", into<&N::tint>},
        {"clip", into<&N::clip>},
        {"enabled", into<&N::enabled>},
        {"touch", into<&N::touch>},
        {"picture", into<&N::picture>},
        {"pressed", into<&N::pressed>},
        {"disabled", into<&N::disabled>},
        {"mark", into<&N::mark>},
        {"progress", into<&N::progress>},
        {"knob", into<&N::knob>},
        {"slice", readSlice},
        {"flipX", into<&N::flipX>},
        {"flipY", into<&N::flipY>},
        {"additive", into<&N::additive>},
        {"fill", into<&N::fill>},
        {"text", into<&N::text>},
        {"key", into<&N::key>},
        {"font", readFont},
        {"fontSize", readFontSize},
        {"color", [](const JsonReader& in, N& node) { read(in, node.textStyle.color); }},
        {"underline", [](const JsonReader& in, N& node) { read(in, node.textStyle.underline); }},
        {"outline", readOutline},
        {"align", into<&N::align>},
        {"valign", into<&N::verticalAlign>},
        {"titleAt", into<&N::titleAt>},
        {"zoom", into<&N::zoom>},
        {"checked", into<&N::checked>},
        {"percent", into<&N::percent>},
        {"password", into<&N::password>},
        {"digits", into<&N::digits>},
        {"maxLength", into<&N::maxLength>},
        {"horizontal", into<&N::horizontal>},
        {"content", into<&N::content>},
        {"file", into<&N::file>},
        {"play", into<&N::play>},
        {"loop", into<&N::loop>},
    };
    return kReaders;
}

// Builds the node tree of one file. It carries the two sets of styles through the recursion, since
// a node at any depth may name a style.
class NodeParser {
public:
    NodeParser(const JsonReader& ownStyles, const JsonReader& sharedStyles)
        : ownStyles_(ownStyles), sharedStyles_(sharedStyles)
    {}

    std::vector<LayoutNode> parseAll(const JsonReader& in) const
    {
        // A missing list counts as an empty one, so leaf nodes need no "children"; any other value
        // that is not an array is refused.
        require(in.isArray() || !in.exists(), in);
        std::vector<LayoutNode> nodes;
        for (const JsonReader& element : in.elements())
            nodes.push_back(parse(element));
        return nodes;
    }

private:
    using Members = std::vector<std::pair<std::string, JsonReader>>;

    // The first member of the object gives both type and name, as in {"label": "title", "text":
    // "Hi"}, so the order of members in the file matters.
    LayoutNode parse(const JsonReader& in) const
    {
        static const Names<Type> kTypes = {
            {"node", Type::Node},           {"panel", Type::Panel},     {"image", Type::Image},
            {"sprite", Type::Sprite},       {"label", Type::Label},     {"button", Type::Button},
            {"check", Type::Check},         {"slider", Type::Slider},   {"bar", Type::Bar},
            {"edit", Type::Edit},           {"scroll", Type::Scroll},   {"animation", Type::Animation},
            {"particles", Type::Particles}, {"include", Type::Include},
        };
        const Members members = in.members();
        require(!members.empty(), in);
        const auto& [typeName, name] = members.front();
        if (!kTypes.contains(typeName))
            throw std::runtime_error("unknown type " + typeName);
        LayoutNode node{.type = kTypes.at(typeName), .name = name.asString()};

        // Style properties go first and the node's own after them, so that a later assignment
        // overrides: a style's fontSize of 20 followed by the node's 30 ends as 30.
        Members properties = styleOf(in).members();
        properties.insert(properties.end(), members.begin() + 1, members.end());
        std::optional<Vec2> pin;
        for (const auto& [property, value] : properties)
            setProperty(node, pin, property, value);
        // Applied after the loop, so it does not matter whether "pin" stands before or after "at"
        // and "anchor". A pin of [1, 1] with "at" of [-10, -10] gives fraction (1, 1), units (-10,
        // -10) and, unless the file sets another, anchor (1, 1).
        if (pin) {
            node.at.fraction += *pin;
            node.anchor = node.anchor.value_or(*pin);
        }
        node.children = parseAll(in["children"]);
        return node;
    }

    // The file's own style hides a shared one of the same name. A style named inside a style has
    // no effect, because setProperty passes over "style".
    JsonReader styleOf(const JsonReader& in) const
    {
        if (!in.has("style"))
            return {};
        const std::string name = in["style"].asString();
        const JsonReader style = ownStyles_.has(name) ? ownStyles_[name] : sharedStyles_[name];
        if (!style.isObject())
            throw std::runtime_error("unknown style " + name);
        return style;
    }

    static void setProperty(LayoutNode& node, std::optional<Vec2>& pin, const std::string& property,
                            const JsonReader& value)
    {
        // Adds the place to the message, for example: "opacity" of "title": bad value 2. Children
        // are parsed outside this block, so only the innermost node is named.
        try {
            if (const auto reader = propertyReaders().find(property); reader != propertyReaders().end())
                reader->second(value, node);
            else if (property == "pin")
                read(value, pin);
            else if (property != "children" && property != "style")
                throw std::runtime_error("unknown property");
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("\"{}\" of \"{}\": {}", property, node.name, error.what()));
        }
    }

    JsonReader ownStyles_;
    JsonReader sharedStyles_;
};

} // namespace

LayoutFile LayoutFile::parse(std::string_view json, const JsonReader& sharedStyles)
{
    const JsonDocument in(json);
    // Tells apart JSON that is valid but not an object from text that did not parse.
    if (!in.isObject())
        throw std::runtime_error(in.ok() ? "not an object" : in.error());
    // Set only here, so a layout that failed to load keeps the default of false.
    LayoutFile file{.usable = true};
    if (in.has("size"))
        read(in["size"], file.size);
    in.read("sheets", file.sheets);
    file.children = NodeParser(in["styles"], sharedStyles).parseAll(in["children"]);
    if (in.has("timeline")) {
        // Also fills the list of pictures that the timeline uses. A bad timeline makes the whole
        // file fail, not just the animation.
        auto timeline = Clip::read(in["timeline"], file.timelinePictures);
        if (!timeline)
            throw std::runtime_error("bad timeline");
        file.timeline = std::move(*timeline);
    }
    return file;
}

// A missing style file counts as an empty set and is not reported here; one whose content is not
// an object is.
Layouts::Layouts() : sharedStyles_(Files::getInstance()->read("layouts/styles.json").value_or("{}"))
{
    if (!sharedStyles_.isObject())
        reportMissing(AssetKind::Layout, "styles");
}

// Without a translator the key is reported and the words are empty.
std::string Layouts::translate(const std::string& key) const
{
    if (translator_)
        return translator_(key);
    reportMissing(AssetKind::LanguageKey, key);
    return {};
}

std::shared_ptr<const LayoutFile> Layouts::get(std::string_view name)
{
    // Dropping the extension lets "shop/main" and "shop/main.json" share one entry.
    const std::string stem = std::filesystem::path(name).replace_extension().string();
    // The null entry goes in before reading starts, because read can come back here for included
    // layouts: a file that includes itself then finds null instead of recursing for ever. Those
    // calls may insert more entries, which leaves this iterator valid, as std::map promises.
    const auto [entry, isNew] = files_.try_emplace(stem);
    if (isNew)
        entry->second = std::make_shared<LayoutFile>(read(stem));
    return entry->second;
}

LayoutFile Layouts::read(const std::string& name)
{
    const std::string path = "layouts/" + name + ".json";
    try {
        const auto json = Files::getInstance()->read(path);
        if (!json)
            throw std::runtime_error("no such file");
        LayoutFile file = LayoutFile::parse(*json, sharedStyles_);
        // Counted afresh for each file that is read, with its includes, so each cached layout has
        // been held to the limit by itself.
        if (int budget = kMaxNodes; !isSmallEnough(file.children, budget))
            throw std::runtime_error("it has too many nodes, or includes itself");
        file.name = name;
        return file;
    } catch (const std::runtime_error& error) {
        logs::error("The layout {} cannot be used: {}", path, error.what());
        reportMissing(AssetKind::Layout, name);
        // This empty result is cached by get like any other, so a broken file is read and logged
        // once.
        return {.name = name};
    }
}

// Counts the shared budget down through children and includes, and stops at the first excess;
// exactly 5000 nodes still pass. An included layout is counted at each use: one of 3000 nodes
// included twice costs 6002 and is refused.
bool Layouts::isSmallEnough(const std::vector<LayoutNode>& nodes, int& budget)
{
    for (const LayoutNode& node : nodes) {
        if (--budget < 0 || !isSmallEnough(node.children, budget))
            return false;
        if (node.type != Type::Include)
            continue;
        // Null means that the included file is still being read further up the call chain, so the
        // includes form a circle.
        if (const auto included = get(node.file); !included || !isSmallEnough(included->children, budget))
            return false;
    }
    return true;
}

} // namespace engine
