/*
 * Shows one folder at a time in a table and reports the picture that the player taps. open fills
 * entries_, the table reads its rows from there, and a tap returns through choose, which either
 * opens another folder or closes the chooser and calls chosen_. Row numbers are indexes into
 * entries_, so the list must be reloaded whenever entries_ changes.
 */
#include "host/desktop/PictureChooser.h"

#include "core/Z708LanguageManager.h"
#include "engine/Widgets.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

constexpr Size kPanel{760, 520};
constexpr Size kRow{700, 52};
// Counts the folders and pictures kept, not the files passed over. The limit applies before
// sorting, so in a larger folder the directory's own order decides which ones appear.
constexpr std::size_t kMostEntries = 500;

std::string lowered(std::string text)
{
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A row of the table that builds its widgets at the first show and afterwards only changes the
// text, so a cell can be shown again for another entry without piling up labels.
class EntryRow : public TableCell {
public:
    void show(const std::string& text)
    {
        if (!label_) {
            add<NineSlice>({.at = kRow.center()}, "ui/row.png", Size(kRow.width - 8, kRow.height - 6));
            label_ = add<Label>({.at = {20, kRow.height / 2}, .anchor = {0, 0.5F}}, "", kRegularFont, 24);
        }
        label_->setText(text);
    }

private:
    Label* label_ = nullptr;
};

} // namespace

bool PictureChooser::isPicture(const std::filesystem::path& file)
{
    // Lowering the extension lets "Photo.JPG" through. A file named just ".png" has no extension
    // by the rules of std::filesystem, and is refused.
    const std::string extension = lowered(file.extension().string());
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".gif" ||
           extension == ".bmp";
}

std::filesystem::path PictureChooser::startingFolder()
{
    std::error_code error;
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR");
        pictures && std::filesystem::is_directory(pictures, error))
        return pictures;
    const char* home = std::getenv("HOME");
    // Without HOME the chooser starts at the root.
    const std::filesystem::path base = home ? home : "/";
    if (std::filesystem::is_directory(base / "Pictures", error))
        return base / "Pictures";
    return base;
}

void PictureChooser::setUp()
{
    add<ColorLayer>({.z = -1}, colors::kBlack.withAlpha(160));
    blockInput();
    auto* panel = add<NineSlice>({.at = center()}, "ui/panel.png", kPanel);
    title_ = panel->add<Label>({.at = {kPanel.width / 2, kPanel.height - 34}}, "", kBoldFont, 26, Color{242, 198, 90});
    title_->setMaxWidth(kPanel.width - 120);
    list_ = panel->add<TableView>({.at = {30, 24}, .anchor = anchors::kBottomLeft},
                                  Size(kRow.width, kPanel.height - 100), Direction::Vertical, FillOrder::TopDown);
    list_->setSource({[this] { return static_cast<int>(entries_.size()); }, [](int) { return kRow; },
                      [] { return make<EntryRow>(); },
                      [this](TableCell& cell, int index) {
                          static_cast<EntryRow&>(cell).show(entries()[static_cast<std::size_t>(index)]);
                      }});
    list_->onCellTap([this](TableCell& cell) { choose(cell.index()); });
    auto* close = panel->add<Button>(
        {.at = {kPanel.width - 6, kPanel.height - 6}, .anchor = anchors::kTopRight, .name = "close"}, "btn_close.png");
    close->onClick([this] { removeFromParent(); });
    listenToBackKey([this] {
        removeFromParent();
        return true;
    });
}

// May be called before setUp, when title_ and list_ are still null: the entries are stored, and
// the widgets are updated only if they exist.
void PictureChooser::open(const std::filesystem::path& folder)
{
    folder_ = folder;
    entries_.clear();
    // The root is its own parent and so gets no way up; nor does a bare relative name, whose
    // parent path is empty.
    if (folder.has_parent_path() && folder.parent_path() != folder)
        entries_.push_back({folder.parent_path(), true});
    // Gathered apart from entries_ so that sorting cannot move the way up from the first row.
    std::vector<Entry> found;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (found.size() == kMostEntries)
            break;
        const std::string name = item.path().filename().string();
        if (name.starts_with('.'))
            continue;
        if (item.is_directory(error))
            found.push_back({item.path(), true});
        else if (item.is_regular_file(error) && isPicture(item.path()))
            found.push_back({item.path(), false});
    }
    // Folders come before pictures, and names are compared without regard to case: "b.png",
    // "A.jpg" and the folder "z" are listed as z, A.jpg, b.png.
    std::ranges::sort(found, [](const Entry& a, const Entry& b) {
        return a.isFolder != b.isFolder ? a.isFolder
                                        : lowered(a.path.filename().string()) < lowered(b.path.filename().string());
    });
    entries_.insert(entries_.end(), found.begin(), found.end());
    if (title_) {
        title_->setText(Z708::Core::tr("host_choose_picture") + "  " + folder.string());
        list_->reload();
    }
}

std::vector<std::string> PictureChooser::entries() const
{
    std::vector<std::string> shown;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const Entry& entry = entries_[index];
        // The path is compared as well because the first row need not be the way up: in "/" it may
        // be "/bin", which is shown as "bin/".
        if (index == 0 && entry.isFolder && entry.path == folder_.parent_path())
            shown.emplace_back("..");
        else
            shown.push_back(entry.path.filename().string() + (entry.isFolder ? "/" : ""));
    }
    return shown;
}

void PictureChooser::choose(int index)
{
    if (index < 0 || index >= std::ssize(entries_))
        return;
    // A copy, because open clears entries_ while still using the path it was given.
    const Entry entry = entries_[static_cast<std::size_t>(index)];
    if (entry.isFolder)
        return open(entry.path);
    // Copied out first, since removal may destroy this object along with chosen_; nothing after
    // removeFromParent touches a member.
    const Chosen chosen = chosen_;
    removeFromParent();
    chosen(entry.path);
}
