#pragma once

// A print server that takes every connection and never answers: a listening
// socket of the test's own on 127.0.0.1 that nobody reads. The kernel
// completes the connections from its backlog, so the server needs no
// thread and no event loop.

#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace torimoa::test {

class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::listen(fd_, kBacklog) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
      port_ = ntohs(address.sin_port);
    }
  }
  ~SilentServer() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  bool listening() const { return port_ != 0; }
  // "127.0.0.1:PORT", as CUPS_SERVER takes it.
  QByteArray name() const { return "127.0.0.1:" + QByteArray::number(port_); }

 private:
  static constexpr int kBacklog = 128;
  int fd_ = -1;
  unsigned short port_ = 0;
};

// A port on 127.0.0.1 where nobody listens.
inline QByteArray ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return "127.0.0.1:" + QByteArray::number(ntohs(address.sin_port));
}

}  // namespace torimoa::test
