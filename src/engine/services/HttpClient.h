#pragma once

#include "base/Singleton.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

/// Sent exactly as given: nothing is encoded, and no header is added but Host and Content-Length.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::string> headers; ///< Whole lines, without line ends.
    std::string body;
    std::string tag; ///< For the caller; not sent.
    /// The most that the reply's body may weigh; the client's own limit when 0 or above it. A heavier reply is
    /// refused as soon as it is known to be heavier, before it has come whole.
    std::size_t maxBytes = 0;
};

enum class HttpFailure {
    None,
    BadRequest, ///< Not an http or https address, or a header with a line break. Trying again cannot help.
    Network,    ///< No connection, a time-out, a bad certificate, a broken or oversized reply.
    Status,     ///< The server answered outside 2xx.
    File,       ///< A download could not be stored.
    TooLarge,   ///< The reply weighs more than the request allows. Trying again cannot help.
};

struct HttpResponse {
    std::string url; ///< Of the request.
    std::string tag; ///< Of the request.
    int status = 0;  ///< 0 when no answer came.
    std::string body;
    HttpFailure failure = HttpFailure::None;
    std::string error;

    bool ok() const { return failure == HttpFailure::None; }
};

/// The one HTTP and HTTPS client. Callbacks run inside `poll`, never inside the call that sent.
class HttpClient : public Singleton<HttpClient> {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    /// `total` is 0 while the server has not told it.
    using Progress = std::function<void(long long received, long long total)>;

    struct Timeouts {
        std::chrono::milliseconds connect = std::chrono::seconds(30);
        /// The longest silence of a connected server.
        std::chrono::milliseconds read = std::chrono::seconds(60);
    };

    struct Download {
        std::string url;
        std::filesystem::path file; ///< Appears only when complete. Its folder must exist.
        Progress onProgress;
        std::chrono::milliseconds connectTimeout{}; ///< The shared one when zero.
    };

    HttpClient();
    ~HttpClient();

    /// For the requests sent from now on.
    void setTimeouts(Timeouts timeouts) { timeouts_ = timeouts; }
    const Timeouts& timeouts() const { return timeouts_; }

    void send(HttpRequest request, Callback onDone);
    void download(Download download, Callback onDone);

    /// Loads the HTTP library on a thread of its own, if no request has done so yet. The window calls it once it shows
    /// its first frame; a request sent meanwhile waits for the library.
    void loadLibraryAhead();

    /// Moves every transfer on without waiting. The frame loop calls it.
    void poll();
    /// Whether a callback is still to come.
    bool busy() const { return !transfers_.empty(); }

private:
    class Pool;
    class Transfer;

    void start(std::unique_ptr<Transfer> transfer);

    Timeouts timeouts_;
    std::unique_ptr<Pool> pool_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    bool polling_ = false;
    std::jthread loader_;
};

} // namespace engine
