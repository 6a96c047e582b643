#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sandbox {

struct HttpRequest {
    std::string path;
    /// What follows the first "?" of the target, undecoded.
    std::string query;
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;

    /// Every response closes its connection, so that a test's cut is never retried silently on another.
    std::string toBytes() const;
};

/// Assembles one request from a byte stream.
class HttpReader {
public:
    enum class State { Incomplete, Complete, Malformed };

    HttpReader();
    ~HttpReader();

    State feed(std::string_view bytes);
    /// Only once it is complete.
    HttpRequest request() const;

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
    std::string unread_;
};

} // namespace sandbox
