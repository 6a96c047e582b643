/*
 * Turns the parsed description of a layout into live nodes, walking the tree from parent to child.
 * Each description goes through the same steps: a node of its type is made, given the shared
 * properties, attached to its parent, then placed and sized. Attaching comes before placing, since
 * fractions are worked out from the parent's current size. Nodes that depend on that size are also
 * noted in the layout's relative_ list with a pointer to their description, so that arrange can be
 * run on them again.
 */
#include "engine/widgets/LayoutBuilder.h"

#include "engine/Widgets.h"

#include <cmath>

namespace engine {

namespace {

using Type = LayoutNode::Type;

constexpr Measure kWholeParent{.fraction = {1, 1}};

// A language key wins over plain text when both are given.
std::string wordsOf(const LayoutNode& in)
{
    return in.key.empty() ? in.text : Layouts::getInstance()->translate(in.key);
}

Node* makeSprite(const LayoutNode& in)
{
    auto* sprite = make<Sprite>(in.picture);
    sprite->setFlippedX(in.flipX);
    sprite->setFlippedY(in.flipY);
    sprite->setAdditive(in.additive);
    return sprite;
}

Node* makePanel(const LayoutNode& in)
{
    auto* panel = make<Panel>(Size(), in.picture);
    panel->setFill(in.fill);
    return panel;
}

Node* makeLabel(const LayoutNode& in)
{
    auto* label = make<Text>(wordsOf(in), in.textStyle);
    label->setAlignment(in.align.value_or(Align::Left), in.verticalAlign.value_or(VerticalAlign::Top));
    return label;
}

Node* makeButton(const LayoutNode& in)
{
    auto* button = make<Button>(in.picture, in.pressed, in.disabled);
    button->setPressZoom(in.zoom);
    button->setTitleOffset(in.titleAt);
    // A style other than the default is handed over even without words; with neither, the button
    // is given no title.
    if (const std::string title = wordsOf(in); !title.empty() || in.textStyle != TextStyle())
        button->setTitle(title, in.textStyle);
    return button;
}

Node* makeCheckBox(const LayoutNode& in)
{
    auto* box = make<CheckBox>(in.picture, in.mark);
    box->setChecked(in.checked);
    return box;
}

Node* makeSlider(const LayoutNode& in)
{
    auto* slider = make<Slider>(in.picture, in.progress, in.knob);
    slider->setPercent(static_cast<int>(in.percent));
    return slider;
}

Node* makeBar(const LayoutNode& in)
{
    auto* bar = make<LoadingBar>(in.picture);
    bar->setPercent(in.percent);
    return bar;
}

Node* makeEditBox(const LayoutNode& in)
{
    const Picture background(in.picture);
    auto* box = make<EditBox>(background.size(), background);
    box->setTextStyle(in.textStyle);
    box->setPlaceholder(wordsOf(in));
    box->setAlignment(in.align.value_or(Align::Left), in.verticalAlign.value_or(VerticalAlign::Center));
    box->setPassword(in.password);
    box->setMaxLength(in.maxLength);
    box->setAccepts(in.digits ? EditBox::Accepts::Digits : EditBox::Accepts::Anything);
    return box;
}

Node* makeAnimation(const LayoutNode& in)
{
    auto* animation = make<SkeletalAnimation>(in.file);
    // When both are named, the loop is started and the single play is ignored.
    if (!in.loop.empty())
        animation->loop(in.loop);
    else if (!in.play.empty())
        animation->play(in.play);
    return animation;
}

Node* makeNode(const LayoutNode& in)
{
    switch (in.type) {
    case Type::Node: break;
    case Type::Panel: return makePanel(in);
    case Type::Image: return make<ImageView>(in.picture);
    case Type::Sprite: return makeSprite(in);
    case Type::Label: return makeLabel(in);
    case Type::Button: return makeButton(in);
    case Type::Check: return makeCheckBox(in);
    case Type::Slider: return makeSlider(in);
    case Type::Bar: return makeBar(in);
    case Type::Edit: return makeEditBox(in);
    // Starts with no size; arrange gives it one once it has a parent.
    case Type::Scroll: return make<ScrollView>(Size(), in.horizontal ? Direction::Horizontal : Direction::Vertical);
    case Type::Animation: return makeAnimation(in);
    case Type::Particles: return make<Particles>(in.file);
    case Type::Include: return make<Layout>(in.file);
    }
    return make<Node>();
}

void applyCommonProperties(Node& node, const LayoutNode& in)
{
    // Without an anchor in the file the node keeps its type's own, such as a panel's bottom-left
    // corner.
    node.setAnchor(in.anchor.value_or(node.anchor()));
    node.place({.z = in.z, .name = in.name, .visible = in.visible});
    node.setScale(in.scale.x, in.scale.y);
    node.setRotation(in.rotation);
    // Rounds to the nearest step, so 0.5 gives 127.5 and then 128.
    node.setOpacity(static_cast<int>(std::lround(in.opacity * 255)));
    node.setPassesOpacity(true);
    node.setColor(in.tint);
    // Only ever switched on here: a scroll view clips from the start, and the default of false
    // must not undo that.
    if (in.clip)
        node.setClipping(true);
    if (auto* widget = dynamic_cast<Touchable*>(&node)) {
        widget->setEnabled(in.enabled);
        widget->setTouchable(in.touch.value_or(widget->isTouchable()));
    }
    if (auto* image = dynamic_cast<ImageView*>(&node)) {
        image->setFlippedX(in.flipX);
        image->setFlippedY(in.flipY);
        if (in.sliced)
            image->setSliced(in.insets);
    }
}

// An empty result leaves the node at the size it has by itself.
std::optional<Measure> sizeOf(const LayoutNode& in)
{
    const bool fillsParent = !in.size && (in.type == Type::Panel || in.type == Type::Scroll);
    return fillsParent ? kWholeParent : in.size;
}

// A negative extent becomes zero: "100%-20" in a parent 15 wide would otherwise give -5.
Size sizeWithin(const Measure& measure, Size parent)
{
    const Vec2 extent = measure.within(parent);
    return {std::max(extent.x, 0.0F), std::max(extent.y, 0.0F)};
}

void resize(Node& node, Size size)
{
    if (auto* label = dynamic_cast<Label*>(&node))
        label->setBox(size);
    else if (auto* image = dynamic_cast<ImageView*>(&node))
        image->setFixedSize(size);
    else if (dynamic_cast<Sprite*>(&node))
        node.stretchTo(size);
    else
        node.setSize(size);
}

} // namespace

void LayoutBuilder::build()
{
    for (const std::string& sheet : layout_.file_->sheets)
        pictures().loadSheet(sheet);
    for (const LayoutNode& child : layout_.file_->children)
        add(layout_, child);
}

void LayoutBuilder::add(Node& parent, const LayoutNode& description)
{
    Node* node = makeNode(description);
    applyCommonProperties(*node, description);
    parent.addChild(node);
    arrange(*node, description, false);
    // A parent is listed before its children, so a pass in list order meets the parent first. The
    // pointer leads into the tree of the layout's file, which must stay in place while the list is
    // in use.
    if (description.at.isRelative() || sizeOf(description).value_or(Measure()).isRelative())
        layout_.relative_.push_back({node, &description});

    // Children of a scroll view go into its content node, so their fractions refer to the
    // content's size, which arrange has already set.
    const auto* scrollView = dynamic_cast<ScrollView*>(node);
    for (const LayoutNode& child : description.children)
        add(scrollView ? *scrollView->content() : *node, child);
}

void LayoutBuilder::arrange(Node& node, const LayoutNode& description, bool relativeOnly)
{
    const Size room = node.parent()->size();
    if (!relativeOnly || description.at.isRelative())
        node.setPosition(description.at.within(room));
    const auto size = sizeOf(description);
    if (!size || (relativeOnly && !size->isRelative()))
        return;
    resize(node, sizeWithin(*size, room));
    // Measured against the view's own new size, so it must follow resize: in a view of 300 by 200,
    // content of "100%" by 500 becomes 300 by 500. On a relative pass, a content size that the
    // file does not give is left alone.
    if (auto* scrollView = dynamic_cast<ScrollView*>(&node); scrollView && (description.content || !relativeOnly))
        scrollView->setContentSize(sizeWithin(description.content.value_or(kWholeParent), node.size()));
}

} // namespace engine
