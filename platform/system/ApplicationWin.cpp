#include "platform/system/PlatformWin.h"

#include <windows.h>

namespace ui::detail {

void WaitForMessage(int milliseconds) {
    // MWMO_INPUTAVAILABLE: also what is already in the queue but not yet looked at wakes the wait.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(milliseconds > 0 ? milliseconds : 0),
                                QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

} // namespace ui::detail
