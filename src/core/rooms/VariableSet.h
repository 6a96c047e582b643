#pragma once

#include "base/Json.h"

#include <map>
#include <string>
#include <string_view>

namespace Z708::Core {

/// The typed variables of a room or a user. One that is absent reads as 0, false or empty.
class VariableSet {
public:
    template <class T>
    using Map = std::map<std::string, T, std::less<>>;

    int getVariableValueInt(std::string_view name) const;
    bool getVariableValueBool(std::string_view name) const;
    double getVariableValueDouble(std::string_view name) const;
    /// The number variable without its fraction.
    long long getVariableValueLong(std::string_view name) const;
    std::string getVariableValueString(std::string_view name) const;

    /// Whether one of the [name, type, value] triples has that name.
    static bool namesVariable(const JsonReader& triples, std::string_view name);

    Map<int> intVariables;
    Map<double> numberVariables;
    Map<std::string> stringVariables;
    Map<bool> boolVariables;

protected:
    enum class Type { Bool = 1, Int = 2, Number = 3, Text = 5 };

    struct Variable {
        std::string name;
        Type type;
        JsonReader value;
    };

    /// Triples that lack a name or a value are left out.
    static std::vector<Variable> readTriples(const JsonReader& triples);
    void store(const Variable& variable);
};

} // namespace Z708::Core
