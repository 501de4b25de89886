#pragma once

namespace app {

class HeadlessDriver;

// The driver's `screen` command: the home's current room and open overlay.
void RegisterHomeCommands(HeadlessDriver& driver);

} // namespace app
