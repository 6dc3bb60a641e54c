/*
 * Tries the write first and waits with poll only when there is no room, until some bytes go out,
 * an error occurs or the deadline passes. After a partial write the caller must send the rest.
 */
#include "platform/io/bounded_write.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>

namespace catlabel {

BoundedWrite writeWithin(int fd, std::string_view bytes, double seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                        std::chrono::duration<double>(seconds));
  for (;;) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done > 0) return {static_cast<std::size_t>(done), 0};
    if (done < 0 && errno == EINTR) continue;
    if (done < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return {0, errno};
    const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
    if (left <= 0) return {0, ETIMEDOUT};
    pollfd room{fd, POLLOUT, 0};
    // Rounded up, since 0.4 ms cut to 0 would make poll return at once and the loop spin until the
    // deadline.
    const int ready = ::poll(&room, 1, static_cast<int>(std::ceil(left * 1000)));
    if (ready < 0 && errno != EINTR) return {0, errno};
    if (ready > 0 && (room.revents & (POLLERR | POLLHUP)) != 0 && (room.revents & POLLOUT) == 0) return {0, EPIPE};
  }
}

}  // namespace catlabel
