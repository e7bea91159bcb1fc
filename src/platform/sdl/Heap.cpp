#include "platform/sdl/Heap.h"

#include <malloc.h>

namespace platform {

namespace {

/// Pixels this large are given back to the system as soon as they are freed.
constexpr int kOwnMappingBytes = 1 << 20;
/// The threads share one heap.
constexpr int kHeaps = 1;

} // namespace

// As the program starts, before any thread: a thread that allocates before the heap is settled gets a heap of its own,
// which stays whatever is set afterwards and which later threads, those that decode among them, are handed too. A game
// made before the window, as the speed table makes them when it first plays every level without one, starts the
// threads of its services first.
const SettledHeap kSettledAtStart;

void settleHeap() {
    // Each scene frees the pictures of the last and decodes its own, some of them megabytes each. Left to itself the
    // allocator raises the size that it maps on its own to that of the largest block freed so far, after which
    // pictures come from the heap and what a scene frees is seldom given back, so that memory grows from scene to
    // scene. A fixed size keeps them out of the heap.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // Every thread that decodes would otherwise get a heap of its own, in which the smaller pictures that it decoded
    // leave their room behind once the renderer has them: at 720 x 1280 that was 6 MB of the operations' peak. The
    // threads allocate a few times a picture, so sharing one heap costs them nothing that shows.
    mallopt(M_ARENA_MAX, kHeaps);
}

} // namespace platform
