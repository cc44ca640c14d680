#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Room for a large result, asked to be backed by huge pages before anything is written to it:
// the allocator maps such room afresh each time, and a 40 MB hex dump written into small pages
// takes ten thousand page faults, which cost more than writing the digits. Only advice: where
// the system has no huge pages to give, nothing changes.
inline constexpr std::size_t kLargeRoom = std::size_t{4} << 20;

inline void AdviseLargeRoom(void* room, std::size_t bytes) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes < kLargeRoom) return;
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto start = (reinterpret_cast<std::uintptr_t>(room) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(room) + bytes) & ~(kHugePage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    (void)room;
    (void)bytes;
#endif
}
