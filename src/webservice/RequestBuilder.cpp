#include "webservice/RequestBuilder.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/util/Ciphers.h"
#include "core/util/CoreUtils.h"
#include "engine/services/Files.h"
#include "webservice/CallValues.h"
#include "webservice/ConfigManager.h"
#include "webservice/WebLog.h"

// The server was written against these bytes: the spacing of the headers, values without percent-encoding, and a
// multipart body that is announced as a form.

namespace Z708::Core {
namespace {

constexpr const char* kFormType = "Content-Type: application/x-www-form-urlencoded";
constexpr const char* kUserAgent = "User-Agent:Mozilla / 5.0 (Windows NT 6.1; WOW64) AppleWebKit / 537.36 "
                                   "(KHTML, like Gecko) Chrome / 47.0.2526.80 Safari / 537.36";
constexpr const char* kBoundary = "123456789";

std::string deviceHeader()
{
    return "DeviceInfo:" + ConfigManager::getInstance()->getDeviceInfo();
}

/// The template with the base address in front.
std::optional<ApiItemModel> findTemplate(const ApiCall& call)
{
    const ConfigGameModel* game = ConfigManager::getInstance()->getConfigGameModel();
    const ConfigAPIModel* apis = ConfigManager::getInstance()->getConfigAPIModel();
    if (!game || !apis)
        return std::nullopt;
    ApiItemModel item = call.fixedQuery.empty() ? apis->getTemplate(call.templateKey)
                                                : ApiItemModel{std::string(call.tag), std::string(call.fixedQuery)};
    if (item.url.empty())
        return std::nullopt;
    item.url.insert(0, game->getLinkAPI());
    return item;
}

ApiCall::Values framedValues(const ApiCall& call, bool forSignature)
{
    ApiCall::Values values = call.ownValues;
    if (call.needsProfile)
        values.emplace(values.begin(), CallValues::uid);
    values.emplace_back(CallValues::version);
    values.emplace_back(CallValues::did);
    if (call.needsProfile && forSignature)
        values.emplace_back(CallValues::token);
    return values;
}

std::string signature(const ApiCall& call, const CallContext& context, const std::string& apiName)
{
    std::string signedText = apiName;
    for (const CallValue& value : call.signedValues.value_or(framedValues(call, true)))
        signedText += value(context);
    std::string digest = CoreUtils::MD5String(signedText);
    logFilled(call.signedTextLog, signedText);
    logFilled(call.signatureLog, digest);
    return digest;
}

std::string fillUrl(const ApiCall& call, const CallContext& context, const ApiItemModel& item)
{
    std::vector<std::string> values{item.apiname};
    for (const CallValue& value : call.sent.value_or(framedValues(call, false)))
        values.push_back(value(context));
    values.push_back(signature(call, context, item.apiname));
    return text::fillTemplate(item.url, values);
}

/// A form request: the query becomes the body. Only the first "?" divides, for a value may hold one.
engine::HttpRequest callWS(const std::string& filledUrl)
{
    const std::size_t mark = filledUrl.find('?');
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = filledUrl.substr(0, mark);
    request.headers = {kFormType, kUserAgent, deviceHeader()};
    request.body = filledUrl.substr(mark + 1);
    return request;
}

/// An upload: the query stays in the address.
engine::HttpRequest callWSPost(const std::string& filledUrl, const std::string& picture, const std::string& fileName)
{
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = filledUrl;
    request.headers = {deviceHeader(), fmt::format("{};boundary={}", kFormType, kBoundary)};
    request.body = fmt::format("\r\n--{0}\r\n"
                               "Content-Disposition: form-data; name=\"file\"; filename=\"{1}\"\r\n"
                               "Content-Type: application/octet-stream\r\n\r\n"
                               "Content-Transfer-Encoding: base64\r\n\r\n"
                               "{2}\r\n--{0}--\r\n",
                               kBoundary, fileName, base64_encode(picture));
    return request;
}

} // namespace

std::optional<engine::HttpRequest> buildRequest(const ApiCall& call, const CallContext& context,
                                                std::string_view urlLog)
{
    const auto item = findTemplate(call);
    if (!item || item->url.find('?') == std::string::npos) {
        logs::error("[Z708 - ERROR] The configuration has no usable template for {}", call.templateKey);
        return std::nullopt;
    }
    const std::string url = fillUrl(call, context, *item);
    logFilled(urlLog.empty() ? call.urlLog : urlLog, url, call.urlLogStamped);
    if (!call.pictureArg)
        return callWS(url);

    const std::string& path = context.args[*call.pictureArg];
    const auto picture = engine::Files::getInstance()->read(path);
    if (!picture) {
        logs::error("[Z708 - ERROR] Cannot read the picture {}", path);
        return std::nullopt;
    }
    return callWSPost(url, *picture, CallValues::pictureName(context));
}

} // namespace Z708::Core
