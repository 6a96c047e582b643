#pragma once

#include "base/Json.h"
#include "base/Singleton.h"
#include "engine/text/TextStyle.h"
#include "engine/widgets/Clip.h"

#include <functional>
#include <map>
#include <memory>

namespace engine {

/// A point or a size, as a fraction of the parent's size plus design units.
struct Measure {
    Vec2 within(Size parent) const { return parent.at(fraction) + units; }
    bool isRelative() const { return fraction != Vec2(); }

    Vec2 fraction;
    Vec2 units;
};

/// One node of a layout file, checked, with its style mixed in. docs/layouts.md tells what each member means.
struct LayoutNode {
    enum class Type {
        Node,
        Panel,
        Image,
        Sprite,
        Label,
        Button,
        Check,
        Slider,
        Bar,
        Edit,
        Scroll,
        Animation,
        Particles,
        Include,
    };

    Type type = Type::Node;
    std::string name;
    std::vector<LayoutNode> children;

    Measure at;
    std::optional<Measure> size;
    std::optional<Vec2> anchor;
    Vec2 scale{1, 1};
    float rotation = 0;
    int z = 0;

    bool visible = true;
    float opacity = 1;
    Color tint;
    bool clip = false;
    bool enabled = true;
    std::optional<bool> touch;

    std::string picture, pressed, disabled, mark, progress, knob;
    bool sliced = false;
    std::optional<Insets> insets;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    Color fill = colors::kClear;

    std::string text, key;
    TextStyle textStyle;
    std::optional<Align> align;
    std::optional<VerticalAlign> verticalAlign;
    Vec2 titleAt;

    float zoom = 1;
    bool checked = false;
    float percent = 0;
    bool password = false;
    bool digits = false;
    int maxLength = 0;
    bool horizontal = false;
    std::optional<Measure> content;
    std::string file, play, loop;
};

struct LayoutFile {
    /// Throws std::runtime_error, saying what is wrong and where.
    static LayoutFile parse(std::string_view json, const JsonReader& sharedStyles);

    std::string name;
    bool usable = false;
    Measure size{.fraction = {1, 1}};
    std::vector<std::string> sheets;
    std::vector<LayoutNode> children;
    Clip timeline;
    std::vector<std::string> timelinePictures;
};

/// Reads each layout file once, and knows how to put a language key into words.
class Layouts : public Singleton<Layouts> {
public:
    using Translator = std::function<std::string(const std::string& key)>;

    Layouts();

    /// The application installs this before it makes a layout.
    void setTranslator(Translator translator) { translator_ = std::move(translator); }
    std::string translate(const std::string& key) const;
    /// A file that is missing or damaged is reported, and gives an empty layout.
    std::shared_ptr<const LayoutFile> get(std::string_view name);

private:
    LayoutFile read(const std::string& name);
    bool isSmallEnough(const std::vector<LayoutNode>& nodes, int& budget);

    Translator translator_;
    JsonDocument sharedStyles_;
    /// Null for a file that is being read.
    std::map<std::string, std::shared_ptr<const LayoutFile>> files_;
};

} // namespace engine
