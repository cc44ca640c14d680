#pragma once

// Shows the busy cursor over the program's windows from now until the event loop has control
// again, for a change that will hold it a while; the cursor goes back however the change ends.
void ShowBusyUntilIdle();
