#pragma once

namespace app {

class HeadlessDriver;

// The driver's `screen` command: the home's current room, open overlay and open popups.
void RegisterHomeCommands(HeadlessDriver& driver);

} // namespace app
