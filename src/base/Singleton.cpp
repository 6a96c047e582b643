#include "base/Singleton.h"

#include <vector>

namespace {

std::vector<void (*)()>& destroyers()
{
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

void detail::registerSingleton(void (*destroy)())
{
    destroyers().push_back(destroy);
}

void resetSingletons()
{
    // A destructor may bring another singleton back to life, which then joins the list again.
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
    }
}
