/*
 * Builds users from the server's arrays and sorts their variables into typed maps. Creating a user
 * can also change the application: if the id is that of ownUser, the new object takes over that
 * role. The way from a user to its room leads through usersManager_, which Z708UserInRoomManager
 * sets and clears.
 */
#include "core/rooms/Z708User.h"

#include "core/Z708Application.h"
#include "core/rooms/Z708UserInRoomManager.h"
#include "core/util/CoreUtils.h"

namespace Z708::Core {

namespace {
enum Position : std::size_t { Id, Name, Number2, Seat, Variables };
} // namespace

RefPtr<Z708User> Z708User::createWithJSONData(const JsonReader& array)
{
    if (array.size() <= Variables)
        return nullptr;
    auto user = makeRef<Z708User>(array.at(Id).asInt(), array.at(Name).asString(), false);
    user->number2 = array.at(Number2).asInt();
    user->seat = array.at(Seat).asInt();
    user->setUserVariables(array.at(Variables));

    // A reference, so the assignment below replaces the application's own pointer. Whoever still
    // holds the earlier object keeps it with its old values.
    RefPtr<Z708User>& ownUser = Z708Application::getInstance()->ownUser;
    if (ownUser && ownUser->id == user->id) {
        user->isMe = true;
        ownUser = user;
    }
    return user;
}

bool Z708User::addsUp(const JsonReader& array, int mostSeats)
{
    int seat = 0;
    return isPlausibleId(array.at(Id)) && array.at(Name).isString() && array.at(Number2).isInt() &&
           array.at(Seat).get(seat) && seat >= -1 && seat <= mostSeats && array.at(Variables).isArray();
}

bool Z708User::isPlausibleId(const JsonReader& id)
{
    int value = 0;
    return id.get(value) && value > 0;
}

RefPtr<Z708User> Z708User::copy() const
{
    auto user = makeRef<Z708User>(*this);
    // The copy constructor took the pointer along, but no manager lists the copy, so none would
    // ever clear it.
    user->usersManager_ = nullptr;
    return user;
}

void Z708User::setUserVariables(const JsonReader& triples)
{
    for (const Variable& variable : readTriples(triples)) {
        const bool isNumber = variable.type == Type::Number;
        // These two may arrive as a string although their type says number; they are then
        // converted and kept as doubles.
        const bool isAmount = variable.name == "c" || variable.name == "rcou";
        if (isNumber && variable.name == "uid")
            intVariables[variable.name] = variable.value.asInt();
        else if (isNumber && isAmount && variable.value.isString())
            numberVariables[variable.name] = CoreUtils::stringToDouble(variable.value.asString());
        else
            store(variable);
    }
}

Z708Room* Z708User::room() const
{
    return usersManager_ ? usersManager_->room() : nullptr;
}

} // namespace Z708::Core
