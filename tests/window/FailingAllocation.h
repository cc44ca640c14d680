#pragma once

#include <cstddef>

// Lets a test make the program's allocations fail: while a FailingAllocations lives, every
// operator new of at least `bytes` throws std::bad_alloc (and the nothrow forms return null),
// as when memory runs out for a big block. Qt's own containers allocate with malloc and are not
// affected. The test executable that links this replaces the global operator new and delete.
class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t bytes);
    // The first `granted` allocations of at least `bytes` still succeed, and the rest fail: a
    // test walks a command's steps by running it again with one more granted each time.
    FailingAllocations(std::size_t bytes, int granted);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    // How many allocations were refused so far.
    static int Refused();
};
