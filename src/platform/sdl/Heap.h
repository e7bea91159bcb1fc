#pragma once

namespace platform {

/// Sets how the allocator keeps the heap, before any thread starts: pictures come and go in megabytes, on threads of
/// their own, and the allocator's own habits would keep much of what they free. It is done as the program starts.
void settleHeap();

/// Settles the heap as it is made, for the first member of what starts threads.
struct SettledHeap {
    SettledHeap() { settleHeap(); }
};

} // namespace platform
