#pragma once

#include "journeys/Journey.h"
#include "ui/social/friends/FriendListScence.h"

/// A journey through the friends dialog.
class FriendsJourney : public Journey {
protected:
    using Journey::Journey;

    FriendListScence* friendsDialog() const { return find<FriendListScence>(); }
    /// The row of the friend of that nickname; null when none shows.
    FriendItemCell* friendRow(std::string_view nick) const
    {
        for (FriendItemCell* row : findAll<FriendItemCell>())
            if (row->name().text() == nick)
                return row;
        return nullptr;
    }
    /// Types into the search box and confirms, with the answer in.
    void search(std::string_view text)
    {
        fillIn("searchBox", text);
        pressKey(EditKey::Enter);
        awaitWebReplies();
        settle();
    }
    /// Labels of the friends dialog that show the text, the hall's counters behind it left out.
    std::size_t countsShown(std::string_view text) const
    {
        const Node* dialog = friendsDialog();
        return findAll<Label>([&](Label& label) {
                   const Node* node = &label;
                   while (node && node != dialog)
                       node = node->parent();
                   return node && label.text() == text;
               })
            .size();
    }
};
