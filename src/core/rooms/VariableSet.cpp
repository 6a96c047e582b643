/*
 * Keeps named variables in one map for each type. readTriples turns [name, type, value] triples
 * into Variable records, store files each by its type, and a getter looks in a single map, so a
 * name stored only as an Int reads as 0 through the Double getter.
 */
#include "core/rooms/VariableSet.h"

#include "base/Text.h"

#include <algorithm>

namespace Z708::Core {
namespace {

template <class T>
T valueOf(const VariableSet::Map<T>& variables, std::string_view name)
{
    const auto found = variables.find(name);
    // find leaves the map as it is, where operator[] would add an entry for an absent name.
    return found == variables.end() ? T{} : found->second;
}

} // namespace

int VariableSet::getVariableValueInt(std::string_view name) const
{
    return valueOf(intVariables, name);
}

bool VariableSet::getVariableValueBool(std::string_view name) const
{
    return valueOf(boolVariables, name);
}

double VariableSet::getVariableValueDouble(std::string_view name) const
{
    return valueOf(numberVariables, name);
}

long long VariableSet::getVariableValueLong(std::string_view name) const
{
    // Reads numberVariables, not intVariables: 12.9 gives 12.
    return text::toInt64(getVariableValueDouble(name));
}

std::string VariableSet::getVariableValueString(std::string_view name) const
{
    return valueOf(stringVariables, name);
}

bool VariableSet::namesVariable(const JsonReader& triples, std::string_view name)
{
    return std::ranges::any_of(triples.elements(),
                               [&](const JsonReader& triple) { return triple.at(0).asString() == name; });
}

std::vector<VariableSet::Variable> VariableSet::readTriples(const JsonReader& triples)
{
    std::vector<Variable> variables;
    for (const JsonReader& triple : triples.elements())
        if (triple.at(0).isString() && triple.at(2).exists())
            variables.push_back({triple.at(0).asString(), static_cast<Type>(triple.at(1).asInt()), triple.at(2)});
    return variables;
}

void VariableSet::store(const Variable& variable)
{
    // A type number outside the four, such as 4, matches no case and the variable is dropped; a
    // repeated name of the same type replaces the earlier value.
    switch (variable.type) {
    case Type::Bool: boolVariables[variable.name] = variable.value.asBool(); break;
    case Type::Int: intVariables[variable.name] = variable.value.asInt(); break;
    case Type::Number: numberVariables[variable.name] = variable.value.asDouble(); break;
    case Type::Text: stringVariables[variable.name] = variable.value.asString(); break;
    }
}

} // namespace Z708::Core
