#pragma once

#include <cerrno>

/// What the TCP client reports besides the system's own error numbers, and those of them that have a meaning here.
namespace Z708::Core::ConnectionError {
constexpr int NotConnected = 1;
/// Also Asio's code for the end of the stream.
constexpr int NoNetwork = 2;
constexpr int BadFrameLength = EMSGSIZE;
/// A frame began and then stopped coming.
constexpr int FrameStalled = ETIMEDOUT;
constexpr int WindowsNetworkUnreachable = 10051;

/// After these the client is kept, and tries again by itself.
constexpr bool isTransient(int code)
{
    return code == EISCONN || code == EALREADY || code == EINPROGRESS;
}
} // namespace Z708::Core::ConnectionError
