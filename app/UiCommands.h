#pragma once

namespace app {

class HeadlessDriver;

// The driver's commands that reach the screen: click NAME, text NAME, screenshot FILE.
void RegisterUiCommands(HeadlessDriver& driver);

} // namespace app
