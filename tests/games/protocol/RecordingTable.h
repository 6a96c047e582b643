#pragma once

#include "games/GameTexts.h"
#include "games/protocol/GameMessageManager.h"
#include "games/protocol/GameRequests.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

// A recording table writes each call as "operation field field ...", lists as [a b] and nested models as {a b}. Calls
// are joined by "; ". Most test events number their values in the order in which they are written out.

namespace Z708::Core {

template <class T>
std::string show(const T& value) requires std::is_arithmetic_v<T>
{
    return fmt::to_string(value);
}

inline std::string show(const std::string& text)
{
    return "'" + text + "'";
}

template <class T>
std::string show(const RefPtr<T>& model)
{
    return model ? show(*model) : "null";
}

template <class T>
std::string show(const std::vector<T>& list)
{
    std::string text;
    for (const T& element : list)
        text += (text.empty() ? "" : " ") + show(element);
    return "[" + text + "]";
}

/// Each value with a blank before it.
template <class... Values>
std::string words(const Values&... values)
{
    return (std::string() + ... + (" " + show(values)));
}

/// How a nested model `m` is written.
#define SHOW(Model, ...)                                                                                               \
    inline std::string show(const Model& m)                                                                            \
    {                                                                                                                  \
        return "{" + words(__VA_ARGS__).substr(1) + "}";                                                               \
    }

/// An operation that receives the model `m`.
#define HEAR(operation, Model, ...)                                                                                    \
    void operation(const RefPtr<Model>& model) override                                                                \
    {                                                                                                                  \
        const Model& m = *model;                                                                                       \
        this->hear(#operation, __VA_ARGS__);                                                                           \
    }

SHOW(CardListModel, m.listCard)
SHOW(UserInfoModel, m.getPlayerNo(), m.getPosition(), m.getUserID(), m.getStatus(), m.getListCard())

class Recorder : public virtual IGameMessageListener {
public:
    /// The calls since the last time.
    std::string take() { return std::exchange(heard_, {}); }

    void onChat(const ChatModel& chat) override { hear("onChat", chat.getMess()); }
    void onStar() override { hear("onStar"); }

protected:
    template <class... Values>
    void hear(const char* operation, const Values&... values)
    {
        heard_ += (heard_.empty() ? "" : "; ") + (operation + words(values...));
    }

private:
    std::string heard_;
};

class SeatedRecorder : public Recorder, public virtual ISeatedGameListener, public virtual IJackpotListener {
public:
    HEAR(onConfirmStart, ConfirmStartModel, m.getTimeOut(), m.getisSolo(), m.getisGopGa(), m.getBC(), m.getRules())
    void onDealerUser(long long userId) override { hear("onDealerUser", userId); }
    void onEmotion(long long userId, const std::string& emoticon) override { hear("onEmotion", userId, emoticon); }
    void onJackpot() override { hear("onJackpot"); }
    void onUpdateJackpot(long long amount) override { hear("onUpdateJackpot", amount); }
    void onUpdateGoldUser(long long amount) override { hear("onUpdateGoldUser", amount); }
    void onWinJackpot(long long amount) override { hear("onWinJackpot", amount); }
};

/// An event, by its command name, and the calls that it must cause.
struct Road {
    const char* command;
    const char* json;
    const char* calls;
};
using Roads = std::vector<Road>;

/// A request and its JSON.
struct Request {
    MessagePtr message;
    const char* json;
};

/// Which of the shared events a game delivers, besides chat.
struct SharedEvents {
    bool seated = true;
    bool jackpot = false;
    bool star = true;
};

void dispatch(GameEventRouter& manager, const std::string& command, const std::string& json);
/// Sends the events in order, and checks the calls after each.
void expectCalls(GameEventRouter& manager, Recorder& table, const Roads& roads);
void expectSharedEvents(GameEventRouter& manager, Recorder& table, SharedEvents delivered);
/// Sends every event cut short, and with each of its values replaced by hostile ones. The sanitizers are the judge.
void sendMalformed(GameEventRouter& manager, Recorder& table, const Roads& roads);

/// Each `json` is the "p" of an in-game action.
void expectActions(std::initializer_list<Request> requests);
void expectRequests(std::initializer_list<Request> requests);

/// A fresh manager with a recording table.
template <class Manager, class Table>
class GameTest : public testing::Test {
protected:
    explicit GameTest(std::string_view languageKeys = {}) : texts(languageKeys) {}

    void play(const std::string& json) { dispatch(manager, "pm", json); }
    void expect(const Roads& roads) { expectCalls(manager, table, roads); }

    /// Checks the game's roads and the shared ones, then that no malformed form of them, with or without a table,
    /// leaves the manager unable to follow the first road again.
    void expectProtocol(SharedEvents shared, const Roads& roads)
    {
        expect(roads);
        expectSharedEvents(manager, table, shared);
        sendMalformed(manager, table, roads);
        manager.setListener(nullptr);
        for (const Road& road : roads)
            dispatch(manager, road.command, road.json);
        EXPECT_EQ(table.take(), "");
        manager.setListener(&table);
        expect({roads.front()});
    }

    GameTexts texts;
    Table table;
    Manager& manager = *Manager::getInstance();
    Registration registration = manager.subscribe(&table);
};

} // namespace Z708::Core
