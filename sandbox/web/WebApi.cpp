#include "sandbox/web/WebApi.h"

#include "sandbox/support/Crypto.h"
#include "sandbox/support/Strings.h"

namespace sandbox {

constexpr std::size_t kTokensKept = 8;

void WebApi::add(const std::string& api, Access access, Handler handler, std::vector<std::string> signedParameters)
{
    if (signedParameters.empty()) {
        const auto found = deployment_.parameters.find(api);
        if (found == deployment_.parameters.end())
            throw std::runtime_error("apiconfig.txt has no template for " + api);
        signedParameters = found->second;
        std::erase(signedParameters, "sign");
    }
    routes_[api] = {access, std::move(handler), std::move(signedParameters)};
}

void WebApi::percentEncoded(const std::string& api, std::vector<std::string> parameters)
{
    routes_.at(api).percentEncoded = std::move(parameters);
}

JsonObject WebApi::answer(WebCall call)
{
    const auto found = routes_.find(call.api);
    if (found == routes_.end())
        return failure("Máy chủ thử nghiệm chưa có chức năng này.");
    const Route& route = found->second;
    for (const std::string& name : route.percentEncoded)
        if (const auto value = call.values.find(name); value != call.values.end())
            value->second = percentDecoded(value->second);

    switch (const WebStatus status = authenticate(route, call)) {
    case WebStatus::Ok: break;
    case WebStatus::TokenExpired: return failure("Phiên đăng nhập đã hết hạn.", status);
    case WebStatus::SignedOut: return failure("Phiên đăng nhập không còn hiệu lực. Hãy đăng nhập lại.", status);
    default: return failure("Chữ ký không hợp lệ.", status);
    }
    if (route.access != Access::Anyone)
        call.caller = accounts_.find(leadingNumber(call["uid"]));
    return route.handler(call);
}

WebStatus WebApi::authenticate(const Route& route, const WebCall& call) const
{
    std::string signedText;
    for (const std::string& name : route.signedParameters)
        signedText += call[name];
    const auto isSignedWith = [&](const std::string& token) {
        return sameSecret(md5Hex(signedText + token), call["sign"]);
    };
    if (route.access != Access::SignedIn && !isSignedWith(""))
        return WebStatus::BadSignature;
    if (route.access == Access::Anyone)
        return WebStatus::Ok;

    const auto issued = tokens_.find(leadingNumber(call["uid"]));
    if (issued == tokens_.end())
        return WebStatus::SignedOut;
    if (route.access == Access::Renewal)
        return sameSecret(issued->second.back().text, call["token"]) ? WebStatus::Ok : WebStatus::SignedOut;
    for (const Token& token : issued->second)
        if (isSignedWith(token.text))
            return token.status;
    return WebStatus::BadSignature;
}

std::string WebApi::issueToken(const Account& account, WebStatus statusOfOld)
{
    std::vector<Token>& tokens = tokens_[account.id];
    if (!tokens.empty())
        tokens.back().status = statusOfOld;
    if (tokens.size() == kTokensKept)
        tokens.erase(tokens.begin());
    return tokens.emplace_back(Token{newSecret()}).text;
}

void WebApi::expireToken(const Account& account)
{
    if (const auto issued = tokens_.find(account.id); issued != tokens_.end())
        issued->second.back().status = WebStatus::TokenExpired;
}

} // namespace sandbox
