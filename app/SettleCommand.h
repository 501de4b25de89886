#pragma once

namespace app {

class HeadlessDriver;

// `settle`: game time in the driver runs far ahead of the wall clock, so a script that waits
// for a web answer runs frames at real speed until no request is in flight, for at most the
// web time-out.
void RegisterSettleCommand(HeadlessDriver& driver);

} // namespace app
