#pragma once

namespace app {

class HeadlessDriver;

// The driver's commands that reach the screen: click NAME, text NAME, rect NAME, buttons, back,
// screenshot FILE.
void RegisterUiCommands(HeadlessDriver& driver);

} // namespace app
