#pragma once

#include "engine/widgets/ImageView.h"

#include <vector>

namespace engine {

/// A box, with a mark over it while checked.
class CheckBox : public ImageView {
public:
    explicit CheckBox(Picture box = {}, Picture mark = {});

    bool isChecked() const { return checked_; }
    /// Tells no handler.
    void setChecked(bool checked);
    /// The user has toggled it.
    void onChange(std::function<void(bool checked)> handler) { onChange_ = std::move(handler); }

protected:
    void handleTouch(TouchPhase phase) override;
    void draw(Canvas& canvas) override;

private:
    Picture mark_;
    bool checked_ = false;
    std::function<void(bool)> onChange_;
};

/// Check boxes of which one is checked: the first that was added, until another is chosen.
class RadioGroup : public Widget {
public:
    RadioGroup() { setPassesOpacity(true); }

    CheckBox* addOption(const Placement& placement, Picture box, Picture mark);
    /// In the order of adding; -1 for none.
    int selected() const { return selected_; }
    /// Tells no handler.
    void select(int index);
    /// The user has chosen another option.
    void onChange(std::function<void(int index)> handler) { onChange_ = std::move(handler); }

private:
    void choose(int index);

    std::vector<RefPtr<CheckBox>> options_;
    int selected_ = -1;
    std::function<void(int)> onChange_;
};

} // namespace engine
