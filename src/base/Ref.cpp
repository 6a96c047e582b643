#include "base/Ref.h"

void RefCounted::release() const
{
    if (--references_ == 0)
        delete this;
}
