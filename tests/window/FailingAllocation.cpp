// Replaces every form of the global operator new and delete, so that none of the runtime's own
// is linked in beside them, and all allocate with malloc, which the sanitizers still watch.
#include "window/FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// A request is refused only if its size reaches this limit, so a FailingAllocations built with 0
// bytes refuses nothing.
std::atomic<std::size_t> failFrom{0};  // 0: nothing fails
std::atomic<int> granted{0};
// Never reset, so it adds up over every FailingAllocations in the process; a test has to compare
// the count before and after.
std::atomic<int> refused{0};

// With a limit of 1000 and 2 granted, a request for 999 bytes passes without using a grant, the
// next two of 1000 or more find 2 and 1 and pass, and the third finds 0 and is refused.
bool Refuse(std::size_t size) {
    const std::size_t limit = failFrom.load();
    if (limit == 0 || size < limit) return false;
    // Reading and decrementing in one atomic step keeps two threads from both taking the last
    // grant.
    if (granted.fetch_sub(1) > 0) return false;
    ++refused;
    return true;
}

void* Allocate(std::size_t size, std::size_t alignment) noexcept {
    if (Refuse(size)) return nullptr;
    // malloc(0) may return null, which AllocateOrThrow would take for a failure.
    if (size == 0) size = 1;
    // malloc already aligns for max_align_t; only stricter alignments need posix_memalign, whose
    // blocks free() also accepts.
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    void* block = nullptr;
    return ::posix_memalign(&block, alignment, size) == 0 ? block : nullptr;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    void* block = Allocate(size, alignment);
    if (!block) throw std::bad_alloc();
    return block;
}

constexpr std::size_t kPlain = alignof(std::max_align_t);

}  // namespace

FailingAllocations::FailingAllocations(std::size_t bytes) : FailingAllocations(bytes, 0) {}
FailingAllocations::FailingAllocations(std::size_t bytes, int grantedFirst) {
    // Set before the limit, so that no thread sees the new limit with an old count.
    granted.store(grantedFirst);
    failFrom.store(bytes);
}
FailingAllocations::~FailingAllocations() {
    // The limit goes first: with the count cleared before it, another thread's allocation could be
    // refused while grants remained.
    failFrom.store(0);
    granted.store(0);
}
int FailingAllocations::Refused() { return refused.load(); }

void* operator new(std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, kPlain); }
// The nothrow forms bypass AllocateOrThrow, as an exception leaving a noexcept function ends the
// program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kPlain); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

// Every form of new gets its block from malloc or posix_memalign, so each delete can ignore size
// and alignment; free() accepts null.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
