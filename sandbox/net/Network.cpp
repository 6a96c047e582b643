/*
 * Runs TCP connections on the loopback address over one single-threaded event loop. Nothing
 * happens between calls: accepts, reads, writes and signals complete only while poll() or wait()
 * is running. A listener hands its work to a shared Sockets object, which each pending operation
 * also keeps alive. Bytes read go out through the received handler; bytes sent gather per link and
 * leave one write at a time.
 */
#include "sandbox/net/Network.h"

#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/write.hpp>
#include <fmt/format.h>

#include <array>

namespace sandbox {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// Members are destroyed in reverse order, so the signal set goes while its context still exists.
struct Network::Loop {
    asio::io_context io{1};
    std::optional<asio::signal_set> signals;
};

Network::Network() : loop_(std::make_unique<Loop>()) {}

Network::~Network() = default;

void Network::poll()
{
    // A context that has run out of work stays stopped, and without restart() every later poll
    // would return at once.
    loop_->io.restart();
    loop_->io.poll();
}

void Network::wait(std::optional<Millis> limit)
{
    loop_->io.restart();
    limit ? loop_->io.run_one_for(*limit) : loop_->io.run_one();
}

void Network::onStopSignal(std::function<void()> handler)
{
    loop_->signals.emplace(loop_->io, SIGINT, SIGTERM);
    // One async_wait delivers one signal, so the handler runs at most once per call. Replacing or
    // destroying the set ends the wait with an error, which is not passed on.
    loop_->signals->async_wait([handler = std::move(handler)](error_code error, int) {
        if (!error)
            handler();
    });
}

/// Shared with the pending operations, which may complete after the listener is gone.
class Listener::Sockets : public std::enable_shared_from_this<Sockets> {
public:
    Sockets(asio::io_context& io, Handlers handlers) : acceptor_(io), reservation_(io), handlers_(std::move(handlers))
    {}

    int port() const { return port_; }

    void open(int port)
    {
        try {
            const tcp::endpoint address(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port));
            acceptor_ = tcp::acceptor(acceptor_.get_executor(), address);
        } catch (const boost::system::system_error& failure) {
            throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, failure.code().message()));
        }
        // Read back from the socket, because a request for port 0 leaves the choice to the system.
        port_ = acceptor_.local_endpoint().port();
        accept();
    }

    void shutDown()
    {
        error_code ignored;
        acceptor_.close(ignored);
        // Only after the acceptor has closed. The cuts below do not call the lost handler.
        reservePort();
        while (!links_.empty())
            cut(links_.begin()->first);
    }

    void send(LinkId id, std::string_view bytes)
    {
        const auto found = links_.find(id);
        if (found == links_.end() || found->second->closing)
            return;
        const LinkPtr& link = found->second;
        link->queued += bytes;
        // Counts only what waits behind the write in flight. The link is not yet marked as closing
        // here, so the failure reaches the lost handler, from the loop and not from inside send().
        if (link->queued.size() > kMaxBacklog) {
            error_code ignored;
            link->socket.close(ignored); // the pending read reports the loss
        }
        write(link);
    }

    void close(LinkId id)
    {
        if (const auto found = links_.find(id); found != links_.end()) {
            found->second->closing = true;
            // The copy keeps the link alive, since write() may reach cut(), which takes the map's
            // own pointer away.
            write(LinkPtr(found->second));
        }
    }

private:
    /// A peer that stops reading is dropped beyond this.
    static constexpr std::size_t kMaxBacklog = 32 << 20;

    struct Link {
        Link(LinkId id, tcp::socket socket) : id(id), socket(std::move(socket)) {}

        LinkId id;
        tcp::socket socket;
        std::array<char, 16384> input{};
        std::string writing;
        std::string queued;
        bool closing = false;
    };
    using LinkPtr = std::shared_ptr<Link>;

    /// Bound but not listening, the port refuses connections, yet no other program is handed it before the restart.
    void reservePort()
    {
        error_code ignored;
        reservation_.close(ignored);
        reservation_.open(tcp::v4(), ignored);
        // open() does not release this socket, so binding the same port again relies on address
        // reuse, which the acceptor's constructor also turns on by default.
        reservation_.set_option(tcp::socket::reuse_address(true), ignored);
        reservation_.bind({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port_)}, ignored);
    }

    void accept()
    {
        acceptor_.async_accept([this, self = shared_from_this()](error_code error, tcp::socket socket) {
            // An accept may have succeeded just before the acceptor closed, hence the second test.
            // Other errors cost one connection, and accepting goes on.
            if (error == asio::error::operation_aborted || !acceptor_.is_open())
                return;
            if (!error) {
                socket.set_option(tcp::no_delay(true), error);
                // Ids start at 1, so 0 never names a link; GameServer uses it for "no connection".
                const auto link = std::make_shared<Link>(++lastId_, std::move(socket));
                links_[link->id] = link;
                read(link);
            }
            accept();
        });
    }

    void read(const LinkPtr& link)
    {
        link->socket.async_read_some(asio::buffer(link->input),
                                     [this, link, self = shared_from_this()](error_code error, std::size_t size) {
                                         if (error)
                                             return lose(*link);
                                         // The view holds only during the call, as the next read
                                         // overwrites the buffer. A closing link is still read, so
                                         // that its end is noticed.
                                         if (!link->closing)
                                             handlers_.received(link->id, {link->input.data(), size});
                                         read(link);
                                     });
    }

    // At most one write per link is in flight. If "A" is being written when "B" and "C" are sent,
    // they wait in `queued` and leave together as "BC". A closing link is cut once both buffers
    // are empty.
    void write(const LinkPtr& link)
    {
        if (!link->writing.empty())
            return;
        if (link->queued.empty()) {
            if (link->closing)
                cut(link->id);
            return;
        }
        link->writing.swap(link->queued);
        asio::async_write(link->socket, asio::buffer(link->writing),
                          [this, link, self = shared_from_this()](error_code error, std::size_t) {
                              link->writing.clear();
                              error ? lose(*link) : write(link);
                          });
    }

    void lose(const Link& link)
    {
        // Must be read before cut(), which sets the flag. When a read and a write of one link both
        // fail, the second finds it set, so the loss is reported once.
        const bool expected = link.closing;
        cut(link.id);
        if (!expected)
            handlers_.lost(link.id);
    }

    void cut(LinkId id)
    {
        if (auto entry = links_.extract(id)) {
            error_code ignored;
            entry.mapped()->closing = true;
            entry.mapped()->socket.close(ignored);
        }
    }

    tcp::acceptor acceptor_;
    tcp::socket reservation_;
    Handlers handlers_;
    std::map<LinkId, LinkPtr> links_;
    LinkId lastId_ = 0;
    int port_ = 0;
};

Listener::Listener(Network& network, Handlers handlers)
    : sockets_(std::make_shared<Sockets>(network.loop_->io, std::move(handlers)))
{}

Listener::~Listener()
{
    // Pending operations share ownership of the sockets, so releasing the pointer alone would
    // leave them accepting and calling the handlers.
    shutDown();
}

void Listener::open(int port)
{
    sockets_->open(port);
}

void Listener::shutDown()
{
    sockets_->shutDown();
}

int Listener::port() const
{
    return sockets_->port();
}

void Listener::send(LinkId link, std::string_view bytes)
{
    sockets_->send(link, bytes);
}

void Listener::close(LinkId link)
{
    sockets_->close(link);
}

} // namespace sandbox
