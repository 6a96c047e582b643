#pragma once

#include "engine/scene/Layer.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace engine {
class Label;
class TableView;
} // namespace engine

/// The host's own chooser of a picture file, for a desktop without a file chooser of its own. It lists the folders
/// and pictures of one folder at a time, from the player's pictures folder, and closes once one is chosen or it is
/// shut; it reports only a choice.
class PictureChooser : public engine::Layer {
public:
    using Chosen = std::function<void(const std::filesystem::path& picture)>;
    /// On the running scene.
    static constexpr int kTag = 4270;

    /// The files that it offers.
    static bool isPicture(const std::filesystem::path& file);
    /// $XDG_PICTURES_DIR, else ~/Pictures, else the home folder.
    static std::filesystem::path startingFolder();

    explicit PictureChooser(Chosen chosen) : chosen_(std::move(chosen)) {}

    void open(const std::filesystem::path& folder);
    const std::filesystem::path& folder() const { return folder_; }
    /// What the list shows, in order: ".." first, then folders (ending in "/"), then pictures.
    std::vector<std::string> entries() const;

protected:
    void setUp() override;

private:
    struct Entry {
        std::filesystem::path path;
        bool isFolder = false;
    };

    void choose(int index);

    Chosen chosen_;
    std::filesystem::path folder_;
    std::vector<Entry> entries_;
    engine::Label* title_ = nullptr;
    engine::TableView* list_ = nullptr;
};
