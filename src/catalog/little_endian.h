#pragma once
// The archive readers' little-endian fields are the platform's.
#include "platform/little_endian.h"
