// libFuzzer's own mutations break JSON nearly every time, and so test little but its parser. These mostly keep it
// well-formed, and change what it says.

#include "fixtures/JsonMutator.h"
#include "fuzz/support/Script.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

/// Each line of the file has the keys that one function of the client reads.
const JsonMutator::KeyGroups& keyGroups()
{
    static const JsonMutator::KeyGroups groups = [] {
        JsonMutator::KeyGroups read{{"data"}};
        const char* path = std::getenv("Z708_FUZZ_KEYS");
        std::ifstream file(path ? path : "");
        for (std::string line; std::getline(file, line);) {
            std::istringstream words(line);
            read.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
        }
        return read;
    }();
    return groups;
}

std::string mutateBytes(std::string bytes)
{
    const std::size_t size = bytes.size();
    bytes.resize(size + 32);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

class Mutator : private JsonMutator {
public:
    explicit Mutator(unsigned seed) : JsonMutator(seed, keyGroups()) {}

    void mutate(Script& script)
    {
        if (script.empty())
            script.emplace_back();
        Step& step = script[below(script.size())];
        if (oneIn(8))
            rearrange(script);
        else if (oneIn(30))
            step.head = mutateBytes(step.head);
        else
            step.body = oneIn(20) ? mutateBytes(step.body) : JsonMutator::mutate(step.body);
    }

    /// Puts a run of the other's steps anywhere, so that they meet another state.
    void splice(Script& script, const Script& other)
    {
        const std::size_t first = below(other.size());
        const std::size_t count = std::min(other.size() - first, 1 + below(4));
        script.insert(script.begin() + below(script.size() + 1), other.begin() + first, other.begin() + first + count);
        script.resize(std::min(script.size(), kMostItems));
    }
};

std::size_t store(const Script& script, std::uint8_t* out, std::size_t maxSize)
{
    return writeScript(script).copy(reinterpret_cast<char*>(out), maxSize);
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    Script script = readScript(data, size);
    Mutator(seed).mutate(script);
    if (script.empty()) // libFuzzer takes an empty result for a failure
        script.emplace_back();
    return store(script, data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size, const std::uint8_t* other,
                                                 std::size_t otherSize, std::uint8_t* out, std::size_t maxSize,
                                                 unsigned seed)
{
    Script script = readScript(data, size);
    Mutator(seed).splice(script, readScript(other, otherSize));
    return store(script, out, maxSize);
}
