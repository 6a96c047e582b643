#pragma once

#include "games/models/GameModel.h"

#include <algorithm>

namespace Z708::Core {

/// One player of a match result. The money comes from a row of "rd"; each game packs the rest into the text "rmi".
class ResultRowModel : public RefCounted {
public:
    Z708_PROPERTY(int, ID)
    Z708_PROPERTY(double, GoldWinLose)
    Z708_PROPERTY(double, Gold)
    Z708_PROPERTY(int, Level)
    Z708_PROPERTY(std::string, Name)
    Z708_PROPERTY(int, PlayerNo)
    /// The outcome in words.
    Z708_PROPERTY(std::string, Info)
    std::vector<int> listCard;

    void parse(const JsonReader& row, const std::string& rmi);

private:
    virtual void readDetails(const std::string& rmi) = 0;
};

/// One `Row`, made from the arguments, for each element of "rd".
template <class Row, class... Args>
std::vector<RefPtr<Row>> readResultRows(const JsonReader& result, const Args&... args)
{
    const std::string rmi = result["rmi"].asString();
    std::vector<RefPtr<Row>> rows;
    for (const JsonReader& element : result["rd"].elements()) {
        rows.push_back(makeRef<Row>(args...));
        rows.back()->parse(element, rmi);
    }
    return rows;
}

inline constexpr const char* kEndMatchLog = "parse EndMatchModel json {}!";

/// What the results of the seated games have in common.
template <class Row>
class MatchResultModel : public GameModel {
public:
    /// The table's owner.
    Z708_PROPERTY(int, DealerUser)
    Z708_PROPERTY(bool, SUC)
    Z708_PROPERTY(std::string, Rmi)
    Z708_PROPERTY(std::vector<RefPtr<Row>>, ItemMatch)

protected:
    explicit MatchResultModel(const char* logText = kEndMatchLog) : GameModel(logText) {}

    /// Reads all but the rows, and says whether the result text is there.
    bool readSummary(const JsonReader& in)
    {
        in.read("du", DealerUser_);
        in.read("suc", SUC_);
        return in.read("rmi", Rmi_);
    }

    /// Largest gain first; equal amounts keep the server's order.
    void sortByGain()
    {
        std::stable_sort(ItemMatch_.begin(), ItemMatch_.end(),
                         [](const auto& a, const auto& b) { return a->getGoldWinLose() > b->getGoldWinLose(); });
    }
};

/// A result whose rows name the winner.
template <class Row>
class WinnerResultModel : public MatchResultModel<Row> {
public:
    Z708_PROPERTY(int, Winner)

protected:
    using MatchResultModel<Row>::MatchResultModel;

    void readRows(const JsonReader& in)
    {
        this->ItemMatch_ = readResultRows<Row>(in);
        for (const auto& row : this->ItemMatch_)
            if (row->getWinner() != 0)
                Winner_ = row->getWinner();
        this->sortByGain();
    }

private:
    void read(const JsonReader& in) override
    {
        if (this->readSummary(in))
            readRows(in);
    }
};

} // namespace Z708::Core
