/*
 * Changes a listener list from inside its own broadcast.
 */
#include "base/ListenerList.h"

#include <gtest/gtest.h>

TEST(ListenerList, MayChangeDuringABroadcast)
{
    ListenerList<int> list;
    int first = 0, second = 0, removed = 0, added = 0;
    Registration registration = list.subscribe(&first);
    list.add(&second);
    list.add(&removed);
    list.broadcast([&](int& calls) {
        ++calls;
        registration.reset();
        list.remove(&removed);
        list.add(&added);
    });
    // removed goes before its turn and stays at 0; added joins midway and is called once, although
    // each callback adds it again.
    EXPECT_EQ((std::vector{first, second, removed, added}), (std::vector{1, 1, 0, 1}));
    EXPECT_FALSE(list.contains(&first));
}
