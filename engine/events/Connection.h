#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
// Anything a Connection can be disconnected from.
class ConnectionSource {
public:
    virtual ~ConnectionSource() = default;
    virtual void Disconnect(uint64_t id) = 0;
};
} // namespace detail

// A subscription handle. Safe to use after the source is gone.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::ConnectionSource> source, uint64_t id)
        : source_(std::move(source)), id_(id) {}

    void Disconnect();
    bool connected() const { return id_ != 0 && !source_.expired(); }
    uint64_t id() const { return id_; }

private:
    std::weak_ptr<detail::ConnectionSource> source_;
    uint64_t id_ = 0;
};

// Disconnects when it goes out of scope, so a subscriber cannot outlive its subscription.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection_.Disconnect();
            connection_ = std::exchange(other.connection_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection_.Disconnect(); }

    void Disconnect() { connection_.Disconnect(); }
    bool connected() const { return connection_.connected(); }

private:
    Connection connection_;
};

} // namespace engine
