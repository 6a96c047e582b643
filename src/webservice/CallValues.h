#pragma once

#include "webservice/ApiCall.h"

/// The values that web calls are made of.
namespace Z708::Core::CallValues {

// The builder's argument with that index: as it is, or in the form that the server wants.
CallValue arg(std::size_t index);
CallValue base64(std::size_t index);
/// Every byte but letters, digits and "-._~" as "%XX", so that a typed "&" or "=" stays inside its value.
CallValue percent(std::size_t index);
/// "Hi" gives "72,105".
CallValue codes(std::size_t index);
/// "0" for an empty text, "1" for one byte, "2" for more.
CallValue lengthClass(std::size_t index);
/// The attribution query for that campaign, in decimal codes.
CallValue campaignOf(std::size_t index);

// Of the signed-in player.
std::string uid(const CallContext& context);
std::string token(const CallContext& context);
std::string email(const CallContext& context);
/// What an upload is called, whatever the picture's own name and format.
std::string pictureName(const CallContext& context);

// Of the installation.
std::string version(const CallContext&);
std::string did(const CallContext&);
std::string openId(const CallContext&);
std::string provider(const CallContext&);
std::string channel(const CallContext&);
std::string subChannel(const CallContext&);
std::string authen(const CallContext&);
std::string campaign(const CallContext&);
std::string friendRequestText(const CallContext&);

} // namespace Z708::Core::CallValues
