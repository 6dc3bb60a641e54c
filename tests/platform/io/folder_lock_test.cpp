// The folder lock between processes: a second taker waits its time and is
// told the folder is busy; once the holder is killed, the kernel has let go.
#include "platform/io/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace catlabel::testing {
namespace {

using namespace std::chrono_literals;

TEST(FolderLock, ABusyFolderIsWaitedForABoundedTimeAndFreedWhenItsHolderDies) {
  TempDir folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    std::unique_ptr<FolderLock> lock;
    const bool held = FolderLock::take(folder.path(), 1s, lock) == FolderLock::Result::held;
    if (write(ready[1], held ? "1" : "0", 1) != 1) _exit(1);
    pause();  // until killed
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, '1');

  std::unique_ptr<FolderLock> lock;
  EXPECT_EQ(FolderLock::take(folder.path(), 20ms, lock), FolderLock::Result::busy);
  EXPECT_EQ(lock, nullptr);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(FolderLock::take(folder.path(), 0ms, lock), FolderLock::Result::held);
  EXPECT_NE(lock, nullptr);
  EXPECT_EQ(FolderLock::take(folder / "missing", 0ms, lock), FolderLock::Result::unavailable);
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace catlabel::testing
