#pragma once

#include "base/Json.h"
#include "base/Property.h"
#include "base/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Z708::Core {

/// The log line of a text that has none of its own.
inline constexpr const char* kParseLog = "parse json {}!";

/// Parses a text, logging it with `logText`, and again with `errorText` if it is no JSON. Null means no line.
JsonDocument parseLogged(std::string_view json, const char* logText, const char* errorText = kParseLog);

/// The data of one server event, or one element of it. Reading never fails: what is missing, malformed or of another
/// type leaves the field at its default.
class GameModel : public RefCounted {
public:
    /// From the parameters of an event.
    void parse(std::string_view json);
    /// From one value of a larger document.
    void parse(const JsonReader& in) { read(in); }

protected:
    explicit GameModel(const char* logText = kParseLog, const char* errorText = kParseLog)
        : logText_(logText), errorText_(errorText)
    {}

private:
    virtual void read(const JsonReader& in) = 0;

    const char* logText_;
    const char* errorText_;
};

/// A new model, made from the arguments and filled from the parameters of an event.
template <class Model, class... Args>
RefPtr<Model> parseModel(std::string_view json, const Args&... args)
{
    auto model = makeRef<Model>(args...);
    model->parse(json);
    return model;
}

/// A model for each element of an array; none for anything else.
template <class Model>
std::vector<RefPtr<Model>> readModels(const JsonReader& array)
{
    std::vector<RefPtr<Model>> models;
    array.get(models);
    return models;
}

/// The "ErrorCode" of a move that the server accepted.
constexpr int kNoError = -1;

/// Reads any number, dropping its fraction. Integers keep all their 64 bits.
void readWhole(const JsonReader& in, long long& out);
void readWhole(const JsonReader& in, int& out);

/// Appends a model for each element of the array that is an object.
template <class Model>
void readObjects(const JsonReader& array, std::vector<Model>& out)
{
    for (const JsonReader& element : array.elements())
        if (element.isObject())
            out.emplace_back().parse(element);
}

/// An array of card ids, such as one player's hand in a deal.
class CardListModel : public GameModel {
public:
    std::vector<int> listCard;

private:
    void read(const JsonReader& in) override;
};

} // namespace Z708::Core
