#pragma once

// How the driver's answers put things.

#include <nlohmann/json.hpp>

#include "tests/support/rig.h"

namespace sudsworth::drive {

using Json = nlohmann::ordered_json;

Json describeEvents(const test::Recording& recording);
/// Every node of the running screen, hidden ones too, in tree order.
Json describeNodes(test::Rig& rig);

}  // namespace sudsworth::drive
