#include "webservice/CallValues.h"

#include "core/Z708Application.h"
#include "core/Z708LanguageManager.h"
#include "core/util/Ciphers.h"
#include "webservice/ConfigManager.h"
#include "webservice/WebServiceManager.h"
#include "webservice/models/ProfileModel.h"

#include <fmt/format.h>

#include <cctype>

namespace Z708::Core::CallValues {
namespace {

CallValue converted(std::size_t index, std::string (*convert)(const std::string&))
{
    return [=](const CallContext& context) { return convert(context.args[index]); };
}

std::string decimalCodes(const std::string& value)
{
    return WebServiceManager::encoding(value, true);
}

std::string campaignQuery(const std::string& name)
{
    return decimalCodes(fmt::format("utm_source={0}&utm_medium={0}&utm_content={0}&utm_campaign={0}", name));
}

std::string percentEncoded(const std::string& value)
{
    std::string out;
    for (const unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

} // namespace

CallValue arg(std::size_t index)
{
    return converted(index, [](const std::string& value) { return value; });
}

CallValue base64(std::size_t index)
{
    return converted(index, [](const std::string& value) { return base64_encode(value); });
}

CallValue percent(std::size_t index)
{
    return converted(index, percentEncoded);
}

CallValue codes(std::size_t index)
{
    return converted(index, decimalCodes);
}

CallValue lengthClass(std::size_t index)
{
    return converted(index,
                     [](const std::string& value) { return std::to_string(std::min<std::size_t>(value.size(), 2)); });
}

CallValue campaignOf(std::size_t index)
{
    return converted(index, campaignQuery);
}

std::string uid(const CallContext& context)
{
    return std::to_string(context.profile->getUID());
}

std::string token(const CallContext& context)
{
    return context.profile->getToken();
}

std::string email(const CallContext& context)
{
    return context.profile->getEmail();
}

std::string pictureName(const CallContext& context)
{
    return uid(context) + ".png";
}

std::string version(const CallContext&)
{
    return ConfigManager::getInstance()->getVersion();
}

std::string did(const CallContext&)
{
    return ConfigManager::getInstance()->getDid();
}

std::string openId(const CallContext&)
{
    return ConfigManager::getInstance()->getOpenId();
}

std::string provider(const CallContext&)
{
    return ConfigManager::getInstance()->getDomainOpenId();
}

std::string channel(const CallContext&)
{
    return ConfigManager::getInstance()->getChanelId();
}

std::string subChannel(const CallContext&)
{
    return ConfigManager::getInstance()->getSubChanelId();
}

std::string authen(const CallContext&)
{
    return ConfigManager::getInstance()->getAuthen();
}

std::string campaign(const CallContext&)
{
    return campaignQuery(Z708Application::getInstance()->getCampain());
}

std::string friendRequestText(const CallContext&)
{
    return tr("mess_add_friend");
}

} // namespace Z708::Core::CallValues
