#pragma once

#include "ui/framework/Ui.h"

class MenuGroup;

class IMenuTabLobbyListener {
public:
    /// A tab was chosen, or with `byId` a row of a tab's drop-down.
    virtual void onSelectRoom(const std::string& name, const std::string& groupId, int groupType, bool byId) = 0;

protected:
    ~IMenuTabLobbyListener() = default;
};

struct GroupChoice {
    std::string id;
    std::string name;
};

/// The tab of one type of group. When the type has several groups, it opens a drop-down of them.
class ItemGroup : public Node {
public:
    /// Stands for every type that has no tab of its own.
    static constexpr int kOtherTypes = -1;
    /// The colour of a chosen caption.
    static constexpr Color kChosen{246, 214, 139};

    /// `groups` must not be empty.
    ItemGroup(int type, std::vector<GroupChoice> groups, Size size, IMenuTabLobbyListener& listener);

    /// Adds the type's caption to a tab, or to the drop-down that covers it.
    static Label* addCaption(Node& parent, int type, Vec2 at);

    int getGroupType() const { return type_; }
    bool isThisGroup(std::string_view name, std::string_view id) const;
    bool isSelect() const { return selectedBackground_->isVisible(); }
    /// A tab that is not selected closes its drop-down.
    void setSelect(bool selected);
    /// Null for a tab of one group.
    MenuGroup* dropDown() const { return dropDown_; }

protected:
    void setUp() override;

private:
    void btnButtonClick();

    int type_;
    std::vector<GroupChoice> groups_;
    IMenuTabLobbyListener& listener_;
    NineSlice* normalBackground_ = nullptr;
    NineSlice* selectedBackground_ = nullptr;
    Label* caption_ = nullptr;
    MenuGroup* dropDown_ = nullptr;
};
