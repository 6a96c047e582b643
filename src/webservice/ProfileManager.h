#pragma once

#include "base/Singleton.h"
#include "webservice/models/ProfileModel.h"

namespace Z708::Core {

/// Holds the signed-in player's profile.
class ProfileManager : public Singleton<ProfileManager> {
public:
    /// Null while nobody is signed in.
    ProfileModel* getProfile() const { return profile_.get(); }
    /// Null signs the player out.
    void setProfile(RefPtr<ProfileModel> profile);

    /// Changes whenever a player signs out or is replaced by another.
    unsigned session() const { return session_; }

private:
    RefPtr<ProfileModel> profile_;
    unsigned session_ = 0;
};

} // namespace Z708::Core
