// Every run of the program that a test starts, and every catalogue a test
// opens by default, lives in the build folder: never the user's own
// catalogue, whose schema may be another build's.
#include <cstdlib>

namespace {

const bool dataHomeSet = setenv("XDG_DATA_HOME", CATLABEL_TEST_DATA_HOME, 1) == 0;

}  // namespace
