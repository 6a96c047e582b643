#include "webservice/ProfileManager.h"

namespace Z708::Core {

void ProfileManager::setProfile(RefPtr<ProfileModel> profile)
{
    if (profile_ && (!profile || profile->getUID() != profile_->getUID()))
        ++session_;
    profile_ = std::move(profile);
}

} // namespace Z708::Core
