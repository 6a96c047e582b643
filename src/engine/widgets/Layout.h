#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/LayoutFile.h"

#include <concepts>

namespace engine {

/// A tree of widgets from a layout file (docs/layouts.md). It is placed by its bottom-left corner, has the file's size
/// (else the screen's), and lays its nodes out again whenever it is resized.
///
///     auto* layout = add<Layout>("SettingScene.csb");
///     layout->get<Button>("Panel_Main/Button_Close")->onClick([this] { hide(); });
class Layout : public Node {
public:
    Layout() = default;
    /// The extension of the name does not matter. A file that is missing or damaged is reported and shows nothing.
    explicit Layout(std::string_view name);

    /// The T of that name at any depth; a path ("Panel_Top/Text") tells apart names that repeat. Never null: a node
    /// that the file lacks is reported, and an unseen one is given in its place.
    template <std::derived_from<Node> T = Node>
    T* get(std::string_view path)
    {
        const std::size_t slash = path.rfind('/');
        const Node* scope = slash == path.npos ? this : get(path.substr(0, slash));
        if (T* found = scope->find<T>(path.substr(slash + 1)))
            return found;
        T* spare = make<T>();
        keepInPlaceOf(path, spare);
        return spare;
    }

    /// These play the file's timeline from its start: once, holding the end, or over and over.
    void playTimeline() { startTimeline(false); }
    void loopTimeline() { startTimeline(true); }
    void stopTimeline();

protected:
    void setUp() override;
    void onResized() override;

private:
    friend class LayoutBuilder;

    struct Placed {
        WeakPtr<Node> node;
        const LayoutNode* description;
    };
    struct Animated {
        WeakPtr<Node> node;
        const Clip::Target* target;
        /// What the timeline has added to the node's position so far.
        Vec2 shift;
    };

    void keepInPlaceOf(std::string_view path, Node* spare);
    void startTimeline(bool loop);
    void showTimeline();

    std::shared_ptr<const LayoutFile> file_;
    /// The nodes whose place or size depends on their parent's, parents first.
    std::vector<Placed> relative_;
    std::vector<Animated> animated_;
    std::vector<RefPtr<Node>> spares_;
    float time_ = 0;
};

} // namespace engine
