/*
 * Writes responses as bytes and assembles a request from however many pieces it arrives in. Feed
 * the reader until it reports Complete, then take the request.
 */
#include "sandbox/net/Http.h"

#include <utility>

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fmt/format.h>

namespace sandbox {

namespace http = boost::beast::http;

constexpr std::size_t kMaxBodyBytes = 4 << 20; // room for an uploaded avatar

std::string HttpResponse::toBytes() const
{
    const auto reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(status)));
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       status, std::string(reason), contentType, body.size(), body);
}

struct HttpReader::Parser : http::request_parser<http::string_body> {};

HttpReader::HttpReader() : parser_(std::make_unique<Parser>())
{
    parser_->body_limit(kMaxBodyBytes);
}

// Defined here because unique_ptr needs the complete Parser to delete it.
HttpReader::~HttpReader() = default;

HttpReader::State HttpReader::feed(std::string_view bytes)
{
    unread_ += bytes;
    // The parser may stop after the header with body bytes left over, hence the loop.
    while (!parser_->is_done() && !unread_.empty()) {
        boost::beast::error_code error;
        unread_.erase(0, parser_->put(boost::asio::buffer(unread_), error));
        // The parser wants more before it can go on; unconsumed bytes stay for the next feed, up
        // to the cap.
        if (error == http::error::need_more)
            return unread_.size() > kMaxBodyBytes ? State::Malformed : State::Incomplete;
        if (error)
            return State::Malformed;
    }
    return parser_->is_done() ? State::Complete : State::Incomplete;
}

HttpRequest HttpReader::request() const
{
    const std::string target(parser_->get().target());
    const std::size_t mark = target.find('?');
    // Without a "?", mark is npos and substr takes the whole target as path.
    return {target.substr(0, mark), mark == std::string::npos ? "" : target.substr(mark + 1), parser_->get().body()};
}

} // namespace sandbox
