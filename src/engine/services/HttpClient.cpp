/*
 * Runs HTTP requests and file downloads on the calling thread through libcurl's multi interface.
 * Sending makes a transfer, starts it at once and lists it; polling drives the connections, passes
 * libcurl's results to their transfers, checks for silence and hands finished ones to their
 * callbacks. A request refused before it starts is listed too, already finished, so its callback
 * also comes from a later poll. libcurl is reached through a table of functions filled at run
 * time.
 */
#include "engine/services/HttpClient.h"

#include "base/Log.h"

#include "engine/services/AtomicFile.h"
#include "engine/services/Files.h"
#include "engine/services/LoadedLibrary.h"

#include <SDL2/SDL_error.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <strings.h>
#include <utility>

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 5;
constexpr long kReceiveBufferBytes = 256 << 10;
/// Enough for a request to a near server to connect, send and be answered within one frame.
constexpr int kMaxRoundsPerPoll = 8;

bool startsWithNoCase(const std::string& text, std::string_view start)
{
    return strncasecmp(text.c_str(), start.data(), start.size()) == 0;
}

bool isSendable(const HttpRequest& request)
{
    // The explicit length of 3 keeps the null in the set. A line break would begin another header,
    // and a null would cut the string that libcurl is given.
    const auto breaksLine = [](const std::string& text) {
        return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
    };
    return (startsWithNoCase(request.url, "http://") || startsWithNoCase(request.url, "https://")) &&
           !breaksLine(request.url) && std::ranges::none_of(request.headers, breaksLine);
}

/// The lines that make libcurl send these headers and no others: to it "Name:" removes one and "Name;" is an empty one.
std::vector<std::string> exactHeaderLines(std::vector<std::string> lines)
{
    // Headers that libcurl may add by itself. One that the caller gives leaves this list, or its
    // removal would be sent along with it.
    std::vector<std::string> removals = {"Accept:", "Expect:", "Content-Type:"};
    for (std::string& line : lines) {
        std::erase_if(removals, [&](const std::string& name) { return startsWithNoCase(line, name); });
        // Turns "X-Empty:" into "X-Empty;". The check for an empty line matters: there size() - 1
        // wraps to npos, which find returns as well, and back() would have no character.
        if (!line.empty() && line.find(':') == line.size() - 1)
            line.back() = ';';
    }
    lines.insert(lines.end(), removals.begin(), removals.end());
    return lines;
}

/// A proxy could not reach a server on this machine.
std::string hostsWithoutProxy()
{
    const char* chosen = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    const std::string hosts = chosen ? chosen : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

/// libcurl and the TLS and other libraries that it brings take a while to load and start, so the program does not
/// link it: it is loaded with the first request, or once the window shows its first frame.
struct CurlLibrary : LibraryFunctions {
    static const CurlLibrary& get()
    {
        static const CurlLibrary library;
        return library;
    }

    decltype(&curl_multi_init) multiInit = function("curl_multi_init");
    decltype(&curl_multi_cleanup) multiCleanup = function("curl_multi_cleanup");
    decltype(&curl_multi_perform) multiPerform = function("curl_multi_perform");
    decltype(&curl_multi_wait) multiWait = function("curl_multi_wait");
    decltype(&curl_multi_info_read) multiInfoRead = function("curl_multi_info_read");
    decltype(&curl_multi_add_handle) multiAddHandle = function("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multiRemoveHandle = function("curl_multi_remove_handle");
    decltype(&curl_easy_init) easyInit = function("curl_easy_init");
    decltype(&curl_easy_cleanup) easyCleanup = function("curl_easy_cleanup");
    decltype(&curl_easy_setopt) easySetopt = function("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easyGetinfo = function("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easyStrerror = function("curl_easy_strerror");
    decltype(&curl_slist_append) slistAppend = function("curl_slist_append");
    decltype(&curl_slist_free_all) slistFreeAll = function("curl_slist_free_all");

private:
    decltype(&curl_global_init) globalInit_ = function("curl_global_init");

    CurlLibrary() : LibraryFunctions("libcurl.so.4", "No HTTP")
    {
        // The members are already resolved here. The table is tested first because globalInit_ is
        // null if any function was missing.
        if (*this && globalInit_(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            giveUp();
    }
};

const CurlLibrary& curl()
{
    return CurlLibrary::get();
}

} // namespace

/// The connections. Made with the first request, because setting up TLS takes a while.
class HttpClient::Pool {
public:
    CURLM* handle() const { return multi_.get(); }

    void perform()
    {
        int running = 0;
        int ready = 1;
        // Goes round again while a socket is ready, since serving it may allow the next step at
        // once; the wait of 0 ms only looks. The limit on rounds keeps a fast download from
        // holding up the frame.
        for (int round = 0; round < kMaxRoundsPerPoll && ready > 0; ++round) {
            curl().multiPerform(handle(), &running);
            curl().multiWait(handle(), nullptr, 0, 0, &ready);
        }
    }

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl().multiInit(), curl().multiCleanup};
};

// One request from start to callback. libcurl keeps the addresses of this object, its error
// buffer, its header list and its body, so it must not move while the transfer runs; the client's
// list holds it by pointer.
class HttpClient::Transfer {
public:
    Transfer(HttpRequest request, Timeouts timeouts, Callback onDone)
        : request_(std::move(request)), timeouts_(timeouts), onDone_(std::move(onDone))
    {
        response_.url = request_.url;
        response_.tag = request_.tag;
    }

    ~Transfer()
    {
        // The easy handle has to leave the multi handle before easy_ frees it, which happens after
        // this body.
        if (multi_)
            curl().multiRemoveHandle(multi_, easy_.get());
    }

    void storeIn(const std::filesystem::path& file, Progress onProgress)
    {
        file_.emplace(file);
        onProgress_ = std::move(onProgress);
    }

    void start(CURLM* multi)
    {
        if (!isSendable(request_))
            return fail(HttpFailure::BadRequest, "Not a valid http or https request");
        if (file_ && !file_->ok())
            return fail(HttpFailure::File, "Cannot create the file");
        // Has to come before the first call into the library, whose function pointers may be null
        // in this case.
        if (!multi)
            return fail(HttpFailure::Network, "No HTTP library");
        easy_.reset(curl().easyInit());
        configureConnection();
        configureMessage();
        if (curl().multiAddHandle(multi, easy_.get()) != CURLM_OK)
            return fail(HttpFailure::Network, "Cannot start the request");
        multi_ = multi;
    }

    bool uses(const CURL* easy) const { return easy_.get() == easy; }
    bool finished() const { return finished_; }

    void finish(CURLcode result)
    {
        finished_ = true;
        response_.status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE));
        // The order decides what is stored: commit is reached only after a complete transfer with
        // a 2xx status, so an error page is not committed as the file.
        if (result != CURLE_OK)
            fail(classify(result), errorText_[0] ? errorText_.data() : curl().easyStrerror(result));
        else if (!hasGoodStatus())
            fail(HttpFailure::Status, fmt::format("The server answered {}", response_.status));
        else if (file_ && !file_->commit())
            fail(HttpFailure::File, "Cannot store the file");
    }

    /// Reports progress, and gives up on a silent server.
    void watch()
    {
        if (!multi_)
            return;
        // Storing the count while comparing it gives at most one report a poll, and none without
        // new bytes. libcurl tells an unknown length as -1, which becomes 0.
        if (onProgress_ && hasGoodStatus() && std::exchange(reported_, received_) != received_)
            onProgress_(received_, std::max<curl_off_t>(info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0));
        const long long traffic = received_ + info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
        // Until the request has gone out the clock is held back, which leaves that phase to the
        // connect time-out.
        const bool connecting = info<long>(CURLINFO_REQUEST_SIZE) == 0;
        // traffic_ begins at -1, so the first call sets the clock. With the default of 60 s, a
        // total stuck at 5000 bytes fails the transfer once more than 60 s have passed; uploaded
        // bytes count as traffic too.
        if (std::exchange(traffic_, traffic) != traffic || connecting)
            lastHeard_ = SteadyClock::now();
        else if (!finished_ && SteadyClock::now() - lastHeard_ > timeouts_.read)
            fail(HttpFailure::Network, "Timed out waiting for the server");
    }

    void deliver()
    {
        file_.reset();
        if (onDone_)
            onDone_(response_);
    }

private:
    // libcurl reads the value as a variadic argument, so its type must be the one the option
    // expects: long, curl_off_t or a pointer. That is why the numbers are cast or end in L.
    template <class T>
    void set(CURLoption option, T value)
    {
        curl().easySetopt(easy_.get(), option, value);
    }

    template <class T>
    T info(CURLINFO what) const
    {
        T value{};
        curl().easyGetinfo(easy_.get(), what, &value);
        return value;
    }

    bool hasGoodStatus() const { return info<long>(CURLINFO_RESPONSE_CODE) / 100 == 2; }

    // libcurl copies the option strings, so the temporary list of hosts may go, but it writes into
    // the error buffer later. NOSIGNAL keeps it from using signals for time-outs, which do not
    // suit a program with threads.
    void configureConnection()
    {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
        set(CURLOPT_ERRORBUFFER, errorText_.data());
        if (file_)
            set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        else // a length announced beyond the limit ends the transfer before the body comes
            set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(bodyLimit()));
    }

    std::size_t bodyLimit() const
    {
        return request_.maxBytes > 0 ? std::min(request_.maxBytes, Files::kMaxFileBytes) : Files::kMaxFileBytes;
    }

    void configureMessage()
    {
        for (const std::string& line : exactHeaderLines(request_.headers))
            headers_.reset(curl().slistAppend(headers_.release(), line.c_str()));
        set(CURLOPT_HTTPHEADER, headers_.get());
        if (request_.method == HttpMethod::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Transfer::onBytes);
    }

    static std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* self)
    {
        // Returning another count than the one given makes libcurl stop with a write error, which
        // then arrives in finish.
        return static_cast<Transfer*>(self)->receive({bytes, count}) ? count : 0;
    }

    bool receive(std::string_view bytes)
    {
        received_ += static_cast<long long>(bytes.size());
        if (file_)
            return file_->append(bytes);
        // Catches replies that announced no length: with a limit of 1000 and 900 bytes held, 200
        // more are refused, while 100 more still fit.
        if (response_.body.size() + bytes.size() > bodyLimit()) {
            tooLarge_ = true;
            return false;
        }
        response_.body += bytes;
        return true;
    }

    HttpFailure classify(CURLcode result) const
    {
        if (result == CURLE_URL_MALFORMAT || result == CURLE_UNSUPPORTED_PROTOCOL)
            return HttpFailure::BadRequest;
        // A refusal by receive looks the same to libcurl whether the limit or the file caused it,
        // so the flag and the file's state tell them apart.
        if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED)
            return HttpFailure::TooLarge;
        return file_ && !file_->ok() ? HttpFailure::File : HttpFailure::Network;
    }

    void fail(HttpFailure failure, std::string error)
    {
        finished_ = true;
        response_.failure = failure;
        response_.error = std::move(error);
    }

    HttpRequest request_;
    Timeouts timeouts_;
    Callback onDone_;
    Progress onProgress_;
    HttpResponse response_;
    std::optional<AtomicFile> file_;
    bool finished_ = false;
    bool tooLarge_ = false;

    long long received_ = 0;
    long long reported_ = 0;
    long long traffic_ = -1;
    SteadyClock::time_point lastHeard_;

    std::array<char, CURL_ERROR_SIZE> errorText_{};
    // Declared before easy_ and so destroyed after it, as the handle refers to this list.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl().slistFreeAll};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl().easyCleanup};
    CURLM* multi_ = nullptr;
};

HttpClient::HttpClient() = default;
// Members go in reverse order: the loader thread is joined, then the transfers leave the multi
// handle, then the pool frees it. Callbacks still waiting are not run.
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback onDone)
{
    start(std::make_unique<Transfer>(std::move(request), timeouts_, std::move(onDone)));
}

void HttpClient::download(Download download, Callback onDone)
{
    Timeouts timeouts = timeouts_;
    if (download.connectTimeout.count() > 0)
        timeouts.connect = download.connectTimeout;
    auto transfer = std::make_unique<Transfer>(HttpRequest{.url = download.url}, timeouts, std::move(onDone));
    transfer->storeIn(download.file, std::move(download.onProgress));
    start(std::move(transfer));
}

void HttpClient::loadLibraryAhead()
{
    // A thread that has ended stays joinable until joined, so this starts at most one.
    if (!pool_ && !loader_.joinable())
        loader_ = std::jthread([] { curl(); });
}

void HttpClient::start(std::unique_ptr<Transfer> transfer)
{
    // Waits here if the loader thread is still at work. Without the library there is no pool, and
    // the transfer fails on the null handle.
    if (!pool_ && curl())
        pool_ = std::make_unique<Pool>();
    transfer->start(pool_ ? pool_->handle() : nullptr);
    transfers_.push_back(std::move(transfer));
}

void HttpClient::poll()
{
    // A poll from inside a callback returns at once. With nothing to do, the flag is left
    // untouched.
    if (!busy() || std::exchange(polling_, true))
        return;
    if (pool_) {
        pool_->perform();
        int queued = 0;
        // The messages are read before any transfer is destroyed, as removing its handle would
        // make its message invalid.
        while (const CURLMsg* message = curl().multiInfoRead(pool_->handle(), &queued))
            for (const auto& transfer : transfers_)
                if (transfer->uses(message->easy_handle))
                    transfer->finish(message->data.result);
    }

    // What the callbacks send is appended, and waits for the next poll.
    for (std::size_t i = 0, count = transfers_.size(); i < count; ++i) {
        transfers_[i]->watch();
        // Taken out of the list first, since a callback that sends may make the vector reallocate;
        // the transfer is destroyed once its callback returns.
        if (transfers_[i]->finished())
            std::exchange(transfers_[i], nullptr)->deliver();
    }
    std::erase(transfers_, nullptr);
    polling_ = false;
}

} // namespace engine
