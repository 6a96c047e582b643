/*
 * Sends web calls to the sandbox over a loopback socket and returns the replies as JSON. `form`
 * fills the deployment's parameter template and signs it, `post` sends it on a connection of its
 * own, and `signIn` or `call` parses the body. A successful `signIn` must come first for calls
 * that need an identity, since it stores the id and token that `form` uses later. While a reply is
 * awaited, `post` keeps calling `wait_`, which by default polls the sandbox.
 */
#include "support/WebPeer.h"

#include "sandbox/Sandbox.h"
#include "sandbox/support/Crypto.h"
#include "sandbox/support/Strings.h"

#include <fmt/format.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

/// How many waits a reply may take before the peer gives up on it.
constexpr int kPatience = 20'000;

/// A blocking-free connection to a loopback port, closed with the object.
class Connection {
public:
    explicit Connection(int port) : descriptor_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
        open_ = descriptor_ >= 0 &&
                ::connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    // The destructor closes the descriptor, so a copy would close the same one twice.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    bool isOpen() const { return open_; }
    // Without MSG_NOSIGNAL, writing to a connection that the other end has closed would raise
    // SIGPIPE and end the test process.
    void write(std::string_view bytes) const { ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Appends what has arrived, without waiting; the connection counts as closed at its end or on an error.
    void readInto(std::string& bytes)
    {
        char buffer[8192];
        ssize_t size = 0;
        while ((size = ::recv(descriptor_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0)
            bytes.append(buffer, static_cast<std::size_t>(size));
        // The loop ends with 0 at the end of the stream or -1 on failure. errno is only meaningful
        // after -1, so `size != 0` is tested first; EAGAIN then means "nothing yet" and keeps the
        // connection open.
        open_ = open_ && size != 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

private:
    int descriptor_;
    bool open_ = false;
};

} // namespace

WebPeer::WebPeer(sandbox::Sandbox& sandbox, std::function<void()> wait) : sandbox_(sandbox), wait_(std::move(wait))
{
    if (!wait_)
        wait_ = [this] { sandbox_.poll(); };
}

JsonDocument WebPeer::signIn(const std::string& name, const std::string& password)
{
    name_ = name;
    // Cleared before the request, so a refused sign-in leaves the peer signed out with id 0
    // instead of acting as the previous player.
    token_.clear();
    id_ = 0;
    const JsonDocument reply(post(
        form("loginNew",
             {{"username", sandbox::toBase64(name)}, {"password", sandbox::toBase64(password)}, {"openid", "0"}}, {})));
    if (reply["status"].asInt() == 1) {
        const JsonReader profile = reply["data"].at(0);
        id_ = sandbox::leadingNumber(profile["uid"].asString());
        token_ = profile["token"].asString();
    }
    return reply;
}

JsonDocument WebPeer::call(const std::string& api, const Fields& fields)
{
    return JsonDocument(post(form(api, fields, token_)));
}

std::string WebPeer::form(const std::string& api, const Fields& fields, const std::string& token) const
{
    const auto found = sandbox_.deployment().parameters.find(api);
    if (found == sandbox_.deployment().parameters.end())
        throw std::invalid_argument("the deployment has no template for " + api);
    const auto valueOf = [&](const std::string& parameter) -> std::string {
        // Given fields come first, so a caller can override even "uid" or "apiName".
        const auto given = std::ranges::find(fields, parameter, &Fields::value_type::first);
        if (given != fields.end())
            return given->second;
        if (parameter == "apiName")
            return api;
        if (parameter == "uid")
            return std::to_string(id_);
        if (parameter == "version")
            return "1.0";
        if (parameter == "did")
            return "peer";
        return {};
    };
    std::string text, signedText;
    // With a=1 and b=2 the text is "a=1&b=2" and the signature is the MD5 of "12" followed by the
    // token. Values are signed and sent exactly as given, without encoding.
    for (const std::string& parameter : found->second) {
        if (parameter == "sign")
            continue;
        const std::string value = valueOf(parameter);
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", parameter, value);
        signedText += value;
    }
    return text + "&sign=" + sandbox::md5Hex(signedText + token);
}

std::string WebPeer::post(const std::string& form)
{
    Connection connection(sandbox_.webPort());
    if (!connection.isOpen())
        return {};
    connection.write(fmt::format("POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                 "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                                 form.size(), form));
    std::string response;
    // The reply counts as complete when the server closes the connection; Content-Length is not
    // read. Waiting comes before reading, to give the sandbox a chance to answer.
    for (int waits = 0; connection.isOpen() && waits < kPatience; ++waits) {
        wait_();
        connection.readInto(response);
    }
    if (!response.starts_with("HTTP/1.1 200"))
        return {};
    const std::size_t body = response.find("\r\n\r\n");
    return body == std::string::npos ? std::string() : response.substr(body + 4);
}
